// The "3D" button of the main window on a platform without OpenGL (offscreen): a clear message, no
// 3D window, and no OpenGL object anywhere in the main window.
#include <gtest/gtest.h>

#include <QOpenGLWidget>
#include <QToolButton>

#include "Fensterhilfe.h"
#include "app/Grafik_3D.h"

namespace skavio::app {
namespace {

TEST(Knopf3D, OhneOpenGLEineMeldung) {
  test::Fenster w;
  EXPECT_TRUE(w.f->findChildren<QOpenGLWidget*>().isEmpty());
  w.neuerFluegel();
  ASSERT_TRUE(w.f->schaltleiste().SpeedButton[31]->isEnabled());
  EXPECT_EQ(w.f->schaltleiste().SpeedButton[31]->text(), "3D");
  w.ui.gezeigt.clear();
  w.f->schaltleiste().SpeedButton[31]->click();
  ASSERT_EQ(w.ui.gezeigt.size(), 1u);
  EXPECT_NE(w.ui.gezeigt[0].text.find("OpenGL"), std::string::npos) << w.ui.gezeigt[0].text;
  EXPECT_EQ(w.f->grafik3D, nullptr);
  EXPECT_TRUE(w.f->findChildren<QOpenGLWidget*>().isEmpty());
  EXPECT_EQ(w.f->findChild<Grafik3DFenster*>(), nullptr);
}

}  // namespace
}  // namespace skavio::app

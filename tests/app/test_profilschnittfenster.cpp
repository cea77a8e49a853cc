#include <gtest/gtest.h>

#include <QApplication>

#include "../graphics/Testfluegel.h"
#include "app/Profilschnittfenster.h"
#include "graphics/Profilschnitt.h"

using namespace skavio;
using namespace skavio::test;

// The window shows the section at the bar and follows the bar when it is repainted.
TEST(Profilschnittfenster, ZeigtDenSchnittAmBalken) {
  Fluegelzustand z = Standardfluegel();
  z.klappenliste.setzeZelle(KL::TL, 2, "25");
  z.klappenliste.setzeZelle(KL::Beta, 2, "10");
  Fluegelergebnis e;
  z.anstellwinkel = 3.0f;
  app::Profilschnittfenster f(z, e);
  EXPECT_EQ(f.windowTitle(), "Profilschnitt");
  f.show();
  QApplication::processEvents();
  const QSize groesse = f.schnittFlaeche->size();
  EXPECT_EQ(groesse, QSize(625, 354));

  QImage erwartet(groesse, QImage::Format_RGB32);
  grafik::LoescheProfilschnitt(erwartet);
  grafik::ZeichneProfilschnitt(erwartet, z, 3.0f);
  const QImage gezeigt = f.schnittFlaeche->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(gezeigt, erwartet);

  // after a calculation the trimmed angle counts; on the left half the flap of segment 1 (none)
  e.berechnet = true;
  e.anstellwinkel = -2.0f;
  z.balkenPosition = -0.25f;
  f.Neuzeichnen();
  QApplication::processEvents();
  grafik::LoescheProfilschnitt(erwartet);
  grafik::ZeichneProfilschnitt(erwartet, z, -2.0f);
  EXPECT_EQ(f.schnittFlaeche->grab().toImage().convertToFormat(QImage::Format_RGB32), erwartet);
  EXPECT_NE(erwartet, gezeigt);
}

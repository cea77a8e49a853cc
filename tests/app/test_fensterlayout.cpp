// The main window at 1280 x 800: nothing overlaps, nothing is cut off.
// With SKAVIO_BILDSCHIRMFOTO=<file> the window after "Neuer Flügel" is also saved as a picture.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QAction>
#include <QToolButton>
#include <filesystem>

#include "Fensterhilfe.h"
#include "app/Bildflaeche.h"

namespace skavio::app::test {
namespace {

QRect imFenster(QWidget* w, QWidget* fenster) {
  return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

TEST(Fensterlayout, HauptfensterBei1280x800) {
  Fenster w;
  w.neuerFluegel();
  w.f->resize(1280, 800);
  QApplication::processEvents();
  QWidget* fenster = w.f.get();
  ASSERT_LE(fenster->minimumSizeHint().width(), 1280);
  ASSERT_LE(fenster->minimumSizeHint().height(), 800);
  ASSERT_EQ(fenster->size(), QSize(1280, 800));

  std::vector<QGroupBox*> gruppen;
  for (QWidget* c : fenster->findChildren<QWidget*>()) {
    if (!c->isVisible() || c->isWindow()) continue;
    const std::string name = c->objectName().toStdString() + " " + c->metaObject()->className();
    EXPECT_TRUE(fenster->rect().contains(imFenster(c, fenster))) << name;
    if (auto* knopf = qobject_cast<QPushButton*>(c)) {
      // push buttons may be narrower than the style's usual 80 pixels, not narrower than their text
      EXPECT_GE(c->width(), c->fontMetrics().horizontalAdvance(knopf->text()) + 8) << name;
    } else if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c) || qobject_cast<QComboBox*>(c) ||
               qobject_cast<QGroupBox*>(c)) {
      EXPECT_GE(c->width(), c->minimumSizeHint().width()) << name;
      EXPECT_GE(c->height(), c->minimumSizeHint().height()) << name;
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) gruppen.push_back(g);
  }
  EXPECT_EQ(gruppen.size(), 15u);
  for (size_t i = 0; i < gruppen.size(); ++i)
    for (size_t j = i + 1; j < gruppen.size(); ++j)
      EXPECT_FALSE(imFenster(gruppen[i], fenster).intersects(imFenster(gruppen[j], fenster)))
          << gruppen[i]->title().toStdString() << " / " << gruppen[j]->title().toStdString();

  // the chart keeps most of the height
  EXPECT_GE(w.f->grafikbereich().Image1->height(), 350);
  EXPECT_EQ(w.f->grafikbereich().Image2->height(), 16);
  EXPECT_EQ(w.f->grafikbereich().Image1->bild.size(), w.f->grafikbereich().Image1->size());

  const QByteArray foto = qgetenv("SKAVIO_BILDSCHIRMFOTO");
  if (!foto.isEmpty()) {
    // SKAVIO_BILDSCHIRMFOTO_FLUEGEL=<wing file>: the picture shows that wing with gamma, ca and the gamma axis
    const QByteArray fluegel = qgetenv("SKAVIO_BILDSCHIRMFOTO_FLUEGEL");
    if (!fluegel.isEmpty()) {
      w.ui.dateien = {std::filesystem::path(fluegel.toStdString())};
      w.f->Fluegelladen1->trigger();
      for (int nr : {7, 11, 25})
        if (!w.f->schaltleiste().SpeedButton[nr]->isChecked()) w.f->schaltleiste().SpeedButton[nr]->click();
      if (w.f->schaltleiste().SpeedButton[19]->isChecked()) w.f->schaltleiste().SpeedButton[19]->click();
      QApplication::processEvents();
    }
    EXPECT_TRUE(fenster->grab().save(QString::fromLocal8Bit(foto)));
  }
}

}  // namespace
}  // namespace skavio::app::test

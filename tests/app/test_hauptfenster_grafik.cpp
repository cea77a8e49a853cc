// The chart inside the main window: drawing hook, mouse on diagrammBild and achsenBild, section window, PNG
// export.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "../graphics/Testfluegel.h"
#include "app/Bildflaeche.h"
#include "app/Eingabebereich.h"
#include "app/Grafikbereich.h"
#include "app/Hauptfenster.h"
#include "app/Profilschnittfenster.h"
#include "app/Schaltleiste.h"
#include "basis/Zahltext.h"
#include "graphics/Profilschnitt.h"

namespace fs = std::filesystem;
using namespace skavio;
using namespace skavio::test;

namespace {

struct Fenster {
  SkriptInteraktion ui;
  std::unique_ptr<app::Hauptfenster> f;
  Fenster() {
    f = std::make_unique<app::Hauptfenster>(&ui);
    f->resize(1280, 800);
    f->show();
    QApplication::processEvents();
    f->Neu1->trigger();
    QApplication::processEvents();
  }
  grafik::Hauptgrafik& g() { return f->grafik(); }
  Fluegelzustand& z() { return f->zustand(); }
  const QImage& bild1() { return f->grafikbereich().diagrammBild->bild; }
};

}  // namespace

// After "Neuer Flügel" the chart shows the planform where the scale puts it, in the size of diagrammBild.
TEST(HauptfensterGrafik, GrundrissNachNeuemFluegel) {
  Fenster w;
  const QImage& b = w.bild1();
  ASSERT_EQ(b.size(), w.f->grafikbereich().diagrammBild->size());
  ASSERT_EQ(w.g().bild1().size(), b.size());
  // default wing: 1 m span over width - 60 pixels (the chart is wide, so the span limits)
  EXPECT_FLOAT_EQ(w.g().massstab, static_cast<float>(b.width() - 60));
  const int vorn = w.g().Zeile(0.0f), hinten = vorn + static_cast<int>(std::nearbyint(0.2f * w.g().massstab));
  for (int x = w.g().Spalte(-0.5f); x <= w.g().Spalte(0.5f); x += 7) {
    if (x == w.g().Spalte(0.0f)) continue;  // the bar
    ASSERT_TRUE(IstSchwarz(b, x, vorn)) << x;
    ASSERT_TRUE(IstSchwarz(b, x, hinten)) << x;
  }
  EXPECT_EQ(w.f->grafikbereich().achsenBild->bild.size(), QSize(b.width(), 16));
}

// Pressing and dragging on diagrammBild moves the bar; the fields follow and the chart shows the bar there.
TEST(HauptfensterGrafik, BalkenMitDerMaus) {
  Fenster w;
  const QImage vorher = w.bild1();
  const int x = w.g().Spalte(0.25f);
  QTest::mousePress(w.f->grafikbereich().diagrammBild, Qt::LeftButton, Qt::NoModifier, QPoint(x, 40));
  EXPECT_NEAR(w.z().balkenPosition, 0.25f, 1.0f / w.g().massstab);
  EXPECT_EQ(w.f->eingabe().balkenpositionFeld->text().toStdString(), KommaText(w.z().balkenPosition));
  EXPECT_TRUE(IstFarbe(w.bild1(), x, 40, 0x808080));
  EXPECT_TRUE(IstWeiss(w.bild1(), w.g().Spalte(0.0f), 40));  // the old bar is gone
  QTest::mouseRelease(w.f->grafikbereich().diagrammBild, Qt::LeftButton, Qt::NoModifier, QPoint(x, 40));

  // back to the centre: the chart is as before
  QTest::mousePress(w.f->grafikbereich().diagrammBild, Qt::LeftButton, Qt::NoModifier,
                    QPoint(w.g().Spalte(0.0f), 40));
  EXPECT_EQ(w.z().balkenPosition, 0.0f);
  EXPECT_EQ(w.bild1(), vorher);

  // the right button does nothing
  QTest::mousePress(w.f->grafikbereich().diagrammBild, Qt::RightButton, Qt::NoModifier, QPoint(x, 40));
  EXPECT_EQ(w.z().balkenPosition, 0.0f);
}

// The strip under the chart places the value axis, between 5 and width - 50.
TEST(HauptfensterGrafik, WerteAchseMitDerMaus) {
  Fenster w;
  const int breite = w.f->grafikbereich().achsenBild->width();
  QTest::mousePress(w.f->grafikbereich().achsenBild, Qt::LeftButton, Qt::NoModifier, QPoint(breite - 10, 8));
  EXPECT_EQ(w.g().achsenPosition, breite - 50);
  EXPECT_TRUE(IstSchwarz(w.f->grafikbereich().achsenBild->bild, breite - 50, 8));
  QTest::mouseRelease(w.f->grafikbereich().achsenBild, Qt::LeftButton, Qt::NoModifier, QPoint(2, 8));
  EXPECT_EQ(w.g().achsenPosition, 5);
  EXPECT_TRUE(IstSchwarz(w.f->grafikbereich().achsenBild->bild, 5, 8));
}

// "Profilschnitt" opens the section window; it follows the bar.
TEST(HauptfensterGrafik, ProfilschnittFolgtDemBalken) {
  Fenster w;
  ASSERT_TRUE(w.f->schaltleiste().SpeedButton[20]->isEnabled());
  w.z().klappenliste.setzeZelle(KL::TR, 2, "30");
  QTest::mouseClick(w.f->schaltleiste().SpeedButton[20], Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(w.f->profilschnittFenster->isVisible());
  EXPECT_EQ(w.f->profilschnittFenster->windowTitle(), "Profilschnitt");

  QTest::mousePress(w.f->grafikbereich().diagrammBild, Qt::LeftButton, Qt::NoModifier,
                    QPoint(w.g().Spalte(0.25f), 40));
  QApplication::processEvents();
  const QImage gezeigt =
      w.f->profilschnittFenster->schnittFlaeche->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage erwartet(gezeigt.size(), QImage::Format_RGB32);
  grafik::LoescheProfilschnitt(erwartet);
  grafik::ZeichneProfilschnitt(erwartet, w.z(), app::SchnittAnstellwinkel(w.z(), w.f->ergebnis()));
  EXPECT_EQ(gezeigt, erwartet);
  EXPECT_GT(grafik::BerechneProfilschnitt(w.z(), 0.0f).klappentiefe, 0.0f);  // a flap under the bar
  w.f->profilschnittFenster->close();
}

// "Grafik speichern unter ..." writes the chart at its size as PNG, adding the extension.
TEST(HauptfensterGrafik, GrafikSpeichernUnter) {
  const fs::path ordner = fs::temp_directory_path() / "skavio_test_grafik_speichern";
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  Fenster w;
  ASSERT_TRUE(w.f->Grafikspeichernunter1->isEnabled());
  EXPECT_EQ(w.f->Grafikspeichernunter1->text(), "Grafik speichern unter ...");
  w.ui.dateien = {ordner / "fluegel", std::nullopt, ordner / "fehlt" / "x.png"};
  w.f->Grafikspeichernunter1->trigger();
  const QImage gelesen(QString::fromStdString((ordner / "fluegel.png").string()));
  EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), w.bild1());

  w.f->Grafikspeichernunter1->trigger();  // cancelled: nothing
  EXPECT_TRUE(w.ui.gezeigt.empty());
  w.f->Grafikspeichernunter1->trigger();  // a folder that does not exist: a message
  EXPECT_EQ(w.ui.gezeigt.size(), 1u);
  fs::remove_all(ordner);
}

// Before any wing the chart stays empty and the export is not offered.
TEST(HauptfensterGrafik, OhneFluegel) {
  SkriptInteraktion ui;
  app::Hauptfenster f(&ui);
  f.resize(1280, 800);
  f.show();
  QApplication::processEvents();
  EXPECT_FALSE(f.Grafikspeichernunter1->isEnabled());
  EXPECT_FALSE(f.schaltleiste().SpeedButton[20]->isEnabled());
  QTest::mousePress(f.grafikbereich().diagrammBild, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
  EXPECT_EQ(f.zustand().balkenPosition, 0.0f);
}

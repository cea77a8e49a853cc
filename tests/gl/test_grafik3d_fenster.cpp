// Grafik3DFenster "3D-Grafik" on a real display (Xvfb): the menu, the mouse, the picture size and the picture
// files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <random>
#include "Testfluegel3D.h"
#include "Zahltexte.h"
#include "analysis/Fluegelberechnung.h"
#include "app/Grafik_3D.h"
#include "app/Grafikgroesse3D.h"
#include "app/Hauptfenster.h"
#include "app/Schaltleiste.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app {
namespace {

struct Fenster3D : ::testing::Test {
  std::filesystem::path ordner;
  SkriptInteraktion ui;
  Fluegelzustand z = test::Rechteckfluegel({-0.5f, 0.0f, 0.5f}, 0.25f);
  grafik::Szene3D szene;
  std::unique_ptr<Grafik3DFenster> f;

  void SetUp() override {
    ordner = std::filesystem::temp_directory_path() / ("skavio_3d_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(ordner);
    z.fluegelDatei = (ordner / "Flieger.flg").string();
    std::string grund;
    ASSERT_TRUE(OpenGLVerfuegbar(grund)) << grund;
    f = std::make_unique<Grafik3DFenster>(z, szene, ui);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  void TearDown() override {
    f.reset();
    std::filesystem::remove_all(ordner);
  }
  void Maus(QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt) {
    QMouseEvent e(art, p, f->ansichtFlaeche->mapToGlobal(p), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(f->ansichtFlaeche, &e);
  }
};

TEST_F(Fenster3D, MenueUndStart) {
  EXPECT_EQ(f->windowTitle(), "3D-Grafik");
  EXPECT_EQ(f->toolTip(), "Mausautomatik: Links rotieren, Rechts verschieben, Mausrad zoomen");
  QStringList menues;
  for (QAction* a : f->menuBar()->actions()) menues << a->text();
  EXPECT_EQ(menues, QStringList({"Datei", "Einstellungen"}));
  EXPECT_EQ(f->AlsBitmap->text(), "Als Bitmap");
  EXPECT_EQ(f->AlsJpeg->text(), "Als Jpeg");
  EXPECT_EQ(f->AlsGittergrafik->text(), "Als Gittergrafik");
  EXPECT_EQ(f->MitGefuelltenFlaechen->text(), "Mit gefüllten Flächen");
  EXPECT_EQ(f->Fluegelfarbe->text(), "Grundfarbe des Flügels einstellen");
  EXPECT_EQ(f->Hintergrundfarbe->text(), "Hintergrundfarbe einstellen");
  EXPECT_EQ(f->Bildgroesse->text(), "Bildgröße in Pixel einstellen");
  EXPECT_TRUE(f->Bildgroesse->isVisible());
  // shown: the model is built, 1.5 spans away, turned 20, 20, 0
  ASSERT_EQ(szene.modell3D.Bauteile.size(), 1u);
  EXPECT_EQ(szene.modell3D.Bauteile[0].Flaechen.size(), 180u);  // two segments and the closed tips
  EXPECT_FLOAT_EQ(szene.ansicht.abstandZ, -1.5f);
  EXPECT_FLOAT_EQ(szene.ansicht.drehungX, 20.0f);
  EXPECT_FLOAT_EQ(szene.ansicht.drehungY, 20.0f);
  // the grey wing in the middle of the white view
  const QImage b = f->Bild();
  EXPECT_EQ(b.size(), f->ansichtFlaeche->size() * f->ansichtFlaeche->devicePixelRatio());
  EXPECT_EQ(b.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_NE(b.pixel(b.width() / 2, b.height() / 2), qRgb(255, 255, 255));
}

// Left drag 400 pixels down from 300 degrees, pixel by pixel: up to 359, then 0, ending at 340. Right
// drag shifts the wing with the mouse; one wheel notch brings the wing 0.24 nearer.
TEST_F(Fenster3D, Maus) {
  szene.ansicht.drehungX = 300;
  QPoint p(50, 20);
  Maus(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  for (int i = 0; i < 400; ++i) {
    p += QPoint(0, 1);
    Maus(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
  }
  Maus(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  EXPECT_FLOAT_EQ(szene.ansicht.drehungX, 340.0f);
  EXPECT_FLOAT_EQ(szene.ansicht.drehungY, 20.0f);

  // right drag: the wing follows the mouse; at 1.5 m the view's height spans 2 x 1.5 x tan 15 degrees
  Maus(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
  Maus(QEvent::MouseMove, {150, 80}, Qt::NoButton, Qt::RightButton);
  const double proPixel = 2 * 1.5 * std::tan(15.0 * 3.14159265358979 / 180.0) / f->ansichtFlaeche->height();
  EXPECT_NEAR(szene.ansicht.verschiebungX, 50 * proPixel, 1e-5);
  EXPECT_NEAR(szene.ansicht.verschiebungY, 20 * proPixel, 1e-5);

  const float vorher = szene.ansicht.abstandZ;
  const QPoint mitte(100, 100);
  QWheelEvent rad(mitte, f->ansichtFlaeche->mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(f->ansichtFlaeche, &rad);
  EXPECT_FLOAT_EQ(szene.ansicht.abstandZ, vorher + 0.24f);
}

// Wire frame, then a new wing colour: the faces are rebuilt, filled, in the new colour; the background
// colour fills the view.
TEST_F(Fenster3D, DarstellungUndFarben) {
  f->AlsGittergrafik->trigger();
  EXPECT_EQ(szene.modell3D.Bauteile[0].Flaechen[5].Darstellung, grafik::Darstellungsart::Gitter);
  f->farbWahl = [](const QColor&) { return std::optional<QColor>(QColor(0, 0, 255)); };
  f->Fluegelfarbe->trigger();
  EXPECT_EQ(szene.modell3D.Bauteile[0].Flaechen[5].Darstellung, grafik::Darstellungsart::Gefuellt);
  EXPECT_EQ(szene.fluegelFarbe, grafik::RGB3D(0, 0, 255));
  f->farbWahl = [](const QColor&) { return std::optional<QColor>(QColor(10, 200, 30)); };
  f->Hintergrundfarbe->trigger();
  const QImage b = f->Bild();
  EXPECT_EQ(b.pixel(0, 0), qRgb(10, 200, 30));
  EXPECT_EQ(b.pixel(b.width() - 1, b.height() - 1), qRgb(10, 200, 30));
  // cancelled: nothing changes
  f->farbWahl = [](const QColor&) { return std::optional<QColor>(); };
  f->Hintergrundfarbe->trigger();
  EXPECT_EQ(f->Bild().pixel(0, 0), qRgb(10, 200, 30));
}

// The way of drawing in use is ticked; "Ansicht zurücksetzen" brings back the view the window opened with.
TEST_F(Fenster3D, DarstellungSichtbarUndAnsichtZuruecksetzen) {
  EXPECT_TRUE(f->MitGefuelltenFlaechen->isChecked());
  EXPECT_FALSE(f->AlsGittergrafik->isChecked());
  f->AlsGittergrafik->trigger();
  EXPECT_TRUE(f->AlsGittergrafik->isChecked());
  EXPECT_FALSE(f->MitGefuelltenFlaechen->isChecked());
  f->farbWahl = [](const QColor&) { return std::optional<QColor>(QColor(0, 0, 255)); };
  f->Fluegelfarbe->trigger();  // rebuilt filled
  EXPECT_TRUE(f->MitGefuelltenFlaechen->isChecked());

  szene.ansicht.drehungX = 90;
  szene.ansicht.verschiebungX = 0.3f;
  szene.ansicht.abstandZ = -7;
  ASSERT_EQ(f->AnsichtZuruecksetzen->text(), "Ansicht zurücksetzen");
  f->AnsichtZuruecksetzen->trigger();
  EXPECT_FLOAT_EQ(szene.ansicht.drehungX, 20.0f);
  EXPECT_FLOAT_EQ(szene.ansicht.drehungY, 20.0f);
  EXPECT_FLOAT_EQ(szene.ansicht.verschiebungX, 0.0f);
  EXPECT_FLOAT_EQ(szene.ansicht.abstandZ, -1.5f);  // one and a half spans of 1 m
}

// "Bildgröße in Pixel einstellen": the dialog shows the view's size and sets a new one; the window
// keeps its centre. Bad input is refused.
TEST_F(Fenster3D, Bildgroesse) {
  const QPoint mitte = f->frameGeometry().center();
  Bildgroessenfenster d(f.get(), ui);
  d.show();
  EXPECT_EQ(d.windowTitle(), "Bildgröße einstellen");
  EXPECT_EQ(d.breiteFeld->text(), QString::number(f->ansichtFlaeche->width()));
  EXPECT_EQ(d.hoeheFeld->text(), QString::number(f->ansichtFlaeche->height()));
  d.breiteFeld->setText("abc");
  d.okKnopf->click();
  ASSERT_FALSE(ui.gezeigt.empty());
  EXPECT_NE(ui.gezeigt.back().text.find("ganze Zahlen"), std::string::npos);
  EXPECT_TRUE(d.isVisible());
  d.breiteFeld->setText("320");
  d.hoeheFeld->setText("240");
  d.okKnopf->click();
  EXPECT_FALSE(d.isVisible());
  QTest::qWait(50);
  EXPECT_EQ(f->ansichtFlaeche->size(), QSize(320, 240));
  EXPECT_LE((f->frameGeometry().center() - mitte).manhattanLength(), 2);
  EXPECT_EQ(f->Bild().size(), QSize(320, 240));
}

// A picture larger than fits around the window's centre: the window stays on the screen with its
// title bar and menu reachable.
TEST_F(Fenster3D, GrossesBildBleibtAufDemBildschirm) {
  f->move(0, 0);
  QTest::qWait(50);
  f->SetzeBildgroesse(800, 600);
  QTest::qWait(50);
  const QRect frei = f->screen()->availableGeometry();
  EXPECT_GE(f->frameGeometry().left(), frei.left());
  EXPECT_GE(f->frameGeometry().top(), frei.top());
  EXPECT_EQ(f->ansichtFlaeche->size(), QSize(800, 600));
}

// Width and height with the texts users get wrong, confirmed with "OK": one message, the dialog stays
// open and the view keeps its size ("-0" is no size either).
TEST_F(Fenster3D, BildgroesseSchlechteEingaben) {
  f->SetzeBildgroesse(400, 300);
  QTest::qWait(50);
  const QSize groesse = f->ansichtFlaeche->size();
  Bildgroessenfenster d(f.get(), ui);
  d.show();
  for (QLineEdit* feld : {d.breiteFeld, d.hoeheFeld})
    for (const std::string& t : skavio::test::SchlechteZahltexte()) {
      const QString text = QString::fromStdString(t);
      const std::string name = feld->objectName().toStdString() + " '" + text.left(20).toStdString() + "'";
      const QString alt = feld->text();
      ui.gezeigt.clear();
      feld->clear();
      QTest::keyClicks(feld, text);
      d.okKnopf->click();
      ASSERT_EQ(ui.gezeigt.size(), 1u) << name;
      EXPECT_NE(ui.gezeigt[0].text.find("ganze Zahlen"), std::string::npos) << name;
      EXPECT_TRUE(d.isVisible()) << name;
      QTest::qWait(10);
      EXPECT_EQ(f->ansichtFlaeche->size(), groesse) << name;
      feld->setText(alt);
    }
}

// "Als Bitmap" and "Als Jpeg" save the rendered picture at the view's size; cancelling saves nothing.
TEST_F(Fenster3D, BilderSpeichern) {
  f->SetzeBildgroesse(400, 300);
  QTest::qWait(50);
  const auto bmp = ordner / "bild.BMP", jpg = ordner / "bild";  // no extension: .JPG is added
  ui.dateien = {bmp, jpg, std::nullopt};
  f->AlsBitmap->trigger();
  f->AlsJpeg->trigger();
  f->AlsJpeg->trigger();
  QImageReader b(QString::fromStdString(bmp.string()));
  EXPECT_EQ(b.format(), "bmp");
  EXPECT_EQ(b.size(), QSize(400, 300));
  QImageReader j(QString::fromStdString((ordner / "bild.JPG").string()));
  EXPECT_EQ(j.format(), "jpeg");
  EXPECT_EQ(j.size(), QSize(400, 300));
  // the BMP holds exactly what the view shows
  EXPECT_EQ(QImage(QString::fromStdString(bmp.string())).convertToFormat(QImage::Format_RGB32), f->Bild());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 2);
}

// "Drucken ..." opens the preview with a copy of the picture.
TEST_F(Fenster3D, DruckenOeffnetVorschau) {
  QString titel;
  QSize bildgroesse;
  QTimer::singleShot(100, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      titel = w->windowTitle();
      w->close();
    }
  });
  f->Drucken->trigger();
  EXPECT_EQ(titel, "3D-Grafik / Vorschau und Druck");
}

// The main window's "3D" button opens the window with the current wing (the new wing: three kink
// stations, 120 faces, span 1 m) and makes it only then.
TEST(Knopf3D, OeffnetDasFenster) {
  SkriptInteraktion ui;
  Hauptfenster haupt(&ui);
  haupt.show();
  EXPECT_TRUE(haupt.findChildren<QOpenGLWidget*>().isEmpty());
  haupt.Neu1->trigger();
  haupt.schaltleiste().SpeedButton[31]->click();
  ASSERT_NE(haupt.grafik3D, nullptr);
  EXPECT_TRUE(haupt.grafik3D->isVisible());
  EXPECT_EQ(haupt.grafik3D->windowTitle(), "3D-Grafik");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(haupt.grafik3D));
  const QImage b = haupt.grafik3D->Bild();
  EXPECT_EQ(b.pixel(0, 0), qRgb(255, 255, 255));
  int fluegel = 0;
  for (int y = 0; y < b.height(); y += 4)
    for (int x = 0; x < b.width(); x += 4) fluegel += b.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(fluegel, 100);
  haupt.grafik3D->close();
  Grafik3DFenster* erstes = haupt.grafik3D;
  haupt.schaltleiste().SpeedButton[31]->click();
  EXPECT_EQ(haupt.grafik3D, erstes);  // made once
}

// SKAVIO_3DFOTO=<png>: the 3D window with the example wing, for the README.
TEST(Fenster3DFoto, Beispielfluegel) {
  const QByteArray foto = qgetenv("SKAVIO_3DFOTO");
  if (foto.isEmpty()) GTEST_SKIP() << "SKAVIO_3DFOTO not set";
  Fluegelzustand z;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  z.profilVerzeichnis = std::string(SKAVIO_BIN_DIR) + "/Profile";
  ASSERT_TRUE(FluegelLaden(std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg", z, ui,
                           [&] { Fluegelberechnung(z, e, ui); }));
  grafik::Szene3D szene;
  Grafik3DFenster f(z, szene, ui);
  f.show();
  f.SetzeBildgroesse(900, 560);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  szene.ansicht.drehungX = 35;
  szene.ansicht.drehungY = 30;
  szene.ansicht.abstandZ *= 0.9f;
  f.ansichtFlaeche->update();
  QTest::qWait(200);
  EXPECT_TRUE(f.grab().save(QString::fromLocal8Bit(foto)));
}

}  // namespace
}  // namespace skavio::app

// The XFoil window driven offscreen: markers, bar, the run with stand-ins and with the real XFoil.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <random>

#include "Fensterhilfe.h"
#include "analysis/Fluegelberechnung.h"
#include "app/Bildflaeche.h"
#include "app/XFoilEinstellungen.h"
#include "app/XFoilfenster.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app {
namespace {

namespace fs = std::filesystem;

class XFoilFensterTest : public ::testing::Test {
 protected:
  Fluegelzustand z;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  int neuberechnungen = 0;
  std::unique_ptr<XFoilfenster> f;
  fs::path ordner;
  std::string altePfade;

  void SetUp() override {
    std::random_device r;
    ordner = fs::temp_directory_path() / ("skavio_xfoilfenster_" + std::to_string(r()));
    fs::create_directories(ordner);
    ASSERT_TRUE(FluegelLaden(fs::path(SKAVIO_BIN_DIR) / "Beispiele" / "Nurfluegel.flg", z, ui, [] {}));
    z.profilVerzeichnis = SKAVIO_AIRFOILS;
    z.programmVerzeichnis = ordner;  // writable: the runs go below it
    Fluegelberechnung(z, e, ui);
    ui.gezeigt.clear();
    f = std::make_unique<XFoilfenster>(z, e, ui, [this] { Fluegelberechnung(z, e, ui), ++neuberechnungen; });
    f->show();
    altePfade = std::getenv("PATH") ? std::getenv("PATH") : "";
  }
  void TearDown() override {
    f.reset();
    ::setenv("PATH", altePfade.c_str(), 1);
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }

  // A stand-in "xfoil" in front of PATH.
  void Attrappe(const std::string& rumpf) {
    fs::create_directories(ordner / "bin");
    std::ofstream(ordner / "bin" / "xfoil") << "#!/bin/sh\n" << rumpf << "\n";
    fs::permissions(ordner / "bin" / "xfoil", fs::perms::owner_all);
    ::setenv("PATH", ((ordner / "bin").string() + ":" + altePfade).c_str(), 1);
  }

  bool WarteBisFertig(int sekunden) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    while (f->laeuft() && std::chrono::steady_clock::now() < ende) QTest::qWait(100);
    return !f->laeuft();
  }
};

TEST_F(XFoilFensterTest, MarkierungenSetzenUndLoeschen) {
  EXPECT_FALSE(f->startKnopf->isEnabled());  // nothing marked
  f->knickstellenSetzenKnopf->click();
  EXPECT_EQ(f->markierungsListe->count(), 7);
  EXPECT_EQ(f->markierungsListe->item(0)->text(), "1,1999");  // flap of -1° on the outer panels
  EXPECT_TRUE(f->startKnopf->isEnabled());

  f->alleLoeschenKnopf->click();
  EXPECT_EQ(f->markierungsListe->count(), 0);
  EXPECT_TRUE(f->markierungSetzenKnopf->isEnabled());
  f->markierungSetzenKnopf->click();  // bar at 0: one marker
  EXPECT_EQ(f->markierungsListe->count(), 1);
  EXPECT_TRUE(f->markierungLoeschenKnopf->isEnabled());
  EXPECT_FALSE(f->markierungSetzenKnopf->isEnabled());

  f->balkenFeld->setText("0,3");
  QTest::keyClick(f->balkenFeld, Qt::Key_Return);
  f->markierungSetzenKnopf->click();
  EXPECT_EQ(f->markierungen(), (Markierungsliste{0.3f, 0.0f, -0.3f}));

  // a red marker line at the column of -0.3 m in the chart's scale
  const grafik::Hauptgrafik& g = f->grafik();
  const int spalte = static_cast<int>(std::lround(-0.3f * g.massstab)) + g.nullpunktX;  // not under the bar
  auto rot = [&] {
    int n = 0;
    for (int zeile = 0; zeile < f->diagrammBild->bild.height(); ++zeile)
      if (f->diagrammBild->bild.pixelColor(spalte, zeile) == QColor(255, 0, 0)) ++n;
    return n;
  };
  EXPECT_GT(rot(), 50);           // dotted over the height
  f->markierungenKnopf->click();  // markers hidden
  EXPECT_EQ(rot(), 0);

  f->stuetzstellenAuswahl->setCurrentText("2");
  f->stuetzstellenSetzenKnopf->click();
  EXPECT_EQ(ui.nummern(), std::vector<int>{33});
  EXPECT_EQ(f->markierungsListe->count(), 3);
  f->stuetzstellenAuswahl->setCurrentText("4");
  f->stuetzstellenSetzenKnopf->click();
  EXPECT_EQ(f->markierungsListe->count(), 4);

  f->balkenKnickRechtsKnopf->click();  // bar 0 -> kink at 0.5
  EXPECT_EQ(f->balkenFeld->text(), "0,5");
  f->balkenPlusKnopf->click();
  EXPECT_EQ(f->balkenFeld->text(), "0,501");
}

// Planform, curves, markers and bar share one scale fitted to the window's own image, whatever its
// size: the markers at the flap boundaries of the symmetric wing stand in mirrored columns about the
// middle of the image, none beyond the 30-pixel margin of the planform.
TEST_F(XFoilFensterTest, EinMassstabFuerDasEigeneBild) {
  for (const QSize groesse : {QSize(880, 311), QSize(520, 240), QSize(1200, 400)}) {
    f->diagrammBild->groesseSetzen(QRect(f->diagrammBild->pos(), groesse), Qt::white);
    f->knickstellenSetzenKnopf->click();
    ASSERT_GE(f->markierungen().size(), 2u);
    const QImage& b = f->diagrammBild->bild;
    std::vector<int> spalten;
    for (int x = 0; x < b.width(); ++x) {
      int rot = 0;
      for (int y = 0; y < b.height(); ++y) rot += b.pixelColor(x, y) == QColor(255, 0, 0);
      if (rot > b.height() / 4) spalten.push_back(x);
    }
    ASSERT_FALSE(spalten.empty()) << groesse.width();
    EXPECT_GE(spalten.front(), 29) << groesse.width();
    EXPECT_LE(spalten.back(), b.width() - 30) << groesse.width();
    const int mitte = b.width() / 2;
    for (int x : spalten) {
      const int gegenueber = 2 * mitte - x;
      const bool gespiegelt =
          std::any_of(spalten.begin(), spalten.end(), [&](int s) { return std::abs(s - gegenueber) <= 1; });
      EXPECT_TRUE(gespiegelt) << "Spalte " << x << " bei Breite " << groesse.width();
    }
  }
}

TEST_F(XFoilFensterTest, AbbruchUndSchliessenBeendenXFoil) {
  Attrappe("while :; do sleep 1; done");
  f->knickstellenSetzenKnopf->click();
  f->startKnopf->click();
  ASSERT_TRUE(f->laeuft()) << (ui.gezeigt.empty() ? "" : ui.gezeigt[0].text);
  EXPECT_FALSE(f->startKnopf->isEnabled());
  EXPECT_TRUE(f->abbruchKnopf->isEnabled());
  f->abbruchKnopf->click();
  EXPECT_FALSE(f->laeuft());
  EXPECT_TRUE(f->startKnopf->isEnabled());
  EXPECT_EQ(f->meldungText->text(), "Die XFoil-Rechnung wurde abgebrochen.");

  f->startKnopf->click();
  ASSERT_TRUE(f->laeuft());
  f->close();
  EXPECT_FALSE(f->laeuft());
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST_F(XFoilFensterTest, XFoilOhneFertigUndZeitlimit) {
  Attrappe("exit 0");
  f->knickstellenSetzenKnopf->click();
  f->startKnopf->click();
  ASSERT_TRUE(WarteBisFertig(30));
  EXPECT_EQ(ui.nummern(), std::vector<int>{27});
  EXPECT_TRUE(f->startKnopf->isEnabled());

  ui.gezeigt.clear();
  Attrappe("while :; do sleep 1; done");
  f->grundeinstellungen()->zeitlimitFeld->setText("1");
  f->startKnopf->click();
  ASSERT_TRUE(WarteBisFertig(30));
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("Zeitlimit von 1 s"), std::string::npos);

  ui.gezeigt.clear();
  f->grundeinstellungen()->ncritFeld->setText("neun");
  f->startKnopf->click();
  EXPECT_FALSE(f->laeuft());
  EXPECT_EQ(ui.gezeigt.size(), 1u);
}

// Every number field of the window and of "XFoil Grundeinstellungen" with the texts users get wrong,
// confirmed as the window takes them (Enter, "Start"): one message, no run, markers, bar and wing stay.
TEST_F(XFoilFensterTest, SchlechteEingabenInJedemFeld) {
  Attrappe("exit 0");  // should a run start by mistake, it ends at once
  f->knickstellenSetzenKnopf->click();
  f->iterationHaken->setChecked(true);  // the iteration reads "Näherung"
  XFoilEinstellungsfenster* grund = f->grundeinstellungen();
  grund->show();
  const Markierungsliste marken = f->markierungen();
  const Zelltabelle fl = z.fluegelliste, kl = z.klappenliste;
  struct Feld {
    QLineEdit* feld;
    bool start;  // taken by "Start", else by Enter
  };
  const Feld felder[] = {{f->balkenFeld, false},      {f->stuetzstellenAuswahl->lineEdit(), false},
                         {f->naeherungFeld, true},    {grund->ncritFeld, true},
                         {grund->iterFeld, true},     {grund->vaccFeld, true},
                         {grund->zeitlimitFeld, true}};
  for (const Feld& feld : felder)
    for (const QString& text : test::SchlechteZahltexte()) {
      QWidget* benannt = feld.feld->objectName().isEmpty() ? feld.feld->parentWidget() : feld.feld;
      const std::string name = benannt->objectName().toStdString() + " '" + text.left(20).toStdString() + "'";
      const QString alt = feld.feld->text();
      const float balken = f->xfoilBalkenPosition();
      ui.gezeigt.clear();
      // keys go to the combo box itself, which hands them to its line edit, as with a user's keyboard
      QWidget* ziel = feld.feld == f->stuetzstellenAuswahl->lineEdit()
                          ? static_cast<QWidget*>(f->stuetzstellenAuswahl)
                          : feld.feld;
      feld.feld->clear();
      QTest::keyClicks(ziel, text);
      QTest::keyClick(ziel, Qt::Key_Return);
      if (feld.start) f->startKnopf->click();
      EXPECT_FALSE(f->laeuft()) << name;
      EXPECT_EQ(f->rechnung(), nullptr) << name;
      if (feld.feld == f->balkenFeld && text == "-0") {  // the bar at 0
        EXPECT_TRUE(ui.gezeigt.empty()) << name;
        EXPECT_EQ(f->xfoilBalkenPosition(), 0.0f) << name;
      } else {
        ASSERT_EQ(ui.gezeigt.size(), 1u) << name << " " << ui.gezeigt.back().text;
        EXPECT_LT(ui.gezeigt[0].text.size(), 400u) << name;
        EXPECT_EQ(f->xfoilBalkenPosition(), balken) << name;
      }
      if (feld.feld == f->stuetzstellenAuswahl->lineEdit()) {
        EXPECT_EQ(ui.nummern(), std::vector<int>{33}) << name;
      }
      EXPECT_EQ(f->markierungen(), marken) << name;
      EXPECT_EQ(f->stuetzstellenAuswahl->count(), 5) << name;  // a typed count is no new choice
      EXPECT_EQ(z.fluegelliste, fl) << name;
      EXPECT_EQ(z.klappenliste, kl) << name;
      EXPECT_EQ(neuberechnungen, 0) << name;
      feld.feld->setText(alt);
    }
  // beyond the input limit: no Ncrit or Vacc XFoil can use
  for (QLineEdit* feld : {grund->ncritFeld, grund->vaccFeld, f->naeherungFeld}) {
    const QString alt = feld->text();
    ui.gezeigt.clear();
    test::Fenster::tippe(feld, "2e6");
    f->startKnopf->click();
    EXPECT_EQ(f->rechnung(), nullptr);
    ASSERT_EQ(ui.gezeigt.size(), 1u) << feld->objectName().toStdString();
    EXPECT_NE(ui.gezeigt[0].text.find("Bereichsüberschreitung"), std::string::npos) << ui.gezeigt[0].text;
    feld->setText(alt);
  }

  // a count typed into the list is used on Enter
  ui.gezeigt.clear();
  f->stuetzstellenAuswahl->lineEdit()->clear();
  QTest::keyClicks(f->stuetzstellenAuswahl, "5");
  QTest::keyClick(f->stuetzstellenAuswahl, Qt::Key_Return);
  EXPECT_TRUE(ui.gezeigt.empty());
  EXPECT_EQ(f->markierungen().size(), 5u);
  EXPECT_EQ(f->stuetzstellenAuswahl->count(), 5);
}

// "XFoil Grundeinstellungen" checks its fields when it is closed: a field without a usable value is
// named, the window stays open; "Start" names the field as well.
TEST_F(XFoilFensterTest, GrundeinstellungenPruefenBeimSchliessen) {
  XFoilEinstellungsfenster* grund = f->grundeinstellungen();
  struct Fall {
    QLineEdit* feld;
    const char* text;
    const char* name;
  };
  for (const Fall& fall :
       {Fall{grund->ncritFeld, "abc", "Ncrit"}, Fall{grund->iterFeld, "1,5", "Iter"},
        Fall{grund->vaccFeld, "0", "Vacc"}, Fall{grund->zeitlimitFeld, "-3", "Zeitlimit"}}) {
    grund->show();
    const QString alt = fall.feld->text();
    fall.feld->setText(fall.text);
    ui.gezeigt.clear();
    grund->schliessenKnopf->click();
    EXPECT_TRUE(grund->isVisible()) << fall.name;
    ASSERT_EQ(ui.gezeigt.size(), 1u) << fall.name;
    EXPECT_EQ(ui.gezeigt[0].text.rfind(fall.name, 0), 0u) << ui.gezeigt[0].text;
    EXPECT_EQ(fall.feld->selectedText(), fall.feld->text()) << fall.name;

    ui.gezeigt.clear();
    f->knickstellenSetzenKnopf->click();
    f->startKnopf->click();  // "Start"
    EXPECT_FALSE(f->laeuft());
    ASSERT_EQ(ui.gezeigt.size(), 1u) << fall.name;
    EXPECT_EQ(ui.gezeigt[0].text.rfind(fall.name, 0), 0u) << ui.gezeigt[0].text;

    // closing the XFoil window checks them too: both stay open, the message names the field
    ui.gezeigt.clear();
    f->show();
    EXPECT_FALSE(f->close()) << fall.name;
    EXPECT_TRUE(f->isVisible()) << fall.name;
    EXPECT_TRUE(grund->isVisible()) << fall.name;
    ASSERT_EQ(ui.gezeigt.size(), 1u) << fall.name;
    EXPECT_EQ(ui.gezeigt[0].text.rfind(fall.name, 0), 0u) << ui.gezeigt[0].text;

    fall.feld->setText(alt);
    ui.gezeigt.clear();
    grund->schliessenKnopf->click();
    EXPECT_FALSE(grund->isVisible()) << fall.name;
    EXPECT_TRUE(ui.gezeigt.empty()) << fall.name;
  }
  EXPECT_TRUE(f->close());  // with good settings the window closes
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST_F(XFoilFensterTest, EchtesXFoilFuelltDieTabelle) {
  if (FindeProgramm("xfoil").empty()) GTEST_SKIP() << "xfoil ist nicht installiert";
  f->knickstellenSetzenKnopf->click();
  f->startKnopf->click();
  ASSERT_TRUE(WarteBisFertig(120));
  ASSERT_TRUE(ui.gezeigt.empty()) << ui.gezeigt[0].text;
  ASSERT_EQ(f->ergebnisTabelle->rowCount(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(f->ergebnisTabelle->item(i, 9)->text(),
              QString("Berechnung Nullauftriebswinkel möglich%1").arg(i + 1));
  EXPECT_EQ(f->ergebnisTabelle->item(3, 1)->text(), "0");
  EXPECT_TRUE(f->protokollListe->count() > 100);
  EXPECT_EQ(neuberechnungen, 0);  // a plain run changes nothing of the wing

  // SKAVIO_BILDSCHIRMFOTO=<png>: the window after the run, with gamma and ca of the wing
  const QByteArray foto = qgetenv("SKAVIO_BILDSCHIRMFOTO");
  if (!foto.isEmpty()) {
    f->gammaKurveKnopf->click();
    f->caKurveKnopf->click();
    f->resize(1280, 900);  // wide enough for the whole row of controls
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QString::fromLocal8Bit(foto)));
  }
}

}  // namespace
}  // namespace skavio::app

// Editing the wing through the real main window: typing into the fields of the lower panel,
// pressing its buttons, and the settings file kept by the window. Expected numbers are worked out
// by hand in the comments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Fensterhilfe.h"
#include "Tabellenhilfe.h"
#include "app/Information.h"
#include "app/KlappenGruppenFarbe.h"
#include "app/Verzeichnisfenster.h"
#include "app/Zirkdef.h"
#include "basis/Zahltext.h"
#include "wing/Standardprofil.h"

namespace skavio::app::test {
namespace {

namespace fs = std::filesystem;

using skavio::test::ErwarteNahe;
using skavio::test::Spalte;
using skavio::test::W;

// The main window with its own settings file in a fresh folder.
class Bearbeitung : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("skavio_bearbeitung_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    ini = ordner / "SKAVIO.INI";
  }
  void TearDown() override { fs::remove_all(ordner); }

  // A new default wing in the window, settings from the test folder.
  void start(Fenster& w) {
    w.f->einstellungenOeffnen(ini);
    w.z().programmVerzeichnis = ordner;
    w.neuerFluegel();
    w.ui.gezeigt.clear();
  }
  static void balken(Fenster& w, const char* y) { Fenster::tippe(w.f->eingabe().Edit6, y); }
  static void klick(QPushButton* b) {
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static std::string inhalt(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), {});
  }

  fs::path ordner, ini;
};

TEST_F(Bearbeitung, KnickstelleSetzenSymmetrisch) {
  Fenster w;
  start(w);
  balken(w, "0,25");
  EXPECT_EQ(w.z().balkenPosition, 0.25f);
  klick(w.f->eingabe().Button5);
  const Zelltabelle& fl = w.z().fluegelliste;
  ErwarteNahe(Spalte(fl, FL::Y), {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f});
  for (int r : {2, 4}) {
    EXPECT_EQ(fl.zelle(FL::X, r), "0");
    EXPECT_EQ(fl.zelle(FL::Tiefe, r), "0,2");
    EXPECT_EQ(fl.zelle(FL::Winkel, r), "0");
    EXPECT_EQ(fl.zelle(FL::Ruecklage, r), "75");
    EXPECT_EQ(fl.zelle(FL::Profil, r), "ebene_platte.dat");
    for (int c = FL::Alpha0; c < FL::Spalten; ++c) EXPECT_EQ(fl.zelle(c, r), fl.zelle(c, 1)) << c;
  }
  const Zelltabelle& kl = w.z().klappenliste;
  ASSERT_EQ(kl.zeilenzahl(), 5);
  ErwarteNahe(Spalte(kl, KL::YL), {-0.5f, -0.25f, 0.0f, 0.25f});
  ErwarteNahe(Spalte(kl, KL::YR), {-0.25f, 0.0f, 0.25f, 0.5f});
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(kl.zelle(KL::TL, k), "0");
    EXPECT_EQ(kl.zelle(KL::TR, k), "0");
  }
  EXPECT_FALSE(w.z().gespeichert);
  // the fields now show the new station
  EXPECT_EQ(w.f->eingabe().Edit7->text(), "0,2");
  EXPECT_TRUE(w.f->eingabe().button6->isEnabled());
  EXPECT_FALSE(w.f->eingabe().Button5->isEnabled());
  EXPECT_TRUE(w.ui.gezeigt.empty());
}

TEST_F(Bearbeitung, ZwischenZweiProfilenEntstehtEinStrak) {
  Fenster w;
  start(w);
  // the right tip gets a section of twice the plate's thickness (as the polar window builds it in)
  Zelltabelle& fl = w.z().fluegelliste;
  const auto& platte = Standardprofil();
  fl.setzeZelle(FL::Profil, 3, "dick.dat");
  for (int k = 0; k < FL::Punkte; ++k) fl.setzeZelle(FL::ErsterPunkt + k, 3, GleitText(2.0f * platte[k].y));
  w.f->eingabe().ComboBox9->setCurrentIndex(1);
  balken(w, "0,25");
  klick(w.f->eingabe().Button5);
  // halfway between 1 and 2 times the plate: 1,5 times, to 4 decimals
  EXPECT_EQ(fl.zelle(FL::Profil, 3), "strak");
  for (int k = 0; k < FL::Punkte; ++k)
    EXPECT_NEAR(W(fl, FL::ErsterPunkt + k, 3), 1.5f * platte[k].y, 5.1e-5f) << k;
  EXPECT_EQ(w.f->eingabe().Edit18->text(), "strak");
}

TEST_F(Bearbeitung, GeteiltesKlappenfeldBehaeltSeineScharnierlinie) {
  Fenster w;
  start(w);
  w.f->eingabe().ComboBox9->setCurrentIndex(1);  // asymmetrisch
  // right tip: chord 0,1 about the trailing edge -> x 0,1
  balken(w, "0,5");
  Fenster::tippe(w.f->eingabe().ComboBox3->lineEdit(), "100");
  Fenster::tippe(w.f->eingabe().Edit7, "0,1");
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::X, 3), "0,1");
  // flap on the right panel, 20 % at the centre, 30 % at the tip
  balken(w, "0,25");
  klick(w.f->eingabe().Button12);
  Fenster::tippe(w.f->eingabe().Edit28, "20");
  Fenster::tippe(w.f->eingabe().Edit29, "30");
  balken(w, "0,2");
  klick(w.f->eingabe().Button5);
  // station at 0,2: x 0,04, t 0,16; hinge 0,16 at the centre, 0,17 at the tip, 0,164 at 0,2;
  // depth (0,2 − 0,164) / 0,16 = 22,5 %
  const Zelltabelle& fl = w.z().fluegelliste;
  const Zelltabelle& kl = w.z().klappenliste;
  EXPECT_NEAR(W(fl, FL::X, 3), 0.04f, 1e-6f);
  EXPECT_NEAR(W(fl, FL::Tiefe, 3), 0.16f, 1e-6f);
  EXPECT_NEAR(W(kl, KL::TR, 2), 22.5f, 1e-4f);
  EXPECT_NEAR(W(kl, KL::TL, 3), 22.5f, 1e-4f);
  EXPECT_EQ(kl.zelle(KL::TL, 2), "20");
  EXPECT_EQ(kl.zelle(KL::TR, 3), "30");
  EXPECT_TRUE(w.ui.gezeigt.empty());
}

TEST_F(Bearbeitung, Spannweite) {
  struct Fall {
    int bedingung;
    std::vector<float> x, t;  // after the change, rows left tip, centre, right tip
  };
  // wing with tips x 0,1 and chord 0,1 (set through the fields), span 1 -> 2
  for (const Fall& f : {Fall{5, {0.2f, 0.0f, 0.2f}, {0.2f, 0.4f, 0.2f}},     // "Varia": y, x, t doubled
                        Fall{4, {0.1f, 0.0f, 0.1f}, {0.1f, 0.2f, 0.1f}}}) {  // only y doubled
    Fenster w;
    start(w);
    Fenster::tippe(w.f->eingabe().ComboBox3->lineEdit(), "100");
    balken(w, "0,5");
    Fenster::tippe(w.f->eingabe().Edit7, "0,1");  // symmetric: both tips
    w.f->eingabe().ComboBox1->setCurrentIndex(f.bedingung);
    Fenster::tippe(w.f->eingabe().Edit1, "2");
    const Zelltabelle& fl = w.z().fluegelliste;
    ErwarteNahe(Spalte(fl, FL::Y), {-1.0f, 0.0f, 1.0f});
    ErwarteNahe(Spalte(fl, FL::X), f.x);
    ErwarteNahe(Spalte(fl, FL::Tiefe), f.t);
    ErwarteNahe(Spalte(w.z().klappenliste, KL::YR), {0.0f, 1.0f});
    EXPECT_EQ(w.f->eingabe().Edit1->text(), "2");
    EXPECT_EQ(w.z().balkenPosition, 0.0f);
    EXPECT_TRUE(w.ui.gezeigt.empty());
  }
}

TEST_F(Bearbeitung, SpannweiteAbschneiden) {
  Fenster w;
  start(w);
  w.f->eingabe().ComboBox1->setCurrentIndex(0);  // "Ansetzen / Abschneiden"
  Fenster::tippe(w.f->eingabe().Edit1, "0,6");
  const Zelltabelle& fl = w.z().fluegelliste;
  ErwarteNahe(Spalte(fl, FL::Y), {-0.3f, 0.0f, 0.3f});
  ErwarteNahe(Spalte(fl, FL::Tiefe), {0.2f, 0.2f, 0.2f});
  EXPECT_EQ(fl.zelle(FL::Profil, 1), "ebene_platte.dat");
  EXPECT_EQ(fl.zelle(FL::Profil, 3), "ebene_platte.dat");
  ErwarteNahe(Spalte(w.z().klappenliste, KL::YL), {-0.3f, 0.0f});
  ErwarteNahe(Spalte(w.z().klappenliste, KL::YR), {0.0f, 0.3f});
  EXPECT_EQ(w.f->eingabe().Edit1->text(), "0,6");
}

TEST_F(Bearbeitung, SpannweiteAusserhalbDerGrenzen) {
  struct Fall {
    const char* text;
    int meldung;
  };
  for (const Fall& f : {Fall{"150", 1}, Fall{"0,005", 2}}) {
    Fenster w;
    start(w);
    balken(w, "0,3");
    ASSERT_TRUE(w.z().gespeichert);
    const Zelltabelle vorher = w.z().fluegelliste;
    Fenster::tippe(w.f->eingabe().Edit1, f.text);
    EXPECT_EQ(w.meldungen(), std::vector<int>{f.meldung});
    EXPECT_EQ(w.z().balkenPosition, 0.0f);
    EXPECT_EQ(w.f->eingabe().Edit6->text(), "0");
    EXPECT_FALSE(w.z().gespeichert);
    EXPECT_EQ(w.z().fluegelliste, vorher);
    EXPECT_EQ(w.f->eingabe().Edit1->text(), "1");
  }
}

TEST_F(Bearbeitung, LoeschenRuecktDenBalkenZurMitte) {
  Fenster w;
  start(w);
  w.f->eingabe().ComboBox9->setCurrentIndex(1);
  balken(w, "0,1");
  klick(w.f->eingabe().Button5);
  balken(w, "0,25");
  klick(w.f->eingabe().Button5);
  ASSERT_EQ(w.z().knickAnzahl(), 5);
  klick(w.f->eingabe().button6);
  ErwarteNahe(Spalte(w.z().fluegelliste, FL::Y), {-0.5f, 0.0f, 0.1f, 0.5f});
  EXPECT_EQ(w.z().balkenPosition, 0.1f);
  EXPECT_EQ(w.f->eingabe().Edit6->text(), "0,1");
  EXPECT_EQ(w.z().klappenAnzahl(), 3);
}

TEST_F(Bearbeitung, Stationswerte) {
  Fenster w;
  start(w);
  balken(w, "0,25");
  klick(w.f->eingabe().Button5);
  // chord 0,3 about the quarter chord at the centre: the centre moves forward by 0,025,
  // re-centring moves all other stations back by that amount
  balken(w, "0");
  Fenster::tippe(w.f->eingabe().ComboBox3->lineEdit(), "25");
  Fenster::tippe(w.f->eingabe().Edit7, "0,3");
  ErwarteNahe(Spalte(w.z().fluegelliste, FL::X), {0.025f, 0.025f, 0.0f, 0.025f, 0.025f});
  EXPECT_EQ(w.f->eingabe().Edit7->text(), "0,3");
  // x of the centre cannot change
  Fenster::tippe(w.f->eingabe().Edit10, "0,1");
  EXPECT_EQ(w.meldungen(), std::vector<int>{14});
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::X, 3), "0");
  EXPECT_EQ(w.f->eingabe().Edit10->text(), "0");
  // twist and pivot at ±0,25
  balken(w, "0,25");
  Fenster::tippe(w.f->eingabe().Edit13, "90");
  EXPECT_EQ(w.meldungen(), std::vector<int>{4});
  Fenster::tippe(w.f->eingabe().Edit13, "-2,5");
  Fenster::tippe(w.f->eingabe().ComboBox4->lineEdit(), "40");
  w.f->eingabe().ComboBox4->activated(1);  // choosing "25" from the list
  for (int r : {2, 4}) {
    EXPECT_EQ(w.z().fluegelliste.zelle(FL::Winkel, r), "-2,5");
    EXPECT_EQ(w.z().fluegelliste.zelle(FL::Ruecklage, r), "25");
  }
  EXPECT_TRUE(w.ui.gezeigt.empty());
}

TEST_F(Bearbeitung, PfeilungAnDerMitte) {
  Fenster w;
  start(w);
  Fenster::tippe(w.f->eingabe().Edit14, "30");
  // 0,5·tan 30° = 0,288675
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::X, 3), "0,2887");
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::X, 1), "0,2887");
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::X, 2), "0");
  EXPECT_EQ(w.f->eingabe().Edit14->text(), "30");
  EXPECT_EQ(w.f->eingabe().Edit9->text(), "30");
}

TEST_F(Bearbeitung, ProfilAufDieSpiegelseite) {
  Fenster w;
  start(w);
  balken(w, "0,25");
  klick(w.f->eingabe().Button5);
  w.z().fluegelliste.setzeZelle(FL::Profil, 4, "mh45.dat");  // as the polar window would build it in
  w.z().fluegelliste.setzeZelle(FL::Cm0, 4, "-0,02");
  w.f->FelderAktualisieren();
  EXPECT_EQ(w.f->eingabe().Edit18->text(), "mh45.dat");
  QTest::keyClick(w.f->eingabe().Edit18, Qt::Key_Return);
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::Profil, 2), "mh45.dat");
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::Cm0, 2), "-0,02");
}

TEST_F(Bearbeitung, Klappen) {
  Fenster w;
  start(w);
  balken(w, "0,25");  // inside field 2
  EXPECT_FALSE(w.f->eingabe().Button13->isEnabled());
  klick(w.f->eingabe().Button12);
  EXPECT_EQ(w.f->eingabe().Edit28->text(), "25");
  Fenster::tippe(w.f->eingabe().Edit28, "25,7");
  EXPECT_EQ(w.z().klappenliste.zelle(KL::TL, 2), "25");
  EXPECT_EQ(w.z().klappenliste.zelle(KL::TR, 1), "25");  // the mirror's right depth
  Fenster::tippe(w.f->eingabe().Edit29, "101");
  EXPECT_EQ(w.meldungen(), std::vector<int>{8});
  EXPECT_EQ(w.z().klappenliste.zelle(KL::TR, 2), "25");

  // left flap alone into group 3 with deflection 5, then the right one joins the group
  w.f->eingabe().ComboBox9->setCurrentIndex(1);
  klick(w.f->eingabe().Button7);  // middle of field 1
  EXPECT_EQ(w.z().balkenPosition, -0.25f);
  Fenster::tippe(w.f->eingabe().Edit8, "3");
  Fenster::tippe(w.f->eingabe().Edit30, "5");
  klick(w.f->eingabe().Button10);
  EXPECT_EQ(w.z().balkenPosition, 0.25f);
  EXPECT_EQ(w.f->eingabe().Edit30->text(), "0");
  Fenster::tippe(w.f->eingabe().Edit8, "3");
  EXPECT_EQ(w.f->eingabe().Edit30->text(), "5");
  Fenster::tippe(w.f->eingabe().Edit30, "10");
  EXPECT_EQ(w.z().klappenliste.zelle(KL::Beta, 1), "10");
  EXPECT_EQ(w.z().klappenliste.zelle(KL::Beta, 2), "10");
  Fenster::tippe(w.f->eingabe().Edit8, "100");
  Fenster::tippe(w.f->eingabe().Edit30, "89,5");
  EXPECT_EQ(w.meldungen(), (std::vector<int>{16, 4}));

  klick(w.f->eingabe().Button13);
  EXPECT_EQ(w.z().klappenliste.zeile(2), (std::vector<std::string>{"2", "0", "0", "0,5", "0", "0", "0"}));
  EXPECT_TRUE(w.f->eingabe().Button12->isEnabled());
}

TEST_F(Bearbeitung, BalkenKnoepfe) {
  Fenster w;
  start(w);
  balken(w, "-0,0005");
  klick(w.f->eingabe().Button4);
  EXPECT_EQ(w.z().balkenPosition, 0.0f);
  EXPECT_EQ(w.f->eingabe().Edit6->text(), "0");
  klick(w.f->eingabe().Button3);
  EXPECT_FLOAT_EQ(w.z().balkenPosition, -0.001f);
  klick(w.f->eingabe().Button2);
  EXPECT_EQ(w.z().balkenPosition, 0.0f);
  klick(w.f->eingabe().Button2);
  EXPECT_EQ(w.z().balkenPosition, 0.5f);
  klick(w.f->eingabe().Button1);
  EXPECT_EQ(w.z().balkenPosition, 0.0f);
  balken(w, "7");
  EXPECT_EQ(w.f->eingabe().Edit6->text(), "0,5");
  EXPECT_TRUE(w.z().gespeichert);
}

TEST_F(Bearbeitung, UngueltigeEingabenAendernNichts) {
  Fenster w;
  start(w);
  balken(w, "0,25");
  klick(w.f->eingabe().Button5);
  balken(w, "0,125");
  klick(w.f->eingabe().Button12);
  w.z().gespeichert = true;
  struct Feld {
    QWidget* feld;
    const char* balken;
  };
  const Feld felder[] = {
      {w.f->eingabe().Edit6, "0,25"},
      {w.f->eingabe().Edit1, "0,25"},
      {w.f->eingabe().Edit10, "0,25"},
      {w.f->eingabe().Edit7, "0,25"},
      {w.f->eingabe().ComboBox3->lineEdit(), "0,25"},
      {w.f->eingabe().Edit13, "0,25"},
      {w.f->eingabe().ComboBox4->lineEdit(), "0,25"},
      {w.f->eingabe().ComboBox5->lineEdit(), "0,25"},
      {w.f->eingabe().Edit9, "0,25"},
      {w.f->eingabe().Edit14, "0,25"},
      {w.f->eingabe().Edit28, "0,125"},
      {w.f->eingabe().Edit29, "0,125"},
      {w.f->eingabe().Edit8, "0,125"},
      {w.f->eingabe().Edit30, "0,125"},
      // flight values and the number of stations
      {w.f->eingabe().Edit35, "0,25"},
      {w.f->eingabe().Edit3, "0,25"},
      {w.f->eingabe().Edit4, "0,25"},
      {w.f->eingabe().Edit5, "0,25"},
      {w.f->eingabe().Edit11, "0,25"},
      {w.f->eingabe().Edit22, "0,25"},
      {w.f->eingabe().Edit17, "0,25"},
      {w.f->eingabe().ComboBox6->lineEdit(), "0,25"},
  };
  // "-0" is a number: a field may take it; the others are no usable number anywhere
  const std::string lang(1000, '9');
  const QString texte[] = {"",  "abc", "1e40", "nan", "-1e40", "inf", "1,2,3", QString::fromStdString(lang),
                           "-0"};
  for (const Feld& f : felder) {
    for (const QString& text : texte) {
      balken(w, f.balken);
      w.ui.gezeigt.clear();
      w.z().gespeichert = true;
      const Zelltabelle fl = w.z().fluegelliste, kl = w.z().klappenliste;
      const Fluegelzustand v = w.z();
      // a span refused by its limits still brings the bar to the centre (SpannweiteAusserhalbDerGrenzen)
      const bool balkenZurMitte = f.feld == w.f->eingabe().Edit1 && text == "-0";
      ASSERT_TRUE(f.feld->isEnabled()) << f.feld->objectName().toStdString();
      Fenster::tippe(f.feld, text);
      QWidget* benannt = f.feld->objectName().isEmpty() ? f.feld->parentWidget() : f.feld;
      const std::string name = benannt->objectName().toStdString() + " '" + text.left(20).toStdString() + "'";
      if (text == "-0" && w.ui.gezeigt.empty()) {  // taken as 0; the next field starts from the wing before
        w.z() = v;
        w.f->FelderAktualisieren();
        continue;
      }
      ASSERT_EQ(w.ui.gezeigt.size(), 1u) << name;
      if (text != "-0") {
        EXPECT_EQ(w.ui.gezeigt[0].nummer, 0) << name;
      }
      EXPECT_LT(w.ui.gezeigt[0].text.size(), 400u) << name;  // a long input is not echoed whole
      EXPECT_EQ(w.z().fluegelliste, fl) << name;
      EXPECT_EQ(w.z().klappenliste, kl) << name;
      if (!balkenZurMitte) {
        EXPECT_EQ(w.z().balkenPosition, v.balkenPosition) << name;
        EXPECT_TRUE(w.z().gespeichert) << name;
      }
      EXPECT_EQ(w.z().spannweite, v.spannweite) << name;
      EXPECT_EQ(w.z().Wirbelzahl, v.Wirbelzahl) << name;
      for (float Fluegelzustand::*wert :
           {&Fluegelzustand::anstellwinkel, &Fluegelzustand::CA, &Fluegelzustand::SM, &Fluegelzustand::XD,
            &Fluegelzustand::v_einsatz, &Fluegelzustand::masse, &Fluegelzustand::flughoehe})
        EXPECT_EQ(w.z().*wert, v.*wert) << name;
      w.f->FelderAktualisieren();
      w.f->eingabe().ComboBox3->setCurrentText("0");
      w.f->eingabe().ComboBox5->setCurrentText("0");
    }
  }
}

TEST_F(Bearbeitung, FeldVerlassenOhneEnterStelltWiederHer) {
  Fenster w;
  start(w);
  QTest::keyClicks(w.f->eingabe().Edit7, "9");
  EXPECT_EQ(w.f->eingabe().Edit7->text(), "0,29");
  QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w.f->eingabe().Edit7, &raus);
  EXPECT_EQ(w.f->eingabe().Edit7->text(), "0,2");
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::Tiefe, 2), "0,2");
}

// ---------------------------------------------------------------- dialogs opened by the window

TEST_F(Bearbeitung, KlappenGruppenfarbeUeberDenKnopfW) {
  Fenster w;
  start(w);
  balken(w, "0,25");
  klick(w.f->eingabe().Button12);
  klick(w.f->eingabe().Button11);
  Klappenfarbfenster* dialog = w.f->klappenfarben;
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Klappen-Gruppenfarbe wählen");
  EXPECT_EQ(dialog->x(), w.f->x() + 10);
  QRect r = dialog->StringGrid1->visualItemRect(dialog->StringGrid1->item(7, 1));
  QTest::mouseClick(dialog->StringGrid1->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(w.z().klappenliste.zelle(KL::Gruppe, 2), "7");
  EXPECT_EQ(w.z().klappenliste.zelle(KL::Gruppe, 1), "7");
  EXPECT_EQ(w.f->eingabe().Edit8->text(), "7");

  w.f->KlappenGruppenfarbezuordnen1->trigger();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Klappen-Gruppenfarbe zuordnen");
  dialog->farbWahl = [](std::uint32_t) -> std::optional<std::uint32_t> { return 0x0000FFu; };
  QTest::mouseDClick(dialog->StringGrid1->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(w.z().klappenGruppenFarben[7], 0x0000FFu);
  QTest::mouseClick(dialog->Button1, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Bearbeitung, ZirkulationsvorgabeUndInformation) {
  Fenster w;
  start(w);
  ASSERT_TRUE(w.f->schaltleiste().SpeedButton[9]->isEnabled());
  QTest::mouseClick(w.f->schaltleiste().SpeedButton[9], Qt::LeftButton);
  Zirkulationsvorgabefenster* zirk = w.f->zirkulationsvorgabe;
  ASSERT_TRUE(zirk->isVisible());
  Fenster::tippe(zirk->Edit1, "-1");
  EXPECT_EQ(w.meldungen(), std::vector<int>{32});
  EXPECT_TRUE(zirk->isVisible());
  Fenster::tippe(zirk->Edit1, "2");
  EXPECT_FALSE(zirk->isVisible());
  EXPECT_EQ(w.z().gammaVorgabe, "2");

  bool gesehen = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    gesehen = modal == w.f->information &&
              w.f->information->Versionszeile->text() == "Vers. 3.04_LAZ 04.02.22" &&
              w.f->information->Orte->text().contains(QString::fromStdString(ini.string()));
    QTest::mouseClick(w.f->information->Button1, Qt::LeftButton);
  });
  w.f->Information1->trigger();
  EXPECT_TRUE(gesehen);
}

// ---------------------------------------------------------------- settings file

TEST_F(Bearbeitung, ErsterStartOhneEinstellungsdatei) {
  Fenster w;
  w.f->MakierungsbalkenalsKreuz1->setChecked(true);
  w.f->einstellungenOeffnen(ini);  // no file there
  w.z().programmVerzeichnis = ordner;
  for (auto farbe : w.z().klappenGruppenFarben) EXPECT_EQ(farbe, 0xFFFFFFu);
  // from the build tree the folders start at the shipped wings and airfoils
  const QString programm = QString::fromUtf8(SKAVIO_BIN_DIR);
  EXPECT_EQ(w.f->verzeichnisse->DirectoryEdit1->text(), programm + "/Beispiele");
  EXPECT_EQ(w.f->verzeichnisse->DirectoryEdit2->text(), programm + "/Profile");
  EXPECT_FALSE(w.f->MakierungsbalkenalsKreuz1->isChecked());
  EXPECT_FALSE(w.z().balkenAlsKreuz);
  EXPECT_FALSE(fs::exists(ini));

  EXPECT_TRUE(w.f->close());
  IniDatei geschrieben(ini);
  for (int g = 0; g < 100; ++g)
    EXPECT_EQ(geschrieben.leseText("KlappenGruppenFarben", std::to_string(g), "?"), "16777215") << g;
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Fluegeldaten", "?"),
            SKAVIO_BIN_DIR "/Beispiele");
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Profildaten", "?"), SKAVIO_BIN_DIR "/Profile");
  EXPECT_NE(inhalt(ini).find("\r\nMackieungsbalken als Kreuz=False\r\n"), std::string::npos);
}

TEST_F(Bearbeitung, EinstellungenUeberlebenEinenLauf) {
  {
    std::ofstream aus(ini, std::ios::binary);
    aus << "; meine Notizen\r\n[Eigenes]\r\nSchlüssel mit Blank=C:\\Temp\\neu, 1,5\r\n\r\n"
           "[KlappenGruppenFarben]\r\n5=255\r\n6=0xFF00\r\n\r\n"
           "[Schaltbuttons]\r\nMackieungsbalken als Kreuz=True\r\n";
  }
  Fenster w;
  w.f->einstellungenOeffnen(ini);
  w.z().programmVerzeichnis = ordner;
  EXPECT_TRUE(w.f->MakierungsbalkenalsKreuz1->isChecked());
  EXPECT_EQ(w.z().klappenGruppenFarben[5], 0xFF0000u);  // red
  EXPECT_EQ(w.z().klappenGruppenFarben[6], 0x00FF00u);  // green
  EXPECT_EQ(w.f->klappenfarben->StringGrid1->item(5, 1)->background().color(), QColor(255, 0, 0));

  // the directories dialog: a new wing folder becomes the start folder of the wing files
  w.f->Verzeichnisse1->trigger();
  ASSERT_TRUE(w.f->verzeichnisse->isVisible());
  EXPECT_EQ(w.f->verzeichnisse->pos(), w.f->pos() + QPoint(50, 50));
  Fenster::tippe(w.f->verzeichnisse->DirectoryEdit1, "/daten/fluegel");
  Fenster::tippe(w.f->verzeichnisse->DirectoryEdit2, "/daten/profile");
  QTest::mouseClick(w.f->verzeichnisse->Button3, Qt::LeftButton);
  EXPECT_EQ(w.z().fluegelVerzeichnis, fs::path("/daten/fluegel"));
  EXPECT_EQ(w.z().profilVerzeichnis, fs::path("/daten/profile"));

  w.f->MakierungsbalkenalsKreuz1->trigger();
  EXPECT_TRUE(w.f->close());
  const std::string danach = inhalt(ini);
  EXPECT_EQ(danach.rfind("; meine Notizen\r\n[Eigenes]\r\nSchlüssel mit Blank=C:\\Temp\\neu, 1,5\r\n\r\n"
                         "[KlappenGruppenFarben]\r\n5=255\r\n6=0xFF00\r\n0=16777215\r\n",
                         0),
            0u)
      << danach;
  IniDatei geschrieben(ini);
  EXPECT_EQ(geschrieben.leseText("Schaltbuttons", "Mackieungsbalken als Kreuz", ""), "False");
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Fluegeldaten", ""), "/daten/fluegel");
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Profildaten", ""), "/daten/profile");
}

TEST_F(Bearbeitung, SchliessenMitNeinSchreibtNichts) {
  Fenster w;
  start(w);
  Fenster::tippe(w.f->eingabe().Edit1, "2");
  ASSERT_FALSE(w.z().gespeichert);
  w.ui.antworten = {KnopfNein};
  EXPECT_FALSE(w.f->close());
  EXPECT_EQ(w.meldungen(), std::vector<int>{6});
  EXPECT_FALSE(fs::exists(ini));
  w.ui.antworten = {KnopfJa};
  EXPECT_TRUE(w.f->close());
  EXPECT_TRUE(fs::exists(ini));
}

}  // namespace
}  // namespace skavio::app::test

// The group "Profilwiderstand" of the main window and the menu item "Geschwindigkeitspolare".
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "Fensterhilfe.h"
#include "app/Eingabebereich.h"
#include "app/Geschwindigkeitspolarenfenster.h"
#include "app/Schaltleiste.h"
#include "app/Werteausgabefenster.h"
#include "app/XFoilfenster.h"

using namespace skavio;
using namespace skavio::app;
using namespace skavio::app::test;

namespace {

// Entry 0 of the report (the only one ticked at first) names CN only with profile drags.
bool MitGiermoment(const Werteausgabefenster* werte) {
  for (const QString& z : werte->berichtszeilen())
    if (z.startsWith("Giermomentbeiwert (CN) = ")) return true;
  return false;
}

bool Gezeigt(const SkriptInteraktion& ui, const std::string& text) {
  return std::find(ui.fortschrittsTexte.begin(), ui.fortschrittsTexte.end(), text) !=
         ui.fortschrittsTexte.end();
}

}  // namespace

TEST(HauptfensterProfilwiderstand, ManuellAutomatischUndNeueRechnung) {
  Fenster w;
  w.neuerFluegel();
  EXPECT_TRUE(w.f->eingabe().widerstandManuellKnopf->isEnabled());
  EXPECT_TRUE(w.f->eingabe().widerstandAutomatischHaken->isEnabled());
  EXPECT_TRUE(w.f->eingabe().blasenKorrekturHaken->isChecked());
  EXPECT_FALSE(w.f->schaltleiste().SpeedButton[15]->isEnabled());
  QTest::mouseClick(w.f->berechneteWerteKnopf, Qt::LeftButton);
  auto* werte = w.f->findChild<Werteausgabefenster*>("TForm9");
  ASSERT_NE(werte, nullptr);
  EXPECT_FALSE(MitGiermoment(werte));

  // "manuell": label and bar per station, then the chart buttons and the report
  w.ui.fortschrittsTexte.clear();
  const float ca = w.f->ergebnis().CA;
  QTest::mouseClick(w.f->eingabe().widerstandManuellKnopf, Qt::LeftButton);
  EXPECT_TRUE(w.f->ergebnis().profilwiderstaendeVorhanden);
  EXPECT_TRUE(Gezeigt(w.ui, "Die Profilwiderstände werden berechnet !"));
  // which stations the window thread itself takes depends on the threads; some of them it shows
  EXPECT_TRUE(
      std::any_of(w.ui.fortschrittsTexte.begin(), w.ui.fortschrittsTexte.end(), [](const std::string& t) {
        return t.rfind("Profilwiderstand Wirbelstelle ", 0) == 0 && t.ends_with(" wird berechnet !");
      }));
  EXPECT_FALSE(Gezeigt(w.ui, "Flügel wird berechnet!"));  // no new wing calculation
  EXPECT_EQ(w.f->ergebnis().CA, ca);
  EXPECT_TRUE(w.f->schaltleiste().SpeedButton[15]->isEnabled());
  EXPECT_TRUE(w.f->schaltleiste().SpeedButton[16]->isEnabled());
  EXPECT_TRUE(MitGiermoment(werte));

  // a new calculation clears the profile drags
  QTest::mouseClick(w.f->eingabe().anstellwinkelFeld, Qt::LeftButton);
  Fenster::tippe(w.f->eingabe().anstellwinkelFeld, "3");
  EXPECT_FALSE(w.f->ergebnis().profilwiderstaendeVorhanden);
  EXPECT_FALSE(w.f->schaltleiste().SpeedButton[15]->isEnabled());

  // "automatisch": every calculation brings them along; "manuell" is then disabled
  QTest::mouseClick(w.f->eingabe().widerstandAutomatischHaken, Qt::LeftButton);
  EXPECT_FALSE(w.f->eingabe().widerstandManuellKnopf->isEnabled());
  QTest::mouseClick(w.f->eingabe().anstellwinkelFeld, Qt::LeftButton);
  Fenster::tippe(w.f->eingabe().anstellwinkelFeld, "2");
  EXPECT_TRUE(w.f->ergebnis().profilwiderstaendeVorhanden);
  EXPECT_TRUE(MitGiermoment(werte));

  // "mit Blasenber." off: never more drag than with the correction
  const Stationswerte mit = w.f->ergebnis().cwpRoh;
  QTest::mouseClick(w.f->eingabe().blasenKorrekturHaken, Qt::LeftButton);
  QTest::mouseClick(w.f->eingabe().anstellwinkelFeld, Qt::LeftButton);
  Fenster::tippe(w.f->eingabe().anstellwinkelFeld, "2");
  for (int nu = 1; nu <= w.f->ergebnis().Wirbelzahl; ++nu)
    EXPECT_LE(w.f->ergebnis().cwpRoh[nu], mit[nu]) << nu;
}

// Ticking or unticking "mit Blasenber." computes the drags shown again: they are those "manuell"
// gives with the box as it now stands, never the ones of the other setting.
TEST(HauptfensterProfilwiderstand, BlasenkorrekturRechnetNeu) {
  Fenster w;
  w.ui.dateien = {std::filesystem::path(SKAVIO_BIN_DIR) / "Beispiele" / "Nurfluegel.flg"};
  w.f->Fluegelladen1->trigger();
  ASSERT_TRUE(w.z().fluegelVorhanden);
  QCheckBox* blasen = w.f->eingabe().blasenKorrekturHaken;
  QPushButton* manuell = w.f->eingabe().widerstandManuellKnopf;
  QTest::mouseClick(manuell, Qt::LeftButton);
  ASSERT_TRUE(w.f->ergebnis().profilwiderstaendeVorhanden);
  const Stationswerte mit = w.f->ergebnis().cwpRoh;

  QTest::mouseClick(blasen, Qt::LeftButton);  // off
  ASSERT_TRUE(w.f->ergebnis().profilwiderstaendeVorhanden);
  const Stationswerte ohne = w.f->ergebnis().cwpRoh;
  EXPECT_NE(ohne, mit);
  QTest::mouseClick(manuell, Qt::LeftButton);
  EXPECT_EQ(w.f->ergebnis().cwpRoh, ohne);

  QTest::mouseClick(blasen, Qt::LeftButton);  // on again
  EXPECT_EQ(w.f->ergebnis().cwpRoh, mit);

  // the bubble-warning bands "Bl-W" are switched in "Einstellungen" once drags exist
  QAction* blw = w.f->Blasenwarnung1;
  EXPECT_TRUE(w.f->EinstellungenMenue->actions().contains(blw));
  EXPECT_TRUE(blw->isEnabled());
  const bool vorher = w.z().anzeige[18];
  blw->trigger();
  EXPECT_NE(w.z().anzeige[18], vorher);
  EXPECT_EQ(blw->isChecked(), w.z().anzeige[18]);
}

TEST(HauptfensterProfilwiderstand, MenuepunktGeschwindigkeitspolare) {
  Fenster w;
  w.neuerFluegel();
  w.z().masse = 0.7f;
  w.f->Geschwindigkeitspolare1->trigger();
  auto* p = w.f->findChild<Geschwindigkeitspolarenfenster*>("Geschwindigkeitspolarenfenster");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->EditMasse->text(), "0,7");
  EXPECT_EQ(p->EditWirbelzahl->text(), QString::number(w.z().Wirbelzahl));
}

TEST(HauptfensterProfilwiderstand, MenuepunktXFoilFenster) {
  Fenster w;
  EXPECT_FALSE(w.f->XFoilFenster1->isEnabled());  // no wing yet
  EXPECT_FALSE(w.f->Geschwindigkeitspolare1->isEnabled());
  w.neuerFluegel();
  ASSERT_TRUE(w.f->XFoilFenster1->isEnabled());
  EXPECT_TRUE(w.f->Geschwindigkeitspolare1->isEnabled());
  w.f->XFoilFenster1->trigger();
  auto* x = w.f->findChild<XFoilfenster*>();
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->isVisible());
  EXPECT_EQ(x->windowTitle(), "XFOIL-Fenster");
  x->stuetzstellenSetzenKnopf->click();  // markers at the stations of stuetzstellenAuswahl
  ASSERT_FALSE(x->markierungen().empty());
  // a new wing forgets the markers of the old one
  w.f->Neu1->trigger();
  EXPECT_TRUE(x->markierungen().empty());
  w.f->XFoilFenster1->trigger();
  EXPECT_EQ(w.f->findChildren<XFoilfenster*>().size(), 1);
}

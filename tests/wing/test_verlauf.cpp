// Undo and redo over real edits of the default wing.
#include <gtest/gtest.h>

#include <cmath>

#include "wing/Bearbeitung.h"
#include "wing/NeuerFluegel.h"
#include "wing/Verlauf.h"

using namespace skavio;

namespace {

struct VerlaufTest : ::testing::Test {
  Fluegelzustand z;
  SkriptInteraktion ui;
  Verlauf v;
  void SetUp() override {
    NeuerFluegel(z, ui);
    v.Beginnen(z);
  }
  // An edit as the window confirms it: the operation, the unsaved flag, then the history.
  template <class F>
  void Bearbeite(F&& op) {
    op();
    z.gespeichert = false;
    v.Merken(z);
  }
};

}  // namespace

TEST_F(VerlaufTest, JederArtVonBearbeitungZurueckUndVor) {
  // States after each kind of edit: kink station set, span change, twist, flap set, flap depth,
  // kink station deleted, a direct table edit, and a flight value.
  std::vector<Fluegelentwurf> staende{z};
  auto schritt = [&](auto&& op) {
    Bearbeite(op);
    staende.push_back(z);
  };
  schritt([&] {
    z.balkenPosition = 0.25f;
    KnickstelleSetzen(z, ui);
  });
  schritt([&] { SpannweiteAendern(z, ui, "1,6"); });  // bar returns to 0
  schritt([&] {
    z.balkenPosition = 0.4f;
    VerwindungSetzen(z, ui, "-2,5");
  });
  schritt([&] {
    z.balkenPosition = 0.2f;
    KlappeSetzen(z, ui);
  });
  schritt([&] { KlappenTiefeLinksSetzen(z, ui, "30"); });
  schritt([&] {
    z.balkenPosition = 0.4f;
    KnickstelleLoeschen(z, ui);
  });
  schritt([&] { z.fluegelliste.setzeZelle(FL::Tiefe, 2, "0,33"); });
  schritt([&] { z.masse = 2.5f; });
  ASSERT_EQ(v.Rueckgaengigschritte(), staende.size() - 1);
  for (size_t i = 1; i < staende.size(); ++i)
    EXPECT_FALSE(staende[i].GleicherInhalt(staende[i - 1])) << "edit " << i << " changed nothing";

  for (size_t i = staende.size() - 1; i-- > 0;) {
    ASSERT_TRUE(v.Rueckgaengig(z));
    const Fluegelentwurf& s = z;
    EXPECT_TRUE(s.GleicherInhalt(staende[i])) << "undo to " << i;
    EXPECT_EQ(z.fluegelliste, staende[i].fluegelliste);
    EXPECT_EQ(z.klappenliste, staende[i].klappenliste);
    EXPECT_EQ(z.gespeichert, i == 0) << i;
  }
  EXPECT_FALSE(v.Rueckgaengig(z));
  for (size_t i = 1; i < staende.size(); ++i) {
    ASSERT_TRUE(v.Wiederholen(z));
    EXPECT_TRUE(z.GleicherInhalt(staende[i])) << "redo to " << i;
    EXPECT_FALSE(z.gespeichert);
  }
  EXPECT_FALSE(v.Wiederholen(z));
}

TEST_F(VerlaufTest, BalkenKommtZurueckWoBearbeitetWurde) {
  z.balkenPosition = 0.25f;
  Bearbeite([&] { KnickstelleSetzen(z, ui); });
  // Moving the bar is no step, but the next undo brings it back to where the edit was made.
  z.balkenPosition = -0.25f;
  EXPECT_FALSE(v.Merken(z));
  EXPECT_EQ(v.Rueckgaengigschritte(), 1u);
  Bearbeite([&] { VerwindungSetzen(z, ui, "3"); });
  z.balkenPosition = 0.0f;
  v.Merken(z);
  ASSERT_TRUE(v.Rueckgaengig(z));
  EXPECT_EQ(z.balkenPosition, -0.25f);
  EXPECT_EQ(z.fluegelliste.zelle(FL::Winkel, 2), "0");
}

TEST_F(VerlaufTest, GespeichertFolgtUndNeueBearbeitungVerwirftWiederholen) {
  Bearbeite([&] { z.masse = 2.0f; });
  z.gespeichert = true;  // saved here
  v.AlsGespeichertMerken(z);
  Bearbeite([&] { z.masse = 3.0f; });
  EXPECT_FALSE(z.gespeichert);
  v.Rueckgaengig(z);
  EXPECT_TRUE(z.gespeichert);
  v.Rueckgaengig(z);
  EXPECT_FALSE(z.gespeichert);  // before the saved state
  EXPECT_EQ(z.masse, 1.0f);
  v.Wiederholen(z);
  EXPECT_TRUE(z.gespeichert);
  // A new edit from an earlier state drops the redo steps.
  v.Rueckgaengig(z);
  Bearbeite([&] { z.masse = 4.0f; });
  EXPECT_FALSE(v.KannWiederholen());
  v.Rueckgaengig(z);
  EXPECT_FALSE(z.gespeichert);  // the saved state was on the dropped branch
  EXPECT_EQ(z.masse, 1.0f);
  // A rejected edit (nothing changed) makes no step; NaN results do not count as a change.
  z.CA = std::nanf("");
  v.Angleichen(z);
  const size_t vorher = v.Rueckgaengigschritte();
  SpannweiteAendern(z, ui, "150");  // message 1, bar to 0 only
  EXPECT_FALSE(v.Merken(z));
  EXPECT_EQ(v.Rueckgaengigschritte(), vorher);
}

TEST_F(VerlaufTest, HundertSchritteUndGrenze) {
  Verlauf kurz(150);
  kurz.Beginnen(z);
  for (int i = 1; i <= 160; ++i) {
    z.masse = static_cast<float>(i);
    z.gespeichert = false;
    kurz.Merken(z);
  }
  EXPECT_EQ(kurz.Rueckgaengigschritte(), 150u);
  int n = 0;
  while (kurz.Rueckgaengig(z)) ++n;
  EXPECT_EQ(n, 150);
  EXPECT_EQ(z.masse, 10.0f);    // the oldest kept state
  EXPECT_FALSE(z.gespeichert);  // the saved start state fell off the end
  EXPECT_GE(Verlauf::StandardSchritte, 100u);
}

TEST_F(VerlaufTest, RueckgaengigLaesstDokumentAnzeigeUndEinstellungen) {
  Bearbeite([&] { z.masse = 2.0f; });
  z.fluegelDatei = "neu.flg";
  z.fluegelVorhanden = true;
  z.symmetrisch = false;
  z.anzeige[Schalter::Gamma] = true;
  z.viskoseKorrektur.y = {0.1f};
  z.balkenAlsKreuz = true;
  z.hilfeThema = "masse.html";
  ASSERT_TRUE(v.Rueckgaengig(z));
  EXPECT_EQ(z.masse, 1.0f);
  EXPECT_EQ(z.fluegelDatei, "neu.flg");
  EXPECT_TRUE(z.fluegelVorhanden);
  EXPECT_FALSE(z.symmetrisch);
  EXPECT_TRUE(z.anzeige[Schalter::Gamma]);
  EXPECT_EQ(z.viskoseKorrektur.y.size(), 1u);
  EXPECT_TRUE(z.balkenAlsKreuz);
  EXPECT_EQ(z.hilfeThema, "masse.html");
}

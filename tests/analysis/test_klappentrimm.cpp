// Trim by a flap group at a fixed cg. The expectations come from the ordinary wing calculation
// run independently with the deflection written into the flap table by hand: at the deflection
// found, the wing trimmed to the target CA must put its cg where it was fixed.
#include <gtest/gtest.h>

#include <cmath>

#include "Testfluegel.h"
#include "analysis/Fluegelberechnung.h"
#include "analysis/Klappentrimm.h"

using namespace skavio;

namespace {

// The swept test wing with its two outer flaps (fields 1 and 4) as elevons in group 1; the inner
// fields carry group 2 but no flap.
Fluegelzustand Elevonfluegel() {
  Fluegelzustand z = test::Nurfluegel();
  z.klappenliste.setzeZelle(KL::Gruppe, 1, "1");
  z.klappenliste.setzeZelle(KL::Gruppe, 4, "1");
  z.klappenliste.setzeZelle(KL::Gruppe, 2, "2");
  z.klappenliste.setzeZelle(KL::Gruppe, 3, "2");
  z.Wirbelzahl = 15;
  z.masse = 1.2f;
  return z;
}

// The ordinary calculation trimmed to CA with both elevon cells set to beta by hand.
struct Gewoehnlich {
  Fluegelzustand z;
  Fluegelergebnis e;
};
Gewoehnlich Rechne(float beta, float CA) {
  Gewoehnlich g{Elevonfluegel(), {}};
  g.z.klappenliste.setzeZelle(KL::Beta, 1, GleitText(beta));
  g.z.klappenliste.setzeZelle(KL::Beta, 4, GleitText(beta));
  g.z.ziel = Auslegungsziel::CA;
  g.z.CA = CA;
  SkriptInteraktion ui;
  Fluegelberechnung(g.z, g.e, ui);
  return g;
}

KlappentrimmVorgaben Vorgaben(float XD, float CA, int gruppe = 1) {
  KlappentrimmVorgaben v;
  v.gruppe = gruppe;
  v.XD = XD;
  v.ziel = CA;
  return v;
}

}  // namespace

// For several cg positions around the natural one, the deflection found gives, in an ordinary
// calculation, the target CA and the fixed cg (within 0.1 % of lu).
TEST(Klappentrimm, AusschlagGibtDenSchwerpunkt) {
  const Gewoehnlich natur = Rechne(-3.0f, 0.5f);  // the wing as stored: XD where it trims at -3 degrees
  const float lu = natur.e.lu;
  for (const float versatz : {-0.02f, -0.005f, 0.0f, 0.01f}) {
    for (const float CA : {0.3f, 0.7f}) {
      Fluegelzustand z = Elevonfluegel();
      Fluegelergebnis e;
      const float XD = natur.e.XD + versatz;
      SkriptInteraktion ui;
      const Klappentrimm k = KlappenTrimmen(z, e, Vorgaben(XD, CA), ui);
      ASSERT_TRUE(k.trimmbar) << versatz << " " << CA;
      EXPECT_EQ(z.klappenliste.zelle(KL::Beta, 1), GleitText(k.beta));
      EXPECT_EQ(z.klappenliste.zelle(KL::Beta, 4), GleitText(k.beta));
      EXPECT_EQ(z.klappenliste.zelle(KL::Beta, 2), "0");  // other groups stay

      const Gewoehnlich g = Rechne(k.beta, CA);
      EXPECT_NEAR(g.e.XD, XD, 1e-3f * lu) << versatz << " " << CA;
      EXPECT_FLOAT_EQ(g.e.CA, CA);
      EXPECT_NEAR(g.e.anstellwinkel, e.anstellwinkel, 1e-3f);
      EXPECT_NEAR(e.XD, XD, 1e-3f * lu);
    }
  }
}

// With the elevons at 0 the ordinary calculation puts the cg at XD0; trimmed by the group at XD0
// the wing needs no deflection and flies as the ordinary trim to that cg (mode "Schwerpunkt").
TEST(Klappentrimm, OhneAusschlagWieGewoehnlicheTrimmung) {
  const Gewoehnlich null = Rechne(0.0f, 0.5f);
  Fluegelzustand z = Elevonfluegel();
  Fluegelergebnis e;
  SkriptInteraktion ui;
  const Klappentrimm k = KlappenTrimmen(z, e, Vorgaben(null.e.XD, 0.5f), ui);
  ASSERT_TRUE(k.trimmbar);
  EXPECT_NEAR(k.beta, 0.0f, 1e-3f);

  Gewoehnlich sp{Elevonfluegel(), {}};
  sp.z.klappenliste.setzeZelle(KL::Beta, 1, "0");
  sp.z.klappenliste.setzeZelle(KL::Beta, 4, "0");
  sp.z.ziel = Auslegungsziel::Schwerpunkt;
  sp.z.XD = null.e.XD;
  Fluegelberechnung(sp.z, sp.e, ui);
  EXPECT_NEAR(e.CA, sp.e.CA, 1e-4f);
  EXPECT_NEAR(e.anstellwinkel, sp.e.anstellwinkel, 1e-3f);
  EXPECT_NEAR(e.CWI, sp.e.CWI, 1e-5f);
  EXPECT_NEAR(e.v_einsatz, sp.e.v_einsatz, 1e-3f);
}

// On a stable wing more lift at the same cg needs more nose-up moment: the elevons go up
// (trailing edge up, negative) as the target CA grows. The same holds by speed: slower, more up.
TEST(Klappentrimm, MehrAuftriebMehrHochruder) {
  const Gewoehnlich natur = Rechne(-3.0f, 0.5f);
  ASSERT_GT(natur.e.SM, 0.0f);
  float vorher = 1e9f;
  for (const float CA : {0.2f, 0.4f, 0.6f, 0.8f}) {
    Fluegelzustand z = Elevonfluegel();
    Fluegelergebnis e;
    SkriptInteraktion ui;
    const Klappentrimm k = KlappenTrimmen(z, e, Vorgaben(natur.e.XD, CA), ui);
    ASSERT_TRUE(k.trimmbar) << CA;
    EXPECT_LT(k.beta, vorher) << CA;
    vorher = k.beta;
  }
  vorher = -1e9f;
  for (const float v : {8.0f, 11.0f, 15.0f}) {
    Fluegelzustand z = Elevonfluegel();
    Fluegelergebnis e;
    SkriptInteraktion ui;
    KlappentrimmVorgaben vg = Vorgaben(natur.e.XD, v);
    vg.nachGeschwindigkeit = true;
    const Klappentrimm k = KlappenTrimmen(z, e, vg, ui);
    ASSERT_TRUE(k.trimmbar) << v;
    EXPECT_NEAR(e.v_einsatz, v, 1e-3f * v);
    EXPECT_GT(k.beta, vorher) << v;
    vorher = k.beta;
  }
}

// A group without flap depth cannot move the moment: "nicht trimmbar", the moment as it was,
// never a made-up trim. A range too narrow for the target stops at its nearer limit.
TEST(Klappentrimm, NichtTrimmbar) {
  const Gewoehnlich natur = Rechne(-3.0f, 0.5f);
  const float XD = natur.e.XD - 0.03f;  // cg 3 cm ahead: needs up elevon
  {
    Fluegelzustand z = Elevonfluegel();
    Fluegelergebnis e;
    SkriptInteraktion ui;
    const Klappentrimm k = KlappenTrimmen(z, e, Vorgaben(XD, 0.5f, 2), ui);
    EXPECT_FALSE(k.trimmbar);
    EXPECT_NEAR(k.restmoment, MomentUm(natur.e, XD), 1e-6f);
    EXPECT_NEAR(e.XD, natur.e.XD, 1e-5f);
  }
  {
    Fluegelzustand z = Elevonfluegel();
    Fluegelergebnis e;
    SkriptInteraktion ui;
    KlappentrimmVorgaben v = Vorgaben(XD, 0.5f);
    v.betaMin = -4.0f;
    v.betaMax = 2.0f;
    const Klappentrimm k = KlappenTrimmen(z, e, v, ui);
    EXPECT_FALSE(k.trimmbar);
    EXPECT_EQ(k.beta, -4.0f);
    EXPECT_EQ(z.klappenliste.zelle(KL::Beta, 1), "-4");
    const Gewoehnlich g = Rechne(-4.0f, 0.5f);
    EXPECT_NEAR(e.XD, g.e.XD, 1e-5f);  // the wing as it flies at the limit, cg where it would have to be
    EXPECT_GT(e.XD, XD);
  }
}

TEST(Klappentrimm, FalscheEingaben) {
  const Fluegelzustand z = Elevonfluegel();  // x from 0 to 0.59 m, span 2.4 m
  EXPECT_EQ(KlappentrimmFehler(z, Vorgaben(0.2f, 0.5f)), "");
  EXPECT_EQ(KlappentrimmFehler(z, Vorgaben(0.59f + 2.39f, 0.5f)), "");
  struct Fall {
    KlappentrimmVorgaben v;
    const char* teil;
  };
  KlappentrimmVorgaben leer = Vorgaben(0.2f, 0.5f), weit = leer, ca0 = leer;
  leer.betaMin = leer.betaMax = 5.0f;
  weit.betaMin = -90.0f;
  ca0.ziel = 0.0f;
  const Fall faelle[] = {
      {Vorgaben(0.2f, 0.5f, 3), "Klappengruppe 3"},
      {Vorgaben(0.2f, 0.5f, 100), "Klappengruppe 100"},
      {Vorgaben(-2.41f, 0.5f), "Schwerpunktlage -2,41 m"},
      {Vorgaben(3.1f, 0.5f), "Schwerpunktlage 3,1 m"},
      {leer, "5 bis 5 Grad"},
      {weit, "-90 bis 25 Grad"},
      {ca0, "Auftriebsbeiwert"},
  };
  for (const Fall& f : faelle) {
    const std::string text = KlappentrimmFehler(z, f.v);
    EXPECT_NE(text.find(f.teil), std::string::npos) << f.teil << ": " << text;
  }
  EXPECT_NE(KlappentrimmFehler(Fluegelzustand{}, Vorgaben(0.2f, 0.5f)), "");
  EXPECT_EQ(KlappentrimmGruppen(z.klappenliste), (std::vector<int>{1}));  // group 2 has no flap
}

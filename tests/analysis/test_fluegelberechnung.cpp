// The whole wing calculation from the tables: air density, trim targets, speed, Reynolds numbers,
// friction estimate, the state written back and the texts of the target fields.
#include <gtest/gtest.h>

#include <cmath>

#include "Testfluegel.h"
#include "analysis/Fluegelberechnung.h"
#include "analysis/Stationsgeometrie.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;
using namespace skavio::test;

namespace {

Fluegelzustand Standardfluegel() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  return z;
}

}  // namespace

TEST(Fluegelberechnung, Luftdichte) {
  struct Fall {
    float h, vorher, rho;
  };
  const Fall faelle[] = {
      {0, 9, 1.225f},        {500, 9, 1.1685f},  // halfway between 1.225 and 1.112
      {12345, 9, 0.296475f}, {24500, 9, 0.0435f}, {25000, 9, 0.04f}, {25000.5f, 9, 9}, {-1, 0.5f, 0.5f},
  };
  for (const Fall& f : faelle) EXPECT_NEAR(Luftdichte(f.h, f.vorher), f.rho, 2e-6f) << f.h;
}

TEST(Fluegelberechnung, StandardfluegelMitGeschwindigkeitsvorgabe) {
  Fluegelzustand z = Standardfluegel();
  z.ziel = Auslegungsziel::Geschwindigkeit;
  z.v_einsatz = 10.0f;
  z.masse = 0.3f;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  EXPECT_TRUE(ui.gezeigt.empty());
  EXPECT_EQ(z.trimModus, 2);
  EXPECT_TRUE(e.berechnet);
  EXPECT_EQ(e.rho, 1.225f);
  // CA that carries 0.3 kg at 10 m/s on 0.2 m^2: 2 m g/(rho v^2 F)
  EXPECT_FLOAT_EQ(e.CA, 2 * 0.3f * 9.81f / (1.225f * 100 * 0.2f));
  EXPECT_NEAR(e.v_einsatz, 10.0f, 1e-5f);
  EXPECT_NEAR(z.v_einsatz, 10.0f, 1e-5f);
  // chord 0.2 m at 10 m/s: Re = 140000 and the flat-plate friction 0.455/(log10 Re)^2.58
  for (int nu = 0; nu <= 32; ++nu) EXPECT_EQ(e.re[nu], 140000.0f) << nu;
  for (int nu = 1; nu <= 31; ++nu) {
    EXPECT_NEAR(e.cwr_geschaetzt[nu], 0.0066434165f, 1e-8f) << nu;
    EXPECT_FLOAT_EQ(e.cwg_geschaetzt[nu], e.cwi[nu] + e.cwr_geschaetzt[nu]);
  }
  // a rectangle: the friction integral over the span is the friction of one section
  EXPECT_NEAR(e.CWR_geschaetzt, 0.0066434165f, 2e-5f);
  EXPECT_FLOAT_EQ(e.CWG_geschaetzt, e.CWI + e.CWR_geschaetzt);
  EXPECT_FLOAT_EQ(e.gleitzahl_geschaetzt, e.CA / e.CWG_geschaetzt);
  EXPECT_NEAR(e.vs_geschaetzt, 10.0f * e.CWG_geschaetzt / e.CA, 1e-5f);  // sink = v / glide ratio
  EXPECT_NEAR(e.gleitwinkel_geschaetzt, std::atan(1.0f / e.gleitzahl_geschaetzt), 1e-6f);
  EXPECT_EQ(e.CN, e.CNI);
  // flat plate, no twist: zero-lift values vanish, the pressure point is the neutral point
  EXPECT_LT(std::fabs(e.A0), 0.001f);
  EXPECT_NEAR(e.XD, e.XN, 1e-3f);
  for (int nu = 1; nu <= 31; ++nu)
    EXPECT_NEAR(e.xd[nu], e.xViertel[nu] - 0.2f * e.mue[nu] / e.gamma[nu], 1e-6f);
}

// Each target is kept exactly by the calculation and written back into the state.
TEST(Fluegelberechnung, AuslegungszieleWerdenGehalten) {
  struct Fall {
    Auslegungsziel ziel;
    float wert;
  };
  const Fall faelle[] = {{Auslegungsziel::Anstellwinkel, 3.5f},
                         {Auslegungsziel::CA, 0.35f},
                         {Auslegungsziel::Stabilitaetsmass, 6.0f},
                         {Auslegungsziel::Schwerpunkt, 0.2f},
                         {Auslegungsziel::Geschwindigkeit, 12.0f}};
  for (const Fall& f : faelle) {
    Fluegelzustand z = Nurfluegel();
    z.masse = 1.5f;
    z.flughoehe = 500.0f;
    z.ziel = f.ziel;
    switch (f.ziel) {
      case Auslegungsziel::Anstellwinkel:
        z.anstellwinkel = f.wert;
        break;
      case Auslegungsziel::CA:
        z.CA = f.wert;
        break;
      case Auslegungsziel::Stabilitaetsmass:
        z.SM = f.wert;
        break;
      case Auslegungsziel::Schwerpunkt:
        z.XD = f.wert;
        break;
      case Auslegungsziel::Geschwindigkeit:
        z.v_einsatz = f.wert;
        break;
    }
    Fluegelergebnis e;
    SkriptInteraktion ui;
    Fluegelberechnung(z, e, ui);
    ASSERT_TRUE(ui.gezeigt.empty());
    switch (f.ziel) {
      case Auslegungsziel::Anstellwinkel:
        EXPECT_EQ(z.anstellwinkel, f.wert);
        break;
      case Auslegungsziel::CA:
        EXPECT_EQ(z.CA, f.wert);
        break;
      case Auslegungsziel::Stabilitaetsmass:
        EXPECT_EQ(z.SM, f.wert);
        break;
      case Auslegungsziel::Schwerpunkt:
        EXPECT_EQ(z.XD, f.wert);
        break;
      case Auslegungsziel::Geschwindigkeit:
        EXPECT_NEAR(z.v_einsatz, f.wert, 1e-5f * f.wert);
        break;
    }
    EXPECT_EQ(z.anstellwinkel, e.anstellwinkel);
    EXPECT_EQ(z.CA, e.CA);
    EXPECT_EQ(z.SM, e.SM);
    EXPECT_EQ(z.XD, e.XD);
    EXPECT_EQ(z.v_einsatz, e.v_einsatz);
    EXPECT_EQ(z.spannweite, 2.4f);
    EXPECT_NEAR(e.rho, 1.1685f, 1e-6f);
    // lift carries the weight at the speed found, with the cg ahead of the neutral point
    EXPECT_NEAR(0.5f * e.rho * e.v_einsatz * e.v_einsatz * e.F * e.CA, 1.5f * 9.81f, 1e-4f);
    EXPECT_GT(e.CM0, 0.0f);
    EXPECT_GT(e.SM, 0.0f);
  }
}

// A flap moves the zero-lift angle and moment but leaves the unit solve alone.
TEST(Fluegelberechnung, KlappeAendertNurDieNullauftriebswerte) {
  auto rechne = [](float beta) {
    Fluegelzustand z = BaueFluegel({{-0.8f, 0.3f, 0.15f}, {0, 0, 0.3f}, {0.8f, 0.3f, 0.15f}},
                                   {{25, 25, beta}, {25, 25, beta}});
    Fluegelergebnis e;
    SkriptInteraktion ui;
    Fluegelberechnung(z, e, ui);
    return e;
  };
  Fluegelergebnis ohne = rechne(0), mit = rechne(-5);
  EXPECT_NEAR(mit.dCA, ohne.dCA, 1e-5f * ohne.dCA);
  EXPECT_NEAR(mit.dCM, ohne.dCM, 1e-5f);
  EXPECT_NEAR(mit.XN, ohne.XN, 1e-5f);
  // flaps up (negative beta) on a swept wing: less lift at zero angle, nose-up moment
  EXPECT_GT(mit.A0, ohne.A0 + 1.0f);
  EXPECT_GT(mit.CM0, ohne.CM0 + 0.01f);
  EXPECT_LT(std::fabs(ohne.A0), 0.001f);
}

// Without lift there is no steady flight: the speed stays and the estimates are not available.
TEST(Fluegelberechnung, OhneAuftriebKeineSchaetzung) {
  Fluegelzustand z = Nurfluegel();
  z.ziel = Auslegungsziel::Geschwindigkeit;  // with mass 0 the CA target is 0
  z.masse = 0.0f;
  z.v_einsatz = 15.0f;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  EXPECT_EQ(e.CA, 0.0f);
  EXPECT_EQ(e.v_einsatz, 15.0f);
  for (float x : {e.CWR_geschaetzt, e.CWG_geschaetzt, e.gleitzahl_geschaetzt, e.steigzahl_geschaetzt,
                  e.vs_geschaetzt, e.gleitwinkel_geschaetzt})
    EXPECT_TRUE(std::isnan(x));
  EXPECT_TRUE(std::isfinite(e.re[1]));
}

TEST(Fluegelberechnung, ZielfelderUndInstabilerFlug) {
  Fluegelzustand z;
  z.anstellwinkel = 3.14159265f;
  z.CA = 0.4566f;
  z.SM = 5.126f;
  z.XD = 0.123456f;
  z.v_einsatz = 12.34567f;
  Zielfelder f = ZielfeldTexte(z);
  EXPECT_EQ(f.anstellwinkel, "3,1416");
  EXPECT_EQ(f.CA, "0,457");
  EXPECT_EQ(f.SM, "5,13");
  EXPECT_EQ(f.XD, "0,1235");
  EXPECT_EQ(f.v_einsatz, "12,346");
  z.CA = 0.4564f;
  EXPECT_EQ(ZielfeldTexte(z).CA, "0,456");

  // a negative stability margin puts the cg behind the neutral point
  Fluegelzustand w = Nurfluegel();
  w.ziel = Auslegungsziel::Stabilitaetsmass;
  w.SM = -4.0f;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(w, e, ui);
  EXPECT_TRUE(InstabilerFlug(e));
  w.SM = 4.0f;
  Fluegelberechnung(w, e, ui);
  EXPECT_FALSE(InstabilerFlug(e));
}

TEST(Fluegelberechnung, FortschrittUndKeinFluegel) {
  struct Protokoll : SkriptInteraktion {
    int enden = 0;
    void fortschrittEnde() override { ++enden; }
  };
  Fluegelzustand z = Standardfluegel();
  Fluegelergebnis e;
  Protokoll ui;
  Fluegelberechnung(z, e, ui);
  EXPECT_EQ(ui.fortschrittsTexte, std::vector<std::string>{"Flügel wird berechnet!"});
  EXPECT_EQ(ui.enden, 1);

  Fluegelzustand leer;  // no wing yet: nothing happens
  Fluegelergebnis e2;
  Protokoll ui2;
  Fluegelberechnung(leer, e2, ui2);
  EXPECT_FALSE(e2.berechnet);
  EXPECT_TRUE(ui2.fortschrittsTexte.empty());
}

TEST(Fluegelberechnung, ZelleOhneZahlAendertNichts) {
  Fluegelzustand z = Standardfluegel();
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  const Fluegelergebnis vorher = e;
  const float alpha = z.anstellwinkel, ca = z.CA;
  z.klappenliste.setzeZelle(KL::Beta, 1, "x");
  EXPECT_THROW(Fluegelberechnung(z, e, ui), KonvertierungsFehler);
  EXPECT_EQ(e.CA, vorher.CA);
  EXPECT_EQ(e.gamma, vorher.gamma);
  EXPECT_EQ(z.anstellwinkel, alpha);
  EXPECT_EQ(z.CA, ca);
}

TEST(Fluegelberechnung, InstabilNurWasDieFelderZeigen) {
  // The default wing is symmetric and flat: its cg lands on the neutral point up to rounding,
  // the margin field reads 0, and that is not an unstable flight.
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  Fluegelergebnis e;
  Fluegelberechnung(z, e, ui);
  EXPECT_EQ(ZielfeldTexte(z).SM, "0");
  EXPECT_FALSE(InstabilerFlug(e));

  // Reference chord 0,2 m: the margin is (XN − XD)/0,2·100 %; it shows to 2 decimals.
  Fluegelergebnis h;
  h.lu = 0.2f;
  h.XN = 0.05f;
  struct Fall {
    float hinter;  // XD − XN in m
    bool instabil;
  };
  for (const Fall& f :
       {Fall{1e-6f, false}, Fall{9e-6f, false}, Fall{2e-5f, true}, Fall{0.01f, true}, Fall{-0.01f, false}}) {
    h.XD = h.XN + f.hinter;
    EXPECT_EQ(InstabilerFlug(h), f.instabil) << f.hinter;
  }
}

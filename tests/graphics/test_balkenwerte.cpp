#include <gtest/gtest.h>

#include <limits>

#include "Testfluegel.h"
#include "analysis/Balkenwerte.h"

using namespace skavio;
using namespace skavio::test;

namespace {

// Array whose entry k is k: the interpolated value is then the fractional station index.
Stationswerte Index() {
  Stationswerte w{};
  for (int k = 0; k < MaxStationen; ++k) w[k] = static_cast<float>(k);
  return w;
}

}  // namespace

// N = 31, half span 0.5; eta_k = cos(k*pi/32).
TEST(WertAnStelle, InterpoliertZwischenDenStationen) {
  const Stationswerte w = Index();
  struct Fall {
    float y, wert;
    const char* was;
  } faelle[] = {
      // eta 0.5 lies between eta_10 = 0.555570 and eta_11 = 0.471397: 10 + 0.055570/0.084173
      {0.25f, 10.66019f, "between stations 10 and 11"},
      {-0.25f, 21.33981f, "mirror image on the left half"},
      {0.0f, 8.0f, "on station 8 (y set below)"},
      // right tip: from 0 at eta = 1 to w[1] = 1 at eta_1 = 0.995185: 0.001 / 0.004815
      {0.4995f, 0.20767f, "between the right tip and station 1"},
      {0.5f, 0.0f, "right tip"},
      {-0.5f, 32.0f, "left tip: the stored entry N+1"},
  };
  faelle[2].y = 0.5f * std::cos(8.0f * std::numbers::pi_v<float> / 32.0f);
  for (const auto& f : faelle) EXPECT_NEAR(WertAnStelle(f.y, w, 31, 0.5f), f.wert, 2e-4) << f.was;
}

TEST(WertAnStelle, OhneErgebnisNull) {
  const Stationswerte w = Index();
  EXPECT_EQ(WertAnStelle(0.1f, w, 0, 0.5f), 0.0f);
  EXPECT_EQ(WertAnStelle(0.1f, w, 31, 0.0f), 0.0f);
}

// Beyond a tip (asin of more than 1 is NaN, which once reached an int cast) the tip's value.
TEST(WertAnStelle, JenseitsDerSpitzeDerWertDerSpitze) {
  const Stationswerte w = Index();
  EXPECT_EQ(WertAnStelle(0.7f, w, 31, 0.5f), 0.0f);
  EXPECT_EQ(WertAnStelle(-3e38f, w, 31, 0.5f), 32.0f);
  EXPECT_EQ(WertAnStelle(std::numeric_limits<float>::quiet_NaN(), w, 31, 0.5f), 0.0f);
}

// Re = v * local chord * 70000; the chord interpolated between the kink stations.
TEST(ReAnBalken, LokaleTiefeMalGeschwindigkeit) {
  Fluegelzustand z = Standardfluegel();
  EXPECT_EQ(ReAnBalken(z.fluegelliste, 0.0f, 10.0f), 140000.0f);   // 0.2 * 10 * 70000
  EXPECT_EQ(ReAnBalken(z.fluegelliste, -0.5f, 10.0f), 140000.0f);  // at the tip
  // right tip: chord 0.1 set back by 0.05; at y = 0.25 leading edge 0.025, trailing edge 0.175
  z.fluegelliste.setzeZelle(FL::X, 3, "0,05");
  z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,1");
  EXPECT_EQ(ReAnBalken(z.fluegelliste, 0.25f, 10.0f), 105000.0f);
  EXPECT_EQ(ReAnBalken(z.fluegelliste, 0.6f, 10.0f), 0.0f);  // outside the span
}

// Every pressed curve adds its value at the bar, in the fixed order; an unstable trim is marked.
TEST(Wertezeile, WerteInDerReihenfolgeUndInstabilerFlug) {
  Fluegelzustand z = Standardfluegel();
  Fluegelergebnis e = Handergebnis(31);
  auto fuelle = [](Stationswerte& w, float v) { w.fill(v); };
  fuelle(e.gamma, 1.5f);
  fuelle(e.ca, 0.45f);
  fuelle(e.cwi, 0.0123f);
  fuelle(e.cwp, 0.00876f);  // shows rounded to 4 decimals
  fuelle(e.cwg, 0.02106f);
  fuelle(e.mue, -0.012f);
  fuelle(e.ai, 0.05f);  // radians: 0.05 * 57.3 = 2.865 degrees
  fuelle(e.xd, 0.0512f);
  e.XN = 0.07f;
  e.XD = 0.08f;

  EXPECT_EQ(Wertezeile(z, e), "   //Instabiler Flug");  // no curve pressed
  for (int nr : {6, 7, 11, 12, 13, 14, 15, 16, 17}) z.anzeige[nr] = true;
  EXPECT_EQ(
      Wertezeile(z, e),  // profile drags not computed for this state: not shown
      "Re=140000 /Gamma=1,5 /ca=0,45 /cwi=0,0123 /Mü=-0,012 /ai=2,865 Grad /xd=0,0512 m   //Instabiler Flug");
  z.profilwiderstaendeVorhanden = true;
  z.anzeige[1] = false;
  EXPECT_EQ(Wertezeile(z, e),
            "Re=140000 /Gamma=1,5 /ca=0,45 /cwi=0,0123 /cwp=0,0088 /cwg=0,0211 /Mü=-0,012 /ai=2,865 Grad"
            " /xd=0,0512 m   //Instabiler Flug");

  e.XD = 0.07f;  // on the neutral point: not unstable
  z.anzeige[6] = z.anzeige[12] = z.anzeige[13] = z.anzeige[14] = z.anzeige[15] = z.anzeige[16] = false;
  z.anzeige[17] = false;
  EXPECT_EQ(Wertezeile(z, e), " /Gamma=1,5 /ca=0,45");

  e.berechnet = false;  // nothing calculated yet
  EXPECT_EQ(Wertezeile(z, e), "");
}

// The lifting-line results settle as the station count grows: from 63 to 127 stations the lift
// slope changes by less than 1 % and the neutral point by less than 0.5 % of the reference chord,
// on the default wing, an untwisted tapered swept wing, a slender wing and the flying wing of the
// tests. With the truncated series of the complete elliptic integrals the kernels were wrong
// where neighbouring stations come close compared with the chord, and the lift slope of the
// default wing grew by 9 % from 63 to 127 stations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Testfluegel.h"
#include "analysis/Fluegelberechnung.h"

using namespace skavio;
using skavio::test::BaueFluegel;

namespace {

Fluegelergebnis Rechne(Fluegelzustand z, int N) {
  z.Wirbelzahl = N;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  EXPECT_TRUE(ui.gezeigt.empty()) << N;
  return e;
}

}  // namespace

TEST(Konvergenz, WirbelzahlAendertDieErgebnisseKaum) {
  Fluegelzustand standard;
  SkriptInteraktion ui;
  NeuerFluegel(standard, ui);
  struct Fall {
    std::string name;
    Fluegelzustand z;
  };
  const Fall faelle[] = {
      {"Standardfluegel", standard},
      // AR 11.4, chord 0.3 -> 0.12 m, leading edge 0.45 m back at the tips (sweep about 21 deg)
      {"Pfeilfluegel", BaueFluegel({{-1.2f, 0.45f, 0.12f}, {0.0f, 0.0f, 0.3f}, {1.2f, 0.45f, 0.12f}})},
      // AR 20, chord 0.2 -> 0.1 m
      {"Schlank", BaueFluegel({{-1.5f, 0.025f, 0.1f}, {0.0f, 0.0f, 0.2f}, {1.5f, 0.025f, 0.1f}})},
      {"Nurfluegel", test::Nurfluegel()},
  };
  for (const Fall& f : faelle) {
    const Fluegelergebnis grob = Rechne(f.z, 63), fein = Rechne(f.z, 127);
    EXPECT_LT(std::fabs(grob.dCA - fein.dCA), 0.01f * fein.dCA) << f.name;
    EXPECT_LT(std::fabs(grob.XN - fein.XN), 0.005f * fein.lu) << f.name;
    EXPECT_LT(std::fabs(grob.A0 - fein.A0), 0.05f) << f.name;
  }
}

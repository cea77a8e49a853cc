// Stations and planform values from the kink table, checked against textbook planform formulas
// and hand-worked flap increments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Testfluegel.h"
#include "analysis/Stationsgeometrie.h"

using namespace skavio;
using namespace skavio::test;

namespace {

Fluegelergebnis Stationen(const Fluegelzustand& z, int N, float masse = 1.0f) {
  Fluegelergebnis e;
  Stationsgeometrie(LeseGeometrie(z), N, masse, e);
  return e;
}

constexpr double Pi = std::numbers::pi;

}  // namespace

TEST(Stationsgeometrie, SiebenStationenNachDerKosinusregel) {
  Fluegelzustand z = BaueFluegel({{-0.5f, 0, 0.2f}, {0, 0, 0.2f}, {0.5f, 0, 0.2f}});
  Fluegelergebnis e = Stationen(z, 7);
  for (int k = 1; k <= 7; ++k) EXPECT_NEAR(e.eta[k], 0.5 * std::cos(k * Pi / 8), 1e-7) << k;
  EXPECT_EQ(e.eta[4], 0.0f);
  EXPECT_GT(e.eta[1], 0.0f);  // station 1 next to the right tip
  EXPECT_EQ(e.halbspannweite, 0.5f);
  EXPECT_EQ(e.spannweite, 1.0f);
}

// Rectangular and straight tapered wings against the textbook mean aerodynamic chord
// lu = (2/3)(t1^2 + t1 t2 + t2^2)/(t1 + t2), its position y = s(1 + 2 lambda)/(3(1 + lambda)),
// and the elliptic weighting of the quarter-chord line.
TEST(Stationsgeometrie, FlaechenwerteBekannterGrundrisse) {
  {  // rectangle, x = 0.1, t = 0.2, b = 1
    Fluegelzustand z = BaueFluegel({{-0.5f, 0.1f, 0.2f}, {0, 0.1f, 0.2f}, {0.5f, 0.1f, 0.2f}});
    Fluegelergebnis e = Stationen(z, 15, 2.0f);
    EXPECT_FLOAT_EQ(e.F, 0.2f);
    EXPECT_FLOAT_EQ(e.lu, 0.2f);
    EXPECT_FLOAT_EQ(e.XC, 0.15f);
    EXPECT_NEAR(e.XE, 0.15f, 2e-4f);
    EXPECT_FLOAT_EQ(e.streckung, 5.0f);
    EXPECT_FLOAT_EQ(e.flaechenbelastung, 10.0f);
    for (int nu = 1; nu <= 15; ++nu) {
      EXPECT_FLOAT_EQ(e.tiefe[nu], 0.2f);
      EXPECT_FLOAT_EQ(e.xViertel[nu], 0.15f);
    }
  }
  {  // tapered 0.3 -> 0.15 over s = 1, leading edge swept back by 0.3 m
    Fluegelzustand z = BaueFluegel({{-1, 0.3f, 0.15f}, {0, 0, 0.3f}, {1, 0.3f, 0.15f}});
    Fluegelergebnis e = Stationen(z, 31);
    const double t1 = 0.3, t2 = 0.15, lam = t2 / t1;
    const double lu = 2.0 / 3.0 * (t1 * t1 + t1 * t2 + t2 * t2) / (t1 + t2);
    const double yMac = (1 + 2 * lam) / (3 * (1 + lam));
    EXPECT_NEAR(e.F, 0.45, 1e-6);
    EXPECT_NEAR(e.lu, lu, 1e-6);
    EXPECT_NEAR(e.XC, 0.3 * yMac + lu / 4, 1e-6);
    EXPECT_NEAR(e.streckung, 4.0 / 0.45, 1e-5);
    EXPECT_FLOAT_EQ(e.tiefe[0], 0.15f);   // right tip
    EXPECT_FLOAT_EQ(e.tiefe[32], 0.15f);  // left tip
    // chord and leading edge are linear in |y|
    for (int nu = 1; nu <= 31; ++nu) {
      double y = std::fabs(e.eta[nu]);
      EXPECT_NEAR(e.tiefe[nu], t1 + (t2 - t1) * y, 1e-6) << nu;
      EXPECT_NEAR(e.xNase[nu], 0.3 * y, 1e-6) << nu;
    }
  }
  {  // swept rectangle: x25(y) = |y| tan 30deg + t/4 weighted with sqrt(1 - y^2): s tan 30deg 4/(3 pi) + t/4
    float tan30 = static_cast<float>(std::tan(Pi / 6));
    Fluegelzustand z = BaueFluegel({{-1, tan30, 0.2f}, {0, 0, 0.2f}, {1, tan30, 0.2f}});
    Fluegelergebnis e = Stationen(z, 15);
    EXPECT_NEAR(e.XE, tan30 * 4 / (3 * Pi) + 0.05, 1e-3);
    EXPECT_NEAR(e.XC, tan30 / 2 + 0.05, 1e-6);  // uniform weighting: mean of |y| is s/2
  }
}

TEST(Stationsgeometrie, StationAufEinemKnickUebernimmtDessenWerte) {
  // N = 3: station 1 at s cos(pi/4); a kink placed exactly there
  const float s = 1.0f;
  const float y1 = s * std::cos(1 * std::numbers::pi_v<float> / 4);
  Fluegelzustand z = BaueFluegel({{-1, 0.2f, 0.1f, -2},
                                  {0, 0, 0.3f, 1, "naca4412.dat", -4, -0.1f},
                                  {y1, 0.13f, 0.17f, 3.5f, "naca2412.dat", -2, -0.05f},
                                  {1, 0.2f, 0.1f, -2}});
  Fluegelergebnis e = Stationen(z, 3);
  EXPECT_EQ(e.eta[1], y1);
  EXPECT_FLOAT_EQ(e.xNase[1], 0.13f);
  EXPECT_FLOAT_EQ(e.tiefe[1], 0.17f);
  EXPECT_FLOAT_EQ(e.verwindung[1], 3.5f);
  EXPECT_FLOAT_EQ(e.alpha0[1], -2.0f);
  EXPECT_FLOAT_EQ(e.cm0[1], -0.05f);
  EXPECT_FLOAT_EQ(e.epsEff[1], 5.5f);
}

// Two "strak" rows between two real airfoils: alpha0 and cm0 are linear in y between the real rows,
// whatever the strak rows hold (even text that is not a number).
TEST(Stationsgeometrie, StrakZeilenWerdenUebersprungen) {
  Fluegelzustand z = BaueFluegel({{-1, 0, 0.2f, 0, "a.dat", 1.0f, 0.02f},
                                  {-0.6f, 0, 0.2f, 0, "strak", 99, 9},
                                  {-0.3f, 0, 0.2f, 0, "strak", -99, -9},
                                  {0, 0, 0.2f, 0, "b.dat", -2.0f, -0.04f},
                                  {1, 0, 0.2f, 0, "b.dat", -2.0f, -0.04f}});
  z.fluegelliste.setzeZelle(FL::Alpha0, 3, "");
  z.fluegelliste.setzeZelle(FL::Cm0, 2, "strak");
  Fluegelergebnis e = Stationen(z, 31);
  for (int nu = 17; nu <= 31; ++nu) {  // left half
    double f = e.eta[nu] + 1.0;
    EXPECT_NEAR(e.alpha0[nu], 1.0 + (-2.0 - 1.0) * f, 1e-5) << nu;
    EXPECT_NEAR(e.cm0[nu], 0.02 + (-0.04 - 0.02) * f, 1e-6) << nu;
    EXPECT_NEAR(e.epsEff[nu], -e.alpha0[nu], 1e-6) << nu;
  }
}

// Flap increments by hand: E = 0.25, beta = 10 deg gives
//   eps += (1 - 0.75^3) 10 = 5.78125 deg,  cm0 -= 1.5 sqrt(0.25 * 0.75^3) 10/57.3 = 0.0850156.
TEST(Stationsgeometrie, Klappen) {
  {
    Fluegelzustand z =
        BaueFluegel({{-0.5f, 0, 0.2f}, {0, 0, 0.2f}, {0.5f, 0, 0.2f}}, {{25, 25, 10}, {0.5f, 0.5f, 10}});
    Fluegelergebnis e = Stationen(z, 15);
    for (int nu = 9; nu <= 15; ++nu) {  // left panel: flap of 25 %
      EXPECT_FLOAT_EQ(e.klappenAnteil[nu], 0.25f) << nu;
      EXPECT_FLOAT_EQ(e.beta[nu], 10.0f);
      EXPECT_NEAR(e.epsEff[nu], 5.78125f, 1e-5f) << nu;
      EXPECT_NEAR(e.cm0[nu], -0.0850156f, 1e-6f) << nu;
    }
    for (int nu = 1; nu <= 7; ++nu) {  // right panel: 0.5 % counts as no flap
      EXPECT_EQ(e.klappenTiefe[nu], 0.0f) << nu;
      EXPECT_EQ(e.epsEff[nu], 0.0f) << nu;
      EXPECT_EQ(e.cm0[nu], 0.0f) << nu;
    }
  }
  {  // depth linear in y between the flap ends; the middle station averages both fields
    Fluegelzustand z =
        BaueFluegel({{-0.5f, 0, 0.2f}, {0, 0, 0.2f}, {0.5f, 0, 0.2f}}, {{20, 30, 10}, {40, 20, -6}});
    Fluegelergebnis e = Stationen(z, 15);
    for (int nu = 1; nu <= 7; ++nu) {
      EXPECT_NEAR(e.klappenTiefe[nu], 40 + (20 - 40) * e.eta[nu] / 0.5f, 1e-4f) << nu;
      EXPECT_EQ(e.beta[nu], -6.0f);
    }
    for (int nu = 9; nu <= 15; ++nu)
      EXPECT_NEAR(e.klappenTiefe[nu], 20 + 10 * (e.eta[nu] + 0.5f) / 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(e.beta[8], 2.0f);
    EXPECT_FLOAT_EQ(e.klappenTiefe[8], 35.0f);
    EXPECT_FLOAT_EQ(e.klappenAnteil[8], 0.35f);
  }
}

TEST(Stationsgeometrie, ZelleOhneZahlWirdGemeldet) {
  Fluegelzustand z = BaueFluegel({{-0.5f, 0, 0.2f}, {0, 0, 0.2f}, {0.5f, 0, 0.2f}});
  z.fluegelliste.setzeZelle(FL::Tiefe, 2, "zwei");
  EXPECT_THROW(LeseGeometrie(z), KonvertierungsFehler);
  z = BaueFluegel({{-0.5f, 0, 0.2f}, {0, 0, 0.2f}, {0.5f, 0, 0.2f}});
  z.fluegelliste.setzeZelle(FL::Alpha0, 1, "");  // a row with its own airfoil needs alpha 0
  EXPECT_THROW(LeseGeometrie(z), KonvertierungsFehler);
}

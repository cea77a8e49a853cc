// Nose insertion, interpolation, subdivision, spline smoothing, cosine resampling, smoothing chain.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "airfoil/Airfoils.h"
#include "wing/Standardprofil.h"

using namespace skavio;

namespace {

TAirfoil Profil(std::initializer_list<TCoord> punkte) {
  TAirfoil a;
  a.Name = "Test";
  for (const TCoord& p : punkte) a.Add(p);
  return a;
}

TAirfoil Datei(const std::string& name) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(std::string(SKAVIO_TEST_DATA) + "/" + name));
  return a;
}

// Double wedge with straight flanks: upper y = 0.1·(1 − |2x − 1|), lower y = −0.05·(1 − |2x − 1|).
// Linear interpolation on it is exact wherever a station does not straddle the kink at x = 0.5.
TAirfoil Doppelkeil() {
  return Profil({{1, 0}, {0.5, 0.1}, {0, 0}, {0.5, -0.05}, {1, 0}});
}
double KeilOben(double x) {
  return 0.1 * (1 - std::abs(2 * x - 1));
}
double KeilUnten(double x) {
  return -0.05 * (1 - std::abs(2 * x - 1));
}

double Station(int k) {
  return (1 + std::cos(k * std::numbers::pi / 30)) / 2;
}

}  // namespace

TEST(InsertLeadingEdge, FuegtDieNaseNurEinWennSieFehlt) {
  struct Fall {
    const char* was;
    TAirfoil vorher;
    int index;  // where (0, 0) goes, -1 = nothing changes
  };
  const Fall faelle[] = {
      {"Nase schon vorhanden", Profil({{1, 0}, {0.5, 0.05}, {0, 0}, {0.5, -0.05}, {1, 0}}), -1},
      {"(0, 0) irgendwo, nicht an der Nase", Profil({{0, 0}, {1, 0}, {0.5, 0.05}, {0.01, 0}, {1, 0}}), -1},
      // a grows while x(a-1) > x(a+1): 1 > 0, then 0.5 > 0.5 fails at a = 2
      {"Nase bei (0, 0.001)", Profil({{1, 0}, {0.5, 0.05}, {0, 0.001}, {0.5, -0.05}, {1, 0}}), 2},
      // 1 > 0, 0.5 > 0.4, then 0 > 1 fails at a = 3: behind the nose point
      {"Nase bei (0, 0.001), unten dichter", Profil({{1, 0}, {0.5, 0.05}, {0, 0.001}, {0.4, -0.05}, {1, 0}}),
       3},
      // 1 > 0.002, 0.3 > 0.001, then 0.002 > 1 fails at a = 3: between the two nose points
      {"zwei Nasenpunkte", Profil({{1, 0}, {0.3, 0.05}, {0.002, 0.01}, {0.001, -0.01}, {1, 0}}), 3},
  };
  for (const Fall& f : faelle) {
    TAirfoil a = f.vorher;
    a.InsertLeadingEdge();
    if (f.index < 0) {
      EXPECT_EQ(a.Coords(), f.vorher.Coords()) << f.was;
      continue;
    }
    ASSERT_EQ(a.Count(), f.vorher.Count() + 1) << f.was;
    EXPECT_EQ(*a.Coord(f.index), (TCoord{0, 0})) << f.was;
    std::vector<TCoord> rest = a.Coords();
    rest.erase(rest.begin() + f.index);
    EXPECT_EQ(rest, f.vorher.Coords()) << f.was;
  }
}

TEST(YAt, InterpoliertLinearUndMerktSichDasIntervall) {
  TAirfoil a = Doppelkeil();
  struct Fall {
    double x;
    bool oben;
    double y;
    int low;
  };
  const Fall faelle[] = {
      {1.0, true, 0.0, 0},    {0.75, true, 0.05, 0},  {0.5, true, 0.1, 0},
      {0.25, true, 0.05, 1},  {0.0, true, 0.0, 1},    {0.75, false, -0.025, 3},
      {0.5, false, -0.05, 3}, {0.2, false, -0.02, 2}, {1.0, false, 0.0, 3},
  };
  for (const Fall& f : faelle) {
    EXPECT_NEAR(a.YAt(f.x, f.oben), f.y, 1e-15) << f.x << (f.oben ? " oben" : " unten");
    EXPECT_EQ(a.BracketLow, f.low) << f.x;
    EXPECT_EQ(a.BracketHigh, f.low + 1) << f.x;
  }
  // a point inserted at BracketHigh keeps the contour ordered
  double y = a.YAt(0.3, false);
  a.Insert(a.BracketHigh, {0.3, y});
  EXPECT_EQ(a.Coords(), (std::vector<TCoord>{{1, 0}, {0.5, 0.1}, {0, 0}, {0.3, y}, {0.5, -0.05}, {1, 0}}));
}

TEST(YAt, EntarteteKonturenLesenNichtUeberDenRand) {
  TAirfoil leer;
  EXPECT_TRUE(std::isnan(leer.YAt(0.5, true)));
  TAirfoil eins = Profil({{0.5, 0.2}});
  EXPECT_EQ(eins.YAt(0.3, true), 0.2);
  EXPECT_EQ(eins.YAt(0.3, false), 0.2);
  // doubled trailing-edge point: the bracket at x = 1 has no width
  TAirfoil doppelt =
      Profil({{1, 0.01}, {1, 0.01}, {0.5, 0.05}, {0, 0}, {0.5, -0.05}, {1, -0.01}, {1, -0.01}});
  EXPECT_EQ(doppelt.YAt(1.0, true), 0.01);
  EXPECT_EQ(doppelt.YAt(1.0, false), -0.01);
}

TEST(Subdivide, TeiltJedeStreckeGleichmaessig) {
  TAirfoil a = Doppelkeil();
  a.Name = "Keil";
  TAirfoil b = a.Subdivide(4);
  ASSERT_EQ(b.Count(), (5 - 1) * 4 + 1);
  EXPECT_EQ(b.Name, "Keil");
  for (int i = 0; i <= 8; ++i) {  // upper surface, x = 1, 0.875, ..., 0
    double x = 1 - i * 0.125;
    EXPECT_NEAR(b.Coord(i)->X, x, 1e-15);
    EXPECT_NEAR(b.Coord(i)->Y, KeilOben(x), 1e-15);
  }
  EXPECT_EQ(*b.Coord(16), (TCoord{1, 0}));
  // the new airfoil comes with its characteristics: thickness 15 % at 50 %
  EXPECT_NEAR(b.Characteristic(Kennwert::d), 15, 1e-12);
  EXPECT_NEAR(b.Characteristic(Kennwert::xd), 50, 1e-12);
}

TEST(SplineSmooth, ZweiPunkteGebenVierPunkteAufDerGeraden) {
  // control polygon P1 = (0, 0), P2 = (1, 0.6) with doubled ends: value = P1 + s(t)·(P2 - P1),
  // s(t) = (-2t³ + 3t² + 3t + 1)/6 by hand: s = 1/6, 0.3177083, 1/2, 0.6822917
  TAirfoil b = Profil({{0, 0}, {1, 0.6}}).SplineSmooth(4);
  ASSERT_EQ(b.Count(), 4);
  const double s[4] = {1.0 / 6, 1.90625 / 6, 0.5, 4.09375 / 6};
  for (int j = 0; j < 4; ++j) {
    // x renormalised with xmin = 1/6 (the first point, here the foremost): x' = (x - 1/6)/(5/6)
    EXPECT_NEAR(b.Coord(j)->X, (s[j] - 1.0 / 6) / (5.0 / 6), 1e-15) << j;
    EXPECT_NEAR(b.Coord(j)->Y, 0.6 * s[j], 1e-15) << j;  // y is not scaled
  }
  EXPECT_EQ(b.Coord(0)->X, 0.0);
  EXPECT_NEAR(b.Coord(0)->Y, (5 * 0 + 0.6) / 6, 1e-15);  // (5 P1 + P2)/6
}

TEST(ResampleCosine, TrifftDieEinundsechzigStationen) {
  const TAirfoil keil = Doppelkeil();
  for (int anzahl : {60, 61}) {  // 61 div 2 = 30 as well
    TAirfoil r = keil.ResampleCosine(anzahl);
    ASSERT_EQ(r.Count(), 61) << anzahl;
    for (int k = 0; k <= 60; ++k) {
      double x = Station(k <= 30 ? k : 60 - k);
      EXPECT_NEAR(r.Coord(k)->X, x, 1e-15) << k;
      // the 5-decimal stations of the wing table
      EXPECT_NEAR(r.Coord(k)->X, Standardprofil()[k].x, 5e-6 + 1e-7) << k;
      EXPECT_NEAR(r.Coord(k)->Y, k <= 30 ? KeilOben(x) : KeilUnten(x), 1e-15) << k;
    }
    EXPECT_EQ(*r.Coord(30), (TCoord{0, 0}));
  }
  EXPECT_EQ(keil.ResampleCosine(100).Count(), 101);
  EXPECT_EQ(keil.ResampleCosine(7).Count(), 7);
}

TEST(ResampleCosine, SetztDieNaseEinUndLaesstDasOriginalInRuhe) {
  // nose at (0, 0.001): the copy gets (0, 0) first; the input stays as it was
  const TAirfoil a = Profil({{1, 0}, {0.5, 0.05}, {0, 0.001}, {0.5, -0.05}, {1, 0}});
  TAirfoil r = a.ResampleCosine(10);
  EXPECT_EQ(a.Count(), 5);
  ASSERT_EQ(r.Count(), 11);
  EXPECT_EQ(*r.Coord(5), (TCoord{0, 0}));
  // station 4 of 5: X = (cos(4π/5) + 1)/2 = 0.0954915. The copy is (1, 0), (0.5, 0.05), (0, 0),
  // (0, 0.001), (0.5, -0.05), (1, 0): upper between (0.5, 0.05) and (0, 0), lower between
  // (0, 0.001) and (0.5, -0.05)
  double X = (std::cos(4 * std::numbers::pi / 5) + 1) / 2;
  EXPECT_NEAR(r.Coord(4)->Y, 0.1 * X, 1e-15);
  EXPECT_NEAR(r.Coord(6)->Y, 0.001 - 0.102 * X, 1e-15);
}

// Smooth(60) on the NACA 2412 as the windows get it (XFoil's 160-point file) and in the 61-point form,
// against the exact surface of the NACA formulas (thickness added vertically, as XFoil's generator
// does). What can be said without the smoothing length, which is a choice of the method:
// - the section is convex (upper y'' < 0, lower y'' > 0 everywhere), and a smoothing spline is a
//   weighted mean of neighbouring points, so the smoothed contour lies inside the section: upper
//   points not above, lower points not below the exact surface (1e-5: the file's five decimals);
// - shrinking the section is all it may do to the shape: the camber line (mean of upper and lower
//   point at each station) must stay where it was, within 1.45e-4 of the chord. That is what the
//   zero-lift angle can afford: the quadrature weights of alpha 0 sum to 6.00 in absolute value,
//   2 * 6.00 * 1.45e-4 rad = 0.10° (Pankhurst's eleven stations, see test_kennwerte);
// - the thickness loss is bounded by what a builder could notice, 0.1 % of the chord (0.2 mm on a
//   200 mm rib); a bound is all that can be said about its size.
TEST(Smooth, GlaettetNurNachInnenUndBehaeltDieWoelbung) {
  auto naca = [](double x, bool oben) {
    const double m = 0.02, p = 0.4;
    const double yc =
        x < p ? m / (p * p) * (2 * p * x - x * x) : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    const double h = 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                            0.1015 * x * x * x * x);
    return oben ? yc + h : yc - h;
  };
  for (const char* datei : {"airfoil_naca2412.dat", "airfoil_naca2412_61.dat"}) {
    SCOPED_TRACE(datei);
    const TAirfoil a = Datei(datei);
    TAirfoil r = a.Smooth(60);
    ASSERT_EQ(r.Count(), 61);
    EXPECT_EQ(r.Name, "NACA 2412");
    for (int k = 0; k <= 60; ++k) {
      const int station = k <= 30 ? k : 60 - k;
      EXPECT_NEAR(r.Coord(k)->X, Station(station), 1e-15) << k;
      const double abweichung = r.Coord(k)->Y - naca(r.Coord(k)->X, k <= 30);
      EXPECT_LE(k <= 30 ? abweichung : -abweichung, 1e-5) << k;  // inside the section
      EXPECT_LE(std::abs(abweichung), 1e-3) << k;
    }
    for (int k = 1; k < 30; ++k) {
      const double x = Station(k);
      const double woelbung = (r.Coord(k)->Y + r.Coord(60 - k)->Y) / 2;
      EXPECT_NEAR(woelbung, (naca(x, true) + naca(x, false)) / 2, 1.45e-4) << x;
    }
    // and the smoothed section keeps its thickness and camber within a few hundredths of a percent
    EXPECT_NEAR(r.Characteristic(Kennwert::d), 12.0, 0.15);
    EXPECT_NEAR(r.Characteristic(Kennwert::f), 2.0, 0.05);
  }
}

TEST(Smooth, DichteDateienUndEntarteteProfile) {
  // 2500 points (the most a file may hold): the spline factor would round to 0, at least 1 is used
  TAirfoil dicht;
  const int n = TAirfoil::MaxDateiPunkte;
  for (int i = 0; i < n; ++i) {
    double th = 2 * std::numbers::pi * i / (n - 1);
    dicht.Add({(1 + std::cos(th)) / 2, 0.06 * std::sin(th)});  // ellipse, upper half first
  }
  TAirfoil r = dicht.Smooth(60);
  ASSERT_EQ(r.Count(), 61);
  for (const TCoord& p : r.Coords()) EXPECT_TRUE(std::isfinite(p.Y));
  EXPECT_NEAR(r.Characteristic(Kennwert::d), 12.0, 0.1);

  EXPECT_EQ(TAirfoil().Smooth(60).Count(), 0);
  EXPECT_EQ(Profil({{1, 0}}).Smooth(60).Count(), 0);
  EXPECT_EQ(TAirfoil().ResampleCosine(60).Count(), 0);
  EXPECT_EQ(TAirfoil().SplineSmooth(3).Count(), 0);
  EXPECT_EQ(TAirfoil().Subdivide(3).Count(), 0);
}

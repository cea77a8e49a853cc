// Characteristics of an airfoil against geometry and thin-airfoil theory.
//
// Reference values for the NACA sections (camber line z = m/p²·(2px - x²) ahead of p,
// m/(1-p)²·(1 - 2p + 2px - x²) behind it), from thin-airfoil theory: α_L0 and Cm_c/4 of the 2412 in
// closed form in tests/support/Naca2412.h (-2.07724°, -0.0531195), twice those for the 4412 (the
// values are linear in the camber m); the ideal angle and lift by numerical integration of the
// Glauert integrals (200 000 midpoint steps in θ):
//   NACA 2412: ideal angle 0.2574°, ideal cl = 0.2560
//   NACA 4412: ideal angle 0.5148°, ideal cl = 0.5120
// (the α_L0 and Cm values agree with the thin-airfoil column of XFoil's reference table).
//
// Tolerances: the 11-point quadrature itself, evaluated on the exact camber line, misses these
// values by 3e-4° (α_L0), 1.1e-5 (Cm), 2.2e-4° (ideal angle) and 9e-4 (ideal cl) for the 2412 and
// by twice that for the 4412. The rest is the linear interpolation between the file's points:
// at each station the error of y is at most h²/8·|y''| (h the spacing of the bracketing points,
// y'' of camber ± half thickness from the NACA formulas); summed with the absolute weights this
// bounds the error by 2.8e-3° / 9.7e-5 / 0.010° / 1.2e-3 for the 160-point XFoil file
// (3.5e-3° / 1.2e-4 / 0.011° / 1.3e-3 for the 4412) and by 0.022° / 7.2e-4 / 0.26° / 0.030 for the
// 61-point files (five decimals, coarse near the nose where the ideal-lift weights are largest).
// The tolerances below are these bounds plus the quadrature error, rounded up.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Naca2412.h"
#include "airfoil/Airfoils.h"

using namespace skavio;

namespace {

TAirfoil Datei(const std::string& name) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(std::string(SKAVIO_TEST_DATA) + "/" + name));
  return a;
}

// NACA 00xx half thickness, thickness added vertically as XFoil's generator does.
double Halbdicke(double x, double t) {
  return 5 * t *
         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
}

// Symmetric NACA 0012 on the 61 cosine stations, upper and lower exactly mirrored.
TAirfoil Naca0012Symmetrisch() {
  TAirfoil a;
  for (int k = 0; k <= 60; ++k) {
    int j = k <= 30 ? k : 60 - k;
    double x = (1 + std::cos(j * std::numbers::pi / 30)) / 2;
    double y = Halbdicke(x, 0.12);
    a.Add({x, k <= 30 ? y : -y});
  }
  return a;
}

// The contour run backwards and mirrored: camber and moments change sign.
TAirfoil Gespiegelt(const TAirfoil& a) {
  TAirfoil b;
  for (int i = a.Count() - 1; i >= 0; --i) b.Add({a.Coord(i)->X, -a.Coord(i)->Y});
  return b;
}

}  // namespace

TEST(ComputeCharacteristics, EbenePlatteUndSymmetrischeProfile) {
  TAirfoil platte;
  for (int k = 0; k <= 60; ++k) {
    int j = k <= 30 ? k : 60 - k;
    platte.Add({(1 + std::cos(j * std::numbers::pi / 30)) / 2, 0});
  }
  platte.ComputeCharacteristics();
  for (int k : {Kennwert::d, Kennwert::f, Kennwert::Alfa0, Kennwert::Cm025, Kennwert::AlfaE, Kennwert::CaE})
    EXPECT_EQ(platte.Characteristic(k), 0.0) << k;
  EXPECT_DOUBLE_EQ(platte.Characteristic(Kennwert::dca), 2 * std::numbers::pi);  // 2π·(2·0 + 1)
  EXPECT_DOUBLE_EQ(platte.Characteristic(Kennwert::xNp), 25.0);                  // (2·0 + 1)·0.25·100

  // exactly mirrored: no camber, so every camber-driven value is 0 to rounding
  for (TAirfoil a : {Naca0012Symmetrisch(), Datei("airfoil_naca0012.dat")}) {
    a.ComputeCharacteristics();
    for (int k : {Kennwert::f, Kennwert::Alfa0, Kennwert::Cm025, Kennwert::AlfaE, Kennwert::CaE})
      EXPECT_NEAR(a.Characteristic(k), 0.0, 1e-9) << k;
    // the thickness of the 0012 is 12.00 % at x = 0.2998 (maximum of the formula); the points
    // nearest to it lie within 0.02 of the chord, where the thickness is still above 11.97 %
    EXPECT_NEAR(a.Characteristic(Kennwert::d), 12.0, 0.04);
    EXPECT_NEAR(a.Characteristic(Kennwert::xd), 30.0, 2.0);
  }
}

TEST(ComputeCharacteristics, AuftriebsanstiegUndNeutralpunktDesNaca0012) {
  // Pankhurst's thickness sums evaluated by hand with the NACA half thickness at the 11 stations:
  // S_T = 0.051301, S_N = 0.018240 -> dca = (2 S_T + 1)·2π = 6.92785, xNp = (2 S_N + 1)·25 = 25.9120.
  // Interpolation between the file's points adds at most 4.1e-4 and 4.4e-3 (see the file header).
  // For comparison XFoil's inviscid slope of this section is 0.12072 per degree = 6.92 per radian.
  TAirfoil a = Datei("airfoil_naca0012.dat");
  a.ComputeCharacteristics();
  EXPECT_NEAR(a.Characteristic(Kennwert::dca), 6.92785, 1e-3);
  EXPECT_NEAR(a.Characteristic(Kennwert::xNp), 25.9120, 5e-3);
}

TEST(ComputeCharacteristics, GewoelbteProfileGegenDuenneProfiltheorie) {
  struct Fall {
    const char* datei;
    double woelbung;  // %
    double alfa0, cm0, alfaE, caE;
    double tolAlfa0, tolCm0, tolAlfaE, tolCaE;
  };
  constexpr double A0 = test::naca2412::Alpha0Duenn, Cm0 = test::naca2412::Cm0Duenn;
  const Fall faelle[] = {
      {"airfoil_naca2412.dat", 2, A0, Cm0, 0.2574, 0.2560, 0.004, 1.2e-4, 0.011, 2.2e-3},
      {"airfoil_naca2412_61.dat", 2, A0, Cm0, 0.2574, 0.2560, 0.023, 7.4e-4, 0.27, 0.031},
      {"airfoil_naca4412.dat", 4, 2 * A0, 2 * Cm0, 0.5148, 0.5120, 0.005, 1.5e-4, 0.012, 2.5e-3},
      {"airfoil_naca4412_61.dat", 4, 2 * A0, 2 * Cm0, 0.5148, 0.5120, 0.026, 8.4e-4, 0.27, 0.031},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    TAirfoil a = Datei(f.datei);
    a.ComputeCharacteristics();
    // thickness added vertically: 12.00 % at 30 %; camber m at p = 40 %. Both are read at the x
    // of an upper point, so the positions carry the point spacing there (under 0.02 of the chord)
    // and the maxima are at most 0.03 % (thickness) and 0.01 % (camber) low.
    EXPECT_NEAR(a.Characteristic(Kennwert::d), 12.0, 0.04);
    EXPECT_NEAR(a.Characteristic(Kennwert::xd), 30.0, 2.0);
    EXPECT_NEAR(a.Characteristic(Kennwert::f), f.woelbung, 0.015);
    EXPECT_NEAR(a.Characteristic(Kennwert::xf), 40.0, 2.0);
    EXPECT_NEAR(a.Characteristic(Kennwert::Alfa0), f.alfa0, f.tolAlfa0);
    EXPECT_NEAR(a.Characteristic(Kennwert::Cm025), f.cm0, f.tolCm0);
    EXPECT_NEAR(a.Characteristic(Kennwert::AlfaE), f.alfaE, f.tolAlfaE);
    EXPECT_NEAR(a.Characteristic(Kennwert::CaE), f.caE, f.tolCaE);

    // cambered downwards: the same section upside down keeps the sign of its camber
    TAirfoil b = Gespiegelt(a);
    b.ComputeCharacteristics();
    EXPECT_NEAR(b.Characteristic(Kennwert::f), -f.woelbung, 0.015);
    EXPECT_NEAR(b.Characteristic(Kennwert::d), 12.0, 0.04);
    EXPECT_NEAR(b.Characteristic(Kennwert::Alfa0), -f.alfa0, f.tolAlfa0);
    EXPECT_NEAR(b.Characteristic(Kennwert::Cm025), -f.cm0, f.tolCm0);
  }
}

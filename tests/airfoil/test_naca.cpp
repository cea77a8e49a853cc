// NACA generator against the published ordinates (NACA Report 824, Abbott & von Doenhoff,
// "Theory of Wing Sections", Appendix I) and against thin-airfoil theory for the mean lines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "airfoil/Naca.h"

using namespace skavio;

namespace {

// One row of a published table: station and ordinates of both surfaces, percent of the chord.
struct Tabellenzeile {
  double x, oben, unten;
};

// NACA 0012, Abbott & von Doenhoff Appendix I (three decimals): the thickness law alone.
const std::vector<Tabellenzeile> kNaca0012 = {
    {1.25, 1.894, -1.894}, {2.5, 2.615, -2.615}, {5.0, 3.555, -3.555}, {7.5, 4.200, -4.200},
    {10, 4.683, -4.683},   {15, 5.345, -5.345},  {20, 5.737, -5.737},  {25, 5.941, -5.941},
    {30, 6.002, -6.002},   {40, 5.803, -5.803},  {50, 5.294, -5.294},  {60, 4.563, -4.563},
    {70, 3.664, -3.664},   {80, 2.623, -2.623},  {90, 1.448, -1.448},  {95, 0.807, -0.807},
    {100, 0.126, -0.126}};

// NACA 2412, Abbott & von Doenhoff Appendix I / NACA Report 824.
const std::vector<Tabellenzeile> kNaca2412 = {
    {1.25, 2.15, -1.65}, {2.5, 2.99, -2.27}, {5.0, 4.13, -3.01}, {7.5, 4.96, -3.46}, {10, 5.63, -3.75},
    {15, 6.61, -4.10},   {20, 7.26, -4.23},  {25, 7.67, -4.22},  {30, 7.88, -4.12},  {40, 7.80, -3.80},
    {50, 7.24, -3.34},   {60, 6.36, -2.76},  {70, 5.18, -2.14},  {80, 3.75, -1.50},  {90, 2.08, -0.82},
    {95, 1.14, -0.48},   {100, 0.13, -0.13}};

// NACA 4412, same source.
const std::vector<Tabellenzeile> kNaca4412 = {
    {1.25, 2.44, -1.43}, {2.5, 3.39, -1.95}, {5.0, 4.73, -2.49}, {7.5, 5.76, -2.74}, {10, 6.59, -2.86},
    {15, 7.89, -2.88},   {20, 8.80, -2.74},  {25, 9.41, -2.50},  {30, 9.76, -2.26},  {40, 9.80, -1.80},
    {50, 9.19, -1.40},   {60, 8.14, -1.00},  {70, 6.69, -0.65},  {80, 4.89, -0.39},  {90, 2.71, -0.22},
    {95, 1.47, -0.16},   {100, 0.13, -0.13}};

// NACA 23012, same source.
const std::vector<Tabellenzeile> kNaca23012 = {
    {1.25, 2.67, -1.23}, {2.5, 3.61, -1.71}, {5.0, 4.91, -2.26}, {7.5, 5.80, -2.61}, {10, 6.43, -2.92},
    {15, 7.19, -3.50},   {20, 7.50, -3.97},  {25, 7.60, -4.28},  {30, 7.55, -4.46},  {40, 7.14, -4.48},
    {50, 6.41, -4.17},   {60, 5.47, -3.67},  {70, 4.36, -3.00},  {80, 3.08, -2.16},  {90, 1.68, -1.23},
    {95, 0.92, -0.70},   {100, 0.13, -0.13}};

// Ordinate of the exact surface at chord station x: the mean-line station whose surface point
// lies at x is found by bisection.
double OrdinateBei(const NacaKennung& k, double x, bool oben) {
  double a = 0.0, b = 1.0;
  for (int i = 0; i < 80; ++i) {
    const double m = 0.5 * (a + b);
    (NacaPunkt(k, m, oben, false).X < x ? a : b) = m;
  }
  return NacaPunkt(k, 0.5 * (a + b), oben, false).Y;
}

// The published cambered-section ordinates were worked out by hand and rounded to 0.01 % of the
// chord; against the defining equations they scatter by about 1e-4 of the chord, a few near the
// nose and in the rear by up to 3e-4. So: each ordinate within 3e-4, their mean deviation within
// 1e-4 (a wrong mean line or thickness law shifts whole runs of them by far more).
void VergleicheMitTabelle(const std::string& code, const std::vector<Tabellenzeile>& tabelle, double einzeln,
                          double mittel) {
  const NacaKennung k = NacaLesen(code);
  // The generated contour, read where the table has its stations (fine spacing, so the linear
  // interpolation adds far less than the table's own rounding).
  TAirfoil profil = NacaProfil(code, 2001);
  double summe = 0.0;
  for (const Tabellenzeile& z : tabelle) {
    SCOPED_TRACE(code + " x=" + std::to_string(z.x));
    const double x = z.x / 100.0;
    for (bool oben : {true, false}) {
      const double soll = (oben ? z.oben : z.unten) / 100.0;
      const double genau = OrdinateBei(k, x, oben);
      EXPECT_NEAR(genau, soll, einzeln) << (oben ? "oben" : "unten");
      EXPECT_NEAR(profil.YAt(x, oben), genau, 2e-5);
      summe += std::abs(genau - soll);
    }
  }
  EXPECT_LT(summe / (2.0 * tabelle.size()), mittel) << code;
}

// Thin-airfoil theory: with the mean-line slope expanded in x = (1 − cos θ)/2, the ideal lift
// coefficient is π·A1 and the moment about the quarter chord π/4·(A2 − A1).
struct Duenneprofil {
  double ca, cm;
};
Duenneprofil DuenneProfilTheorie(const NacaKennung& k) {
  const int n = 200000;
  double a1 = 0.0, a2 = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) * std::numbers::pi / n;
    const double s = NacaMittellinie(k, 0.5 * (1 - std::cos(t))).steigung;
    a1 += s * std::cos(t);
    a2 += s * std::cos(2 * t);
  }
  a1 *= 2.0 / n;
  a2 *= 2.0 / n;
  return {std::numbers::pi * a1, std::numbers::pi / 4 * (a2 - a1)};
}

}  // namespace

TEST(Naca, DickenverteilungWieVeroeffentlicht) {
  VergleicheMitTabelle("0012", kNaca0012, 1e-5, 5e-6);
}

TEST(Naca, VierstelligWieVeroeffentlicht) {
  VergleicheMitTabelle("2412", kNaca2412, 3e-4, 1e-4);
  VergleicheMitTabelle("4412", kNaca4412, 3e-4, 1e-4);
}

TEST(Naca, FuenfstelligWieVeroeffentlicht) {
  VergleicheMitTabelle("NACA 23012", kNaca23012, 3e-4, 1e-4);
}

TEST(Naca, MittellinienDerFuenferReihe) {
  // Design lift 0.15·L; the maximum camber lies at P·5 %; reflexed lines carry no moment.
  struct Fall {
    const char* code;
    double ca, lage;
    bool ohneMoment;
  };
  for (const Fall& f :
       {Fall{"23012", 0.3, 0.15, false}, Fall{"23112", 0.3, 0.15, true}, Fall{"44112", 0.6, 0.20, true},
        Fall{"25112", 0.3, 0.25, true}, Fall{"22012", 0.3, 0.10, false}, Fall{"21012", 0.3, 0.05, false}}) {
    SCOPED_TRACE(f.code);
    const NacaKennung k = NacaLesen(f.code);
    const Duenneprofil d = DuenneProfilTheorie(k);
    EXPECT_NEAR(d.ca, f.ca, 0.01 * f.ca / 0.3);  // the tabulated constants carry 4-5 digits
    if (f.ohneMoment) {
      EXPECT_NEAR(d.cm, 0.0, 0.002);
    } else {
      EXPECT_LT(d.cm, -0.003);  // the plain lines pitch nose-down
    }
    EXPECT_NEAR(NacaMittellinie(k, f.lage).steigung, 0.0, 1e-3);
    EXPECT_NEAR(NacaMittellinie(k, 0.0).y, 0.0, 1e-12);
    EXPECT_NEAR(NacaMittellinie(k, 1.0).y, 0.0, 1e-12);
  }
  // Behind the maximum the plain line is straight; the reflexed one bends up towards the trailing
  // edge (its slope grows again).
  const NacaKennung r = NacaLesen("23112"), g = NacaLesen("23012");
  EXPECT_GT(NacaMittellinie(r, 0.98).steigung, NacaMittellinie(r, 0.6).steigung + 0.005);
  EXPECT_DOUBLE_EQ(NacaMittellinie(g, 0.98).steigung, NacaMittellinie(g, 0.6).steigung);
}

TEST(Naca, PunkteUndHinterkante) {
  for (int n : {11, 121, 161}) {
    const TAirfoil a = NacaProfil("4412", n, false);
    ASSERT_EQ(a.Count(), n);
    const int nase = n / 2;
    EXPECT_EQ(*a.Coord(nase), (TCoord{0, 0}));
    // Both surfaces end at the mean-line station 1 (the open edge stands normal to the mean line).
    EXPECT_EQ(*a.Coord(0), NacaPunkt(NacaLesen("4412"), 1.0, true, false));
    EXPECT_EQ(*a.Coord(n - 1), NacaPunkt(NacaLesen("4412"), 1.0, false, false));
    // Cosine spacing: the first step behind the nose is (1 − cos(π/h))/2 on the mean line.
    const double h = nase;
    const double x1 = 0.5 * (1 - std::cos(std::numbers::pi / h));
    EXPECT_NEAR(NacaPunkt(NacaLesen("4412"), x1, false, false).X, a.Coord(nase + 1)->X, 1e-15);
  }
  // Open trailing edge: 0.252 % of the chord for 12 % thickness (5·0.12·0.0021 on each side);
  // closed: both surfaces end in one point.
  const TAirfoil offen = NacaProfil("0012", 51, false);
  EXPECT_NEAR(offen.Coord(0)->Y - offen.Coord(50)->Y, 0.00252, 1e-6);
  const TAirfoil zu = NacaProfil("0012", 51, true);
  EXPECT_NEAR(zu.Coord(0)->Y, zu.Coord(50)->Y, 1e-12);
  EXPECT_NEAR(zu.Coord(0)->Y, 0.0, 1e-12);
  // Symmetric: the lower surface mirrors the upper one; maximum thickness 12 % at 30 %.
  EXPECT_NEAR(2 * NacaHalbeDicke(0.12, 0.2998, false), 0.12, 2e-4);
}

TEST(Naca, DickeSenkrechtZurMittellinie) {
  // At a point where the mean line climbs, the upper point lies ahead of the station and the
  // lower behind it, both at the half thickness from the mean line, along its normal.
  const NacaKennung k = NacaLesen("6409");
  const double x = 0.1;
  const TCoord o = NacaPunkt(k, x, true, false), u = NacaPunkt(k, x, false, false);
  const MittelliniePunkt c = NacaMittellinie(k, x);
  const double yt = NacaHalbeDicke(0.09, x, false);
  EXPECT_LT(o.X, x);
  EXPECT_GT(u.X, x);
  EXPECT_NEAR(std::hypot(o.X - x, o.Y - c.y), yt, 1e-14);
  EXPECT_NEAR((o.X - x) + c.steigung * (o.Y - c.y), 0.0, 1e-14);  // perpendicular to the tangent
  EXPECT_NEAR(0.5 * (o.X + u.X), x, 1e-14);
}

TEST(Naca, FalscheEingaben) {
  for (const char* code :
       {"", "241", "241234", "24x2", "2012", "0412", "2400", "23212", "21112", "03012", "26012", "NACA"}) {
    SCOPED_TRACE(code);
    EXPECT_THROW(NacaLesen(code), NacaFehler);
  }
  for (int n : {10, 9, 122, 2501, 0, -5}) EXPECT_THROW(NacaProfil("2412", n), NacaFehler);
  EXPECT_EQ(NacaLesen("naca 2412").bezeichnung, "2412");
  EXPECT_EQ(NacaLesen("NACA23112").bezeichnung, "23112");
  EXPECT_EQ(NacaDateiname(NacaLesen("NACA 23112")), "naca23112.dat");
  EXPECT_EQ(NacaProfil("0012").Name, "NACA 0012");
}

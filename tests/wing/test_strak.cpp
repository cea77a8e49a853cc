// Blended kink stations: ordinates interpolated in y between the nearest real airfoils; zero-lift
// angle and moment of the blend checked against thin-airfoil theory, which is linear in the camber.
#include <gtest/gtest.h>

#include <cmath>

#include "Naca2412.h"
#include "basis/Zahltext.h"
#include "wing/Knickstellenprofil.h"
#include "wing/NeuerFluegel.h"
#include "wing/Strak.h"

using namespace skavio;

namespace {

TAirfoil Lade(const char* name) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(std::filesystem::path(SKAVIO_TEST_DATA) / name));
  a.ComputeCharacteristics();
  return a;
}

// Rows at the given y; airfoil per row: a 61-point file, or "strak" with rubbish in its cells.
Fluegelzustand Fluegel(const std::vector<std::pair<float, const char*>>& zeilen) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  const int n = static_cast<int>(zeilen.size());
  z.fluegelliste.setzeZeilenzahl(n + 1);
  for (int r = 1; r <= n; ++r) {
    auto [y, profil] = zeilen[static_cast<size_t>(r - 1)];
    for (int c = 0; c < FL::Spalten; ++c) z.fluegelliste.setzeZelle(c, r, "9");
    z.fluegelliste.setzeZelle(FL::Y, r, GleitText(y));
    if (std::string(profil) == "strak") {
      z.fluegelliste.setzeZelle(FL::Profil, r, "strak");
      z.fluegelliste.setzeZelle(FL::ErsterPunkt + 5, r, "");
    } else {
      z.fluegelliste.setzeZelle(FL::Profil, r, profil);
      ProfilpunkteSchreiben(z.fluegelliste, r, Lade(profil));
    }
  }
  return z;
}

}  // namespace

TEST(Strak, MischtZwischenDenNaechstenEchtenProfilen) {
  // NACA 4412 at the tips, NACA 2412 in the middle; two strak rows on the left, one on the right
  Fluegelzustand z = Fluegel({{-1.0f, "wing_naca4412_61.dat"},
                              {-0.75f, "strak"},
                              {-0.5f, "strak"},
                              {0.0f, "wing_naca2412_61.dat"},
                              {0.5f, "strak"},
                              {1.0f, "wing_naca4412_61.dat"}});
  const TAirfoil p4412 = Lade("wing_naca4412_61.dat"), p2412 = Lade("wing_naca2412_61.dat");
  StrakAnKnickstellen(z);
  const auto& fl = z.fluegelliste;
  struct Fall {
    int zeile;
    double anteil4412;  // weight of the 4412 by the distance in y
  };
  for (Fall f : {Fall{2, 0.75}, Fall{3, 0.5}, Fall{5, 0.5}}) {
    for (int k = 0; k < FL::Punkte; ++k) {
      double y = f.anteil4412 * p4412.Coord(k)->Y + (1 - f.anteil4412) * p2412.Coord(k)->Y;
      EXPECT_NEAR(fl.zahl(FL::ErsterPunkt + k, f.zeile), y, 0.6e-4) << f.zeile << " " << k;
      const std::string& text = fl.zelle(FL::ErsterPunkt + k, f.zeile);
      EXPECT_LE(text.size() - text.find(','), 5u) << text;  // at most 4 decimals
    }
    // thin-airfoil theory: alpha 0 and cm 0 are linear in the camber, 2 % for the 2412, twice that
    // for the 4412. Tolerance: the bound of the 61-point files (0.026°, 8.4e-4 for the 4412, see
    // test_kennwerte) plus the ordinates blended to four decimals, 5e-5 of the chord in the camber,
    // which the quadrature weights (absolute sums 6.00 and 10.44) turn into 0.034° and 1.0e-3.
    const double faktor = 1.0 + f.anteil4412;  // camber in units of the 2412's
    EXPECT_NEAR(fl.zahl(FL::Alpha0, f.zeile), test::naca2412::Alpha0Duenn * faktor, 0.06) << f.zeile;
    EXPECT_NEAR(fl.zahl(FL::Cm0, f.zeile), test::naca2412::Cm0Duenn * faktor, 1.9e-3) << f.zeile;
  }
  // the real rows are untouched
  EXPECT_EQ(fl.zelle(FL::Alpha0, 4), GleitText(static_cast<float>(p2412.Characteristic(Kennwert::Alfa0))));
}

TEST(Strak, PartnerOhneKoordinatenLassenDieZeileStehen) {
  Fluegelzustand z = Fluegel({{-1.0f, "wing_naca4412_61.dat"},
                              {-0.5f, "strak"},
                              {0.0f, "wing_naca2412_61.dat"},
                              {1.0f, "wing_naca4412_61.dat"}});
  z.fluegelliste.setzeZelle(FL::ErsterPunkt + 7, 3, "");  // the centre row lost a coordinate
  const Zelltabelle vorher = z.fluegelliste;
  StrakAnKnickstellen(z);
  EXPECT_EQ(z.fluegelliste, vorher);
}

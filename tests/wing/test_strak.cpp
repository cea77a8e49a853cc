// Blended kink stations: ordinates interpolated in y between the nearest real airfoils; zero-lift
// angle and moment of the blend checked against thin-airfoil theory, which is linear in the camber.
#include <gtest/gtest.h>

#include <cmath>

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
    // thin-airfoil theory: alpha 0 -2.077 deg and cm 0 -0.0531 for 2 % camber, twice that for 4 %
    const double camber = 2.0 + 2.0 * f.anteil4412;
    EXPECT_NEAR(fl.zahl(FL::Alpha0, f.zeile), -2.077 / 2 * camber, 0.1) << f.zeile;
    EXPECT_NEAR(fl.zahl(FL::Cm0, f.zeile), -0.0531 / 2 * camber, 0.004) << f.zeile;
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

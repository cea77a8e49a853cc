// The 61-point form, the coefficient list and the exchange with the wing table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "airfoil/Profilform.h"
#include "basis/Zahltext.h"
#include "wing/Standardprofil.h"

using namespace skavio;

namespace {

TAirfoil Datei(const std::string& pfad) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(pfad));
  return a;
}

double Station(int k) {
  return (1 + std::cos((k <= 30 ? k : 60 - k) * std::numbers::pi / 30)) / 2;
}

// Double wedge, nose slightly above the chord so the nose point has to be inserted.
TAirfoil Doppelkeil() {
  TAirfoil a;
  a.Name = "Keil";
  for (TCoord p : {TCoord{1, 0}, {0.5, 0.1}, {0, 0.001}, {0.5, -0.05}, {1, 0}}) a.Add(p);
  return a;
}

}  // namespace

TEST(Profilform, GlaettenGibtEinundsechzigPunkteNaheAmOriginal) {
  TAirfoil a = Datei(std::string(SKAVIO_TEST_DATA) + "/airfoil_naca2412.dat");
  TAirfoil r = ProfilGlaetten61(a);
  ASSERT_EQ(r.Count(), 61);
  EXPECT_EQ(r.Name, "NACA 2412");
  EXPECT_EQ(a.Count(), 160);  // the read airfoil is not touched
  for (int k = 0; k <= 60; ++k) {
    EXPECT_NEAR(r.Coord(k)->X, Station(k), 1e-15);
    // within 0.2 % of the chord of the original contour at the same station
    EXPECT_NEAR(r.Coord(k)->Y, a.YAt(Station(k), k <= 30), 2e-3) << k;
  }
  EXPECT_NEAR(r.Characteristic(Kennwert::d), 12.0, 0.15);  // characteristics computed
}

TEST(Profilform, LinearInterpoliertGibtDieOrdinatenDerDatei) {
  // the 61-point NACA file has its points on the stations (to five decimals): linear
  // interpolation onto the stations returns the file's ordinates, up to slope × 5e-6 at the nose
  TAirfoil a = Datei(std::string(SKAVIO_TEST_DATA) + "/airfoil_naca2412_61.dat");
  TAirfoil r = ProfilLinearInterpolieren61(a);
  ASSERT_EQ(r.Count(), 61);
  for (int k = 0; k <= 60; ++k) {
    EXPECT_NEAR(r.Coord(k)->X, Station(k), 1e-15);
    EXPECT_NEAR(r.Coord(k)->Y, a.Coord(k)->Y, 2e-5) << k;
  }
  // the characteristics belong to the interpolated points: the same as the file's own
  a.ComputeCharacteristics();
  EXPECT_NEAR(r.Characteristic(Kennwert::Alfa0), a.Characteristic(Kennwert::Alfa0), 0.01);
  EXPECT_NEAR(r.Characteristic(Kennwert::d), a.Characteristic(Kennwert::d), 0.01);

  // on straight flanks the interpolation is exact; the nose keeps the smoothed (0, 0)
  TAirfoil keil = ProfilLinearInterpolieren61(Doppelkeil());
  ASSERT_EQ(keil.Count(), 61);
  for (int k = 0; k <= 60; ++k) {
    const double x = Station(k);
    const double y = k < 30    ? 0.1 * (1 - std::abs(2 * x - 1))
                     : k == 30 ? 0.0
                               // lower flank through (0, 0.001) and (0.5, -0.05) ahead of x = 0.5
                               : (x < 0.5 ? 0.001 - 0.102 * x : -0.1 * (1 - x));
    EXPECT_NEAR(keil.Coord(k)->Y, y, 1e-15) << k;
  }
  EXPECT_NEAR(keil.Characteristic(Kennwert::d), 15.0, 1e-12);  // at the station x = 0.5
  EXPECT_NEAR(keil.Characteristic(Kennwert::xd), 50.0, 1e-12);
}

TEST(Profilform, ZuWenigePunkteGebenEinLeeresProfil) {
  TAirfoil eins;
  eins.Add({0.5, 0});
  EXPECT_EQ(ProfilGlaetten61(TAirfoil()).Count(), 0);
  EXPECT_EQ(ProfilLinearInterpolieren61(eins).Count(), 0);
}

TEST(Profilform, Beiwertliste) {
  TAirfoil a;
  a.Name = "NACA 2412";
  for (int k = 0; k < 61; ++k) a.Add({Station(k), 0});
  const double werte[10] = {12, 30, -2, 40, -2.5, -0.053, 6.25, 25, 0.25, 0.125};
  for (int k = 0; k < 10; ++k) a.SetCharacteristic(k, werte[k]);
  EXPECT_EQ(Beiwertliste(a),
            (std::vector<std::string>{"NACA 2412", "", "Anzahl Koordinaten = 61", "d = 12 %", "xd = 30 %",
                                      "f = -2 %", "xf = 40 %", "Alfa_0 = -2,5 °", "Cm_0.25 = -0,053",
                                      "dca = 6,25", "xNp = 25 %", "Alfa_e = 0,25 °", "Ca_e = 0,125"}));
}

TEST(Profilform, MitgeliefertesStandardprofilIstDieEbenePlatte) {
  TAirfoil a = Datei(std::string(SKAVIO_AIRFOILS) + "/ebene_platte.dat");
  ASSERT_EQ(a.Count(), 61);
  for (int k = 0; k < 61; ++k) {
    EXPECT_NEAR(a.Coord(k)->X, Standardprofil()[k].x, 1e-7) << k;
    EXPECT_NEAR(a.Coord(k)->Y, Standardprofil()[k].y, 1e-7) << k;
  }
}

TEST(Profilform, EpplerKonturMitNasenpunkt) {
  // unsmoothed: the points as read, as floats, with one nose point (0, 0) added
  EpplerProfilkontur roh = EpplerKontur(Doppelkeil(), false);
  EXPECT_EQ(roh.name, "Keil");
  ASSERT_EQ(roh.x.size(), 6u);
  ASSERT_EQ(roh.y.size(), 6u);
  size_t nase = 0;
  while (nase < roh.x.size() && !(roh.x[nase] == 0 && roh.y[nase] == 0)) ++nase;
  ASSERT_LT(nase, roh.x.size());
  roh.x.erase(roh.x.begin() + static_cast<std::ptrdiff_t>(nase));
  roh.y.erase(roh.y.begin() + static_cast<std::ptrdiff_t>(nase));
  EXPECT_EQ(roh.x, (std::vector<float>{1, 0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(roh.y, (std::vector<float>{0, 0.1f, 0.001f, -0.05f, 0}));

  // smoothed: the 61 cosine stations, whose nose (0, 0) needs no second nose point
  const EpplerProfilkontur glatt = EpplerKontur(Doppelkeil(), true);
  ASSERT_EQ(glatt.x.size(), 61u);
  ASSERT_EQ(glatt.y.size(), 61u);
  for (size_t k = 0; k <= 60; ++k)
    EXPECT_FLOAT_EQ(glatt.x[k], static_cast<float>(Station(static_cast<int>(k)))) << k;
  EXPECT_EQ(glatt.y[30], 0.0f);

  // a single point is not smoothed
  TAirfoil eins;
  eins.Add({0.5, 0.25});
  const EpplerProfilkontur punkt = EpplerKontur(eins, true);
  ASSERT_FALSE(punkt.x.empty());
  EXPECT_EQ(punkt.x[0], 0.5f);
  EXPECT_EQ(punkt.y[0], 0.25f);
}

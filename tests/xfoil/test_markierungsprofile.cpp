// Section airfoils on XFoil's stations and the data of every marker.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../analysis/Testfluegel.h"
#include "basis/Textdatei.h"
#include "xfoil/Markierungsprofile.h"

namespace skavio {
namespace {

// NACA 0012 thickness, the textbook formula
double Naca0012(double x) {
  return 0.6 *
         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
}

// A Selig-ordered file of the analytic airfoil, 2n+1 points on a cosine spacing.
std::vector<std::string> Naca0012Datei(int n) {
  std::vector<std::string> z{"NACA 0012 analytisch"};
  char zeile[64];
  for (int i = 0; i <= 2 * n; ++i) {
    const double phi = M_PI * i / n;  // 0..2pi
    const double x = (1 + std::cos(phi)) / 2;
    const double y = (i <= n ? 1 : -1) * Naca0012(x);
    std::snprintf(zeile, sizeof zeile, "  %.7f  %.7f", x, y);
    z.push_back(zeile);
  }
  return z;
}

TEST(ProfilAufStationen, FolgtDemBekanntenProfil) {
  SkriptInteraktion ui;
  XFoilProfil y{};
  ASSERT_TRUE(ProfilAufStationen(Naca0012Datei(100), y, ui));
  const XFoilProfil& x = XFoilStationen();
  EXPECT_FLOAT_EQ(x[0], 1.0f);
  EXPECT_FLOAT_EQ(x[31], 0.0f);
  EXPECT_FLOAT_EQ(x[62], 1.0f);
  for (int k = 0; k < XFoilPunkte; ++k) {
    const double soll = (k <= 31 ? 1 : -1) * Naca0012(x[k]);
    EXPECT_NEAR(y[k], soll, 2e-4) << k;
  }
  EXPECT_NEAR(y[0], 0.00126, 1e-6);    // the first point itself
  EXPECT_NEAR(y[62], -0.00126, 1e-6);  // the last point itself
  EXPECT_NEAR(y[31], 0.0, 1e-7);
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST(ProfilAufStationen, NaseOhnePunktBeiNull) {
  // many files have no point at x = 0 but two at a small x on both sides of the nose
  auto datei = Naca0012Datei(100);
  ASSERT_EQ(datei[101].substr(0, 11), "  0.0000000");
  char oben[64], unten[64];
  std::snprintf(oben, sizeof oben, "  %.7f  %.7f", 2.6e-5, Naca0012(2.6e-5));
  std::snprintf(unten, sizeof unten, "  %.7f  %.7f", 2.6e-5, -Naca0012(2.6e-5));
  datei[101] = oben;
  datei.insert(datei.begin() + 102, unten);
  SkriptInteraktion ui;
  XFoilProfil y{};
  ASSERT_TRUE(ProfilAufStationen(datei, y, ui));
  const XFoilProfil& x = XFoilStationen();
  EXPECT_NEAR(y[31], 0.0, 1e-5);
  for (int k = 0; k < XFoilPunkte; ++k) EXPECT_NEAR(y[k], (k <= 31 ? 1 : -1) * Naca0012(x[k]), 5e-4) << k;
}

TEST(ProfilAufStationen, UnlesbareZeileMeldung17) {
  SkriptInteraktion ui;
  auto datei = Naca0012Datei(20);
  datei[7] = "0.5 abc";
  XFoilProfil y{};
  EXPECT_FALSE(ProfilAufStationen(datei, y, ui));
  EXPECT_EQ(ui.nummern(), std::vector<int>{17});
}

TEST(Markierungsprofil, ErsteZeileUndPunkte) {
  XFoilProfil y{};
  y[31] = 0.0f;
  y[0] = 0.00125f;
  auto z = MarkierungsprofilZeilen(1, 0.0f, y);
  ASSERT_EQ(z.size(), 64u);
  EXPECT_EQ(z[0], "Markierungsprofil M1  y= 0 m");
  EXPECT_EQ(z[1], "1 0.00125");
  EXPECT_EQ(z[32], "0 0");
  EXPECT_EQ(MarkierungsprofilZeilen(3, -0.5001f, y)[0], "Markierungsprofil M3  y= -0.5001 m");
}

class Profilordner : public ::testing::Test {
 protected:
  Fluegelzustand z = test::Nurfluegel();
  SkriptInteraktion ui;
  void SetUp() override { z.profilVerzeichnis = SKAVIO_AIRFOILS; }
};

TEST_F(Profilordner, StrakKnickAusDenNachbarprofilen) {
  // -0.5 is a "strak" row: the section blends naca0012 at -1.2 and naca2412 at 0
  auto dateien = ErzeugeMarkierungsprofile(z.fluegelliste, z.profilVerzeichnis, {0.0f, -0.5f, -1.2f}, ui);
  ASSERT_TRUE(dateien) << (ui.gezeigt.empty() ? "" : ui.gezeigt[0].text);
  ASSERT_EQ(dateien->size(), 3u);
  XFoilProfil a{}, b{};
  ASSERT_TRUE(ProfilAufStationen(LeseZeilen(std::filesystem::path(SKAVIO_AIRFOILS) / "naca0012.dat"), a, ui));
  ASSERT_TRUE(ProfilAufStationen(LeseZeilen(std::filesystem::path(SKAVIO_AIRFOILS) / "naca2412.dat"), b, ui));
  const double w = 0.5 / 1.2;  // share of the left airfoil at -0.5
  for (int k : {5, 20, 31, 45}) {
    const auto& zeile = (*dateien)[1][static_cast<size_t>(k + 1)];
    const double y = std::stod(zeile.substr(zeile.find(' ') + 1));
    EXPECT_NEAR(y, w * a[k] + (1 - w) * b[k], 1e-6) << k;
    const auto& mitte = (*dateien)[0][static_cast<size_t>(k + 1)];
    EXPECT_NEAR(std::stod(mitte.substr(mitte.find(' ') + 1)), b[k], 1e-7);
  }
  EXPECT_EQ((*dateien)[2][0], "Markierungsprofil M3  y= -1.2 m");
}

TEST_F(Profilordner, FehlendesProfilMeldung25) {
  z.fluegelliste.setzeZelle(FL::Profil, 5, "gibtsnicht.dat");
  EXPECT_FALSE(ErzeugeMarkierungsprofile(z.fluegelliste, z.profilVerzeichnis, {1.0f, 0.0f}, ui));
  EXPECT_EQ(ui.nummern(), std::vector<int>{25});
  SkriptInteraktion ui2;
  z.fluegelliste.setzeZelle(FL::Profil, 5, "../naca0012.dat");  // never outside the airfoil folder
  EXPECT_FALSE(ErzeugeMarkierungsprofile(z.fluegelliste, z.profilVerzeichnis, {1.0f}, ui2));
  EXPECT_EQ(ui2.nummern(), std::vector<int>{25});
}

TEST(Markierungsdaten, TiefeKlappeReynoldsUndMittelwinkel) {
  // outer panel from (0.5 m, t 0.24, -1°) to (1.2 m, t 0.14, -4°)... in the test wing the twist runs
  // -1 -> -4; its flap 25 % -> 20 %, beta -3°.
  const Fluegelzustand z = test::Nurfluegel();
  Ausgangswerte a;
  a.v_einsatz = 10.0f;
  a.anstellwinkel = 4.0f;
  a.Wirbelzahl = 15;
  a.halbspannweite = 1.2f;
  a.ai.fill(0.01f);
  const auto d = BerechneMarkierungsdaten(z, {0.85f, 0.0f}, a);
  ASSERT_EQ(d.size(), 2u);
  // halfway: t = 0.19 m, twist -2.5°, flap depth 22.5 %
  EXPECT_NEAR(d[0].tiefe, 0.19f, 1e-6);
  EXPECT_NEAR(d[0].verwindung, -2.5f, 1e-6);
  EXPECT_NEAR(d[0].klappenTiefe, 22.5f, 1e-5);
  EXPECT_FLOAT_EQ(d[0].beta, -3.0f);
  EXPECT_FLOAT_EQ(d[0].re, 133000.0f);
  // atan(22.5 sin(-3/57.3) / (22.5 cos(-3/57.3) + 77.5)) * 57.3 = -0.67488°
  EXPECT_NEAR(d[0].delta, -0.67488f, 2e-4);
  EXPECT_NEAR(d[0].ai, 0.01f, 1e-6);
  EXPECT_NEAR(d[0].alphaM, 4.0f - 2.5f - 0.67488f - 0.573f, 3e-4);
  // centre: t 0.30, no flap
  EXPECT_NEAR(d[1].tiefe, 0.30f, 1e-6);
  EXPECT_FLOAT_EQ(d[1].delta, 0.0f);
  EXPECT_FLOAT_EQ(d[1].re, 210000.0f);
}

TEST(Markierungsdaten, StrakKnickBehaeltSeineTiefe) {
  // the "strak" row at 0.5 m is a kink of the planform: its chord of 0.24 m holds there
  const Fluegelzustand z = test::Nurfluegel();
  Ausgangswerte a;
  a.v_einsatz = 10.0f;
  a.Wirbelzahl = 15;
  a.halbspannweite = 1.2f;
  const auto d = BerechneMarkierungsdaten(z, {0.5f, 0.25f}, a);
  EXPECT_NEAR(d[0].tiefe, 0.24f, 1e-6);
  EXPECT_NEAR(d[1].tiefe, 0.27f, 1e-6);
}

}  // namespace
}  // namespace skavio

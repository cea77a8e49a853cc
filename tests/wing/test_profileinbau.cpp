// Airfoils of the kink stations: building a chosen airfoil in, marking a station as strak, and the
// same through skavio-cli edit.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliLauf.h"
#include "Naca2412.h"
#include "airfoil/Airfoils.h"
#include "basis/Interaktion.h"
#include "wing/Fluegeldatei.h"
#include "wing/NeuerFluegel.h"
#include "wing/Profileinbau.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

const fs::path Naca2412 = fs::path(SKAVIO_TEST_DATA) / "airfoil_naca2412_61.dat";

TAirfoil Lies(const fs::path& p) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(p));
  return a;
}

Fluegelzustand Standard() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);  // rows at -0,5, 0 and 0,5
  return z;
}

}  // namespace

TEST(Profileinbau, ZeilenAmBalken) {
  struct {
    float balken;
    bool symmetrisch;
    std::vector<int> zeilen;
  } faelle[] = {
      {0.5f, true, {3, 1}}, {0.5f, false, {3}}, {0.0f, true, {2}}, {0.25f, true, {}}, {-0.5f, true, {1, 3}}};
  for (const auto& f : faelle) {
    Fluegelzustand z = Standard();
    z.balkenPosition = f.balken;
    z.symmetrisch = f.symmetrisch;
    EXPECT_EQ(KnickstellenZeilen(z), f.zeilen) << f.balken << " " << f.symmetrisch;
  }
}

// The NACA 2412 file is on the 61 stations already: smoothing keeps its ordinates, linear interpolation
// reproduces them; zero-lift angle and moment are those of thin-airfoil theory, within the bound of
// the 61-point files (test_kennwerte) when interpolated, within what smoothing adds when smoothed.
TEST(Profileinbau, EinbauenSchreibtNameWinkelMomentUndOrdinaten) {
  const TAirfoil datei = Lies(Naca2412);
  for (bool linear : {false, true}) {
    Fluegelzustand z = Standard();
    z.balkenPosition = 0.5f;
    EXPECT_EQ(ProfilEinbauen(z, datei, "naca2412.dat", linear), Folge::Rechnen);
    EXPECT_FALSE(z.gespeichert);
    for (int zeile : {1, 3}) {
      EXPECT_EQ(z.fluegelliste.zelle(FL::Profil, zeile), "naca2412.dat");
      EXPECT_NEAR(z.fluegelliste.zahl(FL::Alpha0, zeile), test::naca2412::Alpha0Duenn,
                  linear ? 0.023 : test::naca2412::TolAlpha0Geglaettet);
      EXPECT_NEAR(z.fluegelliste.zahl(FL::Cm0, zeile), test::naca2412::Cm0Duenn,
                  linear ? 7.4e-4 : test::naca2412::TolCm0Geglaettet);
      for (int k = 0; k < 61; ++k)
        EXPECT_NEAR(z.fluegelliste.zahl(FL::ErsterPunkt + k, zeile), datei.Coords()[k].Y,
                    linear ? 1e-5 : 2e-3)
            << k;
    }
    EXPECT_NE(z.fluegelliste.zelle(FL::Profil, 2), "naca2412.dat");
  }
}

TEST(Profileinbau, NichtsOhneZeileOderProfil) {
  Fluegelzustand z = Standard();
  z.fluegelliste.zeileLoeschen(1);  // no row at -0,5 any more
  z.balkenPosition = 0.5f;
  const int zeilen = z.fluegelliste.zeilenzahl();
  EXPECT_EQ(ProfilEinbauen(z, Lies(Naca2412), "n.dat", false), Folge::Rechnen);
  EXPECT_EQ(z.fluegelliste.zeilenzahl(), zeilen);  // the row at -0,5 is not created

  for (auto [balken, profil] : {std::pair{0.3f, Lies(Naca2412)}, std::pair{0.5f, TAirfoil()}}) {
    Fluegelzustand w = Standard();
    w.balkenPosition = balken;
    const Zelltabelle vorher = w.fluegelliste;
    EXPECT_EQ(ProfilEinbauen(w, profil, "n.dat", false), Folge::Nichts);
    EXPECT_EQ(w.fluegelliste, vorher);
    EXPECT_TRUE(w.gespeichert);
  }
}

TEST(Profileinbau, StrakNurInnen) {
  for (float spitze : {0.5f, -0.5f}) {
    Fluegelzustand z = Standard();
    z.balkenPosition = spitze;
    SkriptInteraktion ui;
    const Zelltabelle vorher = z.fluegelliste;
    EXPECT_EQ(StrakEinbauen(z, ui), Folge::Nichts);
    EXPECT_EQ(ui.nummern(), std::vector<int>{10});
    EXPECT_EQ(z.fluegelliste, vorher);
  }
  Fluegelzustand z = Standard();
  z.balkenPosition = 0.0f;
  SkriptInteraktion ui;
  EXPECT_EQ(StrakEinbauen(z, ui), Folge::Rechnen);
  EXPECT_EQ(z.fluegelliste.zelle(FL::Profil, 2), "strak");
  // blended from the equal neighbours: the same section, so the same zero-lift angle
  EXPECT_EQ(z.fluegelliste.zahl(FL::Alpha0, 2), z.fluegelliste.zahl(FL::Alpha0, 1));
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST(Profileinbau, ProfilAmBalken) {
  Fluegelzustand z = Standard();
  z.balkenPosition = 0.5f;
  ASSERT_EQ(ProfilEinbauen(z, Lies(Naca2412), "naca2412.dat", true), Folge::Rechnen);
  const TAirfoil a = ProfilAmBalken(z);
  EXPECT_EQ(a.Name, "naca2412.dat");
  ASSERT_EQ(a.Count(), 61);
  EXPECT_NEAR(a.Characteristic(Kennwert::d), 12.0, 0.3);
  z.balkenPosition = 0.3f;  // no row there: the last row
  EXPECT_EQ(ProfilAmBalken(z).Name, "naca2412.dat");
}

class ProfileinbauCli : public test::CliOrdner {};

TEST_F(ProfileinbauCli, EditBautProfilUndStrakEin) {
  const std::string ein = (fs::path(SKAVIO_TEST_DATA) / "edit_fluegel.flg").string();
  const std::string aus = (ordner / "aus.flg").string();
  const std::string daten = SKAVIO_TEST_DATA;
  auto a = Starte({"edit", ein, aus, "--do", "bar=0,5", "--do", "profil=airfoil_naca2412_61.dat", "--do",
                   "bar=0,25", "--do", "strak", "--airfoils", daten});
  ASSERT_EQ(a.code, 0) << a.fehler;
  Fluegelzustand z;
  SkriptInteraktion ui;
  ASSERT_TRUE(FluegelLaden(aus, z, ui, [] {}));
  const int n = z.fluegelliste.zeilenzahl() - 1;
  EXPECT_EQ(z.fluegelliste.zelle(FL::Profil, n), "airfoil_naca2412_61.dat");
  EXPECT_NEAR(z.fluegelliste.zahl(FL::Alpha0, n), test::naca2412::Alpha0Duenn,
              test::naca2412::TolAlpha0Geglaettet);
  EXPECT_EQ(z.fluegelliste.zelle(FL::Profil, n - 1), "strak");

  // a tip cannot be strak; a missing airfoil file is named; nothing is written either way
  for (const auto& op : {std::vector<std::string>{"bar=0,5", "strak"},
                         std::vector<std::string>{"bar=0,5", "profil=fehlt.dat"}}) {
    fs::remove(aus);
    a = Starte({"edit", ein, aus, "--do", op[0], "--do", op[1], "--airfoils", daten});
    EXPECT_EQ(a.code, 1) << op[1];
    EXPECT_FALSE(fs::exists(aus)) << op[1];
  }
  EXPECT_NE(a.fehler.find("fehlt.dat"), std::string::npos) << a.fehler;
}

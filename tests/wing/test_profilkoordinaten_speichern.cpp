// Writing the airfoils of the wing as DAT and DXF files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "wing/NeuerFluegel.h"
#include "wing/Profilkoordinaten.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

class ProfilkoordinatenSpeichernTest : public ::testing::Test {
 protected:
  fs::path ordner;
  Fluegelzustand z;
  SkriptInteraktion ui;

  void SetUp() override {
    std::random_device r;
    ordner = fs::temp_directory_path() / ("skavio_profilexport_" + std::to_string(r()));
    fs::create_directories(ordner);
    ASSERT_TRUE(NeuerFluegel(z, ui));
    // default wing: y = -0,5 / 0 / 0,5, flat plate everywhere. Make the outer right station
    // different: chord 0,125 instead of 0,25 inboard, airfoil all zero.
    for (int i = 1; i <= 3; ++i) z.fluegelliste.setzeZelle(FL::Tiefe, i, "0,25");
    z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,125");
    for (int k = 0; k < FL::Punkte; ++k) z.fluegelliste.setzeZelle(FL::ErsterPunkt + k, 3, "0");
    z.fluegelDatei = (ordner / "delta.flg").string();
  }
  void TearDown() override { fs::remove_all(ordner); }

  std::vector<fs::path> dateien() const {
    std::vector<fs::path> d;
    for (const auto& e : fs::directory_iterator(ordner))
      if (e.path().extension() != ".flg") d.push_back(e.path().filename());
    std::sort(d.begin(), d.end());
    return d;
  }
};

}  // namespace

TEST_F(ProfilkoordinatenSpeichernTest, ProfilAmBalkenWirdZwischenDenKnickstellenInterpoliert) {
  // bar at 0,25: halfway between y = 0 and y = 0,5; chord (0,25 + 0,125)/2 = 0,1875 m,
  // ordinates half those of the plate
  z.balkenPosition = 0.25f;
  ProfilkoordinatenAuftrag a{ordner, ProfilAuswahl::AnBalken, ProfilMassstab::Profiltiefe, true, false};
  auto geschrieben = ProfilkoordinatenSpeichern(z, a, ui);
  ASSERT_EQ(geschrieben, (std::vector<fs::path>{ordner / "delta_Y=0,25_T=0,1875.DAT"}));
  auto zeilen = LeseZeilen(geschrieben[0]);
  ASSERT_EQ(zeilen.size(), 62u);
  EXPECT_EQ(zeilen[0], "delta_Y=0,25_T=0,1875");
  EXPECT_EQ(zeilen[1], "0.18750 0.00000");   // trailing edge x = 1
  EXPECT_EQ(zeilen[16], "0.09375 0.00136");  // x = 0,5: 0,5·0,1875; y = 0,0145/2·0,1875 = 0,00135937
  EXPECT_EQ(zeilen[31], "0.00000 0.00000");  // nose
  EXPECT_EQ(zeilen[46], "0.09375 -0.00136");
  EXPECT_TRUE(ui.gezeigt.empty());

  // the left tip belongs to the first interval (y(1) <= b), the right tip to none
  z.balkenPosition = -0.5f;
  EXPECT_EQ(ProfilkoordinatenSpeichern(z, a, ui).size(), 1u);
  EXPECT_TRUE(fs::exists(ordner / "delta_Y=-0,5_T=0,25.DAT"));
  z.balkenPosition = 0.5f;
  EXPECT_TRUE(ProfilkoordinatenSpeichern(z, a, ui).empty());
  z.balkenPosition = 0.75f;  // outside the wing
  EXPECT_TRUE(ProfilkoordinatenSpeichern(z, a, ui).empty());
  EXPECT_EQ(dateien().size(), 2u);
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST_F(ProfilkoordinatenSpeichernTest, GanzerStrakEinProfilJeKnickstelle) {
  z.fluegelDatei = "noname.flg";  // a new wing: only the name part counts
  ProfilkoordinatenAuftrag a{ordner, ProfilAuswahl::AlleKnickstellen, ProfilMassstab::Einheit100, true, true};
  auto geschrieben = ProfilkoordinatenSpeichern(z, a, ui);
  EXPECT_EQ(geschrieben.size(), 6u);
  EXPECT_EQ(dateien(), (std::vector<fs::path>{"noname_Y=-0,5_T=100.DAT", "noname_Y=-0,5_T=100.DXF",
                                              "noname_Y=0,5_T=100.DAT", "noname_Y=0,5_T=100.DXF",
                                              "noname_Y=0_T=100.DAT", "noname_Y=0_T=100.DXF"}));
  auto dat = LeseZeilen(ordner / "noname_Y=0_T=100.DAT");
  EXPECT_EQ(dat[16], "50.00000 1.45000");
  // unit chords: the DXF holds the same numbers as the DAT (divided by 100, times 100 on writing)
  auto dxf = LeseZeilen(ordner / "noname_Y=0_T=100.DXF");
  ASSERT_GE(dxf.size(), 20u);
  EXPECT_EQ(dxf[9], "100.00000");  // first x of the first LINE: trailing edge
  auto dat3 = LeseZeilen(ordner / "noname_Y=0,5_T=100.DAT");
  EXPECT_EQ(dat3[16], "50.00000 0.00000");  // the outer station has its own (zero) ordinates
}

TEST_F(ProfilkoordinatenSpeichernTest, DxfInMillimeternBeiProfiltiefe) {
  // chord 0,25 m: the trailing edge at x = 0,25 m is 250 mm in the DXF, the DAT keeps metres
  z.balkenPosition = 0.0f;
  ProfilkoordinatenAuftrag a{ordner, ProfilAuswahl::AnBalken, ProfilMassstab::Profiltiefe, true, true};
  ProfilkoordinatenSpeichern(z, a, ui);
  auto dat = LeseZeilen(ordner / "delta_Y=0_T=0,25.DAT");
  EXPECT_EQ(dat[1], "0.25000 0.00000");
  auto dxf = LeseZeilen(ordner / "delta_Y=0_T=0,25.DXF");
  EXPECT_EQ(dxf[9], "250.00000");
  EXPECT_EQ(std::count(dxf.begin(), dxf.end(), "LINE"), 60);

  a.massstab = ProfilMassstab::Einheit1;
  a.alsDat = false;
  ProfilkoordinatenSpeichern(z, a, ui);
  EXPECT_FALSE(fs::exists(ordner / "delta_Y=0_T=1.DAT"));
  EXPECT_EQ(LeseZeilen(ordner / "delta_Y=0_T=1.DXF")[9], " 1.00000");
}

TEST_F(ProfilkoordinatenSpeichernTest, OhneDateiformatMeldung45JeProfil) {
  ProfilkoordinatenAuftrag a{ordner, ProfilAuswahl::AlleKnickstellen, ProfilMassstab::Profiltiefe, false,
                             false};
  EXPECT_TRUE(ProfilkoordinatenSpeichern(z, a, ui).empty());
  EXPECT_EQ(ui.nummern(), (std::vector<int>{45, 45, 45}));
  a.auswahl = ProfilAuswahl::AnBalken;
  ProfilkoordinatenSpeichern(z, a, ui);
  EXPECT_EQ(ui.nummern().size(), 4u);
  EXPECT_TRUE(dateien().empty());
}

TEST_F(ProfilkoordinatenSpeichernTest, FehlerSchreibenNichtsHalbes) {
  // a row without coordinates (an old wing file): refused before any file is written
  z.fluegelliste.setzeZelle(40, 3, "");
  ProfilkoordinatenAuftrag a{ordner, ProfilAuswahl::AlleKnickstellen, ProfilMassstab::Profiltiefe, true,
                             false};
  EXPECT_THROW(ProfilkoordinatenSpeichern(z, a, ui), KonvertierungsFehler);
  EXPECT_TRUE(dateien().empty());

  // a station text that is not a number never becomes part of a file name
  z.fluegelliste.setzeZelle(40, 3, "0");
  z.fluegelliste.setzeZelle(FL::Y, 1, "../../x");
  EXPECT_THROW(ProfilkoordinatenSpeichern(z, a, ui), KonvertierungsFehler);
  EXPECT_TRUE(dateien().empty());

  z.fluegelliste.setzeZelle(FL::Y, 1, "-0,5");
  a.ordner = ordner / "fehlt";
  EXPECT_THROW(ProfilkoordinatenSpeichern(z, a, ui), DateiFehler);
}

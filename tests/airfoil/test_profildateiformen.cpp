// Coordinate files in the forms of the public collections: Lednicer (point counts, both surfaces
// from the nose), contours running the other way, comment lines, names that look like numbers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "airfoil/Airfoils.h"
#include "airfoil/Profilform.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

class Profilformen : public ::testing::Test {
 protected:
  fs::path ordner;
  void SetUp() override {
    std::random_device z;
    ordner = fs::temp_directory_path() / ("skavio_profilformen_" + std::to_string(z()));
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }

  fs::path schreibe(const std::string& name, const std::string& inhalt) {
    fs::path p = ordner / name;
    std::ofstream(p, std::ios::binary) << inhalt;
    return p;
  }
};

// The lines of a Selig file split into name and the two number texts of every point.
struct Textpunkte {
  std::string name;
  std::vector<std::pair<std::string, std::string>> punkte;
};

Textpunkte LiesTexte(const fs::path& datei) {
  std::ifstream ein(datei);
  Textpunkte t;
  std::getline(ein, t.name);
  if (!t.name.empty() && t.name.back() == '\r') t.name.pop_back();
  std::string zeile;
  while (std::getline(ein, zeile)) {
    std::istringstream s(zeile);
    std::string x, y;
    if (s >> x >> y) t.punkte.emplace_back(x, y);
  }
  return t;
}

}  // namespace

// The same NACA 2412 coordinates in Selig and in Lednicer form read to the same airfoil, point for
// point, and therefore to the same 61-point form the wing stores.
TEST_F(Profilformen, LednicerNaca2412WieSeligDatei) {
  const fs::path selig = std::string(SKAVIO_TEST_DATA) + "/airfoil_naca2412.dat";  // = shared naca2412.dat
  const Textpunkte t = LiesTexte(selig);
  ASSERT_EQ(t.punkte.size(), 160u);
  // the nose is the point of smallest x
  size_t nase = 0;
  for (size_t i = 0; i < t.punkte.size(); ++i)
    if (std::strtod(t.punkte[i].first.c_str(), nullptr) < std::strtod(t.punkte[nase].first.c_str(), nullptr))
      nase = i;
  ASSERT_EQ(nase, 81u);
  // Lednicer: counts as the collections write them, then both surfaces from the nose, each block
  // after a blank line; the nose stands at the head of both.
  std::string led = t.name + "\n       82.       79.\n\n";
  for (size_t i = nase + 1; i-- > 0;) led += " " + t.punkte[i].first + "  " + t.punkte[i].second + "\n";
  led += "\n";
  for (size_t i = nase; i < t.punkte.size(); ++i)
    led += " " + t.punkte[i].first + "  " + t.punkte[i].second + "\n";

  TAirfoil a, b;
  ASSERT_TRUE(a.LoadFromDat(selig));
  ASSERT_TRUE(b.LoadFromDat(schreibe("naca2412_lednicer.dat", led)));
  EXPECT_EQ(b.Name, "NACA 2412");
  ASSERT_EQ(a.Count(), 160);
  ASSERT_EQ(b.Count(), 160);
  for (int i = 0; i < 160; ++i) {
    // the Selig file reads as its text says, unchanged in order
    EXPECT_EQ(a.Coord(i)->X, std::strtod(t.punkte[static_cast<size_t>(i)].first.c_str(), nullptr)) << i;
    EXPECT_EQ(a.Coord(i)->Y, std::strtod(t.punkte[static_cast<size_t>(i)].second.c_str(), nullptr)) << i;
    EXPECT_EQ(*b.Coord(i), *a.Coord(i)) << i;
  }
  const TAirfoil fa = ProfilGlaetten61(a), fb = ProfilGlaetten61(b);
  ASSERT_EQ(fb.Count(), 61);
  for (int i = 0; i < 61; ++i) EXPECT_EQ(*fb.Coord(i), *fa.Coord(i)) << i;
  EXPECT_EQ(fb.Characteristic(Kennwert::d), fa.Characteristic(Kennwert::d));
  EXPECT_NEAR(fb.Characteristic(Kennwert::d), 12.0, 0.3);  // not 100 % as a misread file gives
}

TEST_F(Profilformen, AlleFormenGebenDieUeblicheReihenfolge) {
  struct Fall {
    const char* was;
    std::string inhalt;
  };
  const std::vector<TCoord> erwartet = {{1, 0.00126}, {0.5, 0.06}, {0, 0}, {0.5, -0.04}, {1, -0.00126}};
  const Fall faelle[] = {
      {"Lednicer", "Profil A\n3. 3.\n\n0 0\n0.5 0.06\n1 0.00126\n\n0 0\n0.5 -0.04\n1 -0.00126\n"},
      {"Lednicer ohne doppelte Nase", "Profil A\n3 2\n0 0\n0.5 0.06\n1 0.00126\n0.5 -0.04\n1 -0.00126\n"},
      {"Lednicer, Blöcke von der Endleiste",
       "Profil A\n3 3\n1 0.00126\n0.5 0.06\n0 0\n1 -0.00126\n0.5 -0.04\n0 0\n"},
      {"Lednicer, Unterseite zuerst",
       "Profil A\n3 3\n0 0\n0.5 -0.04\n1 -0.00126\n0 0\n0.5 0.06\n1 0.00126\n"},
      {"Unterseite zuerst", "Profil A\n1 -0.00126\n0.5 -0.04\n0 0\n0.5 0.06\n1 0.00126\n"},
      {"Kommentare und Leerzeilen vorn, dazwischen und hinten",
       "\r\n# aus der Sammlung\r\n  \r\nProfil A\r\n# x y\r\n1 0.00126\r\n0.5 0.06\r\n  # Nase\r\n0 0\r\n"
       "0.5 -0.04\r\n1 -0.00126\r\n\r\n# Ende\r\n"},
  };
  for (const Fall& f : faelle) {
    TAirfoil a;
    ASSERT_TRUE(a.LoadFromDat(schreibe("a.dat", f.inhalt))) << f.was;
    EXPECT_EQ(a.Name, "Profil A") << f.was;
    ASSERT_EQ(a.Count(), 5) << f.was;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(*a.Coord(i), erwartet[static_cast<size_t>(i)]) << f.was << " Punkt " << i;
  }
}

// The first line is the name, whatever it looks like; only the line after it can hold counts.
TEST_F(Profilformen, NamenDieWieZahlenAussehen) {
  const std::string punkte = "1 0.00126\n0.5 0.06\n0 0\n0.5 -0.04\n1 -0.00126\n";
  for (const std::string name : {"2412", "0012 64", "3 2", "1.0 0.0", "63-412"}) {
    TAirfoil a;
    ASSERT_TRUE(a.LoadFromDat(schreibe("z.dat", name + "\n" + punkte))) << name;
    EXPECT_EQ(a.Name, name);
    EXPECT_EQ(a.Count(), 5) << name;
    TAirfoil b;
    ASSERT_TRUE(b.LoadFromDat(schreibe("z.dat", name + "\n3 3\n0 0\n0.5 0.06\n1 0\n0 0\n0.5 -0.04\n1 0\n")))
        << name;
    EXPECT_EQ(b.Name, name);
    EXPECT_EQ(b.Count(), 5) << name;
  }
}

TEST_F(Profilformen, PunktzahlenDieNichtPassen) {
  struct Fall {
    const char* was;
    std::string inhalt;
    int zeile;
  };
  const Fall faelle[] = {
      {"zu wenige Punkte", "P\n61. 61.\n0 0\n0.5 0.06\n1 0\n", 2},
      {"nach Kommentar", "# c\nP\n3 3\n0 0\n0.5 0.06\n1 0\n0 0\n0.5 -0.04\n", 3},
      {"nur die Zählzeile", "P\n31 31\n", 2},
  };
  for (const Fall& f : faelle) {
    TAirfoil a;
    a.Name = "vorher";
    try {
      a.LoadFromDat(schreibe("k.dat", f.inhalt));
      ADD_FAILURE() << f.was << ": keine Fehlermeldung";
    } catch (const ProfilFormatFehler& e) {
      EXPECT_EQ(e.zeile(), f.zeile) << f.was;
      EXPECT_NE(std::string(e.what()).find("Zeile " + std::to_string(f.zeile)), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(a.Name, "vorher") << f.was;
    EXPECT_EQ(a.Count(), 0) << f.was;
  }
  // Coordinates in millimetres may start with a whole-number point: without fitting counts they
  // stay points.
  TAirfoil mm;
  ASSERT_TRUE(mm.LoadFromDat(schreibe("mm.dat", "P mm\n200 3\n100 12\n0 0\n100 -8\n200 -3\n")));
  ASSERT_EQ(mm.Count(), 5);
  EXPECT_EQ(*mm.Coord(0), (TCoord{200, 3}));
}

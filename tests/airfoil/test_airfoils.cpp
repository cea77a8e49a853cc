// TAirfoil as a point list and its two file formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "airfoil/Airfoils.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own under a random name, so that test processes running side by
// side do not share files, and removes it with its contents afterwards.
class Arbeitsordner : public ::testing::Test {
 protected:
  fs::path ordner;
  void SetUp() override {
    std::random_device z;
    ordner = fs::temp_directory_path() / ("skavio_airfoil_" + std::to_string(z()));
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }

  // Binary mode keeps line endings exactly as the test wrote them. The temporary stream closes at
  // the end of its statement, so the file is complete when the path is returned.
  fs::path schreibe(const std::string& name, const std::string& inhalt) {
    fs::path p = ordner / name;
    std::ofstream(p, std::ios::binary) << inhalt;
    return p;
  }
  // Binary here as well, so a comparison sees the CR LF pairs that are really in the file.
  static std::string lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
  }
};

TAirfoil Profil(const std::string& name, std::initializer_list<TCoord> punkte) {
  TAirfoil a;
  a.Name = name;
  for (const TCoord& p : punkte) a.Add(p);
  return a;
}

}  // namespace

// Covers the edges of the index ranges: reading outside the list gives a null pointer, reading a
// characteristic outside its range gives 0, and inserting too far beyond the end throws.
TEST(TAirfoil, ListeUndKennwerte) {
  TAirfoil a;
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(a.Name, "");
  for (int k = 0; k < Kennwert::Anzahl; ++k) EXPECT_EQ(a.Characteristic(k), 0.0);
  EXPECT_EQ(a.Coord(0), nullptr);

  a.Add({1, 0});
  a.Add({0, 0});
  a.Insert(1, {0.5, 0.1});  // before the point at index 1
  a.Insert(3, {1, -0.01});  // index = Count appends
  ASSERT_EQ(a.Count(), 4);
  EXPECT_EQ(*a.Coord(1), (TCoord{0.5, 0.1}));
  EXPECT_EQ(*a.Coord(3), (TCoord{1, -0.01}));
  EXPECT_EQ(a.Coord(4), nullptr);  // index Count yields nothing
  EXPECT_EQ(a.Coord(-1), nullptr);
  // With four points, index 4 would still append; 6 is past that.
  EXPECT_THROW(a.Insert(6, {0, 0}), std::out_of_range);

  a.SetCharacteristic(9, 0.25);
  a.SetCharacteristic(10, 7.0);  // ignored
  a.SetCharacteristic(-1, 7.0);  // ignored
  EXPECT_EQ(a.Characteristic(9), 0.25);
  EXPECT_EQ(a.Characteristic(10), 0.0);
  EXPECT_EQ(a.Characteristic(-1), 0.0);

  // a clone is independent of its original
  a.Name = "P";
  TAirfoil b = a.Clone();
  // Coord hands out a pointer into the list, so this write would show up in a if the clone shared
  // its points.
  b.Coord(0)->Y = 5;
  b.SetCharacteristic(9, 1);
  b.Name = "Q";
  EXPECT_EQ(a.Coord(0)->Y, 0.0);
  EXPECT_EQ(a.Characteristic(9), 0.25);
  EXPECT_EQ(a.Name, "P");
  EXPECT_EQ(b.Count(), 4);
}

// Shows rounding rather than cutting: 0.123456 becomes 0.12346, and 0.000004 vanishes to 0.00000.
// The point at 12.5 shows that coordinates outside 0 to 1 are written unscaled.
TEST(TAirfoil, DatZeilenHabenFuenfNachkommastellen) {
  TAirfoil a = Profil("Test", {{0.5, -0.025}, {1, 0}, {0.123456, 0.000004}, {12.5, -3}});
  EXPECT_EQ(a.DatZeilen(), (std::vector<std::string>{"Test", "0.50000 -0.02500", "1.00000 0.00000",
                                                     "0.12346 0.00000", "12.50000 -3.00000"}));
}

// The coordinates have at most five decimals, so the text form loses nothing and the points read
// back can be compared for exact equality.
TEST_F(Arbeitsordner, DatDateiMitCrLfUndZurueckgelesen) {
  TAirfoil a = Profil("ebene Platte", {{1, 0}, {0.5, 0.0145}, {0, 0}, {0.5, -0.0145}, {1, 0}});
  fs::path p = ordner / "platte.dat";
  a.SaveAsDat(p);
  EXPECT_EQ(lies(p),
            "ebene Platte\r\n1.00000 0.00000\r\n0.50000 0.01450\r\n0.00000 0.00000\r\n"
            "0.50000 -0.01450\r\n1.00000 0.00000\r\n");
  TAirfoil b;
  ASSERT_TRUE(b.LoadFromDat(p));
  EXPECT_EQ(b.Name, a.Name);
  EXPECT_EQ(b.Coords(), a.Coords());
}

TEST(TAirfoil, DxfIstEineKetteVonLinien) {
  TAirfoil a = Profil("x", {{1, 0}, {0.05, 0.05}, {0, -0.0001}});
  std::vector<std::string> z = a.DxfZeilen();
  EXPECT_EQ(std::count(z.begin(), z.end(), "LINE"), 2);
  const std::vector<std::string> erwartet = {
      "0",  "SECTION",  "2",  "ENTITIES", "0",  "LINE",     "8",  "0",        "10", "100.00000",
      "20", " 0.00000", "30", "0.0",      "11", " 5.00000", "21", " 5.00000", "31", "0.0",
      "0",  "LINE",     "8",  "0",        "10", " 5.00000", "20", " 5.00000", "30", "0.0",
      "11", " 0.00000", "21", "-0.01000", "31", "0.0",      "0",  "ENDSEC",   "0",  "EOF"};
  EXPECT_EQ(z, erwartet);

  // A line needs two points; with one or none the section frame is still written, so the file
  // keeps its structure.
  const std::vector<std::string> leer = {"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"};
  EXPECT_EQ(Profil("x", {{1, 0}}).DxfZeilen(), leer);
  EXPECT_EQ(Profil("x", {}).DxfZeilen(), leer);
}

TEST_F(Arbeitsordner, DxfDateiMitCrLf) {
  fs::path p = ordner / "a.dxf";
  Profil("x", {{1, 0}}).SaveAsDxf(p);
  EXPECT_EQ(lies(p), "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

// Each variant describes the same airfoil, so a single list of expected points serves them all,
// and the text in was tells which variant failed.
TEST_F(Arbeitsordner, LiestDateienWieModellbauerSieHaben) {
  struct Fall {
    const char* was;
    std::string inhalt;
  };
  const std::vector<TCoord> erwartet = {{1, 0.00126}, {0.5, 0.06}, {0, 0}, {0.5, -0.04}, {1, -0.00126}};
  // The variants include number forms such as ".5", "1." and "+6E-2". In the last one the byte
  // order mark must not end up in the name, which the comparison with "Profil A" would reveal.
  const Fall faelle[] = {
      {"Leerzeichen, LF", "Profil A\n1 0.00126\n0.5 0.06\n0 0\n0.5 -0.04\n1 -0.00126\n"},
      {"Tabulatoren, CR LF, eingerückt",
       "Profil A\r\n\t1.0\t0.00126\r\n  0.5\t 0.06\r\n0.0 0.0\r\n0.5 -0.04\r\n1.0 -0.00126\r\n"},
      {"Exponenten und Vorzeichen",
       "Profil A\n1.000000 0.1260000E-02\n5e-1 +6E-2\n0.0000000E+00 0.0\n.5 -4e-2\n1. -1.26e-3\n"},
      {"Leerzeilen am Ende und dazwischen, ohne letzten Zeilenumbruch",
       "Profil A\n\n1 0.00126\n0.5 0.06\n   \n0 0\n0.5 -0.04\n1 -0.00126\n\n\n  \n"},
      {"weitere Spalten werden übergangen",
       "Profil A\n1 0.00126 x\n0.5 0.06 1 2 3\n0 0 ; Nase\n0.5 -0.04\n1 -0.00126"},
      {"UTF-8 mit BOM", "\xEF\xBB\xBFProfil A\n1 0.00126\n0.5 0.06\n0 0\n0.5 -0.04\n1 -0.00126\n"},
  };
  for (const Fall& f : faelle) {
    TAirfoil a;
    ASSERT_TRUE(a.LoadFromDat(schreibe("a.dat", f.inhalt))) << f.was;
    EXPECT_EQ(a.Name, "Profil A") << f.was;
    ASSERT_EQ(a.Count(), 5) << f.was;
    for (int i = 0; i < 5; ++i) {
      EXPECT_DOUBLE_EQ(a.Coord(i)->X, erwartet[i].X) << f.was << " Punkt " << i;
      EXPECT_DOUBLE_EQ(a.Coord(i)->Y, erwartet[i].Y) << f.was << " Punkt " << i;
    }
  }
}

// The airfoil is filled before each attempt, so a reader that stored name or points before finding
// the error would be caught by the checks at the end.
TEST_F(Arbeitsordner, FehlerhafteDateienAendernNichts) {
  std::string zehntausend = "viele\n";
  for (int i = 0; i < 10000; ++i) zehntausend += "0.5 0.01\n";
  std::string zuViele = "viele\n";
  // The <= writes one point more than MaxDateiPunkte; HoechstzahlVonPunktenWirdGelesen covers the
  // other side of the limit with exactly that many.
  for (int i = 0; i <= TAirfoil::MaxDateiPunkte; ++i) zuViele += "0.5 0.01\n";
  struct Fall {
    const char* was;
    std::string inhalt;
    int zeile;  // line named in the message, 0 = the file as a whole
  };
  const Fall faelle[] = {
      {"Buchstaben", "P\n1 0\n0.5 abc\n0 0\n", 3},
      {"eine Zahl je Zeile", "P\n1\n0\n0.5\n0.1\n", 2},
      {"Zahl mit Buchstaben dahinter", "P\n1 0\n0.5x 0.1\n", 3},
      {"Dezimalkomma", "P\n1 0\n0,5 0,1\n", 3},
      {"NaN", "P\n1 0\nnan 0.1\n", 3},
      {"unendlich", "P\n1 0\n0.5 inf\n", 3},
      {"zu groß für double", "P\n1 0\n0.5 1e999\n", 3},
      {"leere Datei", "", 0},
      {"nur die Namenszeile", "NACA 0012\n", 0},
      {"Name und Leerzeilen", "NACA 0012\r\n\r\n  \r\n", 0},
      {"10000 Punkte", zehntausend, 0},
      {"ein Punkt zu viel", zuViele, 0},
  };
  for (const Fall& f : faelle) {
    TAirfoil a;
    a.Name = "vorher";
    a.Add({0.25, 0.5});
    fs::path p = schreibe("kaputt.dat", f.inhalt);
    // Caught by hand because the contents of the exception are checked as well. Another exception
    // type is not caught here and fails the test.
    try {
      a.LoadFromDat(p);
      ADD_FAILURE() << f.was << ": keine Fehlermeldung";
    } catch (const ProfilFormatFehler& e) {
      EXPECT_EQ(e.zeile(), f.zeile) << f.was;
      std::string text = e.what();
      // The message has to name the file, and for a bad line its number too, so that the user can
      // find the place.
      EXPECT_NE(text.find(p.string()), std::string::npos) << f.was << ": " << text;
      if (f.zeile > 0) {
        EXPECT_NE(text.find("Zeile " + std::to_string(f.zeile)), std::string::npos) << text;
      }
    }
    EXPECT_EQ(a.Name, "vorher") << f.was;
    ASSERT_EQ(a.Count(), 1) << f.was;
    EXPECT_EQ(*a.Coord(0), (TCoord{0.25, 0.5})) << f.was;
  }
}

// The limit itself is still allowed: MaxDateiPunkte points load completely and none is dropped.
TEST_F(Arbeitsordner, HoechstzahlVonPunktenWirdGelesen) {
  std::string inhalt = "dicht\n";
  for (int i = 0; i < TAirfoil::MaxDateiPunkte; ++i) inhalt += "0.5 0.01\n";
  TAirfoil a;
  ASSERT_TRUE(a.LoadFromDat(schreibe("dicht.dat", inhalt)));
  EXPECT_EQ(a.Count(), TAirfoil::MaxDateiPunkte);
}

// A missing file is an ordinary false, whereas a path that exists but cannot be read as a file
// throws. Both leave the airfoil as it was.
TEST_F(Arbeitsordner, FehlendeDateiAendertNichts) {
  TAirfoil a;
  a.Name = "vorher";
  a.Add({1, 0});
  EXPECT_FALSE(a.LoadFromDat(ordner / "gibtsnicht.dat"));
  EXPECT_EQ(a.Name, "vorher");
  EXPECT_EQ(a.Count(), 1);
  EXPECT_THROW(a.LoadFromDat(ordner), DateiFehler);  // a folder is not a file
  EXPECT_EQ(a.Count(), 1);
}

// The parent folder does not exist and saving is expected not to create it, so both formats must
// report the failure by exception.
TEST_F(Arbeitsordner, SchreibfehlerWirdGemeldet) {
  TAirfoil a = Profil("x", {{1, 0}, {0, 0}});
  EXPECT_THROW(a.SaveAsDat(ordner / "fehlt" / "a.dat"), DateiFehler);
  EXPECT_THROW(a.SaveAsDxf(ordner / "fehlt" / "a.dxf"), DateiFehler);
}

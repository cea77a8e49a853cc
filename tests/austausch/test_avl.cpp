// AVL geometry files, read back by a small parser of the AVL format written for this test.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "Testfluegel.h"
#include "austausch/AvlExport.h"

using namespace skavio;
using namespace skavio::test;
namespace fs = std::filesystem;

namespace {

struct AvlSteuerung {
  std::string name;
  double gain, xhinge, hx, hy, hz, sgnDup;
};
struct AvlSchnitt {
  double xle, yle, zle, chord, ainc;
  std::string afile;
  std::vector<AvlSteuerung> steuerungen;
};
struct AvlGeometrie {
  std::string titel;
  double mach = -1, iysym = -1, sref = 0, cref = 0, bref = 0, xref = 0;
  std::string flaeche;
  bool yduplicate = false;
  double yduplicateWert = -1;
  std::vector<AvlSchnitt> schnitte;
};

std::vector<double> Zahlen(const std::string& zeile) {
  std::istringstream s(zeile);
  std::vector<double> v;
  double x;
  while (s >> x) v.push_back(x);
  return v;
}

// The AVL reading rules: "#" and "!" start comments, blank lines are skipped; title, Mach,
// symmetry, reference area/chord/span and reference point come first, then keyword blocks.
AvlGeometrie LiesAvl(const fs::path& datei) {
  std::ifstream ein(datei);
  std::vector<std::string> z;
  std::string zeile;
  while (std::getline(ein, zeile)) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    const auto a = zeile.find_first_not_of(" \t");
    if (a == std::string::npos || zeile[a] == '#' || zeile[a] == '!') continue;
    z.push_back(zeile.substr(a));
  }
  AvlGeometrie g;
  size_t i = 0;
  g.titel = z.at(i++);
  g.mach = Zahlen(z.at(i++)).at(0);
  g.iysym = Zahlen(z.at(i++)).at(0);
  auto ref = Zahlen(z.at(i++));
  g.sref = ref.at(0), g.cref = ref.at(1), g.bref = ref.at(2);
  g.xref = Zahlen(z.at(i++)).at(0);
  while (i < z.size()) {
    const std::string k = z[i++].substr(0, 4);
    if (k == "SURF") {
      g.flaeche = z.at(i++);
      EXPECT_EQ(Zahlen(z.at(i++)).size(), 4u);  // Nchord Cspace Nspan Sspace
    } else if (k == "YDUP") {
      g.yduplicate = true;
      g.yduplicateWert = Zahlen(z.at(i++)).at(0);
    } else if (k == "SECT") {
      auto v = Zahlen(z.at(i++));
      g.schnitte.push_back({v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), "", {}});
    } else if (k == "AFIL") {
      g.schnitte.back().afile = z.at(i++);
    } else if (k == "CONT") {
      std::istringstream s(z.at(i++));
      AvlSteuerung c;
      s >> c.name >> c.gain >> c.xhinge >> c.hx >> c.hy >> c.hz >> c.sgnDup;
      EXPECT_FALSE(s.fail()) << "CONTROL line";
      g.schnitte.back().steuerungen.push_back(c);
    } else {
      ADD_FAILURE() << "unknown keyword " << z[i - 1];
    }
  }
  return g;
}

// Mean aerodynamic chord of a trapezoid (textbook): 2/3 (a² + ab + b²) / (a + b).
double Mac(double a, double b) {
  return 2.0 / 3.0 * (a * a + a * b + b * b) / (a + b);
}

class Avl : public Austauschordner {};

}  // namespace

TEST_F(Avl, SymmetrischerFluegelAlsRechteHaelfteMitYduplicate) {
  Fluegelzustand z = Testfluegel();
  const Fluegelergebnis e = Berechnet(z);
  const auto dateien = AvlExportieren(ordner / "pfeil.avl", z, e, true);
  const AvlGeometrie g = LiesAvl(ordner / "pfeil.avl");

  // reference values by hand: trapezoids 0..0,4 (0,3 -> 0,22) and 0,4..1 (0,22 -> 0,12)
  const double a1 = 0.4 * (0.3 + 0.22) / 2, a2 = 0.6 * (0.22 + 0.12) / 2;
  EXPECT_NEAR(g.sref, 2 * (a1 + a2), 1e-6);  // 0,412 m²
  EXPECT_NEAR(g.bref, 2.0, 1e-6);
  EXPECT_NEAR(g.cref, (Mac(0.3, 0.22) * a1 + Mac(0.22, 0.12) * a2) / (a1 + a2), 1e-5);
  EXPECT_FLOAT_EQ(static_cast<float>(g.xref), e.XD);  // the trimmed cg
  EXPECT_EQ(g.titel, "pfeil");
  EXPECT_EQ(g.mach, 0.0);
  EXPECT_EQ(g.iysym, 0.0);
  EXPECT_TRUE(g.yduplicate);
  EXPECT_EQ(g.yduplicateWert, 0.0);

  struct Soll {
    double x, y, t, ainc;
    const char* afile;
    std::vector<std::pair<double, double>> steuerung;  // Xhinge, SgnDup of "Gruppe1"
  };
  const Soll soll[] = {{0, 0, 0.3, 0, "pfeil_naca2412.dat", {}},
                       {0.1, 0.4, 0.22, -1, "pfeil_naca2412.dat", {{0.75, 1}}},
                       {0.3, 1.0, 0.12, -3, "pfeil_naca0012.dat", {{0.70, 1}}}};
  ASSERT_EQ(g.schnitte.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const AvlSchnitt& s = g.schnitte[i];
    EXPECT_NEAR(s.xle, soll[i].x, 1e-7) << i;
    EXPECT_NEAR(s.yle, soll[i].y, 1e-7) << i;
    EXPECT_EQ(s.zle, 0.0);
    EXPECT_NEAR(s.chord, soll[i].t, 1e-7) << i;
    EXPECT_NEAR(s.ainc, soll[i].ainc, 1e-7) << i;
    EXPECT_EQ(s.afile, soll[i].afile) << i;
    ASSERT_EQ(s.steuerungen.size(), soll[i].steuerung.size()) << i;
    for (size_t c = 0; c < s.steuerungen.size(); ++c) {
      const AvlSteuerung& st = s.steuerungen[c];
      EXPECT_EQ(st.name, "Gruppe1");
      EXPECT_EQ(st.gain, 1.0);
      EXPECT_NEAR(st.xhinge, soll[i].steuerung[c].first, 1e-7);
      EXPECT_EQ(st.hx, 0.0);
      EXPECT_EQ(st.hy, 0.0);
      EXPECT_EQ(st.hz, 0.0);
      EXPECT_EQ(st.sgnDup, soll[i].steuerung[c].second);
    }
  }

  // each airfoil once, beside the geometry: 61 points in the usual order, the table's ordinates
  EXPECT_EQ(dateien.size(), 4u);  // two airfoils, .mass, .avl
  for (const auto& [datei, zeile] :
       {std::pair{"pfeil_naca2412.dat", 3}, std::pair{"pfeil_naca0012.dat", 5}}) {
    TAirfoil a;
    ASSERT_TRUE(a.LoadFromDat(ordner / datei)) << datei;
    EXPECT_EQ(a.Name + ".dat", z.fluegelliste.zelle(FL::Profil, zeile));
    ASSERT_EQ(a.Count(), 61);
    EXPECT_EQ(*a.Coord(0), (TCoord{1, a.Coord(0)->Y}));
    EXPECT_EQ(*a.Coord(30), (TCoord{0, 0}));
    for (int k = 0; k < 61; ++k)
      EXPECT_NEAR(a.Coord(k)->Y, KommaZahl(z.fluegelliste.zelle(FL::ErsterPunkt + k, zeile)), 5e-6)
          << datei << k;
  }

  // the mass file: the wing's mass at the cg
  std::ifstream m(ordner / "pfeil.mass");
  std::string zeile, letzte;
  while (std::getline(m, zeile))
    if (!zeile.empty() && zeile[0] != '#' && zeile.find('=') == std::string::npos) letzte = zeile;
  const auto werte = Zahlen(letzte);
  ASSERT_EQ(werte.size(), 7u);
  EXPECT_EQ(werte[0], 1.0);  // mass of "Neuer Flügel"
  EXPECT_FLOAT_EQ(static_cast<float>(werte[1]), e.XD);
}

// A wing whose halves differ (here the left flap in a group of its own, deflected differently) is
// written with both halves, y ascending, each flap under its own name.
TEST_F(Avl, UnsymmetrischerFluegelMitBeidenHaelften) {
  Fluegelzustand z = Testfluegel();
  z.klappenliste.setzeZelle(KL::Gruppe, 1, "2");
  z.klappenliste.setzeZelle(KL::Beta, 1, "-5");
  const Fluegelergebnis e = Berechnet(z);
  AvlExportieren(ordner / "schief.avl", z, e, false);
  EXPECT_FALSE(fs::exists(ordner / "schief.mass"));
  const AvlGeometrie g = LiesAvl(ordner / "schief.avl");
  EXPECT_FALSE(g.yduplicate);
  ASSERT_EQ(g.schnitte.size(), 5u);
  const double y[] = {-1, -0.4, 0, 0.4, 1};
  const char* steuerung[] = {"Gruppe2", "Gruppe2", "", "Gruppe1", "Gruppe1"};
  const double xhinge[] = {0.70, 0.75, 0, 0.75, 0.70};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(g.schnitte[i].yle, y[i], 1e-7);
    if (*steuerung[i] == 0) {
      EXPECT_TRUE(g.schnitte[i].steuerungen.empty()) << i;
      continue;
    }
    ASSERT_EQ(g.schnitte[i].steuerungen.size(), 1u) << i;
    EXPECT_EQ(g.schnitte[i].steuerungen[0].name, steuerung[i]);
    EXPECT_NEAR(g.schnitte[i].steuerungen[0].xhinge, xhinge[i], 1e-7);
  }
  EXPECT_NEAR(g.sref, 0.412, 1e-6);
}

// Tables the exchange cannot describe: a message naming the station or field, and no file at all.
TEST_F(Avl, SchlechteTabellenSchreibenNichts) {
  struct Fall {
    const char* was;
    int spalte, zeile;
    bool klappe;
    const char* text;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"negative Tiefe", FL::Tiefe, 4, false, "-0,1", "Knickstelle 4"},
      {"nicht nach y geordnet", FL::Y, 2, false, "-1,5", "Knickstelle 2"},
      {"keine Zahl", FL::Winkel, 5, false, "abc", "Knickstelle 5"},
      {"Klappentiefe über 100", KL::TR, 4, true, "140", "Klappenfeld 4"},
  };
  for (const Fall& f : faelle) {
    Fluegelzustand z = Testfluegel();
    const Fluegelergebnis e = Berechnet(z);
    (f.klappe ? z.klappenliste : z.fluegelliste).setzeZelle(f.spalte, f.zeile, f.text);
    try {
      AvlExportieren(ordner / "x.avl", z, e, true);
      ADD_FAILURE() << f.was;
    } catch (const AustauschFehler& fehler) {
      EXPECT_NE(std::string(fehler.what()).find(f.erwartet), std::string::npos)
          << f.was << ": " << fehler.what();
    }
    EXPECT_EQ(Dateizahl(), 0u) << f.was;
  }
  // a wing without a calculation has no reference values
  Fluegelzustand z = Testfluegel();
  EXPECT_THROW(AvlExportieren(ordner / "x.avl", z, Fluegelergebnis{}, false), AustauschFehler);
  EXPECT_EQ(Dateizahl(), 0u);
}

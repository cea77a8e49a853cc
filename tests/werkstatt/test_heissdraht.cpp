// Hot-wire paths: matched sections, projection to the towers, the machine files.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Werkstattfluegel.h"
#include "werkstatt/Heissdraht.h"

namespace skavio::werkstatt {
namespace {

using test::Fluegelliste;
using test::LiesProfil61;

constexpr const char* N0012 = "eppler_naca0012_61.dat";
constexpr const char* N2412 = "wing_naca2412_61.dat";

TEST(Heissdraht, GeradesFeldOhnePfeilungUndZuspitzungIstAnBeidenTuermenGleich) {
  const auto fl =
      Fluegelliste({{-0.4, 0, 0.25, 2, 40, N2412}, {0, 0, 0.25, 2, 40, N2412}, {0.4, 0, 0.25, 2, 40, N2412}});
  Schneidevorgaben v;
  v.feld = 2;
  v.schnittfuge = 0.8;
  v.beplankung = 0.6;
  v.turmabstand = 900;
  v.blocklage = 120;
  const Schneidepfad p = HeissdrahtPfad(fl, v);
  ASSERT_EQ(p.links.size(), 151u + 2u);
  ASSERT_EQ(p.rechts.size(), p.links.size());
  for (size_t i = 0; i < p.links.size(); ++i) {
    EXPECT_NEAR(p.links[i].x, p.rechts[i].x, 1e-9) << i;
    EXPECT_NEAR(p.links[i].y, p.rechts[i].y, 1e-9) << i;
  }
}

TEST(Heissdraht, ZugespitztesFeldWirdAufDieTuermeVerlaengert) {
  // inner face y = 0: leading edge x 0, chord 300 mm; outer face y = 0,5 m: x 100 mm, chord 150 mm;
  // towers 700 mm apart, inner face 100 mm from the left one. The wire line through both faces
  // reaches the left tower 100/500 of the face distance before the inner face and the right tower
  // 600/500 beyond it.
  const auto fl = Fluegelliste(
      {{-0.5, 0.1, 0.15, 0, 25, N0012}, {0, 0, 0.3, 0, 25, N0012}, {0.5, 0.1, 0.15, 0, 25, N0012}});
  Schneidevorgaben v;
  v.feld = 2;
  v.turmabstand = 700;
  v.blocklage = 100;
  v.punkte = 61;
  const Schneidepfad p = HeissdrahtPfad(fl, v);
  ASSERT_EQ(p.links.size(), 63u);
  const Punkt s = p.verschiebung;
  // the nose (index 30 of the section, 31 with the lead-in): x = 0 at the inner face, 100 at the outer
  // (the table holds single precision: 1e-4 mm)
  EXPECT_NEAR(p.links[31].x - s.x, 0 - 100 * (100.0 / 500.0), 1e-4);
  EXPECT_NEAR(p.rechts[31].x - s.x, 0 + 100 * (600.0 / 500.0), 1e-4);
  // the first point of the cut (upper trailing edge): x 300 and 250 mm, y from the airfoil file
  const double yTE = LiesProfil61(N0012).y[0];
  const double yi = yTE * 300, ya = yTE * 150;
  EXPECT_NEAR(p.links[1].x - s.x, 300 - (250 - 300) * 0.2, 1e-4);
  EXPECT_NEAR(p.rechts[1].x - s.x, 300 + (250 - 300) * 1.2, 1e-4);
  EXPECT_NEAR(p.links[1].y - s.y, yi - (ya - yi) * 0.2, 1e-4);
  EXPECT_NEAR(p.rechts[1].y - s.y, yi + (ya - yi) * 1.2, 1e-4);
  // lead-in 20 mm behind the trailing edge; every point at least 10 mm from the machine axes
  EXPECT_NEAR(p.links[0].x - p.links[1].x, Anlauf, 1e-9);
  for (const auto* l : {&p.links, &p.rechts})
    for (const auto& q : *l) EXPECT_GE(std::min(q.x, q.y), Rand - 1e-9);
}

TEST(Heissdraht, MaschinendateienHabenDieErwartetenZeilen) {
  const auto fl = Fluegelliste(
      {{-0.5, 0.1, 0.15, 0, 25, N0012}, {0, 0, 0.3, 0, 25, N0012}, {0.5, 0.1, 0.15, 0, 25, N0012}});
  Schneidevorgaben v;
  v.feld = 1;
  v.punkte = 21;
  v.vorschub = 250;
  v.vorheizen = 4;
  v.drahtSchalten = true;
  v.name = "Test (1)";
  const Schneidepfad p = HeissdrahtPfad(fl, v);
  const std::string g = GCodeText(p, v);
  std::istringstream s(g);
  std::string zeile;
  std::vector<std::string> zeilen;
  while (std::getline(s, zeile)) {
    ASSERT_FALSE(zeile.empty());
    ASSERT_EQ(zeile.back(), '\r');
    zeile.pop_back();
    zeilen.push_back(zeile);
  }
  // comments, G21, G90, M3, G4 P4, F250, 23 moves, M5, M2
  ASSERT_EQ(zeilen.size(), 3u + 5u + 23u + 2u);
  EXPECT_EQ(zeilen[0], "(Skavio Schneidedaten Test  1 )");
  EXPECT_EQ(zeilen[3], "G21");
  EXPECT_EQ(zeilen[4], "G90");
  EXPECT_EQ(zeilen[5], "M3");
  EXPECT_EQ(zeilen[6], "G4 P4.000");
  EXPECT_EQ(zeilen[7], "F250.000");
  double x, y, u, w;
  ASSERT_EQ(std::sscanf(zeilen[8].c_str(), "G1 X%lf Y%lf U%lf V%lf", &x, &y, &u, &w), 4);
  EXPECT_NEAR(x, p.links[0].x, 5e-4);
  EXPECT_NEAR(w, p.rechts[0].y, 5e-4);
  EXPECT_EQ(zeilen[zeilen.size() - 2], "M5");
  EXPECT_EQ(zeilen.back(), "M2");

  std::istringstream t(XyuvText(p));
  int n = 0;
  while (std::getline(t, zeile)) {
    std::istringstream z(zeile);
    double a[4];
    ASSERT_TRUE(z >> a[0] >> a[1] >> a[2] >> a[3]) << zeile;
    EXPECT_NEAR(a[2], p.rechts[static_cast<size_t>(n)].x, 5e-4);
    ++n;
  }
  EXPECT_EQ(n, 23);
}

TEST(Heissdraht, FalscheEingabenGebenEineMeldung) {
  const auto fl = Fluegelliste(
      {{-0.5, 0.1, 0.15, 0, 25, N0012}, {0, 0, 0.3, 0, 25, N0012}, {0.5, 0.1, 0.15, 0, 25, N0012}});
  struct Fall {
    int feld;
    std::optional<double> turm, block;
    double beplankung;
    int punkte;
    const char* text;
  };
  const Fall faelle[] = {
      {0, {}, {}, 0, 151, "Das Feld 0 gibt es nicht"},
      {3, {}, {}, 0, 151, "Das Feld 3 gibt es nicht"},
      {1, 499, {}, 0, 151, "kürzer als das Feld"},
      {1, 600, 150, 0, 151, "passt nicht zwischen die Türme"},
      {1, {}, {}, 9.5, 151, "ist zu dick"},  // outer face: 150 mm x 12 %, half of it 9 mm
      {1, {}, {}, 0, 150, "Punktzahl 150"},
  };
  for (const auto& f : faelle) {
    Schneidevorgaben v;
    v.feld = f.feld;
    v.turmabstand = f.turm;
    v.blocklage = f.block;
    v.beplankung = f.beplankung;
    v.punkte = f.punkte;
    try {
      HeissdrahtPfad(fl, v);
      ADD_FAILURE() << f.text;
    } catch (const WerkstattFehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.text), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace skavio::werkstatt

// The DXF and SVG forms of a rib sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "Werkstattfluegel.h"
#include "basis/Textdatei.h"
#include "werkstatt/Rippen.h"

namespace skavio::werkstatt {
namespace {

using test::Fluegelliste;

// A small DXF reader of its own: group code / value pairs, POLYLINE ... VERTEX ... SEQEND.
struct DxfLinie {
  std::string ebene;
  // Holds group code 70, where 1 marks a closed polyline; it stays 0 when the code is absent.
  int flags = 0;
  Linie punkte;
};

// Works in two passes: the text is split into code and value pairs first, then the pairs are
// walked to build the lines. Section names are appended to abschnitte and crlf is overwritten.
std::vector<DxfLinie> LiesDxf(const std::string& text, std::vector<std::string>& abschnitte, bool& crlf) {
  std::vector<std::pair<int, std::string>> paare;
  std::istringstream s(text);
  std::string code, wert;
  // Starts true and is cleared for good by the first line that lacks a carriage return.
  crlf = true;
  while (std::getline(s, code) && std::getline(s, wert)) {
    crlf = crlf && !code.empty() && code.back() == '\r' && !wert.empty() && wert.back() == '\r';
    // getline removes only the line feed, so the carriage return has to go before values are
    // compared with names such as VERTEX.
    if (!code.empty() && code.back() == '\r') code.pop_back();
    if (!wert.empty() && wert.back() == '\r') wert.pop_back();
    paare.emplace_back(std::stoi(code), wert);
  }
  std::vector<DxfLinie> linien;
  // Remembers which entity the following codes belong to, because the same code can occur in
  // several. Code 8 inside a vertex, for example, must not overwrite the polyline's layer.
  enum { nichts, polylinie, vertex } in = nichts;
  for (size_t i = 0; i < paare.size(); ++i) {
    const auto& [c, w] = paare[i];
    if (c == 0) {
      if (w == "POLYLINE") {
        linien.emplace_back();
        in = polylinie;
      } else if (w == "VERTEX") {
        linien.back().punkte.emplace_back();
        in = vertex;
      } else {
        in = nichts;
      }
      // The section's name is the value of the pair right after SECTION; at() throws if the text
      // ends there.
      if (w == "SECTION") abschnitte.push_back(paare.at(i + 1).second);
      continue;
    }
    if (in == polylinie && c == 8) linien.back().ebene = w;
    if (in == polylinie && c == 70) linien.back().flags = std::stoi(w);
    if (in == vertex && c == 10) linien.back().punkte.back().x = std::stod(w);
    if (in == vertex && c == 20) linien.back().punkte.back().y = std::stod(w);
  }
  return linien;
}

// Three ribs come out: those at 0 and 0.5 sit on stations of the list, the one at 0.25 lies
// between two different airfoils.
std::vector<Rippe> Beispielrippen() {
  const auto fl = Fluegelliste({{-0.5, 0.05, 0.2, -3, 25, "eppler_naca0012_61.dat"},
                                {0, 0, 0.3, 0, 25, "wing_naca2412_61.dat"},
                                {0.5, 0.05, 0.2, -3, 25, "eppler_naca0012_61.dat"}});
  Rippenvorgaben v;
  v.name = "Prüfflügel";
  v.helling = 4;
  v.holme = {{35, 5, 4, Holmseite::unten}};
  return RippenErzeugen(fl, {0.0f, 0.25f, 0.5f}, v);
}

TEST(Zeichnung, DxfLiestSichZuDenselbenPunktenZurueck) {
  const Zeichnung blatt = Rippenblatt(Beispielrippen());
  std::vector<std::string> abschnitte;
  bool crlf = false;
  const auto linien = LiesDxf(DxfText(blatt), abschnitte, crlf);
  EXPECT_TRUE(crlf);
  EXPECT_EQ(abschnitte, std::vector<std::string>{"ENTITIES"});
  ASSERT_EQ(linien.size(), blatt.linien.size());
  int konturen = 0;
  for (size_t i = 0; i < linien.size(); ++i) {
    EXPECT_EQ(linien[i].ebene, blatt.linien[i].ebene);
    EXPECT_EQ(linien[i].flags, blatt.linien[i].geschlossen ? 1 : 0);
    ASSERT_EQ(linien[i].punkte.size(), blatt.linien[i].punkte.size());
    for (size_t k = 0; k < linien[i].punkte.size(); ++k) {
      // 5e-5 is half a step of the fourth decimal, the largest error that rounding to four places
      // can cause.
      EXPECT_NEAR(linien[i].punkte[k].x, blatt.linien[i].punkte[k].x, 5e-5);
      EXPECT_NEAR(linien[i].punkte[k].y, blatt.linien[i].punkte[k].y, 5e-5);
    }
    konturen += linien[i].ebene == EbeneKontur && linien[i].flags == 1;
  }
  EXPECT_EQ(konturen, 3);  // one closed outline per rib
}

TEST(Zeichnung, RippenStehenUntereinanderOhneUeberlappung) {
  const auto rippen = Beispielrippen();
  const Zeichnung blatt = Rippenblatt(rippen);
  // the outline of each rib lies below the one before, at least the gap apart
  double unterkante = 1e9;
  for (const auto& l : blatt.linien) {
    if (l.ebene != EbeneKontur) continue;
    Grenzen g;
    for (const auto& p : l.punkte) g.dazu(p);
    // The limit starts at 1e9 so that the first rib passes. After an outline with ymin = -20, the
    // next one must stay at or below -20 - RippenAbstandMm.
    EXPECT_LE(g.ymax, unterkante);
    unterkante = g.ymin - RippenAbstandMm;
  }
}

TEST(Zeichnung, SvgLaesstSichZeichnen) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert fehlt";
  std::random_device r;
  // The random suffix keeps test runs at the same time out of each other's folder.
  const auto ordner = std::filesystem::temp_directory_path() / ("skavio_svg_" + std::to_string(r()));
  std::filesystem::create_directories(ordner);
  const Zeichnung blatt = Rippenblatt(Beispielrippen());
  SchreibeDatei(ordner / "r.svg", SvgText(blatt, 5.0));
  // 96 pixels per inch: the sheet's width in mm comes out as that many pixels / 25,4 x 96
  const std::string befehl = "rsvg-convert -d 96 -p 96 -o " + (ordner / "r.png").string() + " " +
                             (ordner / "r.svg").string() + " 2>" + (ordner / "fehler.txt").string();
  EXPECT_EQ(std::system(befehl.c_str()), 0);
  std::ifstream png(ordner / "r.png", std::ios::binary);
  unsigned char kopf[24] = {};
  png.read(reinterpret_cast<char*>(kopf), 24);
  // Stops here if no complete header was written, before the width is decoded.
  ASSERT_EQ(png.gcount(), 24);
  // A PNG starts with an 8-byte signature, then the length and type of the first chunk, so the
  // width sits in bytes 16 to 19, highest byte first.
  const long breite = (kopf[16] << 24) | (kopf[17] << 16) | (kopf[18] << 8) | kopf[19];
  const Grenzen g = blatt.grenzen();
  // The margin of 5 mm counts on both sides, hence the 10: a drawing 100 mm wide gives 110 / 25.4
  // x 96, about 416 pixels.
  EXPECT_NEAR(static_cast<double>(breite), (g.breite() + 10.0) / 25.4 * 96.0, 1.5);
  std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace skavio::werkstatt

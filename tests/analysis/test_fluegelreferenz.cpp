// Whole-wing results against a lifting-surface solution: three flat-plate tailless wings (rectangle,
// straight taper, swept and washed-out flying wing) computed by two independent vortex-lattice codes,
// tests/data/fluegel_referenz (README there). A lifting line is a model of that problem, not the
// problem itself; the tolerances below are the model's, stated once:
//   lift slope dCA          2 % (lifting line against lifting surface: 1-2 % at 31 stations and more)
//   neutral point XN        1 % of the mean chord
//   zero-lift angle A0      1 % (it weighs the twist with the span load, which agrees to about 1 %)
//   zero-lift moment CM0    4 % (the moment of the twist's load pair about the neutral point: a
//                           difference of two moments, so the 1 % of the load doubles, and the
//                           chordwise term of the method adds its share on a swept wing)
//   induced drag, e         0.5 % (the load integral that the lifting line is made for)
//   circulation G(y)        1.5 % of the root value at each of the 15 reference stations
// Untwisted flat wings have no zero-lift angle or moment at all.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Testfluegel.h"
#include "analysis/Fluegelberechnung.h"

using namespace skavio;

namespace {

const std::string Ordner = std::string(SKAVIO_TEST_DATA) + "/fluegel_referenz/";

std::vector<std::vector<std::string>> CsvZeilen(const std::string& datei) {
  std::ifstream f(Ordner + datei);
  std::vector<std::vector<std::string>> zeilen;
  for (std::string z; std::getline(f, z);) {
    if (z.empty() || z[0] == '#') continue;
    std::vector<std::string> felder;
    std::stringstream s(z);
    for (std::string feld; std::getline(s, feld, ',');) felder.push_back(feld);
    zeilen.push_back(felder);
  }
  return zeilen;
}

// quantity -> recommended value of one wing
std::map<std::string, double> Referenzwerte(const std::string& fluegel) {
  std::map<std::string, double> w;
  for (const auto& z : CsvZeilen("reference_values.csv"))
    if (z.size() >= 3 && z[0] == fluegel) w[z[1]] = std::stod(z[2]);
  return w;
}

// The half wing of the file (root, tip; linear between) mirrored into three kink stations.
Fluegelzustand Referenzfluegel(const std::string& fluegel, int N) {
  const auto zeilen = CsvZeilen(fluegel + ".csv");  // header, root, tip
  auto wert = [&](size_t zeile, size_t spalte) { return std::stof(zeilen.at(zeile).at(spalte)); };
  const test::Knick wurzel{0.0f, wert(1, 1), wert(1, 2), wert(1, 3)};
  const test::Knick spitze{wert(2, 0), wert(2, 1), wert(2, 2), wert(2, 3)};
  test::Knick links = spitze;
  links.y = -spitze.y;
  Fluegelzustand z = test::BaueFluegel({links, wurzel, spitze});
  z.Wirbelzahl = N;
  z.masse = 1.0f;
  z.ziel = Auslegungsziel::CA;  // the reference gives the induced drag at CL = 0.5
  z.CA = 0.5f;
  return z;
}

// G = c cl / (2 b) at CL = 0.5 at y_k = s cos(k pi / 16), k = 1..15, mean of both codes.
std::vector<double> Referenzzirkulation(const std::string& fluegel) {
  const auto zeilen = CsvZeilen("circulation_" + fluegel + ".csv");
  const auto& kopf = zeilen.at(0);
  size_t vlm = 0, avl = 0;
  for (size_t i = 0; i < kopf.size(); ++i) {
    if (kopf[i] == "G_CL0.5_vlm") vlm = i;
    if (kopf[i] == "G_CL0.5_avl") avl = i;
  }
  std::vector<double> g;
  for (size_t k = 1; k < zeilen.size(); ++k)
    g.push_back((std::stod(zeilen[k][vlm]) + std::stod(zeilen[k][avl])) / 2);
  return g;
}

}  // namespace

TEST(Fluegelreferenz, DreiNurfluegelGegenWirbelgitter) {
  for (const std::string fluegel : {"W1", "W2", "W3"}) {
    const auto ref = Referenzwerte(fluegel);
    const std::vector<double> G = Referenzzirkulation(fluegel);
    ASSERT_EQ(G.size(), 15u);
    const double mac = ref.at("mac");
    for (int N : {31, 63, 127}) {
      SCOPED_TRACE(fluegel + " N " + std::to_string(N));
      Fluegelzustand z = Referenzfluegel(fluegel, N);
      Fluegelergebnis e;
      SkriptInteraktion ui;
      Fluegelberechnung(z, e, ui);
      ASSERT_TRUE(ui.gezeigt.empty()) << ui.gezeigt[0].text;
      // the planform itself is the reference's
      EXPECT_NEAR(e.F, ref.at("S"), 1e-6);
      EXPECT_NEAR(e.lu, mac, 1e-6);
      EXPECT_NEAR(e.streckung, ref.at("AR"), 1e-5);

      EXPECT_NEAR(e.dCA, ref.at("CLa_per_rad"), 0.02 * ref.at("CLa_per_rad"));
      EXPECT_NEAR(e.XN, ref.at("x_np"), 0.01 * mac);
      if (ref.at("alpha_zl_deg") == 0.0) {
        EXPECT_LT(std::fabs(e.A0), 0.001);
        EXPECT_LT(std::fabs(e.CM0), 1e-5);
      } else {
        EXPECT_NEAR(e.A0, ref.at("alpha_zl_deg"), 0.01 * ref.at("alpha_zl_deg"));
        EXPECT_NEAR(e.CM0, ref.at("Cm0"), 0.04 * ref.at("Cm0"));
      }
      EXPECT_NEAR(e.CA, 0.5, 1e-6);
      EXPECT_NEAR(e.CWI, ref.at("CDi"), 0.005 * ref.at("CDi"));
      EXPECT_NEAR(1.0 / e.guete, ref.at("e"), 0.005 * ref.at("e"));
      // stations 1..N at s cos(nu pi/(N+1)): the reference station k is station k (N+1)/16
      const int schritt = (N + 1) / 16;
      for (int k = 1; k <= 15; ++k)
        EXPECT_NEAR(e.gamma[static_cast<size_t>(k * schritt)], G[static_cast<size_t>(k - 1)], 0.015 * G[7])
            << "k " << k;
    }
  }
}

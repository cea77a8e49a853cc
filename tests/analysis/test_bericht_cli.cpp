// skavio-cli report (text), table and static, run as the user runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliLauf.h"
#include "basis/Textdatei.h"

namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

struct BerichtCli : skavio::test::CliOrdner {
  void SetUp() override {
    CliOrdner::SetUp();
    ASSERT_EQ(Starte("new " + (ordner / "w.flg").string()).code, 0);
  }
  std::string Wing() const { return (ordner / "w.flg").string(); }
};

// The report's number formats, written out here once more: the value times 10^k formed in single
// precision, rounded half to even, divided by 10^k; four decimals at most, no trailing zeros,
// decimal comma.
std::string Vier(float x) {
  volatile float produkt = x * 10000.0f;
  double q = std::nearbyint(produkt) / 10000.0;
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.4f", q);
  std::string s = puffer;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

float Gerundet(float x, float faktor) {
  volatile float produkt = x * faktor;
  return std::nearbyint(produkt) / faktor;
}

std::string Drei(float x) {
  return Vier(Gerundet(x, 1000.0f));
}
std::string Zwei(float x) {
  return Vier(Gerundet(x, 100.0f));
}
std::string Fuenf(float x) {
  return Vier(Gerundet(x, 100000.0f));
}

}  // namespace

// Default wing, entry 0 only: the whole text built from the lines of the report with the values of
// the JSON report of the same wing.
TEST_F(BerichtCli, StandardfluegelBeiwerteWieImJsonBericht) {
  Ablauf js = Starte("report " + Wing() + " --json");
  ASSERT_EQ(js.code, 0) << js.fehler;
  auto j = nlohmann::json::parse(js.aus);
  auto w = [&](const char* name) { return static_cast<float>(j.at(name).get<double>()); };

  const std::vector<std::string> erwartet = {
      "Name des Flügels = w.flg",
      "",
      "Flächeninhalt (F) = " + Vier(w("F")) + " m^2",
      "Flächenbelastung = " + Vier(w("flaechenbelastung")) +
          " kg / m^2  = " + Vier(10.0f * w("flaechenbelastung")) + " g / dm^2",
      "Streckung (^) = " + Vier(w("streckung")),
      "Bezugsflügeltiefe (lu) = " + Vier(w("lu")) + " m",
      "aktuelle Luftdichte (p) = " + Vier(w("rho")) +
          " kg / m^3 in 0 m Höhe",  // the default wing flies at 0 m
      "",
      "Rücklage des Geometrischen Neutralpunktes (XC) = " + Vier(w("XC")) + " m",
      "Rücklage des Elliptischen Neutralpunktes (XE) = " + Vier(w("XE")) + " m",
      "Rücklage des Aerodynamischen Neutralpunktes (XN) = " + Vier(w("XN")) + " m",
      "Rücklage des Druckpunktes=Schwerpunkt (XD) = " + Vier(w("XD")) + " m",
      "Stabilitätsmaß (SM) = " + Zwei(w("SM")) + " %",
      "",
      "Nullauftriebswinkel des gesamten Flügels (A0) = " + Drei(w("A0")) + " Grad",
      "Nullmomentbeiwert des gesamten Flügels (CM0) = " + Fuenf(w("CM0")),
      "Auftriebsanstieg des Flügels (dCA) = " + Fuenf(w("dCA")),
      "Momentanstieg des Flügels (dCM) = " + Fuenf(w("dCM")),
      "",
      "Auftriebsbeiwert des gesamten Flügels (CA) = " + Fuenf(w("CA")),
      "Momentbeiwert des gesamten Flügels (CM) = " + Fuenf(w("CM")),
      "Induzierter Gesamtwiderstandsbeiwert (CWI) = " + Fuenf(w("CWI")),
      "Güte (CWI/CWI ell.) = " + Vier(w("guete")),
      "Rollmomentbeiwert des gesamten Flügels (CL) = " + Fuenf(w("CL")),
      "Induzierter Giermomentbeiwert (CNI) = " + Fuenf(w("CNI")),
      "Geschwindigkeit für den Stationären Flug (v_einsatz) = " + Drei(w("v_einsatz")) + " m/s",
      "",
      "",
      "Info Normierung !",
      "Normierter Wert = Orginal Wert * t / 2 / b! ",
      "",
      "",
  };
  Ablauf text = Starte("report " + Wing() + " --sections 0");
  ASSERT_EQ(text.code, 0) << text.fehler;
  EXPECT_EQ(Zeilen(text.aus), erwartet);
  EXPECT_EQ(text.aus.back(), '\n');
  // the default wing: 1 m x 0,2 m, 1 kg
  EXPECT_NE(text.aus.find("Flächeninhalt (F) = 0,2 m^2\nFlächenbelastung = 5 kg / m^2  = 50 g / dm^2\n"),
            std::string::npos);
}

TEST_F(BerichtCli, OhneAuswahlAlleSechzehnEintraege) {
  Ablauf a = Starte("report " + Wing() + " --stations 7");
  ASSERT_EQ(a.code, 0) << a.fehler;
  auto z = Zeilen(a.aus);
  // name 1, coefficients 27, "Info Normierung" 4, eta N+4, gamma and mue N+3 each, seven more
  // distributions N+2 each, estimated polar 8, four "nicht verfügbar" entries 2 each: 72 + 10 N
  EXPECT_EQ(z.size(), 72u + 70u);
  for (const char* zeile : {"Zahl der Stützstellen = 7", "eta 7) =-0,4619 m", "mue[v]=cm[v]*t[v]/2/b",
                            "Geschätzte Flügelpolare :", "Verteilung der Gesamtwiderstände nicht verfügbar !",
                            "Berechnet Flügelpolare nicht verfügbar !"})
    EXPECT_NE(std::find(z.begin(), z.end(), zeile), z.end()) << zeile;

  Ablauf zwei = Starte("report " + Wing() + " --stations 7 --sections 15,3");
  ASSERT_EQ(zwei.code, 0);
  auto z2 = Zeilen(zwei.aus);
  ASSERT_EQ(z2.size(), 5u + 9u + 2u);
  EXPECT_EQ(z2[5], "Verteilung der Auftriebsbeiwerte");
  EXPECT_EQ(z2[14], "Berechnet Flügelpolare nicht verfügbar !");

  for (const char* falsch : {"16", "x", "1,,2", "-1", ""}) {
    Ablauf f = Starte("report " + Wing() + " --sections '" + falsch + "'");
    EXPECT_EQ(f.code, 1) << falsch;
    EXPECT_NE(f.fehler.find("keine Abschnittsnummer"), std::string::npos) << falsch;
    EXPECT_TRUE(f.aus.empty());
  }
}

TEST_F(BerichtCli, GesamttabelleMitDenOptionenDesBerichts) {
  const fs::path csv = ordner / "t.csv";
  Ablauf a = Starte("table " + Wing() + " " + csv.string() + " --stations 7 --speed 12,5");
  ASSERT_EQ(a.code, 0) << a.fehler;
  auto z = skavio::LeseZeilen(csv);
  ASSERT_GT(z.size(), 10u);
  EXPECT_EQ(z[0].rfind("Wirbelstellen;Y-Koordinate der Stützstelle in Meter;", 0), 0u);
  // Re = v t 70000 = 12,5 * 0,2 * 70000 = 175000 at every station of the rectangular wing
  for (int nu = 1; nu <= 7; ++nu) {
    EXPECT_EQ(z[static_cast<size_t>(nu)].rfind(std::to_string(nu) + ";", 0), 0u);
    EXPECT_NE(z[static_cast<size_t>(nu)].find(";175000;"), std::string::npos) << z[static_cast<size_t>(nu)];
    EXPECT_EQ(z[static_cast<size_t>(nu)].substr(z[static_cast<size_t>(nu)].size() - 3), ";;;");
  }
  EXPECT_EQ(z[8], "---");
  EXPECT_EQ(z[9], "Name des Flügels;w.flg");
  EXPECT_NE(Lies(csv).find("12,5;m/s\r\n"), std::string::npos);

  Ablauf falsch = Starte("table " + Wing() + " " + (ordner / "u.csv").string() + " --stations 8");
  EXPECT_EQ(falsch.code, 1);
  EXPECT_FALSE(fs::exists(ordner / "u.csv"));
}

// Reynolds numbers are whole numbers in the report and the table: at 15,34 m/s the 0,2 m chord of
// the default wing gives Re = 15,34 * 0,2 * 70000 = 214760 at every station, without the false
// decimals that rounding to 4 decimals in single precision gives a six-digit number (214759,98).
TEST_F(BerichtCli, ReynoldszahlenGanzzahlig) {
  Ablauf a = Starte("report " + Wing() + " --stations 7 --speed 15,34 --sections 8");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto z = Zeilen(a.aus);
  const auto kopf = std::find(z.begin(), z.end(), "Verteilung der Re-Zahlen");
  ASSERT_LT(kopf + 7, z.end());
  for (int nu = 1; nu <= 7; ++nu) EXPECT_EQ(*(kopf + nu), "Re " + std::to_string(nu) + ") =214760");

  const fs::path csv = ordner / "re.csv";
  ASSERT_EQ(Starte("table " + Wing() + " " + csv.string() + " --stations 7 --speed 15,34").code, 0);
  const auto t = skavio::LeseZeilen(csv);
  for (int nu = 1; nu <= 7; ++nu)
    EXPECT_NE(t[static_cast<size_t>(nu)].find(";214760;"), std::string::npos) << t[static_cast<size_t>(nu)];
}

TEST_F(BerichtCli, StatikNebenDerFluegeldateiNurMitEinunddreissigWirbeln) {
  // the default wing has 31 stations; at 12,5 m/s the file is w-12_5.txt beside the wing
  Ablauf a = Starte("static " + Wing() + " --speed 12,5");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const fs::path datei = ordner / "w-12_5.txt";
  EXPECT_EQ(a.aus, datei.string() + "\n");
  auto z = skavio::LeseZeilen(datei);
  ASSERT_EQ(z.size(), 19u);
  EXPECT_EQ(z[0], "v in m/s\t12.5");
  EXPECT_EQ(z[1], "v in km/h\t45");
  // station 1: y = 0,5 cos(pi/32) = 0,497592; the chord is 0,2 m everywhere, x of the nose 0
  EXPECT_EQ(z[3].rfind("1\t0.49759\t", 0), 0u) << z[3];
  EXPECT_EQ(z[3].substr(z[3].size() - 6), "\t0\t0.2");
  EXPECT_EQ(z[18].rfind("16\t0\t", 0), 0u) << z[18];

  // another number of stations: message 46, exit 1, nothing written
  fs::remove(datei);
  Ablauf f = Starte("static " + Wing() + " --speed 12,5 --stations 15");
  EXPECT_EQ(f.code, 1);
  EXPECT_NE(f.fehler.find("feste Wirbelzahl von 31"), std::string::npos) << f.fehler;
  EXPECT_FALSE(fs::exists(datei));

  // a target file replaces the name rule
  const fs::path ziel = ordner / "statik.txt";
  Ablauf g = Starte("static " + Wing() + " " + ziel.string() + " --speed 12");
  ASSERT_EQ(g.code, 0) << g.fehler;
  EXPECT_EQ(skavio::LeseZeilen(ziel)[0], "v in m/s\t12");
  EXPECT_FALSE(fs::exists(ordner / "w-12_00000.txt"));
}

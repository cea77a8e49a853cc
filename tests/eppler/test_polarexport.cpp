// Polar files in XFoil's layout and the CSV table: read back the way programs that import XFoil
// polars read them (keywords in the header, columns after the dashed line), against XFoil's own file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliLauf.h"
#include "basis/Textdatei.h"
#include "eppler/Polarexport.h"

using namespace skavio;

namespace {

const std::filesystem::path Referenz =
    std::filesystem::path(SKAVIO_TEST_DATA) / "naca2412_Re1000000_xfoil.pol";

// What an importer takes from a polar file.
struct Gelesen {
  std::string name;
  double re = 0, ncrit = 0;
  std::vector<std::string> spalten;
  std::vector<std::vector<double>> zeilen;
  int kopfzeilen = 0;  // lines up to and including the dashed one
};

double ZahlNach(const std::string& zeile, const std::string& schluessel) {
  const auto pos = zeile.find(schluessel);
  if (pos == std::string::npos) throw std::runtime_error("fehlt: " + schluessel);
  return std::stod(zeile.substr(pos + schluessel.size()));
}

Gelesen PolarLesen(const std::vector<std::string>& zeilen) {
  Gelesen g;
  bool daten = false;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const std::string& z = zeilen[i];
    if (daten) {
      std::istringstream s(z);
      std::vector<double> werte;
      for (double v; s >> v;) werte.push_back(v);
      if (!werte.empty()) g.zeilen.push_back(werte);
    } else if (auto pos = z.find("Calculated polar for:"); pos != std::string::npos) {
      g.name = z.substr(pos + 21);
      g.name.erase(0, g.name.find_first_not_of(' '));
      g.name.erase(g.name.find_last_not_of(' ') + 1);
    } else if (z.find("Re =") != std::string::npos) {
      const auto pos = z.find("Re =");
      std::istringstream s(z.substr(pos + 4));
      double mantisse = 0, exponent = 0;
      std::string e;
      s >> mantisse >> e >> exponent;
      g.re = mantisse * std::pow(10.0, exponent);
      g.ncrit = ZahlNach(z, "Ncrit =");
    } else if (z.find("alpha") != std::string::npos) {
      std::istringstream s(z);
      for (std::string n; s >> n;) g.spalten.push_back(n);
    } else if (z.rfind("  ------", 0) == 0) {
      daten = true;
      g.kopfzeilen = static_cast<int>(i) + 1;
    }
  }
  return g;
}

// Columns of the fixed-width rows: positions of the decimal points.
std::vector<size_t> Punkte(const std::string& zeile) {
  std::vector<size_t> p;
  for (size_t i = 0; i < zeile.size(); ++i)
    if (zeile[i] == '.') p.push_back(i);
  return p;
}

std::unique_ptr<polartype> Handpolare() {
  auto p = std::make_unique<polartype>();
  p->name = "NACA 2412";
  p->reAnzahl = 2;
  p->re[0] = 100000, p->re[1] = 1000000;
  p->winkelAnzahl = 4;
  const float alpha[] = {-4.25f, 0.0f, 3.5f, 10.0f};
  for (int j = 0; j < 4; ++j) {
    p->winkel[j] = alpha[j];
    for (int i = 0; i < 2; ++i) {
      p->ca[i][j] = 0.2371f + 0.10734567f * alpha[j] + 0.01f * i;
      p->cw[i][j] = 0.0056449f + 0.0001234f * j * j;
      p->cm[i][j] = -0.05204f - 0.001f * j;
      p->UT[i][j] = 0.5f;
      p->LT[i][j] = 0.25f;
    }
  }
  p->blaseOben[0][1] = 1;
  p->ca[1][3] = std::numeric_limits<float>::quiet_NaN();  // not converged: left out
  return p;
}

}  // namespace

// Header keywords and the fixed columns stand where XFoil's own file has them.
TEST(Polarexport, XfoilLayoutWieReferenz) {
  const std::vector<std::string> referenz = LeseZeilen(Referenz);
  const auto p = Handpolare();
  const std::vector<std::string> eigen = XfoilPolarZeilen(*p, 1, Oberflaeche::Sauber);

  const Gelesen r = PolarLesen(referenz), e = PolarLesen(eigen);
  EXPECT_EQ(r.name, "NACA 2412");
  EXPECT_DOUBLE_EQ(r.re, 1.0e6);
  EXPECT_EQ(e.name, "NACA 2412");
  EXPECT_DOUBLE_EQ(e.re, 1.0e6);
  EXPECT_DOUBLE_EQ(e.ncrit, 9.0);
  EXPECT_EQ(e.kopfzeilen, r.kopfzeilen);
  ASSERT_EQ(e.spalten.size(), 7u);
  for (size_t i = 0; i < e.spalten.size(); ++i) EXPECT_EQ(e.spalten[i], r.spalten[i]);
  for (const char* schluessel :
       {"Calculated polar for:", "Mach =", "Re =", "Ncrit =", "xtrf =", "Reynolds number"})
    for (int z = 0; z < r.kopfzeilen; ++z) {
      if (referenz[z].find(schluessel) != std::string::npos) {
        EXPECT_EQ(eigen[z].find(schluessel), referenz[z].find(schluessel)) << schluessel;
      }
    }
  const auto punkte = Punkte(eigen[r.kopfzeilen]);
  const auto punkteReferenz = Punkte(referenz[r.kopfzeilen]);
  ASSERT_EQ(punkte.size(), 7u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(punkte[i], punkteReferenz[i]) << "Spalte " << i;
}

// alpha, CL, CD and CM read back to the printed digits; a point with NaN is left out.
TEST(Polarexport, WerteZurueckgelesen) {
  const auto p = Handpolare();
  for (int re = 0; re < 2; ++re) {
    const Gelesen g = PolarLesen(XfoilPolarZeilen(*p, re, Oberflaeche::Sauber));
    ASSERT_EQ(g.zeilen.size(), re == 0 ? 4u : 3u);
    EXPECT_DOUBLE_EQ(g.re, p->re[re]);
    for (size_t j = 0; j < g.zeilen.size(); ++j) {
      const auto& z = g.zeilen[j];
      ASSERT_EQ(z.size(), 7u);
      EXPECT_NEAR(z[0], p->winkel[j], 0.5e-3 + 1e-9);
      EXPECT_NEAR(z[1], p->ca[re][j], 0.5e-4 + 1e-9);
      EXPECT_NEAR(z[2], p->cw[re][j], 0.5e-5 + 1e-9);
      EXPECT_EQ(z[3], 0.0);
      EXPECT_NEAR(z[4], p->cm[re][j], 0.5e-4 + 1e-9);
      EXPECT_DOUBLE_EQ(z[5], 0.5);   // transition upper: 1 - UT
      EXPECT_DOUBLE_EQ(z[6], 0.75);  // lower: 1 - LT
    }
  }
  EXPECT_DOUBLE_EQ(PolarLesen(XfoilPolarZeilen(*p, 0, Oberflaeche::LeichteVereisung)).ncrit,
                   Art(Oberflaeche::LeichteVereisung).ncrit);
  EXPECT_LT(Art(Oberflaeche::StarkeVereisung).ncrit, Art(Oberflaeche::Verschmutzt).ncrit);
}

// A value wider than its column (an analysis far outside its range) must not run into the column
// before it: every row keeps its seven numbers.
TEST(Polarexport, BreiteWerteBleibenGetrennt) {
  struct Fall {
    float winkel, ca, cw, cm;
  };
  const Fall faelle[] = {{-98.0f, -12345.5f, 0.25f, -0.5f},
                         {5.0f, 0.5f, -1234.25f, -0.5f},
                         {5.0f, 0.5f, 0.25f, -1234.5f},
                         {-50.0f, -1000.25f, -999.5f, -1000.5f}};
  for (const Fall& f : faelle) {
    auto p = Handpolare();
    p->winkel[0] = f.winkel, p->ca[0][0] = f.ca, p->cw[0][0] = f.cw, p->cm[0][0] = f.cm;
    const Gelesen g = PolarLesen(XfoilPolarZeilen(*p, 0, Oberflaeche::Sauber));
    ASSERT_EQ(g.zeilen.size(), 4u);
    const auto& z = g.zeilen[0];
    ASSERT_EQ(z.size(), 7u) << f.ca << " " << f.cw << " " << f.cm;
    EXPECT_EQ(z[0], f.winkel);  // all values are exact in binary and in the printed decimals
    EXPECT_EQ(z[1], f.ca);
    EXPECT_EQ(z[2], f.cw);
    EXPECT_EQ(z[4], f.cm);
  }
}

TEST(Polarexport, CsvMitSemikolonUndKomma) {
  const auto p = Handpolare();
  const std::vector<std::string> z = PolarCsvZeilen(*p);
  ASSERT_EQ(z.size(), 1u + 4u + 3u);
  EXPECT_EQ(z[0], "Re;Alfa;Ca;Cw;Cm;Xtr oben;Xtr unten;Blase oben;Blase unten;Abriss");
  EXPECT_EQ(z[1].substr(0, 16), "100000;-4,25;-0,");
  std::vector<std::string> felder;
  std::istringstream s(z[2]);
  for (std::string f; std::getline(s, f, ';');) felder.push_back(f);
  ASSERT_EQ(felder.size(), 10u);
  EXPECT_EQ(felder[0], "100000");
  EXPECT_EQ(felder[1], "0");
  EXPECT_EQ(felder[2], "0,2371");
  const auto zahl = [](std::string t) {
    EXPECT_EQ(t.find('.'), std::string::npos) << t;
    if (auto k = t.find(','); k != std::string::npos) t[k] = '.';
    return std::stod(t);
  };
  EXPECT_FLOAT_EQ(zahl(felder[3]), p->cw[0][1]);
  EXPECT_FLOAT_EQ(zahl(felder[4]), p->cm[0][1]);
  EXPECT_EQ(felder[5], "0,5");
  EXPECT_EQ(felder[6], "0,75");
  EXPECT_EQ(felder[7], "1");  // upper bubble
  EXPECT_EQ(felder[8], "0");
  EXPECT_EQ(felder[9], "0");  // no stall
  EXPECT_EQ(z[5].substr(0, 10), "1000000;-4");
}

// A point past the stall the analysis can follow stays in the CSV with its mark and is left out of
// the XFoil polar, whose readers take every row as a valid point.
TEST(Polarexport, AbrissMarkiertUndNichtInXfoilDatei) {
  auto p = Handpolare();
  p->abriss[0][3] = 1;  // 10 degrees at Re 100000
  const Gelesen g = PolarLesen(XfoilPolarZeilen(*p, 0, Oberflaeche::Sauber));
  ASSERT_EQ(g.zeilen.size(), 3u);
  EXPECT_EQ(g.zeilen[2][0], 3.5);
  EXPECT_EQ(PolarLesen(XfoilPolarZeilen(*p, 1, Oberflaeche::Sauber)).zeilen.size(),
            3u);  // the other Re as before
  const std::vector<std::string> csv = PolarCsvZeilen(*p);
  ASSERT_EQ(csv.size(), 1u + 4u + 3u);
  EXPECT_EQ(csv[4].substr(0, 10), "100000;10;");
  EXPECT_EQ(csv[4].substr(csv[4].size() - 2), ";1");
  EXPECT_EQ(csv[3].substr(csv[3].size() - 2), ";0");
}

class PolarexportCli : public test::CliOrdner {};

// Two Reynolds numbers with the same whole part wrote the same file name: the second polar replaced
// the first.
TEST_F(PolarexportCli, GleicheGanzeReZahlUeberschreibtNichts) {
  auto p = Handpolare();
  p->re[0] = 100000.25f, p->re[1] = 100000.75f;
  p->ca[1][0] = 1.5f;  // tells the two polars apart
  const auto dateien = XfoilPolarenSpeichern(*p, Oberflaeche::Sauber, (ordner / "n").string());
  ASSERT_EQ(dateien.size(), 2u);
  EXPECT_EQ(dateien[0], ordner / "n_Re100000.pol");
  EXPECT_EQ(dateien[1], ordner / "n_Re100000_2.pol");
  // 0.2371 + 0.10734567 * (-4.25) = -0.21912, printed to four decimals
  EXPECT_DOUBLE_EQ(PolarLesen(LeseZeilen(dateien[0])).zeilen[0][1], -0.2191);
  EXPECT_DOUBLE_EQ(PolarLesen(LeseZeilen(dateien[1])).zeilen[0][1], 1.5);
}

// The command writes one polar file per Reynolds number, the CSV and the chart; its numbers are those
// of the JSON output of the same computation.
TEST_F(PolarexportCli, DateienUndBild) {
  const std::string profil = std::string(SKAVIO_TEST_DATA) + "/eppler_naca2412_61.dat";
  const std::string rechnung = "polar " + profil + " --re 200000,400000 --alpha -2:4:2";
  const auto a = Starte(rechnung + " --save-polar " + (ordner / "n").string() + " --save-csv " +
                        (ordner / "n.csv").string() + " --chart cd-ca --png " + (ordner / "n.png").string() +
                        " --size 640x320 --grid linien");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto json = Starte(rechnung + " --json");
  ASSERT_EQ(json.code, 0) << json.fehler;
  const auto j = nlohmann::json::parse(json.aus);

  for (int re = 0; re < 2; ++re) {
    const auto datei = ordner / (re == 0 ? "n_Re200000.pol" : "n_Re400000.pol");
    ASSERT_TRUE(std::filesystem::exists(datei)) << datei;
    const Gelesen g = PolarLesen(LeseZeilen(datei));
    EXPECT_EQ(g.name, "NACA 2412");
    ASSERT_EQ(g.zeilen.size(), 4u);
    for (size_t w = 0; w < 4; ++w) {
      EXPECT_NEAR(g.zeilen[w][1], j["ca"][re][w].get<double>(), 0.5e-4 + 1e-7);
      EXPECT_NEAR(g.zeilen[w][2], j["cw"][re][w].get<double>(), 0.5e-5 + 1e-8);
    }
  }
  EXPECT_EQ(LeseZeilen(ordner / "n.csv").size(), 1u + 2u * 4u);
  const std::string png = Lies(ordner / "n.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(static_cast<unsigned char>(png[18]) * 256 + static_cast<unsigned char>(png[19]), 640);
  EXPECT_EQ(static_cast<unsigned char>(png[22]) * 256 + static_cast<unsigned char>(png[23]), 320);
}

TEST_F(PolarexportCli, FalscheBildoptionenAendernNichts) {
  const std::string profil = std::string(SKAVIO_TEST_DATA) + "/eppler_naca2412_61.dat";
  const std::string png = (ordner / "n.png").string();
  for (const std::string& fehler : std::vector<std::string>{
           " --chart polar --png " + png, " --chart cd-ca", " --chart v --png " + png + " --cd-max 3",
           " --chart v --png " + png + " --size 10x10", " --chart v --png " + png + " --grid fein"}) {
    const auto a = Starte("polar " + profil + " --re 200000 --alpha 0:2:1" + fehler);
    EXPECT_EQ(a.code, 1) << fehler;
    EXPECT_FALSE(a.fehler.empty()) << fehler;
    EXPECT_FALSE(std::filesystem::exists(png)) << fehler;
  }
}

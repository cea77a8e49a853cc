// skavio-cli report --profile-drag, run as the user runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CliLauf.h"
#include "Rechteckfluegel.h"
#include "Testfluegel.h"
#include "analysis/Profilwiderstaende.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

struct CliProfilwiderstand : test::CliOrdner {
  std::string datei;
  void SetUp() override {
    CliOrdner::SetUp();
    Fluegelzustand z = test::Nurfluegel();
    z.Wirbelzahl = 15;
    z.anstellwinkel = 3.0f;
    z.masse = 1.2f;
    datei = (ordner / "w.flg").string();
    SchreibeFluegeldatei(datei, z);
  }
};

}  // namespace

TEST_F(CliProfilwiderstand, JsonMitDenProfilwiderstaenden) {
  test::Ablauf a = Starte("report " + datei + " --json --profile-drag");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  for (const char* feld : {"cwpRoh", "cwp", "cwg", "blaseOben", "blaseUnten", "totalAbloesung"})
    ASSERT_EQ(j.at(feld).size(), 15u) << feld;
  for (const char* wert : {"CWP", "CWG", "gleitzahl", "steigzahl", "vs", "gleitwinkel", "CN"})
    ASSERT_TRUE(j.at(wert).is_number()) << wert;
  const double CA = j["CA"], CWG = j["CWG"], CWP = j["CWP"], CWI = j["CWI"];
  EXPECT_NEAR(CWG - CWP, CWI, 1e-5);
  EXPECT_NEAR(j["gleitzahl"].get<double>(), CA / CWG, 1e-3 * CA / CWG);
  EXPECT_NEAR(j["gleitwinkel"].get<double>(), std::atan(CWG / CA), 1e-6);
  for (const auto& f : j["blaseOben"]) EXPECT_TRUE(f == 0 || f == 1);

  // a dirtier surface never lowers the drag; without bubbles it is not higher
  a = Starte("report " + datei + " --json --profile-drag --surface 9");
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_GT(nlohmann::json::parse(a.aus)["CWP"].get<double>(), CWP);
  a = Starte("report " + datei + " --json --profile-drag --no-bubbles");
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_LE(nlohmann::json::parse(a.aus)["CWP"].get<double>(), CWP);

  // without the option the record has no profile-drag keys
  a = Starte("report " + datei + " --json");
  EXPECT_FALSE(nlohmann::json::parse(a.aus).contains("CWP"));
}

TEST_F(CliProfilwiderstand, TextberichtUndFalscheOptionen) {
  test::Ablauf a = Starte("report " + datei + " --profile-drag --sections 12,15");
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_NE(a.aus.find("Verteilung der Profilwiderstandsbeiwerte / nicht normiert!"), std::string::npos);
  EXPECT_NE(a.aus.find("Mit Hilfe von Eppler berechnete Flügelpolare :"), std::string::npos);
  EXPECT_NE(a.aus.find("Gleitzahl (E) = "), std::string::npos);
  EXPECT_EQ(a.aus.find("nicht verfügbar"), std::string::npos);

  a = Starte("report " + datei + " --sections 12,15");
  EXPECT_NE(a.aus.find("Berechnet Flügelpolare nicht verfügbar !"), std::string::npos);

  a = Starte("report " + datei + " --profile-drag --surface 3");
  EXPECT_EQ(a.code, 1);
  EXPECT_NE(a.fehler.find("0, 5, 7 oder 9"), std::string::npos);
  EXPECT_NE(Starte("report " + datei + " --surface 5").code, 0);  // only with --profile-drag
}

// Without --surface the commands use the surface state saved with the wing, as the chart does; the
// option still overrides it. table fills its drag columns with --profile-drag.
TEST_F(CliProfilwiderstand, GespeicherteOberflaeche) {
  Fluegelzustand z = test::Nurfluegel();
  z.Wirbelzahl = 15;
  z.anstellwinkel = 3.0f;
  z.masse = 1.2f;
  z.oberflaeche = Oberflaeche::StarkeVereisung;  // code 9
  const std::string eis = (ordner / "eis.flg").string();
  SchreibeFluegeldatei(eis, z);
  auto cwp = [&](const std::string& argumente) {
    test::Ablauf a = Starte(argumente);
    EXPECT_EQ(a.code, 0) << argumente << "\n" << a.fehler;
    return a.code == 0 ? nlohmann::json::parse(a.aus)["CWP"].get<double>() : -1.0;
  };
  const double sauber = cwp("report " + datei + " --json --profile-drag");
  const double vereist = cwp("report " + datei + " --json --profile-drag --surface 9");
  EXPECT_GT(vereist, sauber);
  EXPECT_EQ(cwp("report " + eis + " --json --profile-drag"), vereist);
  EXPECT_EQ(cwp("report " + eis + " --json --profile-drag --surface 0"), sauber);

  // speed polar: one point at the trimmed lift of the report
  auto polarCwp = [&](const std::string& argumente) {
    test::Ablauf a = Starte(argumente);
    EXPECT_EQ(a.code, 0) << argumente << "\n" << a.fehler;
    return a.code == 0 ? nlohmann::json::parse(a.aus)["CWP"][0].get<double>() : -1.0;
  };
  EXPECT_EQ(polarCwp("speedpolar " + eis + " --ca 0,3:0,3:0,1 --json"),
            polarCwp("speedpolar " + datei + " --ca 0,3:0,3:0,1 --json --surface 9"));

  // table: the three drag columns are filled only with --profile-drag, with the report's values
  const fs::path ohne = ordner / "ohne.csv", mit = ordner / "mit.csv";
  ASSERT_EQ(Starte("table " + eis + " " + ohne.string()).code, 0);
  test::Ablauf a = Starte("table " + eis + " " + mit.string() + " --profile-drag");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto leer = LeseZeilen(ohne), voll = LeseZeilen(mit);
  const auto j = nlohmann::json::parse(Starte("report " + eis + " --json --profile-drag").aus);
  for (int nu = 1; nu <= 15; ++nu) {
    const std::string& l = leer[static_cast<size_t>(nu)];
    const std::string& v = voll[static_cast<size_t>(nu)];
    EXPECT_EQ(l.substr(l.size() - 3), ";;;") << l;
    // the last three columns: cwp raw, cwp, cwg
    const std::string cwg = v.substr(v.rfind(';') + 1);
    ASSERT_FALSE(cwg.empty()) << v;
    EXPECT_NEAR(KommaZahl(cwg), j["cwg"][static_cast<size_t>(nu - 1)].get<double>(), 5.1e-5) << v;
  }
  EXPECT_NE(Starte("table " + eis + " " + (ordner / "x.csv").string() + " --surface 9").code, 0);
}

// The drag of a station is what the polar command gives for the same 61-point section at the
// station's angle and Reynolds number (the polar driver's own path through the analysis).
TEST_F(CliProfilwiderstand, StationGleichPolarbefehl) {
  Fluegelzustand z = test::Rechteckfluegel("wing_naca2412_61.dat", 7);
  z.anstellwinkel = 3.0f;
  z.masse = 0.8f;
  const std::string rechteck = (ordner / "r.flg").string();
  SchreibeFluegeldatei(rechteck, z);
  test::Ablauf a = Starte("report " + rechteck + " --json --profile-drag");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  const int nu = 2;  // between the kinks at 0 and 1 m (all three rows alike)
  const double eta = j["eta"][nu - 1], ai = j["ai"][nu - 1], re = j["re"][nu - 1];
  const float alpha = 3.0f + 0.0f - 57.3f * static_cast<float>(ai);

  const Stationsprofil p = StationsProfil(z.fluegelliste, static_cast<float>(eta));
  std::ofstream dat(ordner / "schnitt.dat");
  dat << "Schnitt\n";
  auto punkt = [](float x) {  // shortest text of the float, with a decimal point for the file
    std::string t = GleitText(x);
    for (char& c : t)
      if (c == ',') c = '.';
    return t;
  };
  for (int k = 0; k < FL::Punkte; ++k) dat << punkt(p.x[k]) << ' ' << punkt(p.y[k]) << '\n';
  dat.close();
  const std::string winkel = GleitText(alpha);
  a = Starte({"polar", (ordner / "schnitt.dat").string(), "--no-smooth", "--re",
              std::to_string(static_cast<long>(re)), "--alpha", winkel + ":" + winkel + ":1", "--json"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto polar = nlohmann::json::parse(a.aus);
  ASSERT_EQ(polar["x"].size(), 61u);
  EXPECT_FLOAT_EQ(j["cwpRoh"][nu - 1].get<float>(), polar["cw"][0][0].get<float>());
}

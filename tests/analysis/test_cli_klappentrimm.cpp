// skavio-cli report/speedpolar --trim-group, run as the user runs them, checked against the
// ordinary commands: the edit that sets the deflection by hand, the plain report and the polar of
// the section with the same flap.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CliLauf.h"
#include "Testfluegel.h"
#include "analysis/Profilwiderstaende.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;

namespace {

struct CliKlappentrimm : test::CliOrdner {
  const std::string beispiel = std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg";  // elevons: group 1

  nlohmann::json Json(const std::string& argumente) {
    test::Ablauf a = Starte(argumente);
    EXPECT_EQ(a.code, 0) << argumente << ": " << a.fehler;
    return a.code == 0 ? nlohmann::json::parse(a.aus) : nlohmann::json{};
  }
};

std::string Punkt(float x) {  // shortest text of the float with a decimal point
  std::string t = GleitText(x);
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

}  // namespace

// The deflection the report finds, set by hand with "edit" on one elevon field, gives in the plain
// report at the same CA the fixed cg; in speed mode the speed is the one asked for.
TEST_F(CliKlappentrimm, BerichtVonHandNachvollziehbar) {
  const auto j = Json("report " + beispiel + " --trim-group 1 --xd 0.24 --ca 0.5 --stations 31 --json");
  ASSERT_TRUE(j.at("trimmbar").get<bool>());
  const float beta = j.at("klappenausschlag").get<float>();
  const double lu = j["lu"];
  EXPECT_NEAR(j["XD"].get<double>(), 0.24, 1e-3 * lu);
  EXPECT_DOUBLE_EQ(j["CA"].get<double>(), 0.5);

  const std::string hand = (ordner / "hand.flg").string();
  test::Ablauf a = Starte({"edit", beispiel, hand, "--do", "bar=0.8", "--do", "ausschlag=" + Punkt(beta)});
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto g = Json("report " + hand + " --ca 0.5 --stations 31 --json");
  EXPECT_NEAR(g["XD"].get<double>(), 0.24, 1e-3 * lu);
  EXPECT_NEAR(g["anstellwinkel"].get<double>(), j["anstellwinkel"].get<double>(), 1e-3);
  // both elevons moved, the inner fields did not
  EXPECT_FLOAT_EQ(g["beta"][1].get<float>(), beta);
  EXPECT_FLOAT_EQ(g["beta"][29].get<float>(), beta);
  EXPECT_FLOAT_EQ(g["beta"][15].get<float>(), 0.0f);

  const auto v = Json("report " + beispiel + " --trim-group 1 --xd 0.24 --speed 11 --json");
  ASSERT_TRUE(v.at("trimmbar").get<bool>());
  EXPECT_NEAR(v["v_einsatz"].get<double>(), 11.0, 1e-3);
  EXPECT_NEAR(v["XD"].get<double>(), 0.24, 1e-3 * lu);

  // the text report names the group and the deflection
  a = Starte("report " + beispiel + " --trim-group 1 --xd 0,24 --ca 0,5 --stations 31 --sections 0");
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_EQ(a.aus.rfind("Klappentrimm: Gruppe 1, Schwerpunkt 0,24 m, Klappenausschlag ", 0), 0u) << a.aus;
  EXPECT_EQ(a.aus.find("nicht trimmbar"), std::string::npos);
}

// The drag of a station inside the elevon is what the polar command gives for that section with
// the same flap, deflected by the trim, at the station's angle and Reynolds number.
TEST_F(CliKlappentrimm, ProfilwiderstandMitAusgeschlagenerKlappe) {
  Fluegelzustand z = test::Nurfluegel();
  z.klappenliste.setzeZelle(KL::Gruppe, 1, "1");
  z.klappenliste.setzeZelle(KL::Gruppe, 4, "1");
  z.Wirbelzahl = 15;
  z.masse = 1.2f;
  const std::string datei = (ordner / "w.flg").string();
  SchreibeFluegeldatei(datei, z);
  const auto j = Json("report " + datei + " --trim-group 1 --xd 0.2 --ca 0.6 --profile-drag --json");
  ASSERT_TRUE(j.at("trimmbar").get<bool>());
  const float beta = j["klappenausschlag"];
  ASSERT_GT(std::fabs(beta), 0.5f);
  const int nu = 2;  // y = 1.2 cos(2 pi/16) = 1.109 m, inside the right elevon (0.5 .. 1.2 m)
  EXPECT_FLOAT_EQ(j["beta"][nu - 1].get<float>(), beta);
  const float eta = j["eta"][nu - 1], ai = j["ai"][nu - 1], re = j["re"][nu - 1];
  const float tiefe = j["klappenTiefe"][nu - 1], verwindung = j["verwindung"][nu - 1];
  EXPECT_NEAR(tiefe, 25.0f + (20.0f - 25.0f) * (eta - 0.5f) / 0.7f, 1e-4f);
  const float alpha = j["anstellwinkel"].get<float>() + verwindung - 57.3f * ai;

  // the section as the command read it from the file (the file keeps the ordinates it writes)
  Fluegelzustand gelesen;
  SkriptInteraktion ui;
  ASSERT_TRUE(FluegelLaden(datei, gelesen, ui, [] {}));
  const Stationsprofil p = StationsProfil(gelesen.fluegelliste, eta);
  std::ofstream dat(ordner / "schnitt.dat");
  dat << "Schnitt\n";
  for (int k = 0; k < FL::Punkte; ++k) dat << Punkt(p.x[k]) << ' ' << Punkt(p.y[k]) << '\n';
  dat.close();
  const std::string winkel = Punkt(alpha);
  const test::Ablauf a =
      Starte({"polar", (ordner / "schnitt.dat").string(), "--no-smooth", "--re",
              std::to_string(static_cast<long>(re)), "--alpha", winkel + ":" + winkel + ":1", "--flap",
              Punkt(tiefe) + "," + Punkt(beta), "--json"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto polar = nlohmann::json::parse(a.aus);
  ASSERT_FALSE(polar.empty());
  EXPECT_FLOAT_EQ(j["cwpRoh"][nu - 1].get<float>(), polar["cw"][0][0].get<float>());
}

// The group-trimmed speed polar: the deflection per point, the cg held at every trimmed point,
// and a range that stops short of what the slow points need: those are "nicht trimmbar" at the
// limit while the others keep their deflection.
TEST_F(CliKlappentrimm, Geschwindigkeitspolare) {
  const std::string basis = "speedpolar " + beispiel + " --trim-group 1 --xd 0.24 --speed 8:14:2 --json";
  const auto j = Json(basis);
  ASSERT_EQ(j.at("klappenausschlag").size(), 4u);
  EXPECT_EQ(j["trimmgruppe"], 1);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NE(j["status"][i], "nicht trimmbar") << i;
    EXPECT_NEAR(j["XD"][i].get<double>(), 0.24, 2e-4) << i;
    if (i > 0) {
      EXPECT_GT(j["klappenausschlag"][i].get<double>(), j["klappenausschlag"][i - 1].get<double>());
    }
  }
  // the ordinary polar has no deflection and moves the cg
  const auto s = Json("speedpolar " + beispiel + " --speed 8:14:2 --json");
  EXPECT_FALSE(s.contains("klappenausschlag"));
  EXPECT_GT(s["XD"][0].get<double>() - s["XD"][3].get<double>(), 1e-3);

  const float grenze = 0.5f * (j["klappenausschlag"][1].get<float>() + j["klappenausschlag"][2].get<float>());
  const auto n = Json(basis + " --beta-range=" + Punkt(grenze) + ",25");
  for (size_t i = 0; i < 4; ++i) {
    const bool reicht = i >= 2;
    EXPECT_EQ(n["status"][i] == "nicht trimmbar", !reicht) << i;
    if (reicht) {
      EXPECT_NEAR(n["klappenausschlag"][i].get<double>(), j["klappenausschlag"][i].get<double>(), 1e-3) << i;
    } else {
      EXPECT_FLOAT_EQ(n["klappenausschlag"][i].get<float>(), grenze) << i;
    }
  }

  const auto csv = ordner / "p.csv";
  test::Ablauf a =
      Starte("speedpolar " + beispiel + " --trim-group 1 --xd 0,24 --ca 0,2:0,4:0,2 --csv " + csv.string());
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_NE(Lies(csv).find(";XD in m;Klappenausschlag in Grad;Status;"), std::string::npos);
}

// Bad input names the value, computes nothing (no output) and ends with code 1; options that do
// not go together are a usage error (code 2).
TEST_F(CliKlappentrimm, FalscheEingaben) {
  struct Fall {
    std::string argumente, meldung;
  };
  const std::string r = "report " + beispiel + " --json ", p = "speedpolar " + beispiel + " --json ";
  const Fall faelle[] = {
      {r + "--trim-group 7 --xd 0.24 --ca 0.5", "Klappengruppe 7"},
      {r + "--trim-group 100 --xd 0.24 --ca 0.5", "\"100\" ist keine Klappengruppe"},
      {r + "--trim-group x --xd 0.24 --ca 0.5", "\"x\" ist keine Klappengruppe"},
      {r + "--trim-group 1 --xd 9 --ca 0.5", "Schwerpunktlage 9 m"},
      {r + "--trim-group 1 --xd 0.24 --ca 0.5 --beta-range 5,5", "5 bis 5 Grad"},
      {r + "--trim-group 1 --xd 0.24 --ca 0.5 --beta-range 5", "--beta-range: \"5\""},
      {r + "--trim-group 1 --xd 0.24 --ca 0.5 --beta-range=-95,0", "-95 bis 0 Grad"},
      {r + "--trim-group 1 --ca 0.5", "--xd"},
      {p + "--trim-group 7 --xd 0.24 --ca 0.2:0.6:0.2", "Klappengruppe 7"},
      {p + "--trim-group 1 --xd 0.24 --ca 0.2:0.6:0.2 --beta-range=10,-10", "10 bis -10 Grad"},
      {p + "--trim-group 1 --xd=-5 --speed 8:10:1", "Schwerpunktlage -5 m"},
  };
  for (const Fall& f : faelle) {
    const test::Ablauf a = Starte(f.argumente);
    EXPECT_EQ(a.code, 1) << f.argumente;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << a.fehler;
    EXPECT_EQ(a.aus, "") << f.argumente;
  }
  EXPECT_EQ(Starte(r + "--xd 0.24 --ca 0.5").code, 2);  // two targets without a trim group
  EXPECT_EQ(Starte(r + "--trim-group 1 --xd 0.24 --alpha 3").code, 2);
  EXPECT_EQ(Starte(p + "--xd 0.24 --ca 0.2:0.6:0.2").code, 2);
  EXPECT_EQ(Starte(p + "--beta-range=-5,5 --ca 0.2:0.6:0.2").code, 2);
}

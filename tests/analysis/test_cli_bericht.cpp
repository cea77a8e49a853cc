// skavio-cli new and report --json, run as the user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CliLauf.h"
#include "Testfluegel.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

// Runs the new and report commands through Starte on wing files in the fixture's folder and judges
// them by exit code, output, error text and the files left behind. The input wings and the
// reference file are written in the test process with SchreibeFluegeldatei, so a command receives
// its data only through files and arguments. JSON output is parsed again and checked for key
// order, array lengths and physical relations between its values. Wrong input must end with a
// message and without any output.
struct CliTest : skavio::test::CliOrdner {};

}  // namespace

// The reference is the default wing made by NeuerFluegel in this process and saved beside the file
// of the command. Comparing the file contents covers all that is saved, not just chosen fields.
TEST_F(CliTest, NeuSchreibtDenStandardfluegel) {
  Ablauf a = Starte("new " + (ordner / "n.flg").string());
  ASSERT_EQ(a.code, 0) << a.fehler;
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  SchreibeFluegeldatei(ordner / "vergleich.flg", z);
  EXPECT_EQ(Lies(ordner / "n.flg"), Lies(ordner / "vergleich.flg"));

  // an existing file is not overwritten unless asked to
  std::ofstream(ordner / "n.flg") << "meins";
  // The temporary stream above closes at the end of its statement, so "meins" is on disk before
  // the command starts.
  a = Starte("new " + (ordner / "n.flg").string());
  EXPECT_EQ(a.code, 1);
  // The exit code alone would not show whether the file had already been replaced, so its content
  // is read as well.
  EXPECT_EQ(Lies(ordner / "n.flg"), "meins");
  EXPECT_EQ(Starte("new --force " + (ordner / "n.flg").string()).code, 0);
  EXPECT_EQ(Lies(ordner / "n.flg"), Lies(ordner / "vergleich.flg"));
}

TEST_F(CliTest, BerichtAlsJson) {
  Fluegelzustand z = test::Nurfluegel();
  z.Wirbelzahl = 15;
  z.anstellwinkel = 2.0f;
  z.masse = 1.2f;
  SchreibeFluegeldatei(ordner / "w.flg", z);

  Ablauf a = Starte("report " + (ordner / "w.flg").string() + " --json");
  ASSERT_EQ(a.code, 0) << a.fehler;
  // ordered_json keeps the keys in the order of the text. Plain nlohmann::json sorts them by name,
  // and the order check below would then mean nothing.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(a.aus);
  // The expected order is all single values first, then the arrays per station. A new key in the
  // report has to be entered here or in felder at its exact place.
  const std::vector<std::string> skalare = {"halbspannweite",
                                            "spannweite",
                                            "F",
                                            "lu",
                                            "XC",
                                            "XE",
                                            "streckung",
                                            "flaechenbelastung",
                                            "rho",
                                            "anstellwinkel",
                                            "v_einsatz",
                                            "dCA",
                                            "dCM",
                                            "XN",
                                            "A0",
                                            "CM0",
                                            "CA",
                                            "CM",
                                            "XD",
                                            "SM",
                                            "CL",
                                            "CWI",
                                            "guete",
                                            "CNI",
                                            "CN",
                                            "CWR_geschaetzt",
                                            "CWG_geschaetzt",
                                            "gleitzahl_geschaetzt",
                                            "steigzahl_geschaetzt",
                                            "vs_geschaetzt",
                                            "gleitwinkel_geschaetzt",
                                            "Wirbelzahl"};
  const std::vector<std::string> felder = {
      "eta", "xNase",  "xEnde", "tiefe",        "xViertel",       "verwindung",    "alpha0",
      "cm0", "epsEff", "beta",  "klappenTiefe", "gamma",          "mue",           "ca",
      "cwi", "ai",     "xd",    "re",           "cwr_geschaetzt", "cwg_geschaetzt"};
  std::vector<std::string> schluessel;
  for (auto it = j.begin(); it != j.end(); ++it) schluessel.push_back(it.key());
  std::vector<std::string> erwartet = skalare;
  erwartet.insert(erwartet.end(), felder.begin(), felder.end());
  EXPECT_EQ(schluessel, erwartet);
  // Each array has one element per station, so its length is the Wirbelzahl 15 saved in the file.
  for (const auto& f : felder) EXPECT_EQ(j[f].size(), 15u) << f;
  EXPECT_EQ(j["Wirbelzahl"], 15);
  EXPECT_EQ(j["anstellwinkel"], 2.0);
  // This compares doubles exactly. It holds for the short decimal 2.4, whereas a float 2.4 widened
  // to double would be about 2.4000000954.
  EXPECT_EQ(j["spannweite"], 2.4);
  EXPECT_EQ(j["eta"][7], 0.0);  // middle station
  // JSON arrays count from 0, so element 0 is station 1. With 15 stations the angle step is pi /
  // 16 and the half span is 1.2, which gives about 1.17694; element 7 is station 8, where cos(pi /
  // 2) puts eta at 0.
  EXPECT_NEAR(j["eta"][0].get<double>(), 1.2 * std::cos(3.14159265358979 / 16), 1e-6);

  // options override the file: stations, mass, altitude and a trim target
  a = Starte("report " + (ordner / "w.flg").string() +
             " --json --stations 7 --ca 0,4 --mass 2 --altitude 1000");
  // The file still holds 15 stations and mass 1.2, so the values below can only come from the
  // options.
  ASSERT_EQ(a.code, 0) << a.fehler;
  j = nlohmann::ordered_json::parse(a.aus);
  EXPECT_EQ(j["Wirbelzahl"], 7);
  EXPECT_EQ(j["CA"], 0.4);
  EXPECT_EQ(j["rho"], 1.112);
  EXPECT_EQ(j["gamma"].size(), 7u);
  // the weight is carried: 1/2 rho v^2 F CA = m g
  double v = j["v_einsatz"], F = j["F"];
  // Both sides are forces in newtons: 2 kg * 9.81 = 19.62. The check ties speed, area, density and
  // lift coefficient together without fixing the speed itself.
  EXPECT_NEAR(0.5 * 1.112 * v * v * F * 0.4, 2 * 9.81, 1e-3);

  a = Starte("report " + (ordner / "w.flg").string() + " --json --speed 12");
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_NEAR(nlohmann::json::parse(a.aus)["v_einsatz"].get<double>(), 12.0, 1e-4);

  // no lift (mass 0 at a given speed): the estimates are not available
  a = Starte("report " + (ordner / "w.flg").string() + " --json --speed 10 --mass 0");
  // Mass 0 is accepted together with a speed, and the missing estimates do not turn the run into
  // an error.
  ASSERT_EQ(a.code, 0) << a.fehler;
  j = nlohmann::ordered_json::parse(a.aus);
  EXPECT_EQ(j["CA"], 0.0);
  // JSON has no number for an undefined value, so these estimates appear as null.
  for (const char* k : {"CWR_geschaetzt", "CWG_geschaetzt", "gleitzahl_geschaetzt", "vs_geschaetzt"})
    EXPECT_TRUE(j[k].is_null()) << k;
}

// Each case changes a single option on a valid wing file, so the message can come only from that
// option.
TEST_F(CliTest, FalscheEingabenGebenMeldungUndCodeEins) {
  SchreibeFluegeldatei(ordner / "w.flg", test::Nurfluegel());
  const std::string datei = (ordner / "w.flg").string();
  struct Fall {
    std::string argumente, meldung;
  };
  // Several values sit just past a limit: 129 above 127, 25001 above 25000, 89,5 above 89. The 8
  // lies inside the range and fails only because it is even.
  const Fall faelle[] = {
      {"--stations 8", "ungerade Zahlen zwischen 3 und 127"},
      {"--stations 129", "ungerade Zahlen zwischen 3 und 127"},
      {"--alpha 89,5", "größer -89 Grad und kleiner 89 Grad"},
      {"--ca 0", "Bitte nur Werte <> 0."},
      {"--sm 0", "Die Eingabe des Stabilitätsmaßes 0"},
      {"--altitude 25001", "Bitte nur Werte von 0 bis 25000 m eingeben."},
      {"--mass -1", "Bitte nur Werte größer 0 eingeben."},
      {"--mass zwei", "keine gültige Zahl"},
  };
  for (const Fall& f : faelle) {
    Ablauf a = Starte("report " + datei + " --json " + f.argumente);
    EXPECT_EQ(a.code, 1) << f.argumente;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << a.fehler;
    // Standard output stays empty on failure, so a program reading the JSON never gets part of a
    // report.
    EXPECT_TRUE(a.aus.empty()) << f.argumente;
  }
  // The section announces three Knickstellen but has only one more entry after the count.
  std::ofstream(ordner / "kaputt.flg") << "[Tragflaechengeometrie]\r\nAnzahl Knickstellen=3\r\n0,9=1\r\n";
  Ablauf a = Starte("report " + (ordner / "kaputt.flg").string() + " --json");
  EXPECT_EQ(a.code, 1);
  EXPECT_NE(a.fehler.find("kann nicht gelesen werden"), std::string::npos) << a.fehler;
  // Only a non-zero code is required here, unlike the exact 1 of the cases above.
  EXPECT_NE(Starte("report " + datei + " --alpha 2 --ca 0,3").code, 0);  // two targets at once
}

// Every number a command takes, given text that is no usable number: a message on standard error,
// exit code 1, nothing written, the input untouched. The same core routines read the fields of the
// windows, so the table covers those fields' rules as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CliLauf.h"
#include "Zahltexte.h"

namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

const fs::path Daten = SKAVIO_TEST_DATA;

const std::vector<std::string> Schlecht = skavio::test::SchlechteZahltexte();

// The same and a number beyond anything a wing or its flight can have.
std::vector<std::string> MitGrenzwerten() {
  std::vector<std::string> werte = Schlecht;
  werte.push_back("1e7");
  return werte;
}

struct SchlechteEingabe : skavio::test::CliOrdner {
  fs::path fluegel, profil, aus;
  std::string fluegelVorher, profilVorher;

  void SetUp() override {
    CliOrdner::SetUp();
    fluegel = ordner / "w.flg";
    profil = ordner / "p.dat";
    aus = ordner / "ergebnis.png";  // a picture name, so that only the value can be refused
    fs::copy_file(Daten / "edit_fluegel.flg", fluegel);
    fs::copy_file(Daten / "eppler_naca2412.dat", profil);
    fs::permissions(fluegel, fs::perms::owner_write, fs::perm_options::add);
    fluegelVorher = Lies(fluegel);
    profilVorher = Lies(profil);
  }

  // Runs the command with WERT replaced by the value and checks the refusal. "-0" is a number: it
  // may be taken, then the command succeeds.
  void Pruefe(const std::vector<std::string>& muster, const std::string& wert, bool ausgabeDatei) {
    std::vector<std::string> arg;
    std::string anzeige;
    for (std::string w : muster) {
      if (size_t p = w.find("WERT"); p != std::string::npos) w.replace(p, 4, wert);
      arg.push_back(w);
      anzeige += w.substr(0, 60) + " ";
    }
    // a list of numbers is the form of these options
    static const std::vector<std::string> listen = {"--sections", "--rotation", "--wing-colour",
                                                    "--background", "--markers"};
    for (size_t i = 1; i < muster.size(); ++i)
      if (muster[i] == "WERT" && wert == "1,2,3" &&
          std::find(listen.begin(), listen.end(), muster[i - 1]) != listen.end())
        return;
    std::ofstream(aus) << "alt";
    const Ablauf a = Starte(arg);
    if (wert == "-0" && a.code == 0) return;
    EXPECT_EQ(a.code, 1) << anzeige << "\n" << a.fehler.substr(0, 300);
    EXPECT_FALSE(a.fehler.empty()) << anzeige;
    EXPECT_LT(a.fehler.size(), 2000u) << anzeige;  // a long input is not echoed whole
    if (!ausgabeDatei) {
      EXPECT_TRUE(a.aus.empty()) << anzeige << ": " << a.aus.substr(0, 200);
    }
    EXPECT_EQ(Lies(aus), "alt") << anzeige;
    EXPECT_EQ(Lies(fluegel), fluegelVorher) << anzeige;
    EXPECT_EQ(Lies(profil), profilVorher) << anzeige;
  }
};

TEST_F(SchlechteEingabe, FlugwerteUndAbschnitteDerBerichte) {
  const std::string W = fluegel.string(), A = aus.string();
  for (const char* option :
       {"--stations", "--alpha", "--ca", "--sm", "--xd", "--speed", "--mass", "--altitude", "--sections"}) {
    for (const std::string& wert : MitGrenzwerten()) {
      Pruefe({"report", W, option, "WERT"}, wert, false);
      if (std::string(option) == "--mass" || std::string(option) == "--speed") {
        Pruefe({"table", W, A, option, "WERT"}, wert, true);
        Pruefe({"static", W, A, option, "WERT"}, wert, true);
      }
    }
  }
}

TEST_F(SchlechteEingabe, PolarenUndBilder) {
  const std::string P = profil.string(), W = fluegel.string(), A = aus.string();
  const std::vector<std::vector<std::string>> muster = {
      {"polar", P, "--re", "WERT", "--alpha", "0:2:1"},
      {"polar", P, "--re", "200000", "--alpha", "WERT:2:1"},
      {"polar", P, "--re", "200000", "--alpha", "0:WERT:1"},
      {"polar", P, "--re", "200000", "--alpha", "0:2:WERT"},
      {"polar", P, "--re", "200000", "--alpha", "WERT"},
      {"polar", P, "--re", "200000", "--alpha", "0:2:1", "--flap", "WERT,10"},
      {"polar", P, "--re", "200000", "--alpha", "0:2:1", "--flap", "25,WERT"},
      {"polar", P, "--re", "200000", "--alpha", "0:2:1", "--surface", "WERT"},
      {"chart", W, A, "--size", "WERT"},
      {"chart", W, A, "--size", "WERTx300"},
  };
  for (const auto& m : muster)
    for (const std::string& wert : Schlecht) Pruefe(m, wert, m[0] == "chart");
}

// The options of the remaining commands, numbers and words alike. XFoil runs get a time limit of
// one second, so an option that is wrongly taken ends the run quickly instead of hanging the test.
TEST_F(SchlechteEingabe, UebrigeBefehle) {
  const std::string P = profil.string(), W = fluegel.string(), A = aus.string();
  const std::vector<std::vector<std::string>> muster = {
      {"report", W, "--profile-drag", "--surface", "WERT"},
      {"speedpolar", W, "--ca", "WERT:0,6:0,1"},
      {"speedpolar", W, "--ca", "0,2:WERT:0,1"},
      {"speedpolar", W, "--ca", "0,2:0,6:WERT"},
      {"speedpolar", W, "--speed", "WERT:20:1"},
      {"speedpolar", W, "--speed", "8:20:WERT"},
      {"speedpolar", W, "--ca", "0,2:0,6:0,1", "--mass", "WERT"},
      {"speedpolar", W, "--ca", "0,2:0,6:0,1", "--altitude", "WERT"},
      {"speedpolar", W, "--ca", "0,2:0,6:0,1", "--stations", "WERT"},
      {"speedpolar", W, "--ca", "0,2:0,6:0,1", "--surface", "WERT"},
      {"speedpolar", W, "--ca", "0,2:0,6:0,1", "--png", A, "--size", "WERT"},
      {"3d", W, A, "--size", "WERT"},
      {"3d", W, A, "--rotation", "WERT"},
      {"3d", W, A, "--rotation", "20,WERT,0"},
      {"3d", W, A, "--shift", "WERT"},
      {"3d", W, A, "--distance", "WERT"},
      {"3d", W, A, "--wing-colour", "WERT"},
      {"3d", W, A, "--background", "WERT"},
      {"naca", "WERT", A, "--force"},
      {"naca", "2412", A, "--force", "--points", "WERT"},
      {"polar", P, "--re", "200000", "--alpha", "0:2:1", "--chart", "WERT", "--png", A},
      {"polar", P, "--re", "200000", "--alpha", "0:2:1", "--chart", "v", "--png", A, "--size", "WERT"},
      {"polar", P, "--re", "200000", "--alpha", "0:2:1", "--chart", "v", "--png", A, "--grid", "WERT"},
      {"polar", P, "--re", "200000", "--alpha", "0:2:1", "--chart", "v", "--png", A, "--cd-max", "WERT"},
      {"xfoil", W, "--timeout", "1", "--markers", "WERT"},
      {"xfoil", W, "--timeout", "1", "--markers", "0,1,WERT"},
      {"xfoil", W, "--timeout", "1", "--markers", "stations=WERT"},
      {"xfoil", W, "--timeout", "1", "--ncrit", "WERT"},
      {"xfoil", W, "--timeout", "1", "--iter", "WERT"},
      {"xfoil", W, "--timeout", "1", "--vacc", "WERT"},
      {"xfoil", W, "--timeout", "WERT"},
      {"xfoil", W, "--timeout", "1", "--iterate", "WERT"},
  };
  for (const auto& m : muster)
    for (const std::string& wert : MitGrenzwerten()) {
      const bool ausgabe = m[0] == "3d" || m[0] == "naca" || m[0] == "polar" ||
                           std::find(m.begin(), m.end(), "--png") != m.end();
      Pruefe(m, wert, ausgabe);
    }
}

// The steps of edit that choose from a list take its words only.
TEST_F(SchlechteEingabe, BearbeitungsschritteMitAuswahl) {
  const std::string W = fluegel.string(), A = aus.string();
  for (const char* schritt : {"bedingung", "loesch-bedingung", "flaeche-erhalten", "profil", "profil-linear"})
    for (const std::string& wert : MitGrenzwerten())
      Pruefe({"edit", W, A, "--do", "bar=0,25", "--do", std::string(schritt) + "=WERT"}, wert, true);
}

TEST_F(SchlechteEingabe, BearbeitungsschritteMitZahl) {
  const std::string W = fluegel.string(), A = aus.string();
  struct Schritt {
    const char* vorher;  // puts the bar where the step applies
    const char* name;
  };
  const Schritt schritte[] = {
      {"bar=0", "bar"},
      {"bar=0", "spannweite"},
      {"bar=0,25", "x"},
      {"bar=0,25", "tiefe"},
      {"bar=0,25", "bezug"},
      {"bar=0,25", "verwindung"},
      {"bar=0,25", "ruecklage"},
      {"bar=0,25", "pfeil-bezug"},
      {"bar=0,25", "pfeil-links"},
      {"bar=0,25", "pfeil-rechts"},
      {"bar=0,375", "tiefe-l"},
      {"bar=0,375", "tiefe-r"},
      {"bar=0,375", "gruppe"},
      {"bar=0,375", "ausschlag"},
  };
  for (const Schritt& s : schritte)
    for (const std::string& wert : MitGrenzwerten())
      Pruefe({"edit", W, A, "--do", s.vorher, "--do", std::string(s.name) + "=WERT"}, wert, true);
}

}  // namespace

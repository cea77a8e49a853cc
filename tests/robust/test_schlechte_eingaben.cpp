// Every number a command takes, given text that is no usable number: a message on standard error,
// exit code 1, nothing written, the input untouched. The same core routines read the fields of the
// windows, so the table covers those fields' rules as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliLauf.h"

namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

const fs::path Daten = SKAVIO_TEST_DATA;

const std::vector<std::string> Schlecht = {
    "", "abc", "1e40", "-1e40", "nan", "inf", "1,2,3", std::string(1000, '9'), "12abc"};

// The same and a number beyond anything a wing or its flight can have.
std::vector<std::string> MitGrenzwerten() {
  std::vector<std::string> werte = Schlecht;
  werte.push_back("1e7");
  werte.push_back("-0");
  return werte;
}

struct SchlechteEingabe : skavio::test::CliOrdner {
  fs::path fluegel, profil, aus;
  std::string fluegelVorher, profilVorher;

  void SetUp() override {
    CliOrdner::SetUp();
    fluegel = ordner / "w.flg";
    profil = ordner / "p.dat";
    aus = ordner / "ergebnis.out";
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
    if (muster[2] == "--sections" && wert == "1,2,3") return;  // a list of sections is its form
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

// skavio-cli airfoil: the command line around the 61-point form.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "Naca2412.h"
#include "airfoil/Airfoils.h"
#include "basis/Textdatei.h"

namespace fs = std::filesystem;

namespace {

// Result of one program run; code keeps -1 unless a normal exit replaces it, so a crash can't pass
// for exit code 0 or 1.
struct Lauf {
  int code = -1;
  std::string aus, fehler;
};

// Gives each test its own folder, which holds the input files it writes, the program's output
// files and the two captured streams.
class CliProfil : public ::testing::Test {
 protected:
  fs::path ordner;
  void SetUp() override {
    std::random_device r;
    // The random suffix keeps tests running at the same time from overwriting each other's
    // captured output.
    ordner = fs::temp_directory_path() / ("skavio_cli_profil_" + std::to_string(r()));
    fs::create_directories(ordner);
  }
  // Runs even after a failed ASSERT, so the folder goes in that case too.
  void TearDown() override { fs::remove_all(ordner); }

  // Reads in binary so that line ends arrive unchanged; a file that can't be opened gives an empty
  // string.
  static std::string lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
  }
  // Runs the command through the shell, so callers must put paths in single quotes themselves.
  // Both streams go to fixed files in ordner, which the next call overwrites; the returned Lauf
  // holds copies.
  Lauf starte(const std::string& argumente) {
    std::string befehl = "'" + std::string(SKAVIO_BIN_DIR) + "/skavio-cli' airfoil " + argumente + " >'" +
                         (ordner / "aus").string() + "' 2>'" + (ordner / "fehler").string() + "'";
    Lauf l;
    int status = std::system(befehl.c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked before
    // comparing it with 0 or 1.
    l.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    l.aus = lies(ordner / "aus");
    l.fehler = lies(ordner / "fehler");
    return l;
  }
  // The temporary stream closes at the end of its statement, so the content is on disk before the
  // path is handed to the program.
  fs::path datei(const std::string& name, const std::string& inhalt) {
    std::ofstream(ordner / name, std::ios::binary) << inhalt;
    return ordner / name;
  }
};

const std::string naca2412 = std::string(SKAVIO_TEST_DATA) + "/airfoil_naca2412.dat";

}  // namespace

TEST_F(CliProfil, ZeigtDieBeiwertlisteDesGeglaettetenProfils) {
  Lauf l = starte("'" + naca2412 + "'");
  ASSERT_EQ(l.code, 0) << l.fehler;
  std::istringstream s(l.aus);
  std::vector<std::string> z;
  for (std::string zeile; std::getline(s, zeile);) z.push_back(zeile);
  // Name, blank line and count, then ten characteristics: 3 + 10 = 13. The loop below relies on
  // this when it reads up to z[12].
  ASSERT_EQ(z.size(), 13u) << l.aus;
  EXPECT_EQ(z[0], "NACA 2412");
  EXPECT_EQ(z[1], "");
  EXPECT_EQ(z[2], "Anzahl Koordinaten = 61");
  const char* anfang[] = {"d = ",       "xd = ",  "f = ",   "xf = ",     "Alfa_0 = ",
                          "Cm_0.25 = ", "dca = ", "xNp = ", "Alfa_e = ", "Ca_e = "};
  const char* ende[] = {" %", " %", " %", " %", " °", "", "", " %", " °", ""};
  for (int k = 0; k < 10; ++k) {
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(z[3 + k].rfind(anfang[k], 0), 0u) << z[3 + k];
    EXPECT_TRUE(z[3 + k].ends_with(ende[k])) << z[3 + k];
  }
  EXPECT_NE(z[3].find(','), std::string::npos);  // decimal comma: "d = 11,97... %"
}

TEST_F(CliProfil, JsonUndDateien) {
  fs::path dat = ordner / "r.dat", dxf = ordner / "r.dxf";
  Lauf l = starte("--linear --json --save-dat '" + dat.string() + "' --save-dxf '" + dxf.string() + "' '" +
                  naca2412 + "'");
  ASSERT_EQ(l.code, 0) << l.fehler;
  auto j = nlohmann::json::parse(l.aus);
  std::vector<std::string> schluessel;
  for (auto it = j.begin(); it != j.end(); ++it) schluessel.push_back(it.key());
  // Sorting makes the check independent of key order; capitals sort before small letters, so the
  // expected list starts with the Alfa keys.
  std::sort(schluessel.begin(), schluessel.end());
  EXPECT_EQ(schluessel, (std::vector<std::string>{"Alfa_0", "Alfa_e", "Ca_e", "Cm_0.25", "count", "d", "dca",
                                                  "f", "name", "x", "xNp", "xd", "xf", "y"}));
  EXPECT_EQ(j["name"], "NACA 2412");
  EXPECT_EQ(j["count"], 61);
  ASSERT_EQ(j["x"].size(), 61u);
  ASSERT_EQ(j["y"].size(), 61u);
  // linear interpolation: the trailing-edge point is the file's first point (1, 0.00126)
  EXPECT_DOUBLE_EQ(j["x"][0].get<double>(), 1.0);
  EXPECT_NEAR(j["y"][0].get<double>(), 0.00126, 1e-12);
  // thin-airfoil theory; the section is the 160-point file interpolated linearly onto the 61
  // stations, so the bound for the 61-point files in test_kennwerte applies (0.023°)
  EXPECT_NEAR(j["Alfa_0"].get<double>(), skavio::test::naca2412::Alpha0Duenn, 0.023);

  skavio::TAirfoil zurueck;
  ASSERT_TRUE(zurueck.LoadFromDat(dat));
  ASSERT_EQ(zurueck.Count(), 61);
  EXPECT_EQ(zurueck.Name, "NACA 2412");
  // Half a unit in the fifth decimal: the saved file may round the ordinate, while the JSON value
  // above has to match within 1e-12.
  EXPECT_NEAR(zurueck.Coord(0)->Y, 0.00126, 5e-6);
  auto dxfZeilen = skavio::LeseZeilen(dxf);
  // An open contour of 61 points has 60 connecting segments.
  EXPECT_EQ(std::count(dxfZeilen.begin(), dxfZeilen.end(), "LINE"), 60);
  EXPECT_EQ(dxfZeilen[9], "100.00000");  // chord 1, times 100
}

TEST_F(CliProfil, FehlerGehenNachStderrMitCode1) {
  struct Fall {
    const char* was;
    std::string datei;
    std::string erwartet;  // part of the message
  };
  const Fall faelle[] = {
      {"fehlt", (ordner / "gibtsnicht.dat").string(), "nicht gefunden"},
      {"Buchstaben", datei("b.dat", "X\n1 0\nzwei drei\n").string(), "Zeile 3"},
      {"nur Name", datei("n.dat", "X\n").string(), "keine Koordinaten"},
      {"ein Punkt", datei("e.dat", "X\n1 0\n").string(), "weniger als zwei"},
  };
  for (const Fall& f : faelle) {
    Lauf l = starte("'" + f.datei + "'");
    EXPECT_EQ(l.code, 1) << f.was;
    EXPECT_TRUE(l.aus.empty()) << f.was;
    EXPECT_NE(l.fehler.find(f.erwartet), std::string::npos) << f.was << ": " << l.fehler;
  }
  // a malformed file shows the program's conversion message first
  Lauf l = starte("'" + faelle[1].datei + "'");
  EXPECT_EQ(l.fehler.rfind("Kovertierungsfehler , die Datei entspricht nicht dem \nnötigem Format.\n", 0), 0u)
      << l.fehler;
  // no file written when the output folder does not exist
  l = starte("--save-dat '" + (ordner / "fehlt" / "a.dat").string() + "' '" + naca2412 + "'");
  // The input section is valid, so the failure comes from the output path: SetUp creates ordner
  // but no subfolder "fehlt".
  EXPECT_EQ(l.code, 1);
  EXPECT_NE(l.fehler.find("kann nicht geschrieben werden"), std::string::npos) << l.fehler;
}

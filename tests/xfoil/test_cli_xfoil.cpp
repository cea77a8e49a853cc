// skavio-cli xfoil: options, JSON, errors; the real XFoil and a stand-in found on PATH.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CliLauf.h"
#include "xfoil/Prozess.h"

namespace skavio {
namespace {

namespace fs = std::filesystem;

class CliXFoil : public test::CliOrdner {
 protected:
  std::string beispiel = std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg";

  // Runs with the given folder in front of PATH and without a display.
  test::Ablauf MitPfad(const fs::path& vorn, const std::string& argumente) {
    const auto aus = ordner / "aus.txt", fehler = ordner / "fehler.txt";
    const std::string befehl = "env -u DISPLAY LC_ALL=C PATH='" + vorn.string() + "':\"$PATH\" " +
                               std::string(SKAVIO_BIN_DIR) + "/skavio-cli xfoil " + argumente + " >" +
                               aus.string() + " 2>" + fehler.string();
    const int status = std::system(befehl.c_str());
    test::Ablauf a;
    a.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    a.aus = Lies(aus);
    a.fehler = Lies(fehler);
    return a;
  }
};

TEST_F(CliXFoil, JsonDerKnickstellen) {
  if (FindeProgramm("xfoil").empty()) GTEST_SKIP() << "xfoil ist nicht installiert";
  const auto a =
      MitPfad(ordner, beispiel + " --markers 0.85,0 --json --keep " + (ordner / "behalten").string());
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  ASSERT_EQ(j["markierungen"].size(), 2u);  // as given, no mirror pairs
  const auto& m = j["markierungen"][0];
  EXPECT_DOUBLE_EQ(m["y"].get<double>(), 0.85);
  // example wing: 0.5 m (t 0.24) .. 1.2 m (t 0.14): t = 0.19 m at 0.85
  EXPECT_NEAR(m["tiefe"].get<double>(), 0.19, 1e-6);
  EXPECT_DOUBLE_EQ(m["beta"].get<double>(), -1.0);
  EXPECT_GE(m["polare"].size(), 3u);
  for (const auto& p : m["polare"]) EXPECT_TRUE(p.contains("cm"));
  EXPECT_EQ(m["status"], "Berechnung Nullauftriebswinkel möglich1");
  EXPECT_FALSE(j.contains("runden"));
  EXPECT_TRUE(fs::exists(ordner / "behalten" / "xfin.txt"));
  EXPECT_TRUE(fs::exists(ordner / "behalten" / "M2.pol"));
}

// A stand-in for xfoil: every polar file the command file asks for ("M<i>.pol", "fertig") gets the
// same straight polar, ca = 0.1 (alpha + 2), cw = 0.01, cm = -0.05, alpha -10..15 degrees.
void StandInXFoil(const fs::path& ordner) {
  {
    std::ofstream pol(ordner / "polare.txt");
    for (int i = 0; i < 12; ++i) pol << " Kopfzeile\n";
    for (int a = -10; a <= 15; ++a) pol << a << ".000 " << 0.1 * (a + 2) << " 0.01000 0.00100 -0.0500\n";
  }
  std::ofstream(ordner / "xfoil")
      << "#!/bin/sh\n"
         "hier=$(dirname \"$0\")\n"
         "while IFS= read -r zeile; do\n"
         "  zeile=$(printf '%s' \"$zeile\" | tr -d '\\r')\n"
         "  case \"$zeile\" in M*.pol|fertig) cp \"$hier/polare.txt\" \"$zeile\";; esac\n"
         "done\n";
  fs::permissions(ordner / "xfoil", fs::perms::owner_all);
}

// Mirror markers on a flap field boundary of the symmetric example wing (flaps outside 0,5 m, none
// inside) both take the field towards the root: no flap on either side, the same section.
TEST_F(CliXFoil, SpiegelmarkierungenAufDerKlappengrenze) {
  StandInXFoil(ordner);
  const auto a = MitPfad(ordner, beispiel + " --markers 0.5,-0.5 --json");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  ASSERT_EQ(j["markierungen"].size(), 2u);
  const auto &rechts = j["markierungen"][0], &links = j["markierungen"][1];
  EXPECT_DOUBLE_EQ(rechts["y"].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(links["y"].get<double>(), -0.5);
  for (const auto* m : {&rechts, &links}) {
    EXPECT_EQ((*m)["beta"].get<double>(), 0.0);
    EXPECT_EQ((*m)["delta"].get<double>(), 0.0);
    EXPECT_NEAR((*m)["tiefe"].get<double>(), 0.24, 1e-6);  // the kink station's chord
  }
  // a symmetric wing: the same angle on both halves (up to the lifting line's iteration)
  EXPECT_NEAR(rechts["alphaM"].get<double>(), links["alphaM"].get<double>(), 1e-4);
  EXPECT_EQ(rechts["polare"].size(), 26u);  // the stand-in's polar came back
}

TEST_F(CliXFoil, FehlerAufStderrMitCode1) {
  std::ofstream(ordner / "xfoil") << "#!/bin/sh\nexit 0\n";
  fs::permissions(ordner / "xfoil", fs::perms::owner_all);
  struct Fall {
    std::string argumente, text;
  } faelle[] = {
      {beispiel + " --markers 0", "konnten von XFoil nicht berechnet werden"},  // message 27
      {beispiel + " --markers stations=2", "ungerade Zahlen zwischen 3 und 127"},
      {beispiel + " --markers 3.5", "außerhalb der Spannweite"},
      {beispiel + " --markers 0 --timeout 0", "größer als 0"},
      {beispiel + " --markers 0 --airfoils " + ordner.string(), "Profile-Datei konnte nicht gefunden werden"},
  };
  for (const Fall& f : faelle) {
    const auto a = MitPfad(ordner, f.argumente);
    EXPECT_EQ(a.code, 1) << f.argumente;
    EXPECT_NE(a.fehler.find(f.text), std::string::npos) << f.argumente << "\n" << a.fehler;
    EXPECT_TRUE(a.aus.empty()) << f.argumente;
  }
}

}  // namespace
}  // namespace skavio

// skavio-cli xfoil: options, JSON, errors; the real XFoil and a stand-in found on PATH.
#include <gtest/gtest.h>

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

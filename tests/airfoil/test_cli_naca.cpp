// skavio-cli naca: writing a generated section and reading it back through the airfoil command.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliLauf.h"
#include "airfoil/Airfoils.h"

namespace fs = std::filesystem;

using CliNaca = skavio::test::CliOrdner;

TEST_F(CliNaca, SechsProzentWoelbungBeiVierzigProzent) {
  // NACA 6409: 9 % thick, 6 % camber at 40 % of the chord, by its digits.
  const fs::path dat = ordner / "naca6409.dat";
  auto l = Starte({"naca", "6409", dat.string()});
  ASSERT_EQ(l.code, 0) << l.fehler;
  skavio::TAirfoil a;
  ASSERT_TRUE(a.LoadFromDat(dat));
  EXPECT_EQ(a.Name, "NACA 6409");
  EXPECT_EQ(a.Count(), 121);

  l = Starte({"airfoil", "--json", dat.string()});
  ASSERT_EQ(l.code, 0) << l.fehler;
  const auto j = nlohmann::json::parse(l.aus);
  EXPECT_NEAR(j["d"].get<double>(), 9.0, 0.1);
  EXPECT_NEAR(j["f"].get<double>(), 6.0, 0.05);
  EXPECT_NEAR(j["xf"].get<double>(), 40.0, 1.0);
}

TEST_F(CliNaca, PunktzahlHinterkanteUndFehler) {
  const fs::path dat = ordner / "r.dat";
  auto l = Starte({"naca", "23112", dat.string(), "--points", "41", "--closed-te"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  skavio::TAirfoil a;
  ASSERT_TRUE(a.LoadFromDat(dat));
  ASSERT_EQ(a.Count(), 41);
  EXPECT_EQ(a.Coord(0)->Y, a.Coord(40)->Y);  // closed trailing edge

  // An existing file is kept unless --force is given.
  const std::string vorher = Lies(dat);
  l = Starte({"naca", "2412", dat.string()});
  EXPECT_EQ(l.code, 1);
  EXPECT_NE(l.fehler.find("--force"), std::string::npos) << l.fehler;
  EXPECT_EQ(Lies(dat), vorher);
  EXPECT_EQ(Starte({"naca", "2412", dat.string(), "--force"}).code, 0);
  EXPECT_NE(Lies(dat), vorher);

  // Bad designations and point counts: message, exit code 1, no file.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"naca", "2x12", (ordner / "x.dat").string()},
        std::vector<std::string>{"naca", "2412", (ordner / "x.dat").string(), "--points", "120"}}) {
    l = Starte(args);
    EXPECT_EQ(l.code, 1) << l.aus;
    EXPECT_FALSE(l.fehler.empty());
    EXPECT_FALSE(fs::exists(ordner / "x.dat"));
  }
}

// skavio-cli speedpolar, run as the user runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "CliLauf.h"

using namespace skavio;

namespace {

// Runs speedpolar on the shipped example wing, sweeping either lift coefficient or speed, and
// checks its JSON, CSV and PNG output. The marked points of the sweep are calculated again with
// single report runs, so the two commands check each other. The fixture holds the path of the
// example, and output files go into its own folder ordner.
struct CliPolare : test::CliOrdner {
  const std::string beispiel = std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg";
};

}  // namespace

// Best glide and least sink of the polar agree with single profile-drag reports at those speeds.
TEST_F(CliPolare, MarkiertePunkteWieEinzelrechnungen) {
  // FIRST:LAST:STEP includes both ends: (0,9 - 0,1) / 0,05 = 16 steps, hence the 17 points
  // expected below.
  test::Ablauf a = Starte("speedpolar " + beispiel + " --ca 0,1:0,9:0,05 --stations 31 --json");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  // The arrays run in parallel: the same index in each of them belongs to one flight point.
  for (const char* k :
       {"v", "CA", "anstellwinkel", "CWI", "CWP", "CWG", "gleitzahl", "vs", "SM", "XD", "status"})
    ASSERT_EQ(j.at(k).size(), 17u) << k;
  const int beste = j.at("beste_gleitzahl_index"), sinken = j.at("geringstes_sinken_index");
  // Both indices must be checked before use, as a negative one would address no point.
  ASSERT_GE(beste, 0);
  ASSERT_GE(sinken, 0);
  EXPECT_EQ(j["status"][beste], "ok");

  for (const int i : {beste, sinken}) {
    const double v = j["v"][i];
    // The station count must match the sweep for the results to agree. dump() writes enough digits
    // to restore the same double, where std::to_string would cut to six decimals.
    test::Ablauf r = Starte("report " + beispiel + " --json --profile-drag --stations 31 --speed " +
                            nlohmann::json(v).dump());
    ASSERT_EQ(r.code, 0) << r.fehler;
    const auto e = nlohmann::json::parse(r.aus);
    // CA is compared with an absolute tolerance, glide ratio and sink rate with one part in a
    // thousand of their value.
    EXPECT_NEAR(e["CA"].get<double>(), j["CA"][i].get<double>(), 1e-4) << i;
    EXPECT_NEAR(e["gleitzahl"].get<double>(), j["gleitzahl"][i].get<double>(),
                1e-3 * j["gleitzahl"][i].get<double>())
        << i;
    EXPECT_NEAR(e["vs"].get<double>(), j["vs"][i].get<double>(), 1e-3 * j["vs"][i].get<double>()) << i;
  }
}

TEST_F(CliPolare, CsvPngUndFalscheEingaben) {
  const auto csv = ordner / "p.csv", png = ordner / "p.png";
  test::Ablauf a = Starte("speedpolar " + beispiel + " --speed 8:16:2 --mass 1,2 --csv " + csv.string());
  ASSERT_EQ(a.code, 0) << a.fehler;
  const std::string text = Lies(csv);
  // rfind with start 0 can match only at the beginning, so this tests the prefix.
  EXPECT_EQ(text.rfind("v in m/s;CA;", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);  // header and five points, CR LF
  EXPECT_NE(text.find("\r\n8;"), std::string::npos);

  a = Starte("speedpolar " + beispiel + " --speed 8:16:4 --png " + png.string());
  ASSERT_EQ(a.code, 0) << a.fehler;
  // Byte 0 of a PNG signature is not a letter; the name follows in bytes 1 to 3.
  EXPECT_EQ(Lies(png).substr(1, 3), "PNG");

  struct Fall {
    std::string argumente, meldung;
  };
  // In order: no sweep given, ends reversed, step missing, a range starting at CA 0, no mass, and
  // a --surface value outside the allowed set.
  const Fall faelle[] = {
      {"", "--ca oder --speed"},
      {" --ca 0,9:0,1:0,1", "ERSTER <= LETZTER"},
      {" --ca 0,1:0,9", "ERSTER:LETZTER:SCHRITT"},
      {" --ca 0:0,4:0,2", "größer als 0"},
      {" --speed 5:10:1 --mass 0", "Masse"},
      {" --ca 0,2:0,4:0,1 --surface 4", "0, 5, 7 oder 9"},
  };
  for (const Fall& f : faelle) {
    a = Starte("speedpolar " + beispiel + f.argumente);
    EXPECT_EQ(a.code, 1) << f.argumente;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << a.fehler;
  }
  // Two sweeps at once must fail, but the exact code is left open.
  EXPECT_NE(Starte("speedpolar " + beispiel + " --ca 0,2:0,4:0,1 --speed 5:6:1").code, 0);
}

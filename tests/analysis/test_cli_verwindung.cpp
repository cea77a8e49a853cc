// skavio-cli twist: the redesigned wing computed again by report, and refusals that write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "CliLauf.h"

namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

// Fixture on top of CliOrdner, whose folder receives the written wings. beispiel() gives the path
// of an example wing in the Beispiele folder below SKAVIO_BIN_DIR; the tests use these only as
// input.
struct CliVerwindung : skavio::test::CliOrdner {
  std::string beispiel(const char* name) { return std::string(SKAVIO_BIN_DIR) + "/Beispiele/" + name; }
};

}  // namespace

TEST_F(CliVerwindung, EntwurfHaeltBeimBerichtStabilitaetsmassUndZirkulation) {
  const std::string aus = (ordner / "v.flg").string();
  Ablauf a = Starte({"twist", beispiel("Pfeilnurfluegel.flg"), aus, "--ca", "0.4", "--exponent", "1", "--sm",
                     "3", "--json"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  ASSERT_EQ(j["verwindung"].size(), 5u);
  // The first and last of the five rows must carry the same angle, so the twist comes out
  // symmetric.
  EXPECT_EQ(j["verwindung"][0]["winkel"], j["verwindung"][4]["winkel"]);
  // A null in one of these fields would fail here, before residuum is read as a number below.
  for (const char* feld : {"residuum", "e", "anstellwinkel"}) EXPECT_TRUE(j[feld].is_number()) << feld;
  const double residuum = j["residuum"];

  // the written wing, computed at the design CA the ordinary way
  a = Starte({"report", aus, "--ca", "0.4", "--json"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto b = nlohmann::json::parse(a.aus);
  EXPECT_NEAR(b["SM"].get<double>(), 3.0, 0.05);
  const auto& vorgabe = j["gammaVorgabe"];
  const auto& gamma = b["gamma"];
  // Must stop the test on a mismatch, because the loop indexes both arrays with the same i.
  ASSERT_EQ(gamma.size(), vorgabe.size());
  double summe = 0, spitze = 0;
  for (size_t i = 0; i < gamma.size(); ++i) {
    summe += std::pow(gamma[i].get<double>() - vorgabe[i].get<double>(), 2);
    spitze = std::max(spitze, vorgabe[i].get<double>());
  }
  // Root mean square difference between the two circulations, relative to the peak of the target.
  // With a peak of 0.1 and a mean deviation of 0.001 the left side is 0.01. It may exceed the
  // residuum reported by twist by 1 % plus 1e-4.
  EXPECT_LE(std::sqrt(summe / gamma.size()) / spitze, residuum * 1.01 + 1e-4);
}

TEST_F(CliVerwindung, AbgelehntSchreibtNichts) {
  const std::string aus = (ordner / "v.flg").string();
  const std::string ein = beispiel("Brettnurfluegel.flg");
  // An empty meldung is found in every text, so for the code 2 cases only the exit code and the
  // absent file count.
  struct Fall {
    std::vector<std::string> optionen;
    int code;
    const char* meldung;
  };
  const Fall faelle[] = {
      {{"--ca", "0.4", "--exponent", "0", "--sm", "2"}, 1, "Exponent"},
      {{"--ca", "0", "--exponent", "1", "--sm", "2"}, 1, "CA"},
      {{"--ca", "x", "--exponent", "1", "--sm", "2"}, 1, "--ca"},
      {{"--ca", "0.4", "--exponent", "1", "--sm", "2", "--bounds", "5,-5"}, 1, "Grenzen"},
      {{"--ca", "0.4", "--exponent", "1", "--sm", "2", "--bounds", "5"}, 1, "MIN,MAX"},
      {{"--ca", "0.4", "--exponent", "1", "--sm", "8"}, 1, "nicht erreichbar"},  // a plank
      {{"--ca", "0.4", "--exponent", "1"}, 2, ""},                               // no margin
      {{"--ca", "0.4", "--exponent", "1", "--sm", "2", "--xd", "0.1"}, 2, ""},
  };
  for (const Fall& f : faelle) {
    std::vector<std::string> argumente{"twist", ein, aus};
    argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
    const Ablauf a = Starte(argumente);
    // optionen[1] is the value after --ca, since each case starts with that option.
    EXPECT_EQ(a.code, f.code) << f.optionen[1] << " " << a.fehler;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << a.fehler;
    // All cases share one target path, so a file left by one case also makes the later ones fail.
    EXPECT_FALSE(fs::exists(aus));
  }
  // the input is not overwritten
  const Ablauf a = Starte({"twist", ein, ein, "--ca", "0.4", "--exponent", "1", "--sm", "2"});
  EXPECT_EQ(a.code, 1);
}

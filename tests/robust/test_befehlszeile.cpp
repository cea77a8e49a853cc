// The command line sets up only the command it names: every command the help lists answers to its
// name, and a line that names two commands is refused as when all of them are set up.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliLauf.h"

namespace {

using skavio::test::Ablauf;

struct Befehlszeile : skavio::test::CliOrdner {};

// The command names in the "Subcommands" part of the help: the first word of each line there.
std::vector<std::string> Befehlsnamen(const std::string& hilfe) {
  std::vector<std::string> namen;
  std::istringstream zeilen(hilfe);
  std::string zeile;
  bool liste = false;
  while (std::getline(zeilen, zeile)) {
    if (zeile.rfind("Subcommands:", 0) == 0) {
      liste = true;
      continue;
    }
    std::istringstream woerter(zeile);
    std::string wort;
    if (liste && woerter >> wort) namen.push_back(wort);
  }
  return namen;
}

TEST_F(Befehlszeile, JederBefehlAntwortetAufSeinenNamen) {
  const Ablauf hilfe = Starte("--help");
  ASSERT_EQ(hilfe.code, 0);
  const std::vector<std::string> namen = Befehlsnamen(hilfe.aus);
  ASSERT_GE(namen.size(), 15u) << hilfe.aus;
  for (const std::string& name : namen) {
    const Ablauf a = Starte(name + " --help");
    EXPECT_EQ(a.code, 0) << name << a.fehler;
    EXPECT_NE(a.aus.find("skavio-cli " + name), std::string::npos) << name << a.aus;
  }
  // two commands on one line: refused, with the usual hint
  const Ablauf zwei = Starte({"new", (ordner / "neu.flg").string(), "report"});
  EXPECT_EQ(zwei.code, 2);
  EXPECT_NE(zwei.fehler.find("report"), std::string::npos) << zwei.fehler;
  EXPECT_FALSE(std::filesystem::exists(ordner / "neu.flg"));
}

}  // namespace

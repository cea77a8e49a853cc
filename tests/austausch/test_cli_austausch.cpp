// "skavio-cli export" and "skavio-cli import" as a user runs them.
#include <gtest/gtest.h>

#include "CliLauf.h"

using namespace skavio::test;
namespace fs = std::filesystem;

namespace {

const std::string Beispiel = std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg";

class CliAustausch : public CliOrdner {};

}  // namespace

TEST_F(CliAustausch, ExportUndImport) {
  const fs::path avl = ordner / "nf.avl", xml = ordner / "nf.xml", flg = ordner / "zurueck.flg";
  // Uses a file name other than the example's, so the checks below show that the mass file and the
  // airfoils take their stem from the target: nf.mass, nf_naca2412.dat.
  Ablauf a = Starte({"export", Beispiel, avl.string(), "--mass-file"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_NE(a.aus.find("nf.mass"), std::string::npos) << a.aus;
  EXPECT_TRUE(fs::exists(avl));
  EXPECT_TRUE(fs::exists(ordner / "nf_naca2412.dat"));

  a = Starte({"export", Beispiel, xml.string(), "--alpha", "2"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  // Reads the XML written by the export just above, so this step depends on that one having
  // succeeded.
  a = Starte({"import", xml.string(), flg.string()});
  ASSERT_EQ(a.code, 0) << a.fehler;
  // the wing file reads again; the blended stations had no airfoil of the folder
  EXPECT_NE(a.fehler.find("ebene Platte"), std::string::npos) << a.fehler;
  // Running report on the imported file proves that the program can load what import wrote, not
  // merely that a file exists.
  a = Starte({"report", flg.string(), "--json"});
  EXPECT_EQ(a.code, 0) << a.fehler;

  // an existing wing file is kept without --force
  const std::string vorher = Lies(flg);
  // Repeats the same import with the target now in place. Exit code 1 alone would not show that
  // the file survived, hence the comparison of its content before and after.
  a = Starte({"import", xml.string(), flg.string()});
  EXPECT_EQ(a.code, 1);
  EXPECT_EQ(Lies(flg), vorher);
}

TEST_F(CliAustausch, SchlechteEingabenSchreibenNichts) {
  // Well-formed XML whose only section has chord -1, so the refusal has to come from checking the
  // values. The temporary stream closes at the end of the statement, before a command reads the
  // file.
  std::ofstream(ordner / "kaputt.xml")
      << "<explane><Plane><wing><Type>MAINWING</Type><Sections>"
         "<Section><y_position>0</y_position><Chord>-1</Chord><xOffset>0</xOffset>"
         "</Section></Sections></wing></Plane></explane>";
  struct Fall {
    std::vector<std::string> argumente;
    int code;
    std::string meldung;
  };
  // Code 1 stands for a request that is refused with a message, code 2 for a call with an argument
  // missing, here import without its target.
  const Fall faelle[] = {
      {{"export", Beispiel, (ordner / "a.txt").string()}, 1, ".avl"},
      {{"export", Beispiel, (ordner / "a.xml").string(), "--mass-file"}, 1, "--mass-file"},
      {{"import", (ordner / "kaputt.xml").string(), (ordner / "a.flg").string()}, 1, "<Section> 1"},
      {{"import", (ordner / "fehlt.xml").string(), (ordner / "a.flg").string()}, 1, "nicht gefunden"},
      {{"import", (ordner / "kaputt.xml").string()}, 2, ""},
  };
  for (const Fall& f : faelle) {
    const Ablauf a = Starte(f.argumente);
    EXPECT_EQ(a.code, f.code) << f.argumente[0] << " " << f.argumente.back();
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << a.fehler;
    size_t dateien = 0;
    // The folder is shared by all rows, so a file left by one case would also fail the later ones.
    // The test's own input and the two text files named here are not counted.
    for (const auto& d : fs::directory_iterator(ordner)) {
      const std::string n = d.path().filename().string();
      if (n != "kaputt.xml" && n != "aus.txt" && n != "fehler.txt") ++dateien;
    }
    EXPECT_EQ(dateien, 0u) << f.argumente.back();
  }
}

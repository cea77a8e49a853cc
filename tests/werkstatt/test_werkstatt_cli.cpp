// skavio-cli ribs / hotwire as a user runs them, on the example wing.
#include <gtest/gtest.h>

#include "CliLauf.h"

namespace skavio::test {
namespace {

// Files named through Pfad land in the inherited ordner, while the wing is only read from the
// build's Beispiele folder.
class WerkstattCli : public CliOrdner {
 protected:
  const std::string fluegel = std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg";
  std::string Pfad(const char* name) { return (ordner / name).string(); }
};

TEST_F(WerkstattCli, RippenUndSchneidedatenInAllenFormen) {
  struct Fall {
    std::vector<std::string> argumente;
    const char* datei;
    const char* anfang;
  };
  // Rows share one folder, so each needs a file name of its own. The SVG row gives --spar twice,
  // once for the top and once for the bottom. An empty anfang matches any content, so k.txt is
  // judged by its line count below.
  const std::vector<Fall> faelle = {
      {{"ribs", fluegel, Pfad("r.dxf")}, "r.dxf", "0\r\nSECTION\r\n2\r\nENTITIES\r\n"},
      {{"ribs", fluegel, Pfad("r.svg"), "--every", "200", "--sheeting", "1", "--spar", "30,6,5,top", "--spar",
        "60,4,3,bottom", "--jig", "5", "--te-cut", "5"},
       "r.svg",
       "<?xml"},
      {{"ribs", fluegel, Pfad("r.pdf"), "--at", "0,250.5,-700", "--page", "a3"}, "r.pdf", "%PDF"},
      {{"hotwire", fluegel, Pfad("k.ngc"), "--panel", "3", "--kerf", "0.5", "--feed", "300", "--wire-switch"},
       "k.ngc",
       "(Skavio Schneidedaten Nurfluegel)\r\n"},
      {{"hotwire", fluegel, Pfad("k.txt"), "--panel", "1", "--points", "101", "--tower-distance", "900"},
       "k.txt",
       ""},
  };
  for (const auto& f : faelle) {
    const Ablauf a = Starte(f.argumente);
    EXPECT_EQ(a.code, 0) << f.datei << ": " << a.fehler;
    const std::string inhalt = Lies(ordner / f.datei);
    // Searching backwards from position 0 can only match at the very start, so 0 means the file
    // begins with anfang.
    EXPECT_EQ(inhalt.rfind(f.anfang, 0), 0u) << f.datei;
  }
  // 101 points and the lead-in and lead-out: 103 lines of four numbers
  const std::string txt = Lies(ordner / "k.txt");
  EXPECT_EQ(std::count(txt.begin(), txt.end(), '\n'), 103);
}

TEST_F(WerkstattCli, FalscheEingabenSchreibenNichts) {
  struct Fall {
    std::vector<std::string> argumente;
    const char* text;
  };
  // Each row breaks one rule: "30,5" lacks the third spar number, and a tower distance of 600 is
  // refused for panel 1, which the test above cuts with 900.
  const std::vector<Fall> faelle = {
      {{"ribs", fluegel, Pfad("x.dxf"), "--sheeting", "25"}, "ist zu dick"},
      {{"ribs", fluegel, Pfad("x.dxf"), "--spar", "99.9,5,5"}, "liegt nicht innerhalb"},
      {{"ribs", fluegel, Pfad("x.dxf"), "--spar", "30,5"}, "LAGE,BREITE,TIEFE"},
      {{"ribs", fluegel, Pfad("x.dxf"), "--at", "2000"}, "liegt nicht auf dem Flügel"},
      {{"ribs", fluegel, Pfad("x.png")}, "muss auf .dxf, .svg oder .pdf enden"},
      {{"hotwire", fluegel, Pfad("x.ngc"), "--panel", "9"}, "Das Feld 9 gibt es nicht"},
      {{"hotwire", fluegel, Pfad("x.ngc"), "--panel", "1", "--tower-distance", "600"}, "kürzer als das Feld"},
  };
  for (const auto& f : faelle) {
    const Ablauf a = Starte(f.argumente);
    EXPECT_EQ(a.code, 1) << f.text;
    EXPECT_NE(a.fehler.find(f.text), std::string::npos) << a.fehler;
    // Both names are checked after each row, since the rows share the folder and a rejected
    // command must leave no partial file there.
    EXPECT_FALSE(std::filesystem::exists(ordner / "x.dxf"));
    EXPECT_FALSE(std::filesystem::exists(ordner / "x.ngc"));
  }
}

}  // namespace
}  // namespace skavio::test

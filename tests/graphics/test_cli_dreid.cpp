// skavio-cli 3d without OpenGL: bad options are refused before anything is drawn, and a machine
// without any OpenGL gets a clear message and exit code 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "CliLauf.h"

namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

// Checks the failing paths of the 3d command through exit code, error text and the absence of a
// picture file. The fixture first has the program's own new command write a wing file, which the
// tests then pass as input; if that fails, the fatal assertion in SetUp keeps the test body from
// running.
struct CliDreiDFehler : skavio::test::CliOrdner {
  std::string fluegel;
  void SetUp() override {
    CliOrdner::SetUp();
    fluegel = (ordner / "neu.flg").string();
    ASSERT_EQ(Starte("new " + fluegel).code, 0);
  }
};

TEST_F(CliDreiDFehler, UngueltigeOptionen) {
  const fs::path png = ordner / "nie.png";
  const std::string ziel = " " + fluegel + " " + png.string();
  // A comma always separates numbers here, so 20,20,0,5 counts as four values and not as three
  // with a decimal 0,5.
  struct Fall {
    std::string argumente;
    int code;
    std::string meldung;
  } faelle[] = {
      {"3d" + ziel + " --size 1000", 1, "Ungültige Bildgröße"},
      {"3d" + ziel + " --size 10x500", 1, "zwischen 16 und 8192"},
      {"3d" + ziel + " --rotation 20,20", 1, "3 Zahlen"},
      {"3d" + ziel + " --rotation 20,20,0,5", 1, "3 Zahlen"},
      {"3d" + ziel + " --rotation 20,x,0", 1, "--rotation"},
      {"3d" + ziel + " --shift 0.1", 1, "--shift"},
      {"3d" + ziel + " --distance 0", 1, "Ungültiger Abstand"},
      {"3d" + ziel + " --distance nan", 1, "--distance"},
      {"3d" + ziel + " --wing-colour 256,0,0", 1, "0 bis 255"},
      {"3d" + ziel + " --background 1.5,0,0", 1, "0 bis 255"},
      {"3d " + fluegel + " " + (ordner / "bild.gif").string(), 1, "Unbekanntes Bildformat"},
      {"3d " + (ordner / "fehlt.flg").string() + " " + png.string(), 1, "fehlt.flg"},
      {"3d " + fluegel, 2, ""},
  };
  for (const auto& f : faelle) {
    const Ablauf a = Starte(f.argumente);
    EXPECT_EQ(a.code, f.code) << f.argumente;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << a.fehler;
    // The rows share this path, so a picture written by one row would also fail the rows after it.
    EXPECT_FALSE(fs::exists(png)) << f.argumente;
  }
}

// Without a display the offscreen platform has no OpenGL: a message that says so, no picture.
TEST_F(CliDreiDFehler, OhneOpenGL) {
  // Copied into a string because the pointer from getenv may dangle once the environment changes;
  // an empty optional means the variable was not set.
  std::optional<std::string> display;
  if (const char* d = std::getenv("DISPLAY")) display = d;
  unsetenv("DISPLAY");
  const fs::path png = ordner / "bild.png";
  const Ablauf a = Starte("3d " + fluegel + " " + png.string());
  // Restored before the expectations, so later tests in this process find the environment as it
  // was, whatever the outcome.
  if (display) setenv("DISPLAY", display->c_str(), 1);
  EXPECT_EQ(a.code, 1);
  EXPECT_NE(a.fehler.find("OpenGL"), std::string::npos) << a.fehler;
  EXPECT_FALSE(fs::exists(png));
}

}  // namespace

// skavio-cli polar: the listing and the JSON results are those of the polar driver on the
// smoothed airfoil; bad settings give the program's message and exit code 1.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "EpplerTesthilfe.h"
#include "airfoil/Airfoils.h"
#include "basis/Interaktion.h"
#include "basis/Meldungen.h"
#include "cli/Json.h"
#include "eppler/Polare.h"

using namespace skavio;

namespace {

// code stays -1 unless the command ended normally, so it cannot be mistaken for the exit codes 0
// and 1 the tests expect.
struct Aufruf {
  int code = -1;
  std::string aus, fehler;
};

std::string LiesAlles(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Runs the real program through the shell and collects both output streams from files. The
// arguments go into the command line unquoted, so spaces separate them. The folder is named after
// the process and removed at the end, which is enough as long as the calls in one process follow
// each other.
Aufruf Cli(const std::string& argumente) {
  const auto tmp = std::filesystem::temp_directory_path() / ("eppler_cli_" + std::to_string(::getpid()));
  std::filesystem::create_directories(tmp);
  const std::string befehl = std::string(SKAVIO_BIN_DIR) + "/skavio-cli polar " + argumente + " >" +
                             (tmp / "aus").string() + " 2>" + (tmp / "fehler").string();
  Aufruf a;
  const int status = std::system(befehl.c_str());
  a.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  a.aus = LiesAlles(tmp / "aus");
  a.fehler = LiesAlles(tmp / "fehler");
  std::filesystem::remove_all(tmp);
  return a;
}

// getline gives no extra empty line for a final line break, so the output can be compared with the
// listing line by line.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::stringstream ss(text);
  std::string zeile;
  while (std::getline(ss, zeile)) z.push_back(zeile);
  return z;
}

// The polar driver on the airfoil as the window prepares it: Smooth(60), nose point inserted.
std::unique_ptr<EpplerPolare> Kern(const std::string& datei, const PolarEinstellungen& e,
                                   bool glaetten = true) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(eppler_test::Datenpfad(datei)));
  // Without smoothing the contour is only copied, which is the counterpart of --no-smooth; the
  // nose point is inserted in both cases.
  TAirfoil r = glaetten ? a.Smooth(60) : a.Clone();
  r.InsertLeadingEdge();
  std::vector<float> x, y;
  for (const TCoord& c : r.Coords()) {
    x.push_back(static_cast<float>(c.X));
    y.push_back(static_cast<float>(c.Y));
  }
  auto p = std::make_unique<EpplerPolare>();
  SkriptInteraktion si;
  EXPECT_TRUE(p->Berechnen(r.Name, x, y, e, si).berechnet);
  return p;
}

}  // namespace

TEST(EpplerCli, ListingWieDerKern) {
  const std::string datei = eppler_test::Datenpfad("eppler_naca2412.dat");
  Aufruf a = Cli(datei + " --re 100000,1000000 --alpha -4:4:2 --flap 20,5 --surface 7");
  ASSERT_EQ(a.code, 0) << a.fehler;
  PolarEinstellungen e;
  // The settings hold the cell texts as typed, in five Reynolds cells; unused ones stay empty.
  // They must match the command line above value for value, or the two listings differ.
  e.reZellen = {"100000", "1000000", "", "", ""};
  e.ersterWinkel = "-4";
  e.letzterWinkel = "4";
  e.schrittweite = "2";
  e.klappenLaenge = "20";
  e.klappenAusschlag = "5";
  e.oberflaeche = Oberflaeche::LeichteVereisung;
  auto kern = Kern("eppler_naca2412.dat", e);
  EXPECT_EQ(Zeilen(a.aus), kern->listing);
  // Comparing with the driver alone would not notice a flap that both sides ignored, so the flap
  // line is also checked as fixed text.
  EXPECT_EQ(Zeilen(a.aus)[1], "Klappentiefe = 20 %");
}

TEST(EpplerCli, JsonMitUndOhneBlasenkorrektur) {
  const std::string datei = eppler_test::Datenpfad("eppler_naca4412_61.dat");
  Aufruf a = Cli(datei + " --re 60000,100000,1000000 --alpha=-2:6:2 --no-smooth --json");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  PolarEinstellungen e;
  e.reZellen = {"60000", "100000", "1000000", "", ""};
  e.ersterWinkel = "-2";
  e.letzterWinkel = "6";
  e.schrittweite = "2";
  auto kern = Kern("eppler_naca4412_61.dat", e, false);
  const polartype& p = kern->PolarErgebnis();

  EXPECT_EQ(j["name"], "NACA 4412");
  EXPECT_EQ(j["re"].size(), 3u);
  // From -2 to 6 in steps of 2 there are five angles: -2, 0, 2, 4 and 6.
  EXPECT_EQ(j["alpha"].size(), 5u);
  EXPECT_FLOAT_EQ(j["nullauftriebswinkel"].get<float>(), p.nullauftriebswinkel);
  EXPECT_FLOAT_EQ(j["ca0_ohne_klappe"].get<float>(), kern->kennwerte.ca0OhneKlappe);
  EXPECT_EQ(j["x"].size(), 61u);
  ASSERT_EQ(j["v"].size(), 5u);
  EXPECT_EQ(j["v"][0].size(), 61u);
  // Guards the comparison itself: if the bubble correction changed no value at these Reynolds
  // numbers, cw and cw_listing would be equal and mixing them up would go unnoticed.
  bool korrigiert = false;
  for (int r = 0; r < 3; ++r)
    for (int w = 0; w < 5; ++w) {
      // Coefficients are indexed by Reynolds number first and then by angle, while the velocities
      // in v go by angle and then by contour point.
      EXPECT_FLOAT_EQ(j["ca"][r][w].get<float>(), p.ca[r][w]);
      EXPECT_FLOAT_EQ(j["cw"][r][w].get<float>(), p.cw[r][w]);
      EXPECT_FLOAT_EQ(j["cw_listing"][r][w].get<float>(), kern->cwListing[r][w]);
      EXPECT_FLOAT_EQ(j["UT"][r][w].get<float>(), p.UT[r][w]);
      EXPECT_EQ(j["blase_unten"][r][w].get<int>(), p.blaseUnten[r][w]);
      if (p.cw[r][w] != kern->cwListing[r][w]) korrigiert = true;
    }
  EXPECT_TRUE(korrigiert);
  EXPECT_FLOAT_EQ(j["v"][2][10].get<float>(), p.geschwindigkeit[2][10]);

  // The same run without the correction: cw must now equal cw_listing, and the listing values must
  // be those of the first run, so the switch affects cw only.
  Aufruf b = Cli(datei + " --re 60000,100000,1000000 --alpha=-2:6:2 --no-smooth --no-bubbles --json");
  const auto k = nlohmann::json::parse(b.aus);
  EXPECT_EQ(k["cw"], k["cw_listing"]);
  EXPECT_EQ(k["cw"], j["cw_listing"]);
}

// The JSON text is written straight from the numbers: it is the text the JSON library lays out
// for the same values, with one angle (one velocity row) and with several.
TEST(EpplerCli, JsonTextWieVonDerBibliothekGesetzt) {
  const std::string datei = eppler_test::Datenpfad("eppler_naca2412_61.dat");
  // 3:3:1 gives a single angle, -4:16:4 gives six (-4, 0, 4, 8, 12, 16).
  for (const std::string alpha : {"--alpha=3:3:1", "--alpha=-4:16:4 --flap 20,10"}) {
    Aufruf a = Cli(datei + " --re 60000,1000000 " + alpha + " --json");
    ASSERT_EQ(a.code, 0) << a.fehler;
    // Parsing and writing again must reproduce the text exactly, including indentation and number
    // format. ordered_json keeps the keys in the order read; the plain json type would sort them
    // and the comparison would fail.
    EXPECT_EQ(a.aus, nlohmann::ordered_json::parse(a.aus).dump(2) + "\n") << alpha;
  }
}

// Each number as the JSON library writes the value JsonZahl gives: plain, with ".0", with
// exponent, a double longer than the shortest float text, negative zero, and null.
TEST(EpplerCli, JsonZahlTextWieVonDerBibliothek) {
  const float faelle[] = {0.0f,       -0.0f,  1.0f,    -3.0f,        150000.0f, 0.2f,     1e-5f,    1.5e16f,
                          1.1843418f, 1e-40f, 3.4e38f, 0.017593928f, NAN,       INFINITY, -INFINITY};
  for (const float x : faelle) {
    char puffer[32];
    // The return value marks the end of the text, so the string does not depend on a terminating
    // zero in the buffer.
    const std::string text(puffer, cli::JsonZahlSchreiben(puffer, x));
    // JSON has no NaN or infinity, and the library writes them as null. The text is compared, not
    // the value, because -0.0 and 0.0 are equal as numbers.
    EXPECT_EQ(text, cli::JsonZahl(x).dump()) << x;
  }
}

TEST(EpplerCli, FalscheEinstellungen) {
  const std::string datei = eppler_test::Datenpfad("eppler_naca2412_61.dat");
  struct Fall {
    std::string argumente;
    int meldung;  // 0: a text of the command itself
  };
  // Among the cases: -10 to 10 in steps of 0.05 would be 401 angles, 3:-3:1 ends below its start,
  // six Reynolds numbers exceed the five cells, -2:2 lacks the step, and 3 is not a surface code.
  const Fall faelle[] = {
      {" --re 100000 --alpha -10:10:0.05", 39}, {" --re 500 --alpha -2:2:2", 43},
      {" --re abc --alpha -2:2:2", 40},         {" --re 100000 --alpha -2:2:2 --flap 120,5", 34},
      {" --re 100000 --alpha 3:-3:1", 38},      {" --re 1e5,2e5,3e5,4e5,5e5,6e5 --alpha -2:2:2", 0},
      {" --re 100000 --alpha -2:2", 0},         {" --re 100000 --alpha -2:2:2 --surface 3", 0},
  };
  for (const auto& f : faelle) {
    Aufruf a = Cli(datei + f.argumente);
    EXPECT_EQ(a.code, 1) << f.argumente;
    // A refused run must leave standard output empty, so that a script reading the results does
    // not take an error text for data.
    EXPECT_TRUE(a.aus.empty()) << f.argumente;
    EXPECT_FALSE(a.fehler.empty()) << f.argumente;
    if (f.meldung > 0) {
      // The whole error output must be the table's message after MeldungZeilen plus one line
      // break, so any additional text fails too.
      EXPECT_EQ(a.fehler, MeldungZeilen(MeldungText(f.meldung)->text) + "\n") << f.argumente;
    }
  }
  Aufruf fehlt = Cli("gibtesnicht.dat --re 100000 --alpha -2:2:2");
  EXPECT_EQ(fehlt.code, 1);
}

// Table export "Gesamttabelle", the saved report and the export for a structural calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/Bericht.h"
#include "analysis/Export.h"
#include "basis/Textdatei.h"
#include "bericht_beispiel.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

// Reads the raw bytes. Binary mode keeps CR LF as it stands in the file, which the line break
// checks below depend on. A file that cannot be opened gives an empty string.
std::string Inhalt(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

// Scratch folder that lives as long as the object. The name contains the running test's name, so
// an instance must be created inside a test body; outside of one current_test_info() is null.
struct TempOrdner {
  fs::path pfad;
  TempOrdner() {
    pfad = fs::temp_directory_path() /
           ("skavio_export_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed can be the same in two runs, so a folder left by an aborted run is emptied first.
    // Otherwise the checks that count files or expect an empty folder would see old files.
    fs::remove_all(pfad);
    fs::create_directories(pfad);
  }
  ~TempOrdner() { fs::remove_all(pfad); }
};

// Fourteen columns. The last three belong to the profile drag and keep their headings even when
// their cells are empty.
const char* const Kopfzeile =
    "Wirbelstellen;Y-Koordinate der Stützstelle in Meter;Zirkulation / normiert;Auftriebsbeiwerte;"
    "Induzierte Widerstandsbeiwerte / normiert;Momentbeiwerte / normiert;Induzierte Anstellwinkel in Grad;"
    "Rücklage der örtlichen Druckpunkte in m;Re-Zahlen;"
    "Erste Abschätzung der Reibungswiderstandsbeiwerte mit Hilfe der Re-Zahl;"
    "Erste Abschätzung der Gesamtwiderstandsbeiwerte;Profilwiderstandsbeiwerte / nicht normiert!;"
    "Profilwiderstandsbeiwerte / normiert;Gesamtwiderstandsbeiwerte / normiert";

// The wing block below the stations; values worked out by hand as in test_bericht.cpp.
std::vector<std::string> Wertblock(bool mitCN) {
  std::vector<std::string> z = {
      "---",
      "Name des Flügels;flieger.flg",
      " ",
      "Flächeninhalt (F);0,2;m^2",
      "Flächenbelastung;5;kg/m^2;50;g/dm^2",
      "Streckung (^);5",
      "Bezugsflügeltiefe (lu);0,2;m",
      "aktuelle Luftdichte (p);1,225;kg/m^3;in;0;m Höhe",
      " ",
      "Rücklage des geom. NP (XC);0,05;m",
      "Rücklage des ell. NP (XE);0,05;m",
      "Rücklage des aerod. NP (XN);0,0512;m",
      "Rücklage des Druckpunktes=Schwerpunkt (XD);0,04;m",
      "Stabilitätsmaß (SM);-5,68;%",
      " ",
      "Alle folgenden Werte;bezogen auf den ganzen Flügel!",
      "Nullauftriebswinkel (A0);-1,235;Grad",
      "Nullmomentbeiwert (CM0);0,1236",
      "Auftriebsanstieg (dCA);4,1235",
      "Momentanstieg (dCM);-0,5",
      "",
      "Auftriebsbeiwert (CA);0,3",
      "Momentbeiwert (CM);0",
      "Induz. Gesamtwiderstandsbeiwert (CWI);0,0057",
      "Güte (CWI/CWI ell.);0,9877",
      "Rollmomentbeiwert (CL);-0,0001",
      "Induz. Giermomentbeiwert (CNI);0",
  };
  // The yaw moment line sits between the induced yaw moment and the flight speed, so the closing
  // lines are appended only after it.
  if (mitCN) z.push_back("Giermomentbeiwert (CN);0,0012");
  for (const char* s : {"Geschwindigkeit stationärer Flug (v_einsatz);12,346;m/s", "", "",
                        "Info Normierung !", "Normierter Wert = Orginal Wert * t / 2 / b! "})
    z.push_back(s);
  return z;
}

}  // namespace

TEST(Gesamttabelle, OhneProfilwiderstaendeLeereZellenUnterDenUeberschriften) {
  auto e = test::BeispielErgebnis();
  std::vector<int> fortschritt;
  // The path has a folder here and none in the next test, yet both expect "flieger.flg" in the
  // block: only the file name is printed.
  auto m = Gesamttabelle(e, "/flug/flieger.flg", [&](int p) { fortschritt.push_back(p); });

  // ai 0,02 rad * 57,3 = 1,146 Grad; cwg_geschätzt 0,00764 -> 0,0076, 0,00784 -> 0,0078
  std::vector<std::string> erwartet = {
      Kopfzeile,
      "1;0,3536;0,02;0,25;0,001;-0,001;1,146;0,05;140000;0,0066;0,0076;;;",
      "2;0;0,03;0,3;0,0012;-0,0013;1,146;0,05;140000;0,0066;0,0078;;;",
      "3;-0,3536;0,02;0,25;0,001;-0,001;1,146;0,05;140000;0,0066;0,0076;;;",
  };
  for (auto& z : Wertblock(false)) erwartet.push_back(z);
  EXPECT_EQ(m, erwartet);
  // Compares the whole sequence, so an added, dropped or reordered progress step fails. The last
  // value is 95, not 100.
  EXPECT_EQ(fortschritt, (std::vector<int>{0, 5, 15, 20, 30, 40, 50, 60, 65, 70, 75, 80, 85, 90, 95}));
}

TEST(Gesamttabelle, MitProfilwiderstaendenDreiSpaltenUndGiermoment) {
  auto e = test::BeispielErgebnis();
  // This flag is the only difference from the test above. The sample result already holds the drag
  // values, and the flag decides whether they and the CN line appear. The normalised total is
  // profile plus induced drag: 0,0024 + 0,001 = 0,0034 at station 1.
  e.profilwiderstaendeVorhanden = true;
  auto m = Gesamttabelle(e, "flieger.flg");
  std::vector<std::string> erwartet = {
      Kopfzeile,
      "1;0,3536;0,02;0,25;0,001;-0,001;1,146;0,05;140000;0,0066;0,0076;0,012;0,0024;0,0034",
      "2;0;0,03;0,3;0,0012;-0,0013;1,146;0,05;140000;0,0066;0,0078;0,011;0,0022;0,0034",
      "3;-0,3536;0,02;0,25;0,001;-0,001;1,146;0,05;140000;0,0066;0,0076;0,012;0,0024;0,0034",
  };
  for (auto& z : Wertblock(true)) erwartet.push_back(z);
  EXPECT_EQ(m, erwartet);
}

TEST(Exportdateien, VorgeschlageneNamen) {
  Fluegelzustand z;
  z.fluegelDatei = "/home/pilot/alt/flieger.flg";
  z.fluegelVerzeichnis = "/home/pilot/fluegel";
  // The wing directory takes precedence over the folder in fluegelDatei; from the latter only the
  // name without its extension is used.
  EXPECT_EQ(BerichtsDateiVorschlag(z), fs::path("/home/pilot/fluegel/flieger_Berechnete_Werte.txt"));
  EXPECT_EQ(TabellenDateiVorschlag(z), fs::path("/home/pilot/fluegel/flieger_Berechnete_Werte.csv"));

  // without a wing directory the wing file's own folder
  z.fluegelVerzeichnis.clear();
  EXPECT_EQ(TabellenDateiVorschlag(z), fs::path("/home/pilot/alt/flieger_Berechnete_Werte.csv"));

  // With neither a wing directory nor a folder in the file name, the suggestion stays a bare
  // relative name.
  z.fluegelDatei = "noname.flg";
  EXPECT_EQ(BerichtsDateiVorschlag(z), fs::path("noname_Berechnete_Werte.txt"));
  // The extension is removed in capitals too, while the spelling of the name, umlaut included, is
  // kept.
  z.fluegelDatei = "/x/NURFLÜGEL.FLG";
  EXPECT_EQ(BerichtsDateiVorschlag(z), fs::path("/x/NURFLÜGEL_Berechnete_Werte.txt"));
}

TEST(Exportdateien, BerichtUndTabelleSpeichernMitCrLfUndUtf8) {
  TempOrdner ordner;
  Fluegelzustand z;
  z.fluegelDatei = (ordner.pfad / "flieger.flg").string();
  auto e = test::BeispielErgebnis();
  auto zeilen = Berichtsaufbau(e, z.fluegelDatei, StandardAuswahl());

  SkriptInteraktion ui;
  // The scripted dialog hands out these paths in order: the first to the report, the second to the
  // table. After that the list is used up, which the later calls see as a cancelled dialog.
  ui.dateien = {ordner.pfad / "bericht.txt", ordner.pfad / "tabelle.csv"};
  auto bericht = BerichtSpeichern(z, zeilen, ui);
  ASSERT_TRUE(bericht);
  std::string text = Inhalt(*bericht);
  EXPECT_EQ(text.rfind("Name des Fl\xC3\xBCgels = flieger.flg\r\n\r\n", 0), 0u);  // UTF-8 "ü"
  // Six bytes are three CR LF pairs, so the empty lines at the end of the report reach the file as
  // well.
  EXPECT_EQ(text.substr(text.size() - 6), "\r\n\r\n\r\n");
  EXPECT_EQ(LeseZeilen(*bericht), zeilen);

  std::vector<int> fortschritt;
  auto tabelle = GesamttabelleSpeichern(z, e, ui, [&](int p) { fortschritt.push_back(p); });
  ASSERT_TRUE(tabelle);
  // Saving must write exactly the lines that Gesamttabelle returns for the same result and wing
  // file.
  EXPECT_EQ(LeseZeilen(*tabelle), Gesamttabelle(e, z.fluegelDatei));
  EXPECT_NE(Inhalt(*tabelle).find("Wirbelstellen;Y-Koordinate der Stützstelle in Meter;"), std::string::npos);
  EXPECT_EQ(fortschritt.back(), 95);

  // cancelled dialog: nothing written
  EXPECT_FALSE(BerichtSpeichern(z, zeilen, ui));
  EXPECT_FALSE(GesamttabelleSpeichern(z, e, ui));
  // Counts the directory entries: just the report and the table from above, nothing from the two
  // cancelled calls.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner.pfad), fs::directory_iterator{}), 2);

  // a folder that does not exist is an error, not a silent success
  ui.dateien = {ordner.pfad / "fehlt" / "bericht.txt"};
  EXPECT_THROW(BerichtSpeichern(z, zeilen, ui), DateiFehler);
}

TEST(Statik, ZahlenAufFuenfStellenOhneExponent) {
  struct Fall {
    float x;
    char trenner;
    const char* text;
  };
  // Rounded to five decimals, with trailing zeros and a bare separator dropped: 12.0 gives "12",
  // not "12,00000". A negative value that rounds to zero loses its sign, so -0.000004 gives "0"
  // and not "-0". The smallest step, 0.00001, must still be written out in full.
  const Fall faelle[] = {
      {12.5f, ',', "12,5"},
      {12.0f, ',', "12"},
      {45.0f, '.', "45"},
      {-0.5f, ',', "-0,5"},
      {0.000004f, ',', "0"},
      {-0.000004f, ',', "0"},
      {0.00001f, ',', "0,00001"},  // not 1e-05
      {123.456789f, '.', "123.45679"},
      {0.497592f, ',', "0,49759"},
  };
  for (const auto& f : faelle) EXPECT_EQ(R5Text(f.x, f.trenner), f.text) << f.x;
}

TEST(Statik, DateinameAusFluegelUndGeschwindigkeit) {
  Fluegelzustand z;
  z.programmVerzeichnis = "/opt/skavio";
  z.fluegelDatei = "/daten/flieger.flg";
  struct Fall {
    float v;
    const char* name;
  };
  // The decimal separator becomes an underscore. A fraction loses its trailing zeros (12.5 gives
  // 12_5), but a whole number keeps five of them (12 gives 12_00000), unlike the "12" of R5Text.
  // Changing this rule changes the names of the files users get.
  const Fall faelle[] = {
      {12.5f, "/daten/flieger-12_5.txt"},          {12.0f, "/daten/flieger-12_00000.txt"},
      {12.123456f, "/daten/flieger-12_12346.txt"},  // 12,123456 to five decimals
      {9.87654321f, "/daten/flieger-9_87654.txt"}, {0.0f, "/daten/flieger-0_00000.txt"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Statikdateiname(z, f.v), fs::path(f.name)) << f.v;

  // a wing never saved lands in the program directory
  z.fluegelDatei = "noname.flg";
  EXPECT_EQ(Statikdateiname(z, 12.5f), fs::path("/opt/skavio/noname-12_5.txt"));
}

TEST(Statik, NurMitEinunddreissigWirbelnSonstMeldung46) {
  TempOrdner ordner;
  Fluegelzustand z;
  z.fluegelDatei = (ordner.pfad / "flieger.flg").string();

  auto e = test::BeispielErgebnis();
  e.spannweite = 1.0f;
  e.v_einsatz = 12.5f;
  const float pi = 3.14159265f;
  // Stations count from 1, so entry 0 stays untouched. They run from the right tip (nu = 1) to the
  // left one. At nu = 16 the cosine of pi/2 is not exactly zero in float; the tiny remainder is
  // rounded away and the file shows "0" for the centre.
  for (int nu = 1; nu <= 31; ++nu) {
    auto i = static_cast<size_t>(nu);
    e.eta[i] = 0.5f * std::cos(nu * pi / 32.0f);
    e.ca[i] = 0.25f;
    e.mue[i] = -0.001f;
    e.xNase[i] = 0.0f;
    e.tiefe[i] = 0.2f;
  }

  // One count below 31 and one above it, so a mere minimum would not pass. Each pass has its own
  // ui, so the message list holds exactly one 46.
  for (int n : {15, 63}) {
    e.Wirbelzahl = n;
    SkriptInteraktion ui;
    EXPECT_FALSE(Statikausgabe(z, e, ui, ','));
    EXPECT_EQ(ui.nummern(), std::vector<int>{46});
    EXPECT_TRUE(fs::is_empty(ordner.pfad));
  }

  // The result is otherwise the one just refused, so the vortex count alone decides.
  e.Wirbelzahl = 31;
  SkriptInteraktion ui;
  auto datei = Statikausgabe(z, e, ui, ',');
  ASSERT_TRUE(datei);
  EXPECT_TRUE(ui.gezeigt.empty());
  // The name follows the rule tested above, with v_einsatz = 12.5 as the speed.
  EXPECT_EQ(*datei, ordner.pfad / "flieger-12_5.txt");
  auto zeilen = LeseZeilen(*datei);
  // Three header lines, then stations 1 to 16 of 31. The centre is station (31 + 1) / 2 = 16 and
  // therefore stands in zeilen[18].
  ASSERT_EQ(zeilen.size(), 3u + 16u);  // the right half from the tip to the centre
  EXPECT_EQ(zeilen[0], "v in m/s\t12,5");
  EXPECT_EQ(zeilen[1], "v in km/h\t45");  // 3,6 * 12,5
  EXPECT_EQ(zeilen[2], "Nr. Wirbel\ty in m\tca\tcm\txv in m\tt in m");
  // y = 0,5 cos(pi/32) = 0,497592; cm = 2 b mue / t = 2 * 1 * (-0,001) / 0,2 = -0,01
  EXPECT_EQ(zeilen[3], "1\t0,49759\t0,25\t-0,01\t0\t0,2");
  EXPECT_EQ(zeilen[18], "16\t0\t0,25\t-0,01\t0\t0,2");  // the centre station
  // Looks at the raw bytes to pin the CR LF between the column heads and the first station.
  EXPECT_NE(Inhalt(*datei).find("t in m\r\n1\t"), std::string::npos);

  // a given target replaces the name rule
  SkriptInteraktion ui2;
  // The given path is used and returned unchanged. The separator argument affects the numbers
  // only: the same station now reads 0.49759 instead of 0,49759.
  auto ziel = ordner.pfad / "statik.txt";
  EXPECT_EQ(Statikausgabe(z, e, ui2, '.', ziel), ziel);
  EXPECT_EQ(LeseZeilen(ziel)[3], "1\t0.49759\t0.25\t-0.01\t0\t0.2");
}

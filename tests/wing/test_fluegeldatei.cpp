// Wing files: the exact layout of a saved wing, reading it back, the accepted number forms,
// damaged files that must leave the current wing alone, and the save commands.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "Naca2412.h"
#include "basis/Textdatei.h"
#include "wing/Fluegeldatei.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

struct TempOrdner {
  fs::path pfad;
  TempOrdner() {
    std::random_device r;
    pfad = fs::temp_directory_path() / ("skavio_fluegeldatei_" + std::to_string(r()));
    fs::create_directories(pfad);
  }
  ~TempOrdner() {
    std::error_code ec;
    fs::remove_all(pfad, ec);
  }
};

Fluegelzustand Standard() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  return z;
}

std::string Bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Everything of the state that a wing file carries, for comparisons.
void ErwarteGleich(const Fluegelzustand& a, const Fluegelzustand& b) {
  EXPECT_EQ(a.fluegelliste, b.fluegelliste);
  EXPECT_EQ(a.klappenliste, b.klappenliste);
  EXPECT_EQ(a.anzeige.gedrueckt, b.anzeige.gedrueckt);
  EXPECT_EQ(a.spannBedingung, b.spannBedingung);
  EXPECT_EQ(a.loeschBedingung, b.loeschBedingung);
  EXPECT_EQ(a.anstellwinkel, b.anstellwinkel);
  EXPECT_EQ(a.masse, b.masse);
  EXPECT_EQ(a.flughoehe, b.flughoehe);
  EXPECT_EQ(a.Wirbelzahl, b.Wirbelzahl);
  EXPECT_EQ(a.gammaVorgabe, b.gammaVorgabe);
  EXPECT_EQ(a.ziel, b.ziel);
  EXPECT_EQ(a.oberflaeche, b.oberflaeche);
}

// Replaces the line that begins with `anfang` (or removes it when ersatz is empty).
std::vector<std::string> Ersetze(std::vector<std::string> zeilen, const std::string& anfang,
                                 const std::string& ersatz, bool entfernen = false) {
  for (size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i].rfind(anfang, 0) != 0) continue;
    if (entfernen)
      zeilen.erase(zeilen.begin() + static_cast<long>(i));
    else
      zeilen[i] = ersatz;
    return zeilen;
  }
  ADD_FAILURE() << "no line " << anfang;
  return zeilen;
}

}  // namespace

TEST(Fluegeldatei, DateiDesStandardfluegels) {
  TempOrdner t;
  Fluegelzustand z = Standard();
  SchreibeFluegeldatei(t.pfad / "std.flg", z);
  const std::string bytes = Bytes(t.pfad / "std.flg");
  EXPECT_EQ(bytes.rfind("[Tragflaechengeometrie]\r\nAnzahl Knickstellen=3\r\n0,0=y in m\r\n", 0), 0u);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");  // last section closed by an empty line
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);       // every line ends with CR LF
  EXPECT_NE(bytes.find("\r\n6,1=ebene_platte.dat\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n4,0=Sehnenw. in \xC2\xB0\r\n"), std::string::npos);  // UTF-8 degree sign

  const std::vector<std::string> zeilen = LeseZeilen(t.pfad / "std.flg");
  auto abschnitt = [&](const std::string& kopf) {
    std::vector<std::string> teil;
    size_t i = 0;
    while (zeilen[i] != kopf) ++i;
    for (++i; i < zeilen.size() && !zeilen[i].empty(); ++i) teil.push_back(zeilen[i]);
    return teil;
  };
  auto geometrie = abschnitt("[Tragflaechengeometrie]");
  auto klappen = abschnitt("[Klappendaten]");
  EXPECT_EQ(geometrie.size(), 1 + 4 * 70u);
  EXPECT_EQ(klappen.size(), 1 + 3 * 7u);
  EXPECT_EQ(klappen[0], "Anzahl Klappen=2");
  EXPECT_EQ(klappen[1 + 7 + 1], "1,1=-0,5");
  EXPECT_EQ(geometrie.back(), "69,3=0");

  const std::vector<std::string> einstellungen = {
      "Skavioversion=Vers. 3.04_LAZ 04.02.22",
      "Fluegelbutton=True",
      "XCbutton=False",
      "XEbutton=False",
      "XNbutton=False",
      "XDbutton=False",
      "REbutton=False",
      "Gammabutton=False",
      "Gamma-Vorgabebutton=False",
      "Drehrichtungsbutton=False",
      "Cabutton=False",
      "Cwibutton=False",
      "Muebutton=False",
      "Aibutton=False",
      "xd_Oertlich_button=False",
      "wirbel_button=False",
      "Spannweitenbedingung=Varia",
      "Knickstellenloeschbedingung=beide Kl. löschen",
      "Anstellwinkel= 1.000000000E+00",
      "Masse= 1.000000000E+00",
      "Flughoehe= 0.000000000E+00",
      "Stuetzstellenzahl=31",
      "Gamma-Vorgabe=1",
      "Radiobutton anstellwinkel=True",
      "Radiobutton ca=False",
      "Radiobutton Stabilitätsmaß=False",
      "Radiobutton Schwerpunktrücklage=False",
      "Radiobutton Geschwindigkeit=False",
      "Radiobutton Sauberer Flügel=True",
      "Radiobutton Verschutzter Flügel=False",
      "Radiobutton Leichte Vereisung=False",
      "Radiobutton Starke Vereisung=False",
  };
  EXPECT_EQ(abschnitt("[Umgebungseinstellungen]"), einstellungen);
}

TEST(Fluegeldatei, WissenschaftlicheZahl) {
  EXPECT_EQ(WissenschaftlicheZahl(1.0f), " 1.000000000E+00");
  EXPECT_EQ(WissenschaftlicheZahl(0.0f), " 0.000000000E+00");
  EXPECT_EQ(WissenschaftlicheZahl(-2.5f), "-2.500000000E+00");
  EXPECT_EQ(WissenschaftlicheZahl(12500.0f), " 1.250000000E+04");
  EXPECT_EQ(WissenschaftlicheZahl(0.015625f), " 1.562500000E-02");
}

TEST(Fluegeldatei, SpeichernUndLadenGibtDenselbenFluegel) {
  TempOrdner t;
  Fluegelzustand z = Standard();
  z.fluegelliste.setzeZelle(FL::Tiefe, 2, "0,25");
  z.fluegelliste.setzeZelle(FL::Winkel, 1, "-1,5");
  z.klappenliste.setzeZelle(KL::TL, 2, "25");
  z.klappenliste.setzeZelle(KL::Beta, 2, "-3,5");
  for (int k : {2, 7, 8, 13, 19}) z.anzeige[k] = true;
  z.anzeige[1] = false;
  z.spannBedingung = 1;
  z.loeschBedingung = 0;
  z.anstellwinkel = -2.345678f;
  z.masse = 1.75f;
  z.flughoehe = 1234.5f;
  z.Wirbelzahl = 63;
  z.gammaVorgabe = "2,5";
  z.ziel = Auslegungsziel::Stabilitaetsmass;
  z.oberflaeche = Oberflaeche::LeichteVereisung;
  SchreibeFluegeldatei(t.pfad / "a.flg", z);

  Fluegelzustand geladen;  // a different state before loading
  geladen.gespeichert = true;
  geladen.balkenPosition = 0.3f;
  SkriptInteraktion ui;
  int aufrufe = 0;
  Auslegungsziel zielBeimRechnen = Auslegungsziel::CA;
  ASSERT_TRUE(FluegelLaden(t.pfad / "a.flg", geladen, ui, [&] {
    ++aufrufe;
    zielBeimRechnen = geladen.ziel;
  }));
  EXPECT_TRUE(ui.gezeigt.empty());
  ErwarteGleich(geladen, z);
  EXPECT_EQ(aufrufe, 1);
  EXPECT_EQ(zielBeimRechnen,
            Auslegungsziel::Anstellwinkel);  // recomputed with the angle, target restored after
  EXPECT_TRUE(geladen.gespeichert);
  EXPECT_TRUE(geladen.fluegelVorhanden);
  EXPECT_EQ(geladen.balkenPosition, 0.0f);
  EXPECT_EQ(geladen.fluegelDatei, fs::absolute(t.pfad / "a.flg").string());

  // saving the loaded wing again gives the same bytes
  SchreibeFluegeldatei(t.pfad / "b.flg", geladen);
  EXPECT_EQ(Bytes(t.pfad / "a.flg"), Bytes(t.pfad / "b.flg"));
}

// The reader's prefix matching: number forms, empty values, absent keys, the last radio key
// that says "True", and "Gamma-Vorgabe" which also matches "Gamma-Vorgabebutton".
TEST(Fluegeldatei, EinstellungenLesen) {
  TempOrdner t;
  const std::vector<std::string> basis = FluegeldateiZeilen(Standard());
  struct Fall {
    std::string anfang, ersatz;
    bool entfernen;
    void (*pruefe)(const Fluegelzustand&);
  };
  const Fall faelle[] = {
      {"Anstellwinkel=", "Anstellwinkel=1,5", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.anstellwinkel, 1.5f); }},
      {"Anstellwinkel=", "Anstellwinkel=1.5", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.anstellwinkel, 1.5f); }},
      {"Anstellwinkel=", "Anstellwinkel= 1.500000000E+00", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.anstellwinkel, 1.5f); }},
      {"Anstellwinkel=", "Anstellwinkel=", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.anstellwinkel, 1.0f); }},
      {"Masse=", "", true, [](const Fluegelzustand& z) { EXPECT_EQ(z.masse, 7.0f); }},  // kept from before
      {"Masse=", "Masse=", false, [](const Fluegelzustand& z) { EXPECT_EQ(z.masse, 1.0f); }},
      {"Flughoehe=", "Flughoehe=", false, [](const Fluegelzustand& z) { EXPECT_EQ(z.flughoehe, 0.0f); }},
      {"Stuetzstellenzahl=", "Stuetzstellenzahl=", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.Wirbelzahl, 15); }},
      {"Stuetzstellenzahl=", "Stuetzstellenzahl=9", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.Wirbelzahl, 9); }},
      {"Spannweitenbedingung=", "Spannweitenbedingung=", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.spannBedingung, 5); }},
      {"Spannweitenbedingung=", "Spannweitenbedingung=Endwinkel erhalten", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.spannBedingung, 3); }},
      {"Knickstellenloeschbedingung=", "Knickstellenloeschbedingung=rechte Kl übernehmen", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.loeschBedingung, 1); }},
      {"Gamma-Vorgabe=", "Gamma-Vorgabe=", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.gammaVorgabe, "1"); }},
      // without its line the exponent is that of a new wing, not the "False" of "Gamma-Vorgabebutton="
      {"Gamma-Vorgabe=", "", true, [](const Fluegelzustand& z) { EXPECT_EQ(z.gammaVorgabe, "1"); }},
      {"Radiobutton Geschwindigkeit=", "Radiobutton Geschwindigkeit=True",
       false,  // later than "anstellwinkel"
       [](const Fluegelzustand& z) { EXPECT_EQ(z.ziel, Auslegungsziel::Geschwindigkeit); }},
      {"Radiobutton anstellwinkel=", "Radiobutton anstellwinkel=False", false,  // none set: angle of attack
       [](const Fluegelzustand& z) { EXPECT_EQ(z.ziel, Auslegungsziel::Anstellwinkel); }},
      {"Radiobutton Stabilit", "Radiobutton Stabilit\xE4tsma\xDF=True", false,  // Windows-1252 key
       [](const Fluegelzustand& z) { EXPECT_EQ(z.ziel, Auslegungsziel::Stabilitaetsmass); }},
      {"Radiobutton Starke Vereisung=", "Radiobutton Starke Vereisung=True", false,
       [](const Fluegelzustand& z) { EXPECT_EQ(z.oberflaeche, Oberflaeche::StarkeVereisung); }},
      {"Radiobutton Sauberer", "Radiobutton Sauberer Flügel=False", false,  // none set: unchanged
       [](const Fluegelzustand& z) { EXPECT_EQ(z.oberflaeche, Oberflaeche::Verschmutzt); }},
      {"XNbutton=", "XNbutton=True", false, [](const Fluegelzustand& z) { EXPECT_TRUE(z.anzeige[4]); }},
      {"Fluegelbutton=", "Fluegelbutton=true", false,
       [](const Fluegelzustand& z) { EXPECT_FALSE(z.anzeige[1]); }},
  };
  int nr = 0;
  for (const Fall& f : faelle) {
    fs::path datei = t.pfad / ("f" + std::to_string(nr++) + ".flg");
    std::vector<std::string> zeilen = Ersetze(basis, f.anfang, f.ersatz, f.entfernen);
    std::string inhalt;
    for (const auto& z : zeilen) inhalt += z + "\r\n";
    SchreibeDatei(datei, inhalt);
    Fluegelzustand z;
    z.masse = 7.0f;
    z.oberflaeche = Oberflaeche::Verschmutzt;
    SkriptInteraktion ui;
    ASSERT_TRUE(FluegelLaden(datei, z, ui, {})) << f.ersatz;
    SCOPED_TRACE(f.anfang + " -> " + f.ersatz);
    f.pruefe(z);
  }
}

// A file that cannot be read completely leaves the current wing exactly as it was and says why.
TEST(Fluegeldatei, BeschaedigteDateiLaesstDenFluegelStehen) {
  TempOrdner t;
  const std::vector<std::string> basis = FluegeldateiZeilen(Standard());
  auto ohneAbschnitt = [&](const std::string& kopf) {
    std::vector<std::string> z;
    bool drin = false;
    for (const auto& l : basis) {
      if (l == kopf) drin = true;
      if (!drin) z.push_back(l);
      if (drin && l.empty()) drin = false;
    }
    return z;
  };
  std::vector<std::string> abgeschnitten(basis.begin(), basis.begin() + 150);
  std::vector<std::string> ohneZeile = basis;
  ohneZeile.erase(ohneZeile.begin() + 2 + 70 * 2 + 3);  // cell 3,2 (a chord) missing
  const std::vector<std::vector<std::string>> faelle = {
      Ersetze(basis, "3,2=", "3,2x=0,2"),   // no integer row
      Ersetze(basis, "3,2=", "3 ,2a=0,2"),  // no integer column/row
      Ersetze(basis, "Anzahl Knickstellen=", "Anzahl Knickstellen=drei"),
      Ersetze(basis, "Anzahl Knickstellen=", "Anzahl Knickstellen=2"),  // cells outside the table
      Ersetze(basis, "3,2=", "70,2=0,2"),                               // column outside
      Ersetze(basis, "3,2=", "3,7=0,2"),                                // row outside
      Ersetze(basis, "3,2=", "3,2=dick"),
      Ersetze(basis, "0,2=", "0,2=0,7"),    // y no longer ascending
      Ersetze(basis, "6,1=", "6,1=strak"),  // a tip cannot be strak
      Ersetze(basis, "Anzahl Klappen=", "Anzahl Klappen=1"),
      Ersetze(basis, "6,2=", "6,2=", false),  // no airfoil
      Ersetze(basis, "Stuetzstellenzahl=", "Stuetzstellenzahl=8"),
      Ersetze(basis, "Stuetzstellenzahl=", "Stuetzstellenzahl=129"),
      Ersetze(basis, "Masse=", "Masse=schwer"),
      Ersetze(basis, "3,2=", "3,2=100,5"),  // a chord beyond a hundred times the 1 m span
      ohneAbschnitt("[Klappendaten]"),
      ohneAbschnitt("[Tragflaechengeometrie]"),
      Ersetze(basis, "Anzahl Klappen=", "", true),
      abgeschnitten,
      ohneZeile,
  };
  Fluegelzustand z = Standard();
  z.fluegelliste.setzeZelle(FL::Tiefe, 2, "0,3");
  z.masse = 2.0f;
  z.gespeichert = false;
  z.fluegelDatei = "/irgendwo/alt.flg";
  const Fluegelzustand vorher = z;
  int nr = 0;
  for (const auto& zeilen : faelle) {
    fs::path datei = t.pfad / ("d" + std::to_string(nr) + ".flg");
    SchreibeZeilen(datei, zeilen);
    SkriptInteraktion ui;
    bool gerechnet = false;
    EXPECT_FALSE(FluegelLaden(datei, z, ui, [&] { gerechnet = true; })) << nr;
    EXPECT_FALSE(gerechnet) << nr;
    ASSERT_EQ(ui.gezeigt.size(), 1u) << nr;
    EXPECT_NE(ui.gezeigt[0].text.find("kann nicht gelesen werden"), std::string::npos) << ui.gezeigt[0].text;
    ErwarteGleich(z, vorher);
    EXPECT_FALSE(z.gespeichert);
    EXPECT_EQ(z.fluegelDatei, "/irgendwo/alt.flg");
    ++nr;
  }
  SkriptInteraktion ui;
  EXPECT_FALSE(FluegelLaden(t.pfad / "gibt_es_nicht.flg", z, ui, {}));
  EXPECT_EQ(ui.gezeigt.size(), 1u);
  ErwarteGleich(z, vorher);
}

// A section not closed by an empty line swallows the next header; lines that are neither a key
// nor a cell are ignored.
TEST(Fluegeldatei, FremdeZeilenWerdenIgnoriert) {
  TempOrdner t;
  std::vector<std::string> zeilen = FluegeldateiZeilen(Standard());
  zeilen.insert(zeilen.begin() + 2, "; Kommentar");
  zeilen.insert(zeilen.end() - 1, "Unbekannt=1");
  SchreibeZeilen(t.pfad / "x.flg", zeilen);
  Fluegelzustand z;
  SkriptInteraktion ui;
  ASSERT_TRUE(FluegelLaden(t.pfad / "x.flg", z, ui, {}));
  EXPECT_EQ(z.fluegelliste, Standard().fluegelliste);
}

// Cell lines outside the tables are skipped; one note names the first of them.
TEST(Fluegeldatei, ZellenAusserhalbDerTabelleWerdenUebergangen) {
  TempOrdner t;
  std::vector<std::string> zeilen = FluegeldateiZeilen(Standard());
  // after "[Tragflaechengeometrie]" and the count: line 3 of the file
  zeilen.insert(zeilen.begin() + 2, "75,1=0,3");
  zeilen.insert(zeilen.begin() + 3, "3,9=0,3");
  SchreibeZeilen(t.pfad / "x.flg", zeilen);
  Fluegelzustand z;
  SkriptInteraktion ui;
  ASSERT_TRUE(FluegelLaden(t.pfad / "x.flg", z, ui, {}));
  EXPECT_EQ(z.fluegelliste, Standard().fluegelliste);
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("2 Zellangaben außerhalb der Tabellen"), std::string::npos)
      << ui.gezeigt[0].text;
  EXPECT_NE(ui.gezeigt[0].text.find("(Zeile 3: 75,1 und weitere)"), std::string::npos) << ui.gezeigt[0].text;
  EXPECT_TRUE(z.gespeichert);  // nothing of the wing was lost
}

// An old file whose alpha 0 / cm 0 cells are empty or missing: the upgrade fills them from the
// airfoil files; a row whose file is missing gets those of the flat plate (0, 0).
TEST(Fluegeldatei, AltesFormatOhneNullwerte) {
  TempOrdner t;
  std::vector<std::string> zeilen = LeseZeilen(fs::path(SKAVIO_TEST_DATA) / "wing_altformat.flg");
  zeilen = Ersetze(zeilen, "7,1=", "7,1=");    // empty
  zeilen = Ersetze(zeilen, "8,1=", "", true);  // missing
  zeilen = Ersetze(zeilen, "7,4=", "", true);  // missing, and its airfoil file too
  zeilen = Ersetze(zeilen, "8,4=", "8,4=");
  SchreibeZeilen(t.pfad / "alt.flg", zeilen);
  Fluegelzustand z;
  z.profilVerzeichnis = SKAVIO_TEST_DATA;
  SkriptInteraktion ui;
  ASSERT_TRUE(FluegelLaden(t.pfad / "alt.flg", z, ui, {}))
      << (ui.gezeigt.empty() ? "" : ui.gezeigt.back().text);
  EXPECT_EQ(ui.nummern(), (std::vector<int>{44, 25}));
  // NACA 2412 at the tip, smoothed into the 61-point form: thin-airfoil theory within what that form
  // achieves
  EXPECT_NEAR(z.fluegelliste.zahl(FL::Alpha0, 1), test::naca2412::Alpha0Duenn,
              test::naca2412::TolAlpha0Geglaettet);
  EXPECT_NEAR(z.fluegelliste.zahl(FL::Cm0, 1), test::naca2412::Cm0Duenn, test::naca2412::TolCm0Geglaettet);
  EXPECT_EQ(z.fluegelliste.zelle(FL::Alpha0, 4), "0");
  EXPECT_EQ(z.fluegelliste.zelle(FL::Cm0, 4), "0");
  EXPECT_FALSE(z.gespeichert);
}

TEST(Fluegeldatei, LadenBefehlFragtVorUngespeichertenAenderungen) {
  TempOrdner t;
  SchreibeFluegeldatei(t.pfad / "w.flg", Standard());
  Fluegelzustand z = Standard();
  z.masse = 3.0f;
  z.gespeichert = false;

  SkriptInteraktion nein;
  nein.antworten = {KnopfNein};
  nein.dateien = {t.pfad / "w.flg"};
  EXPECT_FALSE(FluegelLadenBefehl(z, nein, {}));
  EXPECT_EQ(nein.nummern(), std::vector<int>{5});
  EXPECT_EQ(z.masse, 3.0f);

  SkriptInteraktion abbruch;  // Yes, then the dialog is cancelled
  EXPECT_FALSE(FluegelLadenBefehl(z, abbruch, {}));
  EXPECT_EQ(z.masse, 3.0f);

  SkriptInteraktion ja;
  ja.dateien = {t.pfad / "w.flg"};
  EXPECT_TRUE(FluegelLadenBefehl(z, ja, {}));
  EXPECT_EQ(z.masse, 1.0f);
  EXPECT_TRUE(z.gespeichert);

  SkriptInteraktion ohneFrage;  // saved: no question
  ohneFrage.dateien = {t.pfad / "w.flg"};
  EXPECT_TRUE(FluegelLadenBefehl(z, ohneFrage, {}));
  EXPECT_TRUE(ohneFrage.gezeigt.empty());
}

TEST(Fluegeldatei, Speichern) {
  TempOrdner t;
  Fluegelzustand z = Standard();
  z.gespeichert = false;
  const fs::path arbeitsordner = fs::current_path();

  // never saved: "speichern" asks for a name instead of writing noname.flg somewhere
  SkriptInteraktion abbruch;
  EXPECT_FALSE(FluegelSpeichern(z, abbruch));
  EXPECT_FALSE(fs::exists(arbeitsordner / "noname.flg"));
  EXPECT_FALSE(z.gespeichert);

  SkriptInteraktion ui;
  ui.dateien = {t.pfad / "neu"};  // the extension is added
  ASSERT_TRUE(FluegelSpeichern(z, ui));
  EXPECT_TRUE(fs::exists(t.pfad / "neu.flg"));
  EXPECT_EQ(z.fluegelDatei, (t.pfad / "neu.flg").string());
  EXPECT_TRUE(z.gespeichert);

  // saved once: "speichern" writes there without a dialog
  z.masse = 4.0f;
  z.gespeichert = false;
  SkriptInteraktion still;
  ASSERT_TRUE(FluegelSpeichern(z, still));
  EXPECT_TRUE(still.gezeigt.empty());
  EXPECT_NE(Bytes(t.pfad / "neu.flg").find("Masse= 4.000000000E+00"), std::string::npos);

  // a save that fails says so and changes nothing
  z.gespeichert = false;
  SkriptInteraktion fehler;
  fehler.dateien = {t.pfad / "fehlt" / "x.flg"};
  EXPECT_FALSE(FluegelSpeichernUnter(z, fehler));
  EXPECT_EQ(fehler.gezeigt.size(), 1u);
  EXPECT_FALSE(z.gespeichert);
  EXPECT_EQ(z.fluegelDatei, (t.pfad / "neu.flg").string());
}

TEST(Fluegeldatei, ProfilnamenBleibenImProfilordner) {
  const fs::path ordner = "/daten/Profile";
  EXPECT_EQ(ProfilPfad(ordner, "naca2412.dat"), ordner / "naca2412.dat");
  EXPECT_EQ(ProfilPfad(ordner, "e 387 (mod).dat"), ordner / "e 387 (mod).dat");
  for (const char* boese :
       {"", ".", "..", "../geheim.dat", "unter/ordner.dat", "/etc/passwd", "..\\x.dat", "C:x.dat"})
    EXPECT_FALSE(ProfilPfad(ordner, boese).has_value()) << boese;
}

// A file of the format without airfoil coordinates: message 44, the airfoils are read from the
// airfoil folder and brought into the 61-point form, message 25 for each missing file, the strak
// row is blended, and the wing counts as not saved.
TEST(Fluegeldatei, AltesFormatWirdUmkodiert) {
  TempOrdner t;
  fs::copy_file(fs::path(SKAVIO_TEST_DATA) / "wing_altformat.flg", t.pfad / "alt.flg");
  Fluegelzustand z;
  z.profilVerzeichnis = SKAVIO_TEST_DATA;
  SkriptInteraktion ui;
  int gerechnet = 0;
  ASSERT_TRUE(FluegelLaden(t.pfad / "alt.flg", z, ui, [&] { ++gerechnet; }));
  EXPECT_EQ(ui.nummern(), (std::vector<int>{44, 25}));
  EXPECT_EQ(gerechnet, 1);
  EXPECT_FALSE(z.gespeichert);
  EXPECT_EQ(z.masse, 1.5f);
  const Zelltabelle& fl = z.fluegelliste;
  EXPECT_EQ(fl.zelle(9, 0), "1");
  EXPECT_EQ(fl.zelle(24, 0), "0,5");
  EXPECT_EQ(fl.zelle(39, 0), "0");
  // NACA 2412 at the tips: thin-airfoil theory
  for (int r : {1, 5}) {
    EXPECT_NEAR(fl.zahl(FL::Alpha0, r), test::naca2412::Alpha0Duenn, test::naca2412::TolAlpha0Geglaettet)
        << r;
    EXPECT_NEAR(fl.zahl(FL::Cm0, r), test::naca2412::Cm0Duenn, test::naca2412::TolCm0Geglaettet) << r;
    EXPECT_NEAR(fl.zahl(FL::ErsterPunkt + 30, r), 0.0, 1e-9);  // nose at (0, 0)
    // upper surface at x/c 0.5: thickness 0.0529 + camber 0.0194 (NACA formulas)
    EXPECT_NEAR(fl.zahl(FL::ErsterPunkt + 15, r), 0.0723, 0.002) << r;
  }
  // NACA 0012 in the middle: symmetric, 6 % half thickness near x/c 0.3
  EXPECT_NEAR(fl.zahl(FL::Alpha0, 3), 0.0, 1e-3);
  EXPECT_NEAR(fl.zahl(FL::Cm0, 3), 0.0, 1e-4);
  EXPECT_NEAR(fl.zahl(FL::ErsterPunkt + 19, 3), 0.06, 0.003);
  // missing file: the row keeps no coordinates and its old values
  EXPECT_EQ(fl.zelle(FL::ErsterPunkt + 10, 4), "");
  EXPECT_EQ(fl.zelle(FL::Alpha0, 4), "-1,5");
  // the strak row halfway between 2412 and 0012: 1 % camber, half the 2412's angle; half the
  // smoothing bound plus the ordinates' four decimals (0.034°, see test_strak)
  EXPECT_NEAR(fl.zahl(FL::Alpha0, 2), test::naca2412::Alpha0Duenn / 2, 0.1);

  // saved and loaded again, the row without coordinates starts the upgrade again
  SchreibeFluegeldatei(t.pfad / "neu.flg", z);
  SkriptInteraktion ui2;
  Fluegelzustand z2;
  z2.profilVerzeichnis = SKAVIO_TEST_DATA;
  ASSERT_TRUE(FluegelLaden(t.pfad / "neu.flg", z2, ui2, {}));
  EXPECT_EQ(ui2.nummern(), (std::vector<int>{44, 25}));
  EXPECT_EQ(z2.fluegelliste, z.fluegelliste);
}

// Airfoil names from a file are plain file names: one that points elsewhere counts as missing.
TEST(Fluegeldatei, ProfilnameAusDerDateiVerlaesstDenOrdnerNicht) {
  TempOrdner t;
  fs::create_directories(t.pfad / "Profile");
  fs::copy_file(fs::path(SKAVIO_TEST_DATA) / "wing_naca2412.dat", t.pfad / "geheim.dat");
  std::vector<std::string> zeilen = LeseZeilen(fs::path(SKAVIO_TEST_DATA) / "wing_altformat.flg");
  for (auto& l : zeilen)
    if (l.rfind("6,", 0) == 0 && l.find("wing_naca") != std::string::npos)
      l = l.substr(0, l.find('=') + 1) + "../geheim.dat";
  SchreibeZeilen(t.pfad / "a.flg", zeilen);
  Fluegelzustand z;
  z.profilVerzeichnis = t.pfad / "Profile";
  SkriptInteraktion ui;
  ASSERT_TRUE(FluegelLaden(t.pfad / "a.flg", z, ui, {}));
  EXPECT_EQ(ui.nummern(), (std::vector<int>{44, 25, 25, 25, 25}));
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(z.fluegelliste.zelle(FL::ErsterPunkt + 10, r), "") << r;
}

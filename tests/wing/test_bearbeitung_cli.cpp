// skavio-cli edit, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliLauf.h"
#include "basis/Zahltext.h"
#include "wing/Bearbeitung.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

const fs::path Eingabe = fs::path(SKAVIO_TEST_DATA) / "edit_fluegel.flg";

struct EditCli : skavio::test::CliOrdner {
  Ablauf Edit(const fs::path& aus, const std::vector<std::string>& ops) {
    std::vector<std::string> arg = {"edit", Eingabe.string(), aus.string()};
    for (const auto& op : ops) {
      arg.push_back("--do");
      arg.push_back(op);
    }
    return Starte(arg);
  }
  static std::string Abschnitt(const std::string& datei, const std::string& kopf) {
    size_t a = datei.find(kopf);
    size_t b = datei.find("\r\n\r\n", a);
    return datei.substr(a, b - a);
  }
};

Fluegelzustand Laden(const fs::path& datei) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  EXPECT_TRUE(FluegelLaden(datei, z, ui, [] {}));
  return z;
}

}  // namespace

TEST_F(EditCli, WendetDieOperationenDerReiheNachAn) {
  // Input: stations at ±0,25, flaps on the outer fields (right depth 20 %, group 2, −3°).
  const fs::path aus = ordner / "aus.flg";
  const std::vector<std::string> ops = {"bar=0",
                                        "pfeil-rechts=30",
                                        "bezug=25",
                                        "tiefe=0.3",
                                        "asymmetrisch",
                                        "bar=0,375",
                                        "ausschlag=4",
                                        "bedingung=Nasenwinkel erhalten",
                                        "flaeche-erhalten=ja",
                                        "spannweite=2"};
  Ablauf a = Edit(aus, ops);
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_TRUE(a.fehler.empty()) << a.fehler;

  // the same operations through the library give the same file
  Fluegelzustand z = Laden(Eingabe);
  SkriptInteraktion ui;
  std::string bezug = "25";
  z.balkenPosition = 0.0f;
  PfeilRechtsSetzen(z, ui, "30", "0");
  TiefeSetzen(z, ui, "0.3", bezug);
  z.symmetrisch = false;
  z.balkenPosition = 0.375f;
  KlappenAusschlagSetzen(z, ui, "4");
  z.spannBedingung = 1;
  z.flaecheErhalten = true;
  SpannweiteAendern(z, ui, "2");
  ASSERT_TRUE(ui.gezeigt.empty());
  std::string erwartet;
  for (const auto& zeile : FluegeldateiZeilen(z)) erwartet += zeile + "\r\n";
  EXPECT_EQ(Lies(aus), erwartet);

  // and by hand: the sweep of 30° at the centre (both sides, symmetric input) moves the outer
  // parts as one piece, the stations at ±0,25 and the tips to x = 0,25·tan 30° = 0,1443; the
  // centre chord 0,3 about its quarter point then moves the centre forward by 0,025, and
  // re-centring moves all other stations back to 0,1693; doubling the span with "Nasenwinkel
  // erhalten" doubles all x and, keeping the area, halves the chords.
  Fluegelzustand e = Laden(aus);
  const Zelltabelle& fl = e.fluegelliste;
  ASSERT_EQ(e.knickAnzahl(), 5);
  EXPECT_NEAR(KommaZahl(fl.zelle(FL::Y, 5)), 1.0f, 1e-6f);
  for (int r : {1, 2, 4, 5}) EXPECT_NEAR(KommaZahl(fl.zelle(FL::X, r)), 2.0f * 0.1693f, 2e-4f) << r;
  EXPECT_EQ(fl.zelle(FL::X, 3), "0");
  EXPECT_NEAR(KommaZahl(fl.zelle(FL::Tiefe, 3)), 0.15f, 1e-6f);
  EXPECT_NEAR(KommaZahl(fl.zelle(FL::Tiefe, 1)), 0.1f, 1e-6f);
  // the group moved together, the flight settings stayed
  EXPECT_EQ(e.klappenliste.zelle(KL::Beta, 1), "4");
  EXPECT_EQ(e.klappenliste.zelle(KL::Beta, 4), "4");
  EXPECT_EQ(e.masse, 3.2f);
  EXPECT_EQ(e.anstellwinkel, 2.5f);
  EXPECT_EQ(e.Wirbelzahl, 63);
}

TEST_F(EditCli, FlugeinstellungenBleiben) {
  const fs::path aus = ordner / "aus.flg";
  Ablauf a = Edit(aus, {"bar=0,1", "setzen"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_EQ(Abschnitt(Lies(aus), "[Umgebungseinstellungen]"),
            Abschnitt(Lies(Eingabe), "[Umgebungseinstellungen]"));
}

TEST_F(EditCli, AbgelehnteOperationSchreibtNichts) {
  struct Fall {
    std::vector<std::string> ops;
    const char* fehlertext;  // a piece of the message on standard error
  };
  const Fall faelle[] = {
      {{"bar=0,1", "setzen", "spannweite=150"}, "Bitte nur Werte kleiner 100 m eingeben."},
      {{"spannweite=0,005"}, "Bitte nur Werte größer 0.001 m eingeben."},
      {{"x=0,1"}, "Die X-Koordinate der Flügelmitte"},
      {{"bar=0,1", "x=0,1"}, "nicht möglich"},    // no station at the bar
      {{"bar=0,25", "setzen"}, "nicht möglich"},  // already a station
      {{"bar=0,25", "verwindung=90"}, "kleiner 89 Grad"},
      {{"bar=0,375", "gruppe=100"}, "Gruppennummern von 0 bis 99"},
      {{"bar=0,375", "tiefe-l=abc"}, "\"abc\" ist keine gültige Zahl."},
      {{"bar=1e40"}, "keine gültige Zahl"},
      {{"bezug=nan"}, "keine gültige Zahl"},
      {{"bedingung=Varia2"}, "Unbekannter Wert"},
      {{"loesch-bedingung=beide"}, "Unbekannter Wert"},
      {{"flaeche-erhalten=vielleicht"}, "Unbekannter Wert"},
      {{"drehen"}, "Unbekannte Operation"},
      {{"tiefe"}, "braucht einen Wert"},
      {{"setzen=1"}, "nimmt keinen Wert"},
  };
  for (const Fall& f : faelle) {
    const fs::path aus = ordner / "aus.flg";
    std::ofstream(aus) << "alt";
    Ablauf a = Edit(aus, f.ops);
    EXPECT_EQ(a.code, 1) << f.ops.back();
    EXPECT_NE(a.fehler.find(f.fehlertext), std::string::npos) << f.ops.back() << ": " << a.fehler;
    EXPECT_EQ(Lies(aus), "alt") << f.ops.back();
  }
}

TEST_F(EditCli, AufrufFehler) {
  EXPECT_EQ(Starte({"edit", Eingabe.string(), (ordner / "a.flg").string()}).code, 2);  // no --do
  Ablauf a = Starte({"edit", (ordner / "fehlt.flg").string(), (ordner / "a.flg").string(), "--do", "setzen"});
  EXPECT_NE(a.code, 0);
  EXPECT_FALSE(fs::exists(ordner / "a.flg"));
}

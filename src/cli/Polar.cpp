// "polar": the polars of one airfoil file with the Eppler analysis, as the polar window computes
// them; the Eppler listing as text or all results as JSON, a chart as PNG, XFoil polar files, CSV.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>

#include "airfoil/Profilform.h"
#include "basis/Interaktion.h"
#include "basis/Meldungen.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"
#include "cli/Json.h"
#include "cli/Profildatei.h"
#include "cli/Rechenoptionen.h"
#include "cli/Teile.h"
#include "eppler/Polare.h"
#include "eppler/Polarexport.h"
#ifdef SKAVIO_CLI_GRAFIK
#include "cli/grafik/EpplerDiagramm.h"
#endif

namespace {

using skavio::cli::Teile;

// Options as typed. For the text members of the outputs, empty means "not wanted"; Ausfuehren and
// Ausgaben decide by that what to write.
struct Optionen {
  std::string datei;
  std::string re;
  std::string alpha;
  std::string klappe = "0,0";
  std::string oberflaeche = "0";
  bool ohneGlaetten = false;
  bool ohneBlasen = false;
  bool json = false;
  // outputs besides the listing
  std::string diagramm, png, groesse = "1000x500", gitter = "none";
  std::string cdMax = "4";
  bool abgeloesteZeigen = false;
  std::string polarPraefix, csv;
};

// Chart options are checked before anything is computed.
void BildoptionenPruefen(const Optionen& o, int& breite, int& hoehe, int& cdMax) {
  using skavio::cli::Fehler;
  // True if just one of the two was given. Below this line both are set or both are empty, so
  // testing either tells whether a chart is wanted.
  if (o.diagramm.empty() != o.png.empty()) throw Fehler("--chart und --png werden nur zusammen angegeben.");
  static const std::vector<std::string> arten{"v", "cd-ca", "alfa-ca", "alfa-cm", "ut-lt"};
  if (!o.diagramm.empty() && std::find(arten.begin(), arten.end(), o.diagramm) == arten.end())
    throw Fehler("Unbekanntes Diagramm \"" + o.diagramm +
                 "\"; möglich sind: v, cd-ca, alfa-ca, alfa-cm, ut-lt.");
  if (o.gitter != "none" && o.gitter != "punkte" && o.gitter != "linien")
    throw Fehler("Unbekanntes Gitter \"" + o.gitter + "\"; möglich sind: none, punkte, linien.");
  // 0 lies outside 4 to 100, so text that is no whole number falls into the range error below and
  // needs no message of its own.
  cdMax = 0;
  try {
    cdMax = skavio::GanzZahl(o.cdMax);
  } catch (const skavio::KonvertierungsFehler&) {
  }
  if (cdMax < 4 || cdMax > 100) throw Fehler("--cd-max liegt zwischen 4 und 100 (Prozent).");
  std::tie(breite, hoehe) = skavio::cli::Bildgroesse(o.groesse);
}

// Writes the requested files; XFoil polars, CSV and chart are independent of each other and can be
// combined in one run. The names of the XFoil files go to standard output, because they are formed
// from the prefix and the user has not typed them in full.
void Ausgaben(const Optionen& o, const skavio::EpplerPolare& polare, int breite, int hoehe, int cdMax) {
  const skavio::polartype& p = polare.PolarErgebnis();
  if (!o.polarPraefix.empty())
    for (const auto& datei : skavio::XfoilPolarenSpeichern(p, polare.oberflaeche, o.polarPraefix))
      std::cout << datei.string() << '\n';
  if (!o.csv.empty()) skavio::SchreibeZeilen(o.csv, skavio::PolarCsvZeilen(p));
  if (o.png.empty()) return;
#ifdef SKAVIO_CLI_GRAFIK
  skavio::cli::PolarBildSpeichern(
      polare, {o.diagramm, o.png, breite, hoehe, o.gitter, cdMax, o.abgeloesteZeigen}, !o.ohneBlasen);
#else
  (void)breite;
  (void)hoehe;
  (void)cdMax;
#endif
}

// Only splits the texts and checks the number of parts. The single values stay text in the
// settings, as the cells of the polar window would hold them, so a part that is no number is not
// noticed here.
skavio::PolarEinstellungen Einstellungen(const Optionen& o) {
  skavio::PolarEinstellungen e;
  const std::vector<std::string> re = Teile(o.re, ',');
  if (re.size() > e.reZellen.size())
    throw skavio::cli::Fehler("Es können höchstens fünf Re-Zahlen berechnet werden.");
  // Cells without a value are emptied explicitly, so no preset of PolarEinstellungen is calculated
  // along with the given numbers: "100000,200000" fills the first two cells and clears the rest.
  for (size_t i = 0; i < e.reZellen.size(); ++i) e.reZellen[i] = i < re.size() ? re[i] : "";

  const std::vector<std::string> winkel = Teile(o.alpha, ':');
  if (winkel.size() != 3)
    throw skavio::cli::Fehler("Die Anstellwinkel werden als ERSTER:LETZTER:SCHRITT angegeben.");
  e.ersterWinkel = winkel[0];
  e.letzterWinkel = winkel[1];
  e.schrittweite = winkel[2];

  // The comma separates the two values, so "20,5" means a length of 20 percent and a deflection of
  // 5 degrees, not 20.5.
  const std::vector<std::string> klappe = Teile(o.klappe, ',');
  if (klappe.size() != 2)
    throw skavio::cli::Fehler("Die Klappe wird als LÄNGE,AUSSCHLAG angegeben (Prozent, Grad).");
  e.klappenLaenge = klappe[0];
  e.klappenAusschlag = klappe[1];

  e.oberflaeche = skavio::cli::OberflaecheLesen(o.oberflaeche);
  e.blasen = !o.ohneBlasen;
  return e;
}

// The JSON text of all results, laid out as nlohmann's dump(2) lays out the same values (two
// spaces a level), written straight from the numbers.
void Einzug(std::string& s, int ebene) {
  s.append(static_cast<size_t>(2 * ebene), ' ');
}

// JsonZahlSchreiben asks for at least 32 characters and returns the end of the text. It writes no
// terminating zero, so the text is appended as the range from puffer to that end.
void Zahl(std::string& s, float x) {
  char puffer[32];
  s.append(puffer, skavio::cli::JsonZahlSchreiben(puffer, x));
}

// An array of n elements at level ebene; element(i) writes element i.
template <class Element>
void Feld(std::string& s, int n, int ebene, const Element& element) {
  // dump(2) writes an empty array as "[]" on one line; without this case the brackets would stand
  // on separate lines.
  if (n == 0) {
    s += "[]";
    return;
  }
  s += "[\n";
  // Feld places indentation, commas and line breaks, so element(i) must append the bare value
  // only. With n = 2 at level 1 the elements are indented by four spaces and the closing bracket
  // by two; the comma is left out after the last element.
  for (int i = 0; i < n; ++i) {
    Einzug(s, ebene + 1);
    element(i);
    s += i + 1 < n ? ",\n" : "\n";
  }
  Einzug(s, ebene);
  s += ']';
}

// Starts with the comma that ends the previous entry, so it may only follow a complete value; the
// first key, "name", is therefore written by hand in JsonKopf. The key is copied without escaping
// and must not contain quotes or backslashes.
void Schluessel(std::string& s, const char* name) {
  s += ",\n";
  Einzug(s, 1);
  s += '"';
  s += name;
  s += "\": ";
}

// Writes a table as nested arrays, the outer one over the Re numbers and the inner one over the
// angles. Tables of type polartype::Tabelle give numbers; any other type is read as flags and
// gives 1 or 0.
template <class Wert>
void Tabelle(std::string& s, const Wert& t, const skavio::polartype& p) {
  // Rows and columns are limited to the counts used in this run, not to the size of the table.
  Feld(s, p.reAnzahl, 1, [&](int r) {
    Feld(s, p.winkelAnzahl, 2, [&](int w) {
      if constexpr (std::is_same_v<Wert, skavio::polartype::Tabelle>)
        Zahl(s, t[r][w]);
      else
        s += t[r][w] ? '1' : '0';
    });
  });
}

// Everything before the velocity rows.
std::string JsonKopf(const skavio::EpplerPolare& polare, const std::string& name) {
  // The text ends directly after the key "v", without its value, so the caller must continue with
  // an array and close the object. The name must arrive as finished JSON text, with quotes and
  // escapes.
  const skavio::polartype& p = polare.PolarErgebnis();
  const skavio::PolarKennwerte& k = polare.kennwerte;
  std::string s = "{\n";
  Einzug(s, 1);
  s += "\"name\": " + name;
  // The order of this list is the order of the keys in the output.
  for (auto [schluessel, wert] :
       {std::pair{"nullauftriebswinkel", k.nullauftriebswinkel}, std::pair{"ca0", k.ca0},
        std::pair{"auftriebsanstieg", k.auftriebsanstieg},
        std::pair{"nullauftriebswinkel_ohne_klappe", k.nullauftriebswinkelOhneKlappe},
        std::pair{"ca0_ohne_klappe", k.ca0OhneKlappe},
        std::pair{"auftriebsanstieg_ohne_klappe", k.auftriebsanstiegOhneKlappe}}) {
    Schluessel(s, schluessel);
    Zahl(s, wert);
  }
  Schluessel(s, "re");
  Feld(s, p.reAnzahl, 1, [&](int r) { Zahl(s, p.re[r]); });
  Schluessel(s, "alpha");
  Feld(s, p.winkelAnzahl, 1, [&](int w) { Zahl(s, p.winkel[w]); });
  // The list holds pointers so that no table is copied. "cw_listing" is the one table taken from
  // polare itself and not from its result p.
  for (auto [schluessel, tabelle] :
       {std::pair{"ca", &p.ca}, std::pair{"cw", &p.cw}, std::pair{"cw_listing", &polare.cwListing},
        std::pair{"cm", &p.cm}, std::pair{"AC", &p.AC}, std::pair{"UT", &p.UT}, std::pair{"US", &p.US},
        std::pair{"LT", &p.LT}, std::pair{"LS", &p.LS},
        std::pair{"blasen_groesse_oben", &p.blasenGroesseOben},
        std::pair{"blasen_groesse_unten", &p.blasenGroesseUnten}}) {
    Schluessel(s, schluessel);
    Tabelle(s, *tabelle, p);
  }
  // The flags need a loop of their own, because a braced list allows only one element type and
  // these tables differ in type from the number tables above.
  for (auto [schluessel, merker] :
       {std::pair{"blase_oben", &p.blaseOben}, std::pair{"blase_unten", &p.blaseUnten},
        std::pair{"abriss", &p.abriss}}) {
    Schluessel(s, schluessel);
    Tabelle(s, *merker, p);
  }
  Schluessel(s, "x");
  Feld(s, p.punktAnzahl, 1, [&](int i) { Zahl(s, p.punktX[i]); });
  Schluessel(s, "y");
  Feld(s, p.punktAnzahl, 1, [&](int i) { Zahl(s, p.punktY[i]); });
  Schluessel(s, "v");
  return s;
}

// The velocities at the contour points for one angle, as an element of "v".
std::string JsonGeschwindigkeiten(const skavio::polartype& p, int w) {
  // One row of the outer array that AlsJson writes by hand. It therefore adds what Feld would
  // otherwise supply around an element: the indentation for level 2 in front, and the comma and
  // line break behind.
  std::string s;
  Einzug(s, 2);
  Feld(s, p.punktAnzahl, 2, [&](int i) { Zahl(s, p.geschwindigkeit[w][i]); });
  s += w + 1 < p.winkelAnzahl ? ",\n" : "\n";
  return s;
}

// The head, then each velocity row, written as they are made. (Made on the cores this was slower:
// a new thread takes longer to start than the whole text takes to make.)
void AlsJson(const skavio::EpplerPolare& polare) {
  const skavio::polartype& p = polare.PolarErgebnis();
  // the name first: a name that is no UTF-8 is refused here, before anything is written
  const std::string name = nlohmann::ordered_json(p.name).dump();
  std::cout << JsonKopf(polare, name);
  // Repeats Feld's rule for empty arrays, since the outer array of "v" does not go through Feld.
  if (p.winkelAnzahl == 0) {
    std::cout << "[]";
  } else {
    std::cout << "[\n";
    for (int w = 0; w < p.winkelAnzahl; ++w) std::cout << JsonGeschwindigkeiten(p, w);
    std::string ende;
    Einzug(ende, 1);
    std::cout << ende << ']';
  }
  // Closes the object that JsonKopf opened.
  std::cout << "\n}\n";
}

// Checks the chart options and splits the settings before the airfoil is read, computes, writes
// the files and last prints JSON or the listing. A failed calculation throws before the first
// output, so no file from a failed run is left behind.
void Ausfuehren(const Optionen& o) {
  int breite = 0, hoehe = 0, cdMax = 4;
  BildoptionenPruefen(o, breite, hoehe, cdMax);
  if (!o.png.empty()) skavio::cli::GrafikWeitergeben();
  const skavio::PolarEinstellungen einstellungen = Einstellungen(o);
  if (!o.csv.empty()) skavio::cli::AusgabeNichtEingabe(o.csv, {o.datei});
  const skavio::EpplerProfilkontur kontur =
      skavio::EpplerKontur(skavio::cli::ProfilLesen(o.datei), !o.ohneGlaetten);

  skavio::EpplerPolare polare;
  // The listing is built only if it will be printed. This condition has to match the branches at
  // the end of this function: if an output is added to only one of them, the listing is either
  // built for nothing or printed empty.
  polare.listingBauen = !o.json && o.png.empty() && o.polarPraefix.empty() && o.csv.empty();
  skavio::SkriptInteraktion interaktion;
  const auto lauf = polare.Berechnen(kontur.name, kontur.x, kontur.y, einstellungen, interaktion);
  std::string meldungen;
  // Joins the messages with "\r" between them, so one text can serve either as the error or as the
  // note below.
  for (const auto& m : interaktion.gezeigt) meldungen += (meldungen.empty() ? "" : "\r") + m.text;
  // If nothing was computed, the messages explain why and become the error. Otherwise they go to
  // standard error, which keeps them out of JSON or a listing redirected to a file.
  if (!lauf.berechnet) throw skavio::cli::Fehler(meldungen);
  if (!meldungen.empty()) std::cerr << skavio::MeldungZeilen(meldungen) << '\n';

  Ausgaben(o, polare, breite, hoehe, cdMax);
  // JSON can be combined with the file outputs, while the listing appears only if no other output
  // was asked for.
  if (o.json) {
    AlsJson(polare);
  } else if (o.png.empty() && o.polarPraefix.empty() && o.csv.empty()) {
    for (const std::string& zeile : polare.listing) std::cout << zeile << '\n';
  }
}

skavio::cli::Befehl polar("polar", [](CLI::App& app) {
  // The callback holds a second owner, so the members CLI11 parses into are still there when
  // Ausfuehren reads them.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("polar", "Polaren eines Profils nach Eppler berechnen");
  sub->add_option("datei", o->datei, "Profildatei (*.dat)")->required();
  sub->add_option("--re", o->re, "bis zu fünf Re-Zahlen, durch Kommas getrennt")->required();
  sub->add_option("--alpha", o->alpha, "erster:letzter:Schrittweite der Anstellwinkel (Grad)")->required();
  sub->add_option("--flap", o->klappe, "Klappenlänge (%),Ausschlagwinkel (Grad)");
  sub->add_option("--surface", o->oberflaeche, skavio::cli::OberflaechenHilfetext(false));
  sub->add_flag("--no-smooth", o->ohneGlaetten, "Profil nicht auf 61 Stellen glätten");
  sub->add_flag("--no-bubbles", o->ohneBlasen, "Ablösungen (Blasen) nicht berücksichtigen");
  sub->add_flag("--json", o->json, "alle Ergebnisse als JSON");
  sub->add_option("--chart", o->diagramm, "Diagramm als Bild: v, cd-ca, alfa-ca, alfa-cm, ut-lt");
  sub->add_option("--png", o->png, "PNG-Datei des Diagramms");
  sub->add_option("--size", o->groesse, "Bildgröße Breite x Höhe in Pixeln (Vorgabe 1000x500)");
  sub->add_option("--grid", o->gitter, "Gitter: none, punkte, linien (Vorgabe none)");
  sub->add_option("--cd-max", o->cdMax, "Cd-Bereich des Cd-Ca-Diagramms in Prozent, 4 bis 100 (Vorgabe 4)");
  sub->add_flag("--separated", o->abgeloesteZeigen,
                "Bereiche mit Totalablösungen und Strömungsabriss zeigen");
  sub->add_option("--save-polar", o->polarPraefix, "Polaren im XFoil-Format: PRÄFIX_Re<Re>.pol");
  sub->add_option("--save-csv", o->csv, "Polaren als CSV-Datei (Semikolon, Dezimalkomma)");
  sub->callback([o] { Ausfuehren(*o); });
});

}  // namespace

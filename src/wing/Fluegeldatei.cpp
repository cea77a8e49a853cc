/*
 * Turns a wing state into the lines of a wing file and back, and carries the load and save
 * commands built on that. Writing runs through both cell tables and the settings as three
 * sections, each closed by an empty line, which is what ends a section for the reader. Loading
 * fills a copy of the state, checks its tables, upgrades a file without airfoil points, and then
 * moves the copy over the caller's state before the recompute. The stored design target and
 * surface state wait in a separate struct until that recompute is done. The save commands share
 * one helper that updates the path and the saved flag after a successful write.
 */
#include "wing/Fluegeldatei.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

#include "airfoil/Profilform.h"
#include "basis/Eingabegrenzen.h"
#include "basis/Oberflaeche.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "wing/Bearbeitung.h"
#include "wing/Flugeingaben.h"
#include "wing/Knickstellenprofil.h"
#include "wing/Standardprofil.h"
#include "wing/Strak.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

// The three headers serve writer and reader alike. The reader compares the beginning of a line, so
// text after the closing bracket does no harm.
const char* const KopfGeometrie = "[Tragflaechengeometrie]";
const char* const KopfKlappen = "[Klappendaten]";
const char* const KopfEinstellungen = "[Umgebungseinstellungen]";

// Pairs a key of the settings section with the display switch it stores, so writing and reading go
// through one table and cannot drift apart.
struct Schalterschluessel {
  const char* schluessel;
  Schalter schalter;
};
// The order here is the order in the file. No key may be the beginning of another, because the
// reader matches by prefix and would then set two switches from one line.
const Schalterschluessel Schaltknoepfe[15] = {
    {"Fluegelbutton", Schalter::Grundriss},
    {"XCbutton", Schalter::XC},
    {"XEbutton", Schalter::XE},
    {"XNbutton", Schalter::XN},
    {"XDbutton", Schalter::XD},
    {"REbutton", Schalter::ReVerteilung},
    {"Gammabutton", Schalter::Gamma},
    {"Gamma-Vorgabebutton", Schalter::GammaVorgabe},
    {"Drehrichtungsbutton", Schalter::Drehrichtungen},
    {"Cabutton", Schalter::CaVerteilung},
    {"Cwibutton", Schalter::InduzierterWiderstand},
    {"Muebutton", Schalter::Nickmoment},
    {"Aibutton", Schalter::InduzierterWinkel},
    {"xd_Oertlich_button", Schalter::OertlicheDruckpunkte},
    {"wirbel_button", Schalter::Stuetzstellen},
};

// Writer and reader use different texts for one design target: the written key may hold an umlaut,
// while the recognised beginning stops before it, so a match does not depend on how the file
// encodes that letter.
struct Ziel {
  const char* geschrieben;  // key as written
  const char* erkannt;      // ASCII beginning the reader looks for
  Auslegungsziel ziel;
};
const Ziel Ziele[5] = {
    {"Radiobutton anstellwinkel", "Radiobutton anstellwinkel", Auslegungsziel::Anstellwinkel},
    {"Radiobutton ca", "Radiobutton ca", Auslegungsziel::CA},
    {"Radiobutton Stabilitätsmaß", "Radiobutton Stabilit", Auslegungsziel::Stabilitaetsmass},
    {"Radiobutton Schwerpunktrücklage", "Radiobutton Schwerpunktr", Auslegungsziel::Schwerpunkt},
    {"Radiobutton Geschwindigkeit", "Radiobutton Geschwindigkeit", Auslegungsziel::Geschwindigkeit},
};

// The reader compares with "True" exactly; any other text, "true" included, reads as off.
const char* Wahr(bool b) {
  return b ? "True" : "False";
}

// rfind with start position 0 can match at the very beginning alone, so the rest of the line is
// not searched.
bool BeginntMit(const std::string& zeile, const std::string& anfang) {
  return zeile.rfind(anfang, 0) == 0;
}

// Text after the first "=" (empty when there is none).
std::string Wert(const std::string& zeile) {
  // Later "=" signs belong to the value: "a=b=c" gives "b=c".
  size_t p = zeile.find('=');
  return p == std::string::npos ? std::string() : zeile.substr(p + 1);
}

// Appends the table row by row, starting with header row 0. The key is column first, then row: the
// cell in column 3 of row 1 becomes "3,1=text". Empty cells are written too, which lets the
// completeness check tell an empty cell from one that was not given.
void Zellzeilen(std::vector<std::string>& zeilen, const Zelltabelle& t) {
  for (int r = 0; r < t.zeilenzahl(); ++r)
    for (int c = 0; c < t.spalten(); ++c)
      zeilen.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + t.zelle(c, r));
}

// Finds the position of a text in a fixed list by exact comparison; leer is the position returned
// when nothing matches.
int Index(const char* const* texte, int anzahl, const std::string& text, int leer) {
  for (int i = 0; i < anzahl; ++i)
    if (text == texte[i]) return i;
  return leer;  // empty or unknown text: the default entry
}

// Uses the same conversion as the later reading of the value, so a text accepted here does not
// throw there.
bool IstGanzzahl(const std::string& text) {
  try {
    GanzZahl(text);
    return true;
  } catch (const KonvertierungsFehler&) {
    return false;
  }
}

// Why a cell text is no number the wing can use; empty when it is one.
std::string ZahlFehler(const std::string& text) {
  try {
    // Written as "within the limit" rather than "beyond it", so a NaN, which fails every
    // comparison, would be reported and not accepted.
    if (std::fabs(KommaZahl(text)) <= GroessterDateiwert) return {};
    return "\"" + Druckbar(text) + "\" liegt außerhalb von ±" + GleitText(GroessterDateiwert) + ".";
  } catch (const KonvertierungsFehler&) {
    return "\"" + Druckbar(text) + "\" ist keine Zahl.";
  }
}

}  // namespace

// The sign is placed by hand and the digits come from the absolute value, so positive numbers get
// a blank and the width stays at 16: one sign, eleven characters of mantissa, four of exponent.
// -2.5 gives "-2.500000000E+00"; a negative zero is written with the blank.
std::string WissenschaftlicheZahl(float x) {
  std::array<char, 32> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.9E", std::fabs(static_cast<double>(x)));
  return std::string(x < 0.0f ? "-" : " ") + puffer.data();
}

std::vector<std::string> FluegeldateiZeilen(const Fluegelzustand& z) {
  std::vector<std::string> zeilen;
  zeilen.push_back(KopfGeometrie);
  // The count must come before the cells, since the reader skips cells it meets earlier. It leaves
  // out header row 0, which the reader adds again.
  zeilen.push_back("Anzahl Knickstellen=" + std::to_string(z.knickAnzahl()));
  Zellzeilen(zeilen, z.fluegelliste);
  zeilen.emplace_back();
  zeilen.push_back(KopfKlappen);
  zeilen.push_back("Anzahl Klappen=" + std::to_string(z.klappenAnzahl()));
  Zellzeilen(zeilen, z.klappenliste);
  zeilen.emplace_back();
  zeilen.push_back(KopfEinstellungen);
  zeilen.push_back(std::string("Skavioversion=") + Skavioversion);
  for (const Schalterschluessel& s : Schaltknoepfe)
    zeilen.push_back(std::string(s.schluessel) + "=" + Wahr(z.anzeige[s.schalter]));
  // An index outside the list is written as the last entry, the same one the reader falls back to
  // for an unknown text. This also keeps the array access below in range.
  const int spann = z.spannBedingung >= 0 && z.spannBedingung < 6 ? z.spannBedingung : 5;
  const int loesch = z.loeschBedingung >= 0 && z.loeschBedingung < 3 ? z.loeschBedingung : 2;
  zeilen.push_back(std::string("Spannweitenbedingung=") + SpannBedingungen[spann]);
  zeilen.push_back(std::string("Knickstellenloeschbedingung=") + LoeschBedingungen[loesch]);
  zeilen.push_back("Anstellwinkel=" + WissenschaftlicheZahl(z.anstellwinkel));
  zeilen.push_back("Masse=" + WissenschaftlicheZahl(z.masse));
  zeilen.push_back("Flughoehe=" + WissenschaftlicheZahl(z.flughoehe));
  zeilen.push_back("Stuetzstellenzahl=" + std::to_string(z.Wirbelzahl));
  zeilen.push_back("Gamma-Vorgabe=" + z.gammaVorgabe);
  // Writes a line per target, "True" for the current one and "False" for the others; the reader
  // acts on the "True" line.
  for (const Ziel& ziel : Ziele)
    zeilen.push_back(std::string(ziel.geschrieben) + "=" + Wahr(z.ziel == ziel.ziel));
  for (const Oberflaechenart& a : Oberflaechenarten)
    zeilen.push_back(std::string(a.dateiSchluessel) + "=" + Wahr(z.oberflaeche == a.art));
  zeilen.emplace_back();
  return zeilen;
}

// A DateiFehler passes through to the caller; the wing's path and saved flag are not touched here.
void SchreibeFluegeldatei(const fs::path& datei, const Fluegelzustand& z) {
  SchreibeZeilen(datei, FluegeldateiZeilen(z));
}

std::optional<fs::path> ProfilPfad(const fs::path& verzeichnis, const std::string& name) {
  // These names would stand for a folder, not a file in it.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  // Separators of both styles, the colon and control characters are refused, so "../x" yields no
  // path. The cast matters where char is signed: the bytes of an umlaut would be negative there
  // and count as control characters.
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  return verzeichnis / name;
}

// ---------------------------------------------------------------- reading

namespace {

// Thrown for content that cannot be a wing. FluegelLaden catches it and puts the file name in
// front, so the texts here name just the place and the reason.
class Lesefehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Checked before the tables are sized, so an absurd count in a file cannot demand a huge
// allocation. The flap count has the same limit.
constexpr int MaxKnickstellen = 10000;

// What the first pass finds besides the cells: the design target and the surface state, applied
// after the recompute.
struct ZweiterDurchgang {
  // Stays in force when no target line says "True"; with several, the last one in the file wins.
  Auslegungsziel ziel = Auslegungsziel::Anstellwinkel;
  std::optional<Oberflaeche> oberflaeche;  // none: none set
};

// Lines of a section: those after its header up to the first empty line.
std::pair<size_t, size_t> Abschnitt(const std::vector<std::string>& zeilen, const char* kopf) {
  // Returns a half-open index range. With the header at index 0 and an empty line at index 5 it is
  // {1, 5}. A found section starts at 1 or later, so a start of 0 means the header is missing.
  // Another header does not end a section; an empty line or the end of the file does.
  for (size_t i = 0; i < zeilen.size(); ++i) {
    if (!BeginntMit(zeilen[i], kopf)) continue;
    size_t ende = i + 1;
    while (ende < zeilen.size() && !zeilen[ende].empty()) ++ende;
    return {i + 1, ende};
  }
  return {0, 0};
}

std::string ZeilenText(size_t i) {
  return "Zeile " + std::to_string(i + 1) + ": ";
}

// Cell lines outside the table (before the count line, or beyond its rows or columns): skipped,
// the first one named in a note after loading.
struct Streuzellen {
  // Counts over both tables, as the two LeseTabelle calls share one object.
  int anzahl = 0;
  std::string erste;  // "Zeile 75: 75,1"
};

// Cell lines and the row count of one table section. Every cell given is marked in `gesehen`.
void LeseTabelle(const std::vector<std::string>& zeilen, const char* kopf, const char* anzahlSchluessel,
                 Zelltabelle& tabelle, std::vector<std::vector<bool>>& gesehen, Streuzellen& streu) {
  auto [anfang, ende] = Abschnitt(zeilen, kopf);
  if (anfang == 0) throw Lesefehler(std::string("Der Abschnitt ") + kopf + " fehlt.");
  bool anzahlGelesen = false;
  for (size_t i = anfang; i < ende; ++i) {
    const std::string& z = zeilen[i];
    if (BeginntMit(z, anzahlSchluessel)) {
      int n = 0;
      try {
        n = GanzZahl(Wert(z));
      } catch (const KonvertierungsFehler&) {
        throw Lesefehler(ZeilenText(i) + "\"" + Druckbar(z) + "\" enthält keine ganze Zahl.");
      }
      // Must come before n + 1 is used as a size: a negative count would turn into a huge one in
      // the cast.
      if (n < 0 || n > MaxKnickstellen)
        throw Lesefehler(ZeilenText(i) + "unmögliche Anzahl \"" + Druckbar(z) + "\".");
      // One row more than the count, for header row 0. The marks are sized to match the table, so
      // an index valid for one is valid for the other; a repeated count line clears the marks
      // again.
      tabelle.setzeZeilenzahl(n + 1);
      gesehen.assign(static_cast<size_t>(n + 1),
                     std::vector<bool>(static_cast<size_t>(tabelle.spalten()), false));
      anzahlGelesen = true;
      continue;
    }
    if (z.empty() || z[0] < '0' || z[0] > '9') continue;  // neither count nor cell: ignored
    const size_t komma = z.find(',');
    // The "=" is looked for after the comma. For "3,1=0,25" the comma is at 1 and the "=" at 3,
    // which gives column 3, row 1 and the text "0,25".
    const size_t gleich = komma == std::string::npos ? std::string::npos : z.find('=', komma + 1);
    if (gleich == std::string::npos)
      throw Lesefehler(ZeilenText(i) + "\"" + Druckbar(z) + "\" ist keine Zellenangabe.");
    int spalte = 0, zeile = 0;
    try {
      spalte = GanzZahl(z.substr(0, komma));
      zeile = GanzZahl(z.substr(komma + 1, gleich - komma - 1));
    } catch (const KonvertierungsFehler&) {
      throw Lesefehler(ZeilenText(i) + "\"" + Druckbar(z) + "\": Spalte und Zeile müssen ganze Zahlen sein.");
    }
    // Guards the two writes below. Before the count line the marks are still empty, so even a cell
    // that fits the table must not get through.
    if (!anzahlGelesen || spalte < 0 || spalte >= tabelle.spalten() || zeile < 0 ||
        zeile >= tabelle.zeilenzahl()) {
      if (streu.anzahl++ == 0)
        streu.erste = "Zeile " + std::to_string(i + 1) + ": " + Druckbar(z.substr(0, gleich));
      continue;
    }
    // Takes the text unchanged, further commas and "=" signs included. A cell given twice keeps
    // the later text.
    tabelle.setzeZelle(spalte, zeile, z.substr(gleich + 1));
    gesehen[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)] = true;
  }
  if (!anzahlGelesen)
    throw Lesefehler(std::string("Im Abschnitt ") + kopf + " fehlt \"" + anzahlSchluessel + "\".");
}

// Reads the settings straight into z, except target and surface, which go into zweiter. Keys are
// matched by their beginning and may come in any order; a setting whose line is missing keeps the
// value z came with, apart from the exponent.
void LeseEinstellungen(const std::vector<std::string>& zeilen, Fluegelzustand& z, ZweiterDurchgang& zweiter) {
  auto [anfang, ende] = Abschnitt(zeilen, KopfEinstellungen);
  z.gammaVorgabe = "1";     // a file without the exponent line: the exponent of a new wing
  if (anfang == 0) return;  // no settings: everything else stays as it was
  // An empty value gives the default leer, whereas a text that is no number or is too large
  // rejects the whole file.
  auto zahl = [&](size_t i, float leer) {
    std::string w = Wert(zeilen[i]);
    if (w.empty()) return leer;
    try {
      return EingabeZahl(w, GroessterDateiwert);
    } catch (const KonvertierungsFehler&) {
      throw Lesefehler(ZeilenText(i) + "\"" + Druckbar(zeilen[i]) + "\" enthält keine Zahl im Bereich ±" +
                       GleitText(GroessterDateiwert) + ".");
    }
  };
  for (size_t i = anfang; i < ende; ++i) {
    const std::string& zeile = zeilen[i];
    const std::string w = Wert(zeile);
    for (const Schalterschluessel& s : Schaltknoepfe)
      if (BeginntMit(zeile, s.schluessel)) z.anzeige[s.schalter] = w == "True";
    if (BeginntMit(zeile, "Spannweitenbedingung")) z.spannBedingung = Index(SpannBedingungen, 6, w, 5);
    if (BeginntMit(zeile, "Knickstellenloeschbedingung"))
      z.loeschBedingung = Index(LoeschBedingungen, 3, w, 2);
    if (BeginntMit(zeile, "Anstellwinkel")) z.anstellwinkel = zahl(i, 1.0f);
    if (BeginntMit(zeile, "Masse")) z.masse = zahl(i, 1.0f);
    if (BeginntMit(zeile, "Flughoehe")) z.flughoehe = zahl(i, 0.0f);
    // with its "=": "Gamma-Vorgabebutton=False" is no exponent
    if (BeginntMit(zeile, "Gamma-Vorgabe=")) z.gammaVorgabe = w.empty() ? "1" : w;
    if (BeginntMit(zeile, "Stuetzstellenzahl")) {
      // An empty value means 15. A text that is no whole number becomes 0, which is not odd and is
      // therefore refused by the check below with the same message as an unsuitable count.
      int n = 15;
      if (!w.empty()) {
        try {
          n = GanzZahl(w);
        } catch (const KonvertierungsFehler&) {
          n = 0;
        }
      }
      if (WirbelzahlFehler(n))
        throw Lesefehler(
            ZeilenText(i) + "\"" + Druckbar(zeile) + "\": die Stützstellenzahl muss ungerade zwischen " +
            std::to_string(KleinsteWirbelzahl) + " und " + std::to_string(GroessteWirbelzahl) + " sein.");
      z.Wirbelzahl = n;
    }
    // Lines with "False" are passed over, so they cannot undo a target already found.
    for (const Ziel& ziel : Ziele)
      if (BeginntMit(zeile, ziel.erkannt) && w == "True") zweiter.ziel = ziel.ziel;
    for (const Oberflaechenart& a : Oberflaechenarten)
      if (BeginntMit(zeile, a.dateiErkennung) && w == "True") zweiter.oberflaeche = a.art;
  }
}

// Checks that the tables are complete and hold what the analysis and the editing rely on. A file
// of the format without airfoil coordinates (altesFormat) may lack alpha 0 and cm 0: the upgrade
// fills them from the airfoil files.
void PruefeTabellen(const Fluegelzustand& z, const std::vector<std::vector<bool>>& fg,
                    const std::vector<std::vector<bool>>& kg, bool altesFormat) {
  const Zelltabelle& fl = z.fluegelliste;
  const Zelltabelle& kl = z.klappenliste;
  // Row 0 is the header, so n and m are the numbers of stations and flap fields, and also the
  // index of the last row.
  const int n = fl.zeilenzahl() - 1, m = kl.zeilenzahl() - 1;
  if (n < 3)
    throw Lesefehler("Ein Flügel braucht mindestens 3 Knickstellen, die Datei enthält " + std::to_string(n) +
                     ".");
  // A flap field lies between two neighbouring stations: 5 stations need 4 fields.
  if (m != n - 1)
    throw Lesefehler("Zu " + std::to_string(n) + " Knickstellen gehören " + std::to_string(n - 1) +
                     " Klappenfelder, die Datei enthält " + std::to_string(m) + ".");
  // The last column that must be given in every row. Airfoil points are not demanded here, since
  // their absence is what marks the old format.
  const int letzteNoetige = altesFormat ? FL::Profil : FL::Cm0;
  for (int r = 0; r <= n; ++r)
    for (int c = 0; c <= letzteNoetige; ++c)
      if (!fg[static_cast<size_t>(r)][static_cast<size_t>(c)])
        throw Lesefehler("Die Knickstellentabelle ist unvollständig: Zelle " + std::to_string(c) + "," +
                         std::to_string(r) + " fehlt.");
  for (int r = 0; r <= m; ++r)
    for (int c = 0; c < KL::Spalten; ++c)
      if (!kg[static_cast<size_t>(r)][static_cast<size_t>(c)])
        throw Lesefehler("Die Klappentabelle ist unvollständig: Zelle " + std::to_string(c) + "," +
                         std::to_string(r) + " fehlt.");

  auto zelle = [](int c, int r) { return "Zelle " + std::to_string(c) + "," + std::to_string(r); };
  // Comparing the address of the table picks the right name for the message.
  auto pruefeZahl = [&](const Zelltabelle& t, int c, int r) {
    const std::string fehler = ZahlFehler(t.zelle(c, r));
    if (!fehler.empty())
      throw Lesefehler((&t == &fl ? "Knickstellentabelle, " : "Klappentabelle, ") + zelle(c, r) + ": " +
                       fehler);
  };
  float yVorher = 0.0f;
  for (int r = 1; r <= n; ++r) {
    for (int c : {FL::Y, FL::X, FL::Z, FL::Tiefe, FL::Winkel, FL::Ruecklage}) pruefeZahl(fl, c, r);
    const std::string& profil = fl.zelle(FL::Profil, r);
    if (profil.empty()) throw Lesefehler("Knickstellentabelle, " + zelle(FL::Profil, r) + ": kein Profil.");
    // A "strak" row has no airfoil of its own, so the first and last station must name one.
    if (profil == "strak" && (r == 1 || r == n))
      throw Lesefehler("Knickstellentabelle, Zeile " + std::to_string(r) +
                       ": ein Flügelende kann kein Strak sein.");
    if (profil != "strak")
      for (int c : {FL::Alpha0, FL::Cm0})
        if (!altesFormat || !fl.zelle(c, r).empty()) pruefeZahl(fl, c, r);
    // Points may be empty, but a point that is there must be a usable number.
    for (int c = FL::ErsterPunkt; c < FL::Spalten; ++c)
      if (!fl.zelle(c, r).empty()) pruefeZahl(fl, c, r);
    // Converted after pruefeZahl has accepted the cell, so the conversion meets no text it cannot
    // read.
    if (fl.zahl(FL::Tiefe, r) <= 0.0f)
      throw Lesefehler("Knickstellentabelle, Zeile " + std::to_string(r) +
                       ": die Flügeltiefe muss größer 0 sein.");
    const float y = fl.zahl(FL::Y, r);
    // Equal positions are refused as well: with y = -5, 0, 0 the third station stops the load. The
    // first row has no predecessor and is skipped.
    if (r > 1 && !(y > yVorher))
      throw Lesefehler("Knickstellentabelle, Zeile " + std::to_string(r) +
                       ": die Knickstellen sind nicht nach y geordnet.");
    yVorher = y;
  }
  // Needs the finished loop above: both ends are then known to be numbers, and the ascending order
  // makes the span positive. That is why the chord limit has a loop of its own.
  const float spannweite = fl.zahl(FL::Y, n) - fl.zahl(FL::Y, 1);
  for (int r = 1; r <= n; ++r)
    if (!TiefePasstZurSpannweite(fl.zahl(FL::Tiefe, r), spannweite))
      throw Lesefehler("Knickstellentabelle, Zeile " + std::to_string(r) + ": " +
                       TiefeZuGrossText(fl.zahl(FL::Tiefe, r), spannweite));
  for (int r = 1; r <= m; ++r) {
    for (int c : {KL::Nr, KL::Gruppe})
      if (!IstGanzzahl(kl.zelle(c, r)))
        throw Lesefehler("Klappentabelle, " + zelle(c, r) + ": \"" + Druckbar(kl.zelle(c, r)) +
                         "\" ist keine ganze Zahl.");
    const int gruppe = GanzZahl(kl.zelle(KL::Gruppe, r));
    // The limits match the 100 group colours, numbered from 0.
    if (gruppe < 0 || gruppe > 99)
      throw Lesefehler("Klappentabelle, " + zelle(KL::Gruppe, r) + ": die Gruppennummer \"" +
                       kl.zelle(KL::Gruppe, r) + "\" liegt nicht zwischen 0 und 99.");
    for (int c : {KL::YL, KL::TL, KL::YR, KL::TR, KL::Beta}) pruefeZahl(kl, c, r);
  }
}

// Files written before the airfoil coordinates were stored: the x/c stations go into the header
// row, and every row with an airfoil of its own gets the 61 points, alpha 0 and cm 0 of its file.
void ProfilkoordinatenNachtragen(Fluegelzustand& z, Interaktion& ui) {
  const auto& p = Standardprofil();
  for (int k = 0; k < FL::Punkte; ++k) z.fluegelliste.setzeZelle(FL::ErsterPunkt + k, 0, GleitText(p[k].x));
  for (int r = 1; r <= z.knickAnzahl(); ++r) {
    const std::string& name = z.fluegelliste.zelle(FL::Profil, r);
    if (name == "strak") continue;
    const std::optional<fs::path> datei = ProfilPfad(z.profilVerzeichnis, name);
    TAirfoil gelesen;
    try {
      // A name that gives no path is treated like a missing file. The order of the test keeps an
      // empty path from being dereferenced.
      if (!datei || !gelesen.LoadFromDat(*datei)) {
        ui.meldung(25);
        continue;
      }
      ProfilpunkteSchreiben(z.fluegelliste, r, ProfilGlaetten61(gelesen));
    } catch (const DateiFehler& f) {  // a file that is not an airfoil: the row stays without points
      ui.hinweis(f.what());
    } catch (const std::invalid_argument&) {
      // The path is present here, because the test above leaves the try block before anything can
      // throw without one.
      ui.hinweis("Die Profildatei \"" + datei->string() + "\" enthält kein Profil.");
    }
  }
  // a row whose airfoil could not be read and that brought no alpha 0 / cm 0: those of a flat plate
  for (int r = 1; r <= z.knickAnzahl(); ++r) {
    // Runs after the airfoil files are read and fills empty cells alone, so values from the wing
    // file survive even when its airfoil is missing.
    if (z.fluegelliste.zelle(FL::Profil, r) == "strak") continue;
    for (int c : {FL::Alpha0, FL::Cm0})
      if (z.fluegelliste.zelle(c, r).empty()) z.fluegelliste.setzeZelle(c, r, "0");
  }
}

// A single empty point in any station is enough to treat the file as the old format, and then the
// airfoils of all rows are read again, not just the incomplete one. Rows with "strak" count too.
bool OhneProfilkoordinaten(const Fluegelzustand& z) {
  for (int r = 1; r <= z.knickAnzahl(); ++r)
    for (int c = FL::ErsterPunkt; c < FL::Spalten; ++c)
      if (z.fluegelliste.zelle(c, r).empty()) return true;
  return false;
}

}  // namespace

bool FluegelLaden(const fs::path& datei, Fluegelzustand& z, Interaktion& ui,
                  const NeuberechnungsAufruf& neuberechnung) {
  // Starting from a copy of the current state is what lets settings absent from the file keep
  // their present values.
  Fluegelzustand neu = z;
  ZweiterDurchgang zweiter;
  Streuzellen streu;
  bool altesFormat = false;
  try {
    const std::vector<std::string> zeilen = LeseZeilen(datei);
    // The tables are cleared so that cells of the current wing do not remain where the file gives
    // none.
    neu.fluegelliste.leeren();
    neu.klappenliste.leeren();
    std::vector<std::vector<bool>> fg, kg;
    LeseTabelle(zeilen, KopfGeometrie, "Anzahl Knickstellen", neu.fluegelliste, fg, streu);
    LeseTabelle(zeilen, KopfKlappen, "Anzahl Klappen", neu.klappenliste, kg, streu);
    LeseEinstellungen(zeilen, neu, zweiter);
    // Needs the filled tables and must come before the check, which demands less of the old
    // format.
    altesFormat = OhneProfilkoordinaten(neu);
    PruefeTabellen(neu, fg, kg, altesFormat);
  } catch (const DateiFehler& f) {
    ui.hinweis(f.what());
    return false;
  } catch (const Lesefehler& f) {
    ui.hinweis("Die Flügeldatei \"" + datei.string() + "\" kann nicht gelesen werden.\r" + f.what());
    return false;
  }

  neu.ziel = Auslegungsziel::Anstellwinkel;
  neu.balkenPosition = 0.0f;
  neu.fluegelVorhanden = true;
  neu.gespeichert = true;
  std::error_code ec;
  // The error code form does not throw; if no absolute path can be formed, the path is kept as
  // given.
  fs::path voll = fs::absolute(datei, ec);
  neu.fluegelDatei = (ec ? datei : voll).string();

  if (streu.anzahl > 0)
    ui.hinweis(
        "Die Flügeldatei \"" + datei.string() + "\" enthält " +
        (streu.anzahl == 1 ? std::string("eine Zellangabe") : std::to_string(streu.anzahl) + " Zellangaben") +
        " außerhalb der Tabellen, die übergangen " + (streu.anzahl == 1 ? "wurde" : "wurden") + " (" +
        streu.erste + (streu.anzahl > 1 ? " und weitere" : "") + ").");
  if (altesFormat) {
    ui.meldung(44);
    // Takes back the flag set above, since the upgraded wing no longer equals its file.
    neu.gespeichert = false;
    ProfilkoordinatenNachtragen(neu, ui);
  }
  // Comes after the upgrade, so it finds the airfoil rows already filled.
  StrakAnKnickstellen(neu);

  // The callback takes no arguments and can see the new wing only once it stands in the caller's
  // z, so the move has to come first. An empty callback is allowed and skipped.
  z = std::move(neu);
  if (neuberechnung) neuberechnung();
  // Set after the recompute, which has to run with the angle of attack as its target. Without a
  // stored surface state, z keeps the one it has.
  z.ziel = zweiter.ziel;
  if (zweiter.oberflaeche) z.oberflaeche = *zweiter.oberflaeche;
  return true;
}

bool FluegelLadenBefehl(Fluegelzustand& z, Interaktion& ui, const NeuberechnungsAufruf& neuberechnung) {
  // Asked before the file dialog. If the user discards the changes but then cancels the dialog,
  // the wing is still there and still counts as unsaved.
  if (!AenderungenSichern(z, ui, 5)) return false;
  std::optional<fs::path> datei = ui.dateiOeffnen("Daten laden", FluegeldateiFilter, z.fluegelVerzeichnis);
  if (!datei) return false;
  return FluegelLaden(*datei, z, ui, neuberechnung);
}

namespace {

bool Schreibe(const fs::path& datei, Fluegelzustand& z, Interaktion& ui) {
  try {
    SchreibeFluegeldatei(datei, z);
  } catch (const DateiFehler& f) {
    ui.hinweis(f.what());
    return false;
  }
  std::error_code ec;
  fs::path voll = fs::absolute(datei, ec);
  // Reached after a successful write only, so a failed one leaves the old path and the unsaved
  // mark in place. The absolute path gives later saves a folder to write to.
  z.fluegelDatei = (ec ? datei : voll).string();
  z.gespeichert = true;
  return true;
}

}  // namespace

bool FluegelSpeichernUnter(Fluegelzustand& z, Interaktion& ui) {
  // Keeps the file name but offers it in the wing folder, not in the folder the wing was loaded
  // from.
  const fs::path vorschlag = z.fluegelVerzeichnis / fs::path(z.fluegelDatei).filename();
  std::optional<fs::path> datei = ui.dateiSpeichern("Flügel speichern unter", FluegeldateiFilter, vorschlag);
  if (!datei) return false;
  fs::path ziel = *datei;
  // Adds the ending when the name has none: "duo" becomes "duo.flg", while "duo.v2" stays, because
  // ".v2" already counts as an extension.
  if (!ziel.has_extension()) ziel += ".flg";
  return Schreibe(ziel, z, ui);
}

bool FluegelSpeichern(Fluegelzustand& z, Interaktion& ui) {
  const fs::path datei = z.fluegelDatei;
  if (z.fluegelDatei.empty() || !datei.has_parent_path()) return FluegelSpeichernUnter(z, ui);  // never saved
  return Schreibe(datei, z, ui);
}

bool AenderungenSichern(Fluegelzustand& z, Interaktion& ui, int meldung) {
  if (z.gespeichert) return true;
  const int antwort = ui.meldung(meldung);
  // A failed or cancelled save gives false, so the caller stops before the changes are lost.
  if (antwort == KnopfSpeichern) return FluegelSpeichern(z, ui);
  // KnopfJa lets the changes go without altering the saved flag; any other answer counts as
  // cancelling.
  return antwort == KnopfJa;
}

}  // namespace skavio

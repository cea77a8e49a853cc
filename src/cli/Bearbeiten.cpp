// "edit": applies editing operations to a wing file and writes the result, for scripted studies.
//
//   skavio-cli edit IN.flg OUT.flg --do OP [--do OP ...]
//
// The operations are those of the main window's input panel, applied in the order given. When one
// is refused (its message goes to standard error) nothing is written and the exit code is 1.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/Interaktion.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"
#include "cli/Profildatei.h"
#include "wing/Bearbeitung.h"
#include "wing/Einstellungen.h"
#include "wing/Fluegeldatei.h"
#include "wing/Profileinbau.h"

namespace skavio::cli {

namespace {

namespace fs = std::filesystem;

// The controls of the input panel that are not part of the wing state.
struct Bezuege {
  // Both references are kept as the typed text, because the setters take text. They start at "0"
  // and last for the whole run of operations.
  std::string tiefe = "0";  // tiefenBezugAuswahl
  std::string pfeil = "0";  // pfeilBezugAuswahl
};

using Mit = Folge (*)(Fluegelzustand&, Interaktion&, const std::string&);
using Ohne = Folge (*)(Fluegelzustand&, Interaktion&);

// Returns the index of the entry that equals the text exactly, upper and lower case included.
// Without a match it throws, quoting the whole operation and listing the allowed entries. The
// caller must pass the true length of the array as anzahl.
int Eintrag(const char* const* eintraege, int anzahl, const std::string& text, const std::string& op) {
  for (int i = 0; i < anzahl; ++i)
    if (text == eintraege[i]) return i;
  std::string liste;
  for (int i = 0; i < anzahl; ++i) liste += std::string(i ? ", \"" : "\"") + eintraege[i] + "\"";
  throw Fehler("Unbekannter Wert in \"" + op + "\"; erlaubt sind " + liste + ".");
}

fs::path Programmordner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// "profil=FILE" and "profil-linear=FILE": the file is read from the airfoil folder when --airfoils
// names one, else as given; the wing keeps only its name.
Folge ProfilAusDatei(Fluegelzustand& z, const std::string& datei, bool linear,
                     const std::optional<std::string>& ordner) {
  // If datei is an absolute path, the join drops the folder and uses the file as given.
  const fs::path pfad = ordner ? fs::path(*ordner) / datei : fs::path(datei);
  const TAirfoil profil = ProfilLesen(pfad.string());
  return ProfilEinbauen(z, profil, pfad.filename().string(), linear);
}

// Applies one operation. Returns false when it was refused.
bool Anwenden(const std::string& op, Fluegelzustand& z, SkriptInteraktion& ui, Bezuege& bezug,
              const std::optional<std::string>& profilOrdner) {
  // Only the first "=" splits, so a value may contain further ones. "x=0,5" gives the name "x" and
  // the value "0,5"; "strak" has no "=" and is all name. "x=" still counts as having a value, an
  // empty one, which is left to the operation to judge.
  const size_t gleich = op.find('=');
  const std::string name = op.substr(0, gleich);
  const bool hatWert = gleich != std::string::npos;
  const std::string wert = hatWert ? op.substr(gleich + 1) : std::string();

  // The tables group operations by the signature of their function, so most need just an entry
  // here. Operations with other arguments are named in the lists below and handled in the if
  // chain; such a name must be added in both places, or it is either refused as unknown or does
  // nothing.
  static const std::map<std::string, Mit> mitWert = {
      {"bar", BalkenSetzen},
      {"spannweite", SpannweiteAendern},
      {"x", XSetzen},
      {"verwindung", VerwindungSetzen},
      {"ruecklage", RuecklageSetzen},
      {"tiefe-l", KlappenTiefeLinksSetzen},
      {"tiefe-r", KlappenTiefeRechtsSetzen},
      {"gruppe", KlappenGruppeSetzen},
      {"ausschlag", KlappenAusschlagSetzen},
  };
  static const std::map<std::string, Ohne> ohneWert = {
      {"setzen", KnickstelleSetzen},       {"loeschen", KnickstelleLoeschen},
      {"profil-spiegeln", ProfilSpiegeln}, {"klappe-setzen", KlappeSetzen},
      {"klappe-loeschen", KlappeLoeschen}, {"strak", StrakEinbauen},
  };
  static const std::map<std::string, Folge (*)(Fluegelzustand&)> balken = {
      {"klappe-links", KlappenfeldLinks}, {"klappe-rechts", KlappenfeldRechts}};
  static const std::vector<std::string> schalter = {"symmetrisch", "asymmetrisch"};
  static const std::vector<std::string> mitText = {
      "bedingung",   "flaeche-erhalten", "loesch-bedingung", "bezug",  "tiefe",
      "pfeil-bezug", "pfeil-links",      "pfeil-rechts",     "profil", "profil-linear"};

  const bool braucht =
      mitWert.count(name) || std::find(mitText.begin(), mitText.end(), name) != mitText.end();
  const bool kennt = braucht || ohneWert.count(name) || balken.count(name) ||
                     std::find(schalter.begin(), schalter.end(), name) != schalter.end();
  // Name and value are checked before anything is changed. These mistakes throw, whereas an
  // operation the wing refuses returns false.
  if (!kennt) throw Fehler("Unbekannte Operation \"" + name + "\".");
  if (braucht && !hatWert)
    throw Fehler("Die Operation \"" + name + "\" braucht einen Wert (" + name + "=...).");
  if (!braucht && hatWert) throw Fehler("Die Operation \"" + name + "\" nimmt keinen Wert.");

  // The editing functions report a refusal by showing a message, so a grown list after the call is
  // the sign of one. Any new message counts, whatever its kind.
  const size_t meldungenVorher = ui.gezeigt.size();
  // Branches that only set a field leave this value standing, and so do not look like "nothing
  // happened" to the test at the end.
  Folge f = Folge::Felder;
  if (auto it = mitWert.find(name); it != mitWert.end()) {
    f = it->second(z, ui, wert);
  } else if (auto it2 = ohneWert.find(name); it2 != ohneWert.end()) {
    f = it2->second(z, ui);
  } else if (auto it3 = balken.find(name); it3 != balken.end()) {
    f = it3->second(z);
  } else if (name == "symmetrisch" || name == "asymmetrisch") {
    z.symmetrisch = name == "symmetrisch";
  } else if (name == "bedingung") {
    SpannBedingungWaehlen(z, Eintrag(SpannBedingungen, 6, wert, op));
  } else if (name == "loesch-bedingung") {
    z.loeschBedingung = Eintrag(LoeschBedingungen, 3, wert, op);
  } else if (name == "flaeche-erhalten") {
    static const char* const janein[2] = {"nein", "ja"};
    z.flaecheErhalten = Eintrag(janein, 2, wert, op) == 1;
  } else if (name == "bezug") {
    f = TiefenBezugSetzen(z, ui, wert);
    // The reference is kept only if the wing accepted it. Order therefore matters: "bezug=25"
    // followed by "tiefe=0,2" sets the depth with reference "25", while the reverse order uses the
    // earlier reference, "0" at the start.
    if (ui.gezeigt.size() == meldungenVorher) bezug.tiefe = wert;
  } else if (name == "pfeil-bezug") {
    f = PfeilBezugSetzen(z, ui, wert);
    if (ui.gezeigt.size() == meldungenVorher) bezug.pfeil = wert;
  } else if (name == "tiefe") {
    f = TiefeSetzen(z, ui, wert, bezug.tiefe);
  } else if (name == "pfeil-links") {
    f = PfeilLinksSetzen(z, ui, wert, bezug.pfeil);
  } else if (name == "pfeil-rechts") {
    f = PfeilRechtsSetzen(z, ui, wert, bezug.pfeil);
  } else if (name == "profil" || name == "profil-linear") {
    f = ProfilAusDatei(z, wert, name == "profil-linear", profilOrdner);
  }
  // Tested before the result, because a refusal that already showed its message needs no second
  // one. An operation that returns Nichts silently gets a general hint with the bar position
  // instead.
  if (ui.gezeigt.size() != meldungenVorher) return false;
  if (f == Folge::Nichts) {
    ui.hinweis("Die Operation \"" + op + "\" ist an der Balkenposition " + KommaText(z.balkenPosition) +
                   " nicht möglich.",
               MeldungsArt::Information, Knoepfe::Ok);
    return false;
  }
  return true;
}

Befehl bearbeiten("edit", [](CLI::App& app) {
  struct Optionen {
    std::string ein, aus;
    std::vector<std::string> operationen;
    std::optional<std::string> profile;
  };
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("edit", "Bearbeitet eine Flügeldatei mit den Operationen der Eingabefelder");
  sub->add_option("eingabe", o->ein, "Flügeldatei (*.flg)")->required()->check(CLI::ExistingFile);
  sub->add_option("ausgabe", o->aus, "Ergebnisdatei (*.flg)")->required();
  // Each --do takes exactly one value and repeated ones are collected in order. Without
  // expected(1) a vector option would also swallow the arguments that follow it, such as the
  // output file.
  sub->add_option("--do", o->operationen, "Operation NAME oder NAME=WERT, in der gegebenen Reihenfolge")
      ->required()
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  sub->add_option("--airfoils", o->profile,
                  "Ordner der Profildateien (für alte Flügeldateien und profil=DATEI)");
  sub->footer(
      "Operationen (Werte mit Punkt oder Komma):\n"
      "  bar=Y                    Balkenposition\n"
      "  setzen, loeschen         Knickstelle am Balken setzen, löschen\n"
      "  symmetrisch, asymmetrisch  Eingabeart\n"
      "  bedingung=TEXT           Spannweitenbedingung, z.B. \"Varia\"\n"
      "  flaeche-erhalten=ja|nein \"Flächeninhalt erhalten\"\n"
      "  loesch-bedingung=TEXT    z.B. \"beide Kl. löschen\"\n"
      "  spannweite=M, x=M, tiefe=M, bezug=PCT, verwindung=DEG, ruecklage=PCT\n"
      "  pfeil-bezug=PCT, pfeil-links=DEG, pfeil-rechts=DEG, profil-spiegeln\n"
      "  klappe-links, klappe-rechts  zur Mitte des nächsten Klappenfeldes\n"
      "  klappe-setzen, klappe-loeschen, tiefe-l=PCT, tiefe-r=PCT, gruppe=G, ausschlag=DEG\n"
      "  profil=DATEI.dat         Profil an der Knickstelle am Balken einbauen (geglättet, 61 Stellen)\n"
      "  profil-linear=DATEI.dat  ebenso, linear auf 61 Stellen interpoliert\n"
      "  strak                    Knickstelle am Balken als Strak (Zwischenprofil)\n"
      "Wird eine Operation abgelehnt, steht ihre Meldung auf stderr, es wird nichts geschrieben\n"
      "und der Rückgabewert ist 1.");
  sub->callback([o] {
    SkriptInteraktion ui;
    ui.aufStderr = true;
    // Nobody is there to answer questions in a script, so the standard answer is yes.
    ui.standardAntwort = KnopfJa;
    Fluegelzustand z;
    // Must be set before loading, since old wing files need the airfoil folder. Operations that
    // read an airfoil file do not use this default: without --airfoils they take the path as
    // given.
    z.profilVerzeichnis = o->profile ? fs::path(*o->profile) : Programmordner() / "Profile";
    if (!FluegelLaden(o->ein, z, ui, [] {}))
      throw Fehler("Die Flügeldatei \"" + o->ein + "\" wurde nicht geladen.");
    // Messages from loading are dropped, so the list starts empty for the operations.
    ui.gezeigt.clear();
    Bezuege bezug;
    // All operations work on the same state in memory, each seeing the results of those before it.
    // The first refusal throws and so skips the write below, even if earlier operations succeeded.
    for (const std::string& op : o->operationen)
      if (!Anwenden(op, z, ui, bezug, o->profile))
        throw Fehler("Nichts geschrieben: \"" + op + "\" wurde abgelehnt.");
    SchreibeFluegeldatei(o->aus, z);
  });
});

}  // namespace

}  // namespace skavio::cli

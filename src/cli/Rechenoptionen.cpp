/*
 * Turns the text of the shared command-line options into checked values and runs the wing
 * calculation with them. FluegelRechnen converts all overrides first, then loads and computes the
 * wing, and computes a second time if there are overrides. ProfilwiderstaendeRechnen builds on the
 * state and result this leaves behind, so it has to come after it. Messages collected on the way
 * go to standard error, while refused input ends in an exception.
 */
#include "cli/Rechenoptionen.h"

#include <filesystem>
#include <iostream>

#include "analysis/Neuberechnung.h"
#include "analysis/Profilwiderstaende.h"
#include "basis/Meldungen.h"
#include "basis/Zahltext.h"
#include "wing/Fluegeldatei.h"
#include "wing/Flugeingaben.h"

namespace skavio::cli {

namespace {

namespace fs = std::filesystem;

// n must be a number for which MeldungText has an entry, because the result is dereferenced
// directly.
[[noreturn]] void Melde(int n) {
  throw Fehler(MeldungText(n)->text);
}

float Zahl(const std::string& text) {
  return EingabeZahl(text);
}

// On Linux the link /proc/self/exe points to the running program. If it can't be read, the working
// directory takes its place.
fs::path Programmordner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// The options as overrides of the loaded wing, checked with the limits of the main window's fields
// before anything is read.
Neuberechnungsvorgaben Vorgaben(const Rechenoptionen& o) {
  Neuberechnungsvorgaben v;
  if (o.stationen) {
    int n = 0;
    try {
      n = GanzZahl(*o.stationen);
    } catch (const KonvertierungsFehler&) {
      n = 0;  // not a number: refused below like any other count
    }
    // A result of 0 means the count is accepted; any other value is the number of the message to
    // throw. So 31 goes through, while "abc" has become 0 and is refused here.
    if (int m = WirbelzahlFehler(n)) Melde(m);
    v.Wirbelzahl = n;
  }
  struct Feldoption {
    const std::optional<std::string>* text;
    Flugfeld feld;
  };
  // The table holds pointers to the optionals, so an option that was not given is skipped in the
  // loop. Values enter flugwerte in this order, mass and altitude ahead of the design targets,
  // whatever the order on the command line.
  const Feldoption felder[] = {{&o.masse, Flugfeld::Masse},          {&o.hoehe, Flugfeld::Flughoehe},
                               {&o.alpha, Flugfeld::Anstellwinkel},  {&o.ca, Flugfeld::CA},
                               {&o.sm, Flugfeld::Stabilitaetsmass},  {&o.xd, Flugfeld::Schwerpunkt},
                               {&o.speed, Flugfeld::Geschwindigkeit}};
  for (const Feldoption& f : felder) {
    if (!*f.text) continue;
    v.flugwerte.emplace_back(f.feld, Flugwert(**f.text, f.feld));
  }
  return v;
}

// Shows the first `bis` messages; a larger `bis` is cut to the number there are.
void ZeigeMeldungen(const SkriptInteraktion& ui, size_t bis) {
  for (size_t i = 0; i < bis && i < ui.gezeigt.size(); ++i)
    std::cerr << MeldungZeilen(ui.gezeigt[i].text) << '\n';
}

}  // namespace

float Flugwert(const std::string& text, Flugfeld feld) {
  const float x = Zahl(text);
  if (int m = FlugwertFehler(feld, x)) Melde(m);
  return x;
}

// A field without a range text gets the plain help text, with no empty brackets.
std::string FlugwertHilfe(Flugfeld feld, const std::string& text) {
  const std::string bereich = GrenzText(FlugwertGrenze(feld));
  return bereich.empty() ? text : text + " (" + bereich + ")";
}

std::string WirbelzahlHilfe() {
  return "Wirbelzahl (ungerade, " + std::to_string(KleinsteWirbelzahl) + ".." +
         std::to_string(GroessteWirbelzahl) + ")";
}

void RechenoptionenAnmelden(CLI::App* sub, Rechenoptionen& o) {
  sub->add_option("FILE", o.datei, "Flügeldatei (*.flg)")->required();
  sub->add_option("--stations", o.stationen, WirbelzahlHilfe());
  auto* a = sub->add_option("--alpha", o.alpha, "Auslegung auf den Anstellwinkel in Grad");
  auto* c = sub->add_option("--ca", o.ca, "Auslegung auf den Auftriebsbeiwert CA");
  auto* s = sub->add_option("--sm", o.sm, "Auslegung auf das Stabilitätsmaß in % von lu");
  auto* x = sub->add_option("--xd", o.xd, "Auslegung auf die Schwerpunktlage in m");
  auto* v = sub->add_option("--speed", o.speed, "Auslegung auf die Geschwindigkeit in m/s");
  // Five targets give 20 ordered pairs, so a command line with two of them is refused while
  // parsing. Mass and altitude stay outside the group and can be combined with any target.
  CLI::Option* ziele[] = {a, c, s, x, v};
  for (auto* p : ziele)
    for (auto* q : ziele)
      if (p != q) p->excludes(q);
  sub->add_option("--mass", o.masse, FlugwertHilfe(Flugfeld::Masse, "Masse in kg"));
  sub->add_option("--altitude", o.hoehe, FlugwertHilfe(Flugfeld::Flughoehe, "Flughöhe in m"));
  sub->add_option("--airfoils", o.profile, "Ordner der Profildateien (für alte Flügeldateien)");
}

void FluegelRechnen(const Rechenoptionen& o, Fluegelzustand& z, Fluegelergebnis& e) {
  // The folders are set before FluegelLaden, which receives z and may need the airfoil files for
  // old wing files.
  z.profilVerzeichnis = o.profile ? fs::path(*o.profile) : Programmordner() / "Profile";
  z.programmVerzeichnis = Programmordner();
  SkriptInteraktion ui;
  std::error_code ec;
  fs::path datei = fs::absolute(o.datei, ec);
  // If no absolute path can be formed, the path is used as typed.
  if (ec) datei = o.datei;
  const Neuberechnungsvorgaben vorgaben = Vorgaben(o);
  // Loading computes the wing as the program does after opening a file; the options then work as
  // values typed into the main window, each starting from the state that calculation left.
  if (!FluegelLaden(datei, z, ui, [&] { Neuberechnen(z, e, {}, ui); })) {
    // The last message is held back because it becomes the text of the Fehler: of three messages,
    // two are shown here and the third is thrown. With no messages, size() - 1 wraps to the
    // largest size_t, and the size check in ZeigeMeldungen ends the loop at once.
    ZeigeMeldungen(ui, ui.gezeigt.size() - 1);
    throw Fehler(ui.gezeigt.empty() ? "Die Flügeldatei kann nicht gelesen werden." : ui.gezeigt.back().text);
  }
  // Without overrides the calculation made during loading already is the result.
  if (vorgaben.Wirbelzahl || !vorgaben.flugwerte.empty()) Neuberechnen(z, e, vorgaben, ui);
  ZeigeMeldungen(ui, ui.gezeigt.size());
}

std::pair<int, int> Bildgroesse(const std::string& text, int kleinste, int groesste, const char* beispiel) {
  const auto x = text.find_first_of("xX");
  int w = 0, h = 0;
  // "1000x500" splits at index 4: stoi stops there for the width and after 3 characters for the
  // height, so both parts were read whole. "10x20x30" fails because the second number ends at 2 of
  // 5 characters. Empty parts and numbers too large for int make stoi throw, and the same catch
  // turns them into the Fehler with the example.
  try {
    if (x == std::string::npos) throw std::invalid_argument(text);
    size_t ende = 0;
    w = std::stoi(text.substr(0, x), &ende);
    if (ende != x) throw std::invalid_argument(text);
    const std::string rest = text.substr(x + 1);
    h = std::stoi(rest, &ende);
    if (ende != rest.size()) throw std::invalid_argument(text);
  } catch (const std::exception&) {
    throw Fehler("Ungültige Bildgröße \"" + text + "\": erwartet wird Breite x Höhe, z. B. " + beispiel +
                 ".");
  }
  if (w < kleinste || h < kleinste || w > groesste || h > groesste)
    throw Fehler("Ungültige Bildgröße \"" + text + "\": Breite und Höhe müssen zwischen " +
                 std::to_string(kleinste) + " und " + std::to_string(groesste) + " Pixeln liegen.");
  return {w, h};
}

Oberflaeche OberflaecheLesen(const std::string& text) {
  std::optional<Oberflaeche> o;
  try {
    o = OberflaecheAusCode(GanzZahl(text));
  } catch (const KonvertierungsFehler&) {
  }
  // Text that is not a number and a number that is no surface code both leave o empty and get the
  // same message.
  if (!o) throw Fehler("Die Oberflächen-Beschaffenheit ist " + OberflaechenCodeListe() + ".");
  return *o;
}

Oberflaeche OberflaechenWahl(const std::optional<std::string>& text, const Fluegelzustand& z) {
  return text ? OberflaecheLesen(*text) : z.oberflaeche;
}

std::string OberflaechenHilfetext(bool gespeicherte) {
  return "Oberfläche: " + OberflaechenHilfe() + (gespeicherte ? " (ohne: die im Flügel gespeicherte)" : "");
}

void ProfilwiderstaendeRechnen(Oberflaeche oberflaeche, bool blasen, Fluegelzustand& z, Fluegelergebnis& e) {
  // The surface is stored in z before the analysis reads it and stays there afterwards. The flag
  // for available profile drag is copied back from e, so that state and result agree.
  z.oberflaeche = oberflaeche;
  SkriptInteraktion ui;
  ProfilwiderstandsVorgaben v;
  v.blasenKorrektur = blasen;
  Profilwiderstaende(z, e, v, ui);
  z.profilwiderstaendeVorhanden = e.profilwiderstaendeVorhanden;
  ZeigeMeldungen(ui, ui.gezeigt.size());
}

}  // namespace skavio::cli

// "twist": designs the kink twists for a wanted circulation shape and stability margin and writes
// the redesigned wing.
//
//   skavio-cli twist FILE OUT.flg --ca C --exponent N (--sm S | --xd X)
//                    [--root-twist DEG | --mean-twist DEG] [--bounds MIN,MAX] [--stations N] [--json]
//
// Without a reference option the span-weighted mean twist of the wing stays as it is. When the
// design cannot be made (bad values, a margin out of reach) the message goes to standard error,
// nothing is written and the exit code is 1.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "analysis/Verwindungsentwurf.h"
#include "basis/Interaktion.h"
#include "basis/Meldungen.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"
#include "cli/Json.h"
#include "cli/Rechenoptionen.h"
#include "wing/Fluegeldatei.h"
#include "wing/Flugeingaben.h"

namespace skavio::cli {

namespace {

namespace fs = std::filesystem;

// Numbers are kept as text so that Ausfuehren can convert them and name the option in the error.
// An empty optional means the option was not given, which selects a default or another branch
// there.
struct Optionen {
  std::string ein, aus;
  std::string ca, exponent;
  std::optional<std::string> sm, xd, wurzel, mittel, grenzen, stationen, profile;
  bool json = false;
};

// Does the conversion and replaces its exception by one that names the option, `was`, and quotes
// the text.
float Zahl(const std::string& text, const char* was) {
  try {
    return EingabeZahl(text);
  } catch (const KonvertierungsFehler&) {
    throw Fehler(std::string("Ungültige Zahl für ") + was + ": \"" + text + "\".");
  }
}

// "MIN,MAX"; the decimal comma of the numbers would be ambiguous, so they take a point.
std::pair<float, float> Grenzen(const std::string& text) {
  // Exactly one comma is accepted. "-15,15" splits at index 3 into "-15" and "15"; "-1,5,2" has a
  // second comma and is refused rather than guessed at.
  const auto komma = text.find(',');
  if (komma == std::string::npos || text.find(',', komma + 1) != std::string::npos)
    throw Fehler("Ungültige Grenzen \"" + text + "\": erwartet wird MIN,MAX in Grad, z. B. -15,15.");
  return {Zahl(text.substr(0, komma), "--bounds"), Zahl(text.substr(komma + 1), "--bounds")};
}

// Gives the base of the default airfoil folder when --airfoils is missing. If the link to the
// running program can't be read, the working directory is used.
fs::path Programmordner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

nlohmann::ordered_json AlsJson(const Verwindungsentwurf& r) {
  nlohmann::ordered_json j;
  nlohmann::ordered_json knicke = nlohmann::ordered_json::array();
  // Counting starts at 1, so entry 0 is left out of the output, as in AlsText. The three vectors
  // are read with the same index and must have equal length.
  for (size_t k = 1; k < r.verwindung.size(); ++k)
    knicke.push_back(
        {{"y", JsonZahl(r.knickY[k])}, {"winkel", JsonZahl(r.verwindung[k])}, {"an_grenze", r.anGrenze[k]}});
  j["verwindung"] = std::move(knicke);
  const std::pair<const char*, float> skalare[] = {{"residuum", r.residuum},
                                                   {"e", r.e},
                                                   {"anstellwinkel", r.anstellwinkel},
                                                   {"CA", r.CA},
                                                   {"CM", r.CM},
                                                   {"XN", r.XN},
                                                   {"XD", r.XD},
                                                   {"SM", r.SM},
                                                   {"CWI", r.CWI},
                                                   {"caMax", r.caMax},
                                                   {"caMaxStelle", r.caMaxStelle},
                                                   {"smFrei", r.smFrei}};
  // These values go out unrounded, unlike those in AlsText, and the residuum stays a fraction
  // here.
  for (auto [name, wert] : skalare) j[name] = JsonZahl(wert);
  j["symmetrisch"] = r.symmetrisch;
  j["unbekannte"] = r.unbekannte;
  j["Wirbelzahl"] = r.N;
  const std::pair<const char*, const Stationswerte*> felder[] = {
      {"eta", &r.eta}, {"gamma", &r.gamma}, {"gammaVorgabe", &r.gammaVorgabe}, {"ca", &r.ca}};
  for (auto [name, werte] : felder) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    // Stations are numbered 1 to N, so each of these arrays needs at least N + 1 elements.
    for (int nu = 1; nu <= r.N; ++nu) a.push_back(JsonZahl((*werte)[static_cast<size_t>(nu)]));
    j[name] = std::move(a);
  }
  return j;
}

void AlsText(const Verwindungsentwurf& r) {
  std::cout << "Verwindung an den Knickstellen:\n";
  for (size_t k = 1; k < r.verwindung.size(); ++k)
    std::cout << "  y = " << KommaText(r.knickY[k])
              << " m: " << KommaText(RundeAufStellen(r.verwindung[k], 3)) << "°"
              << (r.anGrenze[k] ? "  (an der Grenze)" : "") << '\n';
  // Rounding is for display only. The residuum is a fraction and is shown in percent: 0.0123
  // appears as 1,23 %.
  std::cout << "Anstellwinkel: " << KommaText(RundeAufStellen(r.anstellwinkel, 3)) << "°\n"
            << "CA: " << KommaText(RundeAufStellen(r.CA, 4)) << "\n"
            << "Stabilitätsmaß: " << KommaText(RundeAufStellen(r.SM, 2)) << " %\n"
            << "Schwerpunkt XD: " << KommaText(RundeAufStellen(r.XD, 4)) << " m\n"
            << "Spannweiten-Wirkungsgrad e: " << KommaText(RundeAufStellen(r.e, 4)) << "\n"
            << "Residuum: " << KommaText(RundeAufStellen(100.0f * r.residuum, 2)) << " %\n"
            << "Stabilitätsmaß der Vorgabe allein: " << KommaText(RundeAufStellen(r.smFrei, 2)) << " %\n"
            << "größtes ca: " << KommaText(RundeAufStellen(r.caMax, 3))
            << " bei y = " << KommaText(RundeAufStellen(r.caMaxStelle, 4)) << " m\n";
}

void Ausfuehren(const Optionen& o) {
  AusgabeNichtEingabe(o.aus, {o.ein});
  Verwindungsvorgabe v;
  v.CA = Zahl(o.ca, "--ca");
  v.exponent = Zahl(o.exponent, "--exponent");
  // This flag tells the design which of XD and SM to meet. The command's callback has made sure
  // that exactly one of them was given.
  v.schwerpunktVorgegeben = o.xd.has_value();
  if (o.sm) v.SM = Zahl(*o.sm, "--sm");
  if (o.xd) v.XD = Zahl(*o.xd, "--xd");
  // MIN goes to the lower limit and MAX to the upper one; without --bounds both keep the defaults
  // of Verwindungsvorgabe.
  if (o.grenzen) std::tie(v.untereGrenze, v.obereGrenze) = Grenzen(*o.grenzen);

  SkriptInteraktion ui;
  // Standard output is kept for the result, so that --json gives text a program can parse.
  ui.aufStderr = true;
  Fluegelzustand z;
  z.profilVerzeichnis = o.profile ? fs::path(*o.profile) : Programmordner() / "Profile";
  // The callback is empty because no wing calculation is wanted after loading; the design below
  // works from z.
  if (!FluegelLaden(o.ein, z, ui, [] {}))
    throw Fehler("Die Flügeldatei \"" + o.ein + "\" wurde nicht geladen.");
  if (o.stationen) {
    int n = 0;
    try {
      n = GanzZahl(*o.stationen);
    } catch (const KonvertierungsFehler&) {
      // Text that is not a number is treated as 0, which WirbelzahlFehler refuses with its usual
      // message.
      n = 0;
    }
    if (int m = WirbelzahlFehler(n)) throw Fehler(MeldungText(m)->text);
    // Set before the reference value and the design, because both are computed from z.
    z.Wirbelzahl = n;
  }
  if (o.wurzel) {
    v.bezug = Verwindungsbezug::Wurzel;
    v.bezugswert = Zahl(*o.wurzel, "--root-twist");
  } else {
    v.bezug = Verwindungsbezug::Mittel;
    // Without --mean-twist the mean is taken from the loaded wing. This has to happen before
    // VerwindungUebernehmen puts the new twists into z, or the old mean would be lost.
    v.bezugswert =
        o.mittel ? Zahl(*o.mittel, "--mean-twist") : Verwindungsbezugswert(z, Verwindungsbezug::Mittel);
  }

  const Verwindungsentwurf r = VerwindungEntwerfen(z, v);
  // A failed design stops here, before z is changed or the output file is written. After that the
  // twists must be taken over into z first, because z is what gets saved.
  if (!r.fehler.empty()) throw Fehler(r.fehler);
  VerwindungUebernehmen(z, r);
  SchreibeFluegeldatei(o.aus, z);
  // Poor convergence is no error: the wing has already been written, and the values are still
  // printed after the warning.
  if (r.abgebrochen || r.rombergFehler > 0)
    std::cerr << "Warnung: die Traglinienrechnung hat nicht überall konvergiert; die Werte sind unsicher.\n";
  if (o.json)
    std::cout << AlsJson(r).dump(2) << '\n';
  else
    AlsText(r);
}

Befehl verwindung("twist", [](CLI::App& app) {
  // The options are filled during parsing, after this lambda has returned, so the callback holds a
  // share of them.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand(
      "twist",
      "Entwirft die Verwindung der Knickstellen für eine Zirkulationsvorgabe und ein Stabilitätsmaß");
  // The parser itself refuses a missing input file, before the callback runs.
  sub->add_option("FILE", o->ein, "Flügeldatei (*.flg)")->required()->check(CLI::ExistingFile);
  sub->add_option("OUT", o->aus, "Flügeldatei mit der entworfenen Verwindung (*.flg)")->required();
  sub->add_option("--ca", o->ca, "Auftriebsbeiwert CA des Entwurfs (> 0)")->required();
  sub->add_option("--exponent", o->exponent, "Exponent n der Vorgabe sin^n (1 elliptisch, 3 Glocke)")
      ->required();
  auto* sm = sub->add_option("--sm", o->sm, "Stabilitätsmaß in % von lu");
  auto* xd = sub->add_option("--xd", o->xd, "Schwerpunktlage x in m");
  sm->excludes(xd);
  xd->excludes(sm);
  auto* wurzel = sub->add_option("--root-twist", o->wurzel, "Verwindung der Mitte festhalten, in Grad");
  auto* mittel = sub->add_option("--mean-twist", o->mittel,
                                 "mittlere Verwindung (über die Spannweite) festhalten, in Grad; ohne "
                                 "Angabe bleibt die des Flügels");
  wurzel->excludes(mittel);
  mittel->excludes(wurzel);
  sub->add_option("--bounds", o->grenzen, "Grenzen jeder Verwindung MIN,MAX in Grad (ohne Angabe -15,15)");
  sub->add_option("--stations", o->stationen, skavio::cli::WirbelzahlHilfe());
  sub->add_option("--airfoils", o->profile, "Ordner der Profildateien (für alte Flügeldateien)");
  sub->add_flag("--json", o->json, "Ergebnis als JSON");
  sub->callback([o, sm, xd] {
    // The mutual exclusion above rules out giving both options but not leaving out both. In that
    // case the sum is 0 and the parser's own error for a missing option is thrown.
    if (sm->count() + xd->count() != 1) throw CLI::RequiredError("--sm oder --xd");
    Ausfuehren(*o);
  });
});

}  // namespace

}  // namespace skavio::cli

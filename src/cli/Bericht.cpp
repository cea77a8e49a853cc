// "report": loads a wing file, applies the options, runs the wing calculation and prints the
// report "Berechnete Werte" (--sections chooses its entries) or, with --json, one JSON object with
// the names of the results record.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "analysis/Bericht.h"
#include "analysis/Klappentrimm.h"
#include "analysis/Profilwiderstaende.h"
#include "basis/Zahltext.h"
#include "cli/Json.h"
#include "cli/Klappentrimmoptionen.h"
#include "cli/Rechenoptionen.h"

namespace {

namespace fs = std::filesystem;
using skavio::cli::Fehler;
using skavio::cli::JsonZahl;

// The profile-drag results: station arrays (flags as 0 or 1) and the wing values.
void ProfilwiderstaendeAlsJson(const skavio::Fluegelergebnis& e, nlohmann::ordered_json& j) {
  // Pointers to the members let one loop write all arrays under their JSON names; a new station
  // array needs only a line here.
  const std::pair<const char*, const skavio::Stationswerte*> felder[] = {
      {"cwpRoh", &e.cwpRoh}, {"cwp", &e.cwp}, {"cwg", &e.cwg}};
  for (auto [name, werte] : felder) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    // Stations are numbered from 1 to Wirbelzahl inclusive and element 0 is left out, so station 1
    // stands at position 0 of the JSON array.
    for (int nu = 1; nu <= e.Wirbelzahl; ++nu) a.push_back(JsonZahl((*werte)[static_cast<size_t>(nu)]));
    j[name] = std::move(a);
  }
  const std::pair<const char*, const skavio::Stationsmarken*> marken[] = {
      {"blaseOben", &e.blaseOben}, {"blaseUnten", &e.blaseUnten}, {"totalAbloesung", &e.totalAbloesung}};
  for (auto [name, werte] : marken) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (int nu = 1; nu <= e.Wirbelzahl; ++nu) a.push_back((*werte)[static_cast<size_t>(nu)] ? 1 : 0);
    j[name] = std::move(a);
  }
  // CN is already in the object when AlsJson calls this. The ordered object keeps one entry per
  // key at its first place, so the assignment replaces the value and adds no duplicate.
  const std::pair<const char*, float> skalare[] = {{"CWP", e.CWP},
                                                   {"CWG", e.CWG},
                                                   {"gleitzahl", e.gleitzahl},
                                                   {"steigzahl", e.steigzahl},
                                                   {"vs", e.vs},
                                                   {"gleitwinkel", e.gleitwinkel},
                                                   {"CN", e.CN}};
  for (auto [name, wert] : skalare) j[name] = JsonZahl(wert);
}

nlohmann::ordered_json AlsJson(const skavio::Fluegelergebnis& e) {
  // The ordered type keeps keys in the order of insertion, so the order of the tables below is the
  // order of the output.
  nlohmann::ordered_json j;
  const std::pair<const char*, float> skalare[] = {
      {"halbspannweite", e.halbspannweite},
      {"spannweite", e.spannweite},
      {"F", e.F},
      {"lu", e.lu},
      {"XC", e.XC},
      {"XE", e.XE},
      {"streckung", e.streckung},
      {"flaechenbelastung", e.flaechenbelastung},
      {"rho", e.rho},
      {"anstellwinkel", e.anstellwinkel},
      {"v_einsatz", e.v_einsatz},
      {"dCA", e.dCA},
      {"dCM", e.dCM},
      {"XN", e.XN},
      {"A0", e.A0},
      {"CM0", e.CM0},
      {"CA", e.CA},
      {"CM", e.CM},
      {"XD", e.XD},
      {"SM", e.SM},
      {"CL", e.CL},
      {"CWI", e.CWI},
      {"guete", e.guete},
      {"CNI", e.CNI},
      {"CN", e.CN},
      {"CWR_geschaetzt", e.CWR_geschaetzt},
      {"CWG_geschaetzt", e.CWG_geschaetzt},
      {"gleitzahl_geschaetzt", e.gleitzahl_geschaetzt},
      {"steigzahl_geschaetzt", e.steigzahl_geschaetzt},
      {"vs_geschaetzt", e.vs_geschaetzt},
      {"gleitwinkel_geschaetzt", e.gleitwinkel_geschaetzt},
  };
  for (auto [name, wert] : skalare) j[name] = JsonZahl(wert);
  j["Wirbelzahl"] = e.Wirbelzahl;
  const std::pair<const char*, const skavio::Stationswerte*> felder[] = {
      {"eta", &e.eta},
      {"xNase", &e.xNase},
      {"xEnde", &e.xEnde},
      {"tiefe", &e.tiefe},
      {"xViertel", &e.xViertel},
      {"verwindung", &e.verwindung},
      {"alpha0", &e.alpha0},
      {"cm0", &e.cm0},
      {"epsEff", &e.epsEff},
      {"beta", &e.beta},
      {"klappenTiefe", &e.klappenTiefe},
      {"gamma", &e.gamma},
      {"mue", &e.mue},
      {"ca", &e.ca},
      {"cwi", &e.cwi},
      {"ai", &e.ai},
      {"xd", &e.xd},
      {"re", &e.re},
      {"cwr_geschaetzt", &e.cwr_geschaetzt},
      {"cwg_geschaetzt", &e.cwg_geschaetzt},
  };
  for (auto [name, werte] : felder) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (int nu = 1; nu <= e.Wirbelzahl; ++nu) a.push_back(JsonZahl((*werte)[static_cast<size_t>(nu)]));
    j[name] = std::move(a);
  }
  // The profile-drag keys appear only if those values were calculated, so a reader of the JSON
  // must expect them to be absent.
  if (e.profilwiderstaendeVorhanden) ProfilwiderstaendeAlsJson(e, j);
  return j;
}

// "--sections 0,2,3": the ticked entries of the report.
skavio::Berichtsauswahl Abschnitte(const std::string& text) {
  // The braces set every entry to false; the loop then ticks the named ones.
  skavio::Berichtsauswahl a{};
  std::string rest = text;
  size_t anfang = 0;
  // Each pass takes the text up to the next comma. "0,2,3" gives "0", "2" and "3", and the missing
  // comma after "3" ends the loop. Blanks around a number are allowed because GanzZahl trims them,
  // and a repeated number just ticks its entry again.
  while (true) {
    size_t komma = rest.find(',', anfang);
    std::string teil = rest.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang);
    // Text that is no number leaves n at -1, so it meets the same error as a number out of range.
    // This covers empty parts too, as in "0,,2" or an empty argument.
    int n = -1;
    try {
      n = skavio::GanzZahl(teil);
    } catch (const skavio::KonvertierungsFehler&) {
    }
    if (n < 0 || n >= skavio::BerichtsEintragAnzahl)
      throw Fehler("--sections: \"" + teil +
                   "\" ist keine Abschnittsnummer (0 bis 15, durch Kommas getrennt).");
    a[static_cast<size_t>(n)] = true;
    if (komma == std::string::npos) break;
    anfang = komma + 1;
  }
  return a;
}

// Loads the wing with mass, altitude and stations of the options, then trims it by the flap group
// at the fixed cg --xd to --ca or --speed. Bad input throws before anything is computed.
skavio::Klappentrimm GruppeTrimmen(const skavio::cli::Rechenoptionen& r,
                                   const skavio::cli::Klappentrimmoptionen& t, skavio::Fluegelzustand& z,
                                   skavio::Fluegelergebnis& e) {
  using skavio::Flugfeld;
  // The group, --xd and one of --ca and --speed must be present, since they are dereferenced here
  // without a test; the callback checks this before calling. If a speed is given it is the target,
  // otherwise the lift coefficient.
  skavio::KlappentrimmVorgaben v;
  v.gruppe = skavio::cli::TrimmGruppe(*t.gruppe);
  std::tie(v.betaMin, v.betaMax) = skavio::cli::Ausschlagbereich(t.bereich);
  v.XD = skavio::cli::Flugwert(*r.xd, Flugfeld::Schwerpunkt);
  v.nachGeschwindigkeit = r.speed.has_value();
  v.ziel = v.nachGeschwindigkeit ? skavio::cli::Flugwert(*r.speed, Flugfeld::Geschwindigkeit)
                                 : skavio::cli::Flugwert(*r.ca, Flugfeld::CA);
  // The wing is calculated from a copy without these three options, because here they are the
  // fixed centre of gravity and the target of the trim, not settings of the ordinary calculation.
  // The caller's options stay unchanged, and the report line still prints --xd from them.
  skavio::cli::Rechenoptionen laden = r;
  laden.xd.reset();
  laden.ca.reset();
  laden.speed.reset();
  skavio::cli::FluegelRechnen(laden, z, e);
  // Needs the loaded wing, so it comes after the calculation. An empty text means the trim can go
  // ahead.
  const std::string fehler = skavio::KlappentrimmFehler(z, v);
  if (!fehler.empty()) throw Fehler(fehler);
  skavio::SkriptInteraktion ui;
  ui.aufStderr = true;
  return skavio::KlappenTrimmen(z, e, v, ui);
}

// "Klappentrimm: Gruppe 1, Schwerpunkt 0,245 m, Klappenausschlag -2,31 Grad" (or nicht trimmbar).
std::string TrimmZeile(const skavio::Klappentrimm& k, const std::string& gruppe, const std::string& xd,
                       const skavio::Fluegelzustand& z) {
  // Group and centre of gravity are printed as the user typed them. The deflection is rounded to
  // three decimals first, so -2.31456 appears as "-2,315".
  std::string zeile = "Klappentrimm: Gruppe " + gruppe + ", Schwerpunkt " + xd + " m, Klappenausschlag " +
                      skavio::KommaText(skavio::RundeAufStellen(k.beta, 3)) + " Grad";
  // If the target was not reached, the line adds the centre of gravity held in the wing state
  // after the trim attempt.
  if (!k.trimmbar)
    zeile += " - nicht trimmbar: am Ende des Ausschlagbereichs läge der Schwerpunkt bei " +
             skavio::KommaText(skavio::RundeAufStellen(z.XD, 4)) + " m";
  return zeile;
}

skavio::cli::Befehl bericht("report", [](CLI::App& app) {
  struct Optionen {
    skavio::cli::Rechenoptionen rechnung;
    bool json = false;
    std::optional<std::string> abschnitte;
    bool profilwiderstand = false;
    std::optional<std::string> oberflaeche;  // none: the wing's own
    bool ohneBlasen = false;
    skavio::cli::Klappentrimmoptionen trimm;
  };
  auto o = std::make_shared<Optionen>();
  auto* sub =
      app.add_subcommand("report", "Berechnet einen Flügel aus einer Flügeldatei und zeigt die Werte");
  skavio::cli::RechenoptionenAnmelden(sub, o->rechnung);
  auto* json = sub->add_flag("--json", o->json, "Ergebnisse als ein JSON-Objekt");
  sub->add_option(
         "--sections", o->abschnitte,
         "Abschnitte des Textberichts, z.B. 0,2,3 (Nummern der Liste \"Berechnete Werte\", ohne: alle)")
      ->excludes(json);
  // The two options below depend on this flag, and the parser refuses them without it.
  auto* profil = sub->add_flag("--profile-drag", o->profilwiderstand,
                               "Profilwiderstände der Stützstellen nach Eppler berechnen");
  sub->add_option("--surface", o->oberflaeche, skavio::cli::OberflaechenHilfetext(true))->needs(profil);
  sub->add_flag("--no-bubbles", o->ohneBlasen, "ohne Blasenberücksichtigung")->needs(profil);
  // with a trim group --xd is the fixed cg and --ca or --speed the target: they go together
  auto* gruppe = skavio::cli::KlappentrimmoptionenAnmelden(sub, o->trimm);
  auto* xd = sub->get_option("--xd");
  for (const char* name : {"--ca", "--speed"}) {
    // An exclusion is entered on both options, so it has to be removed from both. The options must
    // already be registered at this point, as get_option throws for an unknown name.
    xd->remove_excludes(sub->get_option(name));
    sub->get_option(name)->remove_excludes(xd);
  }
  gruppe->excludes("--alpha")->excludes("--sm");
  sub->callback([o] {
    // Puts back the exclusion lifted above for calls without a trim group. It throws the parser's
    // own error type, so the user sees the usual refusal.
    if (!o->trimm.gruppe && o->rechnung.xd && (o->rechnung.ca || o->rechnung.speed))
      throw CLI::ExcludesError("--xd", o->rechnung.ca ? "--ca" : "--speed");
    if (o->trimm.gruppe && (!o->rechnung.xd || (!o->rechnung.ca && !o->rechnung.speed)))
      throw Fehler("--trim-group braucht die Schwerpunktlage --xd und das Ziel --ca oder --speed.");
    // Read before the wing is loaded, so a wrong section number stops the command before any
    // calculation.
    const skavio::Berichtsauswahl auswahl =
        o->abschnitte ? Abschnitte(*o->abschnitte) : skavio::VolleAuswahl();
    // The result is dropped, as the call serves only to refuse a bad text early. The actual choice
    // is made after the calculation, because without the option it comes from the loaded wing.
    if (o->oberflaeche) skavio::cli::OberflaecheLesen(*o->oberflaeche);  // checked before loading
    skavio::Fluegelzustand z;
    skavio::Fluegelergebnis e;
    std::optional<skavio::Klappentrimm> trimm;
    if (o->trimm.gruppe)
      trimm = GruppeTrimmen(o->rechnung, o->trimm, z, e);
    else
      skavio::cli::FluegelRechnen(o->rechnung, z, e);
    // Runs after the trim or the plain calculation, because it works on the wing state and results
    // they filled. The flag says "without bubbles" while the function asks whether to include
    // them, hence the negation.
    if (o->profilwiderstand)
      skavio::cli::ProfilwiderstaendeRechnen(skavio::cli::OberflaechenWahl(o->oberflaeche, z), !o->ohneBlasen,
                                             z, e);
    if (o->json) {
      nlohmann::ordered_json j = AlsJson(e);
      // The trim keys are added only with --trim-group, after all result keys.
      if (trimm) {
        j["klappenausschlag"] = JsonZahl(trimm->beta);
        j["trimmbar"] = trimm->trimmbar;
      }
      std::cout << j.dump(2) << '\n';
      return;
    }
    // trimm holds a value only if a group was given, and --xd was checked for that case, so both
    // can be dereferenced.
    if (trimm) std::cout << TrimmZeile(*trimm, *o->trimm.gruppe, *o->rechnung.xd, z) << '\n';
    for (const auto& zeile : skavio::Berichtsaufbau(e, z.fluegelDatei, auswahl)) std::cout << zeile << '\n';
  });
});

}  // namespace

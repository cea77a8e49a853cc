// "speedpolar": the speed polar of a wing file: the wing trimmed to a row of lift coefficients or
// speeds, with the profile drag at every point; as a table, JSON, CSV file or PNG picture.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <tuple>

#include "analysis/Geschwindigkeitspolare.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "cli/Klappentrimmoptionen.h"
#include "cli/Rechenoptionen.h"
#include "cli/grafik/Geschwindigkeitspolarenbild.h"

namespace {

using skavio::cli::Fehler;

// Options as typed; the optional members record whether an option was given at all. Exactly one of
// ca and speed is set by the time Ausfuehren runs.
struct Optionen {
  skavio::cli::Rechenoptionen rechnung;  // only FILE, --stations, --mass, --altitude, --airfoils
  std::optional<std::string> ca, speed;
  std::optional<std::string> oberflaeche;  // none: the wing's own
  bool ohneBlasen = false;
  bool json = false;
  std::optional<std::string> csv, png;
  std::string groesse = "900x700";
  skavio::cli::Klappentrimmoptionen trimm;
  std::optional<std::string> xd;  // the fixed cg of the trim group
};

// "ERSTER:LETZTER:SCHRITT" -> the values.
std::vector<float> Folge(const std::string& text, const char* option) {
  // Splits at colons, which leaves the comma free as decimal sign: "0,2:1:0,1" becomes the parts
  // "0,2", "1" and "0,1", that is first value 0.2, last value 1 and step 0.1.
  std::vector<std::string> teile;
  std::stringstream s(text);
  std::string teil;
  while (std::getline(s, teil, ':')) teile.push_back(teil);
  // getline drops an empty part at the end, so "0,2:1:" has only two parts and is refused here, as
  // is an empty text with none.
  if (teile.size() != 3)
    throw Fehler(std::string(option) + ": erwartet wird ERSTER:LETZTER:SCHRITT, z. B. 0,2:1:0,1.");
  float w[3];
  // Text that is no number leaves this function as the exception of EingabeZahl; it is not turned
  // into a Fehler here.
  for (int i = 0; i < 3; ++i) w[i] = skavio::EingabeZahl(teile[static_cast<size_t>(i)]);
  const std::vector<float> f = skavio::PolarStellen(w[0], w[1], w[2]);
  // PolarStellen reports a range it cannot use by an empty list, so callers of Folge get at least
  // one value.
  if (f.empty())
    throw Fehler(std::string(option) + ": ERSTER <= LETZTER und SCHRITT > 0 (höchstens " +
                 std::to_string(skavio::MaxPolarpunkte) + " Punkte).");
  return f;
}

// Takes the value through the text of PunktText and back, so the JSON shows that text's digits and
// not the long tail a float gets when widened to double. NaN and infinity become null, since JSON
// has no number for them.
nlohmann::ordered_json Wert(float x) {
  if (!std::isfinite(x)) return nullptr;
  return std::stod(skavio::PunktText(static_cast<double>(x)));
}

// Lays the polar out by quantity, not by point: each key holds an array over the points, and the
// same index means the same point in all of them. The two index keys point into these arrays.
nlohmann::ordered_json AlsJson(const skavio::Geschwindigkeitspolare& p) {
  nlohmann::ordered_json j;
  // Pairs each JSON key with a pointer to the member it shows, so that one loop can write all of
  // them. ordered_json keeps the order of insertion, so the order of this table is the order in
  // the output. A new float member of Polarpunkt needs only a new row here.
  const std::pair<const char*, float skavio::Polarpunkt::*> groessen[] = {
      {"v", &skavio::Polarpunkt::v},
      {"CA", &skavio::Polarpunkt::CA},
      {"anstellwinkel", &skavio::Polarpunkt::anstellwinkel},
      {"CWI", &skavio::Polarpunkt::CWI},
      {"CWP", &skavio::Polarpunkt::CWP},
      {"CWG", &skavio::Polarpunkt::CWG},
      {"gleitzahl", &skavio::Polarpunkt::gleitzahl},
      {"vs", &skavio::Polarpunkt::vs},
      {"SM", &skavio::Polarpunkt::SM},
      {"XD", &skavio::Polarpunkt::XD},
  };
  for (auto [name, feld] : groessen) {
    auto a = nlohmann::ordered_json::array();
    for (const auto& q : p.punkte) a.push_back(Wert(q.*feld));
    j[name] = std::move(a);
  }
  auto status = nlohmann::ordered_json::array();
  for (const auto& q : p.punkte) status.push_back(skavio::PunktstatusText(q.status));
  j["status"] = std::move(status);
  // A negative index means that no point was marked, and is written as null.
  j["beste_gleitzahl_index"] =
      p.besteGleitzahl < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(p.besteGleitzahl);
  j["geringstes_sinken_index"] =
      p.geringstesSinken < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(p.geringstesSinken);
  j["masse"] = Wert(p.masse);
  j["flughoehe"] = Wert(p.flughoehe);
  j["Wirbelzahl"] = p.Wirbelzahl;
  // These keys exist only for a polar trimmed by a flap group. The deflections run parallel to the
  // other arrays, one per point.
  if (p.klappentrimm) {
    auto beta = nlohmann::ordered_json::array();
    for (const auto& q : p.punkte) beta.push_back(Wert(q.klappenausschlag));
    j["klappenausschlag"] = std::move(beta);
    j["trimmgruppe"] = p.klappentrimm->gruppe;
    j["schwerpunkt"] = Wert(p.klappentrimm->XD);
    // A braced list of two values that are not key pairs becomes a JSON array, here [MIN, MAX].
    j["ausschlagbereich"] = {Wert(p.klappentrimm->betaMin), Wert(p.klappentrimm->betaMax)};
  }
  return j;
}

// The table on the terminal: one line per point, the marked points named at the end.
void AlsText(const skavio::Geschwindigkeitspolare& p) {
  for (const std::string& zeile : skavio::Polarzeilen(p)) std::cout << zeile << '\n';
}

// Runs the command in four stages: turn the options into Polarvorgaben, load the wing, check the
// settings against that wing, then compute and write one output. Whatever can be judged without
// the wing is judged first, so a typing error costs no calculation.
void Ausfuehren(const Optionen& o) {
  skavio::Polarvorgaben v;
  v.nachGeschwindigkeit = o.speed.has_value();
  // Without --speed, o.ca is dereferenced unchecked; the callback has made sure that one of the
  // two is there.
  v.stellen = o.speed ? Folge(*o.speed, "--speed") : Folge(*o.ca, "--ca");
  if (o.oberflaeche) skavio::cli::OberflaecheLesen(*o.oberflaeche);  // checked before loading
  v.blasenKorrektur = !o.ohneBlasen;
  if (o.trimm.gruppe) {
    skavio::Polartrimmung t;
    t.gruppe = skavio::cli::TrimmGruppe(*o.trimm.gruppe);
    std::tie(t.betaMin, t.betaMax) = skavio::cli::Ausschlagbereich(o.trimm.bereich);
    // o.xd holds a value whenever a trim group does, because the two options are registered as
    // needing each other.
    t.XD = skavio::cli::Flugwert(*o.xd, skavio::Flugfeld::Schwerpunkt);
    v.klappentrimm = t;
  }
  // Checked even when no picture is wanted, so a malformed --size also stops a run that only
  // prints the table.
  const auto [breite, hoehe] = skavio::cli::Bildgroesse(o.groesse);
  if (o.png) skavio::cli::GrafikWeitergeben();

  skavio::Fluegelzustand z;
  skavio::Fluegelergebnis e;
  skavio::cli::FluegelRechnen(o.rechnung, z, e);  // loads and applies --stations, --mass, --altitude
  // The surface can be settled only now: without --surface the wing's own applies, and that is
  // known from z once the file is loaded.
  v.oberflaeche = skavio::cli::OberflaechenWahl(o.oberflaeche, z);
  // An empty text means the settings fit. The test takes the loaded wing z as well, so it cannot
  // move up to the other option checks.
  const std::string fehler = skavio::PolarvorgabenFehler(z, v);
  if (!fehler.empty()) throw Fehler(fehler);

  const skavio::Geschwindigkeitspolare p = skavio::GeschwindigkeitspolareBerechnen(z, v);
  // At most one of the three is set, since the options exclude each other; with none of them the
  // table goes to the terminal.
  if (o.json) {
    std::cout << AlsJson(p).dump(2) << '\n';
  } else if (o.csv) {
    skavio::SchreibeZeilen(*o.csv, skavio::Polarzeilen(p));
  } else if (o.png) {
#ifdef SKAVIO_CLI_GRAFIK
    skavio::cli::GeschwindigkeitspolarenbildSpeichern(
        p, std::filesystem::path(z.fluegelDatei).filename().string(), *o.png, breite, hoehe);
#else
    (void)breite;
    (void)hoehe;
#endif
  } else {
    AlsText(p);
  }
}

skavio::cli::Befehl geschwindigkeitspolare("speedpolar", [](CLI::App& app) {
  // Shared with the callback below, because CLI11 fills the members after this lambda has ended.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand(
      "speedpolar", "Geschwindigkeitspolare des getrimmten Flügels mit den Profilwiderständen nach Eppler");
  sub->add_option("FILE", o->rechnung.datei, "Flügeldatei (*.flg)")->required();
  auto* ca = sub->add_option("--ca", o->ca, "Auftriebsbeiwerte ERSTER:LETZTER:SCHRITT");
  auto* speed = sub->add_option("--speed", o->speed, "Geschwindigkeiten in m/s ERSTER:LETZTER:SCHRITT");
  ca->excludes(speed);
  speed->excludes(ca);
  sub->add_option("--mass", o->rechnung.masse, "Masse in kg");
  sub->add_option("--altitude", o->rechnung.hoehe,
                  skavio::cli::FlugwertHilfe(skavio::Flugfeld::Flughoehe, "Flughöhe in m"));
  sub->add_option("--stations", o->rechnung.stationen, skavio::cli::WirbelzahlHilfe());
  sub->add_option("--surface", o->oberflaeche, skavio::cli::OberflaechenHilfetext(true));
  sub->add_flag("--no-bubbles", o->ohneBlasen, "ohne Blasenberücksichtigung");
  auto* gruppe = skavio::cli::KlappentrimmoptionenAnmelden(sub, o->trimm);
  auto* xd = sub->add_option("--xd", o->xd, "feste Schwerpunktlage in m für --trim-group");
  // needs() works in one direction only, so it is stated both ways: --xd alone and --trim-group
  // alone are both refused.
  xd->needs(gruppe);
  gruppe->needs(xd);
  sub->add_option("--airfoils", o->rechnung.profile, "Ordner der Profildateien (für alte Flügeldateien)");
  auto* json = sub->add_flag("--json", o->json, "Ergebnisse als ein JSON-Objekt");
  auto* csv = sub->add_option("--csv", o->csv, "Tabelle als CSV-Datei schreiben");
  auto* png = sub->add_option("--png", o->png, "Diagramm als PNG-Bild schreiben");
  sub->add_option("--size", o->groesse, "Bildgröße für --png, Breite x Höhe (Vorgabe 900x700)");
  json->excludes(csv)->excludes(png);
  csv->excludes(json)->excludes(png);
  png->excludes(json)->excludes(csv);
  sub->callback([o] {
    // The mutual exclusion above rules out both options at once but not the absence of both, which
    // Ausfuehren could not handle.
    if (!o->ca && !o->speed) throw Fehler("Bitte --ca oder --speed als ERSTER:LETZTER:SCHRITT angeben.");
    // Each output file that was named is compared with the wing file before anything is read or
    // written.
    for (const auto& aus : {o->csv, o->png})
      if (aus) skavio::cli::AusgabeNichtEingabe(*aus, {o->rechnung.datei});
    Ausfuehren(*o);
  });
});

}  // namespace

// "report": loads a wing file, applies the options, runs the wing calculation and prints the
// results (--json: one JSON object with the names of the results record).
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "analysis/Fluegelberechnung.h"
#include "basis/Meldungen.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"
#include "wing/Fluegeldatei.h"

namespace {

namespace fs = std::filesystem;
using skavio::cli::Fehler;

struct Optionen {
  std::string datei;
  bool json = false;
  std::optional<std::string> stationen, alpha, ca, sm, xd, speed, masse, hoehe, profile;
};

[[noreturn]] void Melde(int n) {
  throw Fehler(skavio::MeldungText(n)->text);
}

float Zahl(const std::string& text) {
  return skavio::KommaZahl(text);
}

// The shortest decimal of a float, as a double, so that 0.2f prints as 0.2; not finite: null.
nlohmann::ordered_json Wert(float x) {
  if (!std::isfinite(x)) return nullptr;
  char puffer[32];
  auto ende = std::to_chars(puffer, puffer + sizeof puffer, x).ptr;
  double d = 0.0;
  std::from_chars(puffer, ende, d);
  return d;
}

fs::path Programmordner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// Applies the options to the loaded wing; true when anything changed.
bool Uebernehme(const Optionen& o, skavio::Fluegelzustand& z) {
  using skavio::Auslegungsziel;
  bool geaendert = false;
  if (o.stationen) {
    int n = 0;
    try {
      n = skavio::GanzZahl(*o.stationen);
    } catch (const skavio::KonvertierungsFehler&) {
      Melde(33);
    }
    if (n % 2 == 0 || n <= 2 || n >= 128) Melde(33);
    z.Wirbelzahl = n;
    geaendert = true;
  }
  if (o.masse) {
    float m = Zahl(*o.masse);
    if (m < 0.0f) Melde(9);
    z.masse = m;
    geaendert = true;
  }
  if (o.hoehe) {
    float h = Zahl(*o.hoehe);
    if (h < 0.0f || h > 25000.0f) Melde(24);
    z.flughoehe = h;
    geaendert = true;
  }
  if (o.alpha) {
    float a = Zahl(*o.alpha);
    if (a < -89.0f || a > 89.0f) Melde(4);
    z.anstellwinkel = a;
    z.ziel = Auslegungsziel::Anstellwinkel;
    geaendert = true;
  }
  if (o.ca) {
    float c = Zahl(*o.ca);
    if (c == 0.0f) Melde(22);
    z.CA = c;
    z.ziel = Auslegungsziel::CA;
    geaendert = true;
  }
  if (o.sm) {
    float s = Zahl(*o.sm);
    if (s == 0.0f) Melde(23);
    z.SM = s;
    z.ziel = Auslegungsziel::Stabilitaetsmass;
    geaendert = true;
  }
  if (o.xd) {
    z.XD = Zahl(*o.xd);
    z.ziel = Auslegungsziel::Schwerpunkt;
    geaendert = true;
  }
  if (o.speed) {
    float v = Zahl(*o.speed);
    if (v == 0.0f) Melde(9);
    z.v_einsatz = v;
    z.ziel = Auslegungsziel::Geschwindigkeit;
    geaendert = true;
  }
  return geaendert;
}

nlohmann::ordered_json AlsJson(const skavio::Fluegelergebnis& e) {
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
  for (auto [name, wert] : skalare) j[name] = Wert(wert);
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
    for (int nu = 1; nu <= e.Wirbelzahl; ++nu) a.push_back(Wert((*werte)[static_cast<size_t>(nu)]));
    j[name] = std::move(a);
  }
  return j;
}

void ZeigeMeldungen(const skavio::SkriptInteraktion& ui, size_t bis) {
  for (size_t i = 0; i < bis && i < ui.gezeigt.size(); ++i)
    std::cerr << skavio::MeldungZeilen(ui.gezeigt[i].text) << '\n';
}

skavio::cli::Befehl bericht([](CLI::App& app) {
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("report", "Berechnet einen Flügel aus einer Flügeldatei");
  sub->add_option("FILE", o->datei, "Flügeldatei (*.flg)")->required();
  sub->add_flag("--json", o->json, "Ergebnisse als ein JSON-Objekt");
  sub->add_option("--stations", o->stationen, "Wirbelzahl (ungerade, 3..127)");
  auto* a = sub->add_option("--alpha", o->alpha, "Auslegung auf den Anstellwinkel in Grad");
  auto* c = sub->add_option("--ca", o->ca, "Auslegung auf den Auftriebsbeiwert CA");
  auto* s = sub->add_option("--sm", o->sm, "Auslegung auf das Stabilitätsmaß in % von lu");
  auto* x = sub->add_option("--xd", o->xd, "Auslegung auf die Schwerpunktlage in m");
  auto* v = sub->add_option("--speed", o->speed, "Auslegung auf die Geschwindigkeit in m/s");
  CLI::Option* ziele[] = {a, c, s, x, v};
  for (auto* p : ziele)
    for (auto* q : ziele)
      if (p != q) p->excludes(q);
  sub->add_option("--mass", o->masse, "Masse in kg");
  sub->add_option("--altitude", o->hoehe, "Flughöhe in m (0..25000)");
  sub->add_option("--airfoils", o->profile, "Ordner der Profildateien (für alte Flügeldateien)");
  sub->callback([o] {
    skavio::Fluegelzustand z;
    z.profilVerzeichnis = o->profile ? fs::path(*o->profile) : Programmordner() / "Profile";
    skavio::Fluegelergebnis e;
    skavio::SkriptInteraktion ui;
    if (!skavio::FluegelLaden(o->datei, z, ui, [&] { skavio::Fluegelberechnung(z, e, ui); })) {
      ZeigeMeldungen(ui, ui.gezeigt.size() - 1);
      throw Fehler(ui.gezeigt.empty() ? "Die Flügeldatei kann nicht gelesen werden."
                                      : ui.gezeigt.back().text);
    }
    if (Uebernehme(*o, z)) skavio::Fluegelberechnung(z, e, ui);
    ZeigeMeldungen(ui, ui.gezeigt.size());
    const nlohmann::ordered_json j = AlsJson(e);
    if (o->json) {
      std::cout << j.dump(2) << '\n';
      return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!it->is_array()) std::cout << it.key() << " = " << it->dump() << '\n';
  });
});

}  // namespace

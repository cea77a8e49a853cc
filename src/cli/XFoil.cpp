// "xfoil": the XFoil calculation of the wing sections at the markers, without a window; with
// --iterate the viscous iteration with the lifting line. Plain text or, with --json, one object.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "basis/Meldungen.h"
#include "basis/Zahltext.h"
#include "cli/Json.h"
#include "cli/Rechenoptionen.h"
#include "wing/Einstellungen.h"
#include "xfoil/XFoilLauf.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using skavio::cli::Fehler;

// The numbers stay text here, defaults included, so that typed and default values take the same
// way through the conversions in XFoilOptionen. An unset iteration means a single pass without the
// lifting line loop.
struct Optionen {
  skavio::cli::Rechenoptionen rechnung;
  std::string markierungen = "kinks";
  std::string ncrit = "9", iter = "50", vacc = "0.001", zeitlimit = "300";
  std::optional<std::string> iteration, behalten;
  bool json = false;
};

// Turns a numbered message into an exception. The number must exist in the message table, since
// the looked-up entry is used directly.
[[noreturn]] void Melde(int n) {
  throw Fehler(skavio::MeldungText(n)->text);
}

// A value of the XFoil table; "not found" as null.
ordered_json Wert(float x) {
  if (x == skavio::NichtGefunden) return nullptr;
  return skavio::cli::JsonZahl(x);
}

// Accepts three forms, tried in this order: the word "kinks", "stations=N", and otherwise a
// comma-separated list of positions in metres. It needs the computed wing, as the half span limits
// or spaces the markers.
skavio::Markierungsliste Markierungen(const std::string& text, const skavio::Fluegelzustand& z) {
  if (text == "kinks") return skavio::MarkierungenAnKnickstellen(z.klappenliste);
  // rfind with start 0 tests the beginning of the text only. The prefix has nine characters, so
  // "stations=12" leaves "12" for the conversion.
  if (text.rfind("stations=", 0) == 0) {
    int n = 0;
    try {
      n = skavio::GanzZahl(text.substr(9));
    } catch (const skavio::KonvertierungsFehler&) {
      Melde(33);
    }
    // A count that MarkierungenAnStuetzstellen refuses gives an empty optional and ends in the
    // same message 33 as text that is no number.
    auto liste = skavio::MarkierungenAnStuetzstellen(n, z.halbspannweite());
    if (!liste) Melde(33);
    return *liste;
  }
  skavio::Markierungsliste liste;
  std::stringstream ein(text);
  std::string teil;
  // The comma separates, so fractions need a decimal point: "-0.5,0.5" gives two markers, while
  // "0,5" is read as 0 and 5.
  while (std::getline(ein, teil, ',')) {
    const float y = skavio::EingabeZahl(teil);
    // Both wing halves are allowed, and a marker exactly at the tip still passes.
    if (std::fabs(y) > z.halbspannweite())
      throw Fehler("Die Markierung " + teil + " liegt außerhalb der Spannweite (±" +
                   skavio::KommaText(z.halbspannweite()) + " m).");
    skavio::MarkierungHinzufuegen(liste, y);
  }
  // Reached with an empty text, for which getline yields no part at all.
  if (liste.empty()) throw Fehler("Keine Markierung angegeben.");
  return liste;
}

// Converts and checks the option texts before XFoil is started.
skavio::XFoilOptionen XFoilOptionen(const Optionen& o, const skavio::Fluegelzustand& z) {
  skavio::XFoilOptionen x;
  x.parameter.ncrit = skavio::EingabeZahl(o.ncrit);
  x.parameter.iter = skavio::GanzZahl(o.iter);
  x.parameter.vacc = skavio::EingabeZahl(o.vacc);
  x.zeitlimit = skavio::GanzZahl(o.zeitlimit);
  // The float tests are written as !(x > 0) so that a NaN is refused as well; x <= 0 would let it
  // through.
  if (!(x.parameter.ncrit > 0.0f) || x.parameter.iter < 1 || !(x.parameter.vacc > 0.0f) || x.zeitlimit < 1)
    throw Fehler("--ncrit, --vacc, --iter und --timeout brauchen Werte größer als 0.");
  // One option does two things: "--iterate 1" switches the iteration on and sets its limit to 1 %.
  if (o.iteration) {
    x.iteration = true;
    x.naeherung = skavio::EingabeZahl(*o.iteration);
    if (!(x.naeherung > 0.0f)) throw Fehler("--iterate braucht eine Näherung in % größer als 0.");
  }
  if (o.behalten) x.aufbewahren = *o.behalten;
  x.arbeitsordner = skavio::Arbeitsordner(z.programmVerzeichnis);
  return x;
}

// Joins the input d and the result m of one marker. ordered_json keeps the order of insertion, so
// the order of these statements is the order of the keys in the output. The numbers go through
// Wert, so a value that was not found appears as null and its key is still there.
ordered_json MarkierungJson(const skavio::Markierungsdaten& d, const skavio::Markierungsergebnis& m) {
  ordered_json j;
  j["y"] = Wert(d.y);
  j["re"] = Wert(d.re);
  j["alphaM"] = Wert(d.alphaM);
  j["tiefe"] = Wert(d.tiefe);
  j["beta"] = Wert(d.beta);
  j["delta"] = Wert(d.delta);
  // Created as an array explicitly, so a marker without polar points gives [] and not null.
  ordered_json polare = ordered_json::array();
  for (const auto& p : m.polare)
    polare.push_back({{"alpha", Wert(p.alpha)}, {"ca", Wert(p.ca)}, {"cw", Wert(p.cw)}, {"cm", Wert(p.cm)}});
  j["polare"] = polare;
  j["mitte"] = {{"ca", Wert(m.caM)}, {"cw", Wert(m.cwM)}, {"cm", Wert(m.cmM)}};
  j["klammer"] = {{"unten",
                   {{"alpha", Wert(m.alphaUnten)},
                    {"ca", Wert(m.caUnten)},
                    {"cw", Wert(m.cwUnten)},
                    {"cm", Wert(m.cmUnten)}}},
                  {"oben",
                   {{"alpha", Wert(m.alphaOben)},
                    {"ca", Wert(m.caOben)},
                    {"cw", Wert(m.cwOben)},
                    {"cm", Wert(m.cmOben)}}}};
  j["status"] = m.statusZeile;
  return j;
}

// Needs at least one round, because the markers are taken from the last one; Ausfuehren calls it
// only after a finished run. Within a round, daten and ergebnisse belong together by index.
ordered_json AlsJson(const skavio::XFoilRechnung& r, bool iteration) {
  ordered_json j;
  const auto& letzte = r.runden().back();
  ordered_json liste = ordered_json::array();
  for (size_t i = 0; i < letzte.daten.size(); ++i)
    liste.push_back(MarkierungJson(letzte.daten[i], letzte.ergebnisse[i]));
  j["markierungen"] = liste;
  // "runden" and "konvergiert" appear only with --iterate, so a reader of the JSON must not expect
  // them in a single run.
  if (iteration) {
    ordered_json runden = ordered_json::array();
    for (const auto& runde : r.runden()) {
      ordered_json a0 = ordered_json::array(), cm0 = ordered_json::array();
      for (size_t i = 0; i < runde.daten.size(); ++i) {
        a0.push_back(Wert(runde.alpha0Viskos[i] - runde.daten[i].delta));
        cm0.push_back(Wert(runde.cm0Viskos[i]));
      }
      runden.push_back({{"anstellwinkel", Wert(runde.anstellwinkel)},
                        {"anstellwinkelNeu", Wert(runde.anstellwinkelNeu)},
                        {"alpha0", a0},
                        {"cm0", cm0}});
    }
    j["runden"] = runden;
    j["konvergiert"] = r.konvergiert();
  }
  return j;
}

// The counterpart of Wert for the text table: a missing value becomes "-", which keeps the columns
// in place.
std::string Zahl(float x) {
  return x == skavio::NichtGefunden ? "-" : skavio::KommaText(x);
}

// Writes tab-separated columns, with markers counted from M1, from the last round only. With the
// iteration, one line per round follows, showing the angle of attack before and after it.
void AlsText(const skavio::XFoilRechnung& r, bool iteration) {
  const auto& letzte = r.runden().back();
  std::cout << "Nr.\ty in m\tRe\talphaM\tca\tcw\tcm\talpha unten\talpha oben\tStatus\n";
  for (size_t i = 0; i < letzte.daten.size(); ++i) {
    const auto& d = letzte.daten[i];
    const auto& m = letzte.ergebnisse[i];
    std::cout << "M" << i + 1 << '\t' << skavio::KommaText(d.y) << '\t' << skavio::GleitText(d.re) << '\t'
              << skavio::KommaText(d.alphaM) << '\t' << Zahl(m.caM) << '\t' << Zahl(m.cwM) << '\t'
              << Zahl(m.cmM) << '\t' << Zahl(m.alphaUnten) << '\t' << Zahl(m.alphaOben) << '\t'
              << m.statusZeile << '\n';
  }
  if (!iteration) return;
  int n = 0;
  for (const auto& runde : r.runden())
    std::cout << "Runde " << ++n << ": Anstellwinkel " << skavio::KommaText(runde.anstellwinkel) << " -> "
              << skavio::KommaText(runde.anstellwinkelNeu) << " Grad\n";
}

// The order matters: FluegelRechnen fills z and e, and the marker positions and XFoil options are
// then derived from z. Errors in these options are thrown before XFoil is started.
void Ausfuehren(const Optionen& o) {
  skavio::Fluegelzustand z;
  skavio::Fluegelergebnis e;
  skavio::cli::FluegelRechnen(o.rechnung, z, e);
  const skavio::Markierungsliste liste = Markierungen(o.markierungen, z);
  const skavio::XFoilOptionen x = XFoilOptionen(o, z);
  skavio::SkriptInteraktion ui;
  skavio::XFoilRechnung r(z, e, ui);
  const bool gestartet = r.starte(liste, x);
  // If the start fails, the short circuit skips the calculation. Both failures report the last
  // message collected in ui, with a fixed text when there is none.
  if (!gestartet || skavio::XFoilRechnen(r) != skavio::XFoilZustand::Fertig)
    throw Fehler(ui.gezeigt.empty() ? "XFoil wurde nicht gestartet." : ui.gezeigt.back().text);
  // x.iteration decides in both formats whether the rounds are listed.
  if (o.json)
    std::cout << AlsJson(r, x.iteration).dump(2) << '\n';
  else
    AlsText(r, x.iteration);
}

// The shared_ptr in the callback keeps the options alive from this set-up until parsing has filled
// them and the command runs.
const skavio::cli::Befehl befehl("xfoil", [](CLI::App& app) {
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("xfoil", "Flügelschnitte an den Markierungen mit XFoil berechnen");
  skavio::cli::RechenoptionenAnmelden(sub, o->rechnung);
  sub->add_option("--markers", o->markierungen, "kinks | stations=N | Y1,Y2,... (Dezimalpunkt)");
  sub->add_option("--ncrit", o->ncrit, "Ncrit (Standard 9)");
  sub->add_option("--iter", o->iter, "Iter, XFoils Näherungsschritte (Standard 50)");
  sub->add_option("--vacc", o->vacc, "Vacc (Standard 0.001)");
  sub->add_option("--timeout", o->zeitlimit, "Zeitlimit eines XFoil-Laufs in s (Standard 300)");
  sub->add_option("--iterate", o->iteration, "Iteration mit der Traglinie bis auf PCT % im Anstellwinkel");
  sub->add_option("--keep", o->behalten, "Ordner, in den die Dateien des letzten Laufs kopiert werden");
  sub->add_flag("--json", o->json, "Ausgabe als JSON");
  sub->callback([o] { Ausfuehren(*o); });
});

}  // namespace

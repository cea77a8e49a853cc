// "static": the spanwise load of the right wing half for a structural calculation.
#include <clocale>
#include <iostream>
#include <string>

#include "analysis/Export.h"
#include "basis/Meldungen.h"
#include "cli/Rechenoptionen.h"

namespace {

// Decimal separator of the user's number settings (LC_NUMERIC, LC_ALL, LANG).
char SystemDezimaltrenner() {
  const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
  // The text is copied because the next setlocale call may overwrite the storage behind the
  // returned pointer.
  std::string gemerkt = vorher ? vorher : "C";
  char trenner = '.';
  if (std::setlocale(LC_NUMERIC, "")) {
    const char* p = std::localeconv()->decimal_point;
    // A separator of more than one byte doesn't fit into a char, so the point stays. It also stays
    // when the user's locale can't be set.
    if (p && p[0] && !p[1]) trenner = p[0];
  }
  // The locale applies to the whole process, so the former one is restored before other code
  // formats numbers.
  std::setlocale(LC_NUMERIC, gemerkt.c_str());
  return trenner;
}

skavio::cli::Befehl statik("static", [](CLI::App& app) {
  struct Optionen {
    skavio::cli::Rechenoptionen rechnung;
    std::string ziel;
  };
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand(
      "static",
      "Schreibt y, ca, cm, x und t der rechten Flügelhälfte für eine Statikberechnung (Wirbelzahl 31)");
  skavio::cli::RechenoptionenAnmelden(sub, o->rechnung);
  sub->add_option("OUT", o->ziel, "Zieldatei; ohne: <Flügel>-<v>.txt neben der Flügeldatei");
  sub->callback([o] {
    // Without OUT there is no path to check yet; Statikausgabe gets the empty string and returns
    // the path it wrote.
    if (!o->ziel.empty()) skavio::cli::AusgabeNichtEingabe(o->ziel, {o->rechnung.datei});
    skavio::Fluegelzustand z;
    skavio::Fluegelergebnis e;
    skavio::cli::FluegelRechnen(o->rechnung, z, e);
    skavio::SkriptInteraktion ui;
    auto datei = skavio::Statikausgabe(z, e, ui, SystemDezimaltrenner(), o->ziel);
    // An empty result means no file was written, and the last message shown becomes the error
    // text.
    if (!datei)
      throw skavio::cli::Fehler(ui.gezeigt.empty() ? "Nichts geschrieben." : ui.gezeigt.back().text);
    std::cout << datei->string() << '\n';
  });
});

}  // namespace

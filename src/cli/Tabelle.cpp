// "table": the whole table of computed values ("Gesamttabelle") of a wing file as a CSV file.
#include <iostream>

#include "analysis/Export.h"
#include "basis/Textdatei.h"
#include "cli/Rechenoptionen.h"

namespace {

skavio::cli::Befehl tabelle([](CLI::App& app) {
  struct Optionen {
    skavio::cli::Rechenoptionen rechnung;
    std::string ziel;
  };
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("table", "Schreibt die Gesamttabelle der berechneten Werte (CSV)");
  skavio::cli::RechenoptionenAnmelden(sub, o->rechnung);
  sub->add_option("OUT", o->ziel, "Zieldatei (*.csv)")->required();
  sub->callback([o] {
    skavio::cli::AusgabeNichtEingabe(o->ziel, {o->rechnung.datei});
    skavio::Fluegelzustand z;
    skavio::Fluegelergebnis e;
    skavio::cli::FluegelRechnen(o->rechnung, z, e);
    skavio::SchreibeZeilen(o->ziel, skavio::Gesamttabelle(e, z.fluegelDatei));
    std::cout << o->ziel << '\n';
  });
});

}  // namespace

// "example": what the program shows without a screen.
#include <iostream>

#include "cli/Befehle.h"

namespace {

skavio::cli::Befehl beispiel([](CLI::App& app) {
  auto* sub = app.add_subcommand("example", "Rechnet den Beispielflügel und zeigt die Ergebnisse");
  sub->callback([] {
    std::cout << "skavio-cli " << SKAVIO_VERSION << " (Vers. 3.04_LAZ 04.02.22)\n";
  });
});

} // namespace

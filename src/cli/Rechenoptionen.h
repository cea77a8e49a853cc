// What "report", "table" and "static" share: the wing file, the options that override it, loading
// and the wing calculation.
#pragma once

#include <optional>
#include <string>

#include "analysis/Fluegelergebnis.h"
#include "cli/Befehle.h"
#include "wing/Fluegelzustand.h"

namespace skavio::cli {

struct Rechenoptionen {
  std::string datei;
  std::optional<std::string> stationen, alpha, ca, sm, xd, speed, masse, hoehe, profile;
};

// FILE (positional, required), --stations, one of --alpha/--ca/--sm/--xd/--speed, --mass,
// --altitude, --airfoils.
void RechenoptionenAnmelden(CLI::App* befehl, Rechenoptionen& o);

// Loads the wing file (its absolute path becomes fluegelDatei), applies the options and runs the
// wing calculation. Messages shown on the way go to standard error; bad input throws Fehler.
void FluegelRechnen(const Rechenoptionen& o, Fluegelzustand& z, Fluegelergebnis& e);

}  // namespace skavio::cli

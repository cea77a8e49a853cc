// The options of the trim by a flap group, shared by "report" and "speedpolar":
// --trim-group G (0..99) and --beta-range MIN,MAX (degrees; MIN:MAX also, for decimal commas).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "cli/Befehle.h"

namespace skavio::cli {

struct Klappentrimmoptionen {
  std::optional<std::string> gruppe, bereich;
};

// Registers both options; --beta-range needs --trim-group. Returns the --trim-group option.
CLI::Option* KlappentrimmoptionenAnmelden(CLI::App* befehl, Klappentrimmoptionen& o);

// The group number; anything but a whole number 0..99 throws Fehler naming the text.
int TrimmGruppe(const std::string& text);

// MIN and MAX of --beta-range (default +-25); text that is not two numbers throws Fehler.
std::pair<float, float> Ausschlagbereich(const std::optional<std::string>& text);

}  // namespace skavio::cli

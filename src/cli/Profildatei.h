// Reading an airfoil file for a command: a missing or malformed file becomes a Fehler (exit 1).
#pragma once

#include <string>

#include "airfoil/Airfoils.h"

namespace skavio::cli {

TAirfoil ProfilLesen(const std::string& datei);

}  // namespace skavio::cli

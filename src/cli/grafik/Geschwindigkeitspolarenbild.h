// The speed polar as a PNG picture for "speedpolar --png" (built with the drawing part only).
#pragma once

#include <string>

#include "analysis/Geschwindigkeitspolare.h"

namespace skavio::cli {

void GeschwindigkeitspolarenbildSpeichern(const Geschwindigkeitspolare& p, const std::string& datei,
                                          int breite, int hoehe);

}  // namespace skavio::cli

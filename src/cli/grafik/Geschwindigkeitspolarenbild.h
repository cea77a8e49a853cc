// The speed polar as a PNG picture for "speedpolar --png" (built with the drawing part only).
#pragma once

#include <string>

#include "analysis/Geschwindigkeitspolare.h"

namespace skavio::cli {

// The picture is breite x hoehe pixels: the chart under a title strip naming the wing file, the mass
// and the altitude (as the window saves it).
void GeschwindigkeitspolarenbildSpeichern(const Geschwindigkeitspolare& p, const std::string& fluegelName,
                                          const std::string& datei, int breite, int hoehe);

}  // namespace skavio::cli

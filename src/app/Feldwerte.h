// What the main window shows for the marker bar: the value line. No Qt here, so every number can be checked
// without a window.
#pragma once

#include <optional>
#include <string>

#include "analysis/Fluegelergebnis.h"
#include "wing/Balkenstelle.h"
#include "wing/Fluegelzustand.h"

namespace skavio::app {

// A per-station distribution interpolated at span position y (stations at s*cos(nu*pi/(N+1))).
float WertAnStelle(float y, const Stationswerte& werte, int N, float halbspannweite);

// Reynolds number at the bar: local chord from the wing table times speed times 70000, rounded.
float ReAnBalken(const Zelltabelle& fluegelliste, float balkenPosition, float v);

// The read-only value line under the chart: the values of the shown curves at the bar and the
// warning when the pressure point lies behind the neutral point. Empty without results.
std::string Wertzeile(const Fluegelzustand& z, const Fluegelergebnis& e);

}  // namespace skavio::app

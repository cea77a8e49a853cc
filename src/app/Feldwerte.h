// What the main window shows for the marker bar: the station row, the sweep angles, the flap field
// and the value line. No Qt here, so every number can be checked without a window.
#pragma once

#include <optional>
#include <string>

#include "analysis/Fluegelergebnis.h"
#include "wing/Fluegelzustand.h"

namespace skavio::app {

// Value of a cell, or nothing when the cell is empty or not a number (cells typed into the lists
// window are not checked).
std::optional<float> ZellWert(const Zelltabelle& t, int spalte, int zeile);

// First wing-table row, counting from 1, whose y equals y exactly; the last row when none does.
int BalkenZeile(const Zelltabelle& fluegelliste, float y);

// The bar stands at a kink station when y equals the y of that row exactly.
bool AnKnickstelle(const Zelltabelle& fluegelliste, int zeile, float y);

// Sweep of the line at fraction f of the chord between row i and its right (i+1) or left (i-1)
// neighbour, in degrees rounded to 1 decimal; positive when the line runs backwards towards that tip.
// Nothing when the neighbour does not exist or a cell is not a number.
std::optional<float> PfeilwinkelRechts(const Zelltabelle& fluegelliste, int i, float f);
std::optional<float> PfeilwinkelLinks(const Zelltabelle& fluegelliste, int i, float f);

// Flap-table row k with y-L < y < y-R (strict), 0 when the bar lies in no field.
int KlappenZeile(const Zelltabelle& klappenliste, float y);

// A field has a flap when one of its two depths is greater than 0.
bool HatKlappe(const Zelltabelle& klappenliste, int k);

// Half span and span from the last row of the wing table (unchanged when it is not a number).
void SpannweiteAusTabelle(Fluegelzustand& z);

// A per-station distribution interpolated at span position y (stations at s*cos(nu*pi/(N+1))).
float WertAnStelle(float y, const Stationswerte& werte, int N, float halbspannweite);

// Reynolds number at the bar: local chord from the wing table times speed times 70000, rounded.
float ReAnBalken(const Zelltabelle& fluegelliste, float balkenPosition, float v);

// The read-only value line under the chart: the values of the shown curves at the bar and the
// warning when the pressure point lies behind the neutral point. Empty without results.
std::string Wertzeile(const Fluegelzustand& z, const Fluegelergebnis& e);

}  // namespace skavio::app

// Where the marker bar stands in the tables: the station row, the sweep angles beside it, the flap
// field, and what the input panel offers there.
#pragma once

#include <optional>

#include "wing/Fluegelzustand.h"

namespace skavio {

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

// The station and flap field under the bar, as the input panel shows them.
struct Balkenlage {
  int zeile = 0;                                 // BalkenZeile
  bool anStation = false;                        // the bar stands at the kink station of zeile
  bool knickSetzbar = false;                     // "setzen": not at a station, a tip or the centre
  bool knickLoeschbar = false;                   // "löschen": at an inner station other than the centre
  std::optional<float> pfeilLinks, pfeilRechts;  // sweep towards the tips, when it applies
  int klappenZeile = 0;                          // KlappenZeile
  bool klappe = false;                           // the field under the bar carries a flap
};

// pfeilBezug: fraction of the chord (0..1) the sweep angles are measured at.
Balkenlage BalkenlageBestimmen(const Fluegelzustand& z, float pfeilBezug);

}  // namespace skavio

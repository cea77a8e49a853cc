// Airfoils of the kink stations from the polar window: the airfoil at the bar, building a chosen
// airfoil in (61 ordinates, zero-lift angle and moment) and marking the station as blended ("strak").
#pragma once

#include <string>
#include <vector>

#include "airfoil/Airfoils.h"
#include "wing/Bearbeitung.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

class Interaktion;

// The airfoil of the first row whose y equals the bar position (or of the last row), characteristics
// computed; a row without coordinates gives an airfoil with its name and no points.
TAirfoil ProfilAmBalken(const Fluegelzustand& z);

// Rows whose y equals the bar position exactly and, on a symmetric wing, its negative.
std::vector<int> KnickstellenZeilen(const Fluegelzustand& z);

// Writes the airfoil (61 points) into the rows at the bar: column 6 the file name, 7 the zero-lift
// angle, 8 the zero-lift moment, 9 .. 69 the ordinates; then the blended rows are recomputed and
// the wing is unsaved. Folge::Nichts when the airfoil has fewer than two points or no row matches.
Folge ProfilEinbauen(Fluegelzustand& z, const TAirfoil& gewaehlt, const std::string& dateiname, bool linear);

// Marks the rows at the bar as "strak" (columns 7 and 8 emptied); message 10 at a wing tip.
Folge StrakEinbauen(Fluegelzustand& z, Interaktion& ui);

}  // namespace skavio

// The airfoil of a kink station as the wing table stores it: 61 points in the columns of its row.
#pragma once

#include "airfoil/Airfoils.h"
#include "wing/Zelltabelle.h"

namespace skavio {

// The airfoil of kink row `zeile` (1..n): name from column 6, x from the header row and y from
// the row, columns 9..69; characteristics computed. Throws KonvertierungsFehler for cells that
// are not numbers (a row without coordinates, for example).
TAirfoil KnickstellenProfil(const Zelltabelle& fluegelliste, int zeile);

// Writes a 61-point airfoil into kink row `zeile`: "alpha 0" (Characteristic 4) into column 7,
// "cm 0" (Characteristic 5) into column 8, the 61 y values into columns 9..69, all as GleitText.
// Column 6 (the airfoil name) is left to the caller. Throws std::invalid_argument when the
// airfoil does not have 61 points.
void ProfilpunkteSchreiben(Zelltabelle& fluegelliste, int zeile, const TAirfoil& profil);

}  // namespace skavio

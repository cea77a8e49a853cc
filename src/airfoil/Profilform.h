// The 61-point form in which the wing stores every kink-station airfoil, the two ways into it,
// the coefficient list shown beside an airfoil, and the exchange with the wing table.
#pragma once

#include <string>
#include <vector>

#include "airfoil/Airfoils.h"
#include "wing/Zelltabelle.h"

namespace skavio {

// "Profil glätten auf 61 Koordinaten": nose point inserted, then Smooth(60).
// The result has 61 points on the cosine stations and its characteristics computed.
// An airfoil with fewer than two points gives an empty result.
TAirfoil ProfilGlaetten61(const TAirfoil& gelesen);

// "Profil linear interpolieren auf 61 Koordinaten": the smoothed result, whose 30 upper and
// 30 lower points then take the y of the read airfoil (nose inserted) by linear interpolation
// at their stations; the nose keeps its smoothed value. Characteristics computed.
TAirfoil ProfilLinearInterpolieren61(const TAirfoil& gelesen);

// Lines of the coefficient list: name, empty line, "Anzahl Koordinaten = n", then the ten
// characteristics ("d = 12 %" ... "Ca_e = 0,25"), values as GleitText.
std::vector<std::string> Beiwertliste(const TAirfoil& profil);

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

// The 61-point form in which the wing stores every kink-station airfoil, the two ways into it,
// and the coefficient list shown beside an airfoil.
#pragma once

#include <string>
#include <vector>

#include "airfoil/Airfoils.h"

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

// The contour an Eppler analysis takes: the airfoil smoothed by Smooth(60) when asked (and it has
// at least two points), then the nose point inserted, the coordinates as floats.
struct EpplerProfilkontur {
  std::string name;
  std::vector<float> x, y;
};
EpplerProfilkontur EpplerKontur(const TAirfoil& profil, bool glaetten);

}  // namespace skavio

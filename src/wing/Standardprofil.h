// The built-in 61-point airfoil: chord stations of the wing table and the flat plate "ebene_platte.dat".
#pragma once

#include <array>

namespace skavio {

struct Profilpunkt {
  float x;
  float y;
};

// Point k = 0..60: upper surface from the trailing edge (k = 0) to the nose (k = 30),
// lower surface back to the trailing edge (k = 60).
const std::array<Profilpunkt, 61>& Standardprofil();

inline constexpr const char* StandardprofilName = "ebene_platte.dat";

}  // namespace skavio

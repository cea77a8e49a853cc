// Ranges of the wing's input values and the message a value outside gives; the input fields, the
// editing operations and the cells of the lists window check against the same ranges.
#pragma once

#include <limits>

namespace skavio {

struct Eingabegrenze {
  float min, max;
  int meldung;
  // 0 inside the range, else the message number
  int pruefe(float v) const { return v < min || v > max ? meldung : 0; }
};

inline constexpr Eingabegrenze WinkelGrenze{-89.0f, 89.0f, 4};  // twist, sweep, flap deflection (degrees)
inline constexpr Eingabegrenze TiefeGrenze{0.001f, std::numeric_limits<float>::max(), 2};  // chord (m)
inline constexpr Eingabegrenze ProzentGrenze{0.0f, 100.0f, 8};  // pivot, chord reference, flap depth (%)
inline constexpr Eingabegrenze GruppenGrenze{0.0f, 99.0f, 16};  // flap group

}  // namespace skavio

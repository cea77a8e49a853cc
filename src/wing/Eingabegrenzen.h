// Ranges of the wing's input values and the message a value outside gives; the input fields, the
// editing operations and the cells of the lists window check against the same ranges.
#pragma once

#include <limits>
#include <string>

#include "basis/Zahltext.h"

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

// A chord beyond a hundred times the span belongs to no wing: the lifting line means nothing there,
// and its trailing edge, swept all but 90 degrees, only costs time. Files, the chord field and the
// span field refuse it.
inline constexpr float GroessteTiefeJeSpannweite = 100.0f;
inline bool TiefePasstZurSpannweite(float tiefe, float spannweite) {
  return tiefe <= GroessteTiefeJeSpannweite * spannweite;
}
// "Die Flügeltiefe 501 m ist größer als das Hundertfache der Spannweite (0,6 m)."
inline std::string TiefeZuGrossText(float tiefe, float spannweite) {
  return "Die Flügeltiefe " + KommaText(tiefe) + " m ist größer als das Hundertfache der Spannweite (" +
         KommaText(spannweite) + " m).";
}

}  // namespace skavio

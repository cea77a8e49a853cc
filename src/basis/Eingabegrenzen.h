// Ranges of the input values of the wing and of an airfoil polar, and the message a value outside
// gives; the input fields, the editing operations, the cells of the lists window, the speed polar,
// the airfoil polar, the imports and the command line check against the same ranges, and the
// command line's help texts and the range texts of messages are made from them.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "basis/Zahltext.h"

namespace skavio {

struct Eingabegrenze {
  float min, max;
  int meldung;
  bool minOffen = false;      // min itself is refused (a value must lie above it)
  bool nullVerboten = false;  // 0 is refused, any other value taken
  // 0 inside the range, else the message number; NaN is never inside
  int pruefe(float v) const {
    if (std::isnan(v)) return meldung;
    if (nullVerboten && v == 0.0f) return meldung;
    if (minOffen ? v <= min : v < min) return meldung;
    return v > max ? meldung : 0;
  }
};

inline constexpr float Unbegrenzt = std::numeric_limits<float>::max();

inline constexpr Eingabegrenze WinkelGrenze{-89.0f, 89.0f, 4};      // twist, sweep, flap deflection (degrees)
inline constexpr Eingabegrenze TiefeGrenze{0.001f, Unbegrenzt, 2};  // chord (m)
inline constexpr Eingabegrenze ProzentGrenze{0.0f, 100.0f, 8};      // pivot, chord reference, flap depth (%)
inline constexpr Eingabegrenze GruppenGrenze{0.0f, 99.0f, 16};      // flap group

// The flight values of the design group
inline constexpr Eingabegrenze AnstellwinkelGrenze = WinkelGrenze;                  // degrees
inline constexpr Eingabegrenze CAGrenze{-Unbegrenzt, Unbegrenzt, 22, false, true};  // not 0
inline constexpr Eingabegrenze SMGrenze{-Unbegrenzt, Unbegrenzt, 23, false, true};  // %, not 0
inline constexpr Eingabegrenze SchwerpunktGrenze{-Unbegrenzt, Unbegrenzt, 0};       // m, any value
inline constexpr Eingabegrenze GeschwindigkeitGrenze{0.0f, Unbegrenzt, 9, true};    // m/s, above 0
inline constexpr Eingabegrenze MasseGrenze{0.0f, Unbegrenzt, 9};                    // kg, at least 0
inline constexpr Eingabegrenze FlughoeheGrenze{0.0f, 25000.0f, 24};                 // m

// Lifting-line stations: odd, 3..127 (message 33)
inline constexpr int KleinsteWirbelzahl = 3;
inline constexpr int GroessteWirbelzahl = 127;
inline constexpr int WirbelzahlMeldung = 33;

// The settings of an airfoil polar, with the messages of the polar window. The first angle has
// always been taken down to -98 degrees, the last one only down to -89.
inline constexpr Eingabegrenze PolarKlappenlaengeGrenze{0.0f, 100.0f, 34};                    // %
inline constexpr Eingabegrenze PolarAusschlagGrenze{WinkelGrenze.min, WinkelGrenze.max, 35};  // degrees
inline constexpr Eingabegrenze PolarReGrenze{1000.0f, 1.0e9f, 43};  // beyond 1e9 no airfoil flies
inline constexpr Eingabegrenze PolarErsterWinkelGrenze{-98.0f, WinkelGrenze.max, 37};
inline constexpr Eingabegrenze PolarLetzterWinkelGrenze{WinkelGrenze.min, WinkelGrenze.max, 38};
inline constexpr float KleinstePolarSchrittweite = 0.1f;  // message 39

// A limit as text without trailing zeros: "-89", "25000", "0.001".
inline std::string GrenzZahl(float x) {
  std::string t = std::to_string(x);
  t.erase(t.find_last_not_of('0') + 1);
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

// "-89 und 89", the range of a message text.
inline std::string GrenzenUnd(const Eingabegrenze& g, const std::string& und = " und ",
                              const std::string& einheit = "") {
  return GrenzZahl(g.min) + einheit + und + GrenzZahl(g.max) + einheit;
}

// The range as a help text: "0..25000", "-89..89", "> 0", ">= 0", "nicht 0"; empty without limits.
inline std::string GrenzText(const Eingabegrenze& g) {
  if (g.nullVerboten) return "nicht 0";
  const bool untenOffen = g.min == -Unbegrenzt, obenOffen = g.max == Unbegrenzt;
  if (untenOffen && obenOffen) return {};
  if (obenOffen) return (g.minOffen ? "> " : ">= ") + GrenzZahl(g.min);
  return GrenzZahl(g.min) + ".." + GrenzZahl(g.max);
}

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

// What one call of the Eppler airfoil analysis takes and gives: the limits of a call, the contour,
// angles and Reynolds numbers going in, the lift, velocities and boundary-layer values coming out,
// and the store of potential-flow solutions callers may share. The analysis itself is
// EpplerAnalyse.h; a user of these types needs only this header.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "basis/Rechenvorrat.h"

namespace skavio {

namespace eppler {
constexpr int MaxPunkte = 500;        // contour points of one call
constexpr int MaxPunkteKlappe = 490;  // with a flap, which adds up to ten points
constexpr int MaxWinkel = 14;         // angles of one call
constexpr int MaxRe = 5;              // Reynolds numbers of one call
}  // namespace eppler

// Input of one call. Arrays are 0-based here; entry i is point i + 1 of the contour.
struct EpplerEingabe {
  int n = 0;                                      // contour points, 4 ... 500 (490 with a flap)
  std::array<float, eppler::MaxPunkte> x{}, y{};  // upper surface TE -> nose, lower nose -> TE, chord 1
  float klappenLaenge = 0;                        // percent of chord; limited to 5 ... 95 inside
  float klappenAusschlag = 0;                     // degrees, positive moves the trailing edge down
  int winkelAnzahl = 0;                           // 1 ... 14
  int winkelBezug = 1;                            // 1: angles to the chord line (the only one)
  std::array<float, eppler::MaxWinkel> winkel{};  // degrees
  int reAnzahl = 0;                               // 1 ... 5
  std::array<float, eppler::MaxRe> re{};
  std::array<float, eppler::MaxRe> oberflaeche{};  // surface code per Reynolds number: 0, 5, 7, 9
  // false: the caller has no use for the lift values without the flap (ca0, auftriebsanstieg,
  // nullauftriebswinkel), which then cost no second panel solution; with a flap they are left 0
  bool werteOhneKlappe = true;
  // The step control of the boundary layer carries the reason of the last rejected sub-step from
  // one angle to the next. A call that goes on with the angles after another call's hands in that
  // call's EpplerAusgabe::schrittgrund; its results are then those of one call over all the angles,
  // bit for bit. 0 starts afresh.
  std::uint8_t schrittgrund = 0;
};

// Boundary-layer result of one surface for one angle and one Reynolds number.
struct Oberflaechenwerte {
  float turbulenteLaenge = 0;  // contour length from transition to the trailing edge
  float abgeloesteLaenge = 0;  // contour length of turbulent separation ahead of the trailing edge
  float widerstand = 0;        // drag share of this surface
  float blase = 0;             // 1 = laminar separation bubble warning, else 0
  // Size of the laminar separation bubble(s) of a clean surface, 0 ... 1: the Reynolds number of the
  // stretch over which the separated laminar layer was held, Re U_s l, over the 4e4 that Horton's
  // laminar bubble part reaches at low free-stream turbulence; 0 without a held layer.
  float blasenGroesse = 0;
};

struct EpplerAusgabe {
  // Airfoil without flap.
  float ca0 = 0;                  // lift at 0 degrees to the chord
  float auftriebsanstieg = 0;     // per radian
  float nullauftriebswinkel = 0;  // degrees
  // Airfoil with the flap (equal to the above without one).
  float ca0Klappe = 0;
  float auftriebsanstiegKlappe = 0;
  float nullauftriebswinkelKlappe = 0;

  int m = 0;  // points of the velocity distribution (the contour with the flap)
  std::array<float, eppler::MaxPunkte> x{}, y{};
  std::array<std::array<float, eppler::MaxWinkel>, eppler::MaxPunkte> v{};  // [point][angle], v/V

  std::array<std::array<Oberflaechenwerte, eppler::MaxRe>, eppler::MaxWinkel> oben{}, unten{};
  std::array<std::array<float, eppler::MaxRe>, eppler::MaxWinkel> ca{}, cw{}, cm{}, AC{};

  // The reason the step control ended on, to hand to a call that goes on with the next angles,
  // and whether the results depended on the reason handed in: where not, any reason handed in gives
  // the same results.
  std::uint8_t schrittgrund = 0;
  bool schrittgrundGebraucht = false;

  // What the solution ran into; for tests and diagnostics.
  bool hinterkanteOffen = false;  // two trailing-edge rows instead of the Kutta row
  bool singulaer = false;         // the elimination met a zero pivot column
  int glaettungsDurchlaeufe = 0;  // slope sweeps of the contour
  std::string fehler;             // why the input was refused (empty when the call ran)
};

// Potential-flow solutions of contours already analysed. The solution depends on the contour and
// the flap only, so calls at other angles and Reynolds numbers (the stations of a speed polar, the
// mirrored stations of a wing, the next recalculation) take it from here instead of solving the
// panel system again; the results are the same as without it, bit for bit. Threads may share one.
using Panelvorrat = Rechenvorrat;

}  // namespace skavio

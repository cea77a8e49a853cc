// Inviscid half of the Eppler analysis: contour slopes, flap, panel system with curved panels
// and a quadratic vortex distribution, least squares, Gauss-Jordan, basic flows. The panel system
// (PanelsystemLoesen, GaussJordan) lives in Panelsystem.cpp, split there into its steps.
// All arrays are 1-based (index 0 unused) and sized for the largest contour.
#pragma once

#include <array>
#include <vector>

#include "basis/Winkel.h"
#include "eppler/EpplerDaten.h"

namespace skavio {
class Interaktion;
}

namespace skavio::eppler {

constexpr float Pi = 3.1415927f;
constexpr double GradZuRadDoppelt = 0.0174532925199;  // for sines and cosines of angles in degrees

using Feld = std::array<float, MaxPunkte + 2>;

// Contour with its tangent angles (angle of the inward normal, see below).
struct Kontur {
  int n = 0;
  Feld x{}, y{};
  Feld theta{};  // direction angle of the contour at each point, same convention as segmentWinkel
};

// Direction angle of the segment from (x0, y0) to (x1, y1): the angle of (-dy, dx).
float SegmentWinkel(float x0, float y0, float x1, float y1);

// Slope sweeps and tangent angles of the contour. Returns the number of sweeps made.
constexpr int MaxGlaettungsDurchlaeufe = 400;
int Konturneigungen(Kontur& k);

// Where the flap was hinged and how its fairing zones were bounded (for tests).
struct Klappenlage {
  float xDrehpunkt = 0, yDrehpunkt = 0;
  float fussAbstandOben = 0, fussAbstandUnten = 0;  // signed distance hinge - contour
};

enum class Klappenergebnis {
  Gesetzt,
  ZuVielePunkte,  // the contour would overflow
  NichtSetzbar,   // the surfaces of the contour overlap so that the fairing zones cannot be bounded
};

// Deflects the flap of the given length (percent, limited to 5 ... 95) by the angle in degrees.
// The contour must carry its tangent angles. The contour is left unusable unless Gesetzt.
Klappenergebnis KlappeAnsetzen(Kontur& k, float laengeProzent, float ausschlagGrad,
                               Klappenlage* lage = nullptr);

// Work storage of the linear system: the collocation matrix and its normal equations, sized for
// the contour at hand (at most 500 x 500 each).
struct Gleichungsspeicher {
  std::vector<float> a;       // rows 1..n-1 of the collocation matrix, K columns each
  std::vector<float> normal;  // K x K
};

// Solution of the panel system for the two basic flows.
struct Panelloesung {
  int n = 0;
  Feld l{};          // l(k): length of the panel from point k-1 to point k (l(1): point n to point 1)
  Feld phi{};        // direction angle of panel k
  Feld g0{}, g90{};  // vortex strength = signed surface velocity at 0 and 90 degrees
  bool offen = false;
  bool singulaer = false;
  float thetaHK = 0;     // mean trailing-edge direction
  float ca0 = 0;         // Gamma0
  float anstieg = 0;     // Gamma90, per radian
  float nullwinkel = 0;  // degrees
};

void PanelsystemLoesen(const Kontur& k, Panelloesung& p, Gleichungsspeicher& speicher,
                       Interaktion* interaktion);

// Gauss-Jordan elimination of a K x K row-major matrix (leading dimension K) with two right-hand
// side columns (row-major K x 2). Returns 0, or the 1-based column whose pivot search found only
// zeros; the elimination stops there.
int GaussJordan(float* a, int K, float* r);

// Signed velocity at every contour point for an angle to the chord in degrees.
void Geschwindigkeiten(const Panelloesung& p, float alphaGrad, Feld& v);

// Inviscid pitching moment about (0.25, 0) from the signed velocities.
float ReibungsfreiesMoment(const Kontur& k, const Feld& v);

}  // namespace skavio::eppler

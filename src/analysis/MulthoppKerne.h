// Building blocks of the lifting-line system that depend on the planform alone: the sweep function
// of the trailing edge and the kernels G and H.
//
//   Pfeilfunktion(delta, fehler)  g(delta) of a trailing edge swept by delta degrees; g(0) = 1.
//                                 fehler counts elliptic integrals that did not converge.
//   Kerne(xi, eta)                G and H of a point at chordwise position xi and spanwise distance
//                                 eta seen from a station, both in chords of that station (xi = 0
//                                 its leading edge, 1 its trailing edge).
#pragma once

namespace skavio {

float Pfeilfunktion(float deltaGrad, int& fehler);

// The same with the normalisation e0 of g computed once by the caller (PfeilNorm).
double PfeilNorm(int& fehler);
float Pfeil(float deltaGrad, double e0, int& fehler);

struct Kernwerte {
  float G;
  float H;
};
Kernwerte Kerne(float xi, float eta);

}  // namespace skavio

// The linear system of the lifting-line method for one planform, built step by step:
//   Stationen              angle, cosine, sine, y, chord and quarter-chord point of every station
//   Koeffizienten          Multhopp's coefficients b(nu, n)
//   Stationsfaktoren       P (sweep of the trailing edge) and Q (spanwise position)
//   Tiefenfaktoren         a1..a4 from P, Q and the local chord
//   Kopplungsmatrizen      the four coupling matrices from the kernels G and H
// SystemAufbauen runs them in this order. Only stations with nu - n odd couple, so row nu of the
// coupling matrices keeps the columns n = ErsteKopplung(nu) + 2i, i = 0, 1, ..., the four matrices
// side by side.
#pragma once

#include "analysis/MulthoppDaten.h"

namespace skavio {

struct MulthoppSystem {
  static constexpr int Dim = MaxWirbelzahl + 1;  // stations 1..127, index 0 unused
  static constexpr int Halb = Dim / 2;           // stations of one parity
  struct Kopplung {
    float gg, gm, mg, mm;
  };

  int N = 0;
  float c[Dim], s[Dim], phi[Dim], y[Dim];
  float t[Dim], x25[Dim];
  float bDiag[Dim];
  float b[Dim][Dim];  // Multhopp coefficients b(nu, n)
  float P[Dim], Q[Dim], a1[Dim], a2[Dim], a3[Dim], a4[Dim];
  Kopplung M[Dim][Halb];
};

inline bool Ungerade(int d) {
  return (d & 1) != 0;
}
// First station coupled to nu.
inline int ErsteKopplung(int nu) {
  return Ungerade(nu) ? 2 : 1;
}

// The steps; ein.N must already lie in 3..MaxWirbelzahl. fehler counts elliptic integrals that
// did not converge.
void Stationen(const MulthoppEingabe& ein, MulthoppSystem& sys);
void Koeffizienten(MulthoppSystem& sys);
void Stationsfaktoren(const MulthoppEingabe& ein, MulthoppSystem& sys, int& fehler);
void Tiefenfaktoren(const MulthoppEingabe& ein, MulthoppSystem& sys);
void Kopplungsmatrizen(const MulthoppEingabe& ein, MulthoppSystem& sys);

void SystemAufbauen(const MulthoppEingabe& ein, MulthoppSystem& sys, int& fehler);

}  // namespace skavio

// Multhopp's lifting-line method with a second, chordwise unknown per station.
//
// At N stations y = s cos(nu pi/(N+1)) (nu = 1 next to the right tip, N next to the left tip) the
// normalised circulation gamma and the normalised pitching moment mue are solved for. The influence
// of every station on every other one comes from the real planform through the kernels G and H;
// the system is solved by Gauss-Seidel sweeps, three times per call:
//   1. unit angle of attack            -> dCA, dCM, XN
//   2. unit angle with twist and cm0   -> A0, CM0
//   3. the angle that meets the trim   -> anstellwinkel, CA, CM, XD, SM, CL, CWI, guete, CNI
//
// API
//   MulthoppLoeser(N, xNase, xEnde, epsEff, cm0, AR, b, XC, lu, trimModus, ziel, erg, ui)
//     Station arrays are indexed 1..N as in Fluegelergebnis. trimModus: 1 angle of attack (ziel in
//     degrees), 2 lift coefficient CA, 3 stability margin in % of lu, 4 cg position x in m.
//     Writes anstellwinkel, dCA, dCM, XN, A0, CM0, CA, CM, XD, SM, CL, CWI, guete, CNI and the
//     arrays gamma, mue, ca, cwi, ai of erg; erg.gamma and erg.mue are also the start values of the
//     iteration (non-finite start values are replaced by 0).
//     Progress: ui.fortschritt(FortschrittsText, sweeps so far, 3N) after every sweep.
//     Failures: an elliptic integral that does not converge shows "Kovergenzproblem!" (once per call)
//     and counts as 0; a solve that has not settled after MaxSweeps sweeps stops with a message
//     (once per call) and keeps its last values. Both are also flagged in the return value.
//
// Building blocks, exposed for tests: the Multhopp coefficients, the trailing-edge sweep function
// g, the kernels G and H.
#pragma once

#include <cstddef>

#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"

namespace skavio {

inline constexpr const char* FortschrittsText = "Flügel wird berechnet!";
inline constexpr const char* RombergMeldung = "Kovergenzproblem!";
inline constexpr const char* IterationsMeldung =
    "Die Zirkulationsverteilung konvergiert nicht.\rDie Iteration wurde nach 1000 Schritten "
    "abgebrochen, die Ergebnisse sind unsicher.";

constexpr int MaxWirbelzahl = 127;
constexpr int MaxSweeps = 1000;  // Gauss-Seidel sweeps per solve

struct MulthoppStatus {
  int rombergFehler = 0;     // elliptic integrals that did not converge
  bool abgebrochen = false;  // a solve hit MaxSweeps
  int sweeps = 0;            // sweeps of all three solves
};

MulthoppStatus MulthoppLoeser(int N, const Stationswerte& xNase, const Stationswerte& xEnde,
                              const Stationswerte& epsEff, const Stationswerte& cm0, float AR, float b,
                              float XC, float lu, int trimModus, float ziel, Fluegelergebnis& erg,
                              Interaktion& ui);

// Multhopp coefficient b(nu, n) for N stations (nu, n = 1..N).
float MulthoppKoeffizient(int N, int nu, int n);

// Sweep function g(delta) of the trailing edge, delta in degrees; g(0) = 1.
float Pfeilfunktion(float deltaGrad, int& fehler);

// Kernels G(xi, eta) and H(xi, eta) of a station seen from another one, in chords of the other.
struct Kernwerte {
  float G;
  float H;
};
Kernwerte Kerne(float xi, float eta);

// Memory the solver works in during one call (bytes).
std::size_t MulthoppArbeitsspeicher();

}  // namespace skavio

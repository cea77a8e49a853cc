// Multhopp's lifting-line method with a second, chordwise unknown per station.
//
// At N stations y = s cos(nu pi/(N+1)) (nu = 1 next to the right tip, N next to the left tip) the
// normalised circulation gamma and the normalised pitching moment mue are solved for. The influence
// of every station on every other one comes from the real planform through the kernels G and H
// (MulthoppKerne.h); the linear system is built once per call (MulthoppSystem.h) and solved by
// Gauss-Seidel sweeps, three times:
//   1. unit angle of attack            -> dCA, dCM, XN
//   2. unit angle with twist and cm0   -> A0, CM0
//   3. the angle that meets the trim   -> anstellwinkel, CA, CM, XD, SM, CL, CWI, guete, CNI
//
// API
//   MulthoppLoeser(ein, aus, ui)
//     ein: the stations 1..N of the wing (as in Fluegelergebnis), its planform values and the trim
//     target. aus.gamma and aus.mue are the start values of the iteration (non-finite start values
//     are replaced by 0) and hold the solution afterwards; every other field of aus is written.
//     Progress: ui.fortschritt(FortschrittsText, sweeps so far, 3N) after every sweep.
//     Failures: an elliptic integral that does not converge shows "Kovergenzproblem!" (once per call)
//     and counts as 0; a solve that has not settled after MaxSweeps sweeps stops with a message
//     (once per call) and keeps its last values. Both are also flagged in the return value.
//     vorrat: the system and the first two solves depend on the planform, twist, airfoil moments
//     and start values only, not on the trim target; calls that agree in all of these (the points
//     of a speed polar, each started from nothing) take them from the store, bit for bit what they
//     would compute, and run only the trimmed solve. Progress then starts at the trimmed solve.
//   MulthoppEingabeAus(e, modus, ziel)   the input from the station geometry in a results record
//   Uebernehme(aus, e)                   the solution into the results record
//   Trimmwinkel(ein, aus)                the angle of attack that meets the trim target, from the
//                                        slopes and zero-lift values already in aus
#pragma once

#include <cstddef>

#include "analysis/MulthoppDaten.h"
#include "basis/Interaktion.h"
#include "basis/Rechenvorrat.h"

namespace skavio {

inline constexpr const char* FortschrittsText = "Flügel wird berechnet!";
inline constexpr const char* RombergMeldung = "Kovergenzproblem!";
inline constexpr const char* IterationsMeldung =
    "Die Zirkulationsverteilung konvergiert nicht.\rDie Iteration wurde nach 1000 Schritten "
    "abgebrochen, die Ergebnisse sind unsicher.";

MulthoppStatus MulthoppLoeser(const MulthoppEingabe& ein, MulthoppErgebnis& aus, Interaktion& ui,
                              Rechenvorrat* vorrat = nullptr);

MulthoppEingabe MulthoppEingabeAus(const Fluegelergebnis& e, TrimModus modus, float ziel);
void Uebernehme(const MulthoppErgebnis& aus, Fluegelergebnis& e);
float Trimmwinkel(const MulthoppEingabe& ein, const MulthoppErgebnis& aus);

// Multhopp coefficient b(nu, n) for N stations (nu, n = 1..N).
float MulthoppKoeffizient(int N, int nu, int n);

// Memory the solver works in during one call (bytes).
std::size_t MulthoppArbeitsspeicher();

}  // namespace skavio

// What Multhopp's lifting-line method takes and gives: the stations and planform values of one
// wing with the trim target, the solution, and how the solve went. The solver is MulthoppLoeser.h;
// a user of these types needs only this header.
#pragma once

#include "analysis/Fluegelergebnis.h"
#include "basis/Eingabegrenzen.h"

namespace skavio {

constexpr int MaxWirbelzahl = GroessteWirbelzahl;
constexpr int MaxSweeps = 1000;  // Gauss-Seidel sweeps per solve

// What the final solve is trimmed to; the target value is given in MulthoppEingabe::ziel.
enum class TrimModus {
  Anstellwinkel = 1,     // angle of attack in degrees
  CA = 2,                // lift coefficient
  Stabilitaetsmass = 3,  // stability margin in % of lu
  Schwerpunkt = 4,       // cg position x in m
};

struct MulthoppEingabe {
  int N = 0;                                 // stations, odd, 3..MaxWirbelzahl
  Stationswerte xNase{}, xEnde{}, epsEff{};  // m, m, degrees
  Stationswerte cm0{};
  float AR = 0, b = 0, XC = 0, lu = 0;  // aspect ratio, span, geometric neutral point, reference chord
  TrimModus trimModus = TrimModus::Anstellwinkel;
  float ziel = 0;
};

struct MulthoppErgebnis {
  float anstellwinkel = 0;               // degrees
  float dCA = 0, dCM = 0, XN = 0;        // per radian, per radian, m
  float A0 = 0, CM0 = 0;                 // degrees, -
  float CA = 0, CM = 0, XD = 0, SM = 0;  // trimmed state; SM in % of lu
  float CL = 0, CWI = 0, guete = 0, CNI = 0;
  Stationswerte gamma{}, mue{}, ca{}, cwi{}, ai{};  // ai in radians
};

struct MulthoppStatus {
  int rombergFehler = 0;     // elliptic integrals that did not converge
  bool abgebrochen = false;  // a solve hit MaxSweeps
  int sweeps = 0;            // sweeps of all three solves
};

}  // namespace skavio

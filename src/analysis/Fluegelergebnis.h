// Results of the wing calculation. Overwritten by every calculation, never saved.
// Per-station arrays hold index 0..128; stations are nu = 1..N, nu = 1 next to the right tip.
// The record is made of parts by concern, each filled by one step of the calculation; a step that
// works on one part alone can take that part.
#pragma once

#include <array>

namespace skavio {

constexpr int MaxStationen = 129;
using Stationswerte = std::array<float, MaxStationen>;
using Stationsmarken = std::array<bool, MaxStationen>;

// The inputs the results were computed with.
struct Ergebnisvorgaben {
  int Wirbelzahl = 0;
  float masse = 0, flughoehe = 0, anstellwinkel = 0;
};

// Planform values and the wing's sections at the stations.
struct Grundrisswerte {
  float halbspannweite = 0, spannweite = 0, F = 0, lu = 0, XC = 0, XE = 0, streckung = 0,
        flaechenbelastung = 0;
  Stationswerte eta{}, xNase{}, xViertel{}, xEnde{}, tiefe{}, verwindung{}, alpha0{}, epsEff{}, cm0{}, beta{},
      klappenTiefe{}, klappenAnteil{};
};

// The lifting-line solution: circulation and the wing's lift, moment and induced drag.
struct Traglinienloesung {
  float dCA = 0, dCM = 0, XN = 0, A0 = 0, CM0 = 0, CA = 0, CM = 0, XD = 0, SM = 0, CL = 0, CWI = 0, guete = 0,
        CNI = 0;
  Stationswerte gamma{}, mue{}, ca{}, cwi{}, ai{};
};

// Air and speed of the trimmed flight, and the drag and performance estimated before any airfoil
// analysis.
struct Flugwerte {
  float rho = 1.225f, v_einsatz = 0;  // sea level until the first calculation
  Stationswerte xd{}, re{}, cwr_geschaetzt{}, cwg_geschaetzt{};
  float CWR_geschaetzt = 0, CWG_geschaetzt = 0, gleitzahl_geschaetzt = 0, steigzahl_geschaetzt = 0,
        vs_geschaetzt = 0, gleitwinkel_geschaetzt = 0;
  float CN = 0;
};

// Profile drag at the stations from the airfoil analysis, and the performance that follows.
struct Profilwiderstandswerte {
  Stationswerte cwp{}, cwpRoh{}, cwg{};
  Stationsmarken blaseOben{}, blaseUnten{}, totalAbloesung{};
  float CWP = 0, CWG = 0, gleitzahl = 0, steigzahl = 0, vs = 0, gleitwinkel = 0;
  bool profilwiderstaendeVorhanden = false;
};

struct Fluegelergebnis : Ergebnisvorgaben,
                         Grundrisswerte,
                         Traglinienloesung,
                         Flugwerte,
                         Profilwiderstandswerte {
  bool berechnet = false;  // a calculation has filled this record
};

}  // namespace skavio

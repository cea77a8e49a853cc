// Results of the wing calculation. Overwritten by every calculation, never saved.
// Per-station arrays hold index 0..128; stations are nu = 1..N, nu = 1 next to the right tip.
#pragma once

#include <array>

namespace skavio {

constexpr int MaxStationen = 129;
using Stationswerte = std::array<float, MaxStationen>;
using Stationsmarken = std::array<bool, MaxStationen>;

struct Fluegelergebnis {
  // inputs held with the results
  int Wirbelzahl = 0;
  float masse = 0, flughoehe = 0, anstellwinkel = 0;

  // planform and station geometry
  float halbspannweite = 0, spannweite = 0, F = 0, lu = 0, XC = 0, XE = 0, streckung = 0,
        flaechenbelastung = 0;
  Stationswerte eta{}, xNase{}, xViertel{}, xEnde{}, tiefe{}, verwindung{}, alpha0{}, epsEff{}, cm0{}, beta{},
      klappenTiefe{}, klappenAnteil{};

  // lifting-line solution
  float dCA = 0, dCM = 0, XN = 0, A0 = 0, CM0 = 0, CA = 0, CM = 0, XD = 0, SM = 0, CL = 0, CWI = 0, guete = 0,
        CNI = 0;
  Stationswerte gamma{}, mue{}, ca{}, cwi{}, ai{};

  // flight state and estimates
  float rho = 1.225f, v_einsatz = 0;  // sea level until the first calculation
  Stationswerte xd{}, re{}, cwr_geschaetzt{}, cwg_geschaetzt{};
  float CWR_geschaetzt = 0, CWG_geschaetzt = 0, gleitzahl_geschaetzt = 0, steigzahl_geschaetzt = 0,
        vs_geschaetzt = 0, gleitwinkel_geschaetzt = 0;
  float CN = 0;

  // profile drag at the stations
  Stationswerte cwp{}, cwpRoh{}, cwg{};
  Stationsmarken blaseOben{}, blaseUnten{}, totalAbloesung{};
  float CWP = 0, CWG = 0, gleitzahl = 0, steigzahl = 0, vs = 0, gleitwinkel = 0;
  bool profilwiderstaendeVorhanden = false;

  bool berechnet = false;  // a calculation has filled this record
};

}  // namespace skavio

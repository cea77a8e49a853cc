// Results records filled by hand for the report and export tests.
#pragma once

#include "analysis/Fluegelergebnis.h"

namespace skavio::test {

// Wing values whose report texts are worked out by hand in the tests (see the comments there).
inline Fluegelergebnis BeispielErgebnis() {
  Fluegelergebnis e;
  e.berechnet = true;
  // Must agree with the three-element arrays and the loop bound below; a larger count would
  // announce stations that are never filled here.
  e.Wirbelzahl = 3;
  e.flughoehe = 0.0f;
  e.spannweite = 1.0f;
  e.halbspannweite = 0.5f;
  e.F = 0.2f;
  e.flaechenbelastung = 5.0f;
  // Span² / F = 1² / 0.2 = 5.
  e.streckung = 5.0f;
  e.lu = 0.2f;
  e.rho = 1.225f;
  e.XC = 0.05f;
  e.XE = 0.05f;
  e.XN = 0.0512345f;
  e.XD = 0.04f;
  e.SM = -5.678f;
  e.A0 = -1.23456f;
  // Just below 0.12355, so rounding to four decimals gives 0.1235 and not 0.1236.
  e.CM0 = 0.12354999f;
  e.dCA = 4.123456f;
  e.dCM = -0.5f;
  e.CA = 0.3f;
  e.CM = 0.0f;
  // CA² / (π · streckung) = 0.09 / 15.708.
  e.CWI = 0.00573f;
  e.guete = 0.987654f;
  e.CL = -0.0001f;
  e.CNI = 0.00004f;
  e.CN = 0.0012f;
  e.v_einsatz = 12.34567f;

  // Half span times cos(nu · π/4), so positive eta comes first.
  const float eta[] = {0.353553f, 0.0f, -0.353553f};
  const float gamma[] = {0.02f, 0.03f, 0.02f};
  const float ca[] = {0.25f, 0.3f, 0.25f};
  const float cwi[] = {0.001f, 0.0012f, 0.001f};
  const float mue[] = {-0.001f, -0.0013f, -0.001f};
  const float cwpRoh[] = {0.012f, 0.011f, 0.012f};
  const float cwp[] = {0.0024f, 0.0022f, 0.0024f};
  const float cwg[] = {0.0034f, 0.0034f, 0.0034f};
  for (int i = 0; i < 3; ++i) {
    // The record's station arrays are filled from index 1.
    const int nu = i + 1;
    e.eta[nu] = eta[i];
    e.gamma[nu] = gamma[i];
    e.ca[nu] = ca[i];
    e.cwi[nu] = cwi[i];
    e.mue[nu] = mue[i];
    e.ai[nu] = 0.02f;
    e.xd[nu] = 0.05f;
    e.re[nu] = 140000.0f;
    e.cwr_geschaetzt[nu] = 0.00664f;
    e.cwg_geschaetzt[nu] = cwi[i] + 0.00664f;
    e.cwpRoh[nu] = cwpRoh[i];
    // cwpRoh times the chord 0.2: 0.012 becomes 0.0024.
    e.cwp[nu] = cwp[i];
    // cwi + cwp: 0.001 + 0.0024 outside, 0.0012 + 0.0022 in the middle.
    e.cwg[nu] = cwg[i];
    e.tiefe[nu] = 0.2f;
  }
  e.CWR_geschaetzt = 0.0055f;
  e.CWG_geschaetzt = 0.0112f;
  // CA / CWG_geschaetzt = 0.3 / 0.0112.
  e.gleitzahl_geschaetzt = 26.7857f;
  e.steigzahl_geschaetzt = 14.6713f;
  e.vs_geschaetzt = 0.4567f;
  e.gleitwinkel_geschaetzt = 0.0373f;

  e.CWP = 0.0023f;
  // CWP + CWI, rounded; gleitzahl follows as 0.3 / 0.008.
  e.CWG = 0.008f;
  e.gleitzahl = 37.5f;
  e.steigzahl = 20.5396f;
  e.vs = 0.3456f;
  e.gleitwinkel = 0.02666f;
  // Stays false although the profile drag fields are filled.
  e.profilwiderstaendeVorhanden = false;
  return e;
}

}  // namespace skavio::test

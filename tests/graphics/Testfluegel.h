// The default wing and a results record filled by hand for the chart tests.
#pragma once

#include <QImage>
#include <cmath>
#include <numbers>

#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"
#include "wing/NeuerFluegel.h"

namespace skavio::test {

inline Fluegelzustand Standardfluegel() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  return z;
}

// Results of an untwisted rectangular wing of 1 m span as the analysis shapes them: elliptic-like
// circulation sin(nu*pi/(N+1)) with 1 in the middle, positive lift, negative moment, Re 140000.
inline Fluegelergebnis Handergebnis(int N, float halbspannweite = 0.5f) {
  Fluegelergebnis e;
  e.Wirbelzahl = N;
  e.halbspannweite = halbspannweite;
  e.spannweite = 2 * halbspannweite;
  e.v_einsatz = 10.0f;
  const double pi = std::numbers::pi;
  for (int nu = 0; nu <= N + 1; ++nu) {
    const float w = static_cast<float>(nu * pi / (N + 1));
    e.eta[nu] = halbspannweite * std::cos(w);
    e.re[nu] = 140000.0f;
    if (nu == 0 || nu == N + 1) continue;
    e.gamma[nu] = std::sin(w);
    e.ca[nu] = 0.5f * std::sin(w);
    e.mue[nu] = -0.02f * std::sin(w);
    e.cwi[nu] = 0.01f * std::sin(w) * std::sin(w);
    e.ai[nu] = 0.02f;
    e.xd[nu] = 0.05f;
  }
  e.XC = 0.05f;
  e.XE = 0.05f;
  e.XN = 0.06f;
  e.XD = 0.055f;
  e.berechnet = true;
  return e;
}

inline bool IstFarbe(const QImage& b, int x, int y, QRgb farbe) {
  return (b.pixel(x, y) & 0xFFFFFFu) == (farbe & 0xFFFFFFu);
}
inline bool IstWeiss(const QImage& b, int x, int y) {
  return IstFarbe(b, x, y, 0xFFFFFF);
}
inline bool IstSchwarz(const QImage& b, int x, int y) {
  return IstFarbe(b, x, y, 0x000000);
}

}  // namespace skavio::test

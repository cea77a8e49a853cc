/*
 * Turns a wing planform into the coefficients of the coupled equations for circulation and moment.
 * Each step reads arrays that earlier ones left in the shared MulthoppSystem, so the order in
 * SystemAufbauen matters: the geometry comes first, P and Q must stand before a1..a4, and the
 * couplings need both a1..a4 and b. Integrals that fail are only counted in fehler; the build
 * still runs to its end.
 */
#include "analysis/MulthoppSystem.h"

#include <cmath>
#include <numbers>

#include "analysis/EllipticIntegrale.h"
#include "analysis/MulthoppKerne.h"
#include "basis/Winkel.h"

namespace skavio {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

}  // namespace

void Stationen(const MulthoppEingabe& ein, MulthoppSystem& sys) {
  const int N = ein.N;
  const float n1 = static_cast<float>(N + 1);
  sys.N = N;
  for (int nu = 1; nu <= N; ++nu) {
    sys.phi[nu] = static_cast<float>(nu) * Pi / n1;
    // The cosine of a rounded pi/2 is not exactly 0, so the middle station gets 0 by hand and lies
    // at y = 0. For N = 7 that is nu = 4; an even N has no such station.
    sys.c[nu] = 2 * nu == N + 1 ? 0.0f : std::cos(sys.phi[nu]);
    sys.s[nu] = std::sin(sys.phi[nu]);
    sys.y[nu] = sys.c[nu] * ein.b / 2.0f;
    sys.t[nu] = ein.xEnde[nu] - ein.xNase[nu];
    sys.x25[nu] = ein.xNase[nu] + sys.t[nu] / 4.0f;
  }
}

void Koeffizienten(MulthoppSystem& sys) {
  const int N = sys.N;
  const float n1 = static_cast<float>(N + 1);
  for (int nu = 1; nu <= N; ++nu) {
    sys.bDiag[nu] = n1 / (4.0f * sys.s[nu]);
    for (int n = 1; n <= N; ++n) {
      if (n == nu) {
        sys.b[nu][n] = sys.bDiag[nu];
      } else if (Ungerade(nu - n)) {
        // Never 0, as n differs from nu here. For N = 3, nu = 2, n = 1: d = 0.707, so b = 0.707 /
        // (4 * 0.5) = 0.354.
        const float d = sys.c[n] - sys.c[nu];
        sys.b[nu][n] = sys.s[n] / (n1 * d * d);
      } else {
        sys.b[nu][n] = 0.0f;
      }
    }
  }
}

// P from the sweep of the trailing edge on both sides of every station, Q from its spanwise
// position alone.
void Stationsfaktoren(const MulthoppEingabe& ein, MulthoppSystem& sys, int& fehler) {
  constexpr int Dim = MulthoppSystem::Dim;
  const int N = sys.N;
  const double pi = std::numbers::pi;
  const float n1 = static_cast<float>(N + 1);
  const double c0 = 16.0 * EllipF(1.0 / std::sqrt(2.0), pi / 2.0, fehler) / (3.0 * pi * (N + 1));
  float V[Dim], W[Dim];
  for (int nu = 1; nu <= N; ++nu) {
    const double c = sys.c[nu];
    // Complementary moduli, a^2 + be^2 = 1. No station sits on a tip, so both stay below 1, where
    // the complete integral F would become infinite.
    const double a = std::sqrt((1.0 + c) / 2.0), be = std::sqrt((1.0 - c) / 2.0);
    const double U1 =
        1.885618083164127 * ((1.0 - c) / 2.0 * EllipF(a, pi / 2.0, fehler) + c * EllipE(a, pi / 2.0, fehler));
    // U1 with c replaced by -c, which also swaps a and be.
    const double U2 = 1.885618083164127 *
                      ((1.0 + c) / 2.0 * EllipF(be, pi / 2.0, fehler) - c * EllipE(be, pi / 2.0, fehler));
    float S1 = 0.0f, S2 = 0.0f, Z = 0.0f;
    for (int n = 1; n <= N; ++n) {
      // This also skips n = nu, where d = 0 would spoil the division and the logarithm.
      if (!Ungerade(nu - n)) continue;
      const float s2 = sys.s[n] * sys.s[n];
      const float d = std::fabs(sys.c[nu] - sys.c[n]);
      if (n < nu)
        S1 += s2 / std::sqrt(d);
      else
        S2 += s2 / std::sqrt(d);
      Z += s2 * std::log(d);
    }
    S1 /= n1;
    S2 /= n1;
    Z *= 4.0f / n1;
    W[nu] = static_cast<float>((U2 / (2.0 * pi) - S1) * c0);
    V[nu] = static_cast<float>((U1 / (2.0 * pi) - S2) * c0);
    sys.Q[nu] = (sys.c[nu] * sys.c[nu] - std::numbers::ln2_v<float> - 0.5f - Z) *
                (-16.0f / (n1 * Pi * std::numbers::sqrt3_v<float>));
  }
  // sweep of the trailing edge on both sides of every inner station
  float g1[Dim], g2[Dim];
  const double e0 = PfeilNorm(fehler);
  for (int nu = 2; nu <= N - 1; ++nu) {
    // Station nu - 1 lies to the right, so both y differences are positive. The minus in d2 gives
    // both sides the same sign: a trailing edge running back towards either tip counts as
    // positive.
    const float d1 =
        std::atan((ein.xEnde[nu - 1] - ein.xEnde[nu]) / (sys.y[nu - 1] - sys.y[nu])) * GradProRad;
    const float d2 =
        -std::atan((ein.xEnde[nu] - ein.xEnde[nu + 1]) / (sys.y[nu] - sys.y[nu + 1])) * GradProRad;
    g1[nu] = Pfeil(d1, e0, fehler);
    g2[nu] = Pfeil(d2, e0, fehler);
  }
  // The outermost stations have no neighbour further out and copy the factors next to them. This
  // needs N >= 3; with N = 3 station 2 supplies all of them.
  g1[1] = g1[2];
  g2[1] = g2[2];
  g1[N] = g1[N - 1];
  g2[N] = g2[N - 1];
  // g1 and W (through S1) belong to the side n < nu, g2 and V to the other.
  for (int nu = 1; nu <= N; ++nu) sys.P[nu] = V[nu] * g2[nu] + W[nu] * g1[nu];
}

void Tiefenfaktoren(const MulthoppEingabe& ein, MulthoppSystem& sys) {
  const float s = ein.b / 2.0f;
  for (int nu = 1; nu <= sys.N; ++nu) {
    const float lam = s / sys.t[nu];
    const float lam2 = lam * lam;
    const float lam15 = std::pow(lam, 1.5f);
    const float P = sys.P[nu], Q = sys.Q[nu];
    // Common denominator of a1..a4. With P = Q = 0 it is 6.616, giving a1 = 0.5 and a2 = 0.
    const float D = 12.0f * Q * lam2 * (1.0f + 1.5f * P * lam15) + 6.616f + 17.924f * P * lam15;
    sys.a1[nu] = (6.0f * Q * lam2 + 3.308f) / D;
    sys.a2[nu] = 12.0f * P * lam15 / D;
    sys.a3[nu] = (P * lam15 + 2.0f) / D;
    sys.a4[nu] = (Q * lam2 + 1.218f) / D;
  }
}

// Station nu seen from station n: its trailing edge (K1 = G, K2 = H) and its quarter-chord point
// (K3 = G, K4 = H), in chords of station n.
void Kopplungsmatrizen(const MulthoppEingabe& ein, MulthoppSystem& sys) {
  const int N = sys.N;
  for (int nu = 1; nu <= N; ++nu) {
    // For N = 7, row 4 stores n = 1, 3, 5, 7 at i = 0..3, and row 3 stores n = 2, 4, 6.
    for (int n = ErsteKopplung(nu), i = 0; n <= N; n += 2, ++i) {
      const float tn = sys.t[n];
      const float eta = (sys.y[nu] - sys.y[n]) / tn;
      const float xi25 = (sys.x25[nu] - ein.xNase[n]) / tn;
      const float xiTE = (ein.xEnde[nu] - ein.xNase[n]) / tn;
      const Kernwerte hinten = Kerne(xiTE, eta);   // K1, K2
      const Kernwerte viertel = Kerne(xi25, eta);  // K3, K4
      const float B = sys.b[nu][n] / sys.bDiag[nu];
      MulthoppSystem::Kopplung& k = sys.M[nu][i];
      k.gg = (sys.a1[nu] * hinten.G + sys.a2[nu] * viertel.G) * B;
      k.gm = (sys.a1[nu] * hinten.H + sys.a2[nu] * viertel.H) * B;
      k.mg = (sys.a3[nu] * viertel.G - sys.a4[nu] * hinten.G) * B;
      k.mm = (sys.a3[nu] * viertel.H - sys.a4[nu] * hinten.H) * B;
    }
  }
}

void SystemAufbauen(const MulthoppEingabe& ein, MulthoppSystem& sys, int& fehler) {
  Stationen(ein, sys);
  Koeffizienten(sys);
  Stationsfaktoren(ein, sys, fehler);
  Tiefenfaktoren(ein, sys);
  Kopplungsmatrizen(ein, sys);
}

}  // namespace skavio

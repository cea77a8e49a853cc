#include "analysis/MulthoppLoeser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "analysis/EllipticIntegrale.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace {

constexpr int Dim = MaxWirbelzahl + 1;  // stations 1..127, index 0 unused
constexpr int Halb = Dim / 2;           // stations of one parity
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float GradProRad = 57.3f;

using Matrix = float[Dim][Dim];

// Everything one run works in; allocated once per call, nothing inside the sweeps.
struct Arbeit {
  float c[Dim], s[Dim], phi[Dim], y[Dim];
  float t[Dim], x25[Dim];
  float bDiag[Dim];
  Matrix b;  // Multhopp coefficients b(nu, n)
  // System matrices. Only stations with nu - n odd couple, so row nu keeps the columns
  // n = erstes(nu) + 2k, k = 0, 1, ..., the four matrices side by side.
  struct Kopplung {
    float gg, gm, mg, mm;
  };
  Kopplung M[Dim][Halb];
  float gammaTeil[2][Halb], mueTeil[2][Halb];  // gamma and mue by parity: [0] odd, [1] even stations
  float P[Dim], Q[Dim], a1[Dim], a2[Dim], a3[Dim], a4[Dim];
  float rg[Dim], rm[Dim];
  float R1[Dim], R2[Dim];
  float gammaAlt[Dim];
};

bool ungerade(int d) {
  return (d & 1) != 0;
}

// First station coupled to nu, and where a station is kept in the parity arrays.
int erstes(int nu) {
  return ungerade(nu) ? 2 : 1;
}
int paritaet(int n) {
  return ungerade(n) ? 0 : 1;
}
int teilIndex(int n) {
  return (n - 1) / 2;
}

// trunc(x * 10^7) in double, so that the product is exact and NaN stays NaN.
double gekappt7(float x) {
  return std::trunc(static_cast<double>(x) * 1e7);
}

// Complete elliptic integrals K and E by the truncated series of the kernels.
void VollstaendigeIntegrale(float k, float& K, float& E) {
  const float k2 = k * k;
  // K: 1 + sum over j = 1..5 of ((2j-1)!!/(2j)!!)^2 k^(2j)
  float summeK = 0.0f, faktor = 1.0f, potenz = 1.0f;
  for (int j = 1; j <= 5; ++j) {
    faktor *= static_cast<float>(2 * j - 1) / static_cast<float>(2 * j);
    potenz *= k2;
    summeK += faktor * faktor * potenz;
  }
  K = Pi / 2.0f * (1.0f + summeK);
  // E: 1 - d1 - ... - d6 with d1 = k^2/4, d(j+1) = (2j-1)(2j+1) k^2 d(j) / (2j+2)^2
  float d = k2 / 4.0f, summeE = d;
  for (int j = 1; j <= 5; ++j) {
    d = static_cast<float>((2 * j - 1) * (2 * j + 1)) * k2 * d /
        static_cast<float>((2 * j + 2) * (2 * j + 2));
    summeE += d;
  }
  E = Pi / 2.0f * (1.0f - summeE);
}

// One Gauss-Seidel solve for the right-hand sides in w.R1, w.R2.
int Loese(Arbeit& w, int N, Fluegelergebnis& e, Interaktion& ui, int& fortschritt, bool& abgebrochen) {
  for (int nu = 1; nu <= N; ++nu) {
    w.rg[nu] = (w.a1[nu] * w.R1[nu] + w.a2[nu] * w.R2[nu]) / w.bDiag[nu];
    w.rm[nu] = (w.a3[nu] * w.R2[nu] - w.a4[nu] * w.R1[nu]) / w.bDiag[nu];
  }
  float* gamma = e.gamma.data();
  float* mue = e.mue.data();
  for (int n = 1; n <= N; ++n) {
    w.gammaTeil[paritaet(n)][teilIndex(n)] = gamma[n];
    w.mueTeil[paritaet(n)][teilIndex(n)] = mue[n];
  }
  int zaehler = 0;
  int sweeps = 0;
  while (true) {
    std::copy(gamma + 1, gamma + N + 1, w.gammaAlt + 1);
    for (int nu = 1; nu <= N; ++nu) {
      // the coupled stations have the other parity and do not change while nu is updated
      const int p = paritaet(erstes(nu));
      const int anzahl = (N - erstes(nu)) / 2 + 1;
      const float* g = w.gammaTeil[p];
      const float* m = w.mueTeil[p];
      const Arbeit::Kopplung* k = w.M[nu];
      float summeGM = 0.0f, summeGG = 0.0f, summeMG = 0.0f, summeMM = 0.0f;
      for (int i = 0; i < anzahl; ++i) {
        summeGM += k[i].gm * m[i];
        summeGG += k[i].gg * g[i];
        summeMG += k[i].mg * g[i];
        summeMM += k[i].mm * m[i];
      }
      gamma[nu] = w.rg[nu] + summeGM + summeGG;
      mue[nu] = w.rm[nu] + summeMG + summeMM;
      w.gammaTeil[paritaet(nu)][teilIndex(nu)] = gamma[nu];
      w.mueTeil[paritaet(nu)][teilIndex(nu)] = mue[nu];
    }
    ++sweeps;
    ui.fortschritt(FortschrittsText, ++fortschritt, 3 * N);

    // settled when all truncated gammas stay, or when nearly all stay for long enough
    int gleich = 0;
    double summe = 0.0;
    for (int nu = 1; nu <= N; ++nu) {
      double alt = gekappt7(w.gammaAlt[nu]), neu = gekappt7(gamma[nu]);
      if (alt == neu) ++gleich;
      summe += std::fabs(alt - neu);
    }
    if (gleich == N) break;
    if (gleich >= N - 4) {
      if (summe < 5.0) ++zaehler;
      if (zaehler > 5) break;
    }
    if (sweeps >= MaxSweeps) {
      abgebrochen = true;
      break;
    }
  }
  for (int nu = 1; nu <= N; ++nu) {
    gamma[nu] = static_cast<float>(gekappt7(gamma[nu]) / 1e7);
    mue[nu] = static_cast<float>(gekappt7(mue[nu]) / 1e7);
  }
  return sweeps;
}

// Multhopp's quadrature of the lift and the moment over the span.
void Integrale(const Arbeit& w, int N, float AR, float XC, float lu, const Fluegelergebnis& e, float& Ig,
               float& Im) {
  const float f = Pi * AR / static_cast<float>(N + 1);
  float summeG = 0.0f, summeM = 0.0f;
  for (int nu = 1; nu <= N; ++nu) {
    summeG += e.gamma[nu] * w.s[nu];
    summeM += w.s[nu] * ((w.x25[nu] - XC) * e.gamma[nu] - e.mue[nu] * w.t[nu]) / lu;
  }
  Ig = f * summeG;
  Im = -f * summeM;
}

}  // namespace

std::size_t MulthoppArbeitsspeicher() {
  return sizeof(Arbeit);
}

float MulthoppKoeffizient(int N, int nu, int n) {
  const float phiNu = static_cast<float>(nu) * Pi / static_cast<float>(N + 1);
  const float phiN = static_cast<float>(n) * Pi / static_cast<float>(N + 1);
  if (nu == n) return static_cast<float>(N + 1) / (4.0f * std::sin(phiNu));
  if (!ungerade(nu - n)) return 0.0f;
  const float cN = 2 * n == N + 1 ? 0.0f : std::cos(phiN);
  const float cNu = 2 * nu == N + 1 ? 0.0f : std::cos(phiNu);
  const float d = cN - cNu;
  return std::sin(phiN) / (static_cast<float>(N + 1) * d * d);
}

namespace {

// e0 = F(cos 45 deg, pi/2) 4/(3 pi) normalises g to 1 for an unswept edge.
double PfeilNorm(int& fehler) {
  const double pi = std::numbers::pi;
  return EllipF(std::cos(pi / 4.0), pi / 2.0, fehler) * 4.0 / (3.0 * pi);
}

float Pfeil(float deltaGrad, double e0, int& fehler) {
  const double pi = std::numbers::pi;
  const double lambda = static_cast<double>(deltaGrad) * pi / 180.0;
  const double q = std::cos(pi / 4.0 - lambda / 2.0);
  const double psi = -(2.0 * lambda + 3.0 * pi) / 8.0;
  const double m = std::sqrt(4.0 * q / ((1.0 + q) * (1.0 + q)));
  const double sl = std::sin(lambda);
  const double w = -(8.0 / (3.0 * pi)) * ((1.0 - q * q * sl) * EllipF(m, psi, fehler) / (1.0 + q) +
                                          sl * ((1.0 + q) * EllipE(m, psi, fehler) + q));
  if (SechsStellenGleich(w, 0.0)) return 0.0f;
  const double cl = std::fabs(std::cos(lambda));
  return static_cast<float>(w / e0 / std::sqrt(cl * cl * cl));
}

}  // namespace

float Pfeilfunktion(float deltaGrad, int& fehler) {
  return Pfeil(deltaGrad, PfeilNorm(fehler), fehler);
}

Kernwerte Kerne(float xi, float eta) {
  const float r1 = std::sqrt(eta * eta + (1.0f - xi) * (1.0f - xi));
  const float r2 = std::sqrt(eta * eta + xi * xi);
  const float C = std::sqrt(r1 * r2);
  const float dr = r1 - r2;
  const float k2 = (1.0f - dr * dr) / (4.0f * r1 * r2);
  const float k = std::sqrt(std::max(k2, 0.0f));
  const float ks2 = std::max(1.0f - k2, 0.0f);  // k'^2
  float K = 0.0f, E = 0.0f;
  VollstaendigeIntegrale(k, K, E);

  // Y-term with h(o) = integral of sin^(2o) from 0 to theta
  const float theta = std::asin(std::clamp(dr, -1.0f, 1.0f));
  const float st = std::sin(theta), ct = std::cos(theta);
  const float l[4] = {0.0f, 0.5f, 0.125f, 0.0625f};
  float h = theta, sinPotenz = st, ksPotenz = 1.0f, summe = 0.0f;
  for (int o = 1; o <= 3; ++o) {
    h = (static_cast<float>(2 * o - 1) * h - ct * sinPotenz) / static_cast<float>(2 * o);
    sinPotenz *= st * st;
    ksPotenz *= ks2;
    summe += l[o] * ksPotenz * (static_cast<float>(2 * o) * K - static_cast<float>(2 * o - 1) * E) * h;
  }
  const float Y = 2.0f / Pi * (E * theta - summe);

  const float ellip = E - ks2 * K;
  Kernwerte kw;
  kw.G = 4.0f / Pi * C * ellip + 1.0f - Y;
  kw.H =
      16.0f / Pi * (2.0f * (1.0f - xi) * C * ellip - eta * eta * ((1.0f - 2.0f * xi) * K - Pi * C * Y) / C);
  return kw;
}

MulthoppStatus MulthoppLoeser(int N, const Stationswerte& xNase, const Stationswerte& xEnde,
                              const Stationswerte& epsEff, const Stationswerte& cm0, float AR, float b,
                              float XC, float lu, int trimModus, float ziel, Fluegelergebnis& e,
                              Interaktion& ui) {
  MulthoppStatus status;
  N = std::clamp(N, 3, MaxWirbelzahl);
  auto arbeit = std::make_unique<Arbeit>();
  Arbeit& w = *arbeit;
  const double pi = std::numbers::pi;
  const float n1 = static_cast<float>(N + 1);
  const float s = b / 2.0f;
  int fortschritt = 0;
  ui.fortschritt(FortschrittsText, 0, 3 * N);

  for (int nu = 1; nu <= N; ++nu) {
    w.phi[nu] = static_cast<float>(nu) * Pi / n1;
    w.c[nu] = 2 * nu == N + 1 ? 0.0f : std::cos(w.phi[nu]);
    w.s[nu] = std::sin(w.phi[nu]);
    w.y[nu] = w.c[nu] * b / 2.0f;
    w.t[nu] = xEnde[nu] - xNase[nu];
    w.x25[nu] = xNase[nu] + w.t[nu] / 4.0f;
    if (!std::isfinite(e.gamma[nu]) || !std::isfinite(e.mue[nu])) e.gamma[nu] = e.mue[nu] = 0.0f;
  }

  // 1. Multhopp coefficients
  for (int nu = 1; nu <= N; ++nu) {
    w.bDiag[nu] = n1 / (4.0f * w.s[nu]);
    for (int n = 1; n <= N; ++n) {
      if (n == nu) {
        w.b[nu][n] = w.bDiag[nu];
      } else if (ungerade(nu - n)) {
        const float d = w.c[n] - w.c[nu];
        w.b[nu][n] = w.s[n] / (n1 * d * d);
      } else {
        w.b[nu][n] = 0.0f;
      }
    }
  }

  // 2. Station factors P (trailing-edge sweep) and Q (spanwise position)
  int& fehler = status.rombergFehler;
  const double c0 = 16.0 * EllipF(1.0 / std::sqrt(2.0), pi / 2.0, fehler) / (3.0 * pi * (N + 1));
  float V[Dim], W[Dim];
  for (int nu = 1; nu <= N; ++nu) {
    const double c = w.c[nu];
    const double a = std::sqrt((1.0 + c) / 2.0), be = std::sqrt((1.0 - c) / 2.0);
    const double U1 =
        1.885618083164127 * ((1.0 - c) / 2.0 * EllipF(a, pi / 2.0, fehler) + c * EllipE(a, pi / 2.0, fehler));
    const double U2 = 1.885618083164127 *
                      ((1.0 + c) / 2.0 * EllipF(be, pi / 2.0, fehler) - c * EllipE(be, pi / 2.0, fehler));
    float S1 = 0.0f, S2 = 0.0f, Z = 0.0f;
    for (int n = 1; n <= N; ++n) {
      if (!ungerade(nu - n)) continue;
      const float s2 = w.s[n] * w.s[n];
      const float d = std::fabs(w.c[nu] - w.c[n]);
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
    w.Q[nu] = (w.c[nu] * w.c[nu] - std::numbers::ln2_v<float> - 0.5f - Z) *
              (-16.0f / (n1 * Pi * std::numbers::sqrt3_v<float>));
  }
  // sweep of the trailing edge on both sides of every inner station
  float g1[Dim], g2[Dim];
  const double e0 = PfeilNorm(fehler);
  for (int nu = 2; nu <= N - 1; ++nu) {
    const float d1 = std::atan((xEnde[nu - 1] - xEnde[nu]) / (w.y[nu - 1] - w.y[nu])) * GradProRad;
    const float d2 = -std::atan((xEnde[nu] - xEnde[nu + 1]) / (w.y[nu] - w.y[nu + 1])) * GradProRad;
    g1[nu] = Pfeil(d1, e0, fehler);
    g2[nu] = Pfeil(d2, e0, fehler);
  }
  g1[1] = g1[2];
  g2[1] = g2[2];
  g1[N] = g1[N - 1];
  g2[N] = g2[N - 1];
  for (int nu = 1; nu <= N; ++nu) w.P[nu] = V[nu] * g2[nu] + W[nu] * g1[nu];

  // 4. Chord factors
  for (int nu = 1; nu <= N; ++nu) {
    const float lam = s / w.t[nu];
    const float lam2 = lam * lam;
    const float lam15 = std::pow(lam, 1.5f);
    const float P = w.P[nu], Q = w.Q[nu];
    const float D = 12.0f * Q * lam2 * (1.0f + 1.5f * P * lam15) + 6.616f + 17.924f * P * lam15;
    w.a1[nu] = (6.0f * Q * lam2 + 3.308f) / D;
    w.a2[nu] = 12.0f * P * lam15 / D;
    w.a3[nu] = (P * lam15 + 2.0f) / D;
    w.a4[nu] = (Q * lam2 + 1.218f) / D;
  }

  // 3. and 5. Kernels and system matrices
  for (int nu = 1; nu <= N; ++nu) {
    for (int n = erstes(nu), i = 0; n <= N; n += 2, ++i) {
      const float tn = w.t[n];
      const float eta = (w.y[nu] - w.y[n]) / tn;
      const float xi25 = (w.x25[nu] - xNase[n]) / tn;
      const float xiTE = (xEnde[nu] - xNase[n]) / tn;
      const Kernwerte hinten = Kerne(xiTE, eta);   // K1, K2
      const Kernwerte viertel = Kerne(xi25, eta);  // K3, K4
      const float B = w.b[nu][n] / w.bDiag[nu];
      Arbeit::Kopplung& k = w.M[nu][i];
      k.gg = (w.a1[nu] * hinten.G + w.a2[nu] * viertel.G) * B;
      k.gm = (w.a1[nu] * hinten.H + w.a2[nu] * viertel.H) * B;
      k.mg = (w.a3[nu] * viertel.G - w.a4[nu] * hinten.G) * B;
      k.mm = (w.a3[nu] * viertel.H - w.a4[nu] * hinten.H) * B;
    }
  }

  // 7. The three solves
  auto loese = [&] { status.sweeps += Loese(w, N, e, ui, fortschritt, status.abgebrochen); };
  float Ig = 0.0f, Im = 0.0f;

  // unit angle of attack
  for (int nu = 1; nu <= N; ++nu) w.R1[nu] = w.R2[nu] = 1.0f;
  loese();
  Integrale(w, N, AR, XC, lu, e, Ig, Im);
  e.dCA = Ig;
  e.dCM = Im;
  e.XN = XC - lu * e.dCM / e.dCA;

  // unit angle with twist and airfoil moments
  const float zweiDurchPi = 2.0f / Pi, vierDurchPi = 4.0f / Pi;
  for (int nu = 1; nu <= N; ++nu) {
    w.R1[nu] = epsEff[nu] / GradProRad + 1.0f - zweiDurchPi * cm0[nu];
    w.R2[nu] = epsEff[nu] / GradProRad + 1.0f + vierDurchPi * cm0[nu];
  }
  loese();
  Integrale(w, N, AR, XC, lu, e, Ig, Im);
  const float CA1 = Ig, CM1 = Im;
  e.A0 = (1.0f - CA1 / e.dCA) * GradProRad;
  e.CM0 = CM1 - e.dCM * CA1 / e.dCA;

  // angle of attack for the trim target
  float alpha = ziel;
  switch (trimModus) {
    case 2:
      alpha = 360.0f * ziel / (2.0f * Pi * e.dCA) + e.A0;
      break;
    case 3:
      alpha = 360.0f * e.CM0 / ((ziel / 100.0f) * 2.0f * Pi * e.dCA) + e.A0;
      break;
    case 4:
      alpha = 360.0f * lu * e.CM0 / (2.0f * Pi * e.dCA * (e.XN - ziel)) + e.A0;
      break;
    default:
      break;
  }
  if (RundeAufStellen(alpha, 3) == 0.0f) alpha = 0.001f;
  e.anstellwinkel = alpha;

  for (int nu = 1; nu <= N; ++nu) {
    w.R1[nu] = alpha / GradProRad + epsEff[nu] / GradProRad - zweiDurchPi * cm0[nu];
    w.R2[nu] = alpha / GradProRad + epsEff[nu] / GradProRad + vierDurchPi * cm0[nu];
  }
  loese();
  Integrale(w, N, AR, XC, lu, e, Ig, Im);
  e.CA = trimModus == 2 ? ziel : Ig;
  e.CM = Im;
  float summeCL = 0.0f;
  for (int nu = 1; nu <= N; ++nu) summeCL += e.gamma[nu] * std::sin(2.0f * w.phi[nu]);
  e.CL = -(Pi * AR / (4.0f * n1)) * summeCL;
  e.XD = trimModus == 4 ? ziel : XC - lu * e.CM / e.CA;
  e.SM = trimModus == 3 ? ziel : (e.XN - e.XD) / lu * 100.0f;

  // induced angle, induced drag and local lift per station
  float summeCWI = 0.0f, summeCNI = 0.0f;
  for (int nu = 1; nu <= N; ++nu) {
    float summe = 0.0f;
    for (int n = ungerade(nu) ? 2 : 1; n <= N; n += 2) summe += w.b[nu][n] * e.gamma[n];
    e.ai[nu] = w.bDiag[nu] * e.gamma[nu] - summe;
    e.cwi[nu] = e.ai[nu] * e.gamma[nu];
    e.ca[nu] = 2.0f * b * e.gamma[nu] / w.t[nu];
    summeCWI += w.s[nu] * e.gamma[nu] * e.ai[nu];
    summeCNI += std::sin(2.0f * w.phi[nu]) * e.gamma[nu] * e.ai[nu];
  }
  e.CWI = Pi * AR / n1 * summeCWI;
  const float cwiElliptisch = e.CA * e.CA / (Pi * AR);
  e.guete = e.CWI / cwiElliptisch;
  e.CNI = Pi * AR / (4.0f * n1) * summeCNI;

  if (status.rombergFehler > 0) ui.hinweis(RombergMeldung, MeldungsArt::Information, Knoepfe::Ok);
  if (status.abgebrochen) ui.hinweis(IterationsMeldung, MeldungsArt::Information, Knoepfe::Ok);
  return status;
}

}  // namespace skavio

#include "analysis/MulthoppKerne.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/EllipticIntegrale.h"

namespace skavio {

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

float Pfeilfunktion(float deltaGrad, int& fehler) {
  return Pfeil(deltaGrad, PfeilNorm(fehler), fehler);
}

Kernwerte Kerne(float xiF, float etaF) {
  const double pi = std::numbers::pi;
  const double xi = xiF, eta2 = static_cast<double>(etaF) * etaF, a = 1.0 - xi;
  const double r1 = std::sqrt(eta2 + a * a), r2 = std::sqrt(eta2 + xi * xi);
  const double C = std::sqrt(r1 * r2);
  const double summe = r1 + r2;
  const double d = (1.0 - 2.0 * xi) / summe;  // r1 - r2 = sin(theta)
  Kernwerte kw;
  if (eta2 == 0.0) {
    // on the chord line: k' = 0 inside the chord, where E - k'^2 K = 1 and the terms with K vanish
    // (k'^2 K and eta^2 K tend to 0); k = 0 outside it, where E - k'^2 K = 0
    const double innen = xi >= 0.0 && xi <= 1.0 ? 1.0 : 0.0;
    const double Y = 2.0 / pi * std::asin(std::clamp(d, -1.0, 1.0));
    kw.G = static_cast<float>(4.0 / pi * C * innen + 1.0 - Y);
    kw.H = static_cast<float>(32.0 / pi * a * C * innen);
    return kw;
  }
  // r - u for r = sqrt(eta^2 + u^2) without cancellation
  auto ueber = [eta2](double r, double u) { return u > 0.0 ? eta2 / (r + u) : r - u; };
  const double minus = ueber(r1, a) + ueber(r2, xi);    // r1 + r2 - 1
  const double vorn = ueber(r1, a) + ueber(r2, -xi);    // r1 + r2 - (1 - 2 xi)
  const double hinten = ueber(r1, -a) + ueber(r2, xi);  // r1 + r2 + (1 - 2 xi)
  const double vierR = 4.0 * r1 * r2;
  const double ks2 = minus * (summe + 1.0) / vierR;     // k'^2 = ((r1 + r2)^2 - 1)/(4 r1 r2)
  const double cos2 = vorn * hinten / (summe * summe);  // cos^2(theta) = 1 - (r1 - r2)^2
  const double k2 = cos2 / vierR;                       // k^2
  const Vollstaendige v = VollstaendigeIntegrale(k2, ks2);

  // Y = (2/pi) (E F(theta, k') + K (E(theta, k') - F(theta, k'))) with Carlson's forms, in which
  // E(theta, k') - F(theta, k') = -(k'^2/3) sin^3 RD needs no difference
  const double delta2 = cos2 + k2 * d * d;  // 1 - k'^2 sin^2(theta)
  const double Finc = d * CarlsonRF(cos2, delta2, 1.0);
  const double EminusF = -ks2 / 3.0 * d * d * d * CarlsonRD(cos2, delta2, 1.0);
  const double Y = 2.0 / pi * (v.E * Finc + v.K * EminusF);

  const double ellip = v.E - ks2 * v.K;
  kw.G = static_cast<float>(4.0 / pi * C * ellip + 1.0 - Y);
  kw.H = static_cast<float>(16.0 / pi *
                            (2.0 * a * C * ellip - eta2 * ((1.0 - 2.0 * xi) * v.K - pi * C * Y) / C));
  return kw;
}

}  // namespace skavio

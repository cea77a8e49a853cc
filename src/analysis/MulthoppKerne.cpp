#include "analysis/MulthoppKerne.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/EllipticIntegrale.h"

namespace skavio {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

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

}  // namespace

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

}  // namespace skavio

#include "analysis/EllipticIntegrale.h"

#include <array>
#include <cmath>
#include <numbers>

namespace skavio {

namespace {

double logBetrag(double x) {
  return std::copysign(std::log(std::fabs(x) + 1.0), x);
}

// Romberg table row by row; only the previous row is kept.
template <class Integrand>
double Romberg(const Integrand& f, double phi, int& fehler) {
  std::array<double, RombergMaxStufen> vorher{}, jetzt{};
  vorher[0] = (f(0.0) + f(phi)) * phi / 2.0;
  if (!std::isfinite(vorher[0])) {
    ++fehler;
    return 0.0;
  }
  for (int j = 2; j <= RombergMaxStufen; ++j) {
    const long long neue = 1LL << (j - 2);
    const double schritt = phi / static_cast<double>(1LL << (j - 1));
    double summe = 0.0;
    for (long long i = 1; i <= neue; ++i) summe += f(static_cast<double>(2 * i - 1) * schritt);
    jetzt[0] = (vorher[0] + phi * summe / static_cast<double>(neue)) / 2.0;
    double vier = 1.0;
    for (int i = 1; i < j; ++i) {
      vier *= 4.0;
      jetzt[i] = (vier * jetzt[i - 1] - vorher[i - 1]) / (vier - 1.0);
    }
    if (!std::isfinite(jetzt[j - 1])) break;
    if (SechsStellenGleich(jetzt[j - 1], vorher[j - 2])) return jetzt[j - 1];
    vorher = jetzt;
  }
  ++fehler;
  return 0.0;
}

}  // namespace

bool SechsStellenGleich(double u, double v) {
  return std::fabs(logBetrag(u) - logBetrag(v)) <= 1e-6;
}

double EllipF(double k, double phi, int& fehler) {
  if (SechsStellenGleich(std::fabs(k), 1.0) && SechsStellenGleich(std::fabs(phi), std::numbers::pi / 2))
    return 999.0;
  return Romberg(
      [k](double t) {
        double ks = k * std::sin(t);
        return 1.0 / std::sqrt(1.0 - ks * ks);
      },
      phi, fehler);
}

double EllipE(double k, double phi, int& fehler) {
  return Romberg(
      [k](double t) {
        double ks = k * std::sin(t);
        return std::sqrt(1.0 - ks * ks);
      },
      phi, fehler);
}

}  // namespace skavio

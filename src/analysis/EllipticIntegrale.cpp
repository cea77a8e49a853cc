/*
 * Evaluates elliptic integrals of the first and second kind. EllipF and EllipE pass their
 * integrand to Romberg together with a closed form built on CarlsonRF and CarlsonRD, which serves
 * when the table does not settle. VollstaendigeIntegrale obtains both complete integrals from one
 * arithmetic-geometric mean. The fehler counter is only ever increased here, so the caller must
 * set it before the first call.
 */
#include "analysis/EllipticIntegrale.h"

#include <array>
#include <cmath>
#include <numbers>

namespace skavio {

namespace {

double logBetrag(double x) {
  // Keeps the sign of x and passes through 0, so differences act as absolute near zero and as
  // relative for large values.
  return std::copysign(std::log(std::fabs(x) + 1.0), x);
}

// Romberg table row by row; only the previous row is kept. An integral that has not settled after
// RombergMaxStufen levels is taken from geschlossen(), a non-finite one counts as a failure.
template <class Integrand, class Geschlossen>
double Romberg(const Integrand& f, double phi, const Geschlossen& geschlossen, int& fehler) {
  std::array<double, RombergMaxStufen> vorher{}, jetzt{};
  // The coarsest trapezoid uses only the two ends. If an end value is not finite the call stops
  // here, without trying the closed form.
  vorher[0] = (f(0.0) + f(phi)) * phi / 2.0;
  if (!std::isfinite(vorher[0])) {
    ++fehler;
    return 0.0;
  }
  bool endlich = true;
  for (int j = 2; j <= RombergMaxStufen; ++j) {
    // Each level adds only the midpoints of the previous one. For j = 3 that is 2 points at phi/4
    // and 3 phi/4; the older points are already contained in vorher[0].
    const long long neue = 1LL << (j - 2);
    const double schritt = phi / static_cast<double>(1LL << (j - 1));
    double summe = 0.0;
    for (long long i = 1; i <= neue; ++i) summe += f(static_cast<double>(2 * i - 1) * schritt);
    jetzt[0] = (vorher[0] + phi * summe / static_cast<double>(neue)) / 2.0;
    double vier = 1.0;
    for (int i = 1; i < j; ++i) {
      vier *= 4.0;
      // Each column cancels the next even power of the step width; the first, (4 T2 - T1) / 3, is
      // Simpson's rule.
      jetzt[i] = (vier * jetzt[i - 1] - vorher[i - 1]) / (vier - 1.0);
    }
    if (!std::isfinite(jetzt[j - 1])) {
      endlich = false;
      break;
    }
    if (SechsStellenGleich(jetzt[j - 1], vorher[j - 2])) return jetzt[j - 1];
    vorher = jetzt;
  }
  const double wert = endlich ? geschlossen() : 0.0;
  if (std::isfinite(wert)) return wert;
  ++fehler;
  return 0.0;
}

// F and E in Carlson's form, NaN where it does not apply (|phi| > pi/2, k sin phi beyond 1).
struct CarlsonArgumente {
  double s, c2, d;
  bool gueltig;
};
CarlsonArgumente Argumente(double k, double phi) {
  const double s = std::sin(phi), c = std::cos(phi), d = 1.0 - k * k * s * s;
  // d is the radicand of the integrand at phi. k = 2 at phi = pi/2 gives d = -3 and is rejected,
  // and a NaN fails the comparisons too.
  return {s, c * c, d, std::fabs(phi) <= std::numbers::pi / 2 && d >= 0.0 && std::isfinite(d)};
}

double CarlsonF(double k, double phi) {
  const CarlsonArgumente a = Argumente(k, phi);
  if (!a.gueltig) return std::nan("");
  // The sine carries the sign of phi, so a negative angle gives the negative integral.
  return a.s * CarlsonRF(a.c2, a.d, 1.0);
}

double CarlsonE(double k, double phi) {
  const CarlsonArgumente a = Argumente(k, phi);
  if (!a.gueltig) return std::nan("");
  return a.s * CarlsonRF(a.c2, a.d, 1.0) - k * k / 3.0 * a.s * a.s * a.s * CarlsonRD(a.c2, a.d, 1.0);
}

}  // namespace

bool SechsStellenGleich(double u, double v) {
  // 1000 and 1000.0005 count as equal, with logarithms about 5e-7 apart; so do 0 and 5e-7.
  return std::fabs(logBetrag(u) - logBetrag(v)) <= 1e-6;
}

double EllipF(double k, double phi, int& fehler) {
  // The integral diverges at k = 1 and phi = pi/2, so a fixed finite number is returned and fehler
  // stays unchanged.
  if (SechsStellenGleich(std::fabs(k), 1.0) && SechsStellenGleich(std::fabs(phi), std::numbers::pi / 2))
    return 999.0;
  return Romberg(
      [k](double t) {
        double ks = k * std::sin(t);
        return 1.0 / std::sqrt(1.0 - ks * ks);
      },
      phi, [k, phi] { return CarlsonF(k, phi); }, fehler);
}

double EllipE(double k, double phi, int& fehler) {
  return Romberg(
      [k](double t) {
        double ks = k * std::sin(t);
        return std::sqrt(1.0 - ks * ks);
      },
      phi, [k, phi] { return CarlsonE(k, phi); }, fehler);
}

// k2 and ks2 are the squares of k and k' and must add up to 1. For k2 = 0 the two means start
// equal, the loop does not run, and K and E are both pi/2.
Vollstaendige VollstaendigeIntegrale(double k2, double ks2) {
  // AGM of 1 and k'; E/K = 1 - sum over n >= 0 of 2^(n-1) c(n)^2 with c(0) = k
  double a = 1.0, b = std::sqrt(ks2), summe = k2 / 2.0, faktor = 1.0;
  for (int i = 0; i < 40 && std::fabs(a - b) > 1e-15 * a; ++i) {
    const double c = (a - b) / 2.0;
    const double m = (a + b) / 2.0;
    b = std::sqrt(a * b);
    a = m;
    summe += faktor * c * c;
    faktor *= 2.0;
  }
  const double K = std::numbers::pi / (2.0 * a);
  return {K, K * (1.0 - summe)};
}

// Carlson's duplication: x, y, z <- (x + l)/4 with l = sqrt(x y) + sqrt(y z) + sqrt(z x), until the
// arguments agree closely enough for the fifth-order Taylor series about their mean.
double CarlsonRF(double x, double y, double z) {
  double mittel = 0.0, dx = 0.0, dy = 0.0, dz = 0.0;
  for (int i = 0; i < 60; ++i) {
    mittel = (x + y + z) / 3.0;
    dx = 1.0 - x / mittel;
    dy = 1.0 - y / mittel;
    dz = 1.0 - z / mittel;
    if (std::fmax(std::fabs(dx), std::fmax(std::fabs(dy), std::fabs(dz))) < 1e-3) break;
    const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
    const double l = sx * (sy + sz) + sy * sz;
    x = (x + l) / 4.0;
    y = (y + l) / 4.0;
    z = (z + l) / 4.0;
  }
  // The three deviations sum to zero, so dx dy - dz^2 equals the sum of their pairwise products.
  const double e2 = dx * dy - dz * dz, e3 = dx * dy * dz;
  return (1.0 + (e2 / 24.0 - 0.1 - 3.0 * e3 / 44.0) * e2 + e3 / 14.0) / std::sqrt(mittel);
}

double CarlsonRD(double x, double y, double z) {
  double summe = 0.0, faktor = 1.0, mittel = 0.0, dx = 0.0, dy = 0.0, dz = 0.0;
  for (int i = 0; i < 60; ++i) {
    // z counts three times in the mean, matching its higher power in the integrand. It must be
    // positive because the loop divides by its root.
    mittel = (x + y + 3.0 * z) / 5.0;
    dx = 1.0 - x / mittel;
    dy = 1.0 - y / mittel;
    dz = 1.0 - z / mittel;
    if (std::fmax(std::fabs(dx), std::fmax(std::fabs(dy), std::fabs(dz))) < 1e-3) break;
    const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
    const double l = sx * (sy + sz) + sy * sz;
    // Must use z before the update below; faktor holds 4^-n for round n and also scales the final
    // series.
    summe += faktor / (sz * (z + l));
    faktor /= 4.0;
    x = (x + l) / 4.0;
    y = (y + l) / 4.0;
    z = (z + l) / 4.0;
  }
  const double ea = dx * dy, eb = dz * dz, ec = ea - eb, ed = ea - 6.0 * eb, ee = ed + 2.0 * ec;
  const double reihe = 1.0 + ed * (-3.0 / 14.0 + 9.0 / 88.0 * ed - 9.0 / 52.0 * dz * ee) +
                       dz * (ee / 6.0 + dz * (-9.0 / 22.0 * ec + 3.0 / 26.0 * dz * ea));
  return 3.0 * summe + faktor * reihe / (mittel * std::sqrt(mittel));
}

}  // namespace skavio

// Complete elliptic integrals, Carlson's integrals and the kernels G and H of the lifting-line
// method against values computed independently: tables (Abramowitz & Stegun ch. 17), Carlson's own
// test values, the limits of the kernels on the chord line worked out by hand, and a 50-digit
// evaluation of the kernels' closed form (series for K and E, tanh-sinh quadrature for the
// incomplete integrals).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/EllipticIntegrale.h"
#include "analysis/MulthoppKerne.h"

using namespace skavio;

namespace {

constexpr double Pi = std::numbers::pi;

}  // namespace

// K and E up to k = 1 - 1e-12, given by k'^2 = 1 - k^2 so that nothing is lost near k = 1.
// k^2 = 0.5 from the table; the others from the hypergeometric series and, near k = 1, the
// logarithmic series K = sum ((1/2)_n/n!)^2 k'^(2n) (ln(4/k') - b_n) (A&S 17.3.26), 50 digits.
TEST(EllipticIntegrale, VollstaendigeIntegraleBisNaheEins) {
  struct Fall {
    double ks2, K, E;
  };
  const Fall faelle[] = {
      {1.0, Pi / 2, Pi / 2},
      {0.5, 1.85407467730137191843, 1.35064388104767550252},
      {0.75, 1.68575035481259604287, 1.46746220933942715546},                // k = 0.5
      {0.19, 2.28054913842277020461, 1.17169705278161414119},                // k = 0.9
      {0.0199, 3.35660052336119237603, 1.02847580902880400098},              // k = 0.99
      {1.999999e-6, 7.94747977356234476503, 1.00000744747772419237},         // k = 0.999999
      {1.999999999999e-12, 14.8552313288113696839, 1.00000000001435523133},  // k = 1 - 1e-12
  };
  for (const Fall& f : faelle) {
    const Vollstaendige v = VollstaendigeIntegrale(1.0 - f.ks2, f.ks2);
    EXPECT_NEAR(v.K, f.K, 1e-14 * f.K) << f.ks2;
    EXPECT_NEAR(v.E, f.E, 1e-14 * f.E) << f.ks2;
  }
  // Legendre's relation for k = k' = 1/sqrt(2): 2 E K - K^2 = pi/2
  const Vollstaendige v = VollstaendigeIntegrale(0.5, 0.5);
  EXPECT_NEAR(2 * v.E * v.K - v.K * v.K, Pi / 2, 1e-14);
}

// Carlson's test values (Carlson 1995) and the incomplete integrals of the table through
// F = sin RF(cos^2, 1 - k^2 sin^2, 1) and E = F - (k^2/3) sin^3 RD(cos^2, 1 - k^2 sin^2, 1).
TEST(EllipticIntegrale, CarlsonIntegrale) {
  EXPECT_NEAR(CarlsonRF(1, 2, 0), 1.3110287771461, 1e-13);
  EXPECT_NEAR(CarlsonRF(2, 3, 4), 0.58408284167715, 1e-13);
  EXPECT_NEAR(CarlsonRD(0, 2, 1), 1.7972103521034, 1e-13);
  EXPECT_NEAR(CarlsonRD(2, 3, 4), 0.16510527294261, 1e-13);
  const double s = std::sin(Pi / 3), c2 = 0.25, k2 = 0.25, d2 = 1 - k2 * s * s;
  const double F = s * CarlsonRF(c2, d2, 1);
  EXPECT_NEAR(F, 1.08955067005189, 1e-13);
  EXPECT_NEAR(F - k2 / 3 * s * s * s * CarlsonRD(c2, d2, 1), 1.00755555514447, 1e-13);
}

// On the chord line (eta -> 0) the kernels have finite limits: inside the chord k' -> 0 and
// G = (4/pi) sqrt(xi (1 - xi)) + 1 - (2/pi) asin(1 - 2 xi), H = (32/pi) (1 - xi) sqrt(xi (1 - xi))
// (1.2180 and 3.3080 at the quarter chord, the constants of the chord factors); at the trailing
// edge and behind the chord G = 2 and H = 0 (a trailing vortex seen from far behind), at the
// leading edge and ahead of it G = 0 and H = 0. eta = 0 itself and eta just off it.
TEST(Multhopp, KerneAufDerSehnenlinie) {
  struct Fall {
    float xi;
    double G, H;
  };
  const double g25 = 4 / Pi * std::sqrt(0.1875) + 1 - 2 / Pi * std::asin(0.5);
  const double h25 = 32 / Pi * 0.75 * std::sqrt(0.1875);
  EXPECT_NEAR(g25, 1.2180, 5e-5);
  EXPECT_NEAR(h25, 3.3080, 5e-5);
  const Fall faelle[] = {
      {0.25f, g25, h25}, {0.5f, 2 / Pi + 1, 8 / Pi}, {1.0f, 2, 0}, {1.5f, 2, 0}, {3.0f, 2, 0}, {0.0f, 0, 0},
      {-0.5f, 0, 0}};
  for (const Fall& f : faelle) {
    for (float eta : {0.0f, 1e-6f, -1e-6f}) {
      // at the leading edge the kernels grow like sqrt(|eta|): only the limit itself is exact
      if (f.xi == 0.0f && eta != 0.0f) continue;
      const Kernwerte k = Kerne(f.xi, eta);
      EXPECT_NEAR(k.G, f.G, 5e-5) << f.xi << " " << eta;
      EXPECT_NEAR(k.H, f.H, 5e-5) << f.xi << " " << eta;
    }
  }
}

// Off the chord line, against the 50-digit evaluation of the closed form.
TEST(Multhopp, KerneAbseitsDerSehne) {
  struct Fall {
    float xi, eta;
    double G, H;
  };
  const Fall faelle[] = {
      {0.25f, 0.3f, 1.069871508310, 2.124390541052},  {1.0f, 0.1f, 1.976200901293, 0.159656151816},
      {-0.5f, 0.2f, 0.042571148920, 0.075883785944},  {2.0f, 0.05f, 1.999558394561, 0.000657502345},
      {0.75f, 1e-3f, 1.884655060782, 1.102669733832}, {0.5f, 2.0f, 1.122179782139, 0.488719128557},
      {3.0f, 20.0f, 1.136188449977, 0.048727551928},
  };
  for (const Fall& f : faelle) {
    const Kernwerte k = Kerne(f.xi, f.eta);
    EXPECT_NEAR(k.G, f.G, 2e-6 * std::fabs(f.G) + 1e-7) << f.xi << " " << f.eta;
    EXPECT_NEAR(k.H, f.H, 2e-6 * std::fabs(f.H) + 1e-7) << f.xi << " " << f.eta;
    const Kernwerte gespiegelt = Kerne(f.xi, -f.eta);  // even in eta
    EXPECT_EQ(gespiegelt.G, k.G);
    EXPECT_EQ(gespiegelt.H, k.H);
  }
}

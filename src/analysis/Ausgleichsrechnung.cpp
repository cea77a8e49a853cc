/*
 * Minimises a least squares objective under equality rows and bounds by steps on a changing set of
 * free unknowns. Ausgleich forms the normal equations once; each round Schritt solves for a step
 * through LoeseLinear, and the round then moves x, pins an unknown at a bound, releases one or
 * stops. Steps only preserve the value of C x and p.f is not read here, so the starting x must
 * already meet the constraints. Extrempunkt can supply such a start when there is a single
 * equality row with positive weights.
 */
#include "analysis/Ausgleichsrechnung.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace skavio {

namespace {

using Matrix = std::vector<std::vector<double>>;

// Unten and Oben hold an unknown at a bound and can be released again; Fest marks lo >= hi and is
// skipped by the release search, so it stays for the whole run.
enum Lage { Frei = 0, Unten = -1, Oben = 1, Fest = 2 };

double Betragsmaximum(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Normal equations of the objective: G = A^T A, c = -A^T d.
void Normalgleichungen(const Ausgleichsproblem& p, std::size_t n, Matrix& G, std::vector<double>& c) {
  // The gradient of half the objective is G x + c; the common factor 2 is dropped, which moves no
  // minimum.
  G.assign(n, std::vector<double>(n, 0.0));
  c.assign(n, 0.0);
  for (std::size_t r = 0; r < p.A.size(); ++r) {
    const std::vector<double>& a = p.A[r];
    for (std::size_t i = 0; i < n; ++i) {
      c[i] -= a[i] * p.d[r];
      for (std::size_t j = 0; j < n; ++j) G[i][j] += a[i] * a[j];
    }
  }
  // a trace of regularisation keeps the step defined where two unknowns act alike
  double spur = 0.0;
  for (std::size_t i = 0; i < n; ++i) spur += G[i][i];
  // Scaled by the mean diagonal entry, so it follows the units of A: a diagonal of 4 and 2 gives
  // 3e-12.
  const double eps = 1e-12 * std::max(spur / static_cast<double>(std::max<std::size_t>(n, 1)), 1e-300);
  for (std::size_t i = 0; i < n; ++i) G[i][i] += eps;
}

// Step s of the equality problem on the free unknowns and the multipliers nu of the constraints:
// [G_FF C_F^T; C_F 0] [s_F; nu] = [-g_F; 0].
bool Schritt(const Matrix& G, const Matrix& C, const std::vector<double>& g, const std::vector<int>& lage,
             std::vector<double>& s, std::vector<double>& nu) {
  const std::size_t n = g.size(), m = C.size();
  std::vector<std::size_t> frei;
  for (std::size_t i = 0; i < n; ++i)
    if (lage[i] == Frei) frei.push_back(i);
  const std::size_t k = frei.size(), dim = k + m;
  // Held unknowns get no row. With n = 3, unknown 1 at a bound and one constraint, frei is {0, 2}
  // and dim is 3: b[0] and b[1] return the steps of unknowns 0 and 2, b[2] returns nu[0]. The
  // constraint rows keep 0 on the right, so C s = 0.
  Matrix M(dim, std::vector<double>(dim, 0.0));
  std::vector<double> b(dim, 0.0);
  for (std::size_t a = 0; a < k; ++a) {
    for (std::size_t bb = 0; bb < k; ++bb) M[a][bb] = G[frei[a]][frei[bb]];
    for (std::size_t r = 0; r < m; ++r) M[a][k + r] = M[k + r][a] = C[r][frei[a]];
    b[a] = -g[frei[a]];
  }
  if (!LoeseLinear(std::move(M), b)) return false;
  s.assign(n, 0.0);
  for (std::size_t a = 0; a < k; ++a) s[frei[a]] = b[a];
  nu.assign(b.begin() + static_cast<std::ptrdiff_t>(k), b.end());
  return true;
}

}  // namespace

std::vector<double> Extrempunkt(const std::vector<double>& t, const std::vector<double>& w, double r,
                                const std::vector<double>& lo, const std::vector<double>& hi, int richtung) {
  const std::size_t n = t.size();
  std::vector<double> x = richtung > 0 ? hi : lo;
  if (w.empty()) {
    for (std::size_t i = 0; i < n; ++i) x[i] = richtung * t[i] > 0.0 ? hi[i] : lo[i];
    return x;
  }
  // a continuous knapsack: from the lower corner, raise the unknowns that gain most per weight
  x = lo;
  // rest is what the plane still demands above the lower corner, spielraum the most that raising
  // can add. For w = {1, 2}, lo = {0, 0}, hi = {1, 1}, r = 2 they are 2 and 3. With t = {3, 4} and
  // richtung 1 the gains per weight are 3 and 2, so x becomes {1, 0.5}.
  double rest = r, spielraum = 0.0, skala = std::fabs(r);
  for (std::size_t i = 0; i < n; ++i) {
    rest -= w[i] * lo[i];
    spielraum += w[i] * (hi[i] - lo[i]);
    skala += w[i] * (std::fabs(lo[i]) + std::fabs(hi[i]));
  }
  const double tol = 1e-12 * skala;
  if (rest < -tol || rest > spielraum + tol) return {};
  std::vector<std::size_t> folge(n);
  std::iota(folge.begin(), folge.end(), std::size_t{0});
  std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
    return richtung * t[a] / w[a] > richtung * t[b] / w[b];
  });
  for (std::size_t i : folge) {
    if (rest <= 0.0) break;
    const double hub = std::min(hi[i] - lo[i], rest / w[i]);
    x[i] += hub;
    rest -= hub * w[i];
  }
  return x;
}

bool LoeseLinear(Matrix M, std::vector<double>& b) {
  const std::size_t n = b.size();
  double skala = 0.0;
  for (const auto& zeile : M) skala = std::max(skala, Betragsmaximum(zeile));
  // With no unknowns there is nothing to solve and the call succeeds; Ausgleich reaches this when
  // every unknown is Fest and C has no rows.
  if (skala == 0.0) return n == 0;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(M[i][k]) > std::fabs(M[p][k])) p = i;
    // The limit is relative to the largest entry of M on entry. On false, b may already be partly
    // eliminated.
    if (std::fabs(M[p][k]) <= 1e-14 * skala) return false;
    std::swap(M[k], M[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = M[i][k] / M[k][k];
      if (f == 0.0) continue;
      for (std::size_t j = k; j < n; ++j) M[i][j] -= f * M[k][j];
      b[i] -= f * b[k];
    }
  }
  for (std::size_t k = n; k-- > 0;) {
    double summe = b[k];
    for (std::size_t j = k + 1; j < n; ++j) summe -= M[k][j] * b[j];
    b[k] = summe / M[k][k];
  }
  return true;
}

std::vector<double> Ausgleich(const Ausgleichsproblem& p, std::vector<double> x) {
  const std::size_t n = x.size();
  Matrix G;
  std::vector<double> c;
  Normalgleichungen(p, n, G, c);

  // An unknown that starts on its bound still counts as free; if the step pushes it outward, t
  // becomes 0 and it is pinned in that round.
  std::vector<int> lage(n, Frei);
  for (std::size_t i = 0; i < n; ++i)
    if (p.lo[i] >= p.hi[i]) lage[i] = Fest;

  // Ends a run that keeps swapping bounds, after 90 rounds for n = 4; the x reached so far is
  // returned.
  const int grenze = 50 + 10 * static_cast<int>(n);
  for (int schritt = 0; schritt < grenze; ++schritt) {
    std::vector<double> g = c;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) g[i] += G[i][j] * x[j];
    std::vector<double> s, nu;
    if (!Schritt(G, p.C, g, lage, s, nu)) break;  // cannot happen from a valid working set; x is feasible

    if (Betragsmaximum(s) <= 1e-11 * (1.0 + Betragsmaximum(x))) {
      // no way on along the working set: release the bound that holds the objective most
      double skala = 1e-300;
      for (double gi : g) skala = std::max(skala, std::fabs(gi));
      std::size_t loesen = n;
      double schlimmste = -1e-10 * skala;
      for (std::size_t i = 0; i < n; ++i) {
        if (lage[i] != Unten && lage[i] != Oben) continue;
        // At a lower bound a negative value means that raising x lowers the objective. At an upper
        // bound the sign is turned: a sum of 0.5 becomes -0.5 and makes the bound a candidate for
        // release.
        double lambda = g[i];
        for (std::size_t r = 0; r < p.C.size(); ++r) lambda += p.C[r][i] * nu[r];
        if (lage[i] == Oben) lambda = -lambda;
        if (lambda < schlimmste) {
          schlimmste = lambda;
          loesen = i;
        }
      }
      if (loesen == n) break;  // all multipliers have the right sign: optimal
      lage[loesen] = Frei;
      continue;
    }

    // the longest step along s that keeps every free unknown inside its bounds
    double t = 1.0;
    std::size_t sperre = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (lage[i] != Frei || s[i] == 0.0) continue;
      // With x = 1, lo = 0 and s = -4 this gives 0.25, so only a quarter of the step is taken.
      const double ti = s[i] < 0.0 ? (p.lo[i] - x[i]) / s[i] : (p.hi[i] - x[i]) / s[i];
      if (ti < t) {
        t = std::max(ti, 0.0);
        sperre = i;
      }
    }
    for (std::size_t i = 0; i < n; ++i) x[i] += t * s[i];
    if (sperre < n) {
      lage[sperre] = s[sperre] < 0.0 ? Unten : Oben;
      // Set exactly, because x + t s can miss the bound by rounding.
      x[sperre] = s[sperre] < 0.0 ? p.lo[sperre] : p.hi[sperre];
    }
  }
  for (std::size_t i = 0; i < n; ++i) x[i] = std::clamp(x[i], p.lo[i], p.hi[i]);
  return x;
}

}  // namespace skavio

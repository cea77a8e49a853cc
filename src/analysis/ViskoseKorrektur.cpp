/*
 * Overwrites alpha0 and cm0 at the stations 1 to Wirbelzahl with values read between the given
 * positions and then forms epsEff, which has to come last because it uses the new alpha0.
 */
#include "analysis/ViskoseKorrektur.h"

#include <algorithm>
#include <numeric>

namespace skavio {

float KorrekturAnStelle(const std::vector<float>& y, const std::vector<float>& werte, float stelle) {
  const size_t n = std::min(y.size(), werte.size());
  if (n == 0) return 0.0f;
  // positions in any order: walk them ascending
  std::vector<size_t> ordnung(n);
  std::iota(ordnung.begin(), ordnung.end(), size_t{0});
  std::sort(ordnung.begin(), ordnung.end(), [&](size_t a, size_t b) { return y[a] < y[b]; });
  if (stelle <= y[ordnung.front()]) return werte[ordnung.front()];
  if (stelle >= y[ordnung.back()]) return werte[ordnung.back()];
  // The first pair whose upper end reaches stelle is the one around it. With y 0 and 2, werte 4
  // and 8, stelle 0.5 gives f = 0.25 and the result 5.
  for (size_t k = 0; k + 1 < n; ++k) {
    const size_t a = ordnung[k], b = ordnung[k + 1];
    if (stelle <= y[b]) {
      const float f = y[b] > y[a] ? (stelle - y[a]) / (y[b] - y[a]) : 0.0f;
      return werte[a] + (werte[b] - werte[a]) * f;
    }
  }
  return werte[ordnung.back()];
}

void ViskoseKorrekturAnwenden(const ViskoseKorrektur& k, Fluegelergebnis& e) {
  for (int nu = 1; nu <= e.Wirbelzahl; ++nu) {
    e.alpha0[nu] = KorrekturAnStelle(k.y, k.alpha0, e.eta[nu]);
    e.cm0[nu] = KorrekturAnStelle(k.y, k.cm0, e.eta[nu]);
    e.epsEff[nu] = e.verwindung[nu] - e.alpha0[nu];
  }
}

}  // namespace skavio

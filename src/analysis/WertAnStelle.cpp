#include "analysis/WertAnStelle.h"
#include "basis/Winkel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skavio {

float WertAnStelle(float y, const Stationswerte& werte, int N, float s) {
  constexpr float Pi = std::numbers::pi_v<float>;
  if (N < 1 || N > MaxStationen - 2 || !(s > 0.0f)) return 0.0f;
  // a position beyond a tip counts as the tip (asin would give NaN, and NaN has no station)
  const float eta = std::clamp(y / s, -1.0f, 1.0f);
  if (std::isnan(eta)) return 0.0f;
  int k;
  if (eta == 1.0f) {
    k = 0;
  } else if (eta == -1.0f) {
    k = N;
  } else {
    // asin in degrees over the station spacing in degrees gives the station count from the centre
    const float grad = std::asin(eta) * GradProRadGenau;
    k = (N + 1) / 2 - static_cast<int>(std::nearbyint(grad / (180.0f / static_cast<float>(N + 1)) + 0.5f));
  }
  if (k < 0) k = 0;  // only outside the span
  if (k > N) k = N;
  auto etaStation = [N](int j) { return std::cos(static_cast<float>(j) * Pi / static_cast<float>(N + 1)); };
  if (k == 0) {
    const float e1 = etaStation(1);
    return werte[1] * (1.0f - eta) / (1.0f - e1);
  }
  const float ek = etaStation(k);
  const float ek1 = etaStation(k + 1);
  return werte[k] + (werte[k + 1] - werte[k]) * (eta - ek) / (ek1 - ek);
}

}  // namespace skavio

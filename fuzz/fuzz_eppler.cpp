// Eppler airfoil analysis on fuzzed input: a NACA section whose points are moved by the fuzzer (or
// a contour made of raw numbers), with a fuzzed flap, angles, Reynolds numbers and surface codes.
// The analysis refuses the input with a reason or runs; it never crashes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Fuzzhilfe.h"
#include "eppler/EpplerAnalyse.h"

using namespace skavio;

namespace {

struct Leser {
  const uint8_t* p;
  size_t rest;
  uint8_t byte() {
    if (rest == 0) return 0;
    --rest;
    return *p++;
  }
  float zahl() {  // raw single-precision bits
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | byte();
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
  }
  float bereich(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(byte()) / 255.0f; }
};

// NACA 0012 on n points per surface: upper surface trailing edge to nose, lower nose to trailing edge.
void Naca(EpplerEingabe& ein, int m) {
  ein.n = 2 * m + 1;
  for (int i = 0; i <= 2 * m; ++i) {
    const double t = M_PI * std::abs(i - m) / m;
    const double x = 0.5 * (1.0 + std::cos(t));
    const double y = 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                            0.1036 * x * x * x * x);
    ein.x[static_cast<size_t>(i)] = static_cast<float>(x);
    ein.y[static_cast<size_t>(i)] = static_cast<float>(i < m ? y : -y);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  Leser l{daten, groesse};
  EpplerEingabe ein;
  const uint8_t art = l.byte();
  if (art % 4 == 0) {  // a contour of raw numbers
    ein.n = std::min<int>(4 + l.byte() % 60, eppler::MaxPunkte);
    for (int i = 0; i < ein.n; ++i) {
      ein.x[static_cast<size_t>(i)] = l.zahl();
      ein.y[static_cast<size_t>(i)] = l.zahl();
    }
  } else {  // a section with points moved by up to a few percent of the chord
    Naca(ein, 10 + l.byte() % 50);
    const float staerke = static_cast<float>(l.byte()) / 255.0f * 0.05f;
    for (int i = 0; i < ein.n && l.rest > 0; ++i) {
      ein.x[static_cast<size_t>(i)] += staerke * (static_cast<float>(l.byte()) - 127.5f) / 127.5f;
      ein.y[static_cast<size_t>(i)] += staerke * (static_cast<float>(l.byte()) - 127.5f) / 127.5f;
    }
  }
  if (art & 4) {
    ein.klappenLaenge = (art & 8) ? l.zahl() : l.bereich(0.0f, 100.0f);
    ein.klappenAusschlag = (art & 8) ? l.zahl() : l.bereich(-89.0f, 89.0f);
  }
  // one to three angles and one or two Reynolds numbers: every further one runs the same code
  // again; now and then the full store
  const uint8_t winkel = l.byte();
  ein.winkelAnzahl = winkel == 255 ? eppler::MaxWinkel : 1 + winkel % 3;
  for (int w = 0; w < ein.winkelAnzahl; ++w)
    ein.winkel[static_cast<size_t>(w)] = (art & 16) ? l.zahl() : l.bereich(-30.0f, 30.0f);
  const uint8_t re = l.byte();
  ein.reAnzahl = re == 255 ? eppler::MaxRe : 1 + re % 2;
  static const float codes[4] = {0, 5, 7, 9};
  for (int r = 0; r < ein.reAnzahl; ++r) {
    ein.re[static_cast<size_t>(r)] = (art & 32) ? l.zahl() : std::pow(10.0f, l.bereich(3.0f, 7.0f));
    ein.oberflaeche[static_cast<size_t>(r)] = codes[l.byte() % 4];
  }
  EpplerAusgabe aus;
  if (!EpplerAnalyse(ein, aus)) FUZZ_PRUEFE(!aus.fehler.empty());
  return 0;
}

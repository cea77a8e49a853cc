// Speed of the lifting-line kernels and of the solver alone (system, three solves) at N = 127.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "analysis/EllipticIntegrale.h"
#include "analysis/MulthoppKerne.h"
#include "analysis/MulthoppLoeser.h"

namespace {

using namespace skavio;

// One kernel pair for every coupled station pair of a rectangle AR 5 at N = 127: the points the
// solver evaluates, chordwise at the trailing edge and the quarter chord.
void Kernpaare(benchmark::State& state) {
  const int N = 127;
  std::vector<float> eta;
  for (int nu = 1; nu <= N; ++nu)
    for (int n = nu % 2 == 1 ? 2 : 1; n <= N; n += 2)
      eta.push_back(2.5f * static_cast<float>(std::cos(nu * std::numbers::pi / (N + 1)) -
                                              std::cos(n * std::numbers::pi / (N + 1))));
  for (auto _ : state) {
    float summe = 0.0f;
    for (float e : eta) {
      Kernwerte a = Kerne(1.0f, e), b = Kerne(0.25f, e);
      summe += a.G + a.H + b.G + b.H;
    }
    benchmark::DoNotOptimize(summe);
  }
  state.counters["kernels"] =
      benchmark::Counter(static_cast<double>(2 * eta.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void Vollstaendig(benchmark::State& state) {
  double ks2 = 1e-12;
  for (auto _ : state) {
    Vollstaendige v = VollstaendigeIntegrale(1.0 - ks2, ks2);
    benchmark::DoNotOptimize(v);
    ks2 = ks2 < 0.5 ? ks2 * 1.7 : 1e-12;
  }
}

// Swept tapered wing built directly: chord 0.3 -> 0.12 m, leading edge 0.45 m back at the tips.
MulthoppEingabe Pfeilfluegel(int N) {
  MulthoppEingabe ein;
  ein.N = N;
  ein.b = 2.4f;
  for (int nu = 1; nu <= N; ++nu) {
    const float y = std::fabs(static_cast<float>(std::cos(nu * std::numbers::pi / (N + 1))));
    ein.xNase[nu] = 0.45f * y;
    ein.xEnde[nu] = ein.xNase[nu] + 0.3f - 0.18f * y;
  }
  ein.AR = 2.4f * 2.4f / 0.504f;
  ein.lu = 0.2229f;
  ein.XC = 0.2486f;
  return ein;
}

struct Still : SkriptInteraktion {
  void fortschritt(const std::string&, int, int) override {}
};

void Loeser(benchmark::State& state) {
  const MulthoppEingabe ein = Pfeilfluegel(static_cast<int>(state.range(0)));
  Still ui;
  long sweeps = 0;
  for (auto _ : state) {
    MulthoppErgebnis aus;  // cold start
    sweeps += MulthoppLoeser(ein, aus, ui).sweeps;
    benchmark::DoNotOptimize(aus.CA);
  }
  state.counters["sweeps"] =
      benchmark::Counter(static_cast<double>(sweeps), benchmark::Counter::kAvgIterations);
}

// A wing no builder draws but the file reader accepts: 0,6 m span, the chord growing to 60 m at the
// tips, so that the trailing edge between the outer stations is swept all but 90 degrees and the
// sweep function's integrals have a near-singular end.
void LoeserSteileHinterkante(benchmark::State& state) {
  MulthoppEingabe ein = Pfeilfluegel(static_cast<int>(state.range(0)));
  ein.b = 0.6f;
  for (int nu = 1; nu <= ein.N; ++nu) {
    const float y = std::fabs(static_cast<float>(std::cos(nu * std::numbers::pi / (ein.N + 1))));
    ein.xNase[nu] = 0.0f;
    ein.xEnde[nu] = 0.2f + 60.0f * std::pow(y, 8.0f);
  }
  ein.AR = 0.6f * 0.6f / 4.0f;
  ein.lu = 5.0f;
  ein.XC = 2.0f;
  Still ui;
  for (auto _ : state) {
    MulthoppErgebnis aus;
    MulthoppLoeser(ein, aus, ui);
    benchmark::DoNotOptimize(aus.CA);
  }
}

}  // namespace

BENCHMARK(LoeserSteileHinterkante)->Arg(15)->Arg(127)->Unit(benchmark::kMillisecond);
BENCHMARK(Kernpaare)->Unit(benchmark::kMicrosecond);
BENCHMARK(Vollstaendig);
BENCHMARK(Loeser)->Arg(31)->Arg(127)->Unit(benchmark::kMicrosecond);

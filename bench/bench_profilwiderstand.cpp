// Speed of the profile drag at the stations of the example wing (one Eppler analysis per station,
// spread over the cores) at N = 31 and N = 127, and the same on one thread for comparison; the speed
// polar of 20 points at N = 31 and of 23 points at N = 127; a mass edit with the profile drag
// computed automatically at N = 127 (one frame at 60 Hz is 16 ms).
#include <benchmark/benchmark.h>

#include "analysis/Fluegelberechnung.h"
#include "analysis/Geschwindigkeitspolare.h"
#include "analysis/Profilwiderstaende.h"
#include "wing/Fluegeldatei.h"

namespace {

using namespace skavio;

struct Beispiel {
  Fluegelzustand z;
  Fluegelergebnis e;
};

// The example wing shipped with the program, calculated at N stations.
Beispiel Beispielfluegel(int N) {
  Beispiel b;
  SkriptInteraktion ui;
  b.z.profilVerzeichnis = SKAVIO_AIRFOILS;
  FluegelLaden(std::string(SKAVIO_AIRFOILS) + "/../Beispiele/Nurfluegel.flg", b.z, ui, [] {});
  b.z.Wirbelzahl = N;
  Fluegelberechnung(b.z, b.e, ui);
  return b;
}

void Profilwiderstand(benchmark::State& state) {
  Beispiel b = Beispielfluegel(static_cast<int>(state.range(0)));
  ProfilwiderstandsVorgaben v;
  v.faeden = static_cast<int>(state.range(1));
  SkriptInteraktion ui;
  for (auto _ : state) {
    Profilwiderstaende(b.z, b.e, v, ui);
    benchmark::DoNotOptimize(b.e.CWG);
  }
  state.counters["CWP"] = b.e.CWP;
}

// CA 0.1, 0.15, ... 1.05: 20 points, each a trim and the profile drag of every station.
void Polare20(benchmark::State& state) {
  Beispiel b = Beispielfluegel(31);
  Polarvorgaben v;
  v.stellen = PolarStellen(0.1f, 1.05f, 0.05f);
  v.faeden = static_cast<int>(state.range(0));
  int ok = 0;
  for (auto _ : state) {
    const Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(b.z, v);
    ok = 0;
    for (const auto& q : p.punkte) ok += q.status == Punktstatus::Ok;
    benchmark::DoNotOptimize(p.besteGleitzahl);
  }
  state.counters["Punkte"] = static_cast<double>(v.stellen.size());
  state.counters["ok"] = ok;
}

// CA 0.1, 0.15, ... 1.2 at N = 127: 23 points.
void Polare23(benchmark::State& state) {
  Beispiel b = Beispielfluegel(127);
  Polarvorgaben v;
  v.stellen = PolarStellen(0.1f, 1.2f, 0.05f);
  v.Wirbelzahl = 127;
  for (auto _ : state) {
    const Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(b.z, v);
    benchmark::DoNotOptimize(p.besteGleitzahl);
  }
  state.counters["Punkte"] = static_cast<double>(v.stellen.size());
}

// A confirmed mass edit with "automatisch" ticked: the wing calculation at the new mass, then the
// profile drag of every station, on the same wing state from one edit to the next (as the main
// window keeps it). The mass changes every time, so every edit is a new calculation.
void Massenaenderung(benchmark::State& state) {
  Beispiel b = Beispielfluegel(127);
  ProfilwiderstandsVorgaben v;
  v.faeden = static_cast<int>(state.range(0));
  SkriptInteraktion ui;
  Profilwiderstaende(b.z, b.e, v, ui);  // the wing as it stands before the first edit
  const float masse = b.z.masse;
  for (auto _ : state) {
    b.z.masse = b.z.masse == masse ? 1.1f * masse : masse;
    Fluegelberechnung(b.z, b.e, ui);
    Profilwiderstaende(b.z, b.e, v, ui);
    benchmark::DoNotOptimize(b.e.CWG);
  }
  state.counters["CWP"] = b.e.CWP;
}

}  // namespace

BENCHMARK(Massenaenderung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(Polare23)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Polare20)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// second argument: threads (0 = one per core)
BENCHMARK(Profilwiderstand)
    ->Args({31, 0})
    ->Args({127, 0})
    ->Args({31, 1})
    ->Args({127, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

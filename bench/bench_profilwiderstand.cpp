// Speed of the profile drag at the stations of the example wing (one Eppler analysis per station,
// spread over the cores) at N = 31 and N = 127, and the same on one thread for comparison; the speed
// polar of 20 points at N = 31 and of 23 points at N = 127 (target: 100 ms wall); a mass edit with
// the profile drag computed automatically at N = 127 (target: one frame at 60 Hz, 16 ms CPU).
#include <benchmark/benchmark.h>

#include "analysis/Fluegelberechnung.h"
#include "analysis/Geschwindigkeitspolare.h"
#include "analysis/Neuberechnung.h"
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

// Without a store of panel solutions, as the command line computes it: every contour is solved.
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

// CA 0.1, 0.15, ... 1.2 at N = 127: 23 points. Argument 1: as the window starts it, with the main
// window's store of panel solutions, which holds the station contours of the wing it shows;
// 0: a store for this polar only (as the command line), every contour solved once per polar.
void Polare23(benchmark::State& state) {
  Beispiel b = Beispielfluegel(127);
  Panelvorrat fenster;
  ProfilwiderstandsVorgaben w;
  w.vorrat = &fenster;
  SkriptInteraktion ui;
  Profilwiderstaende(b.z, b.e, w, ui);  // the drags the window shows before the polar is opened
  Polarvorgaben v;
  v.stellen = PolarStellen(0.1f, 1.2f, 0.05f);
  v.Wirbelzahl = 127;
  if (state.range(0) != 0) v.vorrat = &fenster;
  for (auto _ : state) {
    const Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(b.z, v);
    benchmark::DoNotOptimize(p.besteGleitzahl);
  }
  state.counters["Punkte"] = static_cast<double>(v.stellen.size());
}

// A confirmed mass edit with "automatisch" ticked, through the recompute path of the main window:
// the wing calculation at the new mass, then the profile drag of every station, on the same wing
// state and with the same store of panel solutions from one edit to the next (as the main window
// keeps them). The mass changes every time, so every edit is a new calculation.
void Massenaenderung(benchmark::State& state) {
  Beispiel b = Beispielfluegel(127);
  Panelvorrat fenster;
  Neuberechnungsvorgaben n;
  n.profilwiderstand = true;
  n.widerstand.faeden = static_cast<int>(state.range(0));
  n.widerstand.vorrat = &fenster;
  SkriptInteraktion ui;
  Neuberechnen(b.z, b.e, n, ui);  // the wing as it stands before the first edit
  const float masse = b.z.masse;
  for (auto _ : state) {
    n.flugwerte = {{Flugfeld::Masse, b.z.masse == masse ? 1.1f * masse : masse}};
    Neuberechnen(b.z, b.e, n, ui);
    benchmark::DoNotOptimize(b.e.CWG);
  }
  state.counters["CWP"] = b.e.CWP;
}

}  // namespace

BENCHMARK(Massenaenderung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(Polare23)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(Polare20)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// second argument: threads (0 = one per core)
BENCHMARK(Profilwiderstand)
    ->Args({31, 0})
    ->Args({127, 0})
    ->Args({31, 1})
    ->Args({127, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Speed of the trim by a flap group at a fixed cg on the example wings at N = 31: one trim of the
// flying wing (elevons: group 1) at CA 0.5 without and with the profile drag of every station, and
// the group-trimmed speed polar of 20 points (CA 0.1 ... 1.05) of each example wing beside the
// ordinary cg-trimmed one. The polars report wall time and the CPU time of the whole process (the
// points run on the cores), which a loaded machine disturbs far less than the wall time.
#include <benchmark/benchmark.h>

#include "analysis/Fluegelberechnung.h"
#include "analysis/Geschwindigkeitspolare.h"
#include "analysis/Klappentrimm.h"
#include "analysis/Profilwiderstaende.h"
#include "wing/Fluegeldatei.h"

namespace {

using namespace skavio;

constexpr float Schwerpunkt = 0.24f;  // m, where the example wing trims at about 10 m/s

const char* const Beispiele[] = {"Nurfluegel", "Brettnurfluegel", "Pfeilnurfluegel"};

Fluegelzustand Beispielfluegel(const char* name = "Nurfluegel") {
  Fluegelzustand z;
  SkriptInteraktion ui;
  z.profilVerzeichnis = SKAVIO_AIRFOILS;
  FluegelLaden(std::string(SKAVIO_AIRFOILS) + "/../Beispiele/" + name + ".flg", z, ui, [] {});
  z.Wirbelzahl = 31;
  return z;
}

// The cg of the wing's own trim (as the speed polar window prefills it).
float EigenerSchwerpunkt(const Fluegelzustand& basis) {
  Fluegelzustand z = basis;
  auto e = std::make_unique<Fluegelergebnis>();
  SkriptInteraktion ui;
  Fluegelberechnung(z, *e, ui);
  return e->XD;
}

// argument: 1 with the profile drag of every station
void KlappentrimmEinPunkt(benchmark::State& state) {
  const Fluegelzustand basis = Beispielfluegel();
  KlappentrimmVorgaben v;
  v.gruppe = 1;
  v.XD = Schwerpunkt;
  v.ziel = 0.5f;
  SkriptInteraktion ui;
  Klappentrimm k;
  for (auto _ : state) {
    Fluegelzustand z = basis;
    auto e = std::make_unique<Fluegelergebnis>();
    k = KlappenTrimmen(z, *e, v, ui);
    if (state.range(0)) Profilwiderstaende(z, *e, ProfilwiderstandsVorgaben{}, ui);
    benchmark::DoNotOptimize(e->CWG);
  }
  state.counters["beta"] = k.beta;
  state.counters["Rechnungen"] = k.rechnungen;
}

// arguments: the example wing (index of Beispiele); 1 trimmed by group 1 at the wing's own cg, 0 by
// moving the cg
void Polare20(benchmark::State& state) {
  const Fluegelzustand z = Beispielfluegel(Beispiele[state.range(0)]);
  Polarvorgaben v;
  v.stellen = PolarStellen(0.1f, 1.05f, 0.05f);
  if (state.range(1))
    v.klappentrimm = Polartrimmung{1, EigenerSchwerpunkt(z), -KlappentrimmBereich, KlappentrimmBereich};
  int ok = 0;
  for (auto _ : state) {
    const Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(z, v);
    ok = 0;
    for (const auto& q : p.punkte) ok += q.status == Punktstatus::Ok;
    benchmark::DoNotOptimize(p.besteGleitzahl);
  }
  state.counters["Punkte"] = static_cast<double>(v.stellen.size());
  state.counters["ok"] = ok;
}

}  // namespace

BENCHMARK(KlappentrimmEinPunkt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Polare20)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

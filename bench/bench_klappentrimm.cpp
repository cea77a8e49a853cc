// Speed of the trim by a flap group at a fixed cg on the example wing (elevons: group 1) at N = 31:
// one trim at CA 0.5 without and with the profile drag of every station, and the group-trimmed
// speed polar of 20 points (CA 0.1 ... 1.05) beside the ordinary cg-trimmed one.
#include <benchmark/benchmark.h>

#include "analysis/Fluegelberechnung.h"
#include "analysis/Geschwindigkeitspolare.h"
#include "analysis/Klappentrimm.h"
#include "analysis/Profilwiderstaende.h"
#include "wing/Fluegeldatei.h"

namespace {

using namespace skavio;

constexpr float Schwerpunkt = 0.24f;  // m, where the example wing trims at about 10 m/s

Fluegelzustand Beispielfluegel() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  z.profilVerzeichnis = SKAVIO_AIRFOILS;
  FluegelLaden(std::string(SKAVIO_AIRFOILS) + "/../Beispiele/Nurfluegel.flg", z, ui, [] {});
  z.Wirbelzahl = 31;
  return z;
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

// argument: 1 trimmed by the group, 0 by moving the cg
void Polare20(benchmark::State& state) {
  const Fluegelzustand z = Beispielfluegel();
  Polarvorgaben v;
  v.stellen = PolarStellen(0.1f, 1.05f, 0.05f);
  if (state.range(0))
    v.klappentrimm = Polartrimmung{1, Schwerpunkt, -KlappentrimmBereich, KlappentrimmBereich};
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
BENCHMARK(Polare20)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

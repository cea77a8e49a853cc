// Speed of the wing calculation (stations, three Gauss-Seidel solves, estimates) from a cold start.
#include <benchmark/benchmark.h>

#include "basis/Interaktion.h"

#include "analysis/Fluegelberechnung.h"
#include "analysis/MulthoppLoeser.h"
#include "basis/Zahltext.h"
#include "wing/NeuerFluegel.h"

namespace {

using namespace skavio;

// Times Fluegelberechnung at four values of Wirbelzahl for the standard wing and a swept one.
// Standardfluegel supplies the starting state, the Nurfluegel without parameters overwrites its
// tables and target, and Rechne repeats the calculation on its own copy. The overload of
// Nurfluegel that takes a benchmark state only passes that wing to Rechne.
Fluegelzustand Standardfluegel() {
  Fluegelzustand z;
  StilleInteraktion ui;
  NeuerFluegel(z, ui);
  return z;
}

// Swept (LE 0.45 m back at the tips), tapered 0.30 -> 0.14 m, twisted -4 deg, flaps outside.
Fluegelzustand Nurfluegel() {
  Fluegelzustand z = Standardfluegel();
  struct K {
    const char *y, *x, *t, *w, *profil, *a0, *cm0;
  };
  const K knicke[5] = {{"-1,2", "0,45", "0,14", "-4", "naca0012.dat", "0", "0"},
                       {"-0,5", "0,18", "0,24", "-1", "strak", "0", "0"},
                       {"0", "0", "0,3", "0", "naca2412.dat", "-2", "-0,05"},
                       {"0,5", "0,18", "0,24", "-1", "strak", "0", "0"},
                       {"1,2", "0,45", "0,14", "-4", "naca0012.dat", "0", "0"}};
  // One row more than there are entries: row 0 is left alone, and the five stations and four flap
  // fields start at row 1.
  z.fluegelliste.setzeZeilenzahl(6);
  z.klappenliste.setzeZeilenzahl(5);
  for (int r = 1; r <= 5; ++r) {
    const K& k = knicke[r - 1];
    const char* zellen[9] = {k.y, k.x, "0", k.t, k.w, "75", k.profil, k.a0, k.cm0};
    for (int c = 0; c < 9; ++c) z.fluegelliste.setzeZelle(c, r, zellen[c]);
    // Columns 9 to 69 repeat the cells of row 1 at every station; for r = 1 each cell is written
    // back to itself.
    for (int c = 9; c < 70; ++c) z.fluegelliste.setzeZelle(c, r, z.fluegelliste.zelle(c, 1));
  }
  // The fields join end to end at the kink stations above: -1,2 to -0,5, then 0, 0,5 and 1,2. A
  // kink moved there has to be moved here too.
  const char* klappen[4][7] = {{"1", "-1,2", "20", "-0,5", "25", "0", "-3"},
                               {"2", "-0,5", "0", "0", "0", "0", "0"},
                               {"3", "0", "0", "0,5", "0", "0", "0"},
                               {"4", "0,5", "25", "1,2", "20", "0", "-3"}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 0; c < 7; ++c) z.klappenliste.setzeZelle(c, r, klappen[r - 1][c]);
  z.ziel = Auslegungsziel::Stabilitaetsmass;
  z.SM = 5.0f;
  return z;
}

void Rechne(benchmark::State& state, Fluegelzustand z) {
  z.Wirbelzahl = static_cast<int>(state.range(0));
  // One result object serves all runs, which is why gamma and mue are cleared inside the loop.
  Fluegelergebnis e;
  StilleInteraktion ui;
  long sweeps = 0;
  for (auto _ : state) {
    e.gamma.fill(0.0f);  // cold start: no solution left from the previous run
    e.mue.fill(0.0f);
    sweeps += Fluegelberechnung(z, e, ui).sweeps;
    benchmark::DoNotOptimize(e.CA);
  }
  // kAvgIterations divides the sum by the number of iterations, so the counter shows the sweeps of
  // one calculation.
  state.counters["sweeps"] =
      benchmark::Counter(static_cast<double>(sweeps), benchmark::Counter::kAvgIterations);
  state.counters["solver_bytes"] = static_cast<double>(MulthoppArbeitsspeicher());
}

void Standard(benchmark::State& s) {
  Rechne(s, Standardfluegel());
}
void Nurfluegel(benchmark::State& s) {
  Rechne(s, Nurfluegel());
}

}  // namespace

BENCHMARK(Standard)->Arg(15)->Arg(31)->Arg(63)->Arg(127)->Unit(benchmark::kMicrosecond);
BENCHMARK(Nurfluegel)->Arg(15)->Arg(31)->Arg(63)->Arg(127)->Unit(benchmark::kMicrosecond);

// Speed of the twist design for the example wings at 31 stations: one lifting-line run per twist
// unknown and one with all twists 0, the small least-squares problem, and the check run.
#include <benchmark/benchmark.h>

#include <string>

#include "basis/Interaktion.h"

#include "analysis/Fluegelberechnung.h"
#include "analysis/Verwindungsentwurf.h"
#include "wing/Fluegeldatei.h"

namespace {

using namespace skavio;

// The example wing, with the margin it has at CA 0.4 as the design target (always reachable).
void Entwurf(benchmark::State& state, const std::string& name) {
  Fluegelzustand z;
  StilleInteraktion ui;
  if (!FluegelLaden(std::string(SKAVIO_AIRFOILS) + "/../Beispiele/" + name, z, ui, [] {})) {
    state.SkipWithError("Beispielflügel nicht gefunden");
    return;
  }
  z.Wirbelzahl = 31;
  z.ziel = Auslegungsziel::CA;
  z.CA = 0.4f;
  Fluegelergebnis e;
  Fluegelberechnung(z, e, ui);
  Verwindungsvorgabe v;
  v.CA = 0.4f;
  v.exponent = 1.0f;
  v.SM = e.SM;
  v.bezugswert = Verwindungsbezugswert(z, Verwindungsbezug::Mittel);
  for (auto _ : state) {
    const Verwindungsentwurf r = VerwindungEntwerfen(z, v);
    if (!r.fehler.empty()) state.SkipWithError(r.fehler.c_str());
    benchmark::DoNotOptimize(r.e);
  }
}

}  // namespace

BENCHMARK_CAPTURE(Entwurf, Nurfluegel, std::string("Nurfluegel.flg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurf, Pfeilnurfluegel, std::string("Pfeilnurfluegel.flg"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurf, Brettnurfluegel, std::string("Brettnurfluegel.flg"))
    ->Unit(benchmark::kMillisecond);

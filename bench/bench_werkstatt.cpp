// Speed of the workshop outputs on the example wing (data/Beispiele/Nurfluegel.flg): the rib sheet
// (a rib every 50 mm of the right half, sheeting, two spar slots, jig foot) with its DXF text, and the
// hot-wire path of the outer panel.
#include <benchmark/benchmark.h>

#include "basis/Interaktion.h"

#include "werkstatt/Heissdraht.h"
#include "werkstatt/Rippen.h"
#include "wing/Fluegeldatei.h"

namespace {

using namespace skavio;

Fluegelzustand Beispielfluegel() {
  Fluegelzustand z;
  z.profilVerzeichnis = SKAVIO_AIRFOILS;
  StilleInteraktion ui;
  if (!FluegelLaden(std::filesystem::path(SKAVIO_AIRFOILS) / ".." / "Beispiele" / "Nurfluegel.flg", z, ui,
                    [] {}))
    throw std::runtime_error("example wing not found");
  return z;
}

void BM_Rippenblatt(benchmark::State& state) {
  const Fluegelzustand z = Beispielfluegel();
  werkstatt::Rippenvorgaben v;
  v.name = "Nurfluegel";
  v.beplankung = 1.5;
  v.holme = {{25, 6, 5, werkstatt::Holmseite::beide}, {65, 4, 3, werkstatt::Holmseite::oben}};
  v.helling = 5;
  const auto stellen = werkstatt::RippenstellenAbstand(z.fluegelliste, 50);
  for (auto _ : state) {
    const auto rippen = werkstatt::RippenErzeugen(z.fluegelliste, stellen, v);
    benchmark::DoNotOptimize(werkstatt::DxfText(werkstatt::Rippenblatt(rippen)));
  }
  state.counters["Rippen"] = static_cast<double>(stellen.size());
}
BENCHMARK(BM_Rippenblatt)->Unit(benchmark::kMillisecond);

void BM_Heissdrahtpfad(benchmark::State& state) {
  const Fluegelzustand z = Beispielfluegel();
  werkstatt::Schneidevorgaben v;
  v.feld = 4;
  v.schnittfuge = 0.8;
  v.beplankung = 0.6;
  v.punkte = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto p = werkstatt::HeissdrahtPfad(z.fluegelliste, v);
    benchmark::DoNotOptimize(werkstatt::GCodeText(p, v));
  }
}
BENCHMARK(BM_Heissdrahtpfad)->Arg(151)->Arg(1001)->Unit(benchmark::kMillisecond);

}  // namespace

// The parts of the XFoil coupling that run in this program: section airfoils, marker data, command
// file and the evaluation of the polar files. XFoil's own time is not measured.
#include <benchmark/benchmark.h>

#include "basis/Interaktion.h"

#include <filesystem>

#include "analysis/Fluegelberechnung.h"
#include "basis/Textdatei.h"
#include "wing/Fluegeldatei.h"
#include "xfoil/Markierungsprofile.h"
#include "xfoil/XFoilBefehle.h"

namespace {

using namespace skavio;
namespace fs = std::filesystem;

struct Beispiel {
  Fluegelzustand z;
  Fluegelergebnis e;
  Beispiel() {
    SkriptInteraktion ui;
    const fs::path datei = fs::path(SKAVIO_AIRFOILS).parent_path() / "Beispiele" / "Nurfluegel.flg";
    FluegelLaden(datei, z, ui, [] {});
    z.profilVerzeichnis = SKAVIO_AIRFOILS;
    Fluegelberechnung(z, e, ui);
  }
};

const Beispiel& Fluegel() {
  static const Beispiel b;
  return b;
}

void BM_ProfilAufStationen(benchmark::State& state) {
  const auto zeilen = LeseZeilen(fs::path(SKAVIO_AIRFOILS) / "naca2412.dat");
  StilleInteraktion ui;
  XFoilProfil y{};
  for (auto _ : state) {
    ProfilAufStationen(zeilen, y, ui);
    benchmark::DoNotOptimize(y);
  }
}
BENCHMARK(BM_ProfilAufStationen);

// Section airfoils (files read from disk) and marker data for n markers at the lifting-line stations.
void BM_Markierungsprofile(benchmark::State& state) {
  const Beispiel& b = Fluegel();
  const auto liste = *MarkierungenAnStuetzstellen(static_cast<int>(state.range(0)), b.z.halbspannweite());
  StilleInteraktion ui;
  for (auto _ : state) {
    auto dateien = ErzeugeMarkierungsprofile(b.z.fluegelliste, b.z.profilVerzeichnis, liste, ui);
    auto daten = BerechneMarkierungsdaten(b.z, liste, SichereAusgangswerte(b.e));
    benchmark::DoNotOptimize(dateien);
    benchmark::DoNotOptimize(daten);
  }
}
BENCHMARK(BM_Markierungsprofile)->Arg(7)->Arg(31)->Arg(127)->Unit(benchmark::kMicrosecond);

// Command file and evaluation of n polar files of five points each.
void BM_BefehleUndAuswertung(benchmark::State& state) {
  const Beispiel& b = Fluegel();
  const auto liste = *MarkierungenAnStuetzstellen(static_cast<int>(state.range(0)), b.z.halbspannweite());
  const auto daten = BerechneMarkierungsdaten(b.z, liste, SichereAusgangswerte(b.e));
  std::vector<std::string> polar(12, " header");
  for (int p = 0; p < 5; ++p)
    polar.push_back("   " + std::to_string(0.5 * p) +
                    "   0.5366   0.00899  -0.00505  -0.0597   0.7234   1.0000");
  XFoilParameter par;
  for (auto _ : state) {
    auto befehle = ErzeugeXFoilBefehle(daten, par);
    for (size_t i = 0; i < daten.size(); ++i) {
      std::vector<XFoilPolarpunkt> punkte;
      LiesPolare(polar, punkte);
      Markierungsergebnis r;
      Auswerten(1.0f, punkte, static_cast<int>(i) + 1, r);
      benchmark::DoNotOptimize(r);
    }
    benchmark::DoNotOptimize(befehle);
  }
}
BENCHMARK(BM_BefehleUndAuswertung)->Arg(7)->Arg(127)->Unit(benchmark::kMicrosecond);

}  // namespace

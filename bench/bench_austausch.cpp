// Speed of the exchange files for the example wing: building the AVL and XFLR5 files in memory,
// writing them with their airfoil files, and reading the plane file back into a new wing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "basis/Interaktion.h"

#include "analysis/Fluegelberechnung.h"
#include "austausch/AvlExport.h"
#include "austausch/Xflr5.h"
#include "wing/Fluegeldatei.h"

namespace {

using namespace skavio;
namespace fs = std::filesystem;

struct Beispiel {
  Fluegelzustand z;
  Fluegelergebnis e;
  fs::path ordner;
  Beispiel() {
    StilleInteraktion ui;
    z.profilVerzeichnis = SKAVIO_AIRFOILS;
    FluegelLaden(fs::path(SKAVIO_AIRFOILS).parent_path() / "Beispiele" / "Nurfluegel.flg", z, ui,
                 [&] { Fluegelberechnung(z, e, ui); });
    ordner = fs::temp_directory_path() / "skavio_bench_austausch";
    fs::create_directories(ordner);
  }
};

Beispiel& B() {
  static Beispiel b;
  return b;
}

void BM_AvlBilden(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(AvlBilden(B().z, B().e, "Nurfluegel"));
}
BENCHMARK(BM_AvlBilden)->Unit(benchmark::kMicrosecond);

void BM_AvlExportieren(benchmark::State& s) {
  for (auto _ : s)
    benchmark::DoNotOptimize(AvlExportieren(B().ordner / "Nurfluegel.avl", B().z, B().e, true));
}
BENCHMARK(BM_AvlExportieren)->Unit(benchmark::kMicrosecond);

void BM_Xflr5Bilden(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(Xflr5Bilden(B().z, B().e, "Nurfluegel"));
}
BENCHMARK(BM_Xflr5Bilden)->Unit(benchmark::kMicrosecond);

void BM_Xflr5Exportieren(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(Xflr5Exportieren(B().ordner / "Nurfluegel.xml", B().z, B().e));
}
BENCHMARK(BM_Xflr5Exportieren)->Unit(benchmark::kMicrosecond);

// Reading includes looking up and smoothing the airfoils of the shipped folder.
void BM_Xflr5Importieren(benchmark::State& s) {
  Xflr5Exportieren(B().ordner / "Nurfluegel.xml", B().z, B().e);
  for (auto _ : s) {
    std::vector<std::string> hinweise;
    benchmark::DoNotOptimize(
        Xflr5Importieren(B().ordner / "Nurfluegel.xml", Fluegelzustand{}, SKAVIO_AIRFOILS, hinweise));
  }
}
BENCHMARK(BM_Xflr5Importieren)->Unit(benchmark::kMicrosecond);

}  // namespace

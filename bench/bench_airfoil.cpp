// Speed of the airfoil operations that run once per airfoil built into the wing.
#include <benchmark/benchmark.h>

#include <string>

#include "airfoil/Airfoils.h"
#include "airfoil/Naca.h"

namespace {

skavio::TAirfoil Naca2412() {
  skavio::TAirfoil a;
  a.LoadFromDat(std::string(SKAVIO_TEST_DATA) + "/airfoil_naca2412.dat");  // 160 points
  return a;
}

// The five-pass smoothing of a 160-point airfoil into the 61-point form (target: under 1 ms).
void BM_Smooth60(benchmark::State& state) {
  const skavio::TAirfoil a = Naca2412();
  for (auto _ : state) {
    skavio::TAirfoil r = a.Smooth(60);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Smooth60)->Unit(benchmark::kMicrosecond);

void BM_ComputeCharacteristics160(benchmark::State& state) {
  skavio::TAirfoil a = Naca2412();
  for (auto _ : state) {
    a.ComputeCharacteristics();
    benchmark::DoNotOptimize(a.Characteristic(4));
  }
}
BENCHMARK(BM_ComputeCharacteristics160)->Unit(benchmark::kMicrosecond);

void BM_ComputeCharacteristics61(benchmark::State& state) {
  skavio::TAirfoil a = Naca2412().Smooth(60);
  for (auto _ : state) {
    a.ComputeCharacteristics();
    benchmark::DoNotOptimize(a.Characteristic(4));
  }
}
BENCHMARK(BM_ComputeCharacteristics61)->Unit(benchmark::kMicrosecond);

// Generating a NACA section (reflexed five-digit line, closed edge) at the chosen point count.
void BM_NacaProfil(benchmark::State& state) {
  const int punkte = static_cast<int>(state.range(0));
  for (auto _ : state) {
    skavio::TAirfoil a = skavio::NacaProfil("23112", punkte, true);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_NacaProfil)->Arg(121)->Arg(2499)->Unit(benchmark::kMicrosecond);

}  // namespace

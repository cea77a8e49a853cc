// Speed of the airfoil operations that run once per airfoil built into the wing.
#include <benchmark/benchmark.h>

#include <string>

#include "airfoil/Airfoils.h"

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

} // namespace

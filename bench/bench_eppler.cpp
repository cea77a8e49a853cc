// Speed of the Eppler analysis: one call with 14 angles and 5 Reynolds numbers on a 61-point
// airfoil, the polar -10 ... 10 step 0.5 (41 angles) at five Reynolds numbers through the
// polar driver, and the same with a flap and on XFoil's 160-point contour.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "basis/Interaktion.h"
#include "eppler/EpplerAnalyse.h"
#include "eppler/Polare.h"

using namespace skavio;

namespace {

// Times the Eppler analysis at two levels on contours from the test data. Lies reads a contour
// before the timing loop; EinAufruf copies it into one input block and calls EpplerAnalyse
// directly, while Polare41 passes the points to EpplerPolare with settings given as text. The
// registrations at the end choose file and flap length.
struct Kontur {
  std::vector<float> x, y;
};

Kontur Lies(const std::string& datei) {
  std::ifstream f(std::string(SKAVIO_TEST_DATA) + "/" + datei);
  std::string name;
  // Drops the first line as text; a name left in the stream would end the number loop below before
  // the first point.
  std::getline(f, name);
  Kontur k;
  double x, y;
  while (f >> x >> y) {
    k.x.push_back(static_cast<float>(x));
    k.y.push_back(static_cast<float>(y));
  }
  return k;
}

void EinAufruf(benchmark::State& state, const char* datei, float klappe) {
  const Kontur k = Lies(datei);
  auto ein = std::make_unique<EpplerEingabe>();
  ein->n = static_cast<int>(k.x.size());
  for (int i = 0; i < ein->n; ++i) {
    ein->x[i] = k.x[i];
    ein->y[i] = k.y[i];
  }
  ein->klappenLaenge = klappe;
  // The deflection is 10 in every case; only the flap length differs, 0 or 25.
  ein->klappenAusschlag = 10.0f;
  ein->winkelAnzahl = 14;
  // Angles -4 to 9 in steps of 1: i = 13 gives -4 + 13 = 9.
  for (int i = 0; i < 14; ++i) ein->winkel[i] = -4.0f + static_cast<float>(i);
  ein->reAnzahl = 5;
  const float re[5] = {60000, 100000, 200000, 400000, 800000};
  for (int r = 0; r < 5; ++r) ein->re[r] = re[r];
  auto aus = std::make_unique<EpplerAusgabe>();
  for (auto _ : state) {
    EpplerAnalyse(*ein, *aus);
    benchmark::DoNotOptimize(aus->cw[13][4]);
  }
}

void Polare41(benchmark::State& state, const char* datei, const char* klappe) {
  const Kontur k = Lies(datei);
  PolarEinstellungen e;
  e.ersterWinkel = "-10";
  e.letzterWinkel = "10";
  // Decimal comma in the text; from -10 to 10 this makes 20 / 0.5 + 1 = 41 angles, indices 0 to
  // 40.
  e.schrittweite = "0,5";
  e.reZellen = {"100000", "200000", "500000", "1000000", "2000000"};
  e.klappenLaenge = klappe;
  e.klappenAusschlag = "10";
  EpplerPolare polare;
  SkriptInteraktion si;
  for (auto _ : state) {
    polare.Berechnen("Profil", k.x, k.y, e, si);
    // The Reynolds number is the first index here and the angle the second, the reverse of
    // EinAufruf: [4][40] is Re 2000000 at angle 10.
    benchmark::DoNotOptimize(polare.PolarErgebnis().cw[4][40]);
  }
}

}  // namespace

BENCHMARK_CAPTURE(EinAufruf, naca2412_61_14Winkel_5Re, "eppler_naca2412_61.dat", 0.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EinAufruf, naca2412_61_Klappe25, "eppler_naca2412_61.dat", 25.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EinAufruf, naca2412_160Punkte, "eppler_naca2412.dat", 0.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polare41, naca2412_61_41Winkel_5Re, "eppler_naca2412_61.dat", "0")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polare41, naca2412_160_41Winkel_5Re, "eppler_naca2412.dat", "0")
    ->Unit(benchmark::kMillisecond);

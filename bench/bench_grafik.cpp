// Speed of the main chart: the full redraw with every curve shown, and one step of a bar drag.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <numbers>

#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"
#include "graphics/Hauptgrafik.h"
#include "graphics/Profilschnitt.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;

namespace {

// Times the drawing of the main chart and the airfoil section without a wing calculation. Fluegel
// supplies a wing with many curves switched on, and Ergebnis fills a result from sines and
// cosines. Each benchmark calls QtBereit first, since Qt needs its application object before fonts
// are used; the chart benchmarks then set the scale and draw once before the loop.
void QtBereit() {
  // The initialiser runs on the first call only, so all benchmarks share one application object.
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv after its constructor, so they must be
    // static.
    static int argc = 1;
    static char name[] = "bench_grafik";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

Fluegelzustand Fluegel() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  z.klappenliste.setzeZelle(KL::TL, 2, "20");
  z.klappenliste.setzeZelle(KL::TR, 2, "30");
  for (int nr : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 17, 18, 19, 25}) z.anzeige[nr] = true;
  z.balkenAlsKreuz = true;
  z.balkenPosition = 0.1f;
  return z;
}

Fluegelergebnis Ergebnis(int N) {
  Fluegelergebnis e;
  e.Wirbelzahl = N;
  e.halbspannweite = 0.5f;
  e.v_einsatz = 10.0f;
  for (int nu = 0; nu <= N + 1; ++nu) {
    // Cosine spacing with both tips included: for N = 31, nu = 0 gives eta 0.5, nu = 16 gives 0
    // and nu = 32 gives -0.5.
    const float w = static_cast<float>(nu * std::numbers::pi / (N + 1));
    e.eta[nu] = 0.5f * std::cos(w);
    e.re[nu] = 140000.0f;
    // The tips get only eta and re; their other values stay as the result object was created.
    if (nu == 0 || nu == N + 1) continue;
    e.gamma[nu] = std::sin(w);
    e.ca[nu] = 0.5f * std::sin(w) + 0.1f * std::cos(w);
    e.mue[nu] = -0.02f * std::sin(w);
    e.cwi[nu] = 0.01f * std::sin(w) * std::sin(w);
    e.cwp[nu] = 0.008f + 0.001f * std::cos(w);
    e.ai[nu] = 0.02f;
    e.xd[nu] = 0.05f;
    e.blaseOben[nu] = nu % 3 == 0;
  }
  e.XC = e.XE = 0.05f;
  e.XN = 0.06f;
  e.XD = 0.055f;
  e.CL = 0.001f;
  e.CN = -0.001f;
  e.profilwiderstaendeVorhanden = true;
  e.berechnet = true;
  return e;
}

void BM_Neuzeichnen(benchmark::State& state) {
  QtBereit();
  Fluegelzustand z = Fluegel();
  // Fluegel leaves curve 15 off, so the bar drag below runs without it.
  z.anzeige[15] = true;  // profile drag curve as well
  z.profilwiderstaendeVorhanden = true;
  const Fluegelergebnis e = Ergebnis(static_cast<int>(state.range(0)));
  grafik::Hauptgrafik g(1000, 500);
  g.NeuerMassstab(z);
  g.Neuzeichnen(z, e);  // glyph caches and the direction pictures
  for (auto _ : state) {
    g.Neuzeichnen(z, e);
    benchmark::DoNotOptimize(g.bild1().constBits());
  }
}
BENCHMARK(BM_Neuzeichnen)->Arg(31)->Arg(127)->Unit(benchmark::kMillisecond);

void BM_BalkenZiehen(benchmark::State& state) {
  QtBereit();
  Fluegelzustand z = Fluegel();
  const Fluegelergebnis e = Ergebnis(127);
  grafik::Hauptgrafik g(1000, 500);
  g.NeuerMassstab(z);
  g.Neuzeichnen(z, e);
  int x = 100;
  for (auto _ : state) {
    g.MausAufGrafik(z, x, 200);
    // Moves one pixel per step from 100 to 900 and then jumps back, so no call repeats the x of
    // the one before.
    x = x >= 900 ? 100 : x + 1;
  }
}
BENCHMARK(BM_BalkenZiehen)->Unit(benchmark::kMicrosecond);

void BM_Profilschnitt(benchmark::State& state) {
  QtBereit();
  Fluegelzustand z = Fluegel();
  QImage b(625, 354, QImage::Format_RGB32);
  for (auto _ : state) {
    // Clearing is part of the measured time, as the same picture is drawn over in each pass.
    grafik::LoescheProfilschnitt(b);
    grafik::ZeichneProfilschnitt(b, z, 2.0f);
  }
}
BENCHMARK(BM_Profilschnitt)->Unit(benchmark::kMicrosecond);

}  // namespace

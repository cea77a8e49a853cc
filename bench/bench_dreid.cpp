// Speed of the 3D view: building the model of a wing with 20 kink stations, and one full picture at
// 1000 x 700 with OpenGL (Mesa's software renderer under Xvfb: xvfb-run -a bench_dreid).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "basis/Zahltext.h"
#include "graphics/Bild3D.h"
#include "wing/NeuerFluegel.h"
#include "wing/Standardprofil.h"

using namespace skavio;

namespace {

bool QtBereit() {
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    grafik::Setze3DFormat();
    static int argc = 1;
    static char name[] = "bench_dreid";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  return app != nullptr;
}

// 20 kink stations over 2 m, swept and tapered, the plate airfoil 10 % thick.
Zelltabelle Fluegelliste20() {
  Fluegelzustand z;
  SchreibeKopfzeilen(z);
  auto& fl = z.fluegelliste;
  fl.setzeZeilenzahl(21);
  for (int r = 1; r <= 20; ++r) {
    const float y = -1.0f + 2.0f * static_cast<float>(r - 1) / 19.0f;
    const float t = 0.3f - 0.1f * std::abs(y);
    fl.setzeZelle(FL::Y, r, GleitText(y));
    fl.setzeZelle(FL::X, r, GleitText(0.2f * std::abs(y)));
    fl.setzeZelle(FL::Tiefe, r, GleitText(t));
    fl.setzeZelle(FL::Winkel, r, GleitText(-2.0f * std::abs(y)));
    for (int k = 0; k < FL::Punkte; ++k)
      fl.setzeZelle(FL::ErsterPunkt + k, r, GleitText(3.4f * Standardprofil()[static_cast<size_t>(k)].y));
  }
  return fl;
}

void BM_Modellbau(benchmark::State& state) {
  const Zelltabelle fl = Fluegelliste20();
  grafik::TBaugruppe m;
  for (auto _ : state) {
    grafik::BaueFluegelmodell(fl, true, grafik::RGB3D(120, 120, 120), m);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_Modellbau)->Unit(benchmark::kMillisecond);

// Model build and one full draw (GL state, clear, 1140 faces), waiting until OpenGL has finished; with
// range(0) = 1 as wire frame.
void BM_BauUndBild(benchmark::State& state) {
  QtBereit();
  std::string fehler;
  auto bild = grafik::Bild3D::Erzeuge(1000, 700, fehler);
  if (!bild) {
    state.SkipWithError(("keine OpenGL-Umgebung (xvfb-run -a bench_dreid): " + fehler).c_str());
    return;
  }
  const Zelltabelle fl = Fluegelliste20();
  grafik::Szene3D s;
  s.ansicht.abstandZ = grafik::StartAbstand(2.0f);
  bild->Zeichne(s);  // first frame compiles Mesa's shaders
  for (auto _ : state) {
    grafik::BaueFluegelmodell(fl, true, s.fluegelFarbe, s.modell3D);
    if (state.range(0) == 1) s.modell3D.SetzeDarstellung(grafik::Darstellungsart::Gitter);
    bild->Zeichne(s);
  }
}
BENCHMARK(BM_BauUndBild)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

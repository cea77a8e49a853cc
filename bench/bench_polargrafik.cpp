// Speed of the polar charts: one full redraw at 1000x500 with 5 Reynolds numbers and 255 angles.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>

#include "graphics/Polargrafik.h"

using namespace skavio;
using namespace skavio::grafik;

namespace {

// Qt needs a QGuiApplication before text can be drawn on a QImage. The static pointer makes the
// first call create it and every later call do nothing.
void QtBereit() {
  static QGuiApplication* app = [] {
    // A platform already set in the environment wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these must be
    // static rather than locals of the lambda.
    static int argc = 1;
    static char name[] = "bench_polargrafik";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// A thin-airfoil-like polar: lift slope 0.1 per degree, stall beyond 12 degrees, a bubble now and then,
// and 200 velocity points round the contour for every angle.
const polartype& Polare() {
  static const std::unique_ptr<polartype> p = [] {
    auto p = std::make_unique<polartype>();
    p->name = "BENCH";
    p->reAnzahl = 5;
    p->winkelAnzahl = 255;
    p->punktAnzahl = 200;
    // Runs from -12.7 (j = 0) to 12.7 degrees (j = 254).
    for (int j = 0; j < 255; ++j) p->winkel[j] = -12.7f + 0.1f * j;
    for (int i = 0; i < 5; ++i) {
      // Doubles each time: 60000, 120000, 240000, 480000, 960000.
      p->re[i] = 60000.0f * (1 << i);
      for (int j = 0; j < 255; ++j) {
        const float a = p->winkel[j];
        // a * |a| keeps the sign, so the curve flattens at both ends: 1.0 at 10 degrees, -0.6 at
        // -10.
        p->ca[i][j] = 0.2f + 0.1f * a - 0.002f * a * std::fabs(a);
        p->cw[i][j] = 0.006f + 0.0004f * a * a / (i + 1);
        p->cm[i][j] = -0.05f + 0.001f * a;
        p->UT[i][j] = 0.5f + 0.03f * a;
        p->LT[i][j] = 0.4f - 0.03f * a;
        p->US[i][j] = std::fabs(a) > 12 ? 0.95f : 0.0f;
        p->blaseOben[i][j] = j % 7 == 0;
        p->blaseUnten[i][j] = j % 11 == 0;
      }
    }
    for (int k = 0; k < 200; ++k) {
      // x falls from 1 at k = 0 to about 0.005 at k = 99 and 100, then returns to 1 at k = 199, so
      // 1 - x never goes negative under the root below.
      const float x = std::fabs(1.0f - k / 99.5f);
      p->punktX[k] = x;
      // Every angle gets the same curve: near the nose about 1.1 for k < 100 and 0.9 after it.
      for (int j = 0; j < 255; ++j)
        p->geschwindigkeit[j][k] = 1.0f + 0.5f * std::sqrt(1 - x) * (k < 100 ? 1 : -1) * 0.2f;
    }
    return p;
  }();
  return *p;
}

void Diagramm(benchmark::State& state, EpplerDiagramm art, Gitter gitter) {
  QtBereit();
  QImage bild(1000, 500, QImage::Format_RGB32);
  // Chart object and image are reused by all iterations, so their construction is not timed.
  Polargrafik g;
  PolarAnzeige a;
  a.gitter = gitter;
  a.cdMax = 4;
  for (auto _ : state) {
    g.Zeichne(art, Polare(), a, bild);
    benchmark::DoNotOptimize(bild.constBits());
  }
}

}  // namespace

BENCHMARK_CAPTURE(Diagramm, Geschwindigkeit, EpplerDiagramm::Geschwindigkeit, Gitter::Kein)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Diagramm, CdCa, EpplerDiagramm::CdCa, Gitter::Kein)->Unit(benchmark::kMillisecond);
// Differs from CdCa only in the grid, so the difference in time is the cost of the lines.
BENCHMARK_CAPTURE(Diagramm, CdCaLinienGitter, EpplerDiagramm::CdCa, Gitter::Linien)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Diagramm, AlfaCa, EpplerDiagramm::AlfaCa, Gitter::Kein)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Diagramm, AlfaCm, EpplerDiagramm::AlfaCm, Gitter::Kein)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Diagramm, UtLtCa, EpplerDiagramm::UtLtCa, Gitter::Kein)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Diagramm, UtLtCaPunktGitter, EpplerDiagramm::UtLtCa, Gitter::Punkte)
    ->Unit(benchmark::kMillisecond);

// The main window's recompute cycle at N = 127, driven in the real window (offscreen): wing
// calculation, field refresh, the open report window and the redraw of the chart. One frame is
// 16 ms.
#include <benchmark/benchmark.h>

#include "basis/Interaktion.h"

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "app/Hauptfenster.h"
#include "wing/Fluegeldatei.h"

namespace {

using namespace skavio;

QApplication& Anwendung() {
  static int argc = 1;
  static char name[] = "bench_hauptfenster";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void Neuberechnung(benchmark::State& state) {
  Anwendung();
  StilleInteraktion ui;
  // range(2): the window's own interaction, which paints the progress label and bar
  auto f = std::make_unique<app::Hauptfenster>(state.range(2) ? nullptr : &ui);
  f->resize(1280, 800);
  f->show();
  Fluegelzustand& z = f->zustand();
  if (!FluegelLaden(std::filesystem::path(SKAVIO_BIN_DIR) / "Beispiele" / "Nurfluegel.flg", z, ui, [] {})) {
    state.SkipWithError("Beispielflügel nicht lesbar");
    return;
  }
  z.Wirbelzahl = static_cast<int>(state.range(0));
  f->Neuberechnung(true);
  if (state.range(1))
    f->berechneteWerteKnopf->click();  // "Berechnete Werte" open: the report follows each cycle
  QApplication::processEvents();
  for (auto _ : state) {
    f->Neuberechnung(true);
    QApplication::processEvents();  // the repaint of what changed
  }
  state.counters["CA"] = f->ergebnis().CA;
}
BENCHMARK(Neuberechnung)
    ->Args({127, 0, 0})
    ->Args({127, 1, 0})
    ->Args({127, 1, 1})
    ->Args({31, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

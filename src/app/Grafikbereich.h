// The chart area of the main window: diagrammBild shows the chart, the strip achsenBild under it the
// position of the value axis. Dragging on diagrammBild moves the marker bar, on achsenBild the axis.
#pragma once

#include <QFrame>
#include <functional>

#include "analysis/Fluegelergebnis.h"
#include "graphics/Hauptgrafik.h"
#include "wing/Fluegelzustand.h"

class QMouseEvent;

namespace skavio::app {

class Bildflaeche;

class Grafikbereich : public QFrame {
  Q_OBJECT
 public:
  Grafikbereich(Fluegelzustand& z, const Fluegelergebnis& e, grafik::Hauptgrafik& grafik,
                QWidget* parent = nullptr);

  Bildflaeche* diagrammBild = nullptr;
  Bildflaeche* achsenBild = nullptr;

  // Redraw of the chart from the tables and the results.
  void zeichnen();
  // The chart takes the size of diagrammBild; the scale stays until the next calculation.
  void groesseAngleichen();
  // Clears the chart at once (while a long calculation runs and reports its progress).
  void leeren();

 signals:
  // The user moved the marker bar.
  void balkenBewegt();
  // The area changed its size; the pictures are placed anew.
  void groesseGeaendert();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void bilderPlatzieren();
  // Runs a drawing step of the chart and shows the result in diagrammBild and achsenBild.
  void aufGrafik(const std::function<void()>& zeichnen);
  void balkenZiehen(QMouseEvent* e);
  void diagrammBildMouseDown(QMouseEvent* e);
  void diagrammBildMouseMove(QMouseEvent* e);
  void diagrammBildMouseUp(QMouseEvent* e);
  void achsenBildMouseDown(QMouseEvent* e);
  void achsenBildMouseMove(QMouseEvent* e);
  void achsenBildMouseUp(QMouseEvent* e);

  Fluegelzustand& z_;
  const Fluegelergebnis& ergebnis_;
  grafik::Hauptgrafik& grafik_;
  bool kreuzGesetzt_ = false;  // the cross line starts in the middle of the first chart
};

}  // namespace skavio::app

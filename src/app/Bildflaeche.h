// An image control: shows its bitmap and reports the mouse (diagrammBild, achsenBild of the main window).
#pragma once

#include <QImage>
#include <QWidget>

namespace skavio::app {

class Bildflaeche : public QWidget {
  Q_OBJECT
 public:
  explicit Bildflaeche(QWidget* parent = nullptr);

  // The bitmap drawn on; it always has the control's size (see groesseSetzen).
  QImage bild;

  // Places the control and resizes its bitmap, filled with the given colour.
  void groesseSetzen(const QRect& rechteck, const QColor& fuellung);

 signals:
  void mausGedrueckt(QMouseEvent* e);
  void mausBewegt(QMouseEvent* e);
  void mausLosgelassen(QMouseEvent* e);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override { emit mausGedrueckt(e); }
  void mouseMoveEvent(QMouseEvent* e) override { emit mausBewegt(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { emit mausLosgelassen(e); }
};

}  // namespace skavio::app

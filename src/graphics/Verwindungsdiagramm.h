// The chart of the twist design: over the span, the circulation of the designed wing (red), the
// preset c·sin^n it was designed for (dotted black, same scale) and the designed twist at the kink
// stations (blue squares joined by a line, its own scale at the right).
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

#include "analysis/Verwindungsentwurf.h"

namespace skavio::grafik {

class Verwindungsdiagramm {
 public:
  // Scales for the design and a picture of this size; call before drawing or reading positions.
  void Einrichten(const Verwindungsentwurf& r, int breite, int hoehe);
  // Draws the chart; without a design only the empty frame with a note.
  void Zeichne(QImage& bild, const Verwindungsentwurf& r) const;

  // Pixel positions (for tests).
  QRect feld() const { return feld_; }
  QPointF GammaPunkt(float y, float gamma) const;
  QPointF WinkelPunkt(float y, float winkel) const;

 private:
  QRect feld_;
  double s_ = 1, gMax_ = 1, wMin_ = -1, wMax_ = 1;
};

}  // namespace skavio::grafik

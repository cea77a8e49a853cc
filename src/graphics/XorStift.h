// Lines in not-xor mode, one pixel wide: every pixel p of the line becomes (not colour) xor p, so drawing
// the same line twice restores the picture. Bar, cross, value axis and curves are drawn this way, which
// lets a bar drag redraw just two lines. Written directly into the image: QPainter's raster operations
// take the slow generic path and cost about 0.2 µs per pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

namespace skavio::grafik {

enum class Linienart {
  Voll,
  Punkt,        // 1 on, 2 off
  StrichPunkt,  // 4 on, 2 off, 1 on, 2 off
};

class XorStift {
 public:
  // The image must be Format_RGB32 or Format_ARGB32 (other formats are left untouched).
  XorStift(QImage& bild, const QColor& farbe, Linienart art = Linienart::Voll);

  // Both end points included.
  void linie(QPoint a, QPoint b);
  // Consecutive points joined; a shared point is drawn once.
  void polylinie(const QPoint* punkte, int anzahl);

 private:
  void strecke(QPoint a, QPoint b, bool ohneAnfang);
  void punkt(int x, int y);

  QImage& bild_;
  QRgb maske_;  // not colour
  Linienart art_;
  int schritt_ = 0;  // position in the dash pattern, carried along a polyline
  bool aktiv_;
};

}  // namespace skavio::grafik

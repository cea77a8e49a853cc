// Small pieces every chart of the program draws with: pixel coordinates from computed positions, the
// one-pixel pen and a round step for axis ticks.
#pragma once

#include <QColor>
#include <QPen>
#include <cmath>

namespace skavio::grafik {

// Positions far outside any picture (and NaN from a degenerate wing or section) are pinned to this
// many pixels, so the cast stays defined and a line towards them is still clipped at the border.
inline constexpr double PixelGrenze = 1.0e7;

// Nearest pixel, ties to even.
inline int Runde(double v) {
  if (!(v > -PixelGrenze)) return -static_cast<int>(PixelGrenze);
  if (!(v < PixelGrenze)) return static_cast<int>(PixelGrenze);
  return static_cast<int>(std::nearbyint(v));
}

// Pixel toward zero, as a cast truncates.
inline int Ganz(double v) {
  if (!(v > -PixelGrenze)) return -static_cast<int>(PixelGrenze);
  if (!(v < PixelGrenze)) return static_cast<int>(PixelGrenze);
  return static_cast<int>(v);
}

inline QPen Stift(const QColor& farbe, Qt::PenStyle stil = Qt::SolidLine) {
  QPen pen(farbe);
  pen.setWidth(1);
  pen.setStyle(stil);
  return pen;
}

// A round step (1, 2, 2.5 or 5 times a power of ten) for about `teile` divisions of the range.
inline double Schrittweite(double bereich, int teile) {
  if (!(bereich > 0)) return 1.0;
  const double roh = bereich / teile;
  const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
  for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (roh <= f * zehner) return f * zehner;
  return 10.0 * zehner;
}

}  // namespace skavio::grafik

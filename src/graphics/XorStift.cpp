/*
 * Draws lines by xoring a mask into the pixels. linie and polylinie hand their segments to
 * strecke, which walks them pixel by pixel and calls punkt to apply the dash pattern and flip the
 * pixel. The pattern position is not reset between calls, so a dashed line is taken back by a new
 * pen with the same points in the same order.
 */
#include "graphics/XorStift.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace skavio::grafik {

namespace {

// Endpoints farther out than this are first cut to the image, so a wild value cannot cost millions of
// steps; nearer ones are stepped in full and only the pixels inside are changed.
constexpr int Schrittgrenze = 20000;

// Cuts the segment a-b to the rectangle [0, w-1] x [0, h-1] (Liang-Barsky). False when nothing is left.
bool Zuschneiden(double& x0, double& y0, double& x1, double& y1, int w, int h) {
  // Keeps the part t0 to t1 that lies inside all four edges. From (-10, 5) to (30, 5) at w = 21
  // the left edge gives 0.25 and the right edge 0.75, leaving (0, 5) to (20, 5).
  double t0 = 0.0, t1 = 1.0;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0, (w - 1) - x0, y0, (h - 1) - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either wholly outside or not limited by it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  // The new start waits in ax, ay because the new end is still computed from the old start.
  const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
  x1 = x0 + t1 * dx, y1 = y0 + t1 * dy;
  x0 = ax, y0 = ay;
  return true;
}

}  // namespace

// The mask leaves the alpha byte alone. Red gives 0x00FFFF, which turns white into red and black
// into cyan.
XorStift::XorStift(QImage& bild, const QColor& farbe, Linienart art)
    : bild_(bild), maske_(~farbe.rgb() & 0x00FFFFFFu), art_(art) {
  aktiv_ = bild_.format() == QImage::Format_RGB32 || bild_.format() == QImage::Format_ARGB32;
  if (aktiv_) bild_.bits();  // detach once, not per pixel
}

void XorStift::punkt(int x, int y) {
  bool an = true;
  switch (art_) {
    case Linienart::Voll:
      break;
    case Linienart::Punkt:
      an = schritt_ % 3 == 0;
      break;
    case Linienart::StrichPunkt: {
      const int s = schritt_ % 9;
      an = s < 4 || s == 6;
      break;
    }
  }
  // Counts before the bounds check, so the pattern keeps its phase across pixels outside the
  // image.
  ++schritt_;
  if (!an || x < 0 || y < 0 || x >= bild_.width() || y >= bild_.height()) return;
  auto* zeile = reinterpret_cast<QRgb*>(bild_.bits() + static_cast<qsizetype>(y) * bild_.bytesPerLine());
  zeile[x] ^= maske_;
}

void XorStift::strecke(QPoint a, QPoint b, bool ohneAnfang) {
  if (!aktiv_) return;
  auto weit = [](QPoint p) { return std::abs(p.x()) > Schrittgrenze || std::abs(p.y()) > Schrittgrenze; };
  if (weit(a) || weit(b)) {
    double x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y();
    if (!Zuschneiden(x0, y0, x1, y1, bild_.width(), bild_.height())) return;
    const QPoint na(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
    // A start moved by the cut is no longer the point shared with the previous segment, so it must
    // be drawn.
    if (na != a) ohneAnfang = false;
    a = na;
    b = QPoint(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
  }
  int x0 = a.x(), y0 = a.y();
  const int x1 = b.x(), y1 = b.y();
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // Bresenham's method with one error term for both axes: (0, 0) to (4, 2) visits (1, 1), (2, 1)
  // and (3, 2) in between.
  int fehler = dx + dy;
  bool erster = true;
  for (;;) {
    if (!(erster && ohneAnfang)) punkt(x0, y0);
    erster = false;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * fehler;
    if (e2 >= dy) fehler += dy, x0 += sx;
    if (e2 <= dx) fehler += dx, y0 += sy;
  }
}

void XorStift::linie(QPoint a, QPoint b) {
  strecke(a, b, false);
}

void XorStift::polylinie(const QPoint* punkte, int anzahl) {
  // A single point becomes one pixel. Later segments skip their start, as a second xor would erase
  // the shared pixel.
  if (anzahl == 1) strecke(punkte[0], punkte[0], false);
  for (int i = 0; i + 1 < anzahl; ++i) strecke(punkte[i], punkte[i + 1], i > 0);
}

}  // namespace skavio::grafik

/*
 * Draws airfoil contours into the caller's QImage, each step with its own short-lived painter. The
 * flap preview works on a smoothed or plain copy of the source: it inserts two points at the
 * hinge, splits the contour there, turns the rear part and sends both parts through the plain
 * contour routine. A white disc then covers the joint, and the source contour and its name come
 * last.
 */
#include "graphics/Profilbild.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "basis/Winkel.h"
#include "graphics/Schrift.h"
#include "graphics/Zeichenhilfe.h"

namespace skavio::grafik {

namespace {

// Splits the contour at the hinge h: nose part (x <= h) and flap (x >= h), each in contour order.
void AnGelenkTeilen(const TAirfoil& t, double h, TAirfoil& vorne, TAirfoil& klappe) {
  for (const TCoord& c : t.Coords()) {
    // A point exactly at h goes into both parts, so the two inserted hinge points belong to the
    // nose part and to the flap.
    if (c.X <= h) vorne.Add(c);
    if (c.X >= h) klappe.Add(c);
  }
}

// Turns every point about (h, ym) by the deflection; positive moves the trailing edge down.
void KlappeDrehen(TAirfoil& klappe, double h, double ym, double ausschlag) {
  for (int i = 0; i < klappe.Count(); ++i) {
    TCoord& c = *klappe.Coord(i);
    const double R = std::sqrt((c.Y - ym) * (c.Y - ym) + (c.X - h) * (c.X - h));
    // The tiny shift avoids dividing by zero at the hinge. The flap has no point left of h, so
    // atan needs no quadrant correction.
    if (c.X == h) c.X = h + 0.0000001;
    // With ym = 0 and a deflection of 10, a point at (h + 0.2, 0) gets phi = -10 and lands at (h +
    // 0.197, -0.035).
    const double phi = std::atan((c.Y - ym) / (c.X - h)) * GradProRadDoppelt - ausschlag;
    c.X = R * std::cos(phi / GradProRadDoppelt) + h;
    c.Y = R * std::sin(phi / GradProRadDoppelt) + ym;
  }
}

}  // namespace

void LoeschePaintBox(QImage& bild, bool rahmen) {
  QPainter p(&bild);
  const int W = bild.width(), H = bild.height();
  p.fillRect(QRect(1, 1, W - 2, H - 2), Qt::white);
  if (rahmen) {
    p.setPen(Stift(Qt::black));
    p.drawRect(0, 0, W - 1, H - 1);
  }
}

void ZeichneProfilBild(const TAirfoil& profil, QImage& bild, const QColor& farbe, bool loeschen) {
  if (loeschen) LoeschePaintBox(bild, true);
  if (profil.Count() <= 2) return;
  QPainter p(&bild);
  p.setPen(Stift(farbe));
  const double s = bild.width() - 20;
  const int mitte = bild.height() / 2;
  QPolygon linie;
  linie.reserve(profil.Count());
  for (const TCoord& c : profil.Coords()) linie << QPoint(Runde(10 + s * c.X), mitte - Runde(s * c.Y));
  p.drawPolyline(linie);
  p.setPen(Stift(farbe, Qt::DashLine));
  p.drawLine(Runde(10 + s * profil.Coords().front().X), mitte, 10, mitte);
}

void ZeichneKlappenvorschau(const TAirfoil& quelle, const Klappenvorschau& v, QImage& bild) {
  LoeschePaintBox(bild, true);
  const int W = bild.width(), H = bild.height();
  if (quelle.Count() > 2) {
    const TAirfoil& g = quelle;
    const TAirfoil l = quelle.Smooth(60);
    if (v.ausschlag == 0 && v.veraendert && v.glaetten) ZeichneProfilBild(l, bild, Qt::black, false);
    TAirfoil t = v.glaetten ? l.Clone() : g.Clone();
    if (v.ausschlag != 0 && v.veraendert) {
      const double h = t.Coords().front().X - v.klappenLaenge / 100.0;
      const double yO = t.YAt(h, true);
      // BracketHigh is read right after the YAt for the same side, so each lookup must stay paired
      // with its Insert.
      t.Insert(t.BracketHigh, {h, yO});
      const double yU = t.YAt(h, false);
      t.Insert(t.BracketHigh, {h, yU});
      const double ym = (yO + yU) / 2, r = (yO - yU) / 2;
      TAirfoil vorne, klappe;
      AnGelenkTeilen(t, h, vorne, klappe);
      KlappeDrehen(klappe, h, ym, v.ausschlag);
      ZeichneProfilBild(vorne, bild, Qt::black, false);
      ZeichneProfilBild(klappe, bild, Qt::black, false);
      if (h < v.klappenLaenge) {
        const double s = W - 20;
        const double mx = 10 + s * h, my = H / 2 - s * ym, rs = s * r;
        // This painter must end with the block: ZeichneProfilBild opens its own on the same image,
        // and Qt allows one active painter per device.
        QPainter p(&bild);
        p.setPen(Stift(Qt::black));
        p.setBrush(Qt::white);
        const QPoint a(Runde(mx - rs), Runde(my - rs)), b(Runde(mx + rs), Runde(my + rs));
        // QRect counts both corner points as inside, so b is pulled in by one pixel to make the
        // box b - a wide.
        p.drawEllipse(QRect(a, QPoint(b.x() - 1, b.y() - 1)));
      }
    }
    if (v.original) ZeichneProfilBild(g, bild, Qt::red, false);
  }
  QPainter p(&bild);
  p.setFont(Diagrammschrift());
  p.setPen(Qt::black);
  p.drawText(10, 10 + p.fontMetrics().ascent(), QString::fromStdString(quelle.Name));
}

}  // namespace skavio::grafik

#include "graphics/Drehrichtungsbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace skavio::grafik {

namespace {

const QColor Pfeilfarbe{0, 64, 160};
const QColor Fluegelfarbe{64, 64, 64};

// Filled arrow head with its tip at 'spitze', pointing in the direction 'winkel' (radians, screen axes).
void Pfeilspitze(QPainter& p, QPointF spitze, double winkel, double laenge) {
  const double breite = 0.45;
  QPointF a = spitze - laenge * QPointF(std::cos(winkel - breite), std::sin(winkel - breite));
  QPointF b = spitze - laenge * QPointF(std::cos(winkel + breite), std::sin(winkel + breite));
  QPolygonF kopf;
  kopf << spitze << a << b;
  p.setPen(Qt::NoPen);
  p.setBrush(Pfeilfarbe);
  p.drawPolygon(kopf);
}

QImage Leer(int w, int h) {
  QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  return bild;
}

// Rear view of a flying wing tilted by the roll, with a curved arrow over it.
QImage Roll(bool links) {
  QImage bild = Leer(136, 46);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = links ? 1.0 : -1.0;  // left roll: the left (screen left) tip goes down
  // wing: thin profile seen from behind, tilted by about 8 degrees
  p.save();
  p.translate(68, 32);
  p.rotate(-8.0 * s);
  p.setPen(QPen(Fluegelfarbe, 1.5));
  p.setBrush(QColor(180, 180, 180));
  p.drawRoundedRect(QRectF(-58, -2.5, 116, 5), 2.5, 2.5);
  p.setBrush(Fluegelfarbe);
  p.drawEllipse(QPointF(0, 0), 5, 5);  // centre section
  p.restore();
  // arrow: an arc over the wing, ending with the head on the side that goes down
  QPainterPath bogen;
  bogen.moveTo(68 + 50 * s, 20);
  bogen.quadTo(68, -6, 68 - 50 * s, 18);
  p.setPen(QPen(Pfeilfarbe, 2.5, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bogen);
  const double winkel = links ? 2.25 : std::numbers::pi - 2.25;  // pointing down and outwards
  Pfeilspitze(p, QPointF(68 - 53 * s, 24), winkel, 11);
  return bild;
}

// Top view: a small flying wing with the nose up and a three-quarter circle arrow around it.
QImage Gier(bool links) {
  QImage bild = Leer(56, 56);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF mitte(28, 28);
  // wing outline (swept, nose at the top)
  QPolygonF fluegel;
  fluegel << QPointF(28, 19) << QPointF(42, 31) << QPointF(42, 35) << QPointF(28, 28) << QPointF(14, 35)
          << QPointF(14, 31);
  p.setPen(QPen(Fluegelfarbe, 1.0));
  p.setBrush(QColor(180, 180, 180));
  p.drawPolygon(fluegel);
  // arc from the bottom round to the top; the head shows where the nose turns
  const double r = 22.0;
  p.setPen(QPen(Pfeilfarbe, 2.5, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  QRectF kreis(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r);
  // Qt angles: counter-clockwise from 3 o'clock, in 1/16 degree
  if (links) {
    p.drawArc(kreis, -60 * 16, 190 * 16);  // from lower right up over the top to the upper left
    const double ende = (130.0) * std::numbers::pi / 180.0;
    QPointF spitze = mitte + r * QPointF(std::cos(ende), -std::sin(ende));
    Pfeilspitze(p, spitze, std::atan2(std::cos(ende), std::sin(ende)), 10);
  } else {
    p.drawArc(kreis, 240 * 16, -190 * 16);
    const double ende = (50.0) * std::numbers::pi / 180.0;
    QPointF spitze = mitte + r * QPointF(std::cos(ende), -std::sin(ende));
    Pfeilspitze(p, spitze, std::atan2(-std::cos(ende), -std::sin(ende)), 10);
  }
  return bild;
}

}  // namespace

const QImage& RollLinks() {
  static const QImage bild = Roll(true);
  return bild;
}
const QImage& RollRechts() {
  static const QImage bild = Roll(false);
  return bild;
}
const QImage& GierLinks() {
  static const QImage bild = Gier(true);
  return bild;
}
const QImage& GierRechts() {
  static const QImage bild = Gier(false);
  return bild;
}

}  // namespace skavio::grafik

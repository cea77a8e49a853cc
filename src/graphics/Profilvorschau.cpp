/*
 * Renders an airfoil preview in two steps: first a common scale and origin are derived from the
 * contour's extent, then chord, filled outline and mean line are drawn through one point mapping
 * based on them. The mean line has no part in the scaling.
 */
#include "graphics/Profilvorschau.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace skavio::grafik {

Vorschaurahmen VorschauRahmen(const TAirfoil& profil, QSize groesse) {
  Vorschaurahmen r;
  // Starting from the chord 0 to 1 keeps the chord in view and the x extent at 1 or more, so the
  // division below cannot hit zero.
  double xmin = 0, xmax = 1, ymin = 0, ymax = 0;
  for (const TCoord& c : profil.Coords()) {
    xmin = std::min(xmin, c.X), xmax = std::max(xmax, c.X);
    ymin = std::min(ymin, c.Y), ymax = std::max(ymax, c.Y);
  }
  const double rand = 10.0;
  const double breite = std::max(1.0, groesse.width() - 2 * rand);
  const double hoehe = std::max(1.0, groesse.height() - 2 * rand);
  // The tighter direction wins. In a 420 x 120 image, y from -0.04 to 0.08 allows 400 by width and
  // 833 by height, so the scale is 400, x0 is 10 and y0 is 68.
  r.massstab = std::min(breite / (xmax - xmin), ymax > ymin ? hoehe / (ymax - ymin) : breite);
  r.x0 = rand - xmin * r.massstab + (breite - (xmax - xmin) * r.massstab) / 2;
  r.y0 = groesse.height() / 2.0 + (ymax + ymin) / 2 * r.massstab;
  return r;
}

QImage ZeichneProfilvorschau(const TAirfoil& profil, const std::vector<TCoord>& mittellinie, QSize groesse) {
  QImage bild(groesse, QImage::Format_RGB32);
  bild.fill(Qt::white);
  if (profil.Count() < 2) return bild;
  const Vorschaurahmen r = VorschauRahmen(profil, groesse);
  auto punkt = [&r](const TCoord& c) { return QPointF(r.x0 + c.X * r.massstab, r.y0 - c.Y * r.massstab); };

  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // The chord goes first, so the opaque fill covers it inside the contour.
  p.setPen(QPen(QColor(160, 160, 160), 1));
  p.drawLine(punkt({0, 0}), punkt({1, 0}));  // chord

  QPainterPath umriss;
  umriss.moveTo(punkt(profil.Coords().front()));
  for (const TCoord& c : profil.Coords()) umriss.lineTo(punkt(c));
  umriss.closeSubpath();
  p.setPen(QPen(QColor(29, 53, 87), 1.5));
  p.setBrush(QColor(201, 223, 245));
  p.drawPath(umriss);

  if (mittellinie.size() >= 2) {
    QPen strich(QColor(230, 57, 70), 1.2, Qt::DashLine);
    p.setPen(strich);
    // Without this the open mean line would be filled too, as QPainter closes paths implicitly
    // when filling.
    p.setBrush(Qt::NoBrush);
    QPainterPath linie;
    linie.moveTo(punkt(mittellinie.front()));
    for (const TCoord& c : mittellinie) linie.lineTo(punkt(c));
    p.drawPath(linie);
  }
  return bild;
}

}  // namespace skavio::grafik

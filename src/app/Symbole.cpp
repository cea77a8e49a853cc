/*
 * Paints the button pictures in code, without image files. SchaltSymbol picks a painter by button
 * number, and the painters draw on the transparent pixmap from leer(), directly or through kurve.
 * Many coordinates are literals laid out for 30 by 22 pixels, so changing SymbolBreite or
 * SymbolHoehe means adjusting the shapes too.
 */
#include "app/Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace skavio::app {

namespace {

QPixmap leer() {
  QPixmap p(SymbolBreite, SymbolHoehe);
  p.fill(Qt::transparent);
  return p;
}

// Distribution over the span: zero at both tips, largest in the middle.
void verteilung(QPainter& m, const QColor& farbe, bool gepunktet, int oben, int unten) {
  QPainterPath pfad;
  const double pi = std::numbers::pi;
  // 25 points of a half sine from x = 2 to x = 28. With oben 3 and unten 18, i = 0 gives y = 18, i
  // = 12 gives the peak (15, 3) and i = 24 is back at 18.
  for (int i = 0; i <= 24; ++i) {
    double u = i / 24.0;
    double x = 2 + u * (SymbolBreite - 4);
    double y = unten - (unten - oben) * std::sin(u * pi);
    if (i == 0)
      pfad.moveTo(x, y);
    else
      pfad.lineTo(x, y);
  }
  QPen stift(farbe, 1.6);
  if (gepunktet) stift.setStyle(Qt::DotLine);
  m.setPen(stift);
  m.drawPath(pfad);
  // A fresh pen, so the base line stays thin, grey and solid even under a dotted curve.
  m.setPen(QPen(QColor(110, 110, 110), 1));
  m.drawLine(2, unten, SymbolBreite - 3, unten);
}

void beschriftung(QPainter& m, const QColor& farbe, const QString& text) {
  QFont f = m.font();
  f.setPixelSize(9);
  f.setBold(true);
  m.setFont(f);
  m.setPen(farbe);
  m.drawText(QRect(0, 11, SymbolBreite, 11), Qt::AlignCenter, text);
}

QPixmap kurve(const QColor& farbe, const QString& text, bool gepunktet = false) {
  QPixmap p = leer();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  // With a caption the curve is squeezed into rows 1 to 10, which leaves the strip from row 11
  // down to beschriftung.
  if (text.isEmpty()) {
    verteilung(m, farbe, gepunktet, 3, 18);
  } else {
    verteilung(m, farbe, gepunktet, 1, 10);
    beschriftung(m, farbe, text);
  }
  return p;
}

QPixmap grundriss() {
  QPixmap p = leer();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  QPolygonF umriss({{2, 11}, {15, 4}, {28, 11}, {28, 16}, {15, 12}, {2, 16}});
  m.setPen(QPen(Qt::black, 1.2));
  m.setBrush(QColor(225, 225, 225));
  m.drawPolygon(umriss);
  // Painted after the outline to lie on top of it; the second flap mirrors the first about x = 15,
  // so 4 becomes 26.
  m.setBrush(QColor(255, 160, 60));  // flaps
  m.drawPolygon(QPolygonF({{4, 14.6}, {11, 12.6}, {11, 14.2}, {4, 16.2}}));
  m.drawPolygon(QPolygonF({{26, 14.6}, {19, 12.6}, {19, 14.2}, {26, 16.2}}));
  return p;
}

QPixmap drehrichtung() {
  QPixmap p = leer();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  m.setPen(QPen(Qt::black, 1.6));
  QRectF kreis(8, 3, 14, 14);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock: the arc
  // starts at 30°, spans 280° and ends at 310°, with the arrowhead at the 30° end.
  m.drawArc(kreis, 30 * 16, 280 * 16);
  m.setBrush(Qt::black);
  m.drawPolygon(QPolygonF({{21.5, 2.5}, {22.5, 8.5}, {16.5, 6.5}}));
  return p;
}

QPixmap stuetzstellen() {
  QPixmap p = leer();
  QPainter m(&p);
  m.setPen(QPen(Qt::red, 1, Qt::DotLine));
  const double pi = std::numbers::pi;
  for (int nu = 1; nu <= 7; ++nu) {
    // Cosine spacing crowds the lines towards the tips: nu = 1 to 7 gives x = 27, 24, 20, 15, 10,
    // 6, 3.
    int x = static_cast<int>(std::lround(15 + 13 * std::cos(nu * pi / 8)));
    m.drawLine(x, 2, x, SymbolHoehe - 3);
  }
  return p;
}

QPixmap profilschnitt() {
  QPixmap p = leer();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  QPainterPath pfad;
  pfad.moveTo(28, 12);
  pfad.cubicTo(18, 5, 6, 4, 2, 10);
  pfad.cubicTo(4, 15, 14, 15, 28, 12);
  m.setPen(QPen(Qt::black, 1.2));
  m.setBrush(QColor(200, 215, 235));
  m.drawPath(pfad);
  m.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
  m.drawLine(1, 11, 29, 11);
  return p;
}

QPixmap vorgabeDefinieren() {
  QPixmap p = kurve(QColor(255, 0, 0), QString(), true);
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  m.setPen(QPen(QColor(60, 60, 60), 2));
  m.drawLine(19, 19, 27, 11);  // pencil
  m.setPen(QPen(QColor(230, 180, 60), 2));
  m.drawLine(24, 14, 27, 11);
  return p;
}

}  // namespace

QIcon SchaltSymbol(int nr) {
  const QColor blau(0, 0, 255), rot(255, 0, 0), gruen(0, 128, 0), lila(128, 0, 128), aqua(0, 160, 160),
      braun(128, 0, 0);
  // The numbers must agree with Nummer() of the toggles. The null icon of the default case makes
  // the strip show the caption.
  switch (nr) {
    case 1:
      return QIcon(grundriss());
    case 6:
      return QIcon(kurve(blau, "Re"));
    case 7:
      return QIcon(kurve(rot, QString()));
    case 8:
      return QIcon(kurve(rot, QString(), true));
    case 9:
      return QIcon(vorgabeDefinieren());
    case 10:
      return QIcon(drehrichtung());
    case 11:
      return QIcon(kurve(gruen, "ca"));
    case 12:
      return QIcon(kurve(lila, "cwi"));
    case 13:
      return QIcon(kurve(aqua, QString::fromUtf8("mü")));
    case 14:
      return QIcon(kurve(braun, "ai"));
    case 15:
      return QIcon(kurve(lila, "cwp"));
    case 16:
      return QIcon(kurve(lila, "cwg"));
    case 19:
      return QIcon(stuetzstellen());
    case 20:
      return QIcon(profilschnitt());
    default:
      return QIcon();
  }
}

}  // namespace skavio::app

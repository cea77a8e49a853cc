/*
 * Draws the two workshop previews into new white images. Both follow one path: Leer makes the
 * image, the bounds of the content go to Einpassen, and the Abbildung it returns converts drawing
 * points to pixels for Linienzug and the texts.
 */
#include "graphics/Werkstattvorschau.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace skavio::grafik {

namespace {

using werkstatt::Grenzen;
using werkstatt::Linie;

// Maps (x0, y0) to the lower left corner inside the margin; y is subtracted because it points up
// in the drawing and down in the image.
struct Abbildung {
  double massstab = 1, x0 = 0, y0 = 0;
  int rand = 12, hoehe = 0;
  QPointF operator()(const werkstatt::Punkt& p) const {
    return QPointF(rand + (p.x - x0) * massstab, hoehe - rand - (p.y - y0) * massstab);
  }
};

// One scale serves both directions, so shapes keep their proportions: 200 x 50 units in 424 x 224
// pixels with margin 12 allow 2 and 4, and 2 is taken. The 1e-6 guards the division for a flat
// drawing, the 1e-9 keeps the scale positive when the margins exceed the picture. Empty bounds
// keep scale 1 and origin 0.
Abbildung Einpassen(const Grenzen& g, int breite, int hoehe, int rand) {
  Abbildung a;
  a.rand = rand;
  a.hoehe = hoehe;
  if (g.leer) return a;
  const double sx = (breite - 2 * rand) / std::max(g.breite(), 1e-6),
               sy = (hoehe - 2 * rand) / std::max(g.hoehe(), 1e-6);
  a.massstab = std::max(1e-9, std::min(sx, sy));
  a.x0 = g.xmin;
  a.y0 = g.ymin;
  return a;
}

void Linienzug(QPainter& p, const Abbildung& a, const Linie& l, bool geschlossen) {
  if (l.size() < 2) return;
  QPainterPath weg(a(l.front()));
  for (size_t i = 1; i < l.size(); ++i) weg.lineTo(a(l[i]));
  if (geschlossen) weg.closeSubpath();
  p.drawPath(weg);
}

// At least 1 x 1, since a QImage without area is null and cannot be painted on.
QImage Leer(int breite, int hoehe) {
  QImage bild(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

}  // namespace

QImage RippenVorschau(const werkstatt::Zeichnung& blatt, int breite, int hoehe) {
  QImage bild = Leer(breite, hoehe);
  const Abbildung a = Einpassen(blatt.grenzen(), bild.width(), bild.height(), 12);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  for (const auto& l : blatt.linien) {
    QPen stift(l.ebene == werkstatt::EbeneKontur ? Qt::black : QColor(0, 0, 192), 1);
    if (l.ebene == werkstatt::EbeneTrennlinie) stift.setStyle(Qt::DashLine);
    p.setPen(stift);
    Linienzug(p, a, l.punkte, l.geschlossen);
  }
  // Text grows with the drawing and is left out below 7 pixels: scale 2 gives 8, scale 1.5 gives 6
  // and no text.
  const int pixel = static_cast<int>(3.0 * 1.4 * a.massstab);
  if (pixel >= 7) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixel);
    p.setFont(f);
    p.setPen(Qt::black);
    for (const auto& t : blatt.texte) p.drawText(a(t.ort), QString::fromStdString(t.text));
  }
  return bild;
}

QImage TurmpfadVorschau(const werkstatt::Schneidepfad& pfad, int breite, int hoehe) {
  QImage bild = Leer(breite, hoehe);
  // Works on a copy, so the cutting path itself stays unshifted; only the block faces need the
  // shift to lie in one frame with the tower paths.
  auto verschoben = [&](const Linie& l) {
    Linie v(l);
    for (auto& q : v) q.x += pfad.verschiebung.x, q.y += pfad.verschiebung.y;
    return v;
  };
  const Linie innen = verschoben(pfad.flaecheInnen), aussen = verschoben(pfad.flaecheAussen);
  Grenzen g;
  for (const Linie* l : {&pfad.links, &pfad.rechts, &innen, &aussen})
    for (const auto& q : *l) g.dazu(q);
  g.dazu(werkstatt::Punkt{0, 0});  // the machine origin stays in view
  // The height is cut by 22 pixels to keep the bottom strip free for the legend.
  const Abbildung a = Einpassen(g, bild.width(), bild.height() - 22, 12);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.drawLine(a({0, 0}), a({g.xmax, 0}));
  p.drawLine(a({0, 0}), a({0, g.ymax}));
  QPen flaeche(QColor(130, 130, 130), 1, Qt::DashLine);
  p.setPen(flaeche);
  Linienzug(p, a, innen, false);
  Linienzug(p, a, aussen, false);
  p.setPen(QPen(QColor(0, 0, 220), 1.5));
  Linienzug(p, a, pfad.links, false);
  p.setPen(QPen(QColor(220, 0, 0), 1.5));
  Linienzug(p, a, pfad.rechts, false);
  QFont f("Liberation Sans");
  f.setPixelSize(12);
  p.setFont(f);
  const int zeile = bild.height() - 8;
  p.setPen(QColor(0, 0, 220));
  p.drawText(12, zeile, QStringLiteral("X/Y linker Turm (innen)"));
  p.setPen(QColor(220, 0, 0));
  p.drawText(190, zeile, QStringLiteral("U/V rechter Turm (außen)"));
  p.setPen(QColor(130, 130, 130));
  p.drawText(380, zeile, QStringLiteral("- - Blockseiten"));
  return bild;
}

}  // namespace skavio::grafik

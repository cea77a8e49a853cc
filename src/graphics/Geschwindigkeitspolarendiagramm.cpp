/*
 * Draws a speed polar as panels stacked over a common speed axis: sink rate, glide ratio and, when
 * the polar was trimmed by flap, the flap deflection. Einrichten has to run first with the same
 * polar, since it fixes the panel rectangles and axis ranges that drawing, point mapping and mouse
 * picking all read. Zeichne then paints from back to front: axes, curves, points that are not
 * steady flight, marks and legend. Picking and the text readout are tied together by the index of
 * a point in the polar's list.
 */
#include "graphics/Geschwindigkeitspolarendiagramm.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "basis/Zahltext.h"
#include "graphics/Schrift.h"
#include "graphics/Zeichenhilfe.h"

namespace skavio::grafik {

namespace {

const QColor SinkFarbe{0, 0, 255};
const QColor GleitFarbe{0, 128, 0};
const QColor AbloeseFarbe{220, 0, 0};
const QColor TrimmFarbe{128, 128, 128};
const QColor MarkenFarbe{200, 100, 0};
const QColor KlappenFarbe{140, 0, 140};

QString Zahl(double x, int stellen) {
  return QString::fromStdString(GleitText(RundeAufStellen(static_cast<float>(x), stellen)));
}

bool Endlich(float x) {
  return std::isfinite(x);
}

// Indices of the points of steady flight, by increasing speed.
std::vector<int> StationaerNachV(const Geschwindigkeitspolare& p) {
  std::vector<int> i;
  for (size_t k = 0; k < p.punkte.size(); ++k)
    if (p.punkte[k].status == Punktstatus::Ok) i.push_back(static_cast<int>(k));
  // Sorts indices rather than points, because the polar's best-point indices and the marked index
  // refer to the original order.
  std::sort(i.begin(), i.end(), [&](int a, int b) { return p.punkte[size_t(a)].v < p.punkte[size_t(b)].v; });
  return i;
}

void Achsen(QPainter& g, const QRect& feld, double vMin, double vMax, double yMax, bool yNachUnten,
            const QString& titel, const QString& vTitel, double yMin = 0.0) {
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(Qt::NoBrush);
  g.drawRect(feld);
  const QFontMetrics fm = g.fontMetrics();
  const double vSchritt = Schrittweite(vMax - vMin, 8);
  // Starts at the first multiple of the step inside the range: with vMin = 7.3 and a step of 2
  // that is ceil(3.65) * 2 = 8. The 1e-9 keeps the last division at vMax from being lost to
  // accumulated rounding.
  for (double v = std::ceil(vMin / vSchritt) * vSchritt; v <= vMax + 1e-9; v += vSchritt) {
    const int x = feld.left() + static_cast<int>(std::lround((v - vMin) / (vMax - vMin) * feld.width()));
    g.setPen(QPen(QColor(225, 225, 225), 1));
    g.drawLine(x, feld.top() + 1, x, feld.bottom() - 1);
    g.setPen(Qt::black);
    const QString t = Zahl(v, 2);
    g.drawText(x - fm.horizontalAdvance(t) / 2, feld.bottom() + fm.ascent() + 3, t);
  }
  // a division every 20 pixels at least, so that the labels of a low panel stay apart
  const double ySchritt = Schrittweite(yMax - yMin, std::clamp(feld.height() / 20, 2, 6));
  for (double y = std::ceil(yMin / ySchritt) * ySchritt; y <= yMax + 1e-9; y += ySchritt) {
    const double anteil = (y - yMin) / (yMax - yMin);
    // The sink rate grows downwards from the top edge, the other quantities upwards from the
    // bottom edge. This has to agree with SinkPunkt, GleitPunkt and KlappenPunkt, or curves and
    // labels would not match.
    const int z = yNachUnten ? feld.top() + static_cast<int>(std::lround(anteil * feld.height()))
                             : feld.bottom() - static_cast<int>(std::lround(anteil * feld.height()));
    g.setPen(QPen(QColor(225, 225, 225), 1));
    g.drawLine(feld.left() + 1, z, feld.right() - 1, z);
    g.setPen(Qt::black);
    const QString t = Zahl(y, 3);
    g.drawText(feld.left() - fm.horizontalAdvance(t) - 5, z + fm.ascent() / 2 - 1, t);
  }
  g.drawText(feld.left(), feld.top() - 6, titel);
  if (!vTitel.isEmpty())
    g.drawText(feld.right() - fm.horizontalAdvance(vTitel), feld.bottom() + 2 * fm.height() + 4, vTitel);
}

// A ring round the point and its label above or below it, kept inside the panel.
void Ring(QPainter& g, QPointF p, const QString& text, bool textOben, const QRect& feld) {
  g.setPen(QPen(MarkenFarbe, 2));
  g.setBrush(Qt::NoBrush);
  g.drawEllipse(p, 7, 7);
  const QFontMetrics fm = g.fontMetrics();
  const int breite = fm.horizontalAdvance(text);
  // Centres the label on the point, then shifts it sideways so that it stays 4 pixels inside the
  // panel.
  const double x = std::clamp(p.x() - breite / 2.0, feld.left() + 4.0, feld.right() - 4.0 - breite);
  double y = textOben ? p.y() - 12 : p.y() + 12 + fm.ascent();
  // y is the text baseline, so the upper bound adds the ascent to keep the whole letter height
  // below the panel's top edge.
  y = std::clamp(y, feld.top() + 4.0 + fm.ascent(), feld.bottom() - 4.0);
  // The ring is already drawn here; ZeichneMarken passes an empty text to ring a point without
  // naming it twice.
  if (text.isEmpty()) return;
  // on a veil of white: a curve running through the label neither hides it nor vanishes under it
  g.fillRect(QRectF(x - 2, y - fm.ascent() - 1, breite + 4, fm.height() + 1), QColor(255, 255, 255, 190));
  g.drawText(QPointF(x, y), text);
}

}  // namespace

// Computes the layout and the axis ranges from the polar. It must be repeated when the polar or
// the picture size changes, as the other methods only read the stored result.
void Geschwindigkeitspolarendiagramm::Einrichten(const Geschwindigkeitspolare& p, int breite, int hoehe) {
  // three panels share the speed title under the last one and stand closer together
  const int felder = p.klappentrimm ? 3 : 2;
  const int links = 70, rechts = 25, oben = 30, luecke = felder == 3 ? 48 : 70, unten = 60;
  // With a height of 600, two panels get (600 - 30 - 70 - 60) / 2 = 220 pixels each, three get
  // (600 - 30 - 96 - 60) / 3 = 138. The floor of 40 keeps panels drawable in a tiny picture.
  const int feldHoehe = std::max(40, (hoehe - oben - (felder - 1) * luecke - unten) / felder);
  oben_ = QRect(links, oben, std::max(40, breite - links - rechts), feldHoehe);
  unten_ = QRect(links, oben + feldHoehe + luecke, oben_.width(), feldHoehe);
  // The + 1 is needed because QRect::bottom() is the last row inside the rectangle. Without flap
  // trim the rectangle stays empty, which ZeichneMarken and PunktBei take as the sign that there
  // is no third panel.
  klappe_ = p.klappentrimm ? QRect(links, unten_.bottom() + 1 + luecke, oben_.width(), feldHoehe) : QRect();
  if (p.klappentrimm) {
    // the deflections with zero in view; the limits only as far as points reach them
    double bMin = 0.0, bMax = 0.0;
    for (const Polarpunkt& q : p.punkte)
      if (q.status != Punktstatus::NichtBerechnet && Endlich(q.klappenausschlag)) {
        bMin = std::min(bMin, double(q.klappenausschlag));
        bMax = std::max(bMax, double(q.klappenausschlag));
      }
    // Deflections from -4 to 6 give a margin of 1 and an axis from -5 to 7. If all are 0 the
    // margin of 0.5 still leaves a span of 1, so KlappenPunkt never divides by zero.
    const double rand = std::max(0.1 * (bMax - bMin), 0.5);
    betaMin_ = bMin - rand;
    betaMax_ = bMax + rand;
  }

  // The speed limits start the wrong way round, so vMin > vMax after the loop means that no point
  // had a usable speed.
  double vMin = 1e30, vMax = -1e30, vsMax = 0, eMax = 0;
  for (const Polarpunkt& q : p.punkte) {
    // The speed counts whatever the status, so the dashed lines of points that cannot be trimmed
    // also fall within the axis.
    if (Endlich(q.v) && q.v > 0) {
      vMin = std::min(vMin, double(q.v));
      vMax = std::max(vMax, double(q.v));
    }
    // Only these two kinds are drawn with their own sink rate and glide ratio, so only they may
    // stretch those axes.
    if (q.status == Punktstatus::Ok || q.status == Punktstatus::Totalabloesung) {
      if (Endlich(q.vs)) vsMax = std::max(vsMax, double(q.vs));
      if (Endlich(q.gleitzahl)) eMax = std::max(eMax, double(q.gleitzahl));
    }
  }
  if (vMin > vMax) vMin = 0, vMax = 1;
  // Speeds from 8 to 28 get a margin of 1 and an axis from 7 to 29. A single speed gets 0.5 on
  // either side, which keeps the divisor vMax_ - vMin_ above zero.
  const double rand = std::max(0.05 * (vMax - vMin), 0.5);
  vMin_ = std::max(0.0, vMin - rand);
  vMax_ = vMax + rand;
  // A tenth of headroom keeps the extreme point off the panel edge; the fallback of 1 avoids
  // dividing by zero when no positive value exists.
  vsMax_ = vsMax > 0 ? vsMax * 1.1 : 1.0;
  eMax_ = eMax > 0 ? eMax * 1.1 : 1.0;
}

// Maps linearly into the upper panel: on an axis from 7 to 29, v = 18 lands at half the width. A
// sink rate of 0 lies at the top edge, larger ones further down.
QPointF Geschwindigkeitspolarendiagramm::SinkPunkt(float v, float vs) const {
  return {oben_.left() + (v - vMin_) / (vMax_ - vMin_) * oben_.width(),
          oben_.top() + vs / vsMax_ * oben_.height()};
}

QPointF Geschwindigkeitspolarendiagramm::GleitPunkt(float v, float E) const {
  return {unten_.left() + (v - vMin_) / (vMax_ - vMin_) * unten_.width(),
          unten_.bottom() - E / eMax_ * unten_.height()};
}

// Unlike the other two mappings this one subtracts a lower limit, because deflections can be
// negative.
QPointF Geschwindigkeitspolarendiagramm::KlappenPunkt(float v, float beta) const {
  return {klappe_.left() + (v - vMin_) / (vMax_ - vMin_) * klappe_.width(),
          klappe_.bottom() - (beta - betaMin_) / (betaMax_ - betaMin_) * klappe_.height()};
}

void Geschwindigkeitspolarendiagramm::Zeichne(QImage& bild, const Geschwindigkeitspolare& p,
                                              int markiert) const {
  bild.fill(Qt::white);
  QPainter g(&bild);
  g.setRenderHint(QPainter::Antialiasing);
  g.setFont(Diagrammschrift());
  const QString vTitel = QStringLiteral("Geschwindigkeit v in m/s");
  // With a third panel the speed title appears only there, since the narrower gaps between the
  // panels leave no room for it.
  const QString obererVTitel = p.klappentrimm ? QString() : vTitel;
  Achsen(g, oben_, vMin_, vMax_, vsMax_, true, QStringLiteral("Sinkgeschwindigkeit vs in m/s"), obererVTitel);
  Achsen(g, unten_, vMin_, vMax_, eMax_, false, QStringLiteral("Gleitzahl E"), obererVTitel);
  if (p.klappentrimm)
    Achsen(g, klappe_, vMin_, vMax_, betaMax_, false,
           QStringLiteral("Klappenausschlag in Grad (Gruppe %1, Schwerpunkt %2 m)")
               .arg(p.klappentrimm->gruppe)
               .arg(QString::fromStdString(KommaText(p.klappentrimm->XD))),
           vTitel, betaMin_);
  ZeichneKurven(g, p);
  if (p.klappentrimm) ZeichneKlappenausschlag(g, p);
  // The count of points that could not be placed is carried into the legend, so the legend has to
  // come after this step.
  const int ohneV = ZeichneUnstetigePunkte(g, p);
  ZeichneMarken(g, p, markiert);
  ZeichneLegende(g, p, ohneV);
}

void Geschwindigkeitspolarendiagramm::ZeichneKurven(QPainter& g, const Geschwindigkeitspolare& p) const {
  // the polar itself: points of steady flight joined in the order of the speed
  const std::vector<int> folge = StationaerNachV(p);
  // Both panels use the same point order and differ only in colour and mapping.
  for (int panel = 0; panel < 2; ++panel) {
    const QColor farbe = panel == 0 ? SinkFarbe : GleitFarbe;
    QPainterPath linie;
    for (size_t k = 0; k < folge.size(); ++k) {
      const Polarpunkt& q = p.punkte[size_t(folge[k])];
      const QPointF pt = panel == 0 ? SinkPunkt(q.v, q.vs) : GleitPunkt(q.v, q.gleitzahl);
      k == 0 ? linie.moveTo(pt) : linie.lineTo(pt);
    }
    g.setPen(QPen(farbe, 2));
    // Without this QPainter would fill the area enclosed by the open curve; the brush is set
    // afterwards for the dots alone.
    g.setBrush(Qt::NoBrush);
    g.drawPath(linie);
    g.setBrush(farbe);
    for (int i : folge) {
      const Polarpunkt& q = p.punkte[size_t(i)];
      g.drawEllipse(panel == 0 ? SinkPunkt(q.v, q.vs) : GleitPunkt(q.v, q.gleitzahl), 2.5, 2.5);
    }
  }
}

// The deflection over speed: trimmed points joined in the order of the speed, a dotted line at 0,
// the points the range could not trim as grey crosses at the limit.
void Geschwindigkeitspolarendiagramm::ZeichneKlappenausschlag(QPainter& g,
                                                              const Geschwindigkeitspolare& p) const {
  // Only the height is used, so the speed passed in does not matter. Einrichten keeps 0 strictly
  // between betaMin_ and betaMax_, hence the line lies inside the panel.
  const double null = KlappenPunkt(0.0f, 0.0f).y();
  g.setPen(QPen(Qt::black, 1, Qt::DotLine));
  g.drawLine(QPointF(klappe_.left() + 1, null), QPointF(klappe_.right() - 1, null));
  std::vector<int> folge;
  for (size_t k = 0; k < p.punkte.size(); ++k) {
    const Polarpunkt& q = p.punkte[k];
    // Wider than StationaerNachV: a point with total separation or without a drag value still has
    // a trimmed deflection and belongs to this curve.
    if (q.status != Punktstatus::NichtBerechnet && q.status != Punktstatus::NichtTrimmbar && Endlich(q.v) &&
        Endlich(q.klappenausschlag))
      folge.push_back(static_cast<int>(k));
  }
  std::sort(folge.begin(), folge.end(),
            [&](int a, int b) { return p.punkte[size_t(a)].v < p.punkte[size_t(b)].v; });
  QPainterPath linie;
  for (size_t k = 0; k < folge.size(); ++k) {
    const Polarpunkt& q = p.punkte[size_t(folge[k])];
    k == 0 ? linie.moveTo(KlappenPunkt(q.v, q.klappenausschlag))
           : linie.lineTo(KlappenPunkt(q.v, q.klappenausschlag));
  }
  g.setPen(QPen(KlappenFarbe, 2));
  g.setBrush(Qt::NoBrush);
  g.drawPath(linie);
  g.setBrush(KlappenFarbe);
  for (int i : folge) {
    const Polarpunkt& q = p.punkte[size_t(i)];
    g.drawEllipse(KlappenPunkt(q.v, q.klappenausschlag), 2.5, 2.5);
  }
  g.setPen(QPen(TrimmFarbe, 2));
  for (const Polarpunkt& q : p.punkte) {
    if (q.status != Punktstatus::NichtTrimmbar || !Endlich(q.v) || !Endlich(q.klappenausschlag)) continue;
    const QPointF pt = KlappenPunkt(q.v, q.klappenausschlag);
    g.drawLine(pt + QPointF(-4, -4), pt + QPointF(4, 4));
    g.drawLine(pt + QPointF(-4, 4), pt + QPointF(4, -4));
  }
}

// Points that are not steady flight, shown as what they are; returns those without a speed.
int Geschwindigkeitspolarendiagramm::ZeichneUnstetigePunkte(QPainter& g,
                                                            const Geschwindigkeitspolare& p) const {
  int ohneV = 0;
  for (const Polarpunkt& q : p.punkte) {
    // Total separation gets a square in both panels if sink rate and glide ratio are known.
    // Otherwise it falls through to the next branch and is shown by its speed alone.
    if (q.status == Punktstatus::Totalabloesung && Endlich(q.vs) && Endlich(q.gleitzahl)) {
      g.setPen(QPen(AbloeseFarbe, 2));
      g.setBrush(Qt::NoBrush);
      for (QPointF pt : {SinkPunkt(q.v, q.vs), GleitPunkt(q.v, q.gleitzahl)})
        g.drawRect(QRectF(pt.x() - 4, pt.y() - 4, 8, 8));
    } else if (q.status == Punktstatus::NichtTrimmbar || q.status == Punktstatus::KeinWiderstand ||
               q.status == Punktstatus::Totalabloesung) {
      // The comparisons also reject a speed outside the axis. Points that were not calculated
      // reach neither branch, so they are neither drawn nor counted.
      if (Endlich(q.v) && q.v >= vMin_ && q.v <= vMax_) {
        g.setPen(QPen(TrimmFarbe, 1, Qt::DashLine));
        for (const QRect& f : {oben_, unten_}) {
          const double x = f.left() + (q.v - vMin_) / (vMax_ - vMin_) * f.width();
          g.drawLine(QPointF(x, f.top() + 1), QPointF(x, f.bottom() - 1));
        }
      } else {
        ++ohneV;
      }
    }
  }

  return ohneV;
}

void Geschwindigkeitspolarendiagramm::ZeichneMarken(QPainter& g, const Geschwindigkeitspolare& p,
                                                    int markiert) const {
  // A negative index means that the polar has no such point.
  if (p.besteGleitzahl >= 0) {
    const Polarpunkt& q = p.punkte[size_t(p.besteGleitzahl)];
    Ring(g, GleitPunkt(q.v, q.gleitzahl), QStringLiteral("beste Gleitzahl E = ") + Zahl(q.gleitzahl, 2),
         false, unten_);
    // The same point is ringed in the sink panel too, without text, so that both panels can be
    // related.
    Ring(g, SinkPunkt(q.v, q.vs), QString(), true, oben_);
  }
  if (p.geringstesSinken >= 0) {
    const Polarpunkt& q = p.punkte[size_t(p.geringstesSinken)];
    Ring(g, SinkPunkt(q.v, q.vs), QStringLiteral("geringstes Sinken vs = ") + Zahl(q.vs, 3) + " m/s", false,
         oben_);
  }
  // Any index outside the list, such as the -1 from PunktBei, draws no marker line.
  if (markiert >= 0 && size_t(markiert) < p.punkte.size()) {
    const Polarpunkt& q = p.punkte[size_t(markiert)];
    g.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const QRect& f : {oben_, unten_, klappe_}) {
      if (f.isEmpty()) continue;
      const double x = f.left() + (q.v - vMin_) / (vMax_ - vMin_) * f.width();
      if (Endlich(q.v)) g.drawLine(QPointF(x, f.top() + 1), QPointF(x, f.bottom() - 1));
    }
  }
}

void Geschwindigkeitspolarendiagramm::ZeichneLegende(QPainter& g, const Geschwindigkeitspolare& p,
                                                     int ohneV) const {
  // under the lower panel
  const QFontMetrics fm = g.fontMetrics();
  int x = letztesFeld().left();
  // The same baseline as the speed title in Achsen: the legend runs from the left edge while the
  // title is aligned to the right one.
  const int y = letztesFeld().bottom() + 2 * fm.height() + 4;
  // Draws one entry at x and moves x on, so the order of the calls is the order on screen. A text
  // 60 pixels wide takes 22 + 60 + 18 = 100 pixels.
  auto eintrag = [&](const QColor& farbe, Qt::PenStyle stil, const QString& text) {
    g.setPen(QPen(farbe, 2, stil));
    g.drawLine(x, y - fm.ascent() / 2, x + 18, y - fm.ascent() / 2);
    g.setPen(Qt::black);
    g.drawText(x + 22, y, text);
    x += 22 + fm.horizontalAdvance(text) + 18;
  };
  eintrag(TrimmFarbe, Qt::DashLine, QStringLiteral("nicht trimmbar"));
  eintrag(AbloeseFarbe, Qt::SolidLine, QStringLiteral("Totalablösung"));
  if (p.klappentrimm) {
    // the cross of ZeichneKlappenausschlag: a point the range could not trim, at its limit
    const QPointF mitte(x + 9, y - fm.ascent() / 2);
    g.setPen(QPen(TrimmFarbe, 2));
    g.drawLine(mitte + QPointF(-4, -4), mitte + QPointF(4, 4));
    g.drawLine(mitte + QPointF(-4, 4), mitte + QPointF(4, -4));
    g.setPen(Qt::black);
    const QString text = QStringLiteral("Ausschlag am Ende des Bereichs");
    g.drawText(x + 22, y, text);
    // Advances x just as eintrag does, so that the count of points without a speed follows in the
    // same row.
    x += 22 + fm.horizontalAdvance(text) + 18;
  }
  if (ohneV > 0) {
    g.setPen(TrimmFarbe);
    g.drawText(x, y, QString::number(ohneV) + QStringLiteral(" Punkte ohne Geschwindigkeit"));
  }
  if (p.abgebrochen) {
    g.setPen(AbloeseFarbe);
    // Right-aligned at the height of the upper panel's title, which starts at the left edge.
    g.drawText(oben_.right() - fm.horizontalAdvance("abgebrochen"), oben_.top() - 6,
               QStringLiteral("abgebrochen"));
  }
}

// Returns the index of the point whose speed lies nearest to the mouse, or -1 if the mouse is more
// than about 5 pixels outside the panels or no point has a finite speed. Only the horizontal
// distance counts, so the pointer need not touch a curve, and points of any status can be picked.
int Geschwindigkeitspolarendiagramm::PunktBei(const Geschwindigkeitspolare& p, QPoint maus) const {
  if (!oben_.adjusted(-5, -5, 5, 5).contains(maus) && !unten_.adjusted(-5, -5, 5, 5).contains(maus) &&
      (klappe_.isEmpty() || !klappe_.adjusted(-5, -5, 5, 5).contains(maus)))
    return -1;
  int beste = -1;
  double abstand = 1e30;
  for (size_t k = 0; k < p.punkte.size(); ++k) {
    const float v = p.punkte[k].v;
    if (!Endlich(v)) continue;
    // The upper panel can stand for all of them because they share the left edge and the width.
    const double x = oben_.left() + (v - vMin_) / (vMax_ - vMin_) * oben_.width();
    // The strict comparison lets the earlier point win when two are equally near.
    if (std::fabs(x - maus.x()) < abstand) {
      abstand = std::fabs(x - maus.x());
      beste = static_cast<int>(k);
    }
  }
  return beste;
}

// Accepts the result of PunktBei directly: -1 or an index past the end gives an empty text.
QString Geschwindigkeitspolarendiagramm::Ablesung(const Geschwindigkeitspolare& p, int index) {
  if (index < 0 || size_t(index) >= p.punkte.size()) return {};
  const Polarpunkt& q = p.punkte[size_t(index)];
  // Values that are not finite appear as a dash, so the line keeps its layout for points that were
  // only partly calculated.
  auto wert = [](float x, int stellen) { return Endlich(x) ? Zahl(x, stellen) : QStringLiteral("–"); };
  QString t = QStringLiteral(
                  "v = %1 m/s   CA = %2   Anstellwinkel = %3°   vs = %4 m/s   E = %5   CWP = %6   CWG = %7")
                  .arg(wert(q.v, 2), wert(q.CA, 4), wert(q.anstellwinkel, 2), wert(q.vs, 3),
                       wert(q.gleitzahl, 2), wert(q.CWP, 5), wert(q.CWG, 5));
  if (p.klappentrimm)
    t += QStringLiteral("   Klappenausschlag = %1°   XD = %2 m")
             .arg(wert(q.klappenausschlag, 2), wert(q.XD, 4));
  // Steady flight is the normal case and goes without a remark; any other status is named in
  // brackets.
  if (q.status != Punktstatus::Ok)
    t += QStringLiteral("   (") + QString::fromUtf8(PunktstatusText(q.status)) + ")";
  return t;
}

QString Geschwindigkeitspolarendiagramm::Bildtitel(const Geschwindigkeitspolare& p,
                                                   const std::string& fluegelName) {
  QString t = QStringLiteral("Geschwindigkeitspolare");
  if (!fluegelName.empty()) t += QStringLiteral("   ") + QString::fromStdString(fluegelName);
  return t +
         QStringLiteral("   Masse %1 kg   Flughöhe %2 m")
             .arg(QString::fromStdString(GleitText(p.masse)), QString::fromStdString(GleitText(p.flughoehe)));
}

namespace {
QFont Titelschrift() {
  QFont schrift = Diagrammschrift();
  schrift.setBold(true);
  schrift.setPixelSize(15);
  return schrift;
}
}  // namespace

// Taken from the title font itself, so a caller can learn in advance how much MitTitel adds to the
// height.
int Geschwindigkeitspolarendiagramm::TitelHoehe() {
  return QFontMetrics(Titelschrift()).height() + 12;
}

// Puts the title on a white strip above the diagram and returns a new picture. With a strip of 30
// pixels a diagram 600 high becomes 630 high; the diagram itself is neither scaled nor changed.
QImage Geschwindigkeitspolarendiagramm::MitTitel(const QImage& diagramm, const QString& titel) {
  const QFont schrift = Titelschrift();
  const int streifen = TitelHoehe();
  QImage bild(diagramm.width(), diagramm.height() + streifen, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter g(&bild);
  g.setFont(schrift);
  g.setPen(Qt::black);
  g.drawText(QRect(0, 0, bild.width(), streifen), Qt::AlignCenter, titel);
  g.drawImage(0, streifen, diagramm);
  return bild;
}

}  // namespace skavio::grafik

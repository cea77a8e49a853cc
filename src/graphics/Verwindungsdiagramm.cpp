/*
 * Turns a twist design into a chart. Einrichten fixes the plot rectangle and the scales for span,
 * circulation and angle as members; GammaPunkt and WinkelPunkt map values to pixels through them,
 * and Zeichne places grid, ticks and curves with these two. Zeichne computes no scale itself, so
 * Einrichten must have run with the same design and picture size. The loops over the design's
 * arrays start at index 1.
 */
#include "graphics/Verwindungsdiagramm.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "basis/Zahltext.h"
#include "graphics/Schrift.h"
#include "graphics/Zeichenhilfe.h"

namespace skavio::grafik {

namespace {

const QColor GammaFarbe{220, 0, 0};
const QColor WinkelFarbe{0, 0, 255};
const QColor GitterFarbe{225, 225, 225};

QString Zahl(double x, int stellen) {
  return QString::fromStdString(KommaText(RundeAufStellen(static_cast<float>(x), stellen)));
}

// Gate shared by Einrichten and Zeichne, so the default scales and the note instead of curves go
// together. As index 0 is skipped, size() > 1 means at least one twist station.
bool Entworfen(const Verwindungsentwurf& r) {
  return r.fehler.empty() && r.N >= 3 && r.verwindung.size() > 1;
}

}  // namespace

void Verwindungsdiagramm::Einrichten(const Verwindungsentwurf& r, int breite, int hoehe) {
  // The margins leave room for axis numbers and legend: 600 x 400 gives a field of 490 x 332 at
  // (58, 28). The lower limit of 10 keeps the field positive in a tiny picture.
  feld_ = QRect(58, 28, std::max(breite - 58 - 52, 10), std::max(hoehe - 28 - 40, 10));
  // Defaults come before the early return, so no scale of an earlier design survives and the point
  // functions have nonzero divisors.
  s_ = 1;
  gMax_ = 1;
  wMin_ = -1;
  wMax_ = 1;
  if (!Entworfen(r)) return;
  // Starting at 0 keeps the angle zero inside the right-hand scale, even when every twist is
  // negative.
  double s = 0, g = 0, wMin = 0, wMax = 0;
  for (size_t k = 1; k < r.knickY.size(); ++k) {
    s = std::max(s, std::fabs(static_cast<double>(r.knickY[k])));
    wMin = std::min(wMin, static_cast<double>(r.verwindung[k]));
    wMax = std::max(wMax, static_cast<double>(r.verwindung[k]));
  }
  for (int nu = 1; nu <= r.N; ++nu)
    g = std::max({g, static_cast<double>(r.gamma[nu]), static_cast<double>(r.gammaVorgabe[nu])});
  // A zero or non-finite maximum leaves the default of 1. The factor 1.1 keeps the highest curve
  // point below the top edge.
  if (s > 0 && std::isfinite(s)) s_ = s;
  if (g > 0 && std::isfinite(g)) gMax_ = g * 1.1;
  // A twist from -3 to 0 would get 0.3, so 0.5 applies and the scale runs from -3.5 to 0.5.
  // Without the minimum, an untwisted wing would make WinkelPunkt divide by zero.
  const double rand = std::max((wMax - wMin) * 0.1, 0.5);
  if (std::isfinite(wMin) && std::isfinite(wMax)) {
    wMin_ = wMin - rand;
    wMax_ = wMax + rand;
  }
}

// The span -s_ to s_ fills the width, with y = 0 in the middle; pixel rows grow downwards, hence
// the minus.
QPointF Verwindungsdiagramm::GammaPunkt(float y, float gamma) const {
  return {feld_.left() + (y + s_) / (2 * s_) * feld_.width(),
          feld_.bottom() - gamma / gMax_ * feld_.height()};
}

// Uses the same x as GammaPunkt, so both curves line up over the span.
QPointF Verwindungsdiagramm::WinkelPunkt(float y, float winkel) const {
  return {feld_.left() + (y + s_) / (2 * s_) * feld_.width(),
          feld_.bottom() - (winkel - wMin_) / (wMax_ - wMin_) * feld_.height()};
}

void Verwindungsdiagramm::Zeichne(QImage& bild, const Verwindungsentwurf& r) const {
  bild.fill(Qt::white);
  QPainter g(&bild);
  g.setRenderHint(QPainter::Antialiasing);
  g.setFont(Diagrammschrift());
  const QFontMetrics fm = g.fontMetrics();
  g.setPen(QPen(Qt::black, 1));
  g.drawRect(feld_);
  if (!Entworfen(r)) {
    const QString t = QStringLiteral("Noch kein Entwurf: \"Berechnen\" drücken.");
    g.drawText(feld_, Qt::AlignCenter, t);
    return;
  }

  // span axis at the bottom, circulation at the left, twist at the right
  const double ySchritt = Schrittweite(2 * s_, 8);
  // Starts at the first multiple of the step inside the span: s_ = 5 gives step 2 and ticks from
  // -4 to 4. The 1e-9 saves the last tick from rounding in the running sum.
  for (double y = std::ceil(-s_ / ySchritt) * ySchritt; y <= s_ + 1e-9; y += ySchritt) {
    const int x = static_cast<int>(std::lround(GammaPunkt(static_cast<float>(y), 0).x()));
    g.setPen(QPen(GitterFarbe, 1));
    g.drawLine(x, feld_.top() + 1, x, feld_.bottom() - 1);
    g.setPen(Qt::black);
    const QString t = Zahl(y, 2);
    g.drawText(x - fm.horizontalAdvance(t) / 2, feld_.bottom() + fm.ascent() + 3, t);
  }
  g.drawText(feld_.right() - fm.horizontalAdvance("y in m"), feld_.bottom() + 2 * fm.height() + 4,
             QStringLiteral("y in m"));
  const double gSchritt = Schrittweite(gMax_, 5);
  for (double v = 0; v <= gMax_ + 1e-12; v += gSchritt) {
    const int z = static_cast<int>(std::lround(GammaPunkt(0, static_cast<float>(v)).y()));
    g.setPen(QPen(GitterFarbe, 1));
    g.drawLine(feld_.left() + 1, z, feld_.right() - 1, z);
    g.setPen(GammaFarbe);
    const QString t = Zahl(v, 4);
    g.drawText(feld_.left() - fm.horizontalAdvance(t) - 5, z + fm.ascent() / 2 - 1, t);
  }
  const double wSchritt = Schrittweite(wMax_ - wMin_, 5);
  g.setPen(WinkelFarbe);
  // Only short ticks here, as the grid lines belong to the circulation scale. For -3.5 to 0.5 the
  // step is 1 and the labels run from -3 to 0.
  for (double w = std::ceil(wMin_ / wSchritt) * wSchritt; w <= wMax_ + 1e-9; w += wSchritt) {
    const int z = static_cast<int>(std::lround(WinkelPunkt(0, static_cast<float>(w)).y()));
    g.drawLine(feld_.right() - 4, z, feld_.right(), z);
    g.drawText(feld_.right() + 5, z + fm.ascent() / 2 - 1, Zahl(w, 2) + QStringLiteral("°"));
  }

  // the curves: preset dotted, circulation and twist solid
  QPolygonF vorgabe, gamma, winkel;
  const float s = static_cast<float>(s_);
  // Both circulation curves are closed to zero at the tips. Going from N down to 1 between them
  // draws left to right only if eta falls as nu rises.
  vorgabe << GammaPunkt(-s, 0);
  gamma << GammaPunkt(-s, 0);
  for (int nu = r.N; nu >= 1; --nu) {
    vorgabe << GammaPunkt(r.eta[nu], r.gammaVorgabe[nu]);
    gamma << GammaPunkt(r.eta[nu], r.gamma[nu]);
  }
  vorgabe << GammaPunkt(s, 0);
  gamma << GammaPunkt(s, 0);
  for (size_t k = 1; k < r.knickY.size(); ++k) winkel << WinkelPunkt(r.knickY[k], r.verwindung[k]);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(Qt::black, 1.5, Qt::DotLine));
  g.drawPolyline(vorgabe);
  g.setPen(QPen(GammaFarbe, 2));
  g.drawPolyline(gamma);
  g.setPen(QPen(WinkelFarbe, 1.5));
  g.drawPolyline(winkel);
  g.setBrush(WinkelFarbe);
  for (const QPointF& p : winkel) g.drawRect(QRectF(p.x() - 3, p.y() - 3, 6, 6));

  // legend above the chart
  int x = feld_.left();
  const int y = feld_.top() - 8;
  // Each call moves x past its 22-pixel sample, the text and a gap, so the call order is the order
  // from left to right.
  const auto eintrag = [&](const QPen& stift, const QString& text) {
    g.setPen(stift);
    g.drawLine(x, y - fm.ascent() / 2 + 1, x + 22, y - fm.ascent() / 2 + 1);
    g.setPen(Qt::black);
    g.drawText(x + 27, y, text);
    x += 27 + fm.horizontalAdvance(text) + 18;
  };
  eintrag(QPen(GammaFarbe, 2), QStringLiteral("Gamma entworfen"));
  eintrag(QPen(Qt::black, 1.5, Qt::DotLine), QStringLiteral("Vorgabe sin^n"));
  eintrag(QPen(WinkelFarbe, 1.5), QStringLiteral("Verwindung in °"));
}

}  // namespace skavio::grafik

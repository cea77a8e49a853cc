/*
 * Draws a wing's planform, its spanwise result curves, a movable bar and a value axis into the
 * picture bild1_, and the axis marker into the strip bild2_. The size must be set first, then the
 * scale, because Spalte and Zeile turn wing coordinates into pixels through massstab and the
 * origin. Neuzeichnen then rebuilds both images from the state and the result, and records in
 * freigegeben which switches may show. Curves, bar and axis lines go through XorStift, where
 * repeating a stroke removes it; the mouse methods rely on this to move bar and axis without a
 * full redraw, so they need a picture that Neuzeichnen has drawn.
 */
#include "graphics/Hauptgrafik.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "basis/Winkel.h"
#include "basis/Zahltext.h"
#include "graphics/Drehrichtungsbilder.h"
#include "graphics/Farben.h"
#include "graphics/Schrift.h"
#include "graphics/XorStift.h"
#include "graphics/Zeichenhilfe.h"
#include "wing/Bearbeitung.h"

namespace skavio::grafik {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int Rand = 30;  // planform margin on each side

int RundeF(float v) {
  return Runde(static_cast<double>(v));
}

// The curve code writes to index N + 3 of arrays with MaxStationen + 2 entries, so N may be at
// most MaxStationen - 2. The lower bound keeps 127 / N from dividing by zero.
bool GueltigeWirbelzahl(int N) {
  return N >= 1 && N <= MaxStationen - 2;
}

// Stations are spaced evenly in angle, so they crowd towards the tips: j = 0 gives 1 (right tip)
// and j = N + 1 gives -1 (left tip). With N = 3 the stations 1 to 3 lie at about 0.707, 0 and
// -0.707 of the half span.
float StationsEta(int j, int N) {
  return std::cos(static_cast<float>(j) * Pi / static_cast<float>(N + 1));
}

// Text with its top left corner at (x, y), as a canvas writes it; the brush paints the background.
void Schreibe(QPainter& p, int x, int y, const QString& text, const QColor& hintergrund = Qt::white) {
  // The opaque background blanks whatever lies under the text, so labels stay readable on top of
  // curves. The mode is set back at the end, since it would also fill the gaps of dotted and
  // dashed lines drawn later with the same painter.
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(hintergrund);
  p.setPen(Qt::black);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawText(x, y + p.fontMetrics().ascent(), text);
  p.setBackgroundMode(Qt::TransparentMode);
}

QColor Knopfflaeche() {
  // A palette needs a running GUI application; with a plain core application, or none, the fixed
  // grey is used instead.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return QGuiApplication::palette().color(QPalette::Button);
  return QColor(239, 239, 239);
}

}  // namespace

Hauptgrafik::Hauptgrafik(int breite, int hoehe) {
  setzeGroesse(breite, hoehe);
  kreuzY = static_cast<float>(hoehe / 2);
}

// Replaces both images, so everything drawn before is lost. Scale and origin are left alone and
// have to be computed again for the new size before the next redraw.
void Hauptgrafik::setzeGroesse(int breite, int hoehe) {
  // A QImage without width or height is a null image that cannot be painted on, hence at least one
  // pixel each way.
  breite = std::max(breite, 1);
  hoehe = std::max(hoehe, 1);
  bild1_ = QImage(breite, hoehe, QImage::Format_RGB32);
  bild1_.fill(Qt::white);
  bild2_ = QImage(breite, AchsenstreifenHoehe, QImage::Format_RGB32);
  bild2_.fill(Knopfflaeche());
}

int Hauptgrafik::Spalte(float y) const {
  return RundeF(y * massstab) + nullpunktX;
}
int Hauptgrafik::Zeile(float x) const {
  return RundeF(x * massstab) + nullpunktY;
}

// ------------------------------------------------------------------ scale

float Hauptgrafik::BerechneMassstab(const Fluegelzustand& z) {
  // Both extremes start at 0, so the depth range contains x = 0 even if the whole wing lies behind
  // it. Rows with an unreadable nose position or chord are passed over.
  const Zelltabelle& fl = z.fluegelliste;
  float xmin = 0.0f, xmax = 0.0f;
  for (int i = 1; i < fl.zeilenzahl(); ++i) {
    float x, t;
    if (!fl.lies(FL::X, i, x) || !fl.lies(FL::Tiefe, i, t)) continue;
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x + t);
  }
  const float spannweite = 2.0f * Halbspannweite(z);
  const float tiefe = std::fabs(xmin) + std::fabs(xmax);
  // Without a usable depth or span the origin keeps its former value and the scale is 1, which
  // avoids a division by zero.
  if (!(tiefe > 0.0f && spannweite > 0.0f)) return 1.0f;
  const float sx = static_cast<float>(breite() - 2 * Rand) / spannweite;
  const float sy = static_cast<float>(hoehe() - 2 * Rand) / tiefe;
  // The tighter direction decides, so the wing fits both ways undistorted. Example: a picture of
  // 860 x 460, span 4 and x from -0.1 to 0.3 give sx = 800 / 4 = 200 and sy = 400 / 0.4 = 1000, so
  // m = 200.
  const float m = sx > sy ? sy : sx;
  nullpunktX = Runde(breite() / 2.0);
  // Centres the wing's depth and then moves down by the part in front of x = 0. In the example
  // above that is (460 - 80) / 2 = 190 plus 0.1 * 200 = 20, so x = 0 lies in row 210. The origin
  // is set here as a side effect, while the scale is only returned.
  nullpunktY = RundeF((static_cast<float>(hoehe()) - tiefe * m) / 2.0f) + RundeF(std::fabs(xmin) * m);
  return m;
}

// ------------------------------------------------------------------ clearing

void Hauptgrafik::LoescheGrafik(QImage& bild, bool mitRahmen) const {
  // The strip is recognised by its address, so a copy of it would be cleared like a picture. It
  // has no frame, and mitRahmen is ignored for it.
  if (&bild == &bild2_) {
    bild.fill(Knopfflaeche());
    return;
  }
  QPainter p(&bild);
  // The outermost pixel ring is left out of the white fill; it is painted only when the frame is
  // asked for.
  p.fillRect(QRect(1, 1, bild.width() - 2, bild.height() - 2), Qt::white);
  if (mitRahmen) {
    p.setPen(Stift(Qt::black));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, bild.width() - 1, bild.height() - 1);
  }
}

void Hauptgrafik::LoescheAchsenstreifen() {
  LoescheGrafik(bild2_, false);
}

// ------------------------------------------------------------------ planform

void Hauptgrafik::ZeichneGrundriss(QImage& bild, const Fluegelzustand& z) const {
  // Works from the kink stations in rows 1 to n of the wing table; flap row i belongs to the
  // section between stations i and i + 1. One unreadable station value stops the whole planform,
  // so no half wing appears.
  if (!z.fluegelVorhanden) return;
  const Zelltabelle& fl = z.fluegelliste;
  const Zelltabelle& kl = z.klappenliste;
  const int n = fl.zeilenzahl() - 1;  // kink stations 1..n
  if (n < 1) return;
  std::vector<float> y(n + 1), x(n + 1), t(n + 1);
  for (int i = 1; i <= n; ++i)
    if (!fl.lies(FL::Y, i, y[i]) || !fl.lies(FL::X, i, x[i]) || !fl.lies(FL::Tiefe, i, t[i])) return;

  // a length along x adds its own rounded pixel count
  auto laenge = [this](float l) { return RundeF(l * massstab); };
  auto nase = [&](int i) { return QPoint(Spalte(y[i]), Zeile(x[i])); };
  // Rounding the chord separately gives equal chords equal pixel lengths wherever they start. With
  // scale 200, x = 0.022 and t = 0.122 the end is 4 + 24 = 28 rows below the origin, while
  // rounding the sum 28.8 would give 29.
  auto ende = [&](int i) { return QPoint(Spalte(y[i]), Zeile(x[i]) + laenge(t[i])); };
  auto viertel = [&](int i) { return QPoint(Spalte(y[i]), Zeile(x[i]) + laenge(t[i] / 4.0f)); };

  QPainter p(&bild);
  for (int i = 1; i < n; ++i) {
    // The chord exactly at y = 0 is dash-dotted as the centre line. Each pass draws its left chord
    // and the edges to the next station, so the last chord has to follow after the loop.
    p.setPen(Stift(Qt::black, y[i] == 0.0f ? Qt::DashDotLine : Qt::SolidLine));
    p.drawLine(nase(i), ende(i));
    p.setPen(Stift(Qt::black));
    p.drawLine(nase(i), nase(i + 1));
    p.setPen(Stift(Qt::black, Qt::DotLine));
    p.drawLine(viertel(i), viertel(i + 1));
    p.setPen(Stift(Qt::black));
    p.drawLine(ende(i), ende(i + 1));
  }
  p.setPen(Stift(Qt::black));
  p.drawLine(nase(n), ende(n));

  // flaps, depths in percent of the local chord from the trailing edge
  for (int i = 1; i < n; ++i) {
    float tl, tr, g;
    if (!kl.lies(KL::TL, i, tl) || !kl.lies(KL::TR, i, tr) || !kl.lies(KL::Gruppe, i, g)) continue;
    if (!(tl > 0.0f || tr > 0.0f)) continue;
    const int farben = static_cast<int>(z.klappenGruppenFarben.size());
    // A group number that yields no colour index leaves the flap white, so the colour list is not
    // read outside its range.
    const std::optional<int> gruppe = GanzImBereich(g, 0, farben - 1, false);
    p.setBrush(gruppe ? AlsFarbe(z.klappenGruppenFarben[static_cast<size_t>(*gruppe)]) : QColor(Qt::white));
    p.setPen(Stift(Qt::black));
    // The corners run around the outline: hinge left, hinge right, trailing edge right, trailing
    // edge left. With scale 200, t = 0.2 and tl = 25 the chord has 40 pixels and the flap 10, so
    // the hinge lies 30 rows behind the nose. A depth of 0 on one side makes a triangle.
    QPoint eck[4] = {
        QPoint(Spalte(y[i]), Zeile(x[i]) + laenge(t[i]) - laenge(t[i] * tl / 100.0f)),
        QPoint(Spalte(y[i + 1]), Zeile(x[i + 1]) + laenge(t[i + 1]) - laenge(t[i + 1] * tr / 100.0f)),
        ende(i + 1), ende(i)};
    p.drawPolygon(eck, 4);
  }
}

// ------------------------------------------------------------------ neutral point and pressure point marks

void Hauptgrafik::ZeichneMarke(QImage& bild, Marke marke, const Fluegelergebnis& e) const {
  // The marks come in pairs, XC with XE on the right of the centre line and XN with XD on the
  // left. Each looks at its partner's value, so that the labels of two close marks point away from
  // each other.
  float wert = 0, partner = 0;
  int seite = 1;
  const char* text = "";
  switch (marke) {
    case Marke::XC:
      wert = e.XC, partner = e.XE, seite = 1, text = "XC";
      break;
    case Marke::XE:
      wert = e.XE, partner = e.XC, seite = 1, text = "XE";
      break;
    case Marke::XN:
      wert = e.XN, partner = e.XD, seite = -1, text = "XN";
      break;
    case Marke::XD:
      wert = e.XD, partner = e.XN, seite = -1, text = "XD";
      break;
  }
  const int r = Zeile(wert);
  const int x0 = nullpunktX;
  // Larger x lies further down, so the mark with the larger value gets its leader and label below
  // and the other one above.
  const int d = wert > partner ? 20 : -20;
  const int ev = wert > partner ? 20 : -25;
  QPainter p(&bild);
  p.setFont(Diagrammschrift());
  p.setPen(Stift(Qt::black));
  p.setBrush(Qt::white);
  p.drawEllipse(QRect(x0 - 5, r - 5, 10, 10));
  p.drawLine(x0 - 8, r, x0 + 8, r);
  p.drawLine(x0 + seite * 5, r, x0 + seite * 20, r + d);
  Schreibe(p, x0 + seite * 22, r + ev, text);
}

// ------------------------------------------------------------------ distributions

Hauptgrafik::Kurve Hauptgrafik::Verteilungskurve(Stationswerte werte, int modus, const Fluegelergebnis& e,
                                                 int breite, int hoehe) const {
  Kurve kurve;
  // Builds the pixel points of one curve from the right tip to the left. The values arrive as a
  // copy, so setting the tips to zero below does not touch the caller's result.
  const int N = e.Wirbelzahl;
  if (!GueltigeWirbelzahl(N)) return kurve;
  // Samples per interval, fewer for the dotted target curve. N = 15 gives 127 / 15 = 8 for the
  // target and 24 otherwise, so 16 intervals make 129 or 385 points with the starting point.
  const int m = modus == ModusVorgabe ? 127 / N : (127 / N) * 3;

  // every curve ends at zero at both tips
  werte[0] = 0.0f;
  werte[static_cast<size_t>(N + 1)] = 0.0f;

  // control points e = -1..N+2 at index e+1, the end points doubled
  std::array<float, MaxStationen + 2> px{}, py{};
  for (int j = 0; j <= N + 1; ++j) {
    px[static_cast<size_t>(j + 1)] = StationsEta(j, N);
    py[static_cast<size_t>(j + 1)] = werte[static_cast<size_t>(j)];
  }
  // Each interval needs a neighbour on both sides; repeating the end points supplies the missing
  // ones at the tips.
  px[0] = px[1], py[0] = py[1];
  px[static_cast<size_t>(N + 3)] = px[static_cast<size_t>(N + 2)];
  py[static_cast<size_t>(N + 3)] = py[static_cast<size_t>(N + 2)];

  // Catmull-Rom samples at u = k/m, k = 1..m, of every interval; the curve starts at the right tip itself
  // (u = 0 of the first interval), so it meets the zero line at both tips.
  std::vector<float> sx, sy;
  sx.reserve(static_cast<size_t>((N + 1) * m + 1));
  sy.reserve(static_cast<size_t>((N + 1) * m + 1));
  sx.push_back(px[1]);
  sy.push_back(py[1]);
  for (int h = 0; h <= N; ++h) {
    const size_t i = static_cast<size_t>(h);  // p0 = P(h-1) sits at index h
    auto koeff = [&](const std::array<float, MaxStationen + 2>& P, float& A, float& B, float& C, float& D) {
      const float p0 = P[i], p1 = P[i + 1], p2 = P[i + 2], p3 = P[i + 3];
      // Coefficients of twice the polynomial, hence the division by 2 at the samples. At u = 0 the
      // result is p1 and at u = 1 it is p2, so the curve passes through each station value and the
      // intervals join without a gap.
      A = 3 * p1 - p0 - 3 * p2 + p3;
      B = 2 * p0 - 5 * p1 + 4 * p2 - p3;
      C = p2 - p0;
      D = 2 * p1;
    };
    float ax, bx, cx, dx, ay, by, cy, dy;
    koeff(px, ax, bx, cx, dx);
    koeff(py, ay, by, cy, dy);
    for (int k = 1; k <= m; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(m);
      sx.push_back((ax * u * u * u + bx * u * u + cx * u + dx) / 2.0f);
      sy.push_back((ay * u * u * u + by * u * u + cy * u + dy) / 2.0f);
    }
  }

  // For the target curve the computed gamma counts towards the range too, so a target below the
  // result is also drawn lower instead of being stretched to full height.
  float vmax = 0.0f, vmin = 0.0f;
  if (modus == ModusVorgabe)
    for (int j = 1; j <= N; ++j) {
      vmax = std::max(vmax, e.gamma[static_cast<size_t>(j)]);
      vmin = std::min(vmin, e.gamma[static_cast<size_t>(j)]);
    }
  // The range comes from the samples, not just the stations, because the spline can swing beyond
  // the station values and would otherwise leave the margins.
  for (float v : sy) {
    vmax = std::max(vmax, v);
    vmin = std::min(vmin, v);
  }
  const float spanne = std::fabs(vmax) + std::fabs(vmin);
  if (!(spanne > 0.0f) || !std::isfinite(spanne)) {
    // no vertical scale: only the zero line at the bottom margin
    kurve.flach = true;
    kurve.nullzeile = hoehe - KurvenRand;
    return kurve;
  }
  // Example with 400 pixels between the margins and values from -0.2 to 0.6: the span is 0.8 and
  // the scale 500 pixels per unit, so the zero line lies 100 pixels above the bottom margin. As
  // both extremes start at 0, the zero line stays within the margins.
  const float yscale = static_cast<float>(hoehe - 2 * KurvenRand) / spanne;
  const int xc = breite / 2;
  const int basis = RundeF(static_cast<float>(hoehe - KurvenRand) - std::fabs(vmin) * yscale);
  kurve.nullzeile = basis;
  kurve.punkte.reserve(sx.size());
  for (size_t j = 0; j < sx.size(); ++j)
    kurve.punkte.emplace_back(RundeF(sx[j] * e.halbspannweite * massstab + static_cast<float>(xc)),
                              RundeF(static_cast<float>(basis) - sy[j] * yscale));
  return kurve;
}

void Hauptgrafik::ZeichneVerteilung(QImage& bild, Stationswerte werte, const QColor& farbe, int modus,
                                    const Fluegelergebnis& e) const {
  if (!GueltigeWirbelzahl(e.Wirbelzahl)) return;
  const Kurve kurve = Verteilungskurve(werte, modus, e, bild.width(), bild.height());
  XorStift kurvenstift(bild, farbe, modus == ModusVorgabe ? Linienart::Punkt : Linienart::Voll);
  kurvenstift.polylinie(kurve.punkte.data(), static_cast<int>(kurve.punkte.size()));
  // The target brings no zero line. Neuzeichnen draws the gamma curve right after it, which has
  // one, and a second stroke in the same row would cancel it. A flat curve has no points and shows
  // this line alone.
  if (modus != ModusVorgabe)
    XorStift(bild, farbe, Linienart::StrichPunkt)
        .linie({0, kurve.nullzeile}, {bild.width(), kurve.nullzeile});
}

void Hauptgrafik::ZeichneReVerteilung(QImage& bild, const QColor& farbe, const Fluegelergebnis& e) const {
  const int N = e.Wirbelzahl;
  if (!GueltigeWirbelzahl(N)) return;
  float vmax = 0.0f, vmin = 0.0f;
  // Unlike the other distributions, the tips keep their own values here and the stations are
  // joined by straight lines, without the spline.
  for (int j = 0; j <= N + 1; ++j) {
    vmax = std::max(vmax, e.re[static_cast<size_t>(j)]);
    vmin = std::min(vmin, e.re[static_cast<size_t>(j)]);
  }
  const float spanne = std::fabs(vmax) + std::fabs(vmin);
  const bool flach = !(spanne > 0.0f) || !std::isfinite(spanne);
  const float yscale = flach ? 0.0f : static_cast<float>(bild.height() - 2 * KurvenRand) / spanne;
  const int basis = RundeF(static_cast<float>(bild.height() - KurvenRand) - std::fabs(vmin) * yscale);

  // With all values zero no curve is drawn, and the zero line moves to the bottom margin.
  if (!flach) {
    std::vector<QPoint> punkte;
    punkte.reserve(static_cast<size_t>(N + 2));
    for (int j = 0; j <= N + 1; ++j)
      punkte.emplace_back(
          RundeF(static_cast<float>(bild.width() / 2) + massstab * e.halbspannweite * StationsEta(j, N)),
          RundeF(static_cast<float>(basis) - e.re[static_cast<size_t>(j)] * yscale));
    XorStift(bild, farbe).polylinie(punkte.data(), static_cast<int>(punkte.size()));
  }
  XorStift(bild, farbe, Linienart::StrichPunkt).linie({0, basis}, {bild.width(), basis});
}

void Hauptgrafik::BerechneGammaVorgabe(const Fluegelzustand& z, const Fluegelergebnis& e) {
  // Fills gammaVorgabe with the computed gamma at the middle station times a power of the sine of
  // the station angle; exponent 1 gives an elliptical distribution. Example: N = 3, exponent 2 and
  // 0.8 in the middle give 0.8 * 0.5 = 0.4 at stations 1 and 3 and 0.8 at station 2.
  const int N = e.Wirbelzahl;
  if (!GueltigeWirbelzahl(N)) return;
  float exponent = 0.0f;
  try {
    exponent = KommaZahl(z.gammaVorgabe);
  } catch (const KonvertierungsFehler&) {
    // Text that is not a number, like an exponent of 0 or less, leaves gammaVorgabe with its
    // previous contents.
    return;
  }
  if (!(exponent > 0.0f)) return;
  const int mitte = (N + 1) / 2;
  for (int i = 1; i <= mitte; ++i) {
    const float v = e.gamma[static_cast<size_t>(mitte)] *
                    std::pow(std::sin(static_cast<float>(i) * Pi / static_cast<float>(N + 1)), exponent);
    gammaVorgabe[static_cast<size_t>(i)] = v;
    // Mirrors the right half to the left. For odd N the middle station is its own mirror image;
    // for even N the loop ends at N / 2 and the mirror begins at N / 2 + 1.
    gammaVorgabe[static_cast<size_t>(N + 1 - i)] = v;
  }
}

// ------------------------------------------------------------------ further elements

void Hauptgrafik::ZeichneDruckpunktlinie(QImage& bild, const Fluegelergebnis& e) const {
  const int N = e.Wirbelzahl;
  if (!GueltigeWirbelzahl(N) || N < 2) return;
  std::vector<QPoint> punkte;
  // e.eta passes through Spalte like a planform position, so it is in the wing's length units
  // here, not a fraction from -1 to 1 as StationsEta returns.
  for (int i = 1; i <= N; ++i)
    punkte.emplace_back(Spalte(e.eta[static_cast<size_t>(i)]), Zeile(e.xd[static_cast<size_t>(i)]));
  QPainter p(&bild);
  p.setPen(Stift(Farbe::Druckpunkt, Qt::DotLine));
  p.drawPolyline(punkte.data(), static_cast<int>(punkte.size()));
}

void Hauptgrafik::ZeichneStuetzstellen(QImage& bild, const Fluegelergebnis& e) const {
  const int N = e.Wirbelzahl;
  if (!GueltigeWirbelzahl(N)) return;
  QPainter p(&bild);
  p.setPen(Stift(Qt::red, Qt::DotLine));
  for (int i = 1; i <= N; ++i) {
    const int x = Spalte(e.eta[static_cast<size_t>(i)]);
    p.drawLine(x, 0, x, bild.height());
  }
}

void Hauptgrafik::ZeichneDrehrichtungen(QImage& bild, const Fluegelergebnis& e) const {
  // Rounding to five decimals keeps numerical noise from showing a turn: 0.000004 becomes 0 and
  // shows no picture, while 0.00002 counts as positive.
  auto vorzeichen = [](float c) {
    const float r = std::nearbyint(c * 100000.0f) / 100000.0f;
    return r < 0.0f ? -1 : (r > 0.0f ? 1 : 0);
  };
  const int cx = bild.width() / 2, cy = bild.height() / 2;
  QPainter p(&bild);
  auto zeige = [&](const QImage& b, int mx, int my) {
    p.drawImage(mx - b.width() / 2 + 5, my - b.height() / 2 + 5, b);
  };
  const int roll = vorzeichen(e.CL);
  if (roll < 0) zeige(RollLinks(), cx, cy);
  if (roll > 0) zeige(RollRechts(), cx, cy);
  const int gier = vorzeichen(e.CN);
  // The yaw pictures stand to the left or right of the centre, so that they can appear together
  // with the roll picture.
  if (gier < 0) zeige(GierLinks(), cx - 100, cy);
  if (gier > 0) zeige(GierRechts(), cx + 130, cy);
}

void Hauptgrafik::ZeichneBlasenwarnung(QImage& bild, const Fluegelergebnis& e) const {
  const int N = e.Wirbelzahl;
  if (!GueltigeWirbelzahl(N)) return;
  const float s = e.halbspannweite;
  // band boundaries midway between the stations
  std::vector<float> b(static_cast<size_t>(2 * N + 2));
  // Counts in half station steps: station i lies at k = 2i and its band reaches from 2i - 1 to 2i
  // + 1. For N = 3 the first band runs from 0.92 to 0.38 of the half span, so the outer bands end
  // short of the tips.
  for (int k = 1; k <= 2 * N + 1; ++k)
    b[static_cast<size_t>(k)] = s * std::cos(static_cast<float>(k) * Pi / static_cast<float>(2 * N + 2));
  // For even N this entry is the boundary between the two middle bands; the exact 0 replaces the
  // small remainder that the float cosine leaves.
  b[static_cast<size_t>(N + 1)] = 0.0f;

  QPainter p(&bild);
  p.setPen(Stift(Qt::black));
  for (int i = 1; i <= N; ++i) {
    const size_t si = static_cast<size_t>(i);
    // The cosine falls as k grows, so the higher index is the left edge.
    const int x1 = Spalte(b[static_cast<size_t>(2 * i + 1)]);
    const int x2 = Spalte(b[static_cast<size_t>(2 * i - 1)]);
    QColor oben = e.blaseOben[si] ? Farbe::Blase : Farbe::Gruen;
    QColor unten = e.blaseUnten[si] ? Farbe::Blase : Farbe::Gruen;
    // Total separation overrides the bubble colours in both rows, the upper for the upper side and
    // the lower for the lower side.
    if (e.totalAbloesung[si]) oben = unten = Qt::red;
    p.setBrush(oben);
    p.drawRect(x1, 1, x2 - x1, 9);
    p.setBrush(unten);
    p.drawRect(x1, 11, x2 - x1, 9);
  }
  p.setBrush(Qt::white);
  p.setFont(Diagrammschrift());
  const QString text = QStringLiteral("Bl-W");
  const int links = RundeF(-s * massstab) + nullpunktX - p.fontMetrics().horizontalAdvance(text) - 2;
  Schreibe(p, links, 5, text);
}

// ------------------------------------------------------------------ bar, cross and value axis

void Hauptgrafik::ZeichneBalken(QImage& bild, float y, bool fluegelVorhanden) const {
  // A second call with the same y takes the bar away again, so callers must keep track of whether
  // it is currently on the picture.
  if (!fluegelVorhanden) return;
  const int x = Spalte(y);
  XorStift(bild, Farbe::Grau).linie({x, 0}, {x, bild.height()});
}

void Hauptgrafik::ZeichneKreuzlinie(float zeile) {
  const int r = RundeF(zeile);
  XorStift(bild1_, Farbe::Grau).linie({0, r}, {bild1_.width(), r});
}

// Only adds a triangle; the strip has to be cleared first, or the marker at the old position
// remains.
void Hauptgrafik::ZeichneAchsenMarke(int spalte) {
  QPainter p(&bild2_);
  p.setPen(Stift(Qt::black));
  p.setBrush(Qt::black);
  const int h = bild2_.height();
  QPoint dreieck[3] = {QPoint(spalte, 2), QPoint(spalte - 2, h - 3), QPoint(spalte + 2, h - 3)};
  p.drawPolygon(dreieck, 3);
}

std::string Achsenzahl(float wert, int stellen) {
  const double faktor = std::pow(10.0, stellen);
  const double gerundet = std::nearbyint(static_cast<double>(wert) * faktor) / faktor;
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, gerundet);
  std::string text = puffer;
  // Zeros are cut only behind a decimal point, otherwise 1200 without decimals would shrink to 12.
  // With five decimals 0.25 goes from 0.25000 to 0,25.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative value such as -0.000001 rounds to minus zero and would be shown with its sign.
  if (text == "-0") text = "0";
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

void Hauptgrafik::ZeichneWerteAchse(int spalte, bool mitBeschriftung, const Fluegelzustand& z,
                                    const Fluegelergebnis& e) {
  const int N = e.Wirbelzahl;
  if (!GueltigeWirbelzahl(N)) return;
  const auto& an = z.anzeige;
  // Reads the permissions stored by the last Neuzeichnen, so that has to run before an axis is
  // drawn on its own.
  auto aktiv = [&](int nr) { return an[nr] && freigegeben[static_cast<size_t>(nr)]; };

  const Stationswerte* werte = nullptr;
  QColor farbe;
  QString titel;
  bool grad = false, mitSpitzen = false;
  // There is one axis for all curves, and the first active quantity in this order gets it. For the
  // drags the order is induced, profile, total; if none of them is on, no axis is drawn.
  if (aktiv(24)) {
    werte = &e.re, farbe = Farbe::Blau, titel = "RE-Zahl", mitSpitzen = true;
  } else if (aktiv(25)) {
    werte = &e.gamma, farbe = Farbe::Rot, titel = " gamma ";
  } else if (aktiv(27)) {
    werte = &e.ca, farbe = Farbe::Gruen, titel = "  ca   ";
  } else if (aktiv(28)) {
    werte = &e.mue, farbe = Farbe::Aqua, titel = QString::fromUtf8("  mü   ");
  } else if (aktiv(29)) {
    werte = &e.ai, farbe = Farbe::Kastanie, titel = "  ai   ", grad = true;
  } else if (aktiv(30)) {
    farbe = Farbe::Lila;
    if (an[Schalter::InduzierterWiderstand]) {
      werte = &e.cwi, titel = "  cwi  ";
    } else if (aktiv(15)) {
      werte = &e.cwp, titel = "  cwp  ";
    } else if (aktiv(16)) {
      werte = &e.cwg, titel = "  cwg  ";
    }
  }
  if (!werte) return;

  float vmax = 0.0f, vmin = 0.0f;
  const int von = mitSpitzen ? 0 : 1, bis = mitSpitzen ? N + 1 : N;
  for (int j = von; j <= bis; ++j) {
    float v = (*werte)[static_cast<size_t>(j)];
    if (grad) v *= GradProRadGenau;
    vmax = std::max(vmax, v);
    vmin = std::min(vmin, v);
  }
  const int H = bild1_.height() - 2 * KurvenRand;
  // Value per pixel. With H = 400 and values from -0.2 to 0.6 it is 0.002, so the tick for t = 5
  // lies 200 pixels below the top margin and reads 0.6 - 200 * 0.002 = 0.2.
  const float proPixel = (std::fabs(vmax) + std::fabs(vmin)) / static_cast<float>(H);

  XorStift stift(bild1_, farbe);
  stift.linie({spalte, 15}, {spalte, bild1_.height() - 15});
  for (int t = 0; t <= 10; ++t) {
    const int r = (t * H) / 10 + KurvenRand;
    stift.linie({spalte - 5, r}, {spalte + 5, r});
  }
  // Up to here everything is XorStift and can be removed by the same call again. The labels are
  // painted opaquely and cannot, which is why the axis is dragged without them.
  if (!mitBeschriftung) return;
  QPainter p(&bild1_);
  p.setFont(Diagrammschrift());
  for (int t = 0; t <= 10; ++t) {
    const int r = (t * H) / 10 + KurvenRand;
    const float v = vmax - static_cast<float>((H / 10) * t) * proPixel;
    const int stellen = vmax < 1000.0f ? 5 : 1;
    Schreibe(p, spalte + 5, r, QString::fromStdString(Achsenzahl(v, stellen)));
  }
  Schreibe(p, spalte, 2, titel);
}

// ------------------------------------------------------------------ redraw sequence

void Hauptgrafik::Neuzeichnen(const Fluegelzustand& z, const Fluegelergebnis& e) {
  const auto& an = z.anzeige;
  // Has to come before the drawing, because the drag curves and the value axis depend on these
  // permissions.
  freigegeben = SchalterRegeln(an, z.profilwiderstaendeVorhanden);
  const auto& frei = freigegeben;
  const bool kurven = e.berechnet && GueltigeWirbelzahl(e.Wirbelzahl);

  LoescheGrafik(bild1_, true);

  // The planform comes first because its flaps and marks are filled opaquely and would cover
  // curves drawn earlier. Without a valid computation it appears without marks.
  if (an[Schalter::Grundriss]) {
    ZeichneGrundriss(bild1_, z);
    if (kurven) {
      if (an[Schalter::Drehrichtungen]) ZeichneDrehrichtungen(bild1_, e);
      if (an[Schalter::XC]) ZeichneMarke(bild1_, Marke::XC, e);
      if (an[Schalter::XE]) ZeichneMarke(bild1_, Marke::XE, e);
      if (an[Schalter::XN]) ZeichneMarke(bild1_, Marke::XN, e);
      if (an[Schalter::XD]) ZeichneMarke(bild1_, Marke::XD, e);
    }
  }

  if (an[Schalter::Gamma] && kurven) {
    if (an[Schalter::GammaVorgabe]) {
      BerechneGammaVorgabe(z, e);
      ZeichneVerteilung(bild1_, gammaVorgabe, Farbe::Rot, ModusVorgabe, e);
    }
    ZeichneVerteilung(bild1_, e.gamma, Farbe::Rot, ModusKurve, e);
  }

  if (an[Schalter::CaVerteilung] && kurven) ZeichneVerteilung(bild1_, e.ca, Farbe::Gruen, ModusCa, e);

  const bool profil = z.profilwiderstaendeVorhanden;
  if (an[Schalter::Stuetzstellen] && kurven) ZeichneStuetzstellen(bild1_, e);

  if (profil && an[Schalter::Blasenwarnung] && kurven) ZeichneBlasenwarnung(bild1_, e);

  const bool cwp = frei[Nummer(Schalter::Profilwiderstand)] && an[Schalter::Profilwiderstand],
             cwg = frei[Nummer(Schalter::Gesamtwiderstand)] && an[Schalter::Gesamtwiderstand];
  if (kurven) {
    if (an[Schalter::InduzierterWiderstand]) ZeichneVerteilung(bild1_, e.cwi, Farbe::Lila, ModusKurve, e);
    if (cwp) ZeichneVerteilung(bild1_, e.cwp, Farbe::Lila, ModusKurve, e);
    if (cwg) ZeichneVerteilung(bild1_, e.cwg, Farbe::Lila, ModusKurve, e);
  }

  if (an[Schalter::Nickmoment] && kurven) ZeichneVerteilung(bild1_, e.mue, Farbe::Aqua, ModusKurve, e);
  if (an[Schalter::InduzierterWinkel] && kurven)
    ZeichneVerteilung(bild1_, e.ai, Farbe::Kastanie, ModusKurve, e);

  if (an[Schalter::OertlicheDruckpunkte] && kurven) ZeichneDruckpunktlinie(bild1_, e);

  if (an[Schalter::ReVerteilung] && kurven) ZeichneReVerteilung(bild1_, Farbe::Blau, e);

  // Bar and cross line are drawn at the stored positions, exactly where MausAufGrafik later
  // expects to remove them.
  ZeichneBalken(bild1_, z.balkenPosition, z.fluegelVorhanden);
  if (z.balkenAlsKreuz) ZeichneKreuzlinie(kreuzY);

  LoescheAchsenstreifen();
  ZeichneAchsenMarke(achsenPosition);

  bool achse = false;
  for (Schalter s : AchsenSchalter) achse = achse || (an[s] && frei[static_cast<size_t>(Nummer(s))]);
  if (achse) ZeichneWerteAchse(achsenPosition, true, z, e);
}

// ------------------------------------------------------------------ mouse

float Hauptgrafik::BalkenAusSpalte(int x, float halbspannweite) const {
  // Inverse of Spalte, cut to six decimals. With origin 430 and scale 300, column 530 gives 100 /
  // 300 = 0.333333, which Spalte turns back into 530. Positions beyond a tip are held at the tip.
  const double mikrometer = std::trunc(static_cast<double>(x - nullpunktX) / massstab * 1000000.0);
  float y = static_cast<float>(mikrometer / 1000000.0);
  if (y > halbspannweite) y = halbspannweite;
  if (y < -halbspannweite) y = -halbspannweite;
  return y;
}

bool Hauptgrafik::MausAufGrafik(Fluegelzustand& z, int x, int y) {
  if (!z.fluegelVorhanden) return false;
  z.vorigeBalkenPosition = z.balkenPosition;
  const float vorigeKreuzzeile = kreuzY;
  z.balkenPosition = BalkenAusSpalte(x, z.halbspannweite());
  // Draws the new bar and strikes out the old one. If both fall in the same column the two strokes
  // cancel and the bar already there stays visible. Scale and origin must not have changed since
  // the old bar was drawn, or it would not be hit.
  ZeichneBalken(bild1_, z.balkenPosition, true);
  ZeichneBalken(bild1_, z.vorigeBalkenPosition, true);
  if (z.balkenAlsKreuz) {
    kreuzY = static_cast<float>(y);
    ZeichneKreuzlinie(kreuzY);
    ZeichneKreuzlinie(vorigeKreuzzeile);
  }
  return true;
}

int Hauptgrafik::AchseAusSpalte(int x) const {
  // Keeps 50 pixels on the right for the labels beside the axis. In a strip narrower than 55
  // pixels the left limit of 5 wins.
  return std::max(5, std::min(x, bild2_.width() - 50));
}

void Hauptgrafik::AchseMausDruck(int x, const Fluegelzustand& z, const Fluegelergebnis& e) {
  achsenPosition = AchseAusSpalte(x);
  LoescheAchsenstreifen();
  ZeichneAchsenMarke(achsenPosition);
  Neuzeichnen(z, e);
}

void Hauptgrafik::AchseMausBewegung(int x, const Fluegelzustand& z, const Fluegelergebnis& e) {
  // The old column is needed to strike out the axis there after the new one is drawn. Labels from
  // the last full redraw stay where they are until AchseMausLos redraws everything at the final
  // position.
  const int alt = achsenPosition;
  achsenPosition = AchseAusSpalte(x);
  LoescheAchsenstreifen();
  ZeichneAchsenMarke(achsenPosition);
  ZeichneWerteAchse(achsenPosition, false, z, e);
  ZeichneWerteAchse(alt, false, z, e);
}

void Hauptgrafik::AchseMausLos(int x, const Fluegelzustand& z, const Fluegelergebnis& e) {
  achsenPosition = AchseAusSpalte(x);
  Neuzeichnen(z, e);
}

}  // namespace skavio::grafik

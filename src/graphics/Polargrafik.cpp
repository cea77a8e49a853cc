/*
 * Draws a polar or velocity chart of one profile onto a QImage and reads values back from mouse
 * positions. Zeichne picks one of the chart methods, which first derives scale and origin from the
 * data range and image size, then clears the image and draws grid, axes and curves. The scale and
 * origin stay in the Polargrafik members after the draw, so Ablesen can invert the same mapping
 * for a mouse pixel. They must be set before anything is placed, because the helper Zeichnung
 * reads them through its reference at the moment of use. Bubble marks, Re colours and the legend
 * are shared by the charts that show polars.
 */
#include "graphics/Polargrafik.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "basis/Zahltext.h"
#include "graphics/Profilbild.h"
#include "graphics/XorStift.h"
#include "graphics/Zeichenhilfe.h"

namespace skavio::grafik {

namespace {

// A one-pixel line with both ends, written straight into a 32-bit image; what lies outside the image
// is left out. Long or far-off lines go through QPainter, which clips them.
void Strecke(QImage& b, QPoint a, QPoint e, QRgb farbe) {
  const int W = b.width(), H = b.height();
  if (std::max(a.x(), e.x()) < 0 || std::min(a.x(), e.x()) >= W || std::max(a.y(), e.y()) < 0 ||
      std::min(a.y(), e.y()) >= H)
    return;
  // The loop below also walks the pixels outside the image, so the length limit of twice the image
  // size bounds its steps. The 32-bit formats are required because it writes whole QRgb values.
  const bool direkt = (b.format() == QImage::Format_RGB32 || b.format() == QImage::Format_ARGB32) &&
                      std::abs(a.x() - e.x()) <= 2 * W && std::abs(a.y() - e.y()) <= 2 * H;
  if (!direkt) {
    QPainter p(&b);
    p.setPen(Stift(QColor::fromRgb(farbe)));
    p.drawLine(a, e);
    return;
  }
  const int dx = std::abs(e.x() - a.x()), sx = a.x() < e.x() ? 1 : -1;
  const int dy = -std::abs(e.y() - a.y()), sy = a.y() < e.y() ? 1 : -1;
  QRgb* pixel = reinterpret_cast<QRgb*>(b.bits());
  // Row stride in pixels, taken from bytesPerLine because a row in memory need not be exactly W
  // pixels long.
  const qsizetype zeile = b.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  // Integer error stepping with dx positive and dy negative, which works in all directions through
  // sx and sy. From (0,0) to (3,1), dx = 3, dy = -1 and fehler starts at 2; the pixels set are
  // (0,0), (1,0), (2,1) and (3,1). A line of zero length sets one pixel and stops.
  int x = a.x(), y = a.y(), fehler = dx + dy;
  while (true) {
    if (x >= 0 && x < W && y >= 0 && y < H) pixel[y * zeile + x] = farbe;
    if (x == e.x() && y == e.y()) break;
    const int f2 = 2 * fehler;
    if (f2 >= dy) fehler += dy, x += sx;
    if (f2 <= dx) fehler += dx, y += sy;
  }
}

// One axis: ticks k = k0 .. k1 at k·schritt.
struct Achse {
  int k0 = 0, k1 = 0;
  double schritt = 0.1;
  int stellen = 1;                 // decimals of the labels
  std::function<bool(int)> label;  // which ticks carry a label
  std::string name;
  // The axis name stands in place of a label at this tick; outside k0 .. k1 no name is drawn.
  int nameTick = 0;
};

bool Fuenfer(int k) {
  return k % 5 == 0;
}
bool FuenferOhneNull(int k) {
  return k % 5 == 0 && k != 0;
}
// Two ticks before the last multiple of five, so that the name falls between two labels: kLetzter
// = 13 gives 10 - 2 = 8.
int NamensTick(int kLetzter) {
  return (kLetzter / 5) * 5 - 2;
}

// Everything one chart draw needs: sizes, unit, painter and the chart state it writes.
struct Zeichnung {
  // Held by reference, so Spalte and Zeile follow the scales at once when a chart method sets them
  // after constructing this object.
  Polargrafik& g;
  QPainter p;
  // The declaration order matters: L, B and u are initialised from W and H. L is the side margin,
  // B the margin at top and bottom.
  int W, H, L, B;
  // Drawing unit for text, ticks and marks, so that they grow with the image: 1000 by 500 pixels
  // gives u = 30.
  double u;

  Zeichnung(Polargrafik& grafik, QImage& bild)
      : g(grafik), W(bild.width()), H(bild.height()), L(W / 12), B(H / 20), u((W + H) / 50.0) {}

  // Clears the image and starts painting; the scales are set before.
  void Rahmen(QImage& bild) {
    LoeschePaintBox(bild, true);
    p.begin(&bild);
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // A character cell of 0.7·u pixels, as a point size at 96 pixels per inch.
    const int punkte = std::max(1, static_cast<int>(0.7 * u * 72.0 / 96.0));
    // The lower limit of 1 keeps the font size valid on very small images, as Qt rejects a pixel
    // size of 0. For u = 30, punkte is 15 and the pixel size 17.
    f.setPixelSize(std::max(1, Runde(punkte * 96.0 / 72.0 / 1.15)));
    p.setFont(f);
    p.setPen(Stift(Qt::black));
    p.setBackground(Qt::white);
  }

  // Must stay the same mapping as Polargrafik::Pixel, otherwise the curves shift against axes and
  // grid. The origin is the pixel of value 0, not the corner of the chart.
  int Spalte(double x) const { return Ganz(static_cast<double>(g.polarSkalaX) * x) + g.polarUrsprungX; }
  int Zeile(double y) const { return Ganz(static_cast<double>(g.polarSkalaY) * y) + g.polarUrsprungY; }
  int TextHoehe() { return p.fontMetrics().height(); }
  int TextBreite(const QString& t) { return p.fontMetrics().horizontalAdvance(t); }

  // Text with its top left corner at (x, y) on a white background.
  void Text(int x, int y, const QString& t) {
    p.setBackgroundMode(Qt::OpaqueMode);
    const QPen vorher = p.pen();
    p.setPen(Qt::black);
    p.drawText(x, y + p.fontMetrics().ascent(), t);
    p.setPen(vorher);
    p.setBackgroundMode(Qt::TransparentMode);
  }

  // Either a dot at each crossing of ticks or dotted lines through the ticks; another value of art
  // draws nothing. The line at 0 is skipped where an axis runs, except for the vertical one when
  // senkrechteBeiNull is set. The solid black pen is restored at the end for the drawing that
  // follows.
  void Gitternetz(Gitter art, const Achse& x, const Achse& y, bool senkrechteBeiNull) {
    if (art == Gitter::Punkte) {
      p.setPen(Stift(Qt::black));
      for (int i = x.k0; i <= x.k1; ++i)
        for (int j = y.k0; j <= y.k1; ++j) p.drawPoint(Spalte(i * x.schritt), Zeile(j * y.schritt));
    } else if (art == Gitter::Linien) {
      p.setPen(Stift(QColor(128, 128, 128), Qt::DotLine));
      const int oben = Zeile(y.k0 * y.schritt), unten = Zeile(y.k1 * y.schritt);
      for (int i = x.k0; i <= x.k1; ++i) {
        if (i == 0 && !senkrechteBeiNull) continue;
        const int s = Spalte(i * x.schritt);
        p.drawLine(s, oben, s, unten);
      }
      const int links = Spalte(x.k0 * x.schritt), rechts = Spalte(x.k1 * x.schritt);
      for (int j = y.k0; j <= y.k1; ++j) {
        if (j == 0) continue;
        const int z = Zeile(j * y.schritt);
        p.drawLine(links, z, rechts, z);
      }
    }
    p.setPen(Stift(Qt::black));
  }

  // The axis lies on the row of value 0, which the tick ranges include, so it may cross the middle
  // of the chart. Multiples of five get a tick of 0.5·u, the others 0.25·u; the text starts at
  // 0.6·u and so clears the long ticks.
  void XAchse(const Achse& a) {
    p.setPen(Stift(Qt::black));
    const int z = g.polarUrsprungY;
    const auto ende = [&](int k) { return Runde(g.polarSkalaX * (k * a.schritt)) + g.polarUrsprungX; };
    p.drawLine(ende(a.k0), z, ende(a.k1), z);
    const int zeileText = z + Ganz(0.6 * u);
    for (int k = a.k0; k <= a.k1; ++k) {
      const int s = Spalte(k * a.schritt);
      p.drawLine(s, z, s, z + (Fuenfer(k) ? Ganz(0.5 * u) : Ganz(0.25 * u)));
      if (a.label && a.label(k)) {
        const QString t = QString::fromStdString(Achsenbeschriftung(k * a.schritt, a.stellen));
        Text(s - TextBreite(t) / 2, zeileText, t);
      }
    }
    if (a.nameTick >= a.k0 && a.nameTick <= a.k1) {
      const QString t = QString::fromStdString(a.name);
      Text(Spalte(a.nameTick * a.schritt) - TextBreite(t) / 2, zeileText, t);
    }
  }

  void YAchse(const Achse& a) {
    p.setPen(Stift(Qt::black));
    const int s = g.polarUrsprungX;
    const auto ende = [&](int k) { return Runde(g.polarSkalaY * (k * a.schritt)) + g.polarUrsprungY; };
    p.drawLine(s, ende(a.k0), s, ende(a.k1));
    // Right edge of labels and name: they are right-aligned here, just beyond the long ticks that
    // point left.
    const int rechtsText = s - Ganz(0.6 * u);
    for (int k = a.k0; k <= a.k1; ++k) {
      const int z = Zeile(k * a.schritt);
      p.drawLine(s, z, s - (Fuenfer(k) ? Ganz(0.5 * u) : Ganz(0.25 * u)), z);
      if (a.label && a.label(k)) {
        const QString t = QString::fromStdString(Achsenbeschriftung(k * a.schritt, a.stellen));
        Text(rechtsText - TextBreite(t), z - TextHoehe() / 2, t);
      }
    }
    if (a.nameTick >= a.k0 && a.nameTick <= a.k1) {
      const QString t = QString::fromStdString(a.name);
      Text(rechtsText - TextBreite(t), Zeile(a.nameTick * a.schritt) - TextHoehe() / 2, t);
    }
  }

  // Equilateral triangle with its centre on the point and its corners at distance c. As rows grow
  // downwards, d = +1 points the tip up and -1 down. With c = 6 and d = +1 the base lies 3 rows
  // below the centre, the tip 6 above, and half the base is about 5.2 wide.
  void BlasenDreieck(double x, double y, double c, int d) {
    const double e = c * std::sqrt(3.0) / 2;
    const int basis = Runde(y + d * c / 2);
    const QPoint a(Runde(x - e), basis), b(Runde(x + e), basis), spitze(Runde(x), Runde(y - d * c));
    p.drawLine(a, b);
    p.drawLine(b, spitze);
    p.drawLine(spitze, a);
  }

  struct Ende {
    QPoint punkt;
    bool oben = false, unten = false;  // bubble flags
  };

  // One curve segment; ends without bubble flag get a white square, flagged ends their triangles.
  void PolarSegment(const Ende& a, const Ende& b) {
    // The line comes first so that the white squares cover its ends. Neighbouring segments share a
    // point; the later one draws its line into the old square and then covers it again with its
    // own.
    p.drawLine(a.punkt, b.punkt);
    const int o = Runde(-0.15 * u), q = Runde(0.15 * u);
    p.setBrush(Qt::white);
    for (const Ende* e : {&a, &b}) {
      if (e->oben || e->unten) continue;
      const QPoint m = e->punkt;
      p.drawRect(QRect(m.x() + o, m.y() + o, q - o - 1, q - o - 1));  // pixels o .. q - 1
    }
    p.setBrush(Qt::NoBrush);
    const double c = 0.2 * u;
    for (const Ende* e : {&a, &b}) {
      // Not an else branch: a point with both flags gets both triangles, which overlap to a star.
      if (e->oben) BlasenDreieck(e->punkt.x(), e->punkt.y(), c, +1);
      if (e->unten) BlasenDreieck(e->punkt.x(), e->punkt.y(), c, -1);
    }
  }

  // Builds upwards from row yT: the last Re number sits at yT, the first n - 1 rows above, and the
  // title n + 1 rows above, with one row left free between. The (n + 1)·0.75·u used here must
  // match the room the chart methods reserve when they set the vertical scale. For n = 3 and u =
  // 30 the entries lie 45, 22 and 0 pixels above yT, the title 90.
  void Legende(int xL, int yT, const polartype& pol, const PolarAnzeige& an) {
    const int n = pol.reAnzahl;
    const int hRe = TextHoehe();
    for (int i = 1; i <= n; ++i) {
      const int r = yT + Ganz((n - i) * (-0.75 * u));
      const QString t = QString::fromStdString(" Re = " + GleitText(std::trunc(pol.re[i - 1])));
      Text(xL + Ganz(u) + Ganz(3 * u), r - hRe / 2, t);
      p.setPen(Stift(SetzeReFarbe(i)));
      PolarSegment({QPoint(xL + Ganz(u) + Ganz(0.3 * u), r)}, {QPoint(xL + Ganz(u) + Ganz(2.7 * u), r)});
      p.setPen(Stift(Qt::black));
    }
    std::string titel = pol.name + " , " + Art(an.oberflaeche).titel;
    if (pol.klappenAusschlag != 0)
      titel += " , Klappe = " + GleitText(pol.klappenLaenge) + "% " + GleitText(pol.klappenAusschlag) + "°";
    if (an.blasen) titel += " , Blasenablösung berücksichtigt";
    Text(xL + Ganz(u) + Ganz(0.1 * u), yT + Ganz((n + 1) * (-0.75 * u)) - TextHoehe() / 2,
         QString::fromStdString(titel));
  }
};

// Ticks of a range of ca values widened by one tenth beyond the rounded extremes, 0 included.
std::pair<int, int> CaTicks(const polartype& p) {
  // Starting at 0 keeps the zero line in the range and gives an empty polar the ticks -1 .. 1, so
  // the scale never divides by zero. Values from -0.32 to 1.24 give -4 .. 13, that is -0.4 to 1.3.
  float lo = 0, hi = 0;
  for (int i = 0; i < p.reAnzahl; ++i)
    for (int j = 0; j < p.winkelAnzahl; ++j) {
      if (p.ca[i][j] < lo) lo = p.ca[i][j];
      if (p.ca[i][j] > hi) hi = p.ca[i][j];
    }
  return {Runde(10.0 * lo) - 1, Runde(10.0 * hi) + 1};
}

// Whole degrees, one beyond the rounded extremes and with 0 included. The width is therefore at
// least 2, which AlfaCa relies on when it divides by it.
std::pair<int, int> WinkelBereich(const polartype& p) {
  float lo = 0, hi = 0;
  for (int j = 0; j < p.winkelAnzahl; ++j) {
    lo = std::min(lo, p.winkel[j]);
    hi = std::max(hi, p.winkel[j]);
  }
  return {Runde(lo) - 1, Runde(hi) + 1};
}

Achse CaAchse(const polartype& p) {
  const auto [k0, k1] = CaTicks(p);
  return {k0, k1, 0.1, 1, Fuenfer, "Ca", NamensTick(k1)};
}

// Vertical scale of the three ca charts; the top value lies room for the legend below the margin.
void CaSkala(Zeichnung& z, const Achse& ca, int n) {
  const double ymin = ca.k0 / 10.0, ymax = ca.k1 / 10.0;
  const double legende = (n + 1) * 0.75 * z.u;
  // Negative because ca grows upwards while rows grow downwards. For 1000 by 500 pixels, three Re
  // numbers and ca from -0.4 to 1.3, 360 rows remain after margins and legend, so the scale is
  // about -211.8 and the origin row 390. The top value then lies at row 115, which is 25 for the
  // margin plus 90 for the legend.
  z.g.polarSkalaY = static_cast<float>(-(z.H - 2 * z.B - legende) / (ymax - ymin));
  z.g.polarUrsprungY = z.B - Ganz(z.g.polarSkalaY * ymax - legende);
}

}  // namespace

// The index counts from 1, so callers looping from 0 pass i + 1. From the fifth Re number on the
// curves share black.
QColor SetzeReFarbe(int index) {
  switch (index) {
    case 1:
      return QColor(0, 0, 255);
    case 2:
      return QColor(0, 255, 255);
    case 3:
      return QColor(0, 255, 0);
    case 4:
      return QColor(255, 0, 0);
    default:
      return QColor(0, 0, 0);
  }
}

std::string Achsenbeschriftung(double wert, int stellen) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%*.*f", stellen == 3 ? 4 : stellen == 1 ? 2 : 1, stellen, wert);
  std::string t = puffer;
  // Only minus, zeros and point in the text means the value rounded to zero: -0.04 with one
  // decimal becomes "0.0".
  if (t.find_first_not_of("-0.") == std::string::npos && t.front() == '-') t.erase(0, 1);  // no "-0.0"
  return t;
}

// Reads the angles j and j + 1, so j must stay below winkelAnzahl - 1. One end that fails a limit
// hides the whole segment, which leaves a gap in the curve.
bool SegmentSichtbar(const polartype& p, int i, int j, bool ausblenden) {
  if (!ausblenden) return true;
  return p.US[i][j] < 0.94f && p.LS[i][j] < 0.94f && p.US[i][j + 1] < 0.94f && p.LS[i][j + 1] < 0.94f &&
         p.abriss[i][j] == 0 && p.abriss[i][j + 1] == 0;  // nor past the stall the analysis follows
}

QPoint Polargrafik::Pixel(double x, double y) const {
  return {Ganz(static_cast<double>(polarSkalaX) * x) + polarUrsprungX,
          Ganz(static_cast<double>(polarSkalaY) * y) + polarUrsprungY};
}

void Polargrafik::Zeichne(EpplerDiagramm art, const polartype& p, const PolarAnzeige& a, QImage& bild) {
  // The redraw wipes the cross from the image. If the flag stayed set, the next ZeichneMausKreuz
  // would draw a cross at the old place while trying to remove it.
  polarKreuzSichtbar = false;
  switch (art) {
    case EpplerDiagramm::Geschwindigkeit:
      Geschwindigkeit(p, a, bild);
      break;
    case EpplerDiagramm::CdCa:
      CdCa(p, a, bild);
      break;
    case EpplerDiagramm::AlfaCa:
      AlfaCa(p, a, bild, false);
      break;
    case EpplerDiagramm::AlfaCm:
      AlfaCa(p, a, bild, true);
      break;
    case EpplerDiagramm::UtLtCa:
      UtLtCa(p, a, bild);
      break;
  }
}

void Polargrafik::Geschwindigkeit(const polartype& p, const PolarAnzeige& a, QImage& bild) {
  Zeichnung z(*this, bild);
  float vmax = 0;
  for (int j = 0; j < p.winkelAnzahl; ++j)
    for (int i = 0; i < p.punktAnzahl; ++i) vmax = std::max(vmax, p.geschwindigkeit[j][i]);
  // One tick above the rounded maximum: vmax = 1.83 gives K = 19 and V = 1.9.
  const int K = Runde(10.0 * vmax) + 1;
  const double V = K / 10.0;
  polarSkalaX = static_cast<float>(z.W - 2 * z.L);
  polarUrsprungX = z.L;
  // The scale spans V down to -0.1, which keeps a strip for the labels below the axis at v = 0.
  // The 0.75·u leaves a text row for the profile name at the top.
  polarSkalaY = static_cast<float>(-(z.H - 2 * z.B - 0.75 * z.u) / (V + 0.1));
  polarUrsprungY = z.B - Ganz(polarSkalaY * V - 0.75 * z.u);
  z.Rahmen(bild);

  const Achse x{0, 10, 0.1, 1, [](int k) { return k == 0 || k == 5 || k == 10; }, "x/c", 8};
  const Achse y{0, K, 0.1, 1, Fuenfer, "v", NamensTick(K)};
  z.Gitternetz(a.gitter, x, y, false);
  z.XAchse(x);
  z.YAchse(y);
  // The same expression as in polarUrsprungY, so the sum is exactly z.B and the name is centred on
  // the upper margin line.
  z.Text(z.L + Ganz(0.1 * z.u), Ganz(polarSkalaY * V - 0.75 * z.u) + polarUrsprungY - z.TextHoehe() / 2,
         QString::fromStdString(p.name));

  // One curve round the contour per angle: thousands of short lines, set straight into the image.
  z.p.end();
  // The painter had to end before this loop, since Strecke may open its own QPainter and an image
  // takes only one active painter at a time.
  for (int j = 0; j < p.winkelAnzahl; ++j)
    for (int i = 0; i + 1 < p.punktAnzahl; ++i)
      Strecke(bild, Pixel(p.punktX[i], p.geschwindigkeit[j][i]),
              Pixel(p.punktX[i + 1], p.geschwindigkeit[j][i + 1]), qRgb(0, 0, 0));
}

void Polargrafik::CdCa(const polartype& p, const PolarAnzeige& a, QImage& bild) {
  Zeichnung z(*this, bild);
  // cdMax counts hundredths of Cd. The limits keep the axis between 0.04 and 1.0; the lowest gives
  // K = 40 ticks of 0.001 with a label at each 0.005 except 0.
  const int position = std::clamp(a.cdMax, 4, 100);
  const double X = position / 100.0;
  const Achse y = CaAchse(p);
  polarSkalaX = static_cast<float>((z.W - 2 * z.L) / X);
  polarUrsprungX = z.L;
  // Has to run before Legende, whose anchor row is computed from the vertical scale.
  CaSkala(z, y, p.reAnzahl);
  z.Rahmen(bild);

  z.Legende(z.L, z.Zeile(y.k1 / 10.0), p, a);
  const int K = position * 10;
  const Achse x{0, K, 0.001, 3, FuenferOhneNull, "Cd", NamensTick(K)};
  z.Gitternetz(a.gitter, x, y, false);
  z.XAchse(x);
  z.YAchse(y);

  // the curves end where the cw axis ends ("Graph CD-max"), not in the margin beyond it
  z.p.setClipRect(QRect(0, 0, z.W - z.L + 1, z.H));
  for (int i = 0; i < p.reAnzahl; ++i)
    for (int j = 0; j + 1 < p.winkelAnzahl; ++j) {
      if (!SegmentSichtbar(p, i, j, a.ausblenden)) continue;
      z.p.setPen(Stift(SetzeReFarbe(i + 1)));
      // Only this chart passes the bubble flags on; the others leave them false and so show plain
      // squares.
      z.PolarSegment(
          {Pixel(p.cw[i][j], p.ca[i][j]), p.blaseOben[i][j] == 1, p.blaseUnten[i][j] == 1},
          {Pixel(p.cw[i][j + 1], p.ca[i][j + 1]), p.blaseOben[i][j + 1] == 1, p.blaseUnten[i][j + 1] == 1});
      z.p.setPen(Stift(Qt::black));
    }
}

void Polargrafik::AlfaCa(const polartype& p, const PolarAnzeige& a, QImage& bild, bool moment) {
  Zeichnung z(*this, bild);
  const auto [amin, amax] = WinkelBereich(p);
  polarSkalaX = static_cast<float>(static_cast<double>(z.W - 2 * z.L) / (amax - amin));
  // Shifts the origin so that amin lands on the left margin. For -5 .. 12 degrees on 1000 pixels
  // the scale is about 49.06 and angle 0 falls on column 328.
  polarUrsprungX = z.L - Ganz(polarSkalaX * static_cast<double>(amin));
  Achse y;
  if (moment) {
    float lo = 0, hi = 0;
    for (int i = 0; i < p.reAnzahl; ++i)
      for (int j = 0; j < p.winkelAnzahl; ++j) {
        lo = std::min(lo, p.cm[i][j]);
        hi = std::max(hi, p.cm[i][j]);
      }
    const int k0 = Runde(200.0 * lo) - 1, k1 = Runde(200.0 * hi) + 1;
    // The name goes two ticks inside the most negative labelled tick. Integer division truncates
    // towards zero, so a lowest cm of -0.11 gives k0 = -23 and the name tick -20 + 2 = -18.
    y = {k0, k1, 0.005, 3, FuenferOhneNull, "Cm", (k0 / 5) * 5 + 2};
    const double mmin = k0 / 200.0, mmax = k1 / 200.0;
    const double legende = (p.reAnzahl + 1) * 0.75 * z.u;
    // Positive, unlike the ca scale: cm grows downwards, so the most negative values are at the
    // top. That is why mmin fixes the origin and the legend below hangs on k0 instead of k1.
    polarSkalaY = static_cast<float>((z.H - 2 * z.B - legende) / (mmax - mmin));
    polarUrsprungY = z.B - Ganz(polarSkalaY * mmin - legende);
  } else {
    y = CaAchse(p);
    CaSkala(z, y, p.reAnzahl);
  }
  z.Rahmen(bild);

  z.Legende(z.Spalte(amin), z.Zeile(moment ? y.k0 * y.schritt : y.k1 * y.schritt), p, a);
  const Achse x{amin, amax, 1.0, 0, FuenferOhneNull, "Alfa", NamensTick(amax)};
  z.Gitternetz(a.gitter, x, y, false);
  z.XAchse(x);
  z.YAchse(y);

  const auto& werte = moment ? p.cm : p.ca;
  for (int i = 0; i < p.reAnzahl; ++i)
    for (int j = 0; j + 1 < p.winkelAnzahl; ++j) {
      if (!SegmentSichtbar(p, i, j, a.ausblenden)) continue;
      z.p.setPen(Stift(SetzeReFarbe(i + 1)));
      z.PolarSegment({Pixel(p.winkel[j], werte[i][j])}, {Pixel(p.winkel[j + 1], werte[i][j + 1])});
      z.p.setPen(Stift(Qt::black));
    }
}

void Polargrafik::UtLtCa(const polartype& p, const PolarAnzeige& a, QImage& bild) {
  Zeichnung z(*this, bild);
  const Achse y = CaAchse(p);
  polarSkalaX = static_cast<float>(z.W - 2 * z.L);
  polarUrsprungX = z.L;
  CaSkala(z, y, p.reAnzahl);
  z.Rahmen(bild);

  z.Legende(z.L, z.Zeile(y.k1 / 10.0), p, a);
  // The label at 0 is left out, while the grid call below does draw the vertical line there.
  const Achse x{0, 10, 0.1, 1, [](int k) { return k == 5 || k == 10; }, "x/c", 8};
  z.Gitternetz(a.gitter, x, y, true);
  z.XAchse(x);
  z.YAchse(y);

  for (int i = 0; i < p.reAnzahl; ++i)
    for (int j = 0; j + 1 < p.winkelAnzahl; ++j) {
      if (!SegmentSichtbar(p, i, j, a.ausblenden)) continue;
      z.p.setPen(Stift(SetzeReFarbe(i + 1)));
      // UT and LT are plotted as 1 minus the value, so a value of 0 lies at the right end, x/c =
      // 1. Both curves of one Re number share its colour.
      z.PolarSegment({Pixel(1 - p.UT[i][j], p.ca[i][j])}, {Pixel(1 - p.UT[i][j + 1], p.ca[i][j + 1])});
      z.PolarSegment({Pixel(1 - p.LT[i][j], p.ca[i][j])}, {Pixel(1 - p.LT[i][j + 1], p.ca[i][j + 1])});
      z.p.setPen(Stift(Qt::black));
    }
}

// Inverse of Pixel, using the scales of the last draw, so art must be the chart drawn last. With
// scale 834 and origin 83, column 500 reads (500 - 83) / 834 = 0.5. Before the scales are set
// there is nothing to read, and the zero check also prevents the division.
std::optional<Polargrafik::Ablesung> Polargrafik::Ablesen(EpplerDiagramm art, int X, int Y) const {
  if (polarSkalaX == 0 || polarSkalaY == 0) return std::nullopt;
  const double x = (X - polarUrsprungX) / static_cast<double>(polarSkalaX);
  const double y = (Y - polarUrsprungY) / static_cast<double>(polarSkalaY);
  const auto zahl = [](double v, int stellen) {
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%8.*f", stellen, v);
    return std::string(puffer);
  };
  switch (art) {
    case EpplerDiagramm::Geschwindigkeit:
      return Ablesung{"xt = " + zahl(x, 5), "v = " + zahl(y, 5)};
    case EpplerDiagramm::CdCa:
      return Ablesung{"Cd = " + zahl(x, 5), "Ca = " + zahl(y, 5)};
    case EpplerDiagramm::AlfaCa:
      return Ablesung{"Alpha = " + zahl(x, 3), "Ca = " + zahl(y, 5)};
    case EpplerDiagramm::AlfaCm:
      return Ablesung{"Alpha = " + zahl(x, 3), "Cm = " + zahl(y, 5)};
    case EpplerDiagramm::UtLtCa:
      return Ablesung{"xt = " + zahl(x, 5), "Ca = " + zahl(y, 5)};
  }
  return std::nullopt;
}

// Drawing the same lines twice restores the pixels, so the old cross is removed without a redraw.
// This needs the image on which it was drawn, unchanged in between.
void Polargrafik::ZeichneMausKreuz(QImage& bild, int X, int Y, bool mitKreuz) {
  XorStift stift(bild, Qt::black);
  const auto kreuz = [&](int x, int y) {
    stift.linie({0, y}, {bild.width() - 1, y});
    stift.linie({x, 0}, {x, bild.height() - 1});
  };
  // The old cross must go first, while polarKreuzX and polarKreuzY still hold its place. With
  // mitKreuz false this step is the only drawing, so the cross disappears.
  if (polarKreuzSichtbar) {
    kreuz(polarKreuzX, polarKreuzY);
    polarKreuzSichtbar = false;
  }
  if (mitKreuz) {
    kreuz(X, Y);
    polarKreuzSichtbar = true;
  }
  polarKreuzX = X;
  polarKreuzY = Y;
}

}  // namespace skavio::grafik

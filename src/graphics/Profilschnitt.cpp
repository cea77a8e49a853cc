/*
 * Computes the wing section at the marker bar and draws it. The two table rows around the bar are
 * interpolated to one local airfoil, which is turned about the pivot; the points behind the turned
 * hinge centre are then deflected about it. The result is marked valid only at the very end, so
 * each early return leaves a section that the drawing routine refuses. Drawing maps chord units to
 * pixels through one shared function and paints contour, hinge, pivot, chord lines and values in
 * that order.
 */
#include "graphics/Profilschnitt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "airfoil/Airfoils.h"
#include "basis/Winkel.h"
#include "basis/Zahltext.h"
#include "graphics/Schrift.h"
#include "graphics/XorStift.h"
#include "graphics/Zeichenhilfe.h"
#include "wing/Schnittdrehung.h"

namespace skavio::grafik {

Profilschnitt BerechneProfilschnitt(const Fluegelzustand& z, float anstellwinkel) {
  Profilschnitt s;
  s.anstellwinkel = anstellwinkel;
  const Zelltabelle& fl = z.fluegelliste;
  const Zelltabelle& kl = z.klappenliste;
  // Row 0 holds the x/c of the contour points; the stations are rows 1 to letzte.
  const int letzte = fl.zeilenzahl() - 1;
  const float bar = z.balkenPosition;
  if (letzte < 1) return s;

  // 1. rows a and b around the bar (the last match wins)
  int a = -1, b = -1;
  // Stations at 0, 400 and 900 with the bar at 500 give a = 2, b = 3 and later f = 0.2; a bar on a
  // station gives a = b. An unreadable Y in any station pair ends the search with an invalid
  // section.
  for (int i = 1; i + 1 <= letzte; ++i) {
    float yi, yj;
    if (!fl.lies(FL::Y, i, yi) || !fl.lies(FL::Y, i + 1, yj)) return s;
    if (yi == bar) a = b = i;
    if (yj == bar) a = b = i + 1;
    if (yi < bar && bar < yj) a = i, b = i + 1;
  }
  if (letzte == 1) {
    float y1;
    if (fl.lies(FL::Y, 1, y1) && y1 == bar) a = b = 1;
  }
  if (a < 0) return s;

  float ya, yb;
  if (!fl.lies(FL::Y, a, ya) || !fl.lies(FL::Y, b, yb)) return s;
  const float f = (a == b) ? 0.0f : (bar - ya) / (yb - ya);
  auto wert = [&](int spalte, float& v) {
    float va, vb;
    if (!fl.lies(spalte, a, va) || !fl.lies(spalte, b, vb)) return false;
    v = (a == b) ? va : va + (vb - va) * f;
    return true;
  };
  for (int c = 0; c < 61; ++c) {
    if (!fl.lies(FL::ErsterPunkt + c, 0, s.P[c].x) || !wert(FL::ErsterPunkt + c, s.P[c].y)) return s;
  }
  float ruecklage;
  if (!wert(FL::Winkel, s.tw) || !wert(FL::Ruecklage, ruecklage)) return s;
  s.drehpunkt = ruecklage / 100.0f;

  // 2. flap of the segment to the right of the bar (at the last station the one to its left)
  const int fr = (a == letzte) ? a - 1 : a;
  // With a single station fr is 0, no flap row is read and these zeros stand.
  float tl = 0, tr = 0, beta = 0;
  if (fr >= 1) {
    kl.lies(KL::TL, fr, tl);
    kl.lies(KL::TR, fr, tr);
    kl.lies(KL::Beta, fr, beta);
  }
  // Between stations, depths of 20 and 30 with f = 0.2 give 22 percent, which puts the hinge at
  // 0.78.
  if (a == b)
    s.klappentiefe = (a == letzte) ? tr : tl;
  else
    s.klappentiefe = tl + (tr - tl) * f;
  s.beta = beta;

  // 3. hinge
  s.h = 1.0f - s.klappentiefe / 100.0f;
  TAirfoil profil;
  for (const auto& q : s.P) profil.Add({q.x, q.y});
  const float yU = static_cast<float>(profil.YAt(s.h, true));
  const float yL = static_cast<float>(profil.YAt(s.h, false));
  s.r = (yU - yL) / 2.0f;
  // n stays 0 both when only point 0 lies behind the hinge and when no point does.
  s.n = 0;
  for (int c = 0; c <= 30; ++c)
    if (s.P[c].x > s.h) s.n = c;

  // 4. turning about the pivot (d, 0), mirrored so that screen rows grow downwards
  float d = s.drehpunkt;
  auto drehe = [&](Schnittpunkt p, bool scharnier) {
    // The shift keeps the pivot off the point's own x. It stays in force for the points turned
    // later and is handed out as s.d.
    if (p.x == d) d += 0.0001f;
    const Gedrehterpunkt q = SchnittDrehung(p.x, p.y, d, s.tw, anstellwinkel, scharnier ? p.x <= d : p.x < d);
    return Schnittpunkt{q.x, q.y};
  };
  // 5. deflection about the turned hinge centre
  float hx = 0, hy = 0;
  // Rows grow downwards here: with beta = 10, a point 0.2 to the right of the hinge gets phi = -10
  // and ends 0.197 to the right and 0.035 lower. atan covers only half a turn, so the signs flip
  // for points left of the hinge.
  auto lenke = [&](Schnittpunkt q) {
    if (q.x == hx) hx += 0.0001f;
    const float g = std::sqrt((q.x - hx) * (q.x - hx) + (q.y - hy) * (q.y - hy));
    const float phi = std::atan((q.y - hy) / (hx - q.x)) * GradProRad - s.beta;
    float sn = std::sin(phi / GradProRad) * g;
    float k2 = std::cos(phi / GradProRad) * g;
    if (q.x < hx) sn = -sn, k2 = -k2;
    return Schnittpunkt{hx + k2, hy - sn};
  };

  // 6. points
  s.M = drehe({s.h, (yU + yL) / 2.0f}, true);
  s.U2 = drehe({s.h, yU}, true);
  s.L2 = drehe({s.h, yL}, true);
  // lenke reads hx and hy, so the turned hinge centre has to be stored before its first call.
  hx = s.M.x, hy = s.M.y;
  s.U1 = lenke(s.U2);
  s.L1 = lenke(s.L2);
  for (int c = 0; c < 61; ++c) {
    Schnittpunkt q = drehe(s.P[c], false);
    // The turned x decides whether a point is deflected, not its x/c in the table.
    if (q.x >= hx) q = lenke(q);
    s.R[c] = q;
  }
  // hx may have been shifted by lenke, so the centre is stored again.
  s.M = {hx, hy};
  s.d = d;
  s.gueltig = true;
  return s;
}

QPoint Bildpunkt(const Schnittpunkt& p, int breite, int hoehe) {
  const float S = static_cast<float>(breite - 20);
  return QPoint(10 + Runde(S * p.x), Runde(S * p.y) + hoehe / 2);
}

void LoescheProfilschnitt(QImage& bild) {
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setPen(Qt::black);
  p.drawRect(0, 0, bild.width() - 1, bild.height() - 1);
}

// Does not clear the image first, and leaves it untouched when the section is invalid.
void ZeichneProfilschnitt(QImage& bild, const Fluegelzustand& z, float anstellwinkel) {
  const Profilschnitt s = BerechneProfilschnitt(z, anstellwinkel);
  if (!s.gueltig) return;
  const int W = bild.width(), H = bild.height();
  const float S = static_cast<float>(W - 20);
  auto bp = [&](const Schnittpunkt& p) { return Bildpunkt(p, W, H); };
  auto R = [&](int i) { return bp(s.R[static_cast<size_t>(i)]); };

  // 1. contour in not-xor: upper flap, fixed part, lower flap
  XorStift stift(bild, Qt::black);
  auto linie = [&](std::vector<QPoint> punkte) {
    if (punkte.size() >= 2) stift.polylinie(punkte.data(), static_cast<int>(punkte.size()));
  };
  // With n = 10 the upper flap uses points 0 to 9, the fixed part 12 to 48 and the lower flap 54
  // to 60. The points in between are left out and the lines run straight to the hinge points.
  const int n = s.n;
  if (n >= 1) {
    std::vector<QPoint> oben;
    for (int i = 0; i <= n - 1; ++i) oben.push_back(R(i));
    oben.push_back(bp(s.U1));
    linie(oben);
  }
  int index;
  if (n - 1 < 27) {
    std::vector<QPoint> fest{bp(s.U2)};
    for (int i = n + 2; i <= 58 - n; ++i) fest.push_back(R(i));
    fest.push_back(bp(s.L2));
    linie(fest);
    index = 58 - n;
  } else {
    index = n - 1;
  }
  index += 6;
  // After a fixed part index is 64 - n, so n below 4 gives more than 60 and no lower flap is
  // drawn.
  if (index >= 32 && index <= 60) {
    std::vector<QPoint> unten{bp(s.L1)};
    if (index < 58)
      for (int i = index; i <= 60; ++i) unten.push_back(R(i));
    else
      unten.push_back(R(index));
    linie(unten);
  }

  // 2. hinge circles
  QPainter p(&bild);
  p.setFont(Diagrammschrift());
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // The limit keeps the circle's front edge at least 0.04 chords behind the nose. For a hinge in
  // front of 0.04 it turns negative, and the radius test below skips the circle.
  const float r = std::min(s.r, s.h - 0.04f);
  const QPoint mitte = bp(s.M);
  if (s.klappentiefe > s.h) {
    const int radius = Runde(S * r);
    if (radius > 0) p.drawEllipse(mitte, radius, radius);
    p.setBrush(Qt::black);
    p.drawEllipse(mitte, 5, 5);
    p.setBrush(Qt::white);
  }

  // 3. pivot
  const QPoint drehpunkt(10 + Runde(S * s.d), H / 2);
  p.drawEllipse(drehpunkt, 5, 5);

  // 4. chord, nose to pivot, trailing edge to hinge
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(R(0), R(30));
  p.drawLine(R(30), drehpunkt);
  p.drawLine(R(0), mitte);
  p.setPen(QPen(Qt::black, 1));

  // 5. values
  auto text = [&](int zeile, const std::string& t) {
    p.drawText(10, zeile + p.fontMetrics().ascent(), QString::fromStdString(t));
  };
  text(10, "Flossen-Verwindungwinkel= " + GleitText(s.tw) + " Grad");
  text(25, "Flossen-Anstellwinkel gesamt= " + GleitText(s.tw + anstellwinkel) + " Grad");
  // Shows the table value, not s.d, which the turning may have shifted.
  text(40, "Drehpunktrücklage= " + GleitText(s.drehpunkt * 100.0f) + " %");
  text(55, "Klappentiefe= " + GleitText(s.klappentiefe) + " %");
  text(70, "Klappen-Ausschlagwinkel= " + GleitText(s.beta) + " Grad");
}

}  // namespace skavio::grafik

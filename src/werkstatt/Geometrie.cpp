/*
 * Plain arithmetic on points and polylines, used for both the wire path and the rib outlines. The
 * line functions build a new polyline and leave their input untouched, so calls can be chained
 * freely: offset, cut, look up heights, resample. Nothing is kept between calls except in a
 * Grenzen box, which grows with each point added. Schnitt and HoeheBei report failure by returning
 * false and write their output argument only on success.
 */
#include "werkstatt/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skavio::werkstatt {

// The first point replaces the zero defaults; otherwise the origin would wrongly count as part of
// the box.
void Grenzen::dazu(const Punkt& p) {
  if (leer) {
    xmin = xmax = p.x;
    ymin = ymax = p.y;
    leer = false;
    return;
  }
  xmin = std::min(xmin, p.x);
  xmax = std::max(xmax, p.x);
  ymin = std::min(ymin, p.y);
  ymax = std::max(ymax, p.y);
}

void Grenzen::dazu(const Grenzen& g) {
  if (g.leer) return;
  dazu(Punkt{g.xmin, g.ymin});
  dazu(Punkt{g.xmax, g.ymax});
}

// Normals are taken from the input, not from the copy being moved, so an already shifted neighbour
// cannot tilt the next one. Travelling along (1, 0) with abstand 2 moves a point by (0, 2). The
// number and order of points stay the same.
Linie NormalVersatz(const Linie& linie, double abstand, bool geschlossen) {
  const size_t n = linie.size();
  Linie aus(linie);
  if (n < 2 || abstand == 0) return aus;
  for (size_t i = 0; i < n; ++i) {
    size_t vor = i, nach = i;
    if (geschlossen) {
      vor = (i + n - 1) % n;
      nach = (i + 1) % n;
    } else {
      vor = i == 0 ? 0 : i - 1;
      nach = i + 1 == n ? i : i + 1;
    }
    const double tx = linie[nach].x - linie[vor].x, ty = linie[nach].y - linie[vor].y;
    const double l = std::hypot(tx, ty);
    if (l == 0) continue;
    aus[i].x += -ty / l * abstand;
    aus[i].y += tx / l * abstand;
  }
  return aus;
}

// Parallel segments, even overlapping ones, count as not crossing.
bool Schnitt(const Punkt& a1, const Punkt& a2, const Punkt& b1, const Punkt& b2, Punkt& s) {
  const double rx = a2.x - a1.x, ry = a2.y - a1.y;
  const double qx = b2.x - b1.x, qy = b2.y - b1.y;
  const double nenner = rx * qy - ry * qx;
  if (nenner == 0) return false;
  const double wx = b1.x - a1.x, wy = b1.y - a1.y;
  const double t = (wx * qy - wy * qx) / nenner;
  const double u = (wx * ry - wy * rx) / nenner;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  s = {a1.x + t * rx, a1.y + t * ry};
  return true;
}

bool HoeheBei(const Linie& linie, double x, double& y) {
  for (size_t i = 0; i + 1 < linie.size(); ++i) {
    const Punkt &a = linie[i], &b = linie[i + 1];
    if ((a.x <= x && x <= b.x) || (b.x <= x && x <= a.x)) {
      // On a vertical step the higher end wins, which also avoids dividing by zero.
      y = a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      return true;
    }
  }
  return false;
}

Linie AbschneidenHinter(const Linie& linie, double grenze) {
  Linie aus;
  for (size_t i = 0; i < linie.size(); ++i) {
    const Punkt& p = linie[i];
    if (i > 0) {
      const Punkt& q = linie[i - 1];
      // A point lying exactly on grenze is kept by the test below, so cutting here too would
      // double it. From (0, 0) to (10, 4) with grenze 5, f is 0.5 and (5, 2) is added.
      if ((q.x < grenze) != (p.x < grenze) && q.x != p.x && q.x != grenze && p.x != grenze) {
        const double f = (grenze - q.x) / (p.x - q.x);
        aus.push_back({grenze, q.y + (p.y - q.y) * f});
      }
    }
    if (p.x <= grenze) aus.push_back(p);
  }
  return aus;
}

double Laenge(const Linie& linie) {
  double l = 0;
  for (size_t i = 1; i < linie.size(); ++i)
    l += std::hypot(linie[i].x - linie[i - 1].x, linie[i].y - linie[i - 1].y);
  return l;
}

Linie NachBogenlaenge(const Linie& linie, int anzahl) {
  Linie aus;
  if (linie.empty() || anzahl < 2) return aus;
  std::vector<double> s(linie.size(), 0.0);
  for (size_t i = 1; i < linie.size(); ++i)
    s[i] = s[i - 1] + std::hypot(linie[i].x - linie[i - 1].x, linie[i].y - linie[i - 1].y);
  const double gesamt = s.back();
  size_t j = 0;
  for (int k = 0; k < anzahl; ++k) {
    if (k == 0) {
      aus.push_back(linie.front());
      continue;
    }
    if (k == anzahl - 1) {
      aus.push_back(linie.back());
      continue;
    }
    // With anzahl 5 the fractions are 0, 0.146, 0.5, 0.854 and 1. They rise with k, so j never has
    // to go back.
    const double ziel =
        gesamt * (1.0 - std::cos(std::numbers::pi * k / static_cast<double>(anzahl - 1))) / 2.0;
    while (j + 2 < linie.size() && s[j + 1] < ziel) ++j;
    const double abschnitt = s[j + 1] - s[j];
    const double f = abschnitt > 0 ? std::clamp((ziel - s[j]) / abschnitt, 0.0, 1.0) : 0.0;
    aus.push_back(
        {linie[j].x + (linie[j + 1].x - linie[j].x) * f, linie[j].y + (linie[j + 1].y - linie[j].y) * f});
  }
  return aus;
}

}  // namespace skavio::werkstatt

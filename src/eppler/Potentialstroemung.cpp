#include "eppler/Potentialstroemung.h"

#include <algorithm>
#include <cmath>

namespace skavio::eppler {

namespace {

float quad(float a) {
  return a * a;
}

}  // namespace

float SegmentWinkel(float x0, float y0, float x1, float y1) {
  return std::atan2(x1 - x0, -(y1 - y0));
}

// ---------------------------------------------------------------------------------------------
// Contour slopes: a starting slope from the turning angle at every inner point, then sweeps
// that make the curvature of neighbouring cubic arcs agree.

int Konturneigungen(Kontur& k) {
  const int n = k.n;
  Feld s{}, C{}, S{}, t{}, phi{};
  for (int i = 1; i <= n - 1; ++i) s[i] = std::hypot(k.x[i + 1] - k.x[i], k.y[i + 1] - k.y[i]);
  for (int i = 2; i <= n - 1; ++i) {
    float dx1 = k.x[i] - k.x[i - 1], dy1 = k.y[i] - k.y[i - 1];
    float dx2 = k.x[i + 1] - k.x[i], dy2 = k.y[i + 1] - k.y[i];
    C[i] = dy1 * dy2 + dx1 * dx2;
    S[i] = dx1 * dy2 - dy1 * dx2;
    float psi = std::atan2(S[i], C[i]);
    t[i] = std::tan(-psi * s[i - 1] / (s[i - 1] + s[i]));
  }
  t[n] = 0.0f;

  int durchlaeufe = 0;
  float h0 = 0.0f;
  while (durchlaeufe < MaxGlaettungsDurchlaeufe) {
    ++durchlaeufe;
    float t0 = t[2];
    h0 = t[2] / 2.0f;
    float l0 = s[1];
    float groesste = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
      float Ci = C[i], Si = S[i];
      float t1 = (Ci * t0 + Si) / (Si * t0 - Ci);
      float l = s[i];
      float t2 = (i == n - 1) ? t1 / 2.0f : t[i + 1];
      float A = (t1 * t1 + 1.0f) * (2.0f * t1 - t2) * l0 - (t0 * t0 + 1.0f) * (2.0f * t0 - h0) * l;
      float B = l + l0;
      if (t0 * t0 + t1 * t1 >= 0.09f)
        B = (3.0f * t0 * t0 + 1.0f - t0 * h0) * l +
            (Ci - t1 * Si) * (3.0f * t1 * t1 + 1.0f - t1 * t2) * l0 / (Ci - t0 * Si);
      float d = 0.5f * A / B;
      t[i] = t0 + d;
      h0 = (Ci * t[i] + Si) / (Si * t[i] - Ci);
      l0 = l;
      t0 = t2;
      groesste = std::max(groesste, std::fabs(d));
    }
    // at least 16 sweeps; then until the corrections have settled (NaN ends it as well)
    if (durchlaeufe >= 16 && !(groesste > 1e-6f)) break;
  }

  for (int j = 2; j <= n; ++j) phi[j] = SegmentWinkel(k.x[j - 1], k.y[j - 1], k.x[j], k.y[j]);
  for (int j = 2; j <= n; ++j) k.theta[j] = phi[j] - std::atan(t[j]);
  k.theta[1] = phi[2] + std::atan(t[2] / 2.0f);
  k.theta[n] = phi[n] - std::atan(h0 / 2.0f);
  return durchlaeufe;
}

// ---------------------------------------------------------------------------------------------
// Flap

namespace {

// A segment of the contour seen as a cubic arc between its end points.
struct Bogen {
  float ax = 0, ay = 0, dx = 0, dy = 0, laenge = 0, phi = 0, tanA = 0, tanB = 0;
};

Bogen BogenVon(const Kontur& k, int i) {
  Bogen b;
  b.ax = k.x[i];
  b.ay = k.y[i];
  b.dx = k.x[i + 1] - k.x[i];
  b.dy = k.y[i + 1] - k.y[i];
  b.laenge = std::hypot(b.dx, b.dy);
  b.phi = std::atan2(b.dx, -b.dy);
  b.tanA = std::tan(k.theta[i] - b.phi);
  b.tanB = std::tan(b.phi - k.theta[i + 1]);
  return b;
}

struct Bogenpunkt {
  float x, y, theta;
};

Bogenpunkt PunktAufBogen(const Bogen& b, float u) {
  float w = (b.tanB * u + (1.0f - u) * b.tanA) * (1.0f - u) * u;
  Bogenpunkt p;
  p.x = b.ax + u * b.dx - w * b.dy;
  p.y = b.ay + u * b.dy + w * b.dx;
  p.theta = b.phi + std::atan((2.0f - 3.0f * u) * b.tanB * u + (1.0f - 3.0f * u) * (1.0f - u) * b.tanA);
  return p;
}

bool Einfuegen(Kontur& k, int index, const Bogenpunkt& p) {
  if (k.n >= MaxPunkte) return false;
  for (int j = k.n; j >= index; --j) {
    k.x[j + 1] = k.x[j];
    k.y[j + 1] = k.y[j];
    k.theta[j + 1] = k.theta[j];
  }
  k.x[index] = p.x;
  k.y[index] = p.y;
  k.theta[index] = p.theta;
  ++k.n;
  return true;
}

// Removes the points von ... bis (inclusive); nothing when bis < von.
void Entfernen(Kontur& k, int von, int bis) {
  if (bis < von) return;
  int anzahl = bis - von + 1;
  for (int j = bis + 1; j <= k.n; ++j) {
    k.x[j - anzahl] = k.x[j];
    k.y[j - anzahl] = k.y[j];
    k.theta[j - anzahl] = k.theta[j];
  }
  k.n -= anzahl;
}

// Point on the arc of the segment (i, i+1) at the chordwise position X.
Bogenpunkt PunktBeiX(const Kontur& k, int i, float X) {
  Bogen b = BogenVon(k, i);
  float u = (X - k.x[i]) / (k.x[i + 1] - k.x[i]);
  // a point that would fall onto an existing one would leave a panel of length zero
  if (!(u >= 0.001f)) u = 0.001f;
  if (!(u <= 0.999f)) u = 0.999f;
  return PunktAufBogen(b, u);
}

// Chordwise position reached by walking the distance R along the contour chords from the
// point at parameter u of the segment (i, i+1), towards lower (richtung -1) or higher numbers.
float WegEnde(const Kontur& k, int i, float u, float R, int richtung) {
  float dx = k.x[i + 1] - k.x[i], dy = k.y[i + 1] - k.y[i];
  float L = std::hypot(dx, dy);
  float rest = R;
  if (richtung < 0) {
    float verfuegbar = u * L;
    if (rest <= verfuegbar) return k.x[i] + (u - rest / L) * dx;
    rest -= verfuegbar;
    for (int j = i; j > 1; --j) {
      float lj = std::hypot(k.x[j] - k.x[j - 1], k.y[j] - k.y[j - 1]);
      if (rest <= lj) return k.x[j] + (k.x[j - 1] - k.x[j]) * rest / lj;
      rest -= lj;
    }
    return k.x[1];
  }
  float verfuegbar = (1.0f - u) * L;
  if (rest <= verfuegbar) return k.x[i] + (u + rest / L) * dx;
  rest -= verfuegbar;
  for (int j = i + 1; j < k.n; ++j) {
    float lj = std::hypot(k.x[j + 1] - k.x[j], k.y[j + 1] - k.y[j]);
    if (rest <= lj) return k.x[j] + (k.x[j + 1] - k.x[j]) * rest / lj;
    rest -= lj;
  }
  return k.x[k.n];
}

struct Fusspunkt {
  int i = 1;    // segment (i, i+1)
  float u = 0;  // parameter on its chord
  float d = 0;  // signed distance of the hinge from the arc
};

Fusspunkt FusspunktSuchen(const Kontur& k, int erster, int letzter, float xh, float yh) {
  int m = erster;
  float best = -1.0f;
  for (int j = erster; j <= letzter; ++j) {
    float abstand = std::hypot(k.x[j] - xh, k.y[j] - yh);
    if (best < 0.0f || abstand < best) {
      best = abstand;
      m = j;
    }
  }
  float psi = std::atan2(yh - k.y[m], xh - k.x[m]);
  Fusspunkt f;
  f.i = (std::sin(psi - k.theta[m]) >= 0.0f) ? m - 1 : m;
  f.i = std::clamp(f.i, 1, k.n - 1);
  Bogen b = BogenVon(k, f.i);
  float L2 = b.laenge * b.laenge;
  float u0 = ((xh - b.ax) * b.dx + (yh - b.ay) * b.dy) / L2;
  float e0 = ((yh - b.ay) * b.dx - (xh - b.ax) * b.dy) / L2;
  float u = u0, w = 0.0f;
  for (int it = 0; it < 100; ++it) {
    w = e0 - (u * b.tanB + (1.0f - u) * b.tanA) * u * (1.0f - u);
    float un = u0 + ((3.0f * (1.0f - u) - 1.0f) * u * b.tanB + (1.0f - 3.0f * u) * (1.0f - u) * b.tanA) * w;
    bool fertig = std::fabs(un - u) < 1e-5f;
    u = un;
    if (fertig || !std::isfinite(u)) break;
  }
  f.u = u;
  f.d = b.laenge * std::sqrt(w * w + (u - u0) * (u - u0));
  if (b.dx * w < 0.0f) f.d = -f.d;
  return f;
}

int NasenIndex(const Kontur& k) {
  int nase = 1;
  for (int j = 2; j <= k.n; ++j)
    if (k.x[j] < k.x[nase]) nase = j;
  return nase;
}

// Three more points on the fairing arc of segment (i, i+1).
bool VerrundungFuellen(Kontur& k, int i) {
  Bogen b = BogenVon(k, i);
  float xa = k.x[i], xb = k.x[i + 1], x1 = k.x[1];
  float u[3] = {0.25f, 0.5f, 0.75f};
  bool winkelTeilung = (x1 <= xa || x1 <= xb) && xa >= 0.0f && xb >= 0.0f && xa <= x1 && xb <= x1;
  if (winkelTeilung) {
    auto psi = [x1](float x) { return std::atan2(std::sqrt((x1 - x) * x), x - x1 / 2.0f); };
    float pa = psi(xa), pb = psi(xb);
    for (int j = 1; j <= 3; ++j) {
      float pj = pa + (pb - pa) * static_cast<float>(j) / 4.0f;
      u[j - 1] = ((std::cos(pj) + 1.0f) * x1 / 2.0f - xa) / (xb - xa);
    }
  }
  for (int j = 0; j < 3; ++j)
    if (!Einfuegen(k, i + 1 + j, PunktAufBogen(b, u[j]))) return false;
  return true;
}

}  // namespace

Klappenergebnis KlappeAnsetzen(Kontur& k, float laengeProzent, float ausschlagGrad, Klappenlage* lage) {
  const float L = std::clamp(laengeProzent, 5.0f, 95.0f);
  const float delta = ausschlagGrad * RadProGrad;
  const int n = k.n;
  const float x1 = k.x[1];

  // 1. hinge at mid-thickness
  const float Xh = 1.0f - L / 100.0f;
  int i = 1;
  while (i < n - 1 && k.x[i + 1] > Xh && k.x[i + 1] <= k.x[i]) ++i;
  float yu = k.y[i];
  if (k.x[i + 1] != k.x[i]) yu = k.y[i] + (Xh - k.x[i]) * (k.y[i + 1] - k.y[i]) / (k.x[i + 1] - k.x[i]);
  i = n;
  while (i > 2 && k.x[i - 1] > Xh && k.x[i - 1] <= k.x[i]) --i;
  float yl = k.y[i];
  if (k.x[i - 1] != k.x[i])
    yl = k.y[i - 1] + (Xh - k.x[i - 1]) * (k.y[i] - k.y[i - 1]) / (k.x[i] - k.x[i - 1]);
  const float xh = Xh * x1;
  const float yh = x1 * (yu + yl) / 2.0f;

  // 2. foot points of the hinge on both surfaces
  const int h = n / 2;
  Fusspunkt oben = FusspunktSuchen(k, 1, h, xh, yh);
  Fusspunkt unten = FusspunktSuchen(k, h + 1, 2 * h, xh, yh);
  if (lage) {
    lage->xDrehpunkt = xh;
    lage->yDrehpunkt = yh;
    lage->fussAbstandOben = oben.d;
    lage->fussAbstandUnten = unten.d;
  }

  // 3. fairing zones, measured on the contour before any insertion
  auto radius = [&](float d) { return std::max(0.04f * x1 + d * std::sin(delta / 2.0f), 1e-4f * x1); };
  const float Ro = radius(oben.d), Ru = radius(unten.d);
  const float xObenHinten = WegEnde(k, oben.i, oben.u, Ro, -1);
  const float xObenVorn = WegEnde(k, oben.i, oben.u, Ro, +1);
  const float xUntenVorn = WegEnde(k, unten.i, unten.u, Ru, -1);
  const float xUntenHinten = WegEnde(k, unten.i, unten.u, Ru, +1);

  auto einfuegenOben = [&](float X) -> int {
    int j = 1;
    while (j < k.n && !(k.x[j] <= X)) ++j;
    j = std::max(j, 2);
    return Einfuegen(k, j, PunktBeiX(k, j - 1, X)) ? j : -1;
  };
  auto einfuegenUnten = [&](float X) -> int {
    int j = NasenIndex(k) + 1;
    while (j < k.n && !(k.x[j] >= X)) ++j;
    j = std::min(j, k.n);
    return Einfuegen(k, j, PunktBeiX(k, j - 1, X)) ? j : -1;
  };
  int pObenHinten = einfuegenOben(xObenHinten);
  int pObenVorn = einfuegenOben(xObenVorn);
  int pUntenVorn = einfuegenUnten(xUntenVorn);
  int pUntenHinten = einfuegenUnten(xUntenHinten);
  if (pObenHinten < 0 || pObenVorn < 0 || pUntenVorn < 0 || pUntenHinten < 0)
    return Klappenergebnis::ZuVielePunkte;
  // The four points must follow each other along the contour: upper rear, upper front, lower
  // front, lower rear. On a contour whose surfaces overlap in x (a point inserted later then lands
  // before one inserted earlier and moves it) the fairing zones cannot be bounded.
  if (!(pObenHinten < pObenVorn && pObenVorn < pUntenVorn && pUntenVorn < pUntenHinten &&
        pUntenHinten <= k.n))
    return Klappenergebnis::NichtSetzbar;

  // 4. remove the points inside the fairing zones, then turn the flap about the hinge
  Entfernen(k, pUntenVorn + 1, pUntenHinten - 1);
  pUntenHinten = pUntenVorn + 1;
  int entfernt = std::max(0, pObenVorn - pObenHinten - 1);
  Entfernen(k, pObenHinten + 1, pObenVorn - 1);
  pObenVorn = pObenHinten + 1;
  pUntenVorn -= entfernt;
  pUntenHinten -= entfernt;

  const float cd = std::cos(delta), sd = std::sin(delta);
  auto drehen = [&](int j) {
    float dx = k.x[j] - xh, dy = k.y[j] - yh;
    k.x[j] = xh + dx * cd + dy * sd;
    k.y[j] = yh + dy * cd - dx * sd;
    k.theta[j] -= delta;
  };
  for (int j = 1; j <= pObenHinten; ++j) drehen(j);
  for (int j = pUntenHinten; j <= k.n; ++j) drehen(j);

  // 5. three points on each fairing arc, lower surface first
  if (!VerrundungFuellen(k, pUntenVorn)) return Klappenergebnis::ZuVielePunkte;
  if (!VerrundungFuellen(k, pObenHinten)) return Klappenergebnis::ZuVielePunkte;
  return Klappenergebnis::Gesetzt;
}

// ---------------------------------------------------------------------------------------------
// Velocities and moment from the solved panel system (see Panelsystem.cpp)

void Geschwindigkeiten(const Panelloesung& p, float alphaGrad, Feld& v) {
  const double a = static_cast<double>(alphaGrad) * GradZuRadDoppelt;
  const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
  const int n = p.n;
  for (int kk = 1; kk <= n - 1; ++kk) v[kk] = ca * p.g0[kk] + sa * p.g90[kk];
  v[n] = -(ca * p.g0[1] + sa * p.g90[1]);
}

float ReibungsfreiesMoment(const Kontur& k, const Feld& v) {
  const int n = k.n;
  float summe = 0.0f;
  float wVor = v[n] * v[n];
  float rVor = quad(k.x[n] - 0.25f) + k.y[n] * k.y[n];
  for (int j = 1; j <= n; ++j) {
    float w = v[j] * v[j];
    float r = quad(k.x[j] - 0.25f) + k.y[j] * k.y[j];
    summe += r * wVor - rVor * w;
    wVor = w;
    rVor = r;
  }
  return 0.25f * summe;
}

}  // namespace skavio::eppler

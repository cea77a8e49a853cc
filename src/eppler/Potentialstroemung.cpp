#include "eppler/Potentialstroemung.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "basis/Interaktion.h"

namespace skavio::eppler {

namespace {

constexpr float ZweiPi = 2.0f * Pi;

float quad(float a) {
  return a * a;
}

// Four floats at once. Each lane is rounded exactly as the scalar operation would round it, so the
// row operations below give the same bits as their one-at-a-time loops.
typedef float Vier __attribute__((vector_size(16)));

Vier Laden(const float* p) {
  Vier v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

void Speichern(float* p, Vier v) {
  __builtin_memcpy(p, &v, sizeof v);
}

// ziel[c] -= f * quelle[c] for c = 0 .. anzahl-1
void ZeileAbziehen(float* ziel, const float* quelle, float f, int anzahl) {
  const Vier ff = {f, f, f, f};
  int c = 0;
  for (; c + 4 <= anzahl; c += 4) Speichern(ziel + c, Laden(ziel + c) - ff * Laden(quelle + c));
  for (; c < anzahl; ++c) ziel[c] -= f * quelle[c];
}

// ziel[c] += f * quelle[c] for c = 0 .. anzahl-1
void ZeileAddieren(float* ziel, const float* quelle, float f, int anzahl) {
  const Vier ff = {f, f, f, f};
  int c = 0;
  for (; c + 4 <= anzahl; c += 4) Speichern(ziel + c, Laden(ziel + c) + ff * Laden(quelle + c));
  for (; c < anzahl; ++c) ziel[c] += f * quelle[c];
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
// Panel system

namespace {

struct Form {
  float Ta = 0, Tb = 0, Tq = 0;  // tangential components of start, end and parabolic shape
  float Na = 0, Nb = 0;          // normal components of start and end shape
};

// A straight piece from A to B: what its influence needs besides the point.
struct Strecke {
  float ax = 0, ay = 0, dx = 0, dy = 0, l2 = 0, c = 0, s = 0;
};

Strecke StreckeVon(float ax, float ay, float bx, float by) {
  Strecke st;
  st.ax = ax;
  st.ay = ay;
  st.dx = bx - ax;
  st.dy = by - ay;
  st.l2 = st.dx * st.dx + st.dy * st.dy;
  const float l = std::sqrt(st.l2);
  st.c = st.dx / l;
  st.s = st.dy / l;
  return st;
}

// Influence of a straight panel (unit strength shapes) at P, whose tangent angle is given by its
// sine and cosine. Normal components only when asked for.
template <bool mitNormalen>
Form GeraderAbschnitt(float px, float py, float sinT, float cosT, const Strecke& st) {
  const float dx = st.dx, dy = st.dy, l2 = st.l2, c = st.c, s = st.s;
  const float rx = px - st.ax, ry = py - st.ay;
  const float xi = (rx * dx + ry * dy) / l2;
  const float eta = (ry * dx - rx * dy) / l2;
  float ua, va, ub, vb, uq = 0.0f, vq = 0.0f;
  const float n1 = quad(xi - 0.333333f) + eta * eta;
  if (n1 >= 10000.0f) {
    ua = 0.5f * eta / n1;
    va = -0.5f * (xi - 0.333333f) / n1;
    const float n2 = quad(xi - 0.6666667f) + eta * eta;
    ub = 0.5f * eta / n2;
    vb = -0.5f * (xi - 0.6666667f) / n2;
  } else {
    const float th = std::atan2(eta, xi * (xi - 1.0f) + eta * eta);
    const float la = 0.5f * std::log((eta * eta + xi * xi) / (quad(xi - 1.0f) + eta * eta));
    ua = eta * la + (1.0f - xi) * th;
    va = eta * th - (1.0f - xi) * la - 1.0f;
    ub = xi * th - eta * la;
    vb = 1.0f - xi * la - eta * th;
    uq = (2.0f * xi - 1.0f) * eta * la + (xi - xi * xi + eta * eta) * th - eta;
    vq = (eta * th - 0.5f) * (2.0f * xi - 1.0f) + (xi * xi - eta * eta - xi) * la;
  }
  // (U, V) = (u c - v s, u s + v c); T = U sin(theta) - V cos(theta)
  const float pT = c * sinT - s * cosT, qT = s * sinT + c * cosT;
  Form f;
  f.Ta = ua * pT - va * qT;
  f.Tb = ub * pT - vb * qT;
  f.Tq = uq * pT - vq * qT;
  if constexpr (mitNormalen) {
    // N = -(U cos(theta) + V sin(theta))
    f.Na = -(ua * qT + va * pT);
    f.Nb = -(ub * qT + vb * pT);
  }
  return f;
}

struct Integrale {
  float Ia = 0, Ib = 0, Iq = 0;
};

// Panel k (from point k-1 to k) as a cubic arc over its chord.
struct Panelbogen {
  float ax = 0, ay = 0, bx = 0, by = 0, dx = 0, dy = 0, l = 0, c = 0, s = 0;
  float a = 0, b = 0, tanA = 0, tanB = 0, g = 0;
};

Panelbogen PanelbogenVon(const Kontur& k, const Panelloesung& p, int panel) {
  Panelbogen pb;
  const int a0 = panel == 1 ? k.n : panel - 1;
  pb.ax = k.x[a0];
  pb.ay = k.y[a0];
  pb.bx = k.x[panel];
  pb.by = k.y[panel];
  pb.dx = pb.bx - pb.ax;
  pb.dy = pb.by - pb.ay;
  pb.l = p.l[panel];
  pb.c = pb.dx / pb.l;
  pb.s = pb.dy / pb.l;
  if (panel > 1) {
    pb.a = k.theta[a0] - p.phi[panel];
    pb.b = p.phi[panel] - k.theta[panel];
    pb.tanA = std::tan(pb.a);
    pb.tanB = std::tan(pb.b);
    pb.g = std::fabs(pb.a + pb.b) / 8.0f;
  }
  return pb;
}

// The arc of a panel cut into m straight pieces. The pieces do not depend on the collocation
// point, so each split of each panel is made once per panel system.
class Stueckelung {
 public:
  const std::vector<Strecke>& stuecke(const Panelbogen& pb, int panel, int m) {
    auto& liste = vorrat_[static_cast<size_t>(panel)];
    for (const auto& [anzahl, s] : liste)
      if (anzahl == m) return s;
    std::vector<Strecke> s(static_cast<size_t>(m));
    const float mm = static_cast<float>(m);
    float qx = pb.ax, qy = pb.ay;
    for (int i = 1; i <= m; ++i) {
      const float u = static_cast<float>(i) / mm;
      const float w = (pb.tanB * u + (1.0f - u) * pb.tanA) * (1.0f - u) * u;
      const float ex = pb.ax + u * pb.dx - w * pb.dy, ey = pb.ay + u * pb.dy + w * pb.dx;
      s[static_cast<size_t>(i) - 1] = StreckeVon(qx, qy, ex, ey);
      qx = ex;
      qy = ey;
    }
    liste.emplace_back(m, std::move(s));
    return liste.back().second;
  }

 private:
  std::array<std::vector<std::pair<int, std::vector<Strecke>>>, MaxPunkte + 2> vorrat_;
};

// Curved panel at collocation point P, split into straight pieces when P is close compared with
// the bulge of the arc.
Integrale GekruemmtesPanel(const Panelbogen& pb, int panel, float px, float py, float sinT, float cosT,
                           Stueckelung& stueckelung) {
  const float rx = px - pb.ax, ry = py - pb.ay;
  const float xi = (rx * pb.c + ry * pb.s) / pb.l;
  const float eta = (-rx * pb.s + ry * pb.c) / pb.l;
  float d = std::fabs(eta);
  if (xi < 0.0f || xi > 1.0f) d = std::max({std::fabs(eta), std::fabs(xi), std::fabs(xi - 1.0f)});
  const float verhaeltnis = pb.g / (d * 1e-5f);
  Integrale I;
  if (verhaeltnis >= 1.0f) {
    // a point on the chord line itself would ask for endless pieces
    const float mf = std::min(std::pow(verhaeltnis, 0.333333f) + 1.0f, 2000.0f);
    const int m = static_cast<int>(mf);
    const float mm = static_cast<float>(m);
    const std::vector<Strecke>& stuecke = stueckelung.stuecke(pb, panel, m);
    for (int i = 1; i <= m; ++i) {
      const Form f = GeraderAbschnitt<false>(px, py, sinT, cosT, stuecke[static_cast<size_t>(i) - 1]);
      const float fa = f.Ta / mm, fb = f.Tb / mm;
      const float fi = static_cast<float>(i);
      I.Ia += (mm - fi) * fb + (mm + 1.0f - fi) * fa;
      I.Ib += fi * fb + (fi - 1.0f) * fa;
      I.Iq += ((mm - fi) * fi * fb + (mm + 1.0f - fi) * (fi - 1.0f) * fa + f.Tq / mm) / mm;
    }
  } else {
    const Form f = GeraderAbschnitt<false>(px, py, sinT, cosT, StreckeVon(pb.ax, pb.ay, pb.bx, pb.by));
    I.Ia = f.Ta;
    I.Ib = f.Tb;
    I.Iq = f.Tq;
  }
  return I;
}

}  // namespace

int GaussJordan(float* a, int K, float* r) {
  for (int i = 0; i < K; ++i) {
    int p = i;
    float groesste = -1.0f;
    for (int j = i; j < K; ++j) {
      float b = std::fabs(a[j * K + i]);
      if (b >= groesste) {
        groesste = b;
        p = j;
      }
    }
    if (!(groesste > 0.0f)) return i + 1;
    if (p != i) {
      for (int c = i; c < K; ++c) std::swap(a[i * K + c], a[p * K + c]);
      std::swap(r[2 * i], r[2 * p]);
      std::swap(r[2 * i + 1], r[2 * p + 1]);
    }
    const float pivot = a[i * K + i];
    const float* zeile = a + i * K;
    for (int j = 0; j < K; ++j) {
      if (j == i) continue;
      float* ziel = a + j * K;
      float f = ziel[i] / pivot;
      if (f == 0.0f) continue;
      ZeileAbziehen(ziel + i, zeile + i, f, K - i);
      r[2 * j] -= f * r[2 * i];
      r[2 * j + 1] -= f * r[2 * i + 1];
    }
    for (int c = i; c < K; ++c) a[i * K + c] /= pivot;
    r[2 * i] /= pivot;
    r[2 * i + 1] /= pivot;
  }
  return 0;
}

void PanelsystemLoesen(const Kontur& k, Panelloesung& p, Gleichungsspeicher& speicher,
                       Interaktion* interaktion) {
  const int n = k.n;
  const int K = n - 1;
  p.n = n;
  const float x1 = k.x[1];

  // panel lengths and directions; panel 1 closes the trailing edge
  p.l[1] = std::hypot(k.x[1] - k.x[n], k.y[1] - k.y[n]);
  p.phi[1] = SegmentWinkel(k.x[n], k.y[n], k.x[1], k.y[1]);
  for (int j = 2; j <= n; ++j) {
    p.l[j] = std::hypot(k.x[j] - k.x[j - 1], k.y[j] - k.y[j - 1]);
    p.phi[j] = SegmentWinkel(k.x[j - 1], k.y[j - 1], k.x[j], k.y[j]);
  }

  // trailing edge
  p.offen = p.l[1] > 1e-4f * x1;
  float thetaHK = (k.theta[1] + k.theta[n]) / 2.0f - Pi;
  if (thetaHK > 0.0f) thetaHK -= ZweiPi;
  p.thetaHK = thetaHK;
  const float xm = (k.x[1] + k.x[n]) / 2.0f, ym = (k.y[1] + k.y[n]) / 2.0f;
  const float a1 = k.theta[1] - thetaHK;
  const float an = k.theta[n] - thetaHK - ZweiPi;
  const float sa1 = std::sin(a1), ca1 = std::cos(a1), san = std::sin(an), can = std::cos(an);

  speicher.a.assign(static_cast<size_t>(K) * K, 0.0f);
  float* A = speicher.a.data();  // rows 1..n-1 at (j-1)*K, the trailing-edge row kept apart
  std::array<Panelbogen, MaxPunkte + 2> boegen;
  for (int panel = 1; panel <= n; ++panel) boegen[panel] = PanelbogenVon(k, p, panel);
  auto stueckelung = std::make_unique<Stueckelung>();
  Feld e{};  // trailing-edge row, columns 1..K
  std::array<float, 2> Re{0.0f, 0.0f};
  std::array<std::array<float, 2>, MaxPunkte + 2> R{};

  for (int j = 1; j <= n; ++j) {
    const bool hkZeile = (j == 1 || j == n);
    if (!p.offen && j == n) continue;  // replaced by the Kutta row
    float px, py, th;
    if (hkZeile) {
      px = xm;
      py = ym;
      th = (j == 1) ? thetaHK : thetaHK + Pi / 2.0f;
    } else {
      px = k.x[j];
      py = k.y[j];
      th = k.theta[j];
    }
    const float sinT = std::sin(th), cosT = std::cos(th);
    float* zeile = (j == n) ? &e[1] : A + (j - 1) * K;  // column 1 first
    // a strength at point n is minus the one at point 1
    auto addiere = [&](int index, float wert) {
      if (index < 1) return;
      if (index == n)
        zeile[0] -= wert;
      else
        zeile[index - 1] += wert;
    };
    if (j == n) {
      R[j] = {-ZweiPi * sinT, ZweiPi * cosT};
      Re = R[j];
      e[1] = (sa1 - san) * Pi / 2.0f + ca1 + can;
    } else {
      R[j] = {-ZweiPi * sinT, ZweiPi * cosT};
    }

    for (int panel = 1; panel <= n; ++panel) {
      if (!p.offen && (panel == 1 || (j == 1 && panel == n))) continue;
      Integrale I;
      if (panel == 1) {
        if (hkZeile) {
          I.Ib = (ca1 - can) * Pi / 2.0f - sa1 - san;
        } else {
          Form f = GeraderAbschnitt<true>(px, py, sinT, cosT, StreckeVon(k.x[n], k.y[n], k.x[1], k.y[1]));
          I.Ia = f.Na * sa1 + f.Ta * ca1;
          I.Ib = -f.Tb * can - f.Nb * san;
        }
        addiere(1, I.Ia + I.Ib);
        continue;
      }
      if (!hkZeile && (panel == j || panel == j + 1)) {
        const float a = boegen[panel].a;
        const float b = boegen[panel].b;
        const float sigma = static_cast<float>(panel - j);
        I.Ib = (a - b) * (sigma - 1.0f / 3.0f) + b / 2.0f;
        I.Ia = sigma * Pi + (a - b) * (sigma - 2.0f / 3.0f) + a / 2.0f;
        I.Iq = ((a - b) * (2.0f * sigma - 1.0f) * 2.0f + a + b) / 12.0f;
      } else if (!p.offen && j == 1 && panel == 2) {
        I.Ia = std::log(p.l[n] / p.l[2]);
        I.Ib = -1.0f;
      } else {
        I = GekruemmtesPanel(boegen[panel], panel, px, py, sinT, cosT, *stueckelung);
      }

      if (panel == 2) {
        const float r1 = p.l[3] / p.l[2];
        addiere(1, I.Ia - I.Iq / (r1 + 1.0f));
        addiere(2, I.Iq / r1 + I.Ib);
        addiere(3, -I.Iq / ((r1 + 1.0f) * r1));
      } else if (panel == n) {
        const float r0 = p.l[n - 1] / p.l[n];
        addiere(n - 2, -I.Iq / ((r0 + 1.0f) * r0));
        addiere(n - 1, I.Iq / r0 + I.Ia);
        addiere(n, I.Ib - I.Iq / (r0 + 1.0f));
      } else {
        const float r0 = p.l[panel - 1] / p.l[panel];
        const float r1 = p.l[panel + 1] / p.l[panel];
        const float N = I.Iq / 2.0f;
        addiere(panel - 2, -N / ((r0 + 1.0f) * r0));
        addiere(panel - 1, N * (1.0f / r0 - 1.0f / (r1 + 1.0f)) + I.Ia);
        addiere(panel, N * (1.0f / r1 - 1.0f / (r0 + 1.0f)) + I.Ib);
        addiere(panel + 1, -N / ((r1 + 1.0f) * r1));
      }
    }
  }

  if (!p.offen) {
    // Kutta condition in place of the second trailing-edge row
    A[K - 1] -= 1.0f;
    const float p1 = std::pow(p.l[3] / p.l[2] + 1.0f, 0.66667f);
    const float p2 = std::pow(p.l[K] / p.l[n] + 1.0f, 0.66667f);
    e = Feld{};
    e[1] += 1.0f;
    e[2] += -0.5f * p1 / (p1 - 1.0f);
    e[3] += 0.5f / (p1 - 1.0f);
    e[K - 1] += -0.5f / (p2 - 1.0f);
    e[K] += 0.5f * p2 / (p2 - 1.0f);
    Re = {0.0f, 0.0f};
  }

  // normal equations (A'A + e e') g = A'R + e Re, symmetric
  speicher.normal.assign(static_cast<size_t>(K) * K, 0.0f);
  float* M = speicher.normal.data();
  std::array<float, 2 * MaxPunkte> rs{};
  for (int j = 1; j <= n; ++j) {
    const float* z;
    float r0, r1;
    if (j == n) {
      z = &e[1];
      r0 = Re[0];
      r1 = Re[1];
    } else {
      z = A + (j - 1) * K;
      r0 = R[j][0];
      r1 = R[j][1];
    }
    for (int pp = 0; pp < K; ++pp) {
      const float zp = z[pp];
      if (zp == 0.0f) continue;
      float* Mz = M + pp * K;
      ZeileAddieren(Mz + pp, z + pp, zp, K - pp);
      rs[2 * pp] += zp * r0;
      rs[2 * pp + 1] += zp * r1;
    }
  }
  for (int pp = 0; pp < K; ++pp)
    for (int q = 0; q < pp; ++q) M[pp * K + q] = M[q * K + pp];

  int spalte = GaussJordan(M, K, rs.data());
  p.singulaer = spalte != 0;
  if (p.singulaer && interaktion)
    interaktion->hinweis("SINGULARITY ALARM IN SUBROUTINE GAUSS", MeldungsArt::Warnung, Knoepfe::Ok);

  for (int kk = 1; kk <= K; ++kk) {
    p.g0[kk] = rs[2 * (kk - 1)];
    p.g90[kk] = rs[2 * (kk - 1) + 1];
  }
  p.g0[n] = -p.g0[1];
  p.g90[n] = -p.g90[1];

  // circulation of both basic flows
  float G0 = 0.0f, G90 = 0.0f;
  for (int kk = 2; kk <= K; ++kk) {
    G0 += (p.l[kk] + p.l[kk + 1]) * p.g0[kk];
    G90 += (p.l[kk] + p.l[kk + 1]) * p.g90[kk];
  }
  p.ca0 = G0 / x1;
  p.anstieg = G90 / x1;
  p.nullwinkel = -std::atan2(p.ca0, p.anstieg) / RadProGrad;
}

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

// Panel system of the inviscid analysis: curved panels with a quadratic vortex distribution, one
// row per contour point plus the trailing edge, solved in the least-squares sense. PanelsystemLoesen
// runs these steps in this order:
//   PanelGeometrie        lengths and directions of the panels
//   HinterkanteBestimmen  open or closed trailing edge, its mean direction and collocation point
//   Kollokationsmatrix    per row (ZeileAufstellen): the tangential velocity that the shapes of
//                         every panel induce at the row's collocation point (HinterkantenIntegrale,
//                         PanelIntegrale), spread over the point strengths (Verteilen)
//   KuttaBedingung        closed trailing edge: the Kutta condition replaces the last row
//   Normalgleichungen     A'A + e e' and the right-hand sides of both basic flows
//   Loesen                Gauss-Jordan; the vortex strengths of both basic flows
//   Zirkulation           lift of both basic flows and the zero-lift angle
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "basis/Interaktion.h"
#include "eppler/Potentialstroemung.h"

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

// ---------------------------------------------------------------------------------------------
// Influence of the panels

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

// ---------------------------------------------------------------------------------------------
// The steps of the panel system

namespace {

// The trailing edge as the rows of the system see it: the collocation point midway between the
// end points, and sine and cosine of the end tangents measured from the mean direction.
struct Hinterkante {
  float xm = 0, ym = 0;
  float sa1 = 0, ca1 = 0, san = 0, can = 0;  // at point 1 and at point n
};

// The overdetermined system: rows 1..n-1 of the collocation matrix in the work storage, row n
// (trailing edge or Kutta condition) apart, and the right-hand sides of both basic flows.
struct Kollokationssystem {
  float* A = nullptr;  // row j at (j-1)*K, column 1 first
  Feld e{};            // row n, columns 1..K
  std::array<float, 2> Re{0.0f, 0.0f};
  std::array<std::array<float, 2>, MaxPunkte + 2> R{};
};

// Where row j asks for the tangential velocity, and the direction it is taken in.
struct Aufpunkt {
  float px = 0, py = 0, sinT = 0, cosT = 0;
};

// Panel lengths and directions; panel 1 closes the trailing edge.
void PanelGeometrie(const Kontur& k, Panelloesung& p) {
  const int n = k.n;
  p.l[1] = std::hypot(k.x[1] - k.x[n], k.y[1] - k.y[n]);
  p.phi[1] = SegmentWinkel(k.x[n], k.y[n], k.x[1], k.y[1]);
  for (int j = 2; j <= n; ++j) {
    p.l[j] = std::hypot(k.x[j] - k.x[j - 1], k.y[j] - k.y[j - 1]);
    p.phi[j] = SegmentWinkel(k.x[j - 1], k.y[j - 1], k.x[j], k.y[j]);
  }
}

// Open or closed, mean direction (stored in p) and what the rows need of the trailing edge.
Hinterkante HinterkanteBestimmen(const Kontur& k, Panelloesung& p) {
  const int n = k.n;
  p.offen = p.l[1] > 1e-4f * k.x[1];
  float thetaHK = (k.theta[1] + k.theta[n]) / 2.0f - Pi;
  if (thetaHK > 0.0f) thetaHK -= ZweiPi;
  p.thetaHK = thetaHK;
  Hinterkante hk;
  hk.xm = (k.x[1] + k.x[n]) / 2.0f;
  hk.ym = (k.y[1] + k.y[n]) / 2.0f;
  const float a1 = k.theta[1] - thetaHK;
  const float an = k.theta[n] - thetaHK - ZweiPi;
  hk.sa1 = std::sin(a1);
  hk.ca1 = std::cos(a1);
  hk.san = std::sin(an);
  hk.can = std::cos(an);
  return hk;
}

// Row j asks at the contour point along its tangent; rows 1 and n at the trailing-edge midpoint,
// along and across the mean trailing-edge direction.
Aufpunkt AufpunktVon(const Kontur& k, const Panelloesung& p, const Hinterkante& hk, int j) {
  float px, py, th;
  if (j == 1 || j == k.n) {
    px = hk.xm;
    py = hk.ym;
    th = (j == 1) ? p.thetaHK : p.thetaHK + Pi / 2.0f;
  } else {
    px = k.x[j];
    py = k.y[j];
    th = k.theta[j];
  }
  return {px, py, std::sin(th), std::cos(th)};
}

// A strength at point n is minus the one at point 1; index 0 and below fall away.
void Addiere(float* zeile, int n, int index, float wert) {
  if (index < 1) return;
  if (index == n)
    zeile[0] -= wert;
  else
    zeile[index - 1] += wert;
}

// The trailing-edge panel: a straight piece whose strengths are tied to the end tangents; seen from
// the trailing-edge rows in closed form.
Integrale HinterkantenIntegrale(const Kontur& k, const Hinterkante& hk, bool hkZeile, const Aufpunkt& a) {
  const int n = k.n;
  Integrale I;
  if (hkZeile) {
    I.Ib = (hk.ca1 - hk.can) * Pi / 2.0f - hk.sa1 - hk.san;
  } else {
    Form f = GeraderAbschnitt<true>(a.px, a.py, a.sinT, a.cosT, StreckeVon(k.x[n], k.y[n], k.x[1], k.y[1]));
    I.Ia = f.Na * hk.sa1 + f.Ta * hk.ca1;
    I.Ib = -f.Tb * hk.can - f.Nb * hk.san;
  }
  return I;
}

// Panel 2..n seen from row j: in closed form on the two panels beside the collocation point and on
// panel 2 from the first row of a closed trailing edge, numerically along the arc otherwise.
Integrale PanelIntegrale(const Panelloesung& p, const Panelbogen& pb, int j, int panel, bool hkZeile,
                         const Aufpunkt& a, Stueckelung& stueckelung) {
  const int n = p.n;
  Integrale I;
  if (!hkZeile && (panel == j || panel == j + 1)) {
    const float pa = pb.a;
    const float b = pb.b;
    const float sigma = static_cast<float>(panel - j);
    I.Ib = (pa - b) * (sigma - 1.0f / 3.0f) + b / 2.0f;
    I.Ia = sigma * Pi + (pa - b) * (sigma - 2.0f / 3.0f) + pa / 2.0f;
    I.Iq = ((pa - b) * (2.0f * sigma - 1.0f) * 2.0f + pa + b) / 12.0f;
  } else if (!p.offen && j == 1 && panel == 2) {
    I.Ia = std::log(p.l[n] / p.l[2]);
    I.Ib = -1.0f;
  } else {
    I = GekruemmtesPanel(pb, panel, a.px, a.py, a.sinT, a.cosT, stueckelung);
  }
  return I;
}

// Adds the integrals of panel 2..n to the row. The strength on a panel runs linearly between its
// end points plus a parabola whose height follows the strengths of the neighbouring points (one
// neighbour on the first and last panel), weighted by the panel lengths.
void Verteilen(float* zeile, const Panelloesung& p, int panel, const Integrale& I) {
  const int n = p.n;
  if (panel == 2) {
    const float r1 = p.l[3] / p.l[2];
    Addiere(zeile, n, 1, I.Ia - I.Iq / (r1 + 1.0f));
    Addiere(zeile, n, 2, I.Iq / r1 + I.Ib);
    Addiere(zeile, n, 3, -I.Iq / ((r1 + 1.0f) * r1));
  } else if (panel == n) {
    const float r0 = p.l[n - 1] / p.l[n];
    Addiere(zeile, n, n - 2, -I.Iq / ((r0 + 1.0f) * r0));
    Addiere(zeile, n, n - 1, I.Iq / r0 + I.Ia);
    Addiere(zeile, n, n, I.Ib - I.Iq / (r0 + 1.0f));
  } else {
    const float r0 = p.l[panel - 1] / p.l[panel];
    const float r1 = p.l[panel + 1] / p.l[panel];
    const float N = I.Iq / 2.0f;
    Addiere(zeile, n, panel - 2, -N / ((r0 + 1.0f) * r0));
    Addiere(zeile, n, panel - 1, N * (1.0f / r0 - 1.0f / (r1 + 1.0f)) + I.Ia);
    Addiere(zeile, n, panel, N * (1.0f / r1 - 1.0f / (r0 + 1.0f)) + I.Ib);
    Addiere(zeile, n, panel + 1, -N / ((r1 + 1.0f) * r1));
  }
}

// Row j: no tangential velocity at the collocation point in either basic flow. Row n of a closed
// trailing edge is left to the Kutta condition.
void ZeileAufstellen(const Kontur& k, const Panelloesung& p, const Hinterkante& hk,
                     const std::array<Panelbogen, MaxPunkte + 2>& boegen, Stueckelung& stueckelung, int j,
                     Kollokationssystem& s) {
  const int n = k.n;
  const int K = n - 1;
  const bool hkZeile = (j == 1 || j == n);
  const Aufpunkt a = AufpunktVon(k, p, hk, j);
  float* zeile = (j == n) ? &s.e[1] : s.A + (j - 1) * K;  // column 1 first
  if (j == n) {
    s.R[j] = {-ZweiPi * a.sinT, ZweiPi * a.cosT};
    s.Re = s.R[j];
    s.e[1] = (hk.sa1 - hk.san) * Pi / 2.0f + hk.ca1 + hk.can;
  } else {
    s.R[j] = {-ZweiPi * a.sinT, ZweiPi * a.cosT};
  }

  for (int panel = 1; panel <= n; ++panel) {
    if (!p.offen && (panel == 1 || (j == 1 && panel == n))) continue;
    if (panel == 1) {
      const Integrale I = HinterkantenIntegrale(k, hk, hkZeile, a);
      Addiere(zeile, n, 1, I.Ia + I.Ib);
      continue;
    }
    Verteilen(zeile, p, panel, PanelIntegrale(p, boegen[panel], j, panel, hkZeile, a, stueckelung));
  }
}

// All rows; the arcs of the panels and their splits are made once for the whole matrix.
void Kollokationsmatrix(const Kontur& k, const Panelloesung& p, const Hinterkante& hk,
                        Kollokationssystem& s) {
  const int n = k.n;
  std::array<Panelbogen, MaxPunkte + 2> boegen;
  for (int panel = 1; panel <= n; ++panel) boegen[panel] = PanelbogenVon(k, p, panel);
  auto stueckelung = std::make_unique<Stueckelung>();
  for (int j = 1; j <= n; ++j) {
    if (!p.offen && j == n) continue;  // replaced by the Kutta row
    ZeileAufstellen(k, p, hk, boegen, *stueckelung, j, s);
  }
}

// Closed trailing edge: the Kutta condition in place of the second trailing-edge row.
void KuttaBedingung(const Panelloesung& p, Kollokationssystem& s) {
  const int n = p.n;
  const int K = n - 1;
  s.A[K - 1] -= 1.0f;
  const float p1 = std::pow(p.l[3] / p.l[2] + 1.0f, 0.66667f);
  const float p2 = std::pow(p.l[K] / p.l[n] + 1.0f, 0.66667f);
  s.e = Feld{};
  s.e[1] += 1.0f;
  s.e[2] += -0.5f * p1 / (p1 - 1.0f);
  s.e[3] += 0.5f / (p1 - 1.0f);
  s.e[K - 1] += -0.5f / (p2 - 1.0f);
  s.e[K] += 0.5f * p2 / (p2 - 1.0f);
  s.Re = {0.0f, 0.0f};
}

// Normal equations (A'A + e e') g = A'R + e Re into M (K x K, symmetric) and rs (K x 2).
void Normalgleichungen(const Kollokationssystem& s, int n, float* M, float* rs) {
  const int K = n - 1;
  for (int j = 1; j <= n; ++j) {
    const float* z;
    float r0, r1;
    if (j == n) {
      z = &s.e[1];
      r0 = s.Re[0];
      r1 = s.Re[1];
    } else {
      z = s.A + (j - 1) * K;
      r0 = s.R[j][0];
      r1 = s.R[j][1];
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
}

// Solves the normal equations; the vortex strengths of both basic flows, point n carrying minus
// point 1. A singular system is reported and leaves what the elimination reached.
void Loesen(float* M, float* rs, Panelloesung& p, Interaktion* interaktion) {
  const int n = p.n;
  const int K = n - 1;
  int spalte = GaussJordan(M, K, rs);
  p.singulaer = spalte != 0;
  if (p.singulaer && interaktion)
    interaktion->hinweis("SINGULARITY ALARM IN SUBROUTINE GAUSS", MeldungsArt::Warnung, Knoepfe::Ok);

  for (int kk = 1; kk <= K; ++kk) {
    p.g0[kk] = rs[2 * (kk - 1)];
    p.g90[kk] = rs[2 * (kk - 1) + 1];
  }
  p.g0[n] = -p.g0[1];
  p.g90[n] = -p.g90[1];
}

// Lift of both basic flows from their circulation, and the zero-lift angle.
void Zirkulation(Panelloesung& p, float x1) {
  const int K = p.n - 1;
  float G0 = 0.0f, G90 = 0.0f;
  for (int kk = 2; kk <= K; ++kk) {
    G0 += (p.l[kk] + p.l[kk + 1]) * p.g0[kk];
    G90 += (p.l[kk] + p.l[kk + 1]) * p.g90[kk];
  }
  p.ca0 = G0 / x1;
  p.anstieg = G90 / x1;
  p.nullwinkel = -std::atan2(p.ca0, p.anstieg) / RadProGrad;
}

}  // namespace

void PanelsystemLoesen(const Kontur& k, Panelloesung& p, Gleichungsspeicher& speicher,
                       Interaktion* interaktion) {
  const int n = k.n;
  const int K = n - 1;
  p.n = n;

  PanelGeometrie(k, p);
  const Hinterkante hk = HinterkanteBestimmen(k, p);

  speicher.a.assign(static_cast<size_t>(K) * K, 0.0f);
  Kollokationssystem s;
  s.A = speicher.a.data();
  Kollokationsmatrix(k, p, hk, s);
  if (!p.offen) KuttaBedingung(p, s);

  speicher.normal.assign(static_cast<size_t>(K) * K, 0.0f);
  std::array<float, 2 * MaxPunkte> rs{};
  Normalgleichungen(s, n, speicher.normal.data(), rs.data());
  Loesen(speicher.normal.data(), rs.data(), p, interaktion);
  Zirkulation(p, k.x[1]);
}

}  // namespace skavio::eppler

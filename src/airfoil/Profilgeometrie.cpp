// Geometric operations of TAirfoil: nose point, interpolation, subdivision, B-spline smoothing,
// cosine resampling and the thin-airfoil characteristics after Pankhurst's quadrature.
//
// Degenerate contours (fewer than two points, neighbours with equal x at a bracket) never read
// outside the contour: a bracket of two points with the same x gives the y of its reference point.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "airfoil/Airfoils.h"

namespace skavio {

namespace {

// y on the straight line through the reference point c and its partner b, at x.
double Gerade(double x, const TCoord& c, const TCoord& b) {
  if (b.X == c.X) return c.Y;
  return (x - c.X) * (b.Y - c.Y) / (b.X - c.X) + c.Y;
}

// Rounds half to even, whatever the floating-point environment says.
long RundeHalbGerade(double v) {
  double unten = std::floor(v);
  double rest = v - unten;
  if (rest > 0.5) return static_cast<long>(unten) + 1;
  if (rest < 0.5) return static_cast<long>(unten);
  long u = static_cast<long>(unten);
  return (u % 2 == 0) ? u : u + 1;
}

// Stations of Multhopp's quadrature for 12 intervals and the weights of the thin-airfoil sums.
struct Quadraturstelle {
  double X, T, A, N, M, E, C;
};
constexpr Quadraturstelle Quadratur[11] = {
    {0.983, 0.644, -4.8919, 0.6864, -7.937, -2.4032, 15.6333},  {0.933, 0, 0, 0.1667, -0.2267, 0, 0},
    {0.8536, 0.2357, -0.569, 0.3333, -1.079, -0.2357, 2.0944},  {0.75, 0, 0, 0.2887, -0.1309, 0, 0},
    {0.6294, 0.1726, -0.2249, 0.2387, -0.421, -0.0462, 1.1244}, {0.5, 0, 0, 0.3333, 0, 0, 0},
    {0.3706, 0.1726, -0.1324, 0.0601, -0.1402, 0.0462, 1.1244}, {0.25, 0, 0, 0.2887, 0.1309, 0, 0},
    {0.1465, 0.2357, -0.0976, -0.3333, 0.0318, 0.2357, 2.0944}, {0.067, 0, 0, 0.1667, 0.2267, 0, 0},
    {0.017, 0.6439, -0.0848, -1.8017, 0.1197, 2.4032, 15.6333},
};

}  // namespace

void TAirfoil::InsertLeadingEdge() {
  for (const TCoord& p : coords_)
    if (p.X == 0.0 && p.Y == 0.0) return;
  const int n = Count();
  int a = 1;
  while (a + 1 < n && coords_[a - 1].X > coords_[a + 1].X) ++a;
  Insert(std::min(a, n), TCoord{0.0, 0.0});
}

double TAirfoil::YAt(double x, bool upper) {
  const int n = Count();
  if (n == 0) {
    BracketLow = 0;
    BracketHigh = 1;
    return std::numeric_limits<double>::quiet_NaN();
  }
  auto P = [&](int i) -> const TCoord& { return coords_[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
  int c, b;
  if (upper) {
    // from the trailing edge forward until the pair brackets x or the surface turns
    int i = 0;
    for (;;) {
      b = i + 1;
      if (i >= n - 1 || P(b).X <= x || P(b).X > P(i).X) break;
      ++i;
    }
    c = i;
  } else {
    // from the end of the lower surface backward
    int k = n - 1;
    for (;;) {
      b = k - 1;
      if (k < 1 || P(b).X <= x || P(b).X > P(k).X) break;
      --k;
    }
    c = k;
  }
  const int low = std::max(std::min(b, c), 0);
  BracketLow = static_cast<std::int16_t>(low);
  BracketHigh = static_cast<std::int16_t>(low + 1);
  return Gerade(x, P(c), P(b));
}

TAirfoil TAirfoil::Subdivide(int m) const {
  TAirfoil r;
  r.Name = Name;
  m = std::max(m, 1);
  if (!coords_.empty()) {
    r.coords_.reserve((coords_.size() - 1) * static_cast<size_t>(m) + 1);
    for (size_t i = 0; i + 1 < coords_.size(); ++i) {
      const TCoord& a = coords_[i];
      const TCoord& b = coords_[i + 1];
      for (int j = 0; j < m; ++j) {
        double t = static_cast<double>(j) / m;
        r.coords_.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
      }
    }
    r.coords_.push_back(coords_.back());
  }
  r.ComputeCharacteristics();
  return r;
}

TAirfoil TAirfoil::SplineSmooth(int m) const {
  TAirfoil r;
  r.Name = Name;
  const size_t n = coords_.size();
  if (n >= 2 && m >= 1) {
    // control polygon with the end points doubled
    std::vector<TCoord> P(n + 2);
    std::copy(coords_.begin(), coords_.end(), P.begin() + 1);
    P[0] = P[1];
    P[n + 1] = P[n];

    r.coords_.reserve((n - 1) * static_cast<size_t>(m));
    double xmin = 1.0;
    for (size_t i = 0; i + 2 <= n; ++i) {
      const TCoord& p0 = P[i];
      const TCoord& p1 = P[i + 1];
      const TCoord& p2 = P[i + 2];
      const TCoord& p3 = P[i + 3];
      for (int j = 0; j < m; ++j) {
        const double t = static_cast<double>(j) / m;
        const double t2 = t * t;
        const double t3 = t2 * t;
        auto wert = [&](double a0, double a1, double a2, double a3) {
          return (t3 * (-a0 + 3 * a1 - 3 * a2 + a3) + t2 * (3 * a0 - 6 * a1 + 3 * a2) +
                  t * (-3 * a0 + 3 * a2) + (a0 + 4 * a1 + a2)) /
                 6;
        };
        TCoord q{wert(p0.X, p1.X, p2.X, p3.X), wert(p0.Y, p1.Y, p2.Y, p3.Y)};
        xmin = std::min(xmin, q.X);
        r.coords_.push_back(q);
      }
    }
    // the foremost point moves to x = 0, x = 1 stays
    if (xmin < 1.0)
      for (TCoord& q : r.coords_) q.X = (q.X - xmin) / (1.0 - xmin);
  }
  r.ComputeCharacteristics();
  return r;
}

TAirfoil TAirfoil::ResampleCosine(int count) const {
  TAirfoil r;
  r.Name = Name;
  if (Count() < 2) {
    r.ComputeCharacteristics();
    return r;
  }
  TAirfoil a = *this;
  a.InsertLeadingEdge();
  const std::vector<TCoord>& p = a.coords_;
  const int n = a.Count();
  const int h = count / 2;

  std::vector<double> stellen;
  for (int j = 0; j < h; ++j) stellen.push_back((std::cos(j * std::numbers::pi / h) + 1) / 2);

  r.coords_.reserve(static_cast<size_t>(2 * std::max(h, 0) + 1));
  // upper surface, trailing edge to nose; the cursor keeps its place between stations
  int i = 0;
  for (double X : stellen) {
    while (i + 2 < n && p[i + 1].X > X && p[i + 1].X <= p[i].X) ++i;
    r.coords_.push_back({X, Gerade(X, p[i], p[i + 1])});
  }
  r.coords_.push_back({0.0, 0.0});
  // lower surface, trailing edge to nose; the points go behind the nose in reverse order
  std::vector<TCoord> unten;
  int c = n - 1;
  for (double X : stellen) {
    while (c - 2 >= 0 && p[c - 1].X > X && p[c - 1].X <= p[c].X) --c;
    unten.push_back({X, Gerade(X, p[c], p[c - 1])});
  }
  r.coords_.insert(r.coords_.end(), unten.rbegin(), unten.rend());
  r.ComputeCharacteristics();
  return r;
}

TAirfoil TAirfoil::Smooth(int count) const {
  if (Count() < 2) {
    TAirfoil leer;
    leer.Name = Name;
    leer.ComputeCharacteristics();
    return leer;
  }
  TAirfoil r = *this;
  for (int durchgang = 1; durchgang <= 5; ++durchgang) {
    TAirfoil s = r.Subdivide(2);
    // about 1000 spline points over the contour, at least one per span
    long m = std::max(RundeHalbGerade(1000.0 / s.Count()), 1L);
    TAirfoil sp = s.SplineSmooth(static_cast<int>(m));
    r = sp.ResampleCosine(durchgang == 5 ? count : 100);
  }
  return r;
}

void TAirfoil::ComputeCharacteristics() {
  characteristic_.fill(0.0);
  const int n = Count();
  if (n == 0) return;
  auto P = [&](int i) -> const TCoord& { return coords_[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };

  // nose: where x stops falling; points 0 .. nase form the upper surface
  int nase = 0;
  while (nase + 1 < n && P(nase + 1).X < P(nase).X) ++nase;

  // thickness and camber at the x of every upper point
  double d = 0, xd = 0, f = 0, xf = 0;
  int m = n - 1;
  for (int j = 0; j <= nase; ++j) {
    const double x = P(j).X;
    while (m > 0 && P(m - 1).X > x) --m;
    const double yl = Gerade(x, P(m), P(m - 1));
    const double t = P(j).Y - yl;
    if (t > d) {
      d = t;
      xd = x;
    }
    const double c = (P(j).Y + yl) / 2;
    if (std::abs(c) > std::abs(f)) {
      f = c;
      xf = x;
    }
  }
  characteristic_[Kennwert::d] = 100 * d;
  characteristic_[Kennwert::xd] = 100 * xd;
  characteristic_[Kennwert::f] = 100 * f;
  characteristic_[Kennwert::xf] = 100 * xf;

  // camber and half thickness at the quadrature stations
  double sT = 0, sA = 0, sN = 0, sM = 0, sE = 0, sC = 0;
  int l = 0;      // upper cursor from the trailing edge forward
  int u = n - 1;  // lower cursor from the end backward
  for (const Quadraturstelle& s : Quadratur) {
    while (l + 1 < n - 1 && P(l + 1).X > s.X) ++l;
    const double yu = Gerade(s.X, P(l), P(l + 1));
    while (u > 1 && P(u - 1).X > s.X) --u;
    const double yl = Gerade(s.X, P(u), P(u - 1));
    const double q = (yu + yl) / 2;
    const double h = (yu - yl) / 2;
    sT += s.T * h;
    sA += s.A * q;
    sN += s.N * h;
    sM += s.M * q;
    sE += s.E * q;
    sC += s.C * q;
  }
  constexpr double pi = std::numbers::pi;
  characteristic_[Kennwert::Alfa0] = 2 * sA * 180 / pi;
  characteristic_[Kennwert::Cm025] = 2 * sM;
  characteristic_[Kennwert::dca] = (2 * sT + 1) * 2 * pi;
  characteristic_[Kennwert::xNp] = (2 * sN + 1) * 0.25 * 100;
  characteristic_[Kennwert::AlfaE] = 2 * sE * 180 / pi;
  characteristic_[Kennwert::CaE] = 2 * sC;
}

}  // namespace skavio

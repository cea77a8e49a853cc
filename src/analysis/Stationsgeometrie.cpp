/*
 * Turns the wing and flap tables into the planform values and station inputs of the lifting line.
 * The cells are read once into a plain Fluegelgeometrie, and the calculation works on that copy.
 * Its order matters: the half span comes first because the area figures and station positions use
 * it, and F and streckung must stand before XE is scaled. Each station then interpolates between
 * kink rows, and the flap terms are added last, on top of the plain airfoil values.
 */
#include "analysis/Stationsgeometrie.h"
#include "basis/Winkel.h"
#include "wing/Knickfeld.h"

#include <cmath>
#include <numbers>

namespace skavio {

namespace {

// Planform integrals over the panels between consecutive kink rows.
void Flaechenwerte(const Fluegelgeometrie& g, float masse, Fluegelergebnis& e) {
  const auto& k = g.knick;
  const int n = g.knickAnzahl();
  float F = 0.0f, luSumme = 0.0f, xcSumme = 0.0f;
  for (int r = 1; r + 1 <= n; ++r) {
    const Fluegelgeometrie::Knick &a = k[r], &b = k[r + 1];
    // w places the mean chord of the trapezoid as a share of the way from b to a: chords a.t = 1
    // and b.t = 2 give q = 0.8, w = 4/9 and lp = 2 - 4/9 = 1.556; equal chords give w = 0.5.
    const float q = (2.0f * a.t + b.t) / (2.0f * b.t + a.t);
    const float w = q / (1.0f + q);
    const float xL = b.x - (b.x - a.x) * w;                          // leading edge at the mean chord
    const float xT = (b.x + b.t) + ((a.x + a.t) - (b.x + b.t)) * w;  // trailing edge there
    const float lp = xT - xL;
    const float xp = xL + lp / 4.0f;
    const float Ap = std::fabs((b.y - a.y) * (a.t + b.t) / 2.0f);
    F += Ap;
    luSumme += lp * Ap;
    xcSumme += xp * Ap;
  }
  e.F = F;
  e.lu = luSumme / F;
  e.XC = xcSumme / F;
  e.streckung = e.spannweite * e.spannweite / F;
  e.flaechenbelastung = masse / F;
}

// Quarter-chord line weighted with an elliptic load, by steps of 1 mm along the span.
void ElliptischerNeutralpunkt(const Fluegelgeometrie& g, Fluegelergebnis& e) {
  const auto& k = g.knick;
  const int n = g.knickAnzahl();
  const float s = e.halbspannweite;
  float summe = 0.0f;
  long schritt = 0;
  float y = -s;
  for (int r = 1; r + 1 <= n; ++r) {
    const Fluegelgeometrie::Knick &a = k[r], &b = k[r + 1];
    // y runs on across the panels, so a step on a kink counts for the left panel alone, and a
    // later panel of zero width takes no step.
    while (y <= b.y) {
      const float f = (y - a.y) / (b.y - a.y);
      const float xLE = a.x + (b.x - a.x) * f;
      const float xTE = (a.x + a.t) + ((b.x + b.t) - (a.x + a.t)) * f;
      const float x25 = xLE + (xTE - xLE) / 4.0f;
      const float dy = (y <= -s || y >= s) ? 0.0005f : 0.001f;
      summe += std::sqrt(s * s - y * y) * x25 * dy;
      ++schritt;
      // Counting steps instead of adding 0.001 to y keeps rounding errors from piling up along the
      // span.
      y = -s + static_cast<float>(schritt) * 0.001f;
    }
  }
  // F times streckung is the span squared, so the factor equals 2/(pi s^2), one over the area of
  // the half circle that weights x25.
  e.XE = summe * 8.0f / e.F / std::numbers::pi_v<float> / e.streckung;
}

float Linear(float a, float b, float f) {
  return a + (b - a) * f;
}

}  // namespace

Fluegelgeometrie LeseGeometrie(const Fluegelzustand& z) {
  Fluegelgeometrie g;
  const Zelltabelle& fl = z.fluegelliste;
  const int n = fl.zeilenzahl() - 1;
  g.knick.resize(static_cast<size_t>(std::max(n, 0)) + 1);
  for (int r = 1; r <= n; ++r) {
    Fluegelgeometrie::Knick& k = g.knick[static_cast<size_t>(r)];
    k.y = fl.zahl(FL::Y, r);
    k.x = fl.zahl(FL::X, r);
    k.t = fl.zahl(FL::Tiefe, r);
    k.winkel = fl.zahl(FL::Winkel, r);
    k.strak = fl.zelle(FL::Profil, r) == "strak";
    if (!k.strak) {
      k.alpha0 = fl.zahl(FL::Alpha0, r);
      k.cm0 = fl.zahl(FL::Cm0, r);
    }
  }
  const Zelltabelle& kl = z.klappenliste;
  const int m = kl.zeilenzahl() - 1;
  g.klappe.resize(static_cast<size_t>(std::max(m, 0)) + 1);
  for (int r = 1; r <= m; ++r) {
    Fluegelgeometrie::Klappe& k = g.klappe[static_cast<size_t>(r)];
    k.yL = kl.zahl(KL::YL, r);
    k.tL = kl.zahl(KL::TL, r);
    k.yR = kl.zahl(KL::YR, r);
    k.tR = kl.zahl(KL::TR, r);
    k.beta = kl.zahl(KL::Beta, r);
  }
  return g;
}

void Stationsgeometrie(const Fluegelgeometrie& g, int N, float masse, Fluegelergebnis& e) {
  const auto& k = g.knick;
  const int n = g.knickAnzahl();

  // 1. half span
  e.halbspannweite = n >= 1 ? k[static_cast<size_t>(n)].y : 1.0f;
  e.spannweite = 2.0f * e.halbspannweite;
  const float s = e.halbspannweite;

  // 2. and 3. planform integrals
  Flaechenwerte(g, masse, e);
  ElliptischerNeutralpunkt(g, e);

  // 4. and 5. stations
  const int mitte = (N + 1) / 2;
  for (int nu = N; nu >= 1; --nu) {
    const float phi = static_cast<float>(nu) * std::numbers::pi_v<float> / static_cast<float>(N + 1);
    // The cosine of a rounded pi/2 is not exactly 0, so the middle station is set directly; N = 3
    // gives 0.707 s, 0 and -0.707 s.
    const float eta = nu == mitte ? 0.0f : s * std::cos(phi);
    e.eta[nu] = eta;

    const int i = KnickfeldUm(n, eta, [&](int r) { return k[static_cast<size_t>(r)].y; }).rechts;
    const Fluegelgeometrie::Knick &a = k[i - 1], &b = k[i];
    const float f = (eta - a.y) / (b.y - a.y);
    e.xNase[nu] = Linear(a.x, b.x, f);
    e.xEnde[nu] = Linear(a.x + a.t, b.x + b.t, f);
    e.tiefe[nu] = e.xEnde[nu] - e.xNase[nu];
    e.xViertel[nu] = e.xNase[nu] + e.tiefe[nu] / 4.0f;
    e.verwindung[nu] = Linear(a.winkel, b.winkel, f);

    // airfoil values from the nearest rows with an airfoil of their own
    int l = i - 1;
    while (l > 1 && k[l].strak) --l;
    // Strak rows hold no values to blend, so the search goes outwards past them: with airfoils at
    // y = 0 and 2 and a strak row at 1, a station at 0.5 gets fp = 0.25, not 0.5.
    int u = i;
    while (u < n && k[u].strak) ++u;
    const float fp = (eta - k[l].y) / (k[u].y - k[l].y);
    e.alpha0[nu] = Linear(k[l].alpha0, k[u].alpha0, fp);
    e.cm0[nu] = Linear(k[l].cm0, k[u].cm0, fp);
    e.epsEff[nu] = e.verwindung[nu] - e.alpha0[nu];

    // flap of the panel (of both panels at the middle station)
    const int m = static_cast<int>(g.klappe.size()) - 1;
    const Fluegelgeometrie::Klappe kein{};
    const Fluegelgeometrie::Klappe& links = i - 1 >= 1 && i - 1 <= m ? g.klappe[i - 1] : kein;
    // Row i is taken here as the kink at y = 0, so the two flap chords meeting there are averaged.
    if (nu == mitte) {
      const Fluegelgeometrie::Klappe& rechts = i <= m ? g.klappe[i] : kein;
      e.beta[nu] = (links.beta + rechts.beta) / 2.0f;
      e.klappenTiefe[nu] = (links.tR + rechts.tL) / 2.0f;
    } else {
      e.beta[nu] = links.beta;
      const float tL = links.tL < 1.0f ? 0.0f : links.tL;
      const float tR = links.tR < 1.0f ? 0.0f : links.tR;
      e.klappenTiefe[nu] =
          (tL > 0.0f || tR > 0.0f) ? tL + (tR - tL) * (eta - links.yL) / (links.yR - links.yL) : 0.0f;
    }
    const float E = e.klappenTiefe[nu] / 100.0f;
    e.klappenAnteil[nu] = E;
    const float rest = 1.0f - E;
    // Both flap terms vanish at E = 0. With E = 0.25 and beta = 10 degrees, cm0 falls by 0.085 and
    // epsEff grows by 5.8 degrees in the next line.
    e.cm0[nu] += -1.5f * std::sqrt(E * rest * rest * rest) * e.beta[nu] / GradProRad;
    e.epsEff[nu] += (1.0f - rest * rest * rest) * e.beta[nu];
  }

  // 6. chords of the tips
  if (n >= 1) {
    e.tiefe[N + 1] = k[1].t;
    e.tiefe[0] = k[static_cast<size_t>(n)].t;
  }
}

}  // namespace skavio

/*
 * Designs the kink twists by fitting the circulation to a preset shape, using influences measured
 * with lifting-line runs. VerwindungEntwerfen checks the request, groups the kink rows into
 * unknowns, measures the influences and removes the angle of attack through the lift condition. It
 * then finds the range of moments the bounds allow, solves without the trim condition and solves
 * again with it if the first answer misses the trim band. One Lauf object passes through all the
 * runs, carrying the start values and the failure counts. The wing is changed when
 * VerwindungUebernehmen is called with the finished design.
 */
#include "analysis/Verwindungsentwurf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/Ausgleichsrechnung.h"
#include "analysis/MulthoppLoeser.h"
#include "analysis/Stationsgeometrie.h"
#include "basis/Eingabegrenzen.h"
#include "basis/Interaktion.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace {

// The response is linear in the twist, so dividing by this step gives the effect per degree; a
// large step makes rounding in the float results matter less.
constexpr float Schritt = 10.0f;     // twist of one unknown in its influence run, degrees
// The choice does not shift the design, because the final angle is worked out as a difference from
// this run.
constexpr float Grundwinkel = 2.0f;  // angle of attack of the influence runs, degrees

// Which unknown each kink row belongs to.
struct Gruppen {
  std::vector<int> vonZeile;  // row 1..n -> unknown
  int anzahl = 0;
  // Stays -1 without a row at y = 0; HaelftenVollstaendig has to hold before this is used as an
  // index.
  int wurzel = -1;  // unknown of the row at y = 0
  bool symmetrisch = false;
};

// Positions must match exactly, without tolerance. A row at y = 0 is its own mirror, and 0 means
// no partner, as rows count from 1.
int Spiegelzeile(const Fluegelgeometrie& g, int r) {
  for (int q = 1; q <= g.knickAnzahl(); ++q)
    if (g.knick[q].y == -g.knick[r].y) return q;
  return 0;
}

// Rows at y = -2, -1, 0, 1, 2 give the unknowns 2, 1, 0, 1, 2, so wurzel is 0. The right half has
// to be numbered first because the left half copies its numbers. One row without a partner makes
// each row its own unknown. The test looks at y alone, so halves with different chords still share
// their twists if the kinks mirror.
Gruppen GruppenBilden(const Fluegelgeometrie& g) {
  const int n = g.knickAnzahl();
  Gruppen gr;
  gr.vonZeile.assign(static_cast<size_t>(n + 1), -1);
  gr.symmetrisch = true;
  for (int r = 1; r <= n; ++r)
    if (Spiegelzeile(g, r) == 0) gr.symmetrisch = false;
  for (int r = 1; r <= n; ++r)
    if (!gr.symmetrisch || g.knick[r].y >= 0.0f) gr.vonZeile[static_cast<size_t>(r)] = gr.anzahl++;
  if (gr.symmetrisch)
    for (int r = 1; r <= n; ++r)
      if (g.knick[r].y < 0.0f)
        gr.vonZeile[static_cast<size_t>(r)] = gr.vonZeile[static_cast<size_t>(Spiegelzeile(g, r))];
  for (int r = 1; r <= n; ++r)
    if (g.knick[r].y == 0.0f) gr.wurzel = gr.vonZeile[static_cast<size_t>(r)];
  return gr;
}

// Share of each kink row in the span-weighted mean of a twist linear between the kinks.
std::vector<double> Mittelgewichte(const Fluegelgeometrie& g) {
  // Each row gets half the distance between its neighbours, and the clamped index leaves a tip row
  // half of its one panel. The weights add up to 1: y = -2, 0, 2 gives 0.25, 0.5, 0.25. At least
  // two rows with a span between them are needed, or b is 0.
  const int n = g.knickAnzahl();
  std::vector<double> w(static_cast<size_t>(n + 1), 0.0);
  const double b = static_cast<double>(g.knick[n].y) - g.knick[1].y;
  for (int r = 1; r <= n; ++r) {
    const double links = g.knick[std::max(r - 1, 1)].y, rechts = g.knick[std::min(r + 1, n)].y;
    w[static_cast<size_t>(r)] = (rechts - links) / 2.0 / b;
  }
  return w;
}

// The row at y = 0 counts for both halves, so two per half means the centre and one further row on
// each side.
bool HaelftenVollstaendig(const Fluegelgeometrie& g) {
  int links = 0, rechts = 0;
  bool mitte = false;
  for (int r = 1; r <= g.knickAnzahl(); ++r) {
    links += g.knick[r].y <= 0.0f;
    rechts += g.knick[r].y >= 0.0f;
    mitte = mitte || g.knick[r].y == 0.0f;
  }
  return mitte && links >= 2 && rechts >= 2;
}

// One lifting-line run at a fixed angle of attack; its failures are added up.
struct Lauf {
  Fluegelergebnis e;
  MulthoppErgebnis aus;  // also the start of the next run
  int rombergFehler = 0;
  bool abgebrochen = false;

  // Repeats the station geometry because epsEff depends on the twist. Each call overwrites e and
  // aus, so a caller that needs an earlier result must copy it first, while the failure counts
  // keep adding up.
  void rechne(const Fluegelgeometrie& g, int N, float masse, float alpha) {
    StilleInteraktion ui;  // the runs show nothing; their failures are counted in the result
    e.Wirbelzahl = N;
    Stationsgeometrie(g, N, masse, e);
    const MulthoppStatus s = MulthoppLoeser(MulthoppEingabeAus(e, TrimModus::Anstellwinkel, alpha), aus, ui);
    rombergFehler += s.rombergFehler;
    abgebrochen = abgebrochen || s.abgebrochen;
  }
};

// Works on its own copy of the geometry and replaces the twist of every row, so the twists now in
// the wing table have no effect on the design.
Fluegelgeometrie MitVerwindung(Fluegelgeometrie g, const Gruppen& gr, const std::vector<double>& tau) {
  for (int r = 1; r <= g.knickAnzahl(); ++r)
    g.knick[r].winkel = static_cast<float>(tau[static_cast<size_t>(gr.vonZeile[static_cast<size_t>(r)])]);
  return g;
}

double Skalar(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0.0;
  for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

std::string Grad(double x) {
  return KommaText(RundeAufStellen(static_cast<float>(x), 2)) + "°";
}

// What the influence runs give, with the angle of attack already eliminated through the lift
// condition: gamma = gamma0 + A tau, moment at the design CA = CMfest + t tau.
struct Einfluss {
  int N = 0;
  std::vector<std::vector<double>> A;  // per station, per unknown
  std::vector<double> d;               // preset minus the circulation that does not depend on tau
  std::vector<double> t;               // moment per degree of each unknown
  double CMfest = 0.0;
  std::vector<double> a;  // lift per degree of each unknown
  // summeA is the lift per degree of all unknowns together, which is also the lift per degree of
  // angle of attack; CA0 and alpha0 belong to the untwisted run.
  double summeA = 0.0, CA0 = 0.0, alpha0 = 0.0;
  double XN = 0.0, XC = 0.0, lu = 0.0;
};

// Makes one run without twist and one per unknown. It divides by summeA without a test; the caller
// checks that sum straight after the return, before it uses the quotients.
Einfluss Einfluesse(const Fluegelgeometrie& g, const Gruppen& gr, int N, float masse,
                    const Verwindungsvorgabe& v, const std::vector<double>& vorgabe, Lauf& lauf) {
  const int m = gr.anzahl;
  Einfluss f;
  f.N = N;
  lauf.rechne(MitVerwindung(g, gr, std::vector<double>(static_cast<size_t>(m), 0.0)), N, masse, Grundwinkel);
  // A copy, since the runs below overwrite lauf.aus and each of them is compared with this state.
  const MulthoppErgebnis basis = lauf.aus;
  f.alpha0 = basis.anstellwinkel;
  f.CA0 = basis.CA;
  f.XN = basis.XN;
  f.XC = lauf.e.XC;
  f.lu = lauf.e.lu;

  std::vector<std::vector<double>> G(static_cast<size_t>(m), std::vector<double>(static_cast<size_t>(N + 1)));
  std::vector<double> mom(static_cast<size_t>(m));
  f.a.assign(static_cast<size_t>(m), 0.0);
  for (int k = 0; k < m; ++k) {
    std::vector<double> tau(static_cast<size_t>(m), 0.0);
    tau[static_cast<size_t>(k)] = Schritt;
    lauf.rechne(MitVerwindung(g, gr, tau), N, masse, Grundwinkel);
    for (int nu = 1; nu <= N; ++nu)
      G[static_cast<size_t>(k)][static_cast<size_t>(nu)] =
          (static_cast<double>(lauf.aus.gamma[nu]) - basis.gamma[nu]) / Schritt;
    f.a[static_cast<size_t>(k)] = (static_cast<double>(lauf.aus.CA) - basis.CA) / Schritt;
    mom[static_cast<size_t>(k)] = (static_cast<double>(lauf.aus.CM) - basis.CM) / Schritt;
  }

  // a degree more at every kink is a degree more angle of attack: eliminate the angle by the lift
  double summeM = 0.0;
  for (int k = 0; k < m; ++k) {
    f.summeA += f.a[static_cast<size_t>(k)];
    summeM += mom[static_cast<size_t>(k)];
  }
  // Holding the lift at v.CA makes the angle change (dCA - a tau)/summeA. Putting this into the
  // circulation gives the rows of A and d below. Influences 0.03 and 0.02 with lifts 0.04 and 0.06
  // give gAlpha = 0.05, summeA = 0.1 and the row 0.01, -0.01. Each row sums to 0, so a common
  // twist offset leaves the fit unchanged and has to be fixed by the reference.
  const double dCA = v.CA - f.CA0;
  f.A.assign(static_cast<size_t>(N), std::vector<double>(static_cast<size_t>(m)));
  f.d.assign(static_cast<size_t>(N), 0.0);
  for (int nu = 1; nu <= N; ++nu) {
    double gAlpha = 0.0;
    for (int k = 0; k < m; ++k) gAlpha += G[static_cast<size_t>(k)][static_cast<size_t>(nu)];
    auto& zeile = f.A[static_cast<size_t>(nu - 1)];
    for (int k = 0; k < m; ++k)
      zeile[static_cast<size_t>(k)] = G[static_cast<size_t>(k)][static_cast<size_t>(nu)] -
                                      gAlpha * f.a[static_cast<size_t>(k)] / f.summeA;
    f.d[static_cast<size_t>(nu - 1)] =
        vorgabe[static_cast<size_t>(nu)] - basis.gamma[nu] - gAlpha * dCA / f.summeA;
  }
  f.t.assign(static_cast<size_t>(m), 0.0);
  for (int k = 0; k < m; ++k)
    f.t[static_cast<size_t>(k)] =
        mom[static_cast<size_t>(k)] - summeM * f.a[static_cast<size_t>(k)] / f.summeA;
  // The moment at zero twist once the angle has been moved to reach v.CA; f.t holds what the
  // twists add to it.
  f.CMfest = basis.CM + summeM * dCA / f.summeA;
  return f;
}

// A light penalty on the twist steps between neighbouring unknowns (which are neighbours in
// span), so that a kink whose twist hardly changes the circulation (a tip of a few millimetres
// chord) stays in line with its neighbours instead of wandering off. Its weight is a thousandth of
// the mean weight of an unknown in the objective, and it does not see a common twist offset.
void Glaetten(Ausgleichsproblem& p, int m) {
  double spur = 0.0;
  for (const auto& zeile : p.A)
    for (double a : zeile) spur += a * a;
  // Squared, the weight is a thousandth of the sum of squares per unknown: 0.4 over 4 unknowns
  // gives 0.0001, so gewicht is 0.01. It is taken before the penalty rows join p.A, so they do not
  // count towards it.
  const double gewicht = std::sqrt(1e-3 * spur / std::max(m, 1));
  for (int k = 0; k + 1 < m; ++k) {
    std::vector<double> zeile(static_cast<size_t>(m), 0.0);
    zeile[static_cast<size_t>(k)] = -gewicht;
    zeile[static_cast<size_t>(k + 1)] = gewicht;
    p.A.push_back(std::move(zeile));
    p.d.push_back(0.0);
  }
}

// The preset c·sin^n(phi) at the stations, carrying the design CA by Multhopp's quadrature.
std::vector<double> Vorgabe(int N, double AR, double CA, double n) {
  std::vector<double> g(static_cast<size_t>(N + 1), 0.0);
  double summe = 0.0;
  for (int nu = 1; nu <= N; ++nu) {
    const double s = std::sin(nu * std::numbers::pi / (N + 1));
    g[static_cast<size_t>(nu)] = std::pow(s, n);
    summe += g[static_cast<size_t>(nu)] * s;
  }
  // For n = 1 the sum is (N + 1)/2, which leaves c = 2 CA/(pi AR); CA = 0.5 and AR = 10 give
  // 0.0318.
  const double c = CA / (std::numbers::pi * AR / (N + 1) * summe);
  for (double& x : g) x *= c;
  return g;
}

// Takes the reported values from a real run with the twists rounded to float, not from the linear
// prediction. r.N must be set before the call.
void Pruefrechnung(const Fluegelgeometrie& g, const Gruppen& gr, const std::vector<double>& tau, float alpha,
                   float masse, const std::vector<double>& vorgabe, Lauf& lauf, Verwindungsentwurf& r) {
  const Fluegelgeometrie gf = MitVerwindung(g, gr, tau);
  lauf.rechne(gf, r.N, masse, alpha);
  const MulthoppErgebnis& aus = lauf.aus;
  r.anstellwinkel = aus.anstellwinkel;
  r.CA = aus.CA;
  r.CM = aus.CM;
  r.XN = aus.XN;
  r.XD = aus.XD;
  r.SM = aus.SM;
  r.lu = lauf.e.lu;
  r.CWI = aus.CWI;
  r.e = aus.guete > 0.0f ? 1.0f / aus.guete : 0.0f;
  double summe = 0.0, spitze = 0.0;
  // Starts far below real values so that a wing with negative ca throughout still gets a maximum;
  // on a tie the station nearer the right tip stays.
  r.caMax = -1e30f;
  for (int nu = 1; nu <= r.N; ++nu) {
    r.eta[nu] = lauf.e.eta[nu];
    r.gamma[nu] = aus.gamma[nu];
    r.gammaVorgabe[nu] = static_cast<float>(vorgabe[static_cast<size_t>(nu)]);
    r.ca[nu] = aus.ca[nu];
    const double d = aus.gamma[nu] - vorgabe[static_cast<size_t>(nu)];
    summe += d * d;
    spitze = std::max(spitze, vorgabe[static_cast<size_t>(nu)]);
    if (aus.ca[nu] > r.caMax) {
      r.caMax = aus.ca[nu];
      r.caMaxStelle = lauf.e.eta[nu];
    }
  }
  r.residuum = static_cast<float>(std::sqrt(summe / r.N) / spitze);
  r.knickY.assign(static_cast<size_t>(g.knickAnzahl() + 1), 0.0f);
  r.verwindung.assign(r.knickY.size(), 0.0f);
  for (int k = 1; k <= g.knickAnzahl(); ++k) {
    r.knickY[static_cast<size_t>(k)] = g.knick[k].y;
    r.verwindung[static_cast<size_t>(k)] = gf.knick[k].winkel;
  }
}

}  // namespace

// Conditions such as !(x > 0) also turn away NaN, which a plain x <= 0 would let through. Of SM
// and XD, the one in use is checked.
std::string VerwindungsvorgabeFehler(const Verwindungsvorgabe& v) {
  if (!(v.CA > 0.0f) || !std::isfinite(v.CA))
    return "Der Auftriebsbeiwert CA des Entwurfs muss größer als 0 sein.";
  if (!(v.exponent > 0.0f) || !std::isfinite(v.exponent))
    return "Der Exponent der Zirkulationsvorgabe (sin^n) muss größer als 0 sein.";
  if (!v.schwerpunktVorgegeben && !std::isfinite(v.SM)) return "Das Stabilitätsmaß ist keine gültige Zahl.";
  if (v.schwerpunktVorgegeben && !std::isfinite(v.XD)) return "Die Schwerpunktlage ist keine gültige Zahl.";
  const float lo = v.untereGrenze, hi = v.obereGrenze;
  if (!(lo < hi) || WinkelGrenze.pruefe(lo) || WinkelGrenze.pruefe(hi) || !std::isfinite(lo) ||
      !std::isfinite(hi))
    return "Die Grenzen der Verwindung müssen zwischen " + GrenzenUnd(WinkelGrenze, " und ", "°") +
           " liegen, die untere unter der oberen.";
  // A reference inside the bounds is what lets the solver start with all twists equal to it.
  if (!(v.bezugswert >= lo && v.bezugswert <= hi))
    return "Der Bezugswert der Verwindung (" + Grad(v.bezugswert) + ") liegt außerhalb der Grenzen " +
           Grad(lo) + " bis " + Grad(hi) + ".";
  return {};
}

// Gives 0 when there are fewer than two kink rows, or when the root is asked for and no row lies
// at y = 0.
float Verwindungsbezugswert(const Fluegelzustand& z, Verwindungsbezug b) {
  const Fluegelgeometrie g = LeseGeometrie(z);
  if (g.knickAnzahl() < 2) return 0.0f;
  if (b == Verwindungsbezug::Wurzel) {
    for (int r = 1; r <= g.knickAnzahl(); ++r)
      if (g.knick[r].y == 0.0f) return g.knick[r].winkel;
    return 0.0f;
  }
  const std::vector<double> w = Mittelgewichte(g);
  double mittel = 0.0;
  for (int r = 1; r <= g.knickAnzahl(); ++r) mittel += w[static_cast<size_t>(r)] * g.knick[r].winkel;
  return static_cast<float>(mittel);
}

Verwindungsentwurf VerwindungEntwerfen(const Fluegelzustand& z, const Verwindungsvorgabe& v) {
  Verwindungsentwurf r;
  if (std::string f = VerwindungsvorgabeFehler(v); !f.empty()) {
    r.fehler = f;
    return r;
  }
  const Fluegelgeometrie g = LeseGeometrie(z);
  if (!z.fluegelVorhanden || g.knickAnzahl() < 3 || !HaelftenVollstaendig(g)) {
    r.fehler =
        "Für den Verwindungsentwurf braucht jede Flügelhälfte mindestens zwei Knickstellen (Mitte und "
        "Spitze).";
    return r;
  }
  const Gruppen gr = GruppenBilden(g);
  const int m = gr.anzahl;
  r.symmetrisch = gr.symmetrisch;
  r.unbekannte = m;
  // Setting the lowest bit makes an even count odd, 30 becoming 31, so that a station falls on y =
  // 0.
  r.N = std::clamp(z.Wirbelzahl | 1, 3, MaxWirbelzahl);

  Lauf lauf;
  // The preset needs streckung, which does not depend on the twist, so the geometry is worked out
  // once before the first run.
  Stationsgeometrie(g, r.N, z.masse, lauf.e);
  const std::vector<double> vorgabe = Vorgabe(r.N, lauf.e.streckung, v.CA, v.exponent);
  const Einfluss f = Einfluesse(g, gr, r.N, z.masse, v, vorgabe, lauf);
  r.rombergFehler = lauf.rombergFehler;
  r.abgebrochen = lauf.abgebrochen;
  r.XN = static_cast<float>(f.XN);
  r.lu = static_cast<float>(f.lu);
  // Written as a negation so that NaN ends here too.
  if (!(f.summeA > 0.0) || !std::isfinite(f.summeA) || !(f.lu > 0.0)) {
    r.fehler = "Der Flügel liefert keinen Auftrieb; eine Verwindung lässt sich nicht entwerfen.";
    return r;
  }

  // the moment about the cg that trims: CM = CA (XC - XD)/lu
  const double XD = v.schwerpunktVorgegeben ? v.XD : f.XN - v.SM * f.lu / 100.0;
  // With CA = 0.5, lu = 0.2, XN = 0.11 and SM = 5, XD is 0.10; XC = 0.105 then asks for a moment
  // of 0.0125, and CMfest = -0.0075 leaves 0.02 for the twists.
  const double ziel = v.CA * (f.XC - XD) / f.lu - f.CMfest;  // t tau must give this
  // A margin change of 1 % of lu moves the moment by CA/100, which turns the tolerance into a
  // moment: 0.00001 at CA = 0.5.
  const double toleranz = v.CA * VerwindungsTrimmToleranz / 100.0;

  // bounds and reference
  Ausgleichsproblem p;
  p.A = f.A;
  p.d = f.d;
  Glaetten(p, m);
  p.lo.assign(static_cast<size_t>(m), v.untereGrenze);
  p.hi.assign(static_cast<size_t>(m), v.obereGrenze);
  std::vector<double> w;
  if (v.bezug == Verwindungsbezug::Wurzel) {
    // Equal bounds pin the root twist. w stays empty in this case, so no mean condition goes to
    // Extrempunkt.
    p.lo[static_cast<size_t>(gr.wurzel)] = p.hi[static_cast<size_t>(gr.wurzel)] = v.bezugswert;
  } else {
    const std::vector<double> zeilen = Mittelgewichte(g);
    w.assign(static_cast<size_t>(m), 0.0);
    // Mirrored rows add their weights to the shared unknown: five rows at y = -2 to 2 in steps of
    // 1 give 0.25 for the centre, 0.5 for the next and 0.25 for the tip.
    for (int k = 1; k <= g.knickAnzahl(); ++k)
      w[static_cast<size_t>(gr.vonZeile[static_cast<size_t>(k)])] += zeilen[static_cast<size_t>(k)];
    p.C.push_back(w);
    p.f.push_back(v.bezugswert);
  }

  // the margins the bounds allow
  const std::vector<double> xMin = Extrempunkt(f.t, w, v.bezugswert, p.lo, p.hi, -1);
  const std::vector<double> xMax = Extrempunkt(f.t, w, v.bezugswert, p.lo, p.hi, +1);
  const double tMin = Skalar(f.t, xMin), tMax = Skalar(f.t, xMax);
  const auto SMvon = [&](double tt) {
    const double CM = f.CMfest + tt;
    return static_cast<float>(100.0 * (CM / v.CA - (f.XC - f.XN) / f.lu));
  };
  const auto XDvon = [&](double tt) { return static_cast<float>(f.XC - f.lu * (f.CMfest + tt) / v.CA); };
  r.smMin = SMvon(tMin);
  r.smMax = SMvon(tMax);
  // A larger moment means a larger margin but a smaller XD, so the ends swap for the cg and are
  // sorted here.
  r.xdMin = std::min(XDvon(tMin), XDvon(tMax));
  r.xdMax = std::max(XDvon(tMin), XDvon(tMax));
  // The start meets the reference in both modes, because the mean weights add up to 1.
  std::vector<double> tau = Ausgleich(p, std::vector<double>(static_cast<size_t>(m), v.bezugswert));
  const double frei = Skalar(f.t, tau);
  r.smFrei = SMvon(frei);
  // The tolerance on both sides lets through a request that lies on the edge of the range and
  // misses it by rounding.
  if (ziel < tMin - toleranz || ziel > tMax + toleranz) {
    const std::string grenzen = " ist mit Verwindungen zwischen " + Grad(v.untereGrenze) + " und " +
                                Grad(v.obereGrenze) + " beim CA " + KommaText(v.CA) + " nicht erreichbar.";
    if (v.schwerpunktVorgegeben)
      r.fehler = "Die Schwerpunktlage " + KommaText(RundeAufStellen(v.XD, 4)) + " m" + grenzen +
                 "\rErreichbar sind " + KommaText(RundeAufStellen(r.xdMin, 4)) + " m bis " +
                 KommaText(RundeAufStellen(r.xdMax, 4)) + " m.";
    else
      r.fehler = "Das Stabilitätsmaß " + KommaText(RundeAufStellen(v.SM, 2)) + " %" + grenzen +
                 "\rErreichbar sind " + KommaText(RundeAufStellen(r.smMin, 2)) + " % bis " +
                 KommaText(RundeAufStellen(r.smMax, 2)) + " %.";
    r.fehler += "\rDie Zirkulationsvorgabe allein trimmt bei einem Stabilitätsmaß von " +
                KommaText(RundeAufStellen(r.smFrei, 2)) + " %.";
    return r;
  }

  // the trim band: first without it; when that misses the band, on the band's near edge
  if (std::fabs(frei - ziel) > toleranz) {
    // Aims half a tolerance from the target, on the side where the free solution lies, which
    // leaves room for rounding: target 0.02 and free value 0.03 give 0.020005. The clamp keeps the
    // aim reachable.
    const double kante = std::clamp(ziel + (frei > ziel ? 0.5 : -0.5) * toleranz, tMin, tMax);
    // Mixing the two extreme points gives a start that already has the moment kante and keeps the
    // bounds and the reference. A range of 0.01 to 0.05 with kante = 0.020005 gives lambda = 0.25;
    // a range of zero width takes xMin.
    const double lambda = tMax - tMin > 0.0 ? (kante - tMin) / (tMax - tMin) : 0.0;
    std::vector<double> start(static_cast<size_t>(m));
    for (size_t k = 0; k < start.size(); ++k) start[k] = xMin[k] + lambda * (xMax[k] - xMin[k]);
    p.C.push_back(f.t);
    p.f.push_back(kante);
    tau = Ausgleich(p, start);
  }

  // Solves the lift condition for the angle: one degree more on all twists lowers alpha by one
  // degree.
  const double alpha = f.alpha0 + (v.CA - f.CA0 - Skalar(f.a, tau)) / f.summeA;
  Pruefrechnung(g, gr, tau, static_cast<float>(alpha), z.masse, vorgabe, lauf, r);
  r.anGrenze.assign(r.verwindung.size(), false);
  for (int k = 1; k <= g.knickAnzahl(); ++k) {
    const double x = tau[static_cast<size_t>(gr.vonZeile[static_cast<size_t>(k)])];
    // A root twist held by the reference is not reported as sitting on a bound, even if its value
    // equals one.
    const bool fest = v.bezug == Verwindungsbezug::Wurzel && g.knick[k].y == 0.0f;
    r.anGrenze[static_cast<size_t>(k)] =
        !fest && (std::fabs(x - v.untereGrenze) < 1e-6 || std::fabs(x - v.obereGrenze) < 1e-6);
  }
  // Read again because the check run may have added failures to the counts stored earlier.
  r.rombergFehler = lauf.rombergFehler;
  r.abgebrochen = lauf.abgebrochen;
  return r;
}

// Leaves the wing untouched if the design failed or its row count no longer matches the table.
// Twists and angle of attack belong together, since the design lift holds for the pair, so both
// are written here.
void VerwindungUebernehmen(Fluegelzustand& z, const Verwindungsentwurf& r) {
  const int n = z.knickAnzahl();
  if (!r.fehler.empty() || static_cast<int>(r.verwindung.size()) != n + 1) return;
  for (int k = 1; k <= n; ++k)
    z.fluegelliste.setzeZelle(FL::Winkel, k, GleitText(r.verwindung[static_cast<size_t>(k)]));
  z.anstellwinkel = r.anstellwinkel;
  z.ziel = Auslegungsziel::Anstellwinkel;
  z.trimModus = static_cast<int>(TrimModus::Anstellwinkel);
  z.gespeichert = false;
}

}  // namespace skavio

// The lifting-line solver against results from theory: elliptic integrals from tables, Multhopp's
// coefficients for an elliptic circulation, classical lifting-line limits of the kernels and of
// elliptic and rectangular wings, and the trim relations of a linear lift curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "analysis/EllipticIntegrale.h"
#include "analysis/MulthoppKerne.h"
#include "analysis/MulthoppLoeser.h"

using namespace skavio;

namespace {

constexpr double Pi = std::numbers::pi;

// Stations of a planform, built directly from formulas (no wing table involved).
struct Planform {
  int N = 31;
  Stationswerte xNase{}, xEnde{}, epsEff{}, cm0{};
  float AR = 0, b = 0, XC = 0, lu = 0;
};

float StationsPhi(int N, int nu) {
  return static_cast<float>(nu * Pi / (N + 1));
}
float StationsY(int N, int nu, float s) {
  return 2 * nu == N + 1 ? 0.0f : s * std::cos(StationsPhi(N, nu));
}

// Straight rectangular wing of span b and chord t, quarter-chord line swept by pfeilGrad.
Planform Rechteck(int N, float b, float t, float pfeilGrad = 0.0f) {
  Planform p;
  p.N = N;
  p.b = b;
  float s = b / 2, tanL = std::tan(pfeilGrad * static_cast<float>(Pi) / 180.0f);
  for (int nu = 1; nu <= N; ++nu) {
    float x = std::fabs(StationsY(N, nu, s)) * tanL;
    p.xNase[nu] = x;
    p.xEnde[nu] = x + t;
  }
  p.AR = b / t;
  p.lu = t;
  p.XC = s / 2 * tanL + t / 4;  // area-weighted quarter-chord point of the two halves
  return p;
}

// Elliptic chord t0 sin(phi); the line at fraction f of the chord is straight (x = 0).
Planform Ellipse(int N, float b, float AR, float f) {
  Planform p;
  p.N = N;
  p.b = b;
  float t0 = 4 * b / (static_cast<float>(Pi) * AR);  // area pi b t0 / 4
  for (int nu = 1; nu <= N; ++nu) {
    float t = t0 * std::sin(StationsPhi(N, nu));
    p.xNase[nu] = -f * t;
    p.xEnde[nu] = (1 - f) * t;
  }
  p.AR = AR;
  p.lu = 8 * t0 / (3 * static_cast<float>(Pi));  // mean aerodynamic chord of an ellipse
  p.XC = (0.25f - f) * p.lu;                     // quarter-chord point of the mean chord
  return p;
}

MulthoppEingabe Eingabe(const Planform& p, TrimModus modus = TrimModus::Anstellwinkel, float ziel = 5.0f) {
  MulthoppEingabe ein;
  ein.N = p.N;
  ein.xNase = p.xNase;
  ein.xEnde = p.xEnde;
  ein.epsEff = p.epsEff;
  ein.cm0 = p.cm0;
  ein.AR = p.AR;
  ein.b = p.b;
  ein.XC = p.XC;
  ein.lu = p.lu;
  ein.trimModus = modus;
  ein.ziel = ziel;
  return ein;
}

MulthoppStatus Rechne(const Planform& p, MulthoppErgebnis& e, Interaktion& ui,
                      TrimModus modus = TrimModus::Anstellwinkel, float ziel = 5.0f) {
  return MulthoppLoeser(Eingabe(p, modus, ziel), e, ui);
}

struct Protokoll : SkriptInteraktion {
  std::vector<std::pair<int, int>> schritte;  // (position, maximum)
  void fortschritt(const std::string& text, int position, int maximum) override {
    SkriptInteraktion::fortschritt(text, position, maximum);
    schritte.emplace_back(position, maximum);
  }
};

}  // namespace

// Values of F and E from tables of elliptic integrals (Abramowitz & Stegun, ch. 17).
TEST(EllipticIntegrale, StimmenMitTabellenwertenUeberein) {
  struct Fall {
    double k, phi, F, E;
  };
  const Fall faelle[] = {
      {0.0, Pi / 2, Pi / 2, Pi / 2},
      {std::sqrt(0.5), Pi / 2, 1.85407467730137, 1.35064388104768},
      {0.5, Pi / 3, 1.08955067005189, 1.00755555514447},
      {0.99, Pi / 2, 3.35660052336119, std::nan("")},
      {0.9, -Pi / 4, -0.857940197885511, std::nan("")},
      // near-singular ends, where Romberg's table needs more levels than it is given and the
      // closed form takes over; mpmath at 30 digits (elliptic_referenz.py)
      {0.9999, -(Pi / 2 - 1e-4), -5.63807703115138, -1.00051308589379},
      // k = 1: F = artanh(sin phi), E = sin phi exactly
      {1.0, -(Pi / 2 - 1e-5), std::atanh(std::sin(-(Pi / 2 - 1e-5))), std::sin(-(Pi / 2 - 1e-5))},
  };
  for (const Fall& f : faelle) {
    int fehler = 0;
    EXPECT_NEAR(EllipF(f.k, f.phi, fehler), f.F, 3e-6 * std::fabs(f.F)) << f.k << " " << f.phi;
    if (!std::isnan(f.E)) {
      EXPECT_NEAR(EllipE(f.k, f.phi, fehler), f.E, 3e-6 * std::fabs(f.E)) << f.k;
    }
    EXPECT_EQ(fehler, 0);
  }
  int fehler = 0;
  EXPECT_EQ(EllipF(1.0, Pi / 2, fehler), 999.0);  // infinite: marked, not integrated
  EXPECT_EQ(EllipF(-1.0, -Pi / 2, fehler), 999.0);
  EXPECT_NEAR(EllipF(1.0, 1.2, fehler), 1.67369924955824, 1e-5);  // = artanh(sin 1.2)
  EXPECT_EQ(fehler, 0);
}

TEST(EllipticIntegrale, SechsStellenTestUndFehlschlag) {
  EXPECT_TRUE(SechsStellenGleich(1.0, 1.000001));  // ln 2 vs ln 2.000001: 5e-7 apart
  EXPECT_FALSE(SechsStellenGleich(1.0, 1.00001));
  EXPECT_TRUE(SechsStellenGleich(0.0, 5e-7));
  EXPECT_FALSE(SechsStellenGleich(1e-3, -1e-3));

  int fehler = 0;
  EXPECT_EQ(EllipF(std::nan(""), 1.0, fehler), 0.0);  // no hang, counted as a failure, yields 0
  EXPECT_EQ(EllipE(1.5, Pi / 2, fehler), 0.0);        // integrand not real
  EXPECT_EQ(fehler, 2);
}

// For gamma = sin(phi) Multhopp's sum gives the same induced angle 1/2 at every station
// (Glauert: an elliptic load Gamma0 sin(phi) induces Gamma0/(2 b V)).
TEST(Multhopp, ElliptischeZirkulationInduziertUeberallDenselbenWinkel) {
  for (int N : {7, 15, 31, 127}) {
    for (int nu = 1; nu <= N; ++nu) {
      double ai = 0.0;
      for (int n = 1; n <= N; ++n) {
        double g = std::sin(StationsPhi(N, n));
        ai += (n == nu ? 1.0 : -1.0) * MulthoppKoeffizient(N, nu, n) * g;
      }
      EXPECT_NEAR(ai, 0.5, 1e-3) << "N " << N << " station " << nu;  // single-precision coefficients
    }
  }
}

// g from an independent quadrature (mpmath's ellipf/ellipe, elliptic_referenz.py) of the same
// closed form; g(0) = 1.
TEST(Multhopp, PfeilfunktionDerHinterkante) {
  const std::pair<float, double> faelle[] = {{0.0f, 1.0},
                                             {10.0f, 1.13294581386469},
                                             {30.0f, 1.53208254958923},
                                             {-30.0f, 0.710164667160667},
                                             {60.0f, 3.40989996030603},
                                             {-60.0f, 0.469290171154967}};
  for (auto [delta, g] : faelle) {
    int fehler = 0;
    EXPECT_NEAR(Pfeilfunktion(delta, fehler), g, 2e-5 * g) << delta;
    EXPECT_EQ(fehler, 0);
  }
}

// Far from a station the kernels reduce to the classical lifting line: G -> 1 (a point at
// distance xi - 1/4 behind the bound vortex sees a correction of order (xi - 1/4)/eta) and H -> 0.
TEST(Multhopp, KerneImFernfeld) {
  for (float xi : {0.25f, 0.75f, 1.0f, -2.0f, 3.0f}) {
    Kernwerte nah = Kerne(xi, 2.0f), fern = Kerne(xi, 20.0f);
    EXPECT_LT(std::fabs(fern.G - 1.0f), std::fabs(nah.G - 1.0f)) << xi;
    EXPECT_LE(std::fabs(fern.G - 1.0f), std::fabs(xi - 0.25f) / 20.0f + 1e-4f) << xi;
    EXPECT_LT(std::fabs(fern.H), 0.06f) << xi;
  }
}

// Untwisted rectangular flat plate: symmetric load, largest in the middle, lift slope below the
// two-dimensional 2 pi and rising with N, induced drag a little above the elliptic minimum.
TEST(Multhopp, UnverwundenerRechteckfluegel) {
  float vorigesDCA = 0.0f;
  for (int N : {7, 15, 31, 63}) {
    Planform p = Rechteck(N, 1.0f, 0.2f);
    MulthoppErgebnis e;
    SkriptInteraktion ui;
    MulthoppStatus st = Rechne(p, e, ui);
    EXPECT_EQ(st.rombergFehler, 0);
    EXPECT_FALSE(st.abgebrochen);
    EXPECT_TRUE(ui.gezeigt.empty());
    int mitte = (N + 1) / 2;
    for (int nu = 1; nu <= N; ++nu) {
      EXPECT_NEAR(e.ca[nu], e.ca[N + 1 - nu], 2e-4f * e.ca[mitte]) << N << " " << nu;
      EXPECT_LE(e.ca[nu], e.ca[mitte] + 1e-6f) << N << " " << nu;
    }
    if (N > 15) {
      EXPECT_LT(std::fabs(e.dCA - vorigesDCA), 0.01f * e.dCA) << N;  // settled
    }
    EXPECT_LT(e.dCA, 2 * Pi) << N;
    vorigesDCA = e.dCA;
    EXPECT_GE(e.guete, 1.0f) << N;
    EXPECT_LT(e.guete, 1.1f) << N;
    // nothing but the angle of attack: no zero-lift angle, no zero-lift moment, no roll, no yaw
    EXPECT_LT(std::fabs(e.A0), 0.001f) << N;
    EXPECT_NEAR(e.CM0, 0.0f, 1e-5f) << N;
    EXPECT_NEAR(e.CL, 0.0f, 1e-5f) << N;
    EXPECT_NEAR(e.CNI, 0.0f, 1e-6f) << N;
    // an unswept wing has its neutral point near the quarter-chord line
    EXPECT_NEAR(e.XN, p.XC, 0.06f * p.lu) << N;
    if (N > 15) {
      // the lifting-surface neutral point of this wing (W1 of tests/data/fluegel_referenz):
      // 0.04722696 m, within 1 % of the chord
      EXPECT_NEAR(e.XN, 0.04722696f, 0.01f * p.lu) << N;
    }
  }
  // the lifting-surface lift slope of this flat rectangle (W1 of tests/data/fluegel_referenz, two
  // vortex-lattice codes): 3.953898 per radian; a lifting line comes within 1-2 %
  EXPECT_NEAR(vorigesDCA, 3.953898, 0.02 * 3.953898);
}

// Elliptic planform: the load of the classical lifting line is elliptic, so the induced drag is
// the elliptic minimum and the induced angle is the same along the span. The chordwise terms of
// the method change the load only near the tips, where the local chord goes to zero.
TEST(Multhopp, ElliptischerFluegel) {
  struct Fall {
    int N;
    float AR, f;
  };
  const Fall faelle[] = {{15, 10, 0.25f}, {31, 10, 0.25f}, {63, 6, 0.25f}, {31, 10, 1.0f}, {31, 20, 0.0f}};
  for (const Fall& f : faelle) {
    Planform p = Ellipse(f.N, 2.0f, f.AR, f.f);
    MulthoppErgebnis e;
    SkriptInteraktion ui;
    Rechne(p, e, ui);
    EXPECT_NEAR(e.guete, 1.0f, 0.01f) << f.N << " " << f.AR;
    int mitte = (f.N + 1) / 2;
    for (int nu = 1; nu <= f.N; ++nu) {
      if (std::fabs(StationsY(f.N, nu, 1.0f)) > 0.5f) continue;
      EXPECT_NEAR(e.ai[nu], e.ai[mitte], 0.02f * e.ai[mitte]) << f.N << " " << f.AR << " " << nu;
    }
    double ll = 2 * Pi * f.AR / (f.AR + 2);  // lifting-line slope of the elliptic wing
    EXPECT_NEAR(e.dCA, ll, 0.07 * ll) << f.N << " " << f.AR;
  }
}

// Sweep of a rectangular wing: the lift slope falls on both sides, sweep-back loads the tips and
// forward sweep unloads them; the neutral point lies between the elliptic one (elliptic load) and
// the geometric one (uniform load), as the load of a rectangular wing lies between the two.
TEST(Multhopp, PfeilungDesRechteckfluegels) {
  const int N = 31;
  const float s = 1.0f, t = 0.2f;
  float dcaGerade = 0.0f, spitzeGerade = 0.0f;
  for (float pfeil : {0.0f, -30.0f, -15.0f, 15.0f, 30.0f}) {
    Planform p = Rechteck(N, 2 * s, t, pfeil);
    MulthoppErgebnis e;
    SkriptInteraktion ui;
    Rechne(p, e, ui);
    float spitze = e.ca[3] / e.ca[(N + 1) / 2];
    if (pfeil == 0.0f) {
      dcaGerade = e.dCA;
      spitzeGerade = spitze;
      continue;
    }
    EXPECT_LT(e.dCA, dcaGerade) << pfeil;
    if (pfeil > 0) {
      EXPECT_GT(spitze, spitzeGerade) << pfeil;
    } else {
      EXPECT_LT(spitze, spitzeGerade) << pfeil;
    }
    // x of the quarter chord weighted with an ellipse: s tan(sweep) 4/(3 pi) + t/4
    float XE = s * std::tan(pfeil * static_cast<float>(Pi) / 180) * 4 / (3 * static_cast<float>(Pi)) + t / 4;
    EXPECT_GT(e.XN, std::min(XE, p.XC)) << pfeil;
    EXPECT_LT(e.XN, std::max(XE, p.XC)) << pfeil;
  }
}

// A twisted, swept wing with airfoil moments, trimmed by each of the four targets. The target
// value is kept exactly; the other values follow the linear lift and moment curves
// CA = dCA (alpha - A0), CM = CM0 + dCM (alpha - A0), which the final solve must reproduce.
TEST(Multhopp, TrimmModen) {
  Planform p = Rechteck(31, 2.0f, 0.25f, 25.0f);
  for (int nu = 1; nu <= p.N; ++nu) {
    float y = std::fabs(StationsY(p.N, nu, 1.0f));
    p.epsEff[nu] = -4.0f * y;  // wash-out towards the tips
    p.cm0[nu] = 0.01f;         // reflexed airfoil
  }
  struct Fall {
    TrimModus modus;
    float ziel;
  };
  for (Fall f : {Fall{TrimModus::Anstellwinkel, 4.0f}, Fall{TrimModus::CA, 0.4f},
                 Fall{TrimModus::Stabilitaetsmass, 8.0f}, Fall{TrimModus::Schwerpunkt, 0.6f}}) {
    MulthoppErgebnis e;
    SkriptInteraktion ui;
    Rechne(p, e, ui, f.modus, f.ziel);
    const float grad = 360.0f / (2.0f * static_cast<float>(Pi));
    const float linearCA = e.dCA * (e.anstellwinkel - e.A0) / grad;
    const float linearCM = e.CM0 + e.dCM * (e.anstellwinkel - e.A0) / grad;
    switch (f.modus) {
      case TrimModus::Anstellwinkel:
        EXPECT_EQ(e.anstellwinkel, f.ziel);
        break;
      case TrimModus::CA:
        EXPECT_EQ(e.CA, f.ziel);
        break;
      case TrimModus::Stabilitaetsmass:
        EXPECT_EQ(e.SM, f.ziel);
        break;
      case TrimModus::Schwerpunkt:
        EXPECT_EQ(e.XD, f.ziel);
        break;
    }
    EXPECT_NEAR(e.CA, linearCA, 2e-3f * std::fabs(linearCA)) << static_cast<int>(f.modus);
    EXPECT_NEAR(e.CM, linearCM, 2e-3f * std::fabs(e.dCM) + 1e-5f) << static_cast<int>(f.modus);
    // pressure point and margin belong together: XD = XC - lu CM/CA, SM = (XN - XD)/lu
    EXPECT_NEAR(e.XD, p.XC - p.lu * linearCM / linearCA, 2e-3f) << static_cast<int>(f.modus);
    EXPECT_NEAR(e.SM, (e.XN - e.XD) / p.lu * 100.0f, 0.2f) << static_cast<int>(f.modus);
    // wash-out on a swept-back wing: tips at lower incidence lie behind, so at zero lift the
    // wing pitches nose-up and the zero-lift angle is positive
    EXPECT_GT(e.CM0, 0.0f);
    EXPECT_GT(e.A0, 0.0f);
  }
}

// An angle of attack that rounds to 0 at three decimals is replaced by 0.001 degrees.
TEST(Multhopp, AnstellwinkelNullWirdEinTausendstel) {
  Planform p = Rechteck(15, 1.0f, 0.2f);
  const std::pair<float, float> faelle[] = {
      {0.0f, 0.001f}, {0.0004f, 0.001f}, {-0.0004f, 0.001f}, {0.0006f, 0.0006f}};
  for (auto [ziel, erwartet] : faelle) {
    MulthoppErgebnis e;
    SkriptInteraktion ui;
    Rechne(p, e, ui, TrimModus::Anstellwinkel, ziel);
    EXPECT_EQ(e.anstellwinkel, erwartet) << ziel;
  }
}

TEST(Multhopp, FortschrittUndStartwerte) {
  Planform p = Rechteck(15, 1.0f, 0.2f, 10.0f);
  MulthoppErgebnis e;
  Protokoll ui;
  MulthoppStatus erster = Rechne(p, e, ui, TrimModus::Anstellwinkel, 57.3f);
  ASSERT_FALSE(ui.schritte.empty());
  EXPECT_EQ(ui.schritte.front(), std::make_pair(0, 3 * 15));
  for (size_t i = 0; i < ui.schritte.size(); ++i) {
    EXPECT_EQ(ui.schritte[i].first, static_cast<int>(i));
    EXPECT_EQ(ui.schritte[i].second, 45);
  }
  EXPECT_EQ(ui.schritte.back().first, erster.sweeps);
  EXPECT_EQ(ui.fortschrittsTexte, std::vector<std::string>{"Flügel wird berechnet!"});

  // At 57.3 degrees without twist all three solves have the same right-hand side. Each solve
  // starts from the values the previous one left, so the second run starts from the solution.
  float ca = e.CA;
  MulthoppStatus zweiter = Rechne(p, e, ui, TrimModus::Anstellwinkel, 57.3f);
  EXPECT_LT(zweiter.sweeps, erster.sweeps);
  EXPECT_LT(2 * zweiter.sweeps, erster.sweeps);
  EXPECT_NEAR(e.CA, ca, 1e-5f);
}

// The system and the untrimmed solves taken from a store: every trim target and mode gets bit for
// bit what a call without the store gets, sweeps included; other start values are another entry.
TEST(Multhopp, VorlaufAusDemVorratBitGleich) {
  Planform p = Rechteck(31, 2.0f, 0.25f, 25.0f);
  for (int nu = 1; nu <= p.N; ++nu) {
    p.epsEff[nu] = -4.0f * std::fabs(StationsY(p.N, nu, 1.0f));
    p.cm0[nu] = 0.01f;
  }
  Rechenvorrat vorrat;
  struct Fall {
    TrimModus modus;
    float ziel;
  };
  for (Fall f : {Fall{TrimModus::CA, 0.2f}, Fall{TrimModus::CA, 0.9f}, Fall{TrimModus::Anstellwinkel, 4.0f},
                 Fall{TrimModus::Schwerpunkt, 0.6f}}) {
    const MulthoppEingabe ein = Eingabe(p, f.modus, f.ziel);
    SkriptInteraktion ui;
    MulthoppErgebnis ohne, mit;
    const MulthoppStatus a = MulthoppLoeser(ein, ohne, ui);
    const MulthoppStatus b = MulthoppLoeser(ein, mit, ui, &vorrat);
    EXPECT_EQ(a.sweeps, b.sweeps);
    EXPECT_EQ(std::memcmp(&ohne, &mit, sizeof(MulthoppErgebnis)), 0) << f.ziel;
  }
  EXPECT_EQ(vorrat.groesse(), 1u);

  const MulthoppEingabe ein = Eingabe(p);  // the same wing as above ...
  MulthoppErgebnis e;
  e.gamma[3] = 0.01f;  // ... from another start
  SkriptInteraktion ui;
  MulthoppLoeser(ein, e, ui, &vorrat);
  EXPECT_EQ(vorrat.groesse(), 2u);
}

// A degenerate planform must not hang: the integrals report "Kovergenzproblem!" and the
// sweeps stop at their cap with a message, each shown once.
TEST(Multhopp, EntarteterFluegelHaengtNicht) {
  Planform p = Rechteck(15, 1.0f, 0.2f);
  p.xEnde[5] = std::nanf("");
  MulthoppErgebnis e;
  SkriptInteraktion ui;
  MulthoppStatus st = Rechne(p, e, ui);
  EXPECT_GT(st.rombergFehler, 0);
  EXPECT_TRUE(st.abgebrochen);
  EXPECT_EQ(st.sweeps, 3 * MaxSweeps);
  ASSERT_EQ(ui.gezeigt.size(), 2u);
  EXPECT_EQ(ui.gezeigt[0].text, "Kovergenzproblem!");
  EXPECT_EQ(ui.gezeigt[1].text, IterationsMeldung);

  // a sound wing computed afterwards in the same record starts from clean values again
  Planform gut = Rechteck(15, 1.0f, 0.2f);
  SkriptInteraktion ui2;
  MulthoppStatus st2 = Rechne(gut, e, ui2);
  EXPECT_FALSE(st2.abgebrochen);
  EXPECT_TRUE(std::isfinite(e.CA));
}

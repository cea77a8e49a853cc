// Twist design against independent expectations: the elliptic planform needs no twist (e = 1), a
// wing of symmetric sections without sweep cannot be trimmed to a margin by twist, a rectangle gains
// span efficiency by washout, and a swept wing designed for the bell loading
// sin^3 = (3 sin - sin 3)/4 reaches the span efficiency of that loading, e = 1/(1 + 3·(1/3)^2) = 0.75.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Testfluegel.h"
#include "analysis/Ausgleichsrechnung.h"
#include "analysis/Fluegelberechnung.h"
#include "analysis/Verwindungsentwurf.h"

namespace skavio::test {
namespace {

// Kinks of a half wing at y = s cos(k pi / (2K)), mirrored; chord and leading edge from the
// functions of |y|.
template <typename Tiefe, typename Vorderkante>
Fluegelzustand Symmetrisch(float s, int K, Tiefe tiefe, Vorderkante vorderkante) {
  std::vector<Knick> knicke;
  for (int k = 0; k <= K; ++k) {
    const float y = k == K ? 0.0f : s * static_cast<float>(std::cos(k * std::numbers::pi / (2 * K)));
    knicke.push_back({-y, vorderkante(y), tiefe(y)});
  }
  for (int k = K - 1; k >= 0; --k)
    knicke.push_back({-knicke[static_cast<size_t>(k)].y, knicke[static_cast<size_t>(k)].x,
                      knicke[static_cast<size_t>(k)].t});
  Fluegelzustand z = BaueFluegel(knicke);
  z.Wirbelzahl = 31;
  z.masse = 1.0f;
  return z;
}

// Elliptic chord, straight quarter-chord line: span 3 m, root chord 0.3 m.
Fluegelzustand Ellipse() {
  const float s = 1.5f, c0 = 0.3f;
  auto t = [=](float y) {
    return std::max(c0 * std::sqrt(std::max(1.0f - (y / s) * (y / s), 0.0f)), 0.004f);
  };
  return Symmetrisch(s, 8, t, [=](float y) { return (c0 - t(y)) / 4.0f; });
}

Fluegelzustand Rechteck() {
  Fluegelzustand z =
      BaueFluegel({{-1, 0, 0.2f}, {-0.5f, 0, 0.2f}, {0, 0, 0.2f}, {0.5f, 0, 0.2f}, {1, 0, 0.2f}});
  z.Wirbelzahl = 31;
  z.masse = 1.0f;
  return z;
}

// Quarter-chord line swept back 30°, chord 0.3 -> 0.15 m over a half span of 1.5 m.
Fluegelzustand Pfeil() {
  const float s = 1.5f, pfeil = std::tan(30.0f * std::numbers::pi_v<float> / 180.0f);
  auto t = [=](float y) { return 0.3f - 0.15f * y / s; };
  return Symmetrisch(s, 8, t, [=](float y) { return 0.3f / 4.0f + y * pfeil - t(y) / 4.0f; });
}

float SpannweitenWirkungsgrad(Fluegelzustand z, float CA) {
  z.ziel = Auslegungsziel::CA;
  z.CA = CA;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  return 1.0f / e.guete;
}

Verwindungsvorgabe Vorgabe(float CA, float n, float SM) {
  Verwindungsvorgabe v;
  v.CA = CA;
  v.exponent = n;
  v.SM = SM;
  return v;
}

TEST(Verwindungsentwurf, EllipseBrauchtKeineVerwindung) {
  const Fluegelzustand z = Ellipse();
  const Verwindungsentwurf r = VerwindungEntwerfen(z, Vorgabe(0.5f, 1.0f, 0.0f));
  ASSERT_EQ(r.fehler, "");
  EXPECT_TRUE(r.symmetrisch);
  // the lift a twist moves goes with the chord: next to the tip the straight-sided panels leave
  // the ellipse and a degree or two at a few millimetres of chord makes up for it
  const float wurzel = z.fluegelliste.zahl(FL::Tiefe, 9);
  for (size_t k = 1; k < r.verwindung.size(); ++k)
    EXPECT_LE(std::fabs(r.verwindung[k]) * z.fluegelliste.zahl(FL::Tiefe, static_cast<int>(k)) / wurzel, 0.1f)
        << "Knick " << k;
  EXPECT_GE(r.e, 0.99f);
  EXPECT_NEAR(r.CA, 0.5f, 1e-3f);
  EXPECT_NEAR(r.SM, 0.0f, 0.05f);
}

TEST(Verwindungsentwurf, UngepfeiltUndSymmetrischKeinStabilitaetsmassDurchVerwindung) {
  const Verwindungsentwurf r = VerwindungEntwerfen(Ellipse(), Vorgabe(0.5f, 1.0f, 5.0f));
  EXPECT_NE(r.fehler.find("nicht erreichbar"), std::string::npos) << r.fehler;
  EXPECT_LT(r.smMax, 5.0f);
  EXPECT_TRUE(r.verwindung.empty());
}

TEST(Verwindungsentwurf, RechteckBekommtSchraenkungUndBesserenWirkungsgrad) {
  const Fluegelzustand z = Rechteck();
  const float e0 = SpannweitenWirkungsgrad(z, 0.5f);
  // at SM 0 exactly: the elliptic washout moves the margin a little (the chordwise moments of the
  // lifting line), so the twist is a compromise that holds the margin
  const Verwindungsentwurf null = VerwindungEntwerfen(z, Vorgabe(0.5f, 1.0f, 0.0f));
  ASSERT_EQ(null.fehler, "");
  EXPECT_NEAR(null.SM, 0.0f, 0.01f);
  ASSERT_LT(std::fabs(null.smFrei), 0.5f);

  // at the margin the elliptic loading trims at: a plain washout and e = 1
  const Verwindungsentwurf r = VerwindungEntwerfen(z, Vorgabe(0.5f, 1.0f, null.smFrei));
  ASSERT_EQ(r.fehler, "");
  ASSERT_EQ(r.verwindung.size(), 6u);
  EXPECT_LT(r.verwindung[5], r.verwindung[4]);  // washout towards the tip
  EXPECT_LT(r.verwindung[4], r.verwindung[3]);
  EXPECT_EQ(r.verwindung[1], r.verwindung[5]);  // mirrored kinks share their twist
  EXPECT_EQ(r.verwindung[2], r.verwindung[4]);
  EXPECT_GE(r.e, 0.995f);
  EXPECT_GT(r.e, e0 + 0.02f);
  // the mean twist stays that of the wing (0): ends count half
  EXPECT_NEAR(0.25 * r.verwindung[1] + 0.5 * r.verwindung[2] + 0.5 * r.verwindung[3] + 0.5 * r.verwindung[4] +
                  0.25 * r.verwindung[5],
              0.0, 1e-4);
}

TEST(Verwindungsentwurf, PfeilfluegelMitGlockenverteilung) {
  Fluegelzustand z = Pfeil();
  const Verwindungsentwurf r = VerwindungEntwerfen(z, Vorgabe(0.5f, 3.0f, 5.0f));
  ASSERT_EQ(r.fehler, "");
  EXPECT_NEAR(r.SM, 5.0f, 0.01f);
  // the bell loading of this wing trims far behind 5 %; there it gives e of the bell loading
  ASSERT_GT(r.smFrei, 10.0f);
  const Verwindungsentwurf glocke = VerwindungEntwerfen(z, Vorgabe(0.5f, 3.0f, r.smFrei));
  ASSERT_EQ(glocke.fehler, "");
  EXPECT_NEAR(glocke.e, 0.75f, 0.75f * 0.02f);
  EXPECT_LT(glocke.residuum, 0.02f);
  EXPECT_GT(r.e, glocke.e);  // at 5 % a compromise between the bell and the wing's own loading

  // the ordinary calculation of the designed wing at the design CA
  VerwindungUebernehmen(z, r);
  EXPECT_FALSE(z.gespeichert);
  z.ziel = Auslegungsziel::CA;
  z.CA = 0.5f;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  EXPECT_NEAR(e.SM, 5.0f, 0.05f);
  double summe = 0.0, spitze = 0.0;
  for (int nu = 1; nu <= e.Wirbelzahl; ++nu) {
    summe += std::pow(e.gamma[nu] - r.gammaVorgabe[nu], 2);
    spitze = std::max(spitze, static_cast<double>(r.gammaVorgabe[nu]));
  }
  EXPECT_LE(std::sqrt(summe / e.Wirbelzahl) / spitze, r.residuum * 1.01 + 1e-4);
  // the largest local lift where the design says
  int hoechste = 1;
  for (int nu = 1; nu <= e.Wirbelzahl; ++nu)
    if (e.ca[nu] > e.ca[hoechste]) hoechste = nu;
  EXPECT_FLOAT_EQ(e.eta[hoechste], r.caMaxStelle);
}

TEST(Verwindungsentwurf, BezugVerschiebtNurDieKonstante) {
  // twist and angle of attack trade off: fixing the root instead of the mean moves every twist
  // by the same amount and the angle of attack by the opposite
  const Fluegelzustand z = Pfeil();
  Verwindungsvorgabe v = Vorgabe(0.4f, 1.0f, 3.0f);
  const Verwindungsentwurf mittel = VerwindungEntwerfen(z, v);
  v.bezug = Verwindungsbezug::Wurzel;
  v.bezugswert = 2.0f;
  const Verwindungsentwurf wurzel = VerwindungEntwerfen(z, v);
  ASSERT_EQ(mittel.fehler, "");
  ASSERT_EQ(wurzel.fehler, "");
  const size_t mitte = (wurzel.verwindung.size()) / 2;
  EXPECT_EQ(wurzel.verwindung[mitte], 2.0f);
  const float verschiebung = wurzel.verwindung[mitte] - mittel.verwindung[mitte];
  for (size_t k = 1; k < wurzel.verwindung.size(); ++k)
    EXPECT_NEAR(wurzel.verwindung[k] - mittel.verwindung[k], verschiebung, 2e-3f);
  EXPECT_NEAR(wurzel.anstellwinkel - mittel.anstellwinkel, -verschiebung, 2e-3f);
  EXPECT_NEAR(wurzel.e, mittel.e, 1e-4f);

  // the cg given instead of the margin: the same design
  Verwindungsvorgabe x = Vorgabe(0.4f, 1.0f, 0.0f);
  x.schwerpunktVorgegeben = true;
  x.XD = mittel.XN - 0.03f * mittel.lu;
  const Verwindungsentwurf schwerpunkt = VerwindungEntwerfen(z, x);
  ASSERT_EQ(schwerpunkt.fehler, "");
  for (size_t k = 1; k < mittel.verwindung.size(); ++k)
    EXPECT_NEAR(schwerpunkt.verwindung[k], mittel.verwindung[k], 1e-3f);
}

TEST(Verwindungsentwurf, GrenzenHaltenUndMeldenErreichbaresMass) {
  const Fluegelzustand z = Pfeil();
  Verwindungsvorgabe v = Vorgabe(0.5f, 3.0f, 40.0f);
  v.untereGrenze = -2.0f;
  v.obereGrenze = 2.0f;
  const Verwindungsentwurf eng = VerwindungEntwerfen(z, v);
  ASSERT_NE(eng.fehler, "");
  EXPECT_NE(eng.fehler.find("Erreichbar sind"), std::string::npos);
  ASSERT_LT(eng.smMax, 40.0f);
  // a margin inside the reported range is met, with the twists inside the bounds
  v.SM = eng.smMax - 0.2f;
  const Verwindungsentwurf r = VerwindungEntwerfen(z, v);
  ASSERT_EQ(r.fehler, "");
  EXPECT_NEAR(r.SM, v.SM, 0.01f);
  bool grenze = false;
  for (size_t k = 1; k < r.verwindung.size(); ++k) {
    EXPECT_GE(r.verwindung[k], -2.0f - 1e-5f);
    EXPECT_LE(r.verwindung[k], 2.0f + 1e-5f);
    grenze = grenze || r.anGrenze[k];
  }
  EXPECT_TRUE(grenze);
}

TEST(Verwindungsentwurf, UnsymmetrischeKnickeHabenEigeneUnbekannte) {
  Fluegelzustand z =
      BaueFluegel({{-1, 0, 0.2f}, {-0.4f, 0, 0.2f}, {0, 0, 0.2f}, {0.6f, 0, 0.2f}, {1, 0, 0.2f}});
  z.Wirbelzahl = 31;
  const Verwindungsentwurf r = VerwindungEntwerfen(z, Vorgabe(0.5f, 1.0f, 0.0f));
  ASSERT_EQ(r.fehler, "");
  EXPECT_FALSE(r.symmetrisch);
  EXPECT_EQ(r.unbekannte, 5);
}

TEST(Verwindungsentwurf, SchlechteEingabenAendernNichts) {
  const Fluegelzustand z = Rechteck();
  struct Fall {
    const char* name;
    Verwindungsvorgabe v;
    const char* teil;
  };
  Verwindungsvorgabe ca = Vorgabe(0.0f, 1, 0), n = Vorgabe(0.5f, 0, 0), nan = Vorgabe(0.5f, -1, 0);
  nan.exponent = std::nanf("");
  Verwindungsvorgabe grenzen = Vorgabe(0.5f, 1, 0), bezug = Vorgabe(0.5f, 1, 0), weit = Vorgabe(0.5f, 1, 0);
  grenzen.untereGrenze = 5.0f;
  grenzen.obereGrenze = -5.0f;
  bezug.bezugswert = 20.0f;
  weit.obereGrenze = 95.0f;
  const Fall faelle[] = {
      {"CA 0", ca, "CA"},
      {"Exponent 0", n, "Exponent"},
      {"Exponent NaN", nan, "Exponent"},
      {"Grenzen vertauscht", grenzen, "Grenzen"},
      {"Grenze über 89°", weit, "Grenzen"},
      {"Bezug außerhalb", bezug, "Bezugswert"},
  };
  for (const Fall& f : faelle) {
    const Verwindungsentwurf r = VerwindungEntwerfen(z, f.v);
    EXPECT_NE(r.fehler.find(f.teil), std::string::npos) << f.name << ": " << r.fehler;
    Fluegelzustand kopie = z;
    VerwindungUebernehmen(kopie, r);
    EXPECT_EQ(kopie.fluegelliste, z.fluegelliste) << f.name;
    EXPECT_TRUE(kopie.gespeichert) << f.name;
  }
  // one kink station on each half besides the centre is the least: tips without a centre fail
  const Fluegelzustand ohneMitte =
      BaueFluegel({{-1, 0, 0.2f}, {-0.5f, 0, 0.2f}, {0.5f, 0, 0.2f}, {1, 0, 0.2f}});
  EXPECT_NE(VerwindungEntwerfen(ohneMitte, Vorgabe(0.5f, 1, 0)).fehler.find("zwei Knickstellen"),
            std::string::npos);
}

TEST(Ausgleichsrechnung, GrenzeUndGleichung) {
  // min (x1-3)^2 + (x2-1)^2 with x1 + x2 = 2, 0 <= x <= 1.5: on the line the minimum lies at
  // x1 = 2, beyond the bound, so x = (1.5, 0.5)
  Ausgleichsproblem p;
  p.A = {{1, 0}, {0, 1}};
  p.d = {3, 1};
  p.C = {{1, 1}};
  p.f = {2};
  p.lo = {0, 0};
  p.hi = {1.5, 1.5};
  for (const std::vector<double>& start : {std::vector<double>{0.5, 1.5}, std::vector<double>{1.0, 1.0}}) {
    const std::vector<double> x = Ausgleich(p, start);
    EXPECT_NEAR(x[0], 1.5, 1e-9);
    EXPECT_NEAR(x[1], 0.5, 1e-9);
  }
  // without the bound the free minimum (2, 0)
  p.hi = {5, 5};
  const std::vector<double> x = Ausgleich(p, {0.5, 1.5});
  EXPECT_NEAR(x[0], 2.0, 1e-9);
  EXPECT_NEAR(x[1], 0.0, 1e-9);

  // largest x1 + 2 x2 on -1 <= x <= 1 with x1 + x2 = 0: x = (-1, 1)
  const std::vector<double> e = Extrempunkt({1, 2}, {0.5, 0.5}, 0.0, {-1, -1}, {1, 1}, +1);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_DOUBLE_EQ(e[0], -1.0);
  EXPECT_DOUBLE_EQ(e[1], 1.0);
  EXPECT_TRUE(Extrempunkt({1, 2}, {0.5, 0.5}, 3.0, {-1, -1}, {1, 1}, +1).empty());
}

}  // namespace
}  // namespace skavio::test

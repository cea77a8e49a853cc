// Profile drag at the stations: station airfoils, bubble increments, wing sums, threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "Rechteckfluegel.h"
#include "Testfluegel.h"
#include "analysis/Fluegelberechnung.h"
#include "analysis/Profilwiderstaende.h"
#include "eppler/Polare.h"

using namespace skavio;

namespace {

// Ordinate j of kink row r in the test tables below: easy to blend by hand.
float TestOrdinate(int r, int j) {
  return 0.001f * static_cast<float>(r * 10 + j % 7) * (j <= 30 ? 1.0f : -1.0f);
}

Fluegelzustand DreiKnicke() {
  Fluegelzustand z = test::BaueFluegel({{-1, 0, 0.2f}, {0, 0, 0.3f}, {1, 0, 0.2f}});
  for (int r = 1; r <= 3; ++r)
    for (int j = 0; j < FL::Punkte; ++j)
      z.fluegelliste.setzeZelle(FL::ErsterPunkt + j, r, GleitText(TestOrdinate(r, j)));
  return z;
}

struct Gerechnet {
  Fluegelzustand z;
  Fluegelergebnis e;
};

Gerechnet Rechne(Fluegelzustand z, int faeden = 0, bool blasen = true) {
  Gerechnet g{std::move(z), {}};
  SkriptInteraktion ui;
  Fluegelberechnung(g.z, g.e, ui);
  ProfilwiderstandsVorgaben v;
  v.faeden = faeden;
  v.blasenKorrektur = blasen;
  const ProfilwiderstandsStatus s = Profilwiderstaende(g.z, g.e, v, ui);
  EXPECT_TRUE(s.berechnet);
  EXPECT_EQ(s.verweigert, 0);
  return g;
}

}  // namespace

TEST(Stationsprofil, AnDerKnickstelleUnveraendertDazwischenLinear) {
  Fluegelzustand z = DreiKnicke();
  const auto& kopf = Standardprofil();
  struct Fall {
    float y;
    int zeileA, zeileB;
    double anteilB;  // weight of row B in the blend
  };
  const Fall faelle[] = {
      {-1.0f, 1, 1, 0.0},  {0.0f, 2, 2, 0.0},  {1.0f, 3, 3, 0.0},
      {0.25f, 2, 3, 0.25}, {-0.5f, 1, 2, 0.5}, {0.9f, 2, 3, 0.9},
  };
  for (const Fall& f : faelle) {
    const Stationsprofil p = StationsProfil(z.fluegelliste, f.y);
    EXPECT_EQ(p.zeileA, f.zeileA) << f.y;
    EXPECT_EQ(p.zeileB, f.zeileB) << f.y;
    for (int j = 0; j < FL::Punkte; ++j) {
      EXPECT_EQ(p.x[j], kopf[j].x);
      const double a = TestOrdinate(f.zeileA, j), b = TestOrdinate(f.zeileB, j);
      if (f.zeileA == f.zeileB)
        EXPECT_EQ(p.y[j], TestOrdinate(f.zeileA, j)) << f.y << " " << j;  // unchanged, bit for bit
      else
        EXPECT_NEAR(p.y[j], a + (b - a) * f.anteilB, 1e-7) << f.y << " " << j;
    }
  }

  // a strak row takes part with the ordinates stored in it
  z.fluegelliste.setzeZelle(FL::Profil, 2, "strak");
  EXPECT_EQ(StationsProfil(z.fluegelliste, 0.0f).y[5], TestOrdinate(2, 5));
}

// A tapered wing of two sections (NACA 2412 at the root, NACA 0012 at the tips, blended between):
// the wing's profile drag is the area-weighted span integral of the section drags,
// CWP = (1/S) integral of cd(y) c(y) dy. Here it is integrated independently of the code's sum: by
// the trapezoidal rule in y over the stations, the chord at the tips from the planform and the drag
// there held at the outermost station's. The two quadratures agree to the trapezoid's error (cd c is
// smooth in y, the outermost gap is 0.5 % of the half span at N = 31).
TEST(Profilwiderstand, FluegelsummeGegenUnabhaengigeQuadratur) {
  Fluegelzustand z = test::BaueFluegel({{-1, 0.15f, 0.12f, -2, "naca0012"},
                                        {0, 0, 0.27f, 0, "naca2412", -2.1f, -0.053f},
                                        {1, 0.15f, 0.12f, -2, "naca0012"}});
  const std::vector<float> spitze = test::Ordinaten61("eppler_naca0012_61.dat");
  const std::vector<float> wurzel = test::Ordinaten61("wing_naca2412_61.dat");
  for (int r = 1; r <= 3; ++r)
    for (int j = 0; j < FL::Punkte; ++j)
      z.fluegelliste.setzeZelle(FL::ErsterPunkt + j, r,
                                GleitText((r == 2 ? wurzel : spitze).at(static_cast<size_t>(j))));
  z.Wirbelzahl = 31;
  z.anstellwinkel = 4.0f;
  z.masse = 1.0f;
  const Gerechnet g = Rechne(z);
  const Fluegelergebnis& e = g.e;
  ASSERT_TRUE(e.profilwiderstaendeVorhanden);
  const int N = e.Wirbelzahl;
  // the two sections differ: the cambered root at its own angle, the symmetric tips
  EXPECT_NE(e.cwpRoh[1], e.cwpRoh[(N + 1) / 2]);

  // trapezoid over y from the left tip to the right tip; stations run from +s (nu = 1) to -s
  const double s = 1.0, S = (0.12 + 0.27) * 2.0 / 2.0;
  std::vector<double> y{-s}, f{e.cwpRoh[static_cast<size_t>(N)] * 0.12};
  for (int nu = N; nu >= 1; --nu) {
    y.push_back(e.eta[static_cast<size_t>(nu)]);
    f.push_back(static_cast<double>(e.cwpRoh[static_cast<size_t>(nu)]) * e.tiefe[static_cast<size_t>(nu)]);
  }
  y.push_back(s);
  f.push_back(e.cwpRoh[1] * 0.12);
  double integral = 0.0;
  for (size_t i = 1; i < y.size(); ++i) integral += (y[i] - y[i - 1]) * (f[i] + f[i - 1]) / 2.0;
  const double CWP = integral / S;
  EXPECT_NEAR(e.F, S, 1e-6);
  EXPECT_NEAR(e.CWP, CWP, 0.01 * CWP);
  // the shown distributions are normalised as the report states: value t / (2 b)
  for (int nu = 1; nu <= N; ++nu) {
    const auto i = static_cast<size_t>(nu);
    EXPECT_NEAR(e.cwp[i], e.cwpRoh[i] * e.tiefe[i] / 2 / (2 * s), 1e-8) << nu;
    EXPECT_NEAR(e.cwg[i], e.cwi[i] + e.cwp[i], 1e-8) << nu;
  }
  // the drag of the wing is its profile drag and its induced drag
  EXPECT_NEAR(e.CWG, e.CWP + e.CWI, 1e-5 * e.CWG);
  // a symmetric wing at symmetric flight has no yawing moment
  EXPECT_NEAR(e.CN, 0.0, 1e-6);

  // the polar point from the balance of forces in steady glide, not from the code's formulas:
  // lift carries the weight, m g = rho/2 v^2 S CA (the glide angle is small), and the power the
  // drag takes is the weight's sink, m g vs = rho/2 v^3 S CWG
  const double m = 1.0, g0 = 9.81, rho = e.rho, v = e.v_einsatz, CA = e.CA;
  EXPECT_NEAR(e.rho, 1.225, 1e-6);
  EXPECT_NEAR(m * g0, rho / 2 * v * v * S * CA, 1e-4 * m * g0);
  EXPECT_NEAR(e.vs, rho / 2 * v * v * v * S * e.CWG / (m * g0), 1e-4 * e.vs);
  EXPECT_NEAR(e.gleitzahl, v / e.vs, 1e-4 * e.gleitzahl);
  EXPECT_NEAR(std::tan(e.gleitwinkel), e.vs / v, 1e-4 * e.vs / v);
  // the climb figure CA^1.5 / CWG is what sets the sink at a given wing loading
  EXPECT_NEAR(e.vs, std::sqrt(2 * m * g0 / (rho * S)) / e.steigzahl, 1e-4 * e.vs);
}

TEST(Profilwiderstand, ParallelGleichSeriellBitFuerBit) {
  Fluegelzustand z = test::Nurfluegel();
  z.Wirbelzahl = 31;
  z.anstellwinkel = 3.0f;
  z.masse = 1.5f;
  const Gerechnet seriell = Rechne(z, 1), parallel = Rechne(z, 3);
  const Fluegelergebnis &a = seriell.e, &b = parallel.e;
  for (const auto feld : {&Fluegelergebnis::cwpRoh, &Fluegelergebnis::cwp, &Fluegelergebnis::cwg})
    EXPECT_EQ(std::memcmp((a.*feld).data(), (b.*feld).data(), sizeof(Stationswerte)), 0);
  EXPECT_EQ(a.blaseOben, b.blaseOben);
  EXPECT_EQ(a.blaseUnten, b.blaseUnten);
  EXPECT_EQ(a.totalAbloesung, b.totalAbloesung);
  using Wert = float Fluegelergebnis::*;  // CN lives in another part of the record
  for (const Wert wert :
       {Wert{&Fluegelergebnis::CWP}, Wert{&Fluegelergebnis::CWG}, Wert{&Fluegelergebnis::CN},
        Wert{&Fluegelergebnis::gleitzahl}, Wert{&Fluegelergebnis::vs}})
    EXPECT_EQ(std::memcmp(&(a.*wert), &(b.*wert), sizeof(float)), 0);
}

// A wing that is its own mirror image flies symmetrically: a station of the left half is the
// analysis of its mirror station's section, angle and Reynolds number, bit for bit. Any asymmetry in
// the tables, and every station is the analysis of its own inputs.
TEST(Profilwiderstand, SpiegelstationenNurAmSpiegelgleichenFluegelGleich) {
  struct Fall {
    const char* name;
    std::function<void(Fluegelzustand&)> aendern;
    bool spiegelgleich;
  };
  const std::vector<Fall> faelle = {
      {"gespiegelt", [](Fluegelzustand&) {}, true},
      {"linke Klappe anders", [](Fluegelzustand& z) { z.klappenliste.setzeZelle(KL::Beta, 1, "-5"); }, false},
      {"rechte Klappe tiefer", [](Fluegelzustand& z) { z.klappenliste.setzeZelle(KL::TR, 4, "22"); }, false},
      {"rechts mehr geschränkt", [](Fluegelzustand& z) { z.fluegelliste.setzeZelle(FL::Winkel, 5, "-4,5"); },
       false},
      {"eine Ordinate links",
       [](Fluegelzustand& z) { z.fluegelliste.setzeZelle(FL::ErsterPunkt + 12, 1, "0,04"); }, false},
      {"Knick links verschoben", [](Fluegelzustand& z) { z.fluegelliste.setzeZelle(FL::Y, 2, "-0,6"); },
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Fluegelzustand z = test::Nurfluegel();
    z.Wirbelzahl = 15;
    z.anstellwinkel = 3.0f;
    z.masse = 1.5f;
    f.aendern(z);
    EXPECT_EQ(SpiegelgleicherFluegel(z), f.spiegelgleich);
    const Gerechnet g = Rechne(z);
    const Fluegelergebnis& e = g.e;
    for (int nu = 1; nu <= 15; ++nu) {
      const int q = f.spiegelgleich ? std::min(nu, 16 - nu) : nu;
      const float alpha = e.anstellwinkel + e.verwindung[q] - 57.3f * e.ai[q];
      const Stationsergebnis s = StationsWiderstand(StationsProfil(z.fluegelliste, e.eta[q]), alpha, e.re[q],
                                                    e.klappenTiefe[q], e.beta[q], 0, true);
      EXPECT_EQ(std::memcmp(&s.cw, &e.cwpRoh[nu], sizeof(float)), 0) << nu;
      EXPECT_EQ(s.blaseOben, e.blaseOben[nu]) << nu;
      EXPECT_EQ(s.blaseUnten, e.blaseUnten[nu]) << nu;
    }
  }
}

TEST(Profilwiderstand, OhneBlasenberuecksichtigungDerWertDerAnalyse) {
  Fluegelzustand z = test::Rechteckfluegel("wing_naca2412_61.dat", 7);
  z.ziel = Auslegungsziel::Geschwindigkeit;
  z.v_einsatz = 6.0f;  // Re 84000: laminar bubbles likely
  const Gerechnet mit = Rechne(z, 0, true), ohne = Rechne(z, 0, false);
  for (int nu = 1; nu <= 7; ++nu) {
    const int q = std::min(nu, 8 - nu);  // the left half of this mirror-equal wing: its mirror station
    const Stationsprofil p = StationsProfil(z.fluegelliste, ohne.e.eta[q]);
    const float alpha = ohne.e.anstellwinkel + ohne.e.verwindung[q] - 57.3f * ohne.e.ai[q];
    const Stationsergebnis s = StationsWiderstand(p, alpha, ohne.e.re[q], 0, 0, 0, false);
    EXPECT_EQ(ohne.e.cwpRoh[nu], s.cw) << nu;
    EXPECT_GE(mit.e.cwpRoh[nu], ohne.e.cwpRoh[nu]) << nu;
  }
  // above Re 450051, the highest limit e(d) of the bubble increment (e(1) = 591836.73 - 414285.71
  // + 272500), the correction adds nothing
  z.v_einsatz = 40.0f;
  const Gerechnet schnellMit = Rechne(z, 0, true), schnellOhne = Rechne(z, 0, false);
  for (int nu = 1; nu <= 7; ++nu) {
    ASSERT_GT(schnellOhne.e.re[nu], 450052.0f) << nu;
    EXPECT_EQ(schnellMit.e.cwpRoh[nu], schnellOhne.e.cwpRoh[nu]) << nu;
  }
}

TEST(Profilwiderstand, FortschrittAbbruchUndFehlerhafteZelle) {
  Fluegelzustand z = test::Rechteckfluegel("wing_naca2412_61.dat", 7);
  z.anstellwinkel = 2.0f;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);

  // progress: the start text, then one caption per station, all stations reached
  ui.fortschrittsTexte.clear();
  ProfilwiderstandsVorgaben seriell;
  seriell.faeden = 1;
  Profilwiderstaende(z, e, seriell, ui);
  ASSERT_EQ(ui.fortschrittsTexte.size(), 8u);
  EXPECT_EQ(ui.fortschrittsTexte[0], "Die Profilwiderstände werden berechnet !");
  EXPECT_EQ(ui.fortschrittsTexte[3], "Profilwiderstand Wirbelstelle 3 wird berechnet !");
  EXPECT_EQ(ui.letzteFortschrittsPosition, 7);

  // stopped from outside: nothing is written
  Fluegelberechnung(z, e, ui);
  std::atomic<bool> abbruch{true};
  ProfilwiderstandsVorgaben v;
  v.abbruch = &abbruch;
  const Fluegelergebnis vorher = e;
  ProfilwiderstandsStatus s = Profilwiderstaende(z, e, v, ui);
  EXPECT_TRUE(s.abgebrochen);
  EXPECT_FALSE(e.profilwiderstaendeVorhanden);
  EXPECT_EQ(std::memcmp(e.cwpRoh.data(), vorher.cwpRoh.data(), sizeof(Stationswerte)), 0);

  // an ordinate that is not a number: the conversion error, nothing written
  z.fluegelliste.setzeZelle(FL::ErsterPunkt + 4, 2, "x");
  EXPECT_THROW(Profilwiderstaende(z, e, {}, ui), KonvertierungsFehler);
  EXPECT_FALSE(e.profilwiderstaendeVorhanden);
}

TEST(Profilwiderstand, ReynoldszahlNullGibtKeinenWert) {
  // mass 0 at a given speed: no lift, but a speed; the wing at 0 m/s has Re = 0 everywhere
  Fluegelzustand z = test::Rechteckfluegel("wing_naca2412_61.dat", 7);
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  for (int nu = 0; nu <= 8; ++nu) e.re[nu] = 0.0f;
  const ProfilwiderstandsStatus s = Profilwiderstaende(z, e, {}, ui);
  EXPECT_EQ(s.verweigert, 7);
  EXPECT_TRUE(std::isnan(e.cwpRoh[4]));
  EXPECT_TRUE(std::isnan(e.CWP));
}

// The section drag at mid-span of a rectangular NACA 2412 wing against XFoil's cd (ncrit 9) for
// that airfoil at the local Reynolds number and angle.
TEST(Profilwiderstand, MitteDesRechteckfluegelsNaheXFoil) {
  std::ifstream f(std::string(SKAVIO_TEST_DATA) + "/eppler_naca2412_xfoil_polars.csv");
  std::string zeile;
  std::getline(f, zeile);
  struct Punkt {
    double re, alpha, cd;
  };
  std::vector<Punkt> xfoil;
  while (std::getline(f, zeile)) {
    std::stringstream s(zeile);
    std::string feld[6];
    for (auto& t : feld) std::getline(s, t, ',');
    xfoil.push_back({std::stod(feld[1]), std::stod(feld[3]), std::stod(feld[5])});
  }
  auto xfoilCd = [&](double re, double alpha) {
    for (size_t i = 0; i + 1 < xfoil.size(); ++i)
      if (xfoil[i].re == re && xfoil[i + 1].re == re && xfoil[i].alpha <= alpha &&
          alpha <= xfoil[i + 1].alpha)
        return xfoil[i].cd + (xfoil[i + 1].cd - xfoil[i].cd) * (alpha - xfoil[i].alpha) /
                                 (xfoil[i + 1].alpha - xfoil[i].alpha);
    return std::nan("");
  };
  for (const double re : {200000.0, 500000.0}) {
    for (const float alpha : {0.0f, 2.0f, 4.0f}) {
      Fluegelzustand z = test::Rechteckfluegel("wing_naca2412_61.dat", 15);
      z.anstellwinkel = alpha;
      Fluegelergebnis e;
      SkriptInteraktion ui;
      Fluegelberechnung(z, e, ui);
      for (int nu = 0; nu <= 16; ++nu) e.re[nu] = static_cast<float>(re);  // the speed for that Re
      Profilwiderstaende(z, e, {}, ui);
      const float aLokal = e.anstellwinkel - 57.3f * e.ai[8];
      const double cd = xfoilCd(re, aLokal);
      ASSERT_FALSE(std::isnan(cd));
      EXPECT_NEAR(e.cwpRoh[8], cd, 0.25 * cd) << "Re " << re << " alpha " << aLokal;
    }
  }
}

// The panel solutions of the station contours outlast one calculation: a mass edit (other angles,
// other Reynolds numbers, the same contours) solves no contour again, and its results are bit for
// bit those of a calculation that starts from nothing. Other stations are other contours.
TEST(Profilwiderstand, PanelloesungenBleibenUeberNeuberechnungen) {
  Fluegelzustand z = test::Nurfluegel();
  z.Wirbelzahl = 31;
  z.anstellwinkel = 3.0f;
  z.masse = 1.5f;
  SkriptInteraktion ui;
  Panelvorrat vorrat;
  ProfilwiderstandsVorgaben v;
  v.vorrat = &vorrat;
  Fluegelergebnis e;
  Fluegelberechnung(z, e, ui);
  ASSERT_TRUE(Profilwiderstaende(z, e, v, ui).berechnet);
  const Fluegelergebnis vorher = e;
  const size_t geloest = vorrat.groesse();
  EXPECT_GT(geloest, 0u);
  EXPECT_LE(geloest, 31u);

  z.masse = 2.5f;
  Fluegelberechnung(z, e, ui);
  ASSERT_TRUE(Profilwiderstaende(z, e, v, ui).berechnet);
  EXPECT_EQ(vorrat.groesse(), geloest);
  Panelvorrat leer;
  ProfilwiderstandsVorgaben frisch;
  frisch.vorrat = &leer;
  Fluegelergebnis neu;
  Fluegelberechnung(z, neu, ui);
  ASSERT_TRUE(Profilwiderstaende(z, neu, frisch, ui).berechnet);
  EXPECT_EQ(std::memcmp(e.cwpRoh.data(), neu.cwpRoh.data(), sizeof(Stationswerte)), 0);
  EXPECT_EQ(std::memcmp(&e.CWG, &neu.CWG, sizeof(float)), 0);
  EXPECT_NE(std::memcmp(e.cwpRoh.data(), vorher.cwpRoh.data(), sizeof(Stationswerte)), 0);

  z.Wirbelzahl = 33;
  Fluegelberechnung(z, e, ui);
  ASSERT_TRUE(Profilwiderstaende(z, e, v, ui).berechnet);
  EXPECT_GT(vorrat.groesse(), geloest);
}

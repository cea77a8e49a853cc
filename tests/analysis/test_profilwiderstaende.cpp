// Profile drag at the stations: station airfoils, bubble increments, wing sums, threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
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

TEST(Profilwiderstand, BlasenzuschlagNachDerTransitionslage) {
  // e(d) = 591836.73 d^2 - 414285.71 d + 272500; f(d) = 0.05625 d^2 + 0.003 up to d = 0.4,
  // -0.06 d + 0.036 up to 0.6, then 0; increment f (Re - e) / (100000 - e) for Re <= e.
  const double e05 = 591836.73 * 0.25 - 414285.71 * 0.5 + 272500;  // 213316.33
  struct Fall {
    float T, re;
    double zuschlag;
  };
  const Fall faelle[] = {
      {0.5f, 100000.0f, 0.006},                   // d = 0.5: exactly f
      {0.5f, static_cast<float>(e05), 0.0},       // at e nothing
      {0.5f, 300000.0f, 0.0},                     // above e nothing
      {0.8f, 100000.0f, 0.05625 * 0.04 + 0.003},  // d = 0.2, e(0.2) = e(0.5)
      {0.8f, 50000.0f, 0.00525 * (50000 - e05) / (100000 - e05)},
      {0.3f, 50000.0f, 0.0},   // d = 0.7 > 0.6
      {0.35f, 60000.0f, 0.0},  // d = 0.65
  };
  for (const Fall& f : faelle) EXPECT_NEAR(BlasenZuschlag(f.T, f.re), f.zuschlag, 2e-7) << f.T << " " << f.re;
}

TEST(Profilwiderstand, FluegelsummenUndPolarpunkt) {
  Fluegelzustand z = test::Rechteckfluegel();
  z.anstellwinkel = 4.0f;
  const Gerechnet g = Rechne(z);
  const Fluegelergebnis& e = g.e;
  ASSERT_TRUE(e.profilwiderstaendeVorhanden);
  const int N = e.Wirbelzahl;
  const double b = 2.0, t = 0.2;
  for (int nu = 1; nu <= N; ++nu) {
    EXPECT_GT(e.cwpRoh[nu], 0.004f) << nu;
    EXPECT_LT(e.cwpRoh[nu], 0.05f) << nu;
    EXPECT_NEAR(e.cwp[nu], e.cwpRoh[nu] * t / 2 / b, 1e-8) << nu;
    EXPECT_NEAR(e.cwg[nu], e.cwi[nu] + e.cwp[nu], 1e-8) << nu;
  }
  // the induced part of the total drag is the induced drag of the lifting line
  EXPECT_NEAR(e.CWG - e.CWP, e.CWI, 1e-5 * e.CWG);
  // a symmetric wing at symmetric flight has no yawing moment
  EXPECT_NEAR(e.CN, 0.0, 1e-6);
  // the profile drag of a rectangular wing is the span average of the section drags (within the
  // quadrature), here all sections nearly alike
  EXPECT_NEAR(e.CWP, e.cwpRoh[(N + 1) / 2], 0.2 * e.CWP);

  // polar point from CA, CWG, mass, density and area
  const double CA = e.CA, CWG = e.CWG, m = 1.0, rho = 1.225, F = 0.4, g0 = 9.81;
  EXPECT_NEAR(e.rho, rho, 1e-6);
  EXPECT_NEAR(e.F, F, 1e-6);
  EXPECT_NEAR(e.gleitzahl, CA / CWG, 1e-4 * CA / CWG);
  EXPECT_NEAR(e.steigzahl, std::pow(CA, 1.5) / CWG, 1e-4 * std::pow(CA, 1.5) / CWG);
  const double vs = std::sqrt(2 * g0 * m / (rho * F * CA)) * CWG / CA;
  EXPECT_NEAR(e.vs, vs, 1e-4 * vs);
  EXPECT_NEAR(e.gleitwinkel, std::atan(CWG / CA), 1e-6);
  // sink speed = flight speed / glide ratio
  EXPECT_NEAR(e.vs, e.v_einsatz / e.gleitzahl, 1e-4 * vs);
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
  for (const auto wert : {&Fluegelergebnis::CWP, &Fluegelergebnis::CWG, &Fluegelergebnis::CN,
                          &Fluegelergebnis::gleitzahl, &Fluegelergebnis::vs})
    EXPECT_EQ(std::memcmp(&(a.*wert), &(b.*wert), sizeof(float)), 0);
}

TEST(Profilwiderstand, OhneBlasenberuecksichtigungDerWertDerAnalyse) {
  Fluegelzustand z = test::Rechteckfluegel("wing_naca2412_61.dat", 7);
  z.ziel = Auslegungsziel::Geschwindigkeit;
  z.v_einsatz = 6.0f;  // Re 84000: laminar bubbles likely
  const Gerechnet mit = Rechne(z, 0, true), ohne = Rechne(z, 0, false);
  for (int nu = 1; nu <= 7; ++nu) {
    const Stationsprofil p = StationsProfil(z.fluegelliste, ohne.e.eta[nu]);
    const float alpha = ohne.e.anstellwinkel + ohne.e.verwindung[nu] - 57.3f * ohne.e.ai[nu];
    const Stationsergebnis s = StationsWiderstand(p, alpha, ohne.e.re[nu], 0, 0, 0, false);
    EXPECT_EQ(ohne.e.cwpRoh[nu], s.cw) << nu;
    EXPECT_GE(mit.e.cwpRoh[nu], ohne.e.cwpRoh[nu]) << nu;
    if (!mit.e.blaseOben[nu] && !mit.e.blaseUnten[nu]) {
      EXPECT_EQ(mit.e.cwpRoh[nu], ohne.e.cwpRoh[nu]) << nu;
    }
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

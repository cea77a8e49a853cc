// Potential flow of the Eppler analysis: against XFoil's inviscid mode, thin-airfoil theory for
// the flap, symmetry, trailing-edge treatment, elimination and refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "EpplerTesthilfe.h"
#include "Naca2412.h"
#include "basis/Interaktion.h"
#include "eppler/EpplerAnalyse.h"
#include "eppler/Potentialstroemung.h"

using namespace skavio;
using namespace skavio::eppler;
using eppler_test::Profil;

namespace {

struct Reibungsfrei {
  float ca0, anstiegProGrad, nullwinkel, cl4, cm0, cm4;
};

std::unique_ptr<Kontur> KonturVon(const Profil& p) {
  auto k = std::make_unique<Kontur>();
  k->n = static_cast<int>(p.x.size());
  for (int i = 0; i < k->n; ++i) {
    k->x[i + 1] = p.x[i];
    k->y[i + 1] = p.y[i];
  }
  return k;
}

Reibungsfrei Loese(const Profil& p) {
  auto k = KonturVon(p);
  Konturneigungen(*k);
  Gleichungsspeicher g;
  auto s = std::make_unique<Panelloesung>();
  PanelsystemLoesen(*k, *s, g, nullptr);
  Feld v{};
  Reibungsfrei r{};
  r.ca0 = s->ca0;
  r.anstiegProGrad = s->anstieg * static_cast<float>(M_PI / 180.0);
  r.nullwinkel = s->nullwinkel;
  r.cl4 =
      static_cast<float>(std::cos(4.0 * M_PI / 180.0) * s->ca0 + std::sin(4.0 * M_PI / 180.0) * s->anstieg);
  Geschwindigkeiten(*s, 0.0f, v);
  r.cm0 = ReibungsfreiesMoment(*k, v);
  Geschwindigkeiten(*s, 4.0f, v);
  r.cm4 = ReibungsfreiesMoment(*k, v);
  return r;
}

struct XFoilReibungsfrei {
  float cl0, cm0, cl4, cm4, anstieg, nullwinkel;
};

std::map<std::string, XFoilReibungsfrei> LiesXFoilReibungsfrei() {
  std::ifstream f(eppler_test::Datenpfad("eppler_xfoil_inviscid.csv"));
  std::string zeile;
  std::getline(f, zeile);
  std::map<std::string, XFoilReibungsfrei> m;
  while (std::getline(f, zeile)) {
    std::stringstream ss(zeile);
    std::string name, feld;
    std::getline(ss, name, ',');
    std::vector<float> w;
    while (std::getline(ss, feld, ',')) w.push_back(std::stof(feld));
    m[name] = {w[0], w[1], w[2], w[3], w[4], w[5]};
  }
  return m;
}

std::unique_ptr<EpplerAusgabe> Rechne(const EpplerEingabe& e, Interaktion* i = nullptr) {
  auto a = std::make_unique<EpplerAusgabe>();
  EXPECT_TRUE(EpplerAnalyse(e, *a, i)) << a->fehler;
  return a;
}

}  // namespace

// XFoil's inviscid panel solution of the same coordinates is an independent method: zero-lift
// angle, lift at 0 and 4 degrees, lift slope and the moment about c/4 must agree. The 160-point
// files are XFoil's own geometry; the 61-point files are linear interpolations of it, which
// shift camber and thickness slightly, so they get wider margins.
TEST(EpplerPotential, StimmtMitXFoilReibungsfreiUeberein) {
  const auto xfoil = LiesXFoilReibungsfrei();
  struct Fall {
    const char* datei;
    const char* name;
    float nullwinkelTol, clRelTol, cmTol;
  };
  const Fall faelle[] = {
      {"eppler_naca0012.dat", "NACA 0012", 0.05f, 0.02f, 0.002f},
      {"eppler_naca2412.dat", "NACA 2412", 0.05f, 0.02f, 0.002f},
      {"eppler_naca4412.dat", "NACA 4412", 0.05f, 0.02f, 0.002f},
      {"eppler_naca0012_61.dat", "NACA 0012", 0.15f, 0.03f, 0.006f},
      {"eppler_naca2412_61.dat", "NACA 2412", 0.15f, 0.03f, 0.006f},
      {"eppler_naca4412_61.dat", "NACA 4412", 0.15f, 0.03f, 0.006f},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    const XFoilReibungsfrei& x = xfoil.at(f.name);
    const Reibungsfrei r = Loese(eppler_test::LiesDat(f.datei));
    EXPECT_NEAR(r.nullwinkel, x.nullwinkel, f.nullwinkelTol);
    EXPECT_NEAR(r.ca0, x.cl0, f.clRelTol * std::fabs(x.cl0) + 0.003f);
    EXPECT_NEAR(r.cl4, x.cl4, f.clRelTol * std::fabs(x.cl4));
    EXPECT_NEAR(r.anstiegProGrad, x.anstieg, 0.015f * x.anstieg);
    EXPECT_NEAR(r.cm0, x.cm0, f.cmTol + 0.02f * std::fabs(x.cm0));
    EXPECT_NEAR(r.cm4, x.cm4, f.cmTol + 0.02f * std::fabs(x.cm4));
  }
}

// The surface speed itself against XFoil's inviscid solution of the same 160 points (Cp at every
// point, speed sqrt(1 - Cp)) at 0 and 4 degrees. Two panel methods on the same contour agree to a
// few thousandths of the free stream away from the trailing edge, where XFoil's open edge and this
// method's Kutta condition differ, and from the stagnation point, which falls between points.
TEST(EpplerPotential, OberflaechengeschwindigkeitWieXFoil) {
  const Profil p = eppler_test::LiesDat("eppler_naca0012.dat");
  auto a = Rechne(eppler_test::Eingabe(p, {0.0f, 4.0f}));
  const char* dateien[] = {"eppler_naca0012_inv_cp_a0.txt", "eppler_naca0012_inv_cp_a4.txt"};
  for (int w = 0; w < 2; ++w) {
    SCOPED_TRACE(dateien[w]);
    std::ifstream f(eppler_test::Datenpfad(dateien[w]));
    std::string zeile;
    size_t k = 0;
    int verglichen = 0;
    while (std::getline(f, zeile)) {
      if (zeile.empty() || zeile[0] == '#') continue;
      std::istringstream ein(zeile);
      double x = 0, cp = 0;
      ASSERT_TRUE(ein >> x >> cp) << zeile;
      ASSERT_LT(k, p.x.size());
      const float px = p.x[k], py = p.y[k];
      ++k;
      if (!(px > 0.01f && px < 0.98f)) continue;
      int i = -1;  // the same contour point in the analysis (it adds points of its own)
      for (int j = 0; j < a->m; ++j)
        if (std::fabs(a->x[j] - px) < 1e-5f && std::fabs(a->y[j] - py) < 1e-5f) i = j;
      ASSERT_GE(i, 0) << px << " " << py;
      EXPECT_NEAR(std::fabs(a->v[i][w]), std::sqrt(1.0 - cp), 0.005) << "x " << px << " y " << py;
      ++verglichen;
    }
    EXPECT_EQ(k, p.x.size());
    EXPECT_GT(verglichen, 130);
  }
}

// Symmetric section: no lift at zero incidence, and the flow at +alpha is the mirror image of the
// flow at -alpha (point k <-> point n + 1 - k). Single precision through the normal equations
// leaves noise of about 1e-5 in the circulation.
TEST(EpplerPotential, SymmetrischesProfilSpiegeltDieStroemung) {
  const Profil p = eppler_test::Naca4(0.0f, 0.4f, 0.12f, 30, false);
  auto a = Rechne(eppler_test::Eingabe(p, {6.0f, -6.0f, 0.0f}));
  EXPECT_NEAR(a->nullauftriebswinkel, 0.0f, 1e-3f);
  EXPECT_NEAR(a->ca0, 0.0f, 1e-4f);
  const int n = a->m;
  for (int k = 0; k < n; ++k) EXPECT_NEAR(a->v[k][0], a->v[n - 1 - k][1], 2e-4f) << k;
  EXPECT_NEAR(a->ca[2][0], 0.0f, 1e-4f);
}

// Without a deflection or without a length the flap changes nothing; lengths below 5 % and above
// 95 % act as 5 % and 95 %.
TEST(EpplerPotential, KlappeOhneWirkungUndGrenzen) {
  const Profil p = eppler_test::LiesDat("eppler_naca2412_61.dat");
  auto basis = eppler_test::Eingabe(p, {-2.0f, 3.0f}, {3e5f});
  auto ohne = Rechne(basis);
  for (auto [laenge, ausschlag] : {std::pair{0.0f, 10.0f}, std::pair{30.0f, 0.0f}}) {
    auto e = basis;
    e.klappenLaenge = laenge;
    e.klappenAusschlag = ausschlag;
    auto a = Rechne(e);
    EXPECT_EQ(a->m, p.x.size());
    EXPECT_EQ(a->ca0Klappe, a->ca0);
    EXPECT_EQ(a->nullauftriebswinkelKlappe, ohne->nullauftriebswinkel);
    EXPECT_EQ(a->auftriebsanstiegKlappe, ohne->auftriebsanstieg);
    for (int w = 0; w < 2; ++w) {
      EXPECT_EQ(a->ca[w][0], ohne->ca[w][0]);
      EXPECT_EQ(a->cw[w][0], ohne->cw[w][0]);
      EXPECT_EQ(a->cm[w][0], ohne->cm[w][0]);
    }
  }
  auto mitLaenge = [&](float laenge) {
    auto e = basis;
    e.klappenLaenge = laenge;
    e.klappenAusschlag = 8.0f;
    return Rechne(e);
  };
  for (auto [gesetzt, wirkt] : {std::pair{2.0f, 5.0f}, std::pair{99.0f, 95.0f}}) {
    auto a = mitLaenge(gesetzt), b = mitLaenge(wirkt);
    EXPECT_EQ(a->m, b->m);
    EXPECT_EQ(a->nullauftriebswinkelKlappe, b->nullauftriebswinkelKlappe);
    EXPECT_EQ(a->cw[1][0], b->cw[1][0]);
    for (int k = 0; k < a->m; ++k) EXPECT_EQ(a->y[k], b->y[k]);
  }
}

// Thin-airfoil theory: a plain flap of chord fraction E deflected by delta shifts the zero-lift
// angle by -delta (pi - theta_h + sin theta_h) / pi with cos theta_h = 2E - 1. Thickness raises
// the effect by some percent, and deflections up and down mirror each other on a symmetric
// section. The contour gains points on both fairings and the flap turns about the hinge.
TEST(EpplerPotential, KlappeVerschiebtNullauftriebswinkel) {
  const Profil p = eppler_test::LiesDat("eppler_naca0012_61.dat");
  for (float laenge : {20.0f, 30.0f}) {
    SCOPED_TRACE(laenge);
    auto e = eppler_test::Eingabe(p, {0.0f}, {1e6f});
    e.klappenLaenge = laenge;
    e.klappenAusschlag = 10.0f;
    auto runter = Rechne(e);
    e.klappenAusschlag = -10.0f;
    auto hoch = Rechne(e);
    const double thetaH = std::acos(2.0 * laenge / 100.0 - 1.0);
    const double erwartet = -10.0 * (M_PI - thetaH + std::sin(thetaH)) / M_PI;
    EXPECT_LT(runter->nullauftriebswinkelKlappe, erwartet + 0.1);
    EXPECT_GT(runter->nullauftriebswinkelKlappe, 1.15 * erwartet);
    EXPECT_NEAR(hoch->nullauftriebswinkelKlappe, -runter->nullauftriebswinkelKlappe, 0.01f);
    EXPECT_GT(runter->m, e.n);
    EXPECT_LE(runter->m, e.n + 10);
    // the trailing edge went down and forward: a rotation about a point near 1 - L/100
    const float drehung = 10.0f * static_cast<float>(M_PI / 180.0) * laenge / 100.0f;
    EXPECT_NEAR(runter->y[0], p.y[0] - drehung, 0.01f);
    EXPECT_LT(runter->x[0], 1.0f);
  }
}

// A trailing edge closed to within 1e-4 chord is solved with the Kutta condition, a thicker one
// with the two trailing-edge rows; both describe the same flow, so a closed and an open section
// of the same family agree closely, and both agree with XFoil's open section.
TEST(EpplerPotential, GeschlosseneUndOffeneHinterkante) {
  const Profil zu = eppler_test::Naca4(0.02f, 0.4f, 0.12f, 50, true);
  const Profil auf = eppler_test::Naca4(0.02f, 0.4f, 0.12f, 50, false);
  auto a = Rechne(eppler_test::Eingabe(zu, {4.0f}));
  auto b = Rechne(eppler_test::Eingabe(auf, {4.0f}));
  EXPECT_FALSE(a->hinterkanteOffen);
  EXPECT_TRUE(b->hinterkanteOffen);
  EXPECT_NEAR(a->nullauftriebswinkel, b->nullauftriebswinkel, 0.05f);
  EXPECT_NEAR(a->auftriebsanstieg, b->auftriebsanstieg, 0.01f * b->auftriebsanstieg);
  // XFoil's inviscid zero-lift angle of the 2412. The sections differ from XFoil's (thickness laid
  // normal to the camber line instead of vertically, a closed or differently opened trailing edge,
  // 50 points a side instead of 80), so 0.05°: about the thickness effect itself, the 0.042° by
  // which XFoil departs from thin-airfoil theory.
  constexpr float alpha0XFoil = static_cast<float>(skavio::test::naca2412::Alpha0XFoilReibungsfrei);
  EXPECT_NEAR(a->nullauftriebswinkel, alpha0XFoil, 0.05f);
  EXPECT_NEAR(b->nullauftriebswinkel, alpha0XFoil, 0.05f);
  // Kutta: both trailing-edge points carry the same speed
  EXPECT_FLOAT_EQ(a->v[0][0], a->v[a->m - 1][0]);

  // the limit: a gap of exactly 1e-4 chord still counts as closed
  struct Fall {
    float spalt;
    bool offen;
  };
  for (Fall f : {Fall{0.0f, false}, Fall{0.9e-4f, false}, Fall{2e-4f, true}, Fall{0.002f, true}}) {
    Profil q = zu;
    q.y.front() = f.spalt / 2.0f;
    q.y.back() = -f.spalt / 2.0f;
    auto c = Rechne(eppler_test::Eingabe(q, {2.0f}));
    EXPECT_EQ(c->hinterkanteOffen, f.offen) << f.spalt;
    EXPECT_NEAR(c->nullauftriebswinkel, alpha0XFoil, 0.05f) << f.spalt;
  }
}

// Gauss-Jordan: a regular 3x3 system worked by hand, and a column of zeros stops the elimination.
TEST(EpplerPotential, GaussJordan) {
  // 2x + y = 5, x + 3y + z = 7, y + 4z = 9  ->  x = 2, y = 1, z = 2; second column: 2 * first
  float a[9] = {2, 1, 0, 1, 3, 1, 0, 1, 4};
  float r[6] = {5, 10, 7, 14, 9, 18};
  EXPECT_EQ(GaussJordan(a, 3, r), 0);
  const float erwartet[3] = {2, 1, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r[2 * i], erwartet[i], 1e-5f);
    EXPECT_NEAR(r[2 * i + 1], 2 * erwartet[i], 1e-5f);
  }
  float s[9] = {1, 0, 2, 3, 0, 1, 4, 0, 5};
  float rs[6] = {1, 1, 1, 1, 1, 1};
  EXPECT_EQ(GaussJordan(s, 3, rs), 2);
}

// A degenerate contour (all points on one spot) makes the system singular: the message goes
// through the interaction, the call still ends and reports it.
TEST(EpplerPotential, SingulaeresSystemWirdGemeldet) {
  Profil p;
  for (int i = 0; i < 8; ++i) {
    p.x.push_back(0.5f);
    p.y.push_back(0.0f);
  }
  SkriptInteraktion interaktion;
  auto a = std::make_unique<EpplerAusgabe>();
  EXPECT_TRUE(EpplerAnalyse(eppler_test::Eingabe(p, {0.0f, 5.0f}, {1e5f, 1e6f}), *a, &interaktion));
  EXPECT_TRUE(a->singulaer);
  ASSERT_FALSE(interaktion.gezeigt.empty());
  EXPECT_EQ(interaktion.gezeigt[0].text, "SINGULARITY ALARM IN SUBROUTINE GAUSS");
}

// Input beyond the fixed capacities is refused before any work, with a reason.
TEST(EpplerPotential, EingabeAusserhalbDerGrenzen) {
  const Profil p = eppler_test::LiesDat("eppler_naca2412_61.dat");
  const auto gut = eppler_test::Eingabe(p, {0.0f}, {1e5f});
  struct Fall {
    const char* was;
    std::function<void(EpplerEingabe&)> aendern;
  };
  const Fall faelle[] = {
      {"501 Punkte", [](EpplerEingabe& e) { e.n = 501; }},
      {"491 Punkte mit Klappe",
       [](EpplerEingabe& e) {
         e.n = 491;
         e.klappenLaenge = 20;
         e.klappenAusschlag = 5;
       }},
      {"3 Punkte", [](EpplerEingabe& e) { e.n = 3; }},
      {"kein Winkel", [](EpplerEingabe& e) { e.winkelAnzahl = 0; }},
      {"15 Winkel", [](EpplerEingabe& e) { e.winkelAnzahl = 15; }},
      {"keine Re-Zahl", [](EpplerEingabe& e) { e.reAnzahl = 0; }},
      {"6 Re-Zahlen", [](EpplerEingabe& e) { e.reAnzahl = 6; }},
      {"Re 0", [](EpplerEingabe& e) { e.re[0] = 0; }},
      {"Winkelbezug 2", [](EpplerEingabe& e) { e.winkelBezug = 2; }},
      {"NaN in der Kontur", [](EpplerEingabe& e) { e.y[3] = std::nanf(""); }},
  };
  for (const auto& f : faelle) {
    EpplerEingabe e = gut;
    f.aendern(e);
    auto a = std::make_unique<EpplerAusgabe>();
    a->ca0 = 123.0f;
    EXPECT_FALSE(EpplerAnalyse(e, *a)) << f.was;
    EXPECT_FALSE(a->fehler.empty()) << f.was;
    EXPECT_EQ(a->ca0, 123.0f) << f.was;
    EXPECT_EQ(a->m, 0) << f.was;
  }
  // 490 points with a flap and 500 without are still accepted by the check
  EpplerEingabe e = gut;
  e.n = 500;
  EXPECT_EQ(EpplerEingabeFehler(e), "");
  e.n = 490;
  e.klappenLaenge = 20;
  e.klappenAusschlag = 5;
  EXPECT_EQ(EpplerEingabeFehler(e), "");
}

// A shared store of panel solutions changes no number: calls at other angles, Reynolds numbers
// and with the same flap take the stored solution and give bit for bit what a fresh call gives;
// another flap is another contour.
TEST(EpplerPotential, PanelvorratAendertKeineZahl) {
  using namespace eppler_test;
  const Profil p = Naca4(0.02f, 0.4f, 0.12f, 30, true);
  skavio::Panelvorrat vorrat;
  auto erster = std::make_unique<skavio::EpplerAusgabe>();
  skavio::EpplerEingabe ein = Eingabe(p, {0.0f, 4.0f}, {2e5f});
  ein.klappenLaenge = 25.0f;
  ein.klappenAusschlag = 5.0f;
  ASSERT_TRUE(skavio::EpplerAnalyse(ein, *erster, nullptr, &vorrat));
  EXPECT_EQ(vorrat.groesse(), 1u);

  skavio::EpplerEingabe andere = Eingabe(p, {-2.0f, 1.5f, 7.0f}, {1e5f, 6e5f}, 5.0f);
  andere.klappenLaenge = 25.0f;
  andere.klappenAusschlag = 5.0f;
  auto frisch = std::make_unique<skavio::EpplerAusgabe>();
  auto gespeichert = std::make_unique<skavio::EpplerAusgabe>();
  ASSERT_TRUE(skavio::EpplerAnalyse(andere, *frisch));
  ASSERT_TRUE(skavio::EpplerAnalyse(andere, *gespeichert, nullptr, &vorrat));
  EXPECT_EQ(vorrat.groesse(), 1u);  // taken from the store
  EXPECT_EQ(std::memcmp(&frisch->ca, &gespeichert->ca, sizeof(frisch->ca)), 0);
  EXPECT_EQ(std::memcmp(&frisch->cw, &gespeichert->cw, sizeof(frisch->cw)), 0);
  EXPECT_EQ(std::memcmp(&frisch->cm, &gespeichert->cm, sizeof(frisch->cm)), 0);
  EXPECT_EQ(std::memcmp(&frisch->v, &gespeichert->v, sizeof(frisch->v)), 0);
  EXPECT_EQ(frisch->nullauftriebswinkelKlappe, gespeichert->nullauftriebswinkelKlappe);
  EXPECT_EQ(frisch->glaettungsDurchlaeufe, gespeichert->glaettungsDurchlaeufe);

  andere.klappenAusschlag = -5.0f;
  ASSERT_TRUE(skavio::EpplerAnalyse(andere, *gespeichert, nullptr, &vorrat));
  EXPECT_EQ(vorrat.groesse(), 2u);
  EXPECT_NE(frisch->nullauftriebswinkelKlappe, gespeichert->nullauftriebswinkelKlappe);
}

// A caller that takes no lift values without the flap gets the same flapped results without the
// second panel solution.
TEST(EpplerPotential, OhneWerteOhneKlappeGleicheErgebnisse) {
  using namespace eppler_test;
  const Profil p = Naca4(0.02f, 0.4f, 0.12f, 30, true);
  skavio::EpplerEingabe ein = Eingabe(p, {-2.0f, 4.0f}, {2e5f, 6e5f});
  ein.klappenLaenge = 25.0f;
  ein.klappenAusschlag = 5.0f;
  auto voll = std::make_unique<skavio::EpplerAusgabe>();
  auto knapp = std::make_unique<skavio::EpplerAusgabe>();
  ASSERT_TRUE(skavio::EpplerAnalyse(ein, *voll));
  ein.werteOhneKlappe = false;
  ASSERT_TRUE(skavio::EpplerAnalyse(ein, *knapp));
  EXPECT_EQ(std::memcmp(&voll->ca, &knapp->ca, sizeof(voll->ca)), 0);
  EXPECT_EQ(std::memcmp(&voll->cw, &knapp->cw, sizeof(voll->cw)), 0);
  EXPECT_EQ(std::memcmp(&voll->cm, &knapp->cm, sizeof(voll->cm)), 0);
  EXPECT_EQ(std::memcmp(&voll->v, &knapp->v, sizeof(voll->v)), 0);
  EXPECT_EQ(voll->nullauftriebswinkelKlappe, knapp->nullauftriebswinkelKlappe);
  EXPECT_NE(voll->nullauftriebswinkel, 0.0f);
  EXPECT_EQ(knapp->nullauftriebswinkel, 0.0f);  // not computed
}

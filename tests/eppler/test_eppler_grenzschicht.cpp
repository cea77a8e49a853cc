// Boundary layer of the Eppler analysis: closure relations against the Blasius solution, flat
// plates against textbook results, transition, separation, bubble warning and the coefficients.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EpplerTesthilfe.h"
#include "eppler/EpplerAnalyse.h"
#include "eppler/Grenzschicht.h"
#include "eppler/Potentialstroemung.h"

using namespace skavio;
using namespace skavio::eppler;

namespace {

// March points of a surface with the given velocities at equal spacing; the first segment starts
// at a stagnation point.
Marschpunkte Gleichabstand(const std::vector<float>& U, float schritt) {
  Marschpunkte mp;
  mp.anzahl = static_cast<int>(U.size());
  for (int i = 0; i < mp.anzahl; ++i) {
    mp.U[i] = U[i];
    mp.ds[i] = schritt;
  }
  return mp;
}

Oberflaechenwerte MarschEinzeln(const Marschpunkte& mp, float re, float k) {
  std::array<float, MaxRe> res{re}, ks{k};
  std::array<Oberflaechenwerte, MaxRe> erg{};
  Schrittgedaechtnis g;
  Marsch(mp, 1, res, ks, g, erg);
  return erg[0];
}

// A flat plate at velocity U from x = 0 to 1 in steps of ds, starting without a layer.
Zustand Platte(float U, float re, float k, int schritte, Schrittgedaechtnis& g, bool* umschlag = nullptr) {
  Zustand z;
  const float ds = 1.0f / static_cast<float>(schritte);
  for (int i = 0; i < schritte; ++i) {
    Schrittergebnis e = Schritt(U, U, ds, z, re, std::sqrt(re), k, g);
    if (umschlag && e.umschlag) *umschlag = true;
  }
  return z;
}

}  // namespace

// The laminar closure reproduces the Blasius boundary layer at its energy shape factor 1.5726:
// H12 = 2.591, cf/2 Re_d2 = 0.2205, 2 cD Re_d2 = 0.3466 (Blasius: cf Re_x^0.5 = 0.664,
// d2 Re_x^-0.5 = 0.664, d3 Re_x^-0.5 = 1.0444, dissipation 0.1733). Both branches of the laminar
// fits meet at 1.57258, and the turbulent H12 has the two equivalent forms.
TEST(EpplerGrenzschicht, SchliessungsbeziehungenBlasius) {
  Schliessung s = LaminareSchliessung(PlatteH32, 1.0f);
  EXPECT_NEAR(s.H12, 2.591f, 0.003f);
  EXPECT_NEAR(s.cf2, 0.2205f, 0.001f);
  EXPECT_NEAR(s.cD2, 0.3466f, 0.002f);
  EXPECT_NEAR(PlatteH32, 1.0444f / 0.664f, 0.002f);

  const float unten = 1.57258f - 1e-5f, oben = 1.57258f;
  EXPECT_NEAR(H12Laminar(unten), H12Laminar(oben), 2e-3f);
  EXPECT_NEAR(LaminareSchliessung(unten, 1.0f).cf2, LaminareSchliessung(oben, 1.0f).cf2, 2e-3f);

  for (float h : {1.3f, 1.46f, 1.6f, 1.75f, 1.9f})
    EXPECT_NEAR(H12Turbulent(h), (11.0f * h + 15.0f) / (48.0f * h - 59.0f), 1e-3f * H12Turbulent(h)) << h;
  // cf/2 of the turbulent closure at H12 = 1.4 and Re_d2 = 5000: Ludwieg-Tillmann gives
  // 0.123 10^(-0.678 H12) Re^-0.268 = 0.00141; the closure must be in that range
  const float h14 = (5.36364f * 1.4f + 1.36364f) / (4.36364f * 1.4f - 1.0f);
  EXPECT_NEAR(H12Turbulent(h14), 1.4f, 1e-4f);
  EXPECT_NEAR(TurbulenteSchliessung(h14, 5000.0f).cf2, 0.00141f, 0.0002f);
}

// Laminar flat plate: d2 = 0.664 sqrt(x / Re) (Blasius), independent of the step length; with a
// clean surface the layer never turns turbulent.
TEST(EpplerGrenzschicht, LaminarePlatteNachBlasius) {
  for (float re : {1e5f, 1e6f, 1e7f}) {
    for (int schritte : {10, 100}) {
      Schrittgedaechtnis g;
      bool umschlag = false;
      Zustand z = Platte(1.0f, re, 0.0f, schritte, g, &umschlag);
      EXPECT_FALSE(umschlag);
      EXPECT_GT(z.H32, 0.0f);
      EXPECT_NEAR(z.H32, PlatteH32, 1e-4f);
      EXPECT_NEAR(z.d2, 0.664f / std::sqrt(re), 0.005f * 0.664f / std::sqrt(re)) << re << " " << schritte;
    }
  }
}

// Transition on a rough flat plate. Eppler's criterion (Eppler and Somers, NASA TM-80210, 1980):
// the layer turns turbulent where ln(Rd2) >= 18.4 H32 - 21.74 - 0.36 r, with the roughness
// parameter r = 2, 4, 6 for the surface codes 5, 7, 9. On the plate the layer is Blasius' at every x:
// H32 = d3/d2 = 1.04430/0.66412 = 1.57246 and Rd2 = 0.66412 sqrt(Re x). By hand:
//   r = 2: ln Rd2 = 28.9332 - 21.74 - 0.72 = 6.4732, Rd2 = 647.6, Re x = (647.6/0.66412)^2 = 9.507e5
//   r = 4: ln Rd2 = 5.7532, Rd2 = 315.2, Re x = 2.253e5
//   r = 6: ln Rd2 = 5.0332, Rd2 = 153.4, Re x = 5.337e4
// The Reynolds numbers put transition near the middle of the plate. Tolerance 3 % of x: the
// closure's plate H32 (1.572584) is 1.2e-4 above Blasius' (0.45 % in Re x through the factor
// 2 * 18.4), d2 is within 0.5 % of Blasius (1 % in Re x, see LaminarePlatteNachBlasius), and the
// criterion is located within a step of 1/200 by interpolation.
TEST(EpplerGrenzschicht, UmschlagAufDerRauenPlatteNachEppler) {
  struct Fall {
    float k, re, reX;
  };
  for (const Fall& f : {Fall{5.0f, 2e6f, 9.507e5f}, Fall{7.0f, 5e5f, 2.253e5f}, Fall{9.0f, 1e5f, 5.337e4f}}) {
    Schrittgedaechtnis g;
    Zustand z;
    const int schritte = 200;
    const float ds = 1.0f / schritte;
    float xUmschlag = -1.0f;
    for (int i = 0; i < schritte && xUmschlag < 0.0f; ++i) {
      Schrittergebnis e = Schritt(1.0f, 1.0f, ds, z, f.re, std::sqrt(f.re), f.k, g);
      if (e.umschlag) xUmschlag = static_cast<float>(i) * ds + e.laminareLaenge;
    }
    const float soll = f.reX / f.re;
    EXPECT_NEAR(xUmschlag, soll, 0.03f * soll) << "k = " << f.k;
  }
}

// Turbulent flat plate at Re 1e7, tripped early by the roughest surface code: momentum thickness
// at x = 1 as the 1/7 power law gives it (0.036 Re^-0.2 = 0.00143), equilibrium shape factor H12
// about 1.3 to 1.4.
TEST(EpplerGrenzschicht, TurbulentePlatte) {
  Schrittgedaechtnis g;
  bool umschlag = false;
  Zustand z = Platte(1.0f, 1e7f, 9.0f, 50, g, &umschlag);
  EXPECT_TRUE(umschlag);
  EXPECT_LT(z.H32, 0.0f);
  EXPECT_NEAR(z.d2, 0.036f * std::pow(1e7f, -0.2f), 0.15f * 0.00143f);
  const float H12 = H12Turbulent(-z.H32);
  EXPECT_GT(H12, 1.25f);
  EXPECT_LT(H12, 1.45f);
}

// A surface that stays laminar: turbulent length 0, no separation, no bubble warning, and the
// Squire-Young drag of a plate at U = 1 is 2 d2 = 1.328 / sqrt(Re). At the trailing edge the
// laminar H12 of 2.59 is used as 2.5: a plate at U = 0.8 has d2 larger by 1/sqrt(0.8), so its
// drag is that of the U = 1 plate times 0.8^-0.5 0.8^((2.5 + 5) / 2).
TEST(EpplerGrenzschicht, LaminareOberflaecheUndH12Grenze) {
  const float re = 1e6f;
  std::vector<float> eins(101, 1.0f), achtzig(101, 0.8f);
  Oberflaechenwerte a = MarschEinzeln(Gleichabstand(eins, 0.01f), re, 0.0f);
  Oberflaechenwerte b = MarschEinzeln(Gleichabstand(achtzig, 0.01f), re, 0.0f);
  EXPECT_EQ(a.turbulenteLaenge, 0.0f);
  EXPECT_EQ(a.abgeloesteLaenge, 0.0f);
  EXPECT_EQ(a.blase, 0.0f);
  EXPECT_NEAR(a.widerstand, 1.328f / std::sqrt(re), 0.02f * 1.328f / std::sqrt(re));
  EXPECT_NEAR(b.widerstand / a.widerstand, std::pow(0.8f, -0.5f) * std::pow(0.8f, 3.75f), 2e-4f);
}

// Deceleration after a suction peak: a clean surface turns turbulent only at laminar separation;
// when the turbulent layer recovers only after the velocity has fallen by more than 4.2 % since
// transition, the bubble warning is set and the drag share stays positive. A gentle deceleration
// gives no warning. Strong deceleration at the end separates the turbulent layer.
TEST(EpplerGrenzschicht, BlasenwarnungUndAbloesung) {
  auto verlauf = [](float spitze, float ende, int n) {
    std::vector<float> U;
    for (int i = 0; i < n; ++i) {
      float s = static_cast<float>(i + 1) / static_cast<float>(n);
      U.push_back(s < 0.2f ? 0.6f + (spitze - 0.6f) * s / 0.2f
                           : spitze + (ende - spitze) * (s - 0.2f) / 0.8f);
    }
    return U;
  };
  Oberflaechenwerte steil = MarschEinzeln(Gleichabstand(verlauf(1.5f, 0.5f, 100), 0.01f), 1e5f, 0.0f);
  EXPECT_GT(steil.turbulenteLaenge, 0.5f);
  EXPECT_EQ(steil.blase, 1.0f);
  EXPECT_GT(steil.widerstand, 0.0f);

  Oberflaechenwerte sanft = MarschEinzeln(Gleichabstand(verlauf(1.2f, 1.1f, 100), 0.01f), 1e6f, 9.0f);
  EXPECT_GT(sanft.turbulenteLaenge, 0.5f);
  EXPECT_EQ(sanft.blase, 0.0f);
  EXPECT_EQ(sanft.abgeloesteLaenge, 0.0f);

  Oberflaechenwerte abgeloest = MarschEinzeln(Gleichabstand(verlauf(1.2f, 0.3f, 100), 0.01f), 1e6f, 9.0f);
  EXPECT_GT(abgeloest.abgeloesteLaenge, 0.05f);
  EXPECT_LT(abgeloest.abgeloesteLaenge, 0.8f);
}

// Once separated, d2 U^((H12 + 5) / 2) stays what it was at separation, segment after segment.
TEST(EpplerGrenzschicht, AbgeloesteSchichtBehaeltImpulsverlust) {
  Schrittgedaechtnis g;
  Zustand z{0.004f, -1.45f};
  const float p = (H12Turbulent(1.45f) + 5.0f) / 2.0f;
  const float vorher = z.d2 * std::pow(0.9f, p);
  Schrittergebnis e = Schritt(0.9f, 0.8f, 0.02f, z, 1e6f, 1000.0f, 0.0f, g);
  EXPECT_TRUE(e.abloesung);
  EXPECT_EQ(e.anliegendeLaenge, 0.0f);
  EXPECT_NEAR(z.d2 * std::pow(0.8f, p), vorher, 1e-6f * vorher);
  e = Schritt(0.8f, 0.7f, 0.02f, z, 1e6f, 1000.0f, 0.0f, g);
  EXPECT_NEAR(z.d2 * std::pow(0.7f, p), vorher, 1e-6f * vorher);
  EXPECT_EQ(z.H32, -1.45f);
}

// The laminar equations are similar in sqrt(Re): reusing the result of the previous Reynolds
// number gives what a full integration gives.
TEST(EpplerGrenzschicht, LaminareAbkuerzungGleichtVollerRechnung) {
  std::vector<float> U;
  for (int i = 0; i < 40; ++i) U.push_back(0.5f + 0.02f * static_cast<float>(i));
  Marschpunkte mp = Gleichabstand(U, 0.01f);
  std::array<float, MaxRe> res{2e5f, 8e5f}, ks{0.0f, 0.0f};
  std::array<Oberflaechenwerte, MaxRe> beide{};
  Schrittgedaechtnis g;
  Marsch(mp, 2, res, ks, g, beide);
  Oberflaechenwerte allein = MarschEinzeln(mp, 8e5f, 0.0f);
  EXPECT_NEAR(beide[1].widerstand, allein.widerstand, 1e-4f * allein.widerstand);
  EXPECT_NEAR(beide[0].widerstand / beide[1].widerstand, 2.0f, 1e-3f);
}

// Stagnation point: the first point with a velocity of -0.1 or less; the upper march starts one
// point further back when the point before it is nearly at rest; without any such point the
// search ends at n - 1.
TEST(EpplerGrenzschicht, Staupunktsuche) {
  struct Fall {
    std::vector<float> v;
    int O, S;
  };
  const Fall faelle[] = {
      {{1.0f, 0.8f, 0.5f, 0.2f, -0.3f, -0.6f, -0.9f}, 5, 4},
      {{1.0f, 0.8f, 0.5f, 0.05f, -0.3f, -0.6f, -0.9f}, 5, 3},
      {{1.0f, 0.8f, 0.5f, -0.05f, -0.3f, -0.6f, -0.9f}, 5, 3},
      {{1.0f, 0.8f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f}, 6, 5},
  };
  for (const auto& f : faelle) {
    Feld v{};
    const int n = static_cast<int>(f.v.size());
    for (int i = 0; i < n; ++i) v[i + 1] = f.v[i];
    Staupunkt st = StaupunktSuchen(v, n);
    EXPECT_EQ(st.O, f.O);
    EXPECT_EQ(st.S, f.S);
  }
}

// Transition: on a clean surface only laminar separation ends the laminar flow, so its position
// does not depend on the Reynolds number; the surface codes 5, 7, 9 move it forward in that order.
TEST(EpplerGrenzschicht, UmschlagNachOberflaeche) {
  const auto p = eppler_test::LiesDat("eppler_naca2412_61.dat");
  auto sauber = eppler_test::Eingabe(p, {0.0f, 3.0f}, {1e5f, 1e6f, 1e7f}, 0.0f);
  auto a = std::make_unique<EpplerAusgabe>();
  ASSERT_TRUE(EpplerAnalyse(sauber, *a));
  for (int w = 0; w < 2; ++w) {
    EXPECT_NEAR(a->oben[w][0].turbulenteLaenge, a->oben[w][2].turbulenteLaenge, 0.005f);
    EXPECT_NEAR(a->unten[w][0].turbulenteLaenge, a->unten[w][2].turbulenteLaenge, 0.005f);
  }
  float vorher[2] = {0, 0};
  for (float k : {0.0f, 5.0f, 7.0f, 9.0f}) {
    auto e = eppler_test::Eingabe(p, {0.0f}, {1e6f}, k);
    ASSERT_TRUE(EpplerAnalyse(e, *a));
    EXPECT_GT(a->oben[0][0].turbulenteLaenge, vorher[0]) << k;
    EXPECT_GT(a->unten[0][0].turbulenteLaenge, vorher[1]) << k;
    vorher[0] = a->oben[0][0].turbulenteLaenge;
    vorher[1] = a->unten[0][0].turbulenteLaenge;
  }
}

// Lift and moment: without separation ca = 0.11 x(1) (alpha - alpha0) per degree and cm is the
// inviscid moment (a thin section stays attached); separated flow on the suction side of a thicker
// section lowers the lift below that line.
TEST(EpplerGrenzschicht, AuftriebUndMomentAusAbloesung) {
  auto pruefe = [](const eppler_test::Profil& p, int& ohneAbloesung, int& mitAbloesung) {
    std::vector<float> winkel{-2, 0, 2, 4, 8, 12, 14};
    auto e = eppler_test::Eingabe(p, winkel, {1e5f, 1e6f, 1e7f}, 9.0f);
    auto a = std::make_unique<EpplerAusgabe>();
    ASSERT_TRUE(EpplerAnalyse(e, *a));
    auto k = std::make_unique<Kontur>();
    k->n = e.n;
    for (int i = 0; i < e.n; ++i) {
      k->x[i + 1] = e.x[i];
      k->y[i + 1] = e.y[i];
    }
    Konturneigungen(*k);
    Gleichungsspeicher gs;
    auto pl = std::make_unique<Panelloesung>();
    PanelsystemLoesen(*k, *pl, gs, nullptr);
    for (size_t w = 0; w < winkel.size(); ++w) {
      Feld v{};
      Geschwindigkeiten(*pl, winkel[w], v);
      const float cmReibungsfrei = ReibungsfreiesMoment(*k, v);
      for (int r = 0; r < 3; ++r) {
        const float alphaNull = winkel[w] - a->nullauftriebswinkel;
        EXPECT_FLOAT_EQ(a->AC[w][r], alphaNull);
        if (a->oben[w][r].abgeloesteLaenge == 0.0f && a->unten[w][r].abgeloesteLaenge == 0.0f) {
          ++ohneAbloesung;
          EXPECT_NEAR(a->ca[w][r], 0.11f * e.x[0] * alphaNull, 1e-5f);
          EXPECT_NEAR(a->cm[w][r], cmReibungsfrei, 1e-6f);
        }
        if (winkel[w] > 0 && a->oben[w][r].abgeloesteLaenge > 0.01f) {
          ++mitAbloesung;
          EXPECT_LT(a->ca[w][r], 0.11f * alphaNull);
        }
      }
    }
  };
  int ohne = 0, mit = 0;
  pruefe(eppler_test::Naca4(0.02f, 0.4f, 0.06f, 30, false), ohne, mit);
  EXPECT_GT(ohne, 0);
  pruefe(eppler_test::LiesDat("eppler_naca2412_61.dat"), ohne, mit);
  EXPECT_GT(mit, 0);
}

// The angles of one call, analysed as calls of one angle each that hand the step control on, give
// the results of the one call bit for bit; a call whose results did not depend on the reason handed
// in gives them for any reason handed in. Clean and rough surfaces, with and without a flap, up to
// stall and beyond.
TEST(EpplerGrenzschicht, SchrittsteuerungUeberAufrufeWeitergegeben) {
  struct Fall {
    const char* datei;
    float klappenLaenge, klappenAusschlag, oberflaeche;
  };
  const Fall faelle[] = {{"eppler_naca2412_61.dat", 0, 0, 0},
                         {"eppler_naca4412.dat", 20, 10, 0},
                         {"eppler_naca0012_61.dat", 0, 0, 9}};
  const std::vector<float> winkel{-12, -7, -3, 0, 2, 5, 8, 11, 14, 17, 20, 24};
  auto bitgleich = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const Fall& f : faelle) {
    auto e = eppler_test::Eingabe(eppler_test::LiesDat(f.datei), winkel, {6e4f, 2e5f, 1e6f}, f.oberflaeche);
    e.klappenLaenge = f.klappenLaenge;
    e.klappenAusschlag = f.klappenAusschlag;
    auto ganz = std::make_unique<EpplerAusgabe>();
    ASSERT_TRUE(EpplerAnalyse(e, *ganz));
    std::uint8_t grund = 0;
    for (size_t w = 0; w < winkel.size(); ++w) {
      std::uint8_t weiter = 0;
      for (std::uint8_t angenommen = 0; angenommen <= 5; ++angenommen) {
        auto einzeln = e;
        einzeln.winkelAnzahl = 1;
        einzeln.winkel[0] = winkel[w];
        einzeln.schrittgrund = angenommen;
        auto a = std::make_unique<EpplerAusgabe>();
        ASSERT_TRUE(EpplerAnalyse(einzeln, *a));
        if (angenommen == grund) weiter = a->schrittgrund;
        if (angenommen != grund && a->schrittgrundGebraucht) continue;
        for (int i = 0; i < a->m; ++i) EXPECT_TRUE(bitgleich(a->v[i][0], ganz->v[i][w]));
        for (int r = 0; r < e.reAnzahl; ++r) {
          const std::string wo = std::string(f.datei) + " alpha " + std::to_string(winkel[w]) + " Re " +
                                 std::to_string(r) + " Grund " + std::to_string(angenommen);
          EXPECT_TRUE(bitgleich(a->ca[0][r], ganz->ca[w][r])) << wo;
          EXPECT_TRUE(bitgleich(a->cw[0][r], ganz->cw[w][r])) << wo;
          EXPECT_TRUE(bitgleich(a->cm[0][r], ganz->cm[w][r])) << wo;
          for (auto [x, y] : {std::pair{&a->oben[0][r], &ganz->oben[w][r]},
                              std::pair{&a->unten[0][r], &ganz->unten[w][r]}}) {
            EXPECT_TRUE(bitgleich(x->turbulenteLaenge, y->turbulenteLaenge)) << wo;
            EXPECT_TRUE(bitgleich(x->abgeloesteLaenge, y->abgeloesteLaenge)) << wo;
            EXPECT_TRUE(bitgleich(x->widerstand, y->widerstand)) << wo;
            EXPECT_TRUE(bitgleich(x->blase, y->blase)) << wo;
            EXPECT_TRUE(bitgleich(x->blasenGroesse, y->blasenGroesse)) << wo;
          }
        }
      }
      grund = weiter;
    }
    EXPECT_EQ(grund, ganz->schrittgrund) << f.datei;
  }
  // a reason the step control does not know is refused
  auto e = eppler_test::Eingabe(eppler_test::LiesDat("eppler_naca2412_61.dat"), {2.0f});
  e.schrittgrund = 6;
  auto a = std::make_unique<EpplerAusgabe>();
  EXPECT_FALSE(EpplerAnalyse(e, *a));
  EXPECT_FALSE(a->fehler.empty());
}

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Testfluegel.h"
#include "basis/Zahltext.h"
#include "graphics/Profilschnitt.h"

using namespace skavio;
using namespace skavio::grafik;
using namespace skavio::test;

namespace {

constexpr double Grad = std::numbers::pi / 180.0;

// A point (x, y) of the airfoil turned by alpha degrees (nose up) about (d, 0), y pointing down.
Schnittpunkt Gedreht(double x, double y, double d, double alpha) {
  const double c = std::cos(alpha * Grad), s = std::sin(alpha * Grad);
  const double dx = x - d, dy = -y;  // upper side up
  return {static_cast<float>(d + dx * c - dy * s), static_cast<float>(dx * s + dy * c)};
}

bool NaheSchwarz(const QImage& b, QPoint p, int umkreis = 1) {
  for (int dy = -umkreis; dy <= umkreis; ++dy)
    for (int dx = -umkreis; dx <= umkreis; ++dx)
      if (IstSchwarz(b, p.x() + dx, p.y() + dy)) return true;
  return false;
}

}  // namespace

// Default wing at the centre: the flat plate turned by the angle of attack about its pivot at 75 %.
TEST(Profilschnitt, PlatteUmDenDrehpunktGedreht) {
  Fluegelzustand z = Standardfluegel();
  const float alpha = 5.0f;
  const Profilschnitt s = BerechneProfilschnitt(z, alpha);
  ASSERT_TRUE(s.gueltig);
  EXPECT_FLOAT_EQ(s.drehpunkt, 0.75f);
  EXPECT_FLOAT_EQ(s.tw, 0.0f);
  EXPECT_FLOAT_EQ(s.klappentiefe, 0.0f);
  // nose (0, 0) and trailing edge (1, 0) of the plate, turned nose up
  const Schnittpunkt nase = Gedreht(0, 0, 0.75, alpha), ende = Gedreht(1, 0, 0.75, alpha);
  EXPECT_NEAR(s.R[30].x, nase.x, 1e-4);
  EXPECT_NEAR(s.R[30].y, nase.y, 1e-4);  // -0.75 sin 5° = -0.0654: above the centre line
  EXPECT_NEAR(s.R[0].x, ende.x, 1e-4);
  EXPECT_NEAR(s.R[0].y, ende.y, 1e-4);  // 0.25 sin 5° below
  // an upper-surface point stays above its lower mirror point
  EXPECT_LT(s.R[15].y, s.R[45].y);
  const Schnittpunkt oben = Gedreht(s.P[15].x, s.P[15].y, 0.75, alpha);
  EXPECT_NEAR(s.R[15].x, oben.x, 1e-4);
  EXPECT_NEAR(s.R[15].y, oben.y, 1e-4);

  // on the picture: 625 x 354, 605 pixels per chord, the centre line on row 177
  QImage b(625, 354, QImage::Format_RGB32);
  LoescheProfilschnitt(b);
  ZeichneProfilschnitt(b, z, alpha);
  EXPECT_TRUE(NaheSchwarz(b, QPoint(10 + 605 * 0.75, 177 - 5)));  // pivot circle, radius 5
  EXPECT_TRUE(IstWeiss(b, 10 + 454, 177 + 3));                    // its white inside, off the chord
  EXPECT_TRUE(NaheSchwarz(b, Bildpunkt(nase, 625, 354)));
  EXPECT_TRUE(NaheSchwarz(b, Bildpunkt(ende, 625, 354)));
  // the plate runs along the turned chord: black at its middle (x = 0.5), white 6 rows above and below
  const QPoint mitte = Bildpunkt(Gedreht(0.5, 0, 0.75, alpha), 625, 354);
  EXPECT_TRUE(NaheSchwarz(b, mitte));
  EXPECT_TRUE(IstWeiss(b, mitte.x(), mitte.y() - 8));
  EXPECT_TRUE(IstWeiss(b, mitte.x(), mitte.y() + 8));
}

// A 25 % flap deflected 10°: the flap turns down about the hinge at 75 %, the part in front stays.
TEST(Profilschnitt, KlappeKnicktAmScharnierNachUnten) {
  Fluegelzustand z = Standardfluegel();
  z.klappenliste.setzeZelle(KL::TL, 2, "25");
  z.klappenliste.setzeZelle(KL::TR, 2, "25");
  z.klappenliste.setzeZelle(KL::Beta, 2, "10");
  const float alpha = 1.0f;
  const Profilschnitt s = BerechneProfilschnitt(z, alpha);
  ASSERT_TRUE(s.gueltig);
  EXPECT_FLOAT_EQ(s.klappentiefe, 25.0f);
  EXPECT_FLOAT_EQ(s.h, 0.75f);
  EXPECT_EQ(s.n, 9);  // x/c > 0.75 for the upper points 0..9
  // the hinge centre lies on the pivot here; the trailing edge turns by 1° + 10° about it
  EXPECT_NEAR(s.M.x, 0.75f, 1e-3);
  EXPECT_NEAR(s.M.y, 0.0f, 1e-3);
  const Schnittpunkt ende = Gedreht(1, 0, 0.75, alpha + 10.0f);
  EXPECT_NEAR(s.R[0].x, ende.x, 1e-3);
  EXPECT_NEAR(s.R[0].y, ende.y, 1e-3);  // 0.25 sin 11° = 0.0477 below the centre line
  // the nose only turns by the angle of attack
  const Schnittpunkt nase = Gedreht(0, 0, 0.75, alpha);
  EXPECT_NEAR(s.R[30].y, nase.y, 1e-4);

  QImage b(625, 354, QImage::Format_RGB32);
  LoescheProfilschnitt(b);
  ZeichneProfilschnitt(b, z, alpha);
  // the deflected trailing edge: 26 rows further down than without the flap
  const QPoint te = Bildpunkt(ende, 625, 354);
  EXPECT_TRUE(NaheSchwarz(b, te));
  EXPECT_EQ(te.y(), 177 + 29);
  const QPoint ohneKlappe = Bildpunkt(Gedreht(1, 0, 0.75, alpha), 625, 354);
  EXPECT_FALSE(NaheSchwarz(b, ohneKlappe));
  // the upper flap surface bends down at the hinge: black half way to the trailing edge on the line
  // from the hinge, nothing where the undeflected surface would be
  const QPoint halb = Bildpunkt(Gedreht(0.875, 0, 0.75, alpha + 10.0f), 625, 354);
  EXPECT_TRUE(NaheSchwarz(b, halb, 5));
  EXPECT_FALSE(NaheSchwarz(b, Bildpunkt(Gedreht(0.875, 0, 0.75, alpha), 625, 354), 4));
}

// With the pivot in front of the hinge the hinge shows as a black dot of radius 5 inside the hinge
// circle; both turn with the section.
TEST(Profilschnitt, ScharnierpunktVorDemDrehpunkt) {
  Fluegelzustand z = Standardfluegel();
  for (int r = 1; r <= 3; ++r) z.fluegelliste.setzeZelle(FL::Ruecklage, r, "50");
  z.klappenliste.setzeZelle(KL::TL, 2, "25");
  z.klappenliste.setzeZelle(KL::Beta, 2, "10");
  const float alpha = 1.0f;
  const Profilschnitt s = BerechneProfilschnitt(z, alpha);
  const Schnittpunkt M = Gedreht(0.75, 0, 0.5, alpha);  // (0.74996, 0.00436)
  EXPECT_NEAR(s.M.x, M.x, 1e-3);
  EXPECT_NEAR(s.M.y, M.y, 1e-3);
  const double w = (alpha + 10.0) * Grad;
  EXPECT_NEAR(s.R[0].x, M.x + 0.25 * std::cos(w), 1e-3);
  EXPECT_NEAR(s.R[0].y, M.y + 0.25 * std::sin(w), 1e-3);

  QImage b(625, 354, QImage::Format_RGB32);
  LoescheProfilschnitt(b);
  ZeichneProfilschnitt(b, z, alpha);
  const QPoint m = Bildpunkt(M, 625, 354);
  EXPECT_EQ(m, QPoint(464, 180));
  for (auto [dx, dy] : {std::pair{0, 0}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}})
    EXPECT_TRUE(IstSchwarz(b, m.x() + dx, m.y() + dy)) << dx << "," << dy;
  EXPECT_TRUE(IstWeiss(b, m.x(), m.y() - 7));  // white hinge circle round the dot
}

// 25 % flap: upper flap contour R0..R8 up to U1, fixed contour U2, R11..R49, L2, lower flap L1, R55..R60.
TEST(Profilschnitt, KonturabschnitteBeiViertelKlappe) {
  Fluegelzustand z = Standardfluegel();
  for (int r = 1; r <= 2; ++r) {
    z.klappenliste.setzeZelle(KL::TL, r, "25");
    z.klappenliste.setzeZelle(KL::TR, r, "25");
    z.klappenliste.setzeZelle(KL::Beta, r, "20");
  }
  // a symmetric airfoil y = 0.03 sin(pi x) with bumps on points that are left out (R9 above, R51..R54
  // below; the hinge heights come from R10 and R50), so a line through them would show
  for (int r = 1; r <= 3; ++r)
    for (int c = 0; c < 61; ++c) {
      const float x = z.fluegelliste.zahl(FL::ErsterPunkt + c, 0);
      float y = 0.03f * std::sin(static_cast<float>(std::numbers::pi) * x);
      if (c == 9 || (c >= 51 && c <= 54)) y += 0.04f;
      z.fluegelliste.setzeZelle(FL::ErsterPunkt + c, r, GleitText(c <= 30 ? y : -y));
    }
  const Profilschnitt s = BerechneProfilschnitt(z, 0.0f);
  ASSERT_TRUE(s.gueltig);
  ASSERT_EQ(s.n, 9);
  QImage b(625, 354, QImage::Format_RGB32);
  LoescheProfilschnitt(b);
  ZeichneProfilschnitt(b, z, 0.0f);
  auto mitteVon = [&](QPoint a, QPoint c) { return (a + c) / 2; };
  auto R = [&](int i) { return Bildpunkt(s.R[i], 625, 354); };
  // drawn pieces
  for (int i : {3, 7, 12, 20, 40, 47, 55, 57}) EXPECT_TRUE(NaheSchwarz(b, mitteVon(R(i), R(i + 1)))) << i;
  // left out: between the hinge points and R11 above, between L2, L1 and R55 below
  for (int i : {9, 52, 53}) EXPECT_FALSE(NaheSchwarz(b, R(i), 2)) << i;
}

// The bar on a kink station takes that station's values and the flap to its right; at the last station
// the flap to its left. Between two stations everything is interpolated.
TEST(Profilschnitt, ZeilenUndKlappeAmBalken) {
  Fluegelzustand z = Standardfluegel();
  auto& fl = z.fluegelliste;
  auto& kl = z.klappenliste;
  fl.setzeZelle(FL::Winkel, 1, "-2");
  fl.setzeZelle(FL::Winkel, 2, "2");
  fl.setzeZelle(FL::Winkel, 3, "-2");
  fl.setzeZelle(FL::Ruecklage, 3, "25");
  kl.setzeZelle(KL::TL, 1, "10");
  kl.setzeZelle(KL::TR, 1, "20");
  kl.setzeZelle(KL::Beta, 1, "5");
  kl.setzeZelle(KL::TL, 2, "30");
  kl.setzeZelle(KL::TR, 2, "40");
  kl.setzeZelle(KL::Beta, 2, "-5");
  struct Fall {
    float bar, tw, drehpunkt, tiefe, beta;
  } faelle[] = {
      {-0.5f, -2, 0.75f, 10, 5},      // first station: its own flap's left depth
      {0.0f, 2, 0.75f, 30, -5},       // root: the flap to the right
      {0.5f, -2, 0.25f, 40, -5},      // last station: the flap to the left, its right depth
      {0.25f, 0, 0.5f, 35, -5},       // half way: everything interpolated
      {-0.125f, 1, 0.75f, 17.5f, 5},  // three quarters along the first segment
  };
  for (const auto& f : faelle) {
    z.balkenPosition = f.bar;
    const Profilschnitt s = BerechneProfilschnitt(z, 0.0f);
    ASSERT_TRUE(s.gueltig) << f.bar;
    EXPECT_FLOAT_EQ(s.tw, f.tw) << f.bar;
    EXPECT_FLOAT_EQ(s.drehpunkt, f.drehpunkt) << f.bar;
    EXPECT_FLOAT_EQ(s.klappentiefe, f.tiefe) << f.bar;
    EXPECT_FLOAT_EQ(s.beta, f.beta) << f.bar;
  }
  z.balkenPosition = 0.7f;  // beyond the tip: nothing to show
  EXPECT_FALSE(BerechneProfilschnitt(z, 0.0f).gueltig);
}

// A pivot at 0 % turns the section about its nose; without a flap there is no hinge dot.
TEST(Profilschnitt, DrehpunktAnDerNaseOhneKlappe) {
  Fluegelzustand z = Standardfluegel();
  for (int r = 1; r <= 3; ++r) z.fluegelliste.setzeZelle(FL::Ruecklage, r, "0");
  const Profilschnitt s = BerechneProfilschnitt(z, 10.0f);
  ASSERT_TRUE(s.gueltig);
  EXPECT_NEAR(s.R[30].x, 0.0f, 1e-3);
  EXPECT_NEAR(s.R[30].y, 0.0f, 1e-3);
  const Schnittpunkt ende = Gedreht(1, 0, 0, 10);
  EXPECT_NEAR(s.R[0].x, ende.x, 1e-4);
  EXPECT_NEAR(s.R[0].y, ende.y, 1e-4);
  QImage b(625, 354, QImage::Format_RGB32);
  LoescheProfilschnitt(b);
  ZeichneProfilschnitt(b, z, 10.0f);
  // no black hinge dot anywhere along the chord: count the filled 3x3 black blocks off the pivot
  int bloecke = 0;
  for (int y = 100; y < 300; ++y)
    for (int x = 30; x < 615; ++x) {
      bool voll = true;
      for (int dy = -1; dy <= 1 && voll; ++dy)
        for (int dx = -1; dx <= 1 && voll; ++dx) voll = IstSchwarz(b, x + dx, y + dy);
      bloecke += voll;
    }
  EXPECT_EQ(bloecke, 0);
}

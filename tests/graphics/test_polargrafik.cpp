// Polar charts and airfoil pictures: pixels at the places the chart formulas give for hand-made data.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graphics/Polargrafik.h"
#include "graphics/Profilbild.h"

using namespace skavio;
using namespace skavio::grafik;

namespace {

constexpr int W = 1000, H = 500;
constexpr int L = W / 12, B = H / 20;  // margins: 83 and 25
constexpr double u = (W + H) / 50.0;   // 30

// One Reynolds number per entry of ca0, angles -2, 0, 2, 4: ca = ca0 + 0.1·alpha, cw 0.008 .. 0.011,
// cm from -0.12 to -0.02, clean flow (US = LS = 0).
std::unique_ptr<polartype> Polare(std::vector<float> ca0 = {0.0f}) {
  auto p = std::make_unique<polartype>();
  p->name = "TEST";
  p->reAnzahl = static_cast<int>(ca0.size());
  p->winkelAnzahl = 4;
  for (int j = 0; j < 4; ++j) p->winkel[j] = -2.0f + 2.0f * j;
  for (int i = 0; i < p->reAnzahl; ++i) {
    p->re[i] = 100000.0f * (i + 1);
    for (int j = 0; j < 4; ++j) {
      p->ca[i][j] = ca0[i] + 0.1f * p->winkel[j];
      p->cw[i][j] = 0.008f + 0.001f * j;
      p->cm[i][j] = -0.12f + (0.1f / 3.0f) * j;
      p->UT[i][j] = 0.5f;
      p->LT[i][j] = 0.4f;
    }
  }
  return p;
}

QImage Bild() {
  QImage b(W, H, QImage::Format_RGB32);
  b.fill(Qt::gray);
  return b;
}

QColor Farbe(const QImage& b, QPoint p) {
  return b.pixelColor(p);
}
bool Weiss(const QImage& b, QPoint p) {
  return b.pixel(p) == qRgb(255, 255, 255);
}
bool Schwarz(const QImage& b, int x, int y) {
  return b.pixel(x, y) == qRgb(0, 0, 0);
}
// A blue pixel at p or one of its eight neighbours (the middle of a sloping line is rounded).
bool BlauNahe(const QImage& b, QPoint p) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (b.pixel(p.x() + dx, p.y() + dy) == qRgb(0, 0, 255)) return true;
  return false;
}

}  // namespace

TEST(Polargrafik, AchsenbeschriftungMitDezimalpunkt) {
  struct {
    double wert;
    int stellen;
    const char* text;
  } faelle[] = {{0.5, 1, "0.5"},       {-1, 1, "-1.0"},       {0, 1, "0.0"},   {0.005, 3, "0.005"},
                {-0.025, 3, "-0.025"}, {-0.125, 3, "-0.125"}, {-10, 0, "-10"}, {5, 0, "5"}};
  for (const auto& f : faelle) EXPECT_EQ(Achsenbeschriftung(f.wert, f.stellen), f.text) << f.wert;
}

// ca from -0.43 to 1.27 gives the range -0.5 .. 1.4; the cw axis of scroll position 4 runs to 0.04.
TEST(Polargrafik, CdCaAchsenLiegenWoDieFormelnSagen) {
  auto p = Polare();
  p->ca[0][0] = -0.43f;
  p->ca[0][3] = 1.27f;
  for (int j = 0; j < 4; ++j) p->cw[0][j] = 0.05f;  // right of the cw range: the curve stays off the chart
  Polargrafik g;
  QImage b = Bild();
  g.Zeichne(EpplerDiagramm::CdCa, *p, {}, b);

  const double legende = 2 * 0.75 * u;  // one Reynolds number
  const float skalaY = static_cast<float>(-(H - 2 * B - legende) / (1.4 - -0.5));
  const int nullzeile = B - static_cast<int>(skalaY * 1.4 - legende);
  EXPECT_EQ(g.polarUrsprungY, nullzeile);
  EXPECT_EQ(g.polarUrsprungX, L);
  EXPECT_FLOAT_EQ(g.polarSkalaX, (W - 2 * L) / 0.04f);
  // x axis along the row of ca = 0 from column L to L + (W - 2L), nothing beyond
  for (int x = L; x <= L + (W - 2 * L); ++x) ASSERT_TRUE(Schwarz(b, x, nullzeile)) << x;
  EXPECT_TRUE(Weiss(b, {L + (W - 2 * L) + 1, nullzeile}));
  // y axis along column L from the row of -0.5 to the row of 1.4 (ends rounded)
  const int oben = static_cast<int>(std::nearbyint(skalaY * 1.4)) + nullzeile;
  const int unten = static_cast<int>(std::nearbyint(skalaY * -0.5)) + nullzeile;
  EXPECT_NEAR(unten, H - B, 1);  // ymin on the bottom margin
  for (int y = oben; y <= unten; ++y) ASSERT_TRUE(Schwarz(b, L, y)) << y;
  EXPECT_FALSE(Schwarz(b, L, oben - 1));
  // long tick at cw = 0.005 (k = 5) reaches trunc(0.5·u) below the axis, short one at 0.001 trunc(0.25·u)
  const int k5 = static_cast<int>(g.polarSkalaX * 0.005) + L,
            k1 = static_cast<int>(g.polarSkalaX * 0.001) + L;
  EXPECT_TRUE(Schwarz(b, k5, nullzeile + 15));
  EXPECT_TRUE(Schwarz(b, k1, nullzeile + 7));
  EXPECT_FALSE(Schwarz(b, k1, nullzeile + 9));
  // outside the frame nothing is drawn
  EXPECT_TRUE(Schwarz(b, 0, 0));
  EXPECT_TRUE(Schwarz(b, W - 1, H - 1));
}

// A polar running beyond "Graph CD-max" ends at the end of the cw axis: nothing of it in the margin.
TEST(Polargrafik, CdCaEndetAmAchsenende) {
  auto p = Polare();
  for (int j = 0; j < 4; ++j) p->cw[0][j] = 0.03f + 0.01f * j;  // 0.03 .. 0.06, the axis ends at 0.04
  Polargrafik g;
  QImage b = Bild();
  g.Zeichne(EpplerDiagramm::CdCa, *p, {}, b);
  const int ende = L + (W - 2 * L);
  int blauDavor = 0, blauDahinter = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (b.pixel(x, y) == qRgb(0, 0, 255)) ++(x <= ende ? blauDavor : blauDahinter);
  EXPECT_GT(blauDavor, 20);
  EXPECT_EQ(blauDahinter, 0);
}

// The cm axis grows downwards: the most negative moment is at the top.
TEST(Polargrafik, AlfaCmNegativsterWertOben) {
  auto p = Polare();
  Polargrafik g;
  QImage b = Bild();
  g.Zeichne(EpplerDiagramm::AlfaCm, *p, {}, b);
  // mmin = -0.125, mmax = 0.005; mmin lies the legend's room below the top margin, mmax on the bottom margin
  EXPECT_GT(g.polarSkalaY, 0);
  const double legende = 2 * 0.75 * u;
  EXPECT_NEAR(g.Pixel(0, -0.125).y(), B + legende, 1);
  EXPECT_NEAR(g.Pixel(0, 0.005).y(), H - B, 1);
  const QPoint oberstes = g.Pixel(-2, p->cm[0][0]), unterstes = g.Pixel(4, p->cm[0][3]);
  EXPECT_LT(oberstes.y(), unterstes.y());
  const int o = static_cast<int>(std::nearbyint(-0.15 * u));
  EXPECT_EQ(Farbe(b, oberstes + QPoint(o, o)), QColor(0, 0, 255));  // corner of its square
  // angles -2 .. 4 with 0: axis from -3 to 5 degrees
  EXPECT_EQ(g.polarUrsprungX, L - static_cast<int>(g.polarSkalaX * -3.0));
  EXPECT_FLOAT_EQ(g.polarSkalaX, (W - 2 * L) / 8.0f);
}

// Five Reynolds numbers: legend rows 0.75·u apart in blue, aqua, lime, red and black, the fifth on the
// row of the chart's top value.
TEST(Polargrafik, ReynoldsFarbenInDerLegende) {
  auto p = Polare({0.0f, 0.05f, 0.1f, 0.15f, 0.2f});
  Polargrafik g;
  QImage b = Bild();
  g.Zeichne(EpplerDiagramm::AlfaCa, *p, {}, b);
  const QColor farben[] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 0, 0}, {0, 0, 0}};
  // ca up to 0.6: ymax = 0.7; legend at the column of amin = -3
  const int yT = g.Pixel(0, 0.7).y(), xL = g.Pixel(-3, 0).x();
  const int mitte = (xL + 30 + 9 + xL + 30 + 81) / 2;
  for (int i = 1; i <= 5; ++i) {
    const int zeile = yT + static_cast<int>((5 - i) * (-0.75 * u));
    EXPECT_EQ(Farbe(b, {mitte, zeile}), farben[i - 1]) << i;
    EXPECT_EQ(SetzeReFarbe(i), farben[i - 1]);
  }
}

// A segment with an end at LS = 0.94 is hidden, and so is one with an end past the stall the analysis
// follows; 0.939 at both ends is drawn; hiding off draws all.
TEST(Polargrafik, TotalabloesungAusblenden) {
  struct {
    float ls;
    bool ausblenden, sichtbar, abriss = false;
  } faelle[] = {{0.94f, true, false}, {0.939f, true, true},      {0.94f, false, true},
                {1.0f, true, false},  {0.5f, true, false, true}, {0.5f, false, true, true}};
  for (auto art :
       {EpplerDiagramm::CdCa, EpplerDiagramm::AlfaCa, EpplerDiagramm::AlfaCm, EpplerDiagramm::UtLtCa})
    for (const auto& f : faelle) {
      auto p = Polare();
      p->winkelAnzahl = 2;
      p->LS[0][1] = f.ls;
      p->LS[0][0] = std::min(f.ls, 0.939f);
      p->abriss[0][1] = f.abriss ? 1 : 0;
      PolarAnzeige a;
      a.ausblenden = f.ausblenden;
      Polargrafik g;
      QImage b = Bild();
      g.Zeichne(art, *p, a, b);
      EXPECT_EQ(SegmentSichtbar(*p, 0, 0, f.ausblenden), f.sichtbar);
      const double x0 = art == EpplerDiagramm::CdCa ? p->cw[0][0] : art == EpplerDiagramm::UtLtCa ? 0.5 : -2;
      const double x1 = art == EpplerDiagramm::CdCa ? p->cw[0][1] : art == EpplerDiagramm::UtLtCa ? 0.5 : 0;
      const auto& y = art == EpplerDiagramm::AlfaCm ? p->cm : p->ca;
      const QPoint a0 = g.Pixel(x0, y[0][0]), a1 = g.Pixel(x1, y[0][1]);
      const QPoint mitte((a0.x() + a1.x()) / 2, (a0.y() + a1.y()) / 2);
      EXPECT_EQ(BlauNahe(b, mitte), f.sichtbar)
          << static_cast<int>(art) << " LS " << f.ls << " ausblenden " << f.ausblenden;
    }
}

// In Cd-Ca an end with a bubble flag has triangles instead of the square.
TEST(Polargrafik, BlasenDreieckeImCdCa) {
  struct {
    bool oben, unten;
  } faelle[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  const int c = static_cast<int>(std::nearbyint(0.2 * u));  // 6 pixels from the point to the apex
  const int o = static_cast<int>(std::nearbyint(-0.15 * u));
  for (const auto& f : faelle) {
    auto p = Polare();
    p->blaseOben[0][0] = f.oben;
    p->blaseUnten[0][0] = f.unten;
    Polargrafik g;
    QImage b = Bild();
    g.Zeichne(EpplerDiagramm::CdCa, *p, {}, b);
    const QPoint e = g.Pixel(p->cw[0][0], p->ca[0][0]);  // the next point lies right and above
    const QColor blau(0, 0, 255);
    EXPECT_EQ(Farbe(b, {e.x() + o, e.y() + o}) == blau, !f.oben && !f.unten);  // top left corner
    EXPECT_EQ(Farbe(b, {e.x(), e.y() - c}) == blau, f.oben);                   // apex up
    EXPECT_EQ(Farbe(b, {e.x(), e.y() + c}) == blau, f.unten);                  // apex down
    // the Alfa-Ca chart ignores the flags
    g.Zeichne(EpplerDiagramm::AlfaCa, *p, {}, b);
    const QPoint a = g.Pixel(p->winkel[0], p->ca[0][0]);
    EXPECT_EQ(Farbe(b, {a.x() + o, a.y() + o}), blau);
  }
}

TEST(Polargrafik, GeschwindigkeitsverteilungUndEinzelnerWinkel) {
  auto p = Polare();
  p->winkelAnzahl = 1;
  p->punktAnzahl = 3;
  p->punktX[0] = 1, p->punktX[1] = 0, p->punktX[2] = 1;
  p->geschwindigkeit[0][0] = 0.9f, p->geschwindigkeit[0][1] = 2.34f, p->geschwindigkeit[0][2] = 0.8f;
  Polargrafik g;
  QImage b = Bild();
  g.Zeichne(EpplerDiagramm::Geschwindigkeit, *p, {}, b);
  // V = 2.4 lies 0.75·u below the top margin, -0.1 on the bottom margin
  const float skalaY = static_cast<float>(-(H - 2 * B - 0.75 * u) / 2.5);
  EXPECT_FLOAT_EQ(g.polarSkalaY, skalaY);
  EXPECT_EQ(g.polarUrsprungY, B - static_cast<int>(skalaY * 2.4 - 0.75 * u));
  EXPECT_TRUE(Schwarz(b, g.Pixel(0, 2.34).x(), g.Pixel(0, 2.34).y()));
  // a single angle: axes, but no polar curve
  for (auto art : {EpplerDiagramm::CdCa, EpplerDiagramm::AlfaCa}) {
    b = Bild();
    g.Zeichne(art, *p, {}, b);
    const QPoint e =
        art == EpplerDiagramm::CdCa ? g.Pixel(p->cw[0][0], p->ca[0][0]) : g.Pixel(-2, p->ca[0][0]);
    EXPECT_TRUE(Weiss(b, {e.x() + 2, e.y() - 3}));
  }
}

TEST(Polargrafik, AblesungUndMauskreuz) {
  Polargrafik g;
  EXPECT_FALSE(g.Ablesen(EpplerDiagramm::CdCa, 100, 100));  // before any chart
  auto p = Polare();
  QImage b = Bild();
  g.Zeichne(EpplerDiagramm::AlfaCa, *p, {}, b);
  const QPoint pt = g.Pixel(2.0, 0.3);
  const auto a = g.Ablesen(EpplerDiagramm::AlfaCa, pt.x(), pt.y());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->x.substr(0, 8), "Alpha = ");
  EXPECT_EQ(a->x.size(), 16u);  // 8 characters, 3 decimals
  EXPECT_NEAR(std::stod(a->x.substr(8)), 2.0, 1.0 / g.polarSkalaX);
  EXPECT_EQ(a->y.substr(0, 5), "Ca = ");
  EXPECT_NEAR(std::stod(a->y.substr(5)), 0.3, 1.0 / -g.polarSkalaY);
  EXPECT_EQ(a->y.size(), 13u);

  const QImage vorher = b;
  g.ZeichneMausKreuz(b, 300, 200, true);
  EXPECT_TRUE(g.polarKreuzSichtbar);
  EXPECT_NE(b.pixel(10, 200), vorher.pixel(10, 200));
  g.ZeichneMausKreuz(b, 310, 210, false);  // cross switched off: the old one is wiped
  EXPECT_FALSE(g.polarKreuzSichtbar);
  EXPECT_EQ(b, vorher);
}

TEST(Profilbild, KonturUndKlappenausschlag) {
  TAirfoil dreieck;
  for (TCoord c : {TCoord{1, 0}, TCoord{0.5, 0.1}, TCoord{0, 0}, TCoord{1, -0.05}}) dreieck.Add(c);
  QImage b(220, 100, QImage::Format_RGB32);
  ZeichneProfilBild(dreieck, b, Qt::black, true);
  const int s = 200, mitte = 50;
  EXPECT_TRUE(Schwarz(b, 10 + s / 2, mitte - 20));  // (0.5, 0.1)
  EXPECT_TRUE(Schwarz(b, 0, 0));                    // frame
  EXPECT_TRUE(Weiss(b, {100, 10}));

  // A symmetric airfoil: a positive deflection turns the trailing edge down, a negative one up.
  TAirfoil profil;
  for (int k = 0; k <= 40; ++k) {
    const double x = 1 - k / 40.0;
    profil.Add({x, 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                          0.1015 * x * x * x * x)});
  }
  for (int k = 39; k >= 0; --k) profil.Add({profil.Coords()[k].X, -profil.Coords()[k].Y});
  profil.Name = "NACA 0012";
  for (float ausschlag : {20.0f, -20.0f}) {
    Klappenvorschau v;
    v.ausschlag = ausschlag;
    v.klappenLaenge = 25;
    v.original = false;
    QImage k(420, 200, QImage::Format_RGB32);
    ZeichneKlappenvorschau(profil, v, k);
    // the trailing edge of a 25 % flap turned by 20 degrees: 0.25·sin 20° = 0.0855 chords off the chord line
    const int spalte = 10 + static_cast<int>(400 * (0.75 + 0.25 * std::cos(20 / 57.3)));
    const int zeile = 100 + static_cast<int>(std::copysign(400 * 0.25 * std::sin(20 / 57.3), ausschlag));
    bool gefunden = false;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) gefunden = gefunden || Schwarz(k, spalte + dx, zeile + dy);
    EXPECT_TRUE(gefunden) << ausschlag;
    EXPECT_TRUE(Weiss(k, {409, 100})) << ausschlag;  // where the undeflected trailing edge would be
  }
}

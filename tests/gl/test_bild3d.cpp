// The 3D picture with a real OpenGL context (Mesa under Xvfb): what the wing looks like from above and
// from the tip, wire frame against filled faces, the background colour.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "Testfluegel3D.h"
#include "graphics/Bild3D.h"
#include "graphics/Zeichne3D.h"

namespace skavio::grafik {
namespace {

using test::Rechteckfluegel;

// Bounding box of the pixels that differ clearly from the background.
struct Umriss {
  int links = 1 << 30, rechts = -1, oben = 1 << 30, unten = -1;
  int Breite() const { return rechts - links + 1; }
  int Hoehe() const { return unten - oben + 1; }
};

bool IstHintergrund(QRgb p, QRgb h, int toleranz = 8) {
  return std::abs(qRed(p) - qRed(h)) <= toleranz && std::abs(qGreen(p) - qGreen(h)) <= toleranz &&
         std::abs(qBlue(p) - qBlue(h)) <= toleranz;
}

Umriss UmrissVon(const QImage& b, QRgb h) {
  Umriss u;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (!IstHintergrund(b.pixel(x, y), h)) {
        u.links = std::min(u.links, x);
        u.rechts = std::max(u.rechts, x);
        u.oben = std::min(u.oben, y);
        u.unten = std::max(u.unten, y);
      }
  return u;
}

class Bild3DTest : public ::testing::Test {
 protected:
  QImage Zeichne(Szene3D& s, int w, int h) {
    std::string fehler;
    auto b = Bild3D::Erzeuge(w, h, fehler);
    if (!b) ADD_FAILURE() << fehler;
    return b ? b->Bild(s) : QImage();
  }
  // A rectangular wing, span 1 m, seen from distance abstand.
  Szene3D Szene(float tiefe, float dicke, float abstand, Ansicht3D drehung) {
    const auto z = Rechteckfluegel({-0.5f, 0.5f}, tiefe, 0.0f, dicke);
    Szene3D s;
    s.fluegelFarbe = RGB3D(0, 0, 200);
    BaueFluegelmodell(z.fluegelliste, true, s.fluegelFarbe, s.modell3D);
    s.ansicht = drehung;
    s.ansicht.abstandZ = -abstand;
    return s;
  }
};

Ansicht3D Drehung(float x, float y, float z) {
  Ansicht3D a;
  a.drehungX = x;
  a.drehungY = y;
  a.drehungZ = z;
  return a;
}

// Seen from above (turned 90 degrees about x) the outline is the planform: span 1 m, chord 0.25 m.
// Distance 3 m, 30 degrees opening: 1.608 m over 600 rows, so the span takes about 373 rows.
TEST_F(Bild3DTest, VonObenDerGrundriss) {
  Szene3D s = Szene(0.25f, 1.0f, 3.0f, Drehung(90, 0, 0));
  const QImage b = Zeichne(s, 600, 600);
  ASSERT_FALSE(b.isNull());
  const Umriss u = UmrissVon(b, qRgb(255, 255, 255));
  ASSERT_GT(u.Breite(), 0);
  EXPECT_NEAR(static_cast<double>(u.Hoehe()) / u.Breite(), 4.0, 4.0 * 0.03);
  EXPECT_NEAR(u.Hoehe(), 600.0 / (2 * 3.0 * std::tan(15.0 / 57.29578)), 6.0);
  // centred: the wing model is shifted by half its chord
  EXPECT_NEAR((u.links + u.rechts) / 2.0, 299.5, 2.0);
  EXPECT_NEAR((u.oben + u.unten) / 2.0, 299.5, 2.0);
}

// From the tip (no rotation) the outline is the airfoil of the near tip: the plate made 14.5 % thick.
TEST_F(Bild3DTest, VonDerSpitzeDasProfil) {
  const auto z = Rechteckfluegel({-0.05f, 0.05f}, 0.5f, 0.0f, 5.0f);
  Szene3D s;
  BaueFluegelmodell(z.fluegelliste, true, s.fluegelFarbe, s.modell3D);
  s.ansicht = Drehung(0, 0, 0);
  s.ansicht.abstandZ = -2.0f;
  const QImage b = Zeichne(s, 800, 800);
  const Umriss u = UmrissVon(b, qRgb(255, 255, 255));
  ASSERT_GT(u.Breite(), 100);
  EXPECT_NEAR(static_cast<double>(u.Hoehe()) / u.Breite(), 0.145, 0.145 * 0.05);
}

// Shifting by a mouse drag moves the picture of the wing by as many pixels as the mouse moved.
TEST_F(Bild3DTest, VerschiebenFolgtDerMaus) {
  Szene3D s = Szene(0.25f, 1.0f, 3.0f, Drehung(90, 0, 0));
  const Umriss vorher = UmrissVon(Zeichne(s, 600, 600), qRgb(255, 255, 255));
  Verschieben(s.ansicht, 100, -40, 600, Licht3D::oeffnungswinkel);
  const Umriss nachher = UmrissVon(Zeichne(s, 600, 600), qRgb(255, 255, 255));
  EXPECT_NEAR((nachher.links + nachher.rechts) - (vorher.links + vorher.rechts), 2 * 100, 4);
  EXPECT_NEAR((nachher.oben + nachher.unten) - (vorher.oben + vorher.unten), 2 * -40, 4);
}

// Wire frame: the faces are filled in the background colour and only their edges drawn, so inside the
// outline much of the picture is background; filled faces leave none.
TEST_F(Bild3DTest, GitterLaesstHintergrundSehen) {
  const QRgb weiss = qRgb(255, 255, 255);
  auto innenHintergrund = [&](bool gitter) {
    Szene3D s = Szene(0.5f, 1.0f, 3.0f, Drehung(90, 0, 0));
    if (gitter) s.modell3D.SetzeDarstellung(Darstellungsart::Gitter);
    const QImage b = Zeichne(s, 600, 600);
    const Umriss u = UmrissVon(b, weiss);
    int frei = 0, alle = 0;
    for (int y = u.oben + 5; y <= u.unten - 5; ++y)
      for (int x = u.links + 5; x <= u.rechts - 5; ++x) {
        ++alle;
        frei += IstHintergrund(b.pixel(x, y), weiss, 0);
      }
    return static_cast<double>(frei) / std::max(alle, 1);
  };
  EXPECT_GT(innenHintergrund(true), 0.3);
  EXPECT_LT(innenHintergrund(false), 0.005);
}

// No face is lit into the background: seen from any side, a wing of any colour stands out from a
// white background. Lit head-on a face gets at most 0.85 of its colour plus 0.06 (Licht3D), so white
// stays at 232 of 255 and grey 120 at 117.
TEST_F(Bild3DTest, KeineFlaecheWieDerHintergrund) {
  const QRgb weiss = qRgb(255, 255, 255);
  for (const Farbe3D farbe :
       {RGB3D(120, 120, 120), RGB3D(255, 255, 255), RGB3D(230, 230, 200), RGB3D(0, 0, 200)})
    for (const Ansicht3D drehung :
         {Drehung(90, 0, 0), Drehung(-90, 0, 0), Drehung(20, 20, 0), Drehung(60, 0, 30)}) {
      Szene3D s = Szene(0.25f, 1.0f, 3.0f, drehung);
      s.fluegelFarbe = farbe;
      BaueFluegelmodell(Rechteckfluegel({-0.5f, 0.5f}, 0.25f, 0.0f, 1.0f).fluegelliste, true, s.fluegelFarbe,
                        s.modell3D);
      const QImage b = Zeichne(s, 300, 300);
      const QRgb mitte = b.pixel(150, 150);  // the middle of the wing
      EXPECT_FALSE(IstHintergrund(mitte, weiss, 12))
          << std::hex << farbe << " " << drehung.drehungX << " " << qRed(mitte) << "," << qGreen(mitte);
      EXPECT_LE(qRed(mitte), 240) << std::hex << farbe << " " << drehung.drehungX;
    }
  // head-on from above, the grey of the start: 0.85 x 120 + 0.06 x 255 = 117
  Szene3D s = Szene(0.25f, 1.0f, 3.0f, Drehung(90, 0, 0));
  s.fluegelFarbe = RGB3D(120, 120, 120);
  BaueFluegelmodell(Rechteckfluegel({-0.5f, 0.5f}, 0.25f, 0.0f, 1.0f).fluegelliste, true, s.fluegelFarbe,
                    s.modell3D);
  EXPECT_NEAR(qRed(Zeichne(s, 300, 300).pixel(150, 150)), 117, 6);
}

// The background colour fills the corners; the wing colour reaches the faces.
TEST_F(Bild3DTest, FarbenVonHintergrundUndFluegel) {
  const auto z = Rechteckfluegel({-0.5f, 0.5f}, 0.25f);
  Szene3D s;
  s.hintergrundFarbe = AlsFarbeGL(RGB3D(10, 200, 30));
  s.fluegelFarbe = RGB3D(255, 0, 0);
  BaueFluegelmodell(z.fluegelliste, true, s.fluegelFarbe, s.modell3D);
  s.ansicht.abstandZ = StartAbstand(1.0f);
  const QImage b = Zeichne(s, 400, 300);
  for (QPoint p : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 299), QPoint(399, 299)})
    EXPECT_TRUE(IstHintergrund(b.pixel(p), qRgb(10, 200, 30), 1)) << p.x() << "," << p.y();
  const QRgb mitte = b.pixel(200, 150);
  EXPECT_GT(qRed(mitte), 100);
  EXPECT_LT(qGreen(mitte), 10);
  EXPECT_LT(qBlue(mitte), 10);
}

// The wire frame collected into two batches gives the picture of the face-by-face drawing.
TEST_F(Bild3DTest, GitterGesammeltWieEinzeln) {
  Szene3D s = Szene(0.4f, 3.0f, 2.5f, Drehung(30, 40, 0));
  s.modell3D.SetzeDarstellung(Darstellungsart::Gitter);
  std::string fehler;
  auto b = Bild3D::Erzeuge(500, 400, fehler);
  ASSERT_TRUE(b) << fehler;
  const QImage gesammelt = b->Bild(s), einzeln = b->Bild(s, true);
  int anders = 0, kante = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 500; ++x) {
      anders += gesammelt.pixel(x, y) != einzeln.pixel(x, y);
      kante += !IstHintergrund(einzeln.pixel(x, y), qRgb(255, 255, 255));
    }
  EXPECT_GT(kante, 2000);
  EXPECT_LE(anders, kante / 200);
}

}  // namespace
}  // namespace skavio::grafik

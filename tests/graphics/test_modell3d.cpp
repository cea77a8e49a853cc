// The 3D wing model without any OpenGL: geometry from the wing table, normals, face numbers, the order
// of the drawing calls, and the view changes of the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Testfluegel3D.h"
#include "graphics/Ansicht3D.h"
#include "graphics/T_Baugruppe.h"

namespace skavio::grafik {
namespace {

using test::Rechteckfluegel;

// Writes down the calls as short words, and the polygons with their colours.
class Mitschrift : public Zeichner3D {
 public:
  std::vector<std::string> aufrufe;
  std::vector<std::optional<Farbe3D>> polygonfarben;
  int polygone = 0;

  void Einheitsmatrix() override { aufrufe.push_back("identity"); }
  void Verschiebe(float x, float y, float z) override {
    aufrufe.push_back("translate " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
  }
  void Drehe(float g, float x, float y, float z) override {
    aufrufe.push_back("rotate " + std::to_string(g) + " " + std::to_string(x) + std::to_string(y) +
                      std::to_string(z));
  }
  void Name(std::uint16_t) override { aufrufe.push_back("name"); }
  void Polygonmodus(Darstellungsart a) override {
    aufrufe.push_back(a == Darstellungsart::Gefuellt ? "fill"
                      : a == Darstellungsart::Gitter ? "line"
                                                     : "point");
  }
  void Beidseitig(bool b) override { aufrufe.push_back(b ? "nocull" : "cull"); }
  void PolygonversatzAn(float f, float e) override {
    aufrufe.push_back("offset " + std::to_string(f) + " " + std::to_string(e));
  }
  void PolygonversatzAus() override { aufrufe.push_back("nooffset"); }
  void Polygon(const Vektor3&, const std::vector<TPunkt3D>&, std::optional<Farbe3D> farbe) override {
    aufrufe.push_back("polygon");
    polygonfarben.push_back(farbe);
    ++polygone;
  }
  void PolygonInHintergrundfarbe(const Vektor3&, const std::vector<TPunkt3D>&) override {
    aufrufe.push_back("background polygon");
  }
};

TEST(Modell3D, SixtyFacesPerSegment) {
  struct Fall {
    std::vector<float> ys;
    size_t flaechen;
  };
  // 60 faces per segment and 30 closing each tip
  for (const Fall& f : {Fall{{-0.5f, 0.5f}, 120}, Fall{{-1, -0.5f, 0, 0.5f, 1}, 300}}) {
    const auto z = Rechteckfluegel(f.ys, 0.3f);
    TBaugruppe m;
    BaueFluegelmodell(z.fluegelliste, true, RGB3D(1, 2, 3), m);
    ASSERT_EQ(m.Bauteile.size(), 1u);
    EXPECT_EQ(m.Bauteile[0].Flaechen.size(), f.flaechen);
    for (const auto& fl : m.Bauteile[0].Flaechen) {
      EXPECT_EQ(fl.Punktzahl(), 4);
      EXPECT_EQ(fl.Punkte[0].Farbe, RGB3D(1, 2, 3));
      EXPECT_EQ(fl.Darstellung, Darstellungsart::Gefuellt);
    }
  }
}

TEST(Modell3D, CornersFollowTheTable) {
  const auto z = Rechteckfluegel({-0.5f, 0.0f, 0.5f}, 0.3f);
  // Row 3 is the station at y = 0.5: its span position is Z = -0.5.
  const TPunkt3D hinterkante = Fluegelpunkt(z.fluegelliste, 3, FL::ErsterPunkt);
  EXPECT_FLOAT_EQ(hinterkante.Z, -0.5f);
  EXPECT_FLOAT_EQ(hinterkante.X, 0.3f);  // x/c = 1 at the first airfoil column
  EXPECT_FLOAT_EQ(hinterkante.Y, 0.0f);  // untwisted: the trailing edge stays at y/c = 0
  // Column 9 + 20 is x/c = 0.25 on the upper surface, y/c = 0.0145.
  const TPunkt3D oben = Fluegelpunkt(z.fluegelliste, 1, FL::ErsterPunkt + 20);
  EXPECT_FLOAT_EQ(oben.X, 0.3f * 0.25f);
  EXPECT_FLOAT_EQ(oben.Y, 0.3f * 0.0145f);
  EXPECT_FLOAT_EQ(oben.Z, 0.5f);
}

TEST(Modell3D, ChordAngleShearsAboutTheLeadingEdge) {
  const auto z = Rechteckfluegel({-0.5f, 0.5f}, 0.3f, 10.0f);
  const TPunkt3D hinterkante = Fluegelpunkt(z.fluegelliste, 1, FL::ErsterPunkt);
  EXPECT_NEAR(hinterkante.Y, -0.3 * std::sin(10.0 / 57.3), 1e-6);
  EXPECT_FLOAT_EQ(hinterkante.X, 0.3f);  // shear only: x unchanged
  const TPunkt3D nase = Fluegelpunkt(z.fluegelliste, 1, FL::ErsterPunkt + 30);
  EXPECT_FLOAT_EQ(nase.Y, 0.0f);
}

// The dihedral height of column 2 lifts the section; a flap of 30 % turned down 20 degrees about its
// hinge at 70 % of the chord: the trailing edge at x/c = 0.7 + 0.3 cos 20 = 0.98191, y/c = -0.3 sin 20
// = -0.10261.
TEST(Modell3D, VFormUndKlappen) {
  auto z = Rechteckfluegel({-0.5f, 0.0f, 0.5f}, 0.3f);
  z.fluegelliste.setzeZelle(FL::Z, 3, "0,1");
  const TPunkt3D spitze = Fluegelpunkt(z.fluegelliste, 3, FL::ErsterPunkt);
  EXPECT_FLOAT_EQ(spitze.Y, 0.1f);
  EXPECT_FLOAT_EQ(spitze.X, 0.3f);

  z.klappenliste.setzeZeilenzahl(3);
  for (int r : {1, 2}) {
    z.klappenliste.setzeZelle(KL::YL, r, r == 1 ? "-0,5" : "0");
    z.klappenliste.setzeZelle(KL::YR, r, r == 1 ? "0" : "0,5");
    z.klappenliste.setzeZelle(KL::TL, r, "30");
    z.klappenliste.setzeZelle(KL::TR, r, "30");
    z.klappenliste.setzeZelle(KL::Beta, r, r == 1 ? "0" : "20");
  }
  const Klappe3D k = KlappeBei(z.klappenliste, 0.25f, 0.5f);
  EXPECT_FLOAT_EQ(k.tiefeProzent, 30.0f);
  EXPECT_FLOAT_EQ(k.beta, 20.0f);
  const TPunkt3D hinterkante = Fluegelpunkt(z.fluegelliste, 1, FL::ErsterPunkt, k);
  EXPECT_NEAR(hinterkante.X, 0.3 * 0.98191, 1e-5);
  EXPECT_NEAR(hinterkante.Y, 0.3 * -0.10261, 1e-5);
  const TPunkt3D nase = Fluegelpunkt(z.fluegelliste, 1, FL::ErsterPunkt + 30, k);
  EXPECT_FLOAT_EQ(nase.X, 0.0f);  // ahead of the hinge nothing moves

  // in the model: at the root station (no dihedral there) the deflected segment's trailing edge
  // is down by the flap alone
  TBaugruppe m;
  BaueFluegelmodell(z.fluegelliste, true, 0, m, &z.klappenliste);
  float tiefsteKante = 0.0f;
  for (const auto& f : m.Bauteile[0].Flaechen)
    for (const auto& p : f.Punkte)
      if (std::fabs(p.Z) < 0.01f) tiefsteKante = std::min(tiefsteKante, p.Y);
  EXPECT_NEAR(tiefsteKante, 0.3 * -0.10261, 1e-4);
}

// Both tips are closed: 30 faces each in the plane of the tip section, together as large as the section.
TEST(Modell3D, GeschlosseneSpitzen) {
  const auto z = Rechteckfluegel({-0.5f, 0.5f}, 0.3f, 0.0f, 5.0f);
  TBaugruppe m;
  BaueFluegelmodell(z.fluegelliste, true, 0, m);
  int links = 0, rechts = 0;
  for (const auto& f : m.Bauteile[0].Flaechen) {
    bool alleLinks = true, alleRechts = true;
    for (const auto& p : f.Punkte) {
      alleLinks = alleLinks && p.Z == 0.5f;
      alleRechts = alleRechts && p.Z == -0.5f;
    }
    links += alleLinks;
    rechts += alleRechts;
  }
  EXPECT_EQ(links, 30);
  EXPECT_EQ(rechts, 30);
}

TEST(Modell3D, WingIsCentredAlongX) {
  auto z = Rechteckfluegel({-0.5f, 0.0f, 0.5f}, 0.3f);
  TBaugruppe m;
  BaueFluegelmodell(z.fluegelliste, true, 0, m);
  EXPECT_FLOAT_EQ(m.Bauteile[0].Position.X, -0.15f);
  // Swept tips: leading edge at 0.2, chord 0.2 there -> x runs 0..0.4.
  z.fluegelliste.setzeZelle(FL::X, 1, "0,2");
  z.fluegelliste.setzeZelle(FL::X, 3, "0,2");
  z.fluegelliste.setzeZelle(FL::Tiefe, 1, "0,2");
  z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,2");
  BaueFluegelmodell(z.fluegelliste, true, 0, m);
  EXPECT_FLOAT_EQ(m.Bauteile[0].Position.X, -0.2f);
}

TEST(Modell3D, WithoutWingTheModelStays) {
  auto z = Rechteckfluegel({-0.5f, 0.5f}, 0.3f);
  TBaugruppe m;
  BaueFluegelmodell(z.fluegelliste, true, 0, m);
  BaueFluegelmodell(z.fluegelliste, false, 0, m);
  EXPECT_EQ(m.Bauteile[0].Flaechen.size(), 120u);
}

TEST(Modell3D, Normals) {
  TFlaeche f;
  f.SetzePunkt(0, 0, 0, 0);
  f.SetzePunkt(1, 2, 0, 0);
  f.SetzePunkt(2, 2, 0, 2);
  f.SetzePunkt(3, 0, 0, 2);
  f.SetzePunkt(4, 9, 9, 9);  // no fifth corner: ignored
  f.BerechneNormale();
  // a = P0 - P1 = (-2, 0, 0), b = P1 - P2 = (0, 0, -2): a x b = (0, -4, 0), unit (0, -1, 0).
  EXPECT_FLOAT_EQ(f.Normale.X, 0.0f);
  EXPECT_FLOAT_EQ(f.Normale.Y, -1.0f);
  EXPECT_FLOAT_EQ(f.Normale.Z, 0.0f);

  // Two equal corners among the first three: no direction, normal (0, 0, 0), the face is still drawn.
  f.SetzePunkt(1, 0, 0, 0);
  f.BerechneNormale();
  EXPECT_EQ(f.Normale.X, 0.0f);
  EXPECT_EQ(f.Normale.Y, 0.0f);
  EXPECT_EQ(f.Normale.Z, 0.0f);
  Mitschrift m;
  f.Zeichnen(m, std::nullopt);
  EXPECT_EQ(m.polygone, 1);

  TFlaeche zwei;
  zwei.Punkte.resize(2);
  zwei.BerechneNormale();
  EXPECT_EQ(zwei.Normale.Y, 0.0f);
  zwei.Punkte.clear();
  EXPECT_FALSE(zwei.SetzeFarbe(5));
  EXPECT_TRUE(f.SetzeFarbe(5));
}

TEST(Modell3D, FaceNumbersWrapAt65535) {
  TFlaeche erste;
  std::uint16_t vorige = erste.Nummer;
  while (FlaechenZaehler() != 65535) {
    TFlaeche f;
    ASSERT_EQ(f.Nummer, static_cast<std::uint16_t>(vorige + 1));
    vorige = f.Nummer;
  }
  TFlaeche nach;
  EXPECT_EQ(nach.Nummer, 0);
  TFlaeche naechste;
  EXPECT_EQ(naechste.Nummer, 1);
}

TEST(Modell3D, WireFrameIsFilledInBackgroundThenOutlined) {
  TFlaeche f;
  f.Darstellung = Darstellungsart::Gitter;
  Mitschrift m;
  f.Zeichnen(m, RGB3D(10, 20, 30));
  const std::vector<std::string> erwartet{
      "name",     "line", "nocull", "offset 1.000000 1.000000", "fill", "background polygon",
      "nooffset", "line", "polygon"};
  EXPECT_EQ(m.aufrufe, erwartet);
  EXPECT_EQ(m.polygonfarben.back(), RGB3D(10, 20, 30));

  // Points and invisible faces draw nothing.
  f.Darstellung = Darstellungsart::Punkte;
  Mitschrift p;
  f.Zeichnen(p, std::nullopt);
  f.Darstellung = Darstellungsart::Gefuellt;
  f.Sichtbar = false;
  f.Zeichnen(p, std::nullopt);
  EXPECT_EQ(p.polygone, 0);
}

TEST(Modell3D, PartsDrawInTheirOwnColourAndUndoTheirShift) {
  const auto z = Rechteckfluegel({-0.5f, 0.5f}, 0.3f);
  TBaugruppe g;
  BaueFluegelmodell(z.fluegelliste, true, RGB3D(120, 120, 120), g);
  g.Position = {1, 2, -3};
  g.Drehung = {20, 30, 0};
  Mitschrift m;
  g.Zeichnen(m);
  ASSERT_GE(m.aufrufe.size(), 5u);
  EXPECT_EQ(m.aufrufe[0], "identity");
  EXPECT_EQ(m.aufrufe[1], "translate 1.000000 2.000000 -3.000000");
  EXPECT_EQ(m.aufrufe[2], "rotate 20.000000 1.0000000.0000000.000000");
  EXPECT_EQ(m.aufrufe[3], "rotate 30.000000 0.0000001.0000000.000000");
  EXPECT_EQ(m.aufrufe[5], "translate -0.150000 0.000000 0.000000");  // the part's centring
  EXPECT_EQ(m.polygone, 120);                         // 60 surface faces and 2 x 30 closing the tips
  EXPECT_FALSE(m.polygonfarben.front().has_value());  // corner colours
  EXPECT_EQ(m.aufrufe[m.aufrufe.size() - 4], "translate 0.150000 -0.000000 -0.000000");

  g.Bauteile[0].EigeneFarbe = true;
  g.Bauteile[0].Farbe = RGB3D(255, 0, 0);
  Mitschrift rot;
  g.Zeichnen(rot);
  EXPECT_EQ(rot.polygonfarben.front(), RGB3D(255, 0, 0));

  g.Bauteile[0].Sichtbar = false;
  Mitschrift aus;
  g.Zeichnen(aus);
  EXPECT_EQ(aus.polygone, 0);
  EXPECT_EQ(g.BauteilNr(1), nullptr);
  EXPECT_EQ(g.Bauteile[0].FlaecheNr(120), nullptr);
  EXPECT_EQ(g.Bauteile[0].FlaecheNr(-1), nullptr);
  EXPECT_NE(g.Bauteile[0].FlaecheNr(119), nullptr);
}

TEST(Modell3D, NewColourBringsFilledFacesBack) {
  const auto z = Rechteckfluegel({-0.5f, 0.5f}, 0.3f);
  Szene3D s;
  BaueFluegelmodell(z.fluegelliste, true, s.fluegelFarbe, s.modell3D);
  s.modell3D.SetzeDarstellung(Darstellungsart::Gitter);
  EXPECT_EQ(s.modell3D.Bauteile[0].Flaechen[7].Darstellung, Darstellungsart::Gitter);
  s.fluegelFarbe = RGB3D(0, 0, 255);
  BaueFluegelmodell(z.fluegelliste, true, s.fluegelFarbe, s.modell3D);
  EXPECT_EQ(s.modell3D.Bauteile[0].Flaechen[7].Darstellung, Darstellungsart::Gefuellt);
  EXPECT_EQ(s.modell3D.Bauteile[0].Flaechen[7].Punkte[2].Farbe, RGB3D(0, 0, 255));
}

TEST(Modell3D, ColoursForOpenGL) {
  EXPECT_EQ(AlsFarbeGL(RGB3D(255, 0, 51)), (FarbeGL{1.0f, 0.0f, 0.2f}));
  EXPECT_EQ(RGB3D(120, 120, 120), 0x787878u);
  EXPECT_EQ(RGB3D(1, 2, 3), 0x030201u);
}

TEST(Ansicht3D, MouseChangesTheView) {
  Ansicht3D a;
  a.drehungX = 300;
  Drehen(a, 0, 400);  // one jump of 400 pixels downwards: past 359, so back to 0
  EXPECT_FLOAT_EQ(a.drehungX, 0.0f);
  EXPECT_FLOAT_EQ(a.drehungY, 20.0f);
  Ansicht3D schritte;
  schritte.drehungX = 300;
  for (int i = 0; i < 400; ++i) {
    Drehen(schritte, 0, 1);
    ASSERT_GE(schritte.drehungX, 0.0f);
    ASSERT_LE(schritte.drehungX, 359.0f);
  }
  // 59 steps up to 359, the 60th gives 0, 340 more
  EXPECT_FLOAT_EQ(schritte.drehungX, 340.0f);
  Drehen(schritte, -20, 0);
  EXPECT_FLOAT_EQ(schritte.drehungY, 0.0f);
  Drehen(schritte, -1, 0);  // below 0 wraps to the top
  EXPECT_FLOAT_EQ(schritte.drehungY, 359.0f);

  Ansicht3D z;
  Zoomen(z, 120);
  EXPECT_FLOAT_EQ(z.abstandZ, -10.0f + 0.24f);
  Verschieben(z, 50, 20);
  EXPECT_FLOAT_EQ(z.verschiebungX, 0.5f);
  EXPECT_FLOAT_EQ(z.verschiebungY, -0.2f);
  EXPECT_FLOAT_EQ(StartAbstand(2.0f), -3.0f);
}

TEST(Ansicht3D, SuggestedPictureNames) {
  EXPECT_EQ(VorgeschlagenerBildname("/home/u/Flieger.flg", ".BMP", "/prog"), "/home/u/Flieger.BMP");
  EXPECT_EQ(VorgeschlagenerBildname("/home/u/Flieger.flg", ".JPG", "/prog"), "/home/u/Flieger.JPG");
  // Before any wing file: the name a new wing has.
  EXPECT_EQ(VorgeschlagenerBildname(Fluegelzustand{}.fluegelDatei, ".BMP", "/prog"), "/prog/noname.BMP");
  EXPECT_EQ(VorgeschlagenerBildname("a.flg", ".JPG", "/prog"), "/prog/a.JPG");
}

}  // namespace
}  // namespace skavio::grafik

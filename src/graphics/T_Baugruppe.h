// The 3D wing as a small scene tree: an assembly (TBaugruppe) holds parts (TBauteil), a part holds
// faces (TFlaeche), a face holds its corners (TPunkt3D). Each level translates and rotates what it
// holds and draws itself through the Zeichner3D interface, so the same model is drawn by OpenGL in the
// 3D window and off screen, and is checked in tests by a recording drawer. No OpenGL in here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "wing/Zelltabelle.h"

namespace skavio::grafik {

// Colours as the 3D model keeps them: 0x00BBGGRR (red in the lowest byte).
using Farbe3D = std::uint32_t;
constexpr Farbe3D RGB3D(int r, int g, int b) {
  return static_cast<Farbe3D>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

struct FarbeGL {
  float r = 0, g = 0, b = 0;
  bool operator==(const FarbeGL&) const = default;
};
// r = (c and 255)/255, g = ((c shr 8) and 255)/255, b = ((c shr 16) and 255)/255.
FarbeGL AlsFarbeGL(Farbe3D c);

struct TPunkt3D {
  Farbe3D Farbe = 0;
  float X = 0, Y = 0, Z = 0;
};

struct Vektor3 {
  float X = 0, Y = 0, Z = 0;
};

// How a face is drawn.
enum class Darstellungsart : std::uint8_t { Gefuellt = 1, Gitter = 2, Punkte = 3 };

// What the model needs from whoever draws it: the OpenGL 1.1 calls it makes, one to one.
class Zeichner3D {
 public:
  virtual ~Zeichner3D() = default;
  virtual void Einheitsmatrix() = 0;                                 // glLoadIdentity
  virtual void Verschiebe(float x, float y, float z) = 0;            // glTranslatef
  virtual void Drehe(float grad, float x, float y, float z) = 0;     // glRotatef
  virtual void Name(std::uint16_t nummer) = 0;                       // glLoadName
  virtual void Polygonmodus(Darstellungsart art) = 0;                // glPolygonMode, front and back
  virtual void Beidseitig(bool beidseitig) = 0;                      // culling off (true) or on
  virtual void PolygonversatzAn(float faktor, float einheiten) = 0;  // polygon offset fill on, with these
  virtual void PolygonversatzAus() = 0;
  // glBegin(GL_POLYGON), glNormal3f, per corner glColor3f and glVertex3f, glEnd. farbe set: every
  // corner in this colour, else in its own.
  virtual void Polygon(const Vektor3& normale, const std::vector<TPunkt3D>& punkte,
                       std::optional<Farbe3D> farbe) = 0;
  // The same polygon with every corner in the background colour (hidden-line fill of the wire frame).
  virtual void PolygonInHintergrundfarbe(const Vektor3& normale, const std::vector<TPunkt3D>& punkte) = 0;
};

// Program-wide face number: incremented before each new face takes it; wraps at 65535.
std::uint16_t FlaechenZaehler();

class TFlaeche {
 public:
  TFlaeche();  // four corners at the origin, the next face number

  bool Sichtbar = true;
  std::uint16_t Nummer = 0;
  Darstellungsart Darstellung = Darstellungsart::Gefuellt;
  Vektor3 Normale;
  bool Beidseitig = true;
  std::vector<TPunkt3D> Punkte;

  int Punktzahl() const { return static_cast<int>(Punkte.size()); }
  void SetzePunkt(int i, float x, float y, float z);  // ignored for an invalid index
  bool SetzeFarbe(Farbe3D c);                         // false only when the face has no corners
  void BerechneNormale();
  // farbe empty: each corner in its own colour.
  void Zeichnen(Zeichner3D& z, std::optional<Farbe3D> farbe) const;
};

class TBauteil {
 public:
  bool Sichtbar = true;
  Vektor3 Position;
  Vektor3 Drehung;  // degrees
  bool EigeneFarbe = false;
  Farbe3D Farbe = RGB3D(192, 192, 192);
  std::vector<TFlaeche> Flaechen;

  int FlaecheHinzufuegen(TFlaeche f);
  TFlaeche* FlaecheNr(int i);  // nullptr when out of range
  const TFlaeche* FlaecheNr(int i) const;
  void Zeichnen(Zeichner3D& z) const;
};

class TBaugruppe {
 public:
  Vektor3 Position;
  Vektor3 Drehung;  // degrees
  std::vector<TBauteil> Bauteile;

  int BauteilHinzufuegen(TBauteil b);
  TBauteil* BauteilNr(int i);  // nullptr when out of range
  const TBauteil* BauteilNr(int i) const;
  void Zeichnen(Zeichner3D& z) const;
  // Every face of every part drawn this way (wire frame or filled).
  void SetzeDarstellung(Darstellungsart art);
};

// The flap at a section: depth in % of the chord, deflection in degrees (trailing edge down > 0).
struct Klappe3D {
  float tiefeProzent = 0.0f;
  float beta = 0.0f;
};
// The flap of the flap table's field holding yMitte (the middle of a segment), at the span position y:
// its depth interpolated between left and right; none when no field holds yMitte.
Klappe3D KlappeBei(const Zelltabelle& klappenliste, float yMitte, float y);

// Corner of the wing surface at kink row r and airfoil column c: X backwards, Y up (the dihedral
// height of column 2 added; the chord angle shears the section about its leading edge; a deflected
// flap turns about its hinge on the chord), Z = -y.
TPunkt3D Fluegelpunkt(const Zelltabelle& fluegelliste, int r, int c, Klappe3D klappe = {});

// Rebuilds the model from the wing table: one part, 60 faces per segment between neighbouring kink
// stations with the flaps of the flap table when one is given, and 30 faces closing each tip; every
// corner in fluegelFarbe, the part shifted so that the wing is centred along x. Does nothing without
// a wing.
void BaueFluegelmodell(const Zelltabelle& fluegelliste, bool fluegelVorhanden, Farbe3D fluegelFarbe,
                       TBaugruppe& modell3D, const Zelltabelle* klappenliste = nullptr);

}  // namespace skavio::grafik

// The 3D scene drawn with OpenGL 1.1 immediate mode and GLU into whatever context is current: the 3D
// window's control and the off-screen picture use the same drawing.
#pragma once

#include "graphics/Ansicht3D.h"

namespace skavio::grafik {

// The model's drawing calls as OpenGL calls. The hidden-line wire frame switches polygon mode and
// offset twice per face; every switch ends a batch of the software renderer, which made the wire frame
// a hundred times slower than the filled faces. So, unless einzeln is set, the background fills and the
// edges of the wire frame are collected and drawn as two batches (fills first, then edges) before the
// next matrix change and at Abschliessen. With the depth test the picture is the same as face by face:
// an edge stays visible exactly where no fill lies in front of it.
class GLZeichner : public Zeichner3D {
 public:
  explicit GLZeichner(FarbeGL hintergrund, bool einzeln = false)
      : hintergrund_(hintergrund), einzeln_(einzeln) {}
  void Einheitsmatrix() override;
  void Verschiebe(float x, float y, float z) override;
  void Drehe(float grad, float x, float y, float z) override;
  void Name(std::uint16_t nummer) override;
  void Polygonmodus(Darstellungsart art) override;
  void Beidseitig(bool beidseitig) override;
  void PolygonversatzAn(float faktor, float einheiten) override;
  void PolygonversatzAus() override;
  void Polygon(const Vektor3& normale, const std::vector<TPunkt3D>& punkte,
               std::optional<Farbe3D> farbe) override;
  void PolygonInHintergrundfarbe(const Vektor3& normale, const std::vector<TPunkt3D>& punkte) override;
  // Draws what is still collected.
  void Abschliessen();

 private:
  struct Ecke {
    FarbeGL farbe;
    float x, y, z;
  };
  struct Stapel {
    std::vector<Vektor3> normalen;
    std::vector<int> eckenzahl;
    std::vector<Ecke> ecken;
    void Dazu(const Vektor3& n, const std::vector<TPunkt3D>& punkte, std::optional<FarbeGL> farbe);
    void Zeichnen() const;
    bool Leer() const { return normalen.empty(); }
    void Leeren();
  };

  FarbeGL hintergrund_;
  bool einzeln_;
  Darstellungsart modus_ = Darstellungsart::Gefuellt;
  bool versatz_ = false;
  std::optional<bool> beidseitig_;
  float faktor_ = 0, einheiten_ = 0;
  Stapel fuellungen_, kanten_;  // of the wire frame, with the offset faktor_/einheiten_
};

// Fixed light and material of the view (RGBA). The faces take the wing colour c as ambient and
// diffuse colour; lit head-on they reach (0.15 + 0.2 + 0.5) c + 0.06, so even a white wing stays
// at 0.91 and never turns into a white background, while faces seen edge-on keep 0.35 c.
struct Licht3D {
  static constexpr float umgebungGlobal[4] = {0.15f, 0.15f, 0.15f, 1.0f};
  static constexpr float position[4] = {0.0f, 0.0f, 10.0f, 1.0f};
  static constexpr float richtung[4] = {0.0f, 0.0f, -100.0f, 1.0f};
  static constexpr float umgebung[4] = {0.2f, 0.2f, 0.2f, 1.0f};
  static constexpr float diffus[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr float glanz[4] = {0.06f, 0.06f, 0.06f, 1.0f};
  static constexpr float materialUmgebung[4] = {0.8f, 0.8f, 0.8f, 1.0f};
  static constexpr float materialDiffus[4] = {0.8f, 0.8f, 0.8f, 1.0f};
  static constexpr float materialGlanz[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float materialGlanzzahl = 110.0f;
  // Perspective: vertical opening angle in degrees, near and far clipping planes.
  static constexpr double oeffnungswinkel = 30.0, nah = 0.01, fern = 32768.0;
};

// One whole picture of the scene into the current context's framebuffer, breite x hoehe pixels: the GL
// state set from scratch (depth test, smooth shading, light, material, perspective), cleared in the
// background colour, the view copied into the model and the model drawn. Swapping is left to the caller.
// einzeln: the wire frame face by face, as the model calls it (see GLZeichner).
void Zeichne3D(Szene3D& szene, int breite, int hoehe, bool einzeln = false);

}  // namespace skavio::grafik

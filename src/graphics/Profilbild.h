// Airfoil pictures of the polar window: the plain contour and the flap preview, drawn into a QImage
// of any size so the window, a file and the tests use the same code.
#pragma once

#include <QColor>
#include <QImage>

#include "airfoil/Airfoils.h"

namespace skavio::grafik {

// White box; with frame a one-pixel black frame round the whole image.
void LoeschePaintBox(QImage& bild, bool rahmen);

// The contour scaled to the image width less 10 pixels on each side, chord on the middle row,
// and a dashed chord line from the first point's x to the nose. Fewer than 3 points draw nothing.
void ZeichneProfilBild(const TAirfoil& profil, QImage& bild, const QColor& farbe, bool loeschen);

struct Klappenvorschau {
  float ausschlag = 0;       // degrees, positive down, already limited to -89 .. 89
  float klappenLaenge = 25;  // percent of chord, already limited to 0 .. 100
  bool glaetten = true;      // "Profil glätten auf 61 Stellen"
  bool original = true;      // "Orginal Profil unverändert": the unchanged airfoil in red on top
  bool veraendert = true;    // "Profil verändert": the smoothed or deflected airfoil in black
};

// The flap preview of the settings page for the source airfoil; the airfoil name stands at (10, 10).
void ZeichneKlappenvorschau(const TAirfoil& quelle, const Klappenvorschau& v, QImage& bild);

}  // namespace skavio::grafik

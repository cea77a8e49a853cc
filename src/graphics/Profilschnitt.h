// The wing section at the marker bar as the flight sees it: the local airfoil turned by chord angle plus
// angle of attack about the pivot, the flap deflected about its hinge, with the construction lines and
// the five value lines.
#pragma once

#include <QImage>
#include <array>

#include "wing/Fluegelzustand.h"

namespace skavio::grafik {

struct Schnittpunkt {
  float x = 0, y = 0;  // chord units; y grows downwards on the screen
};

struct Profilschnitt {
  bool gueltig = false;  // the bar lies on the wing and the table could be read
  float tw = 0;          // local chord angle, degrees
  float anstellwinkel = 0;
  float drehpunkt = 0;               // pivot x/c as in the table
  float klappentiefe = 0;            // percent of the chord
  float beta = 0;                    // flap deflection, degrees
  float h = 1;                       // hinge x/c
  float r = 0;                       // half thickness at the hinge, limited for the hinge circle
  int n = 0;                         // upper-surface points 0..n lie behind the hinge
  std::array<Schnittpunkt, 61> P{};  // the local airfoil
  std::array<Schnittpunkt, 61> R{};  // turned, and deflected behind the hinge
  Schnittpunkt U1, U2, L1, L2;       // hinge points upper/lower, on the flap (1) and the fixed part (2)
  Schnittpunkt M;                    // turned hinge centre
  float d = 0;                       // pivot x used for turning
};

// Geometry of the section at z.balkenPosition.
Profilschnitt BerechneProfilschnitt(const Fluegelzustand& z, float anstellwinkel);

// White inside a 1-pixel black frame.
void LoescheProfilschnitt(QImage& bild);
// Draws the section at the bar; scale: the chord spans the width less 10 pixels on each side.
void ZeichneProfilschnitt(QImage& bild, const Fluegelzustand& z, float anstellwinkel);

// Screen point of a section point on an image of this size.
QPoint Bildpunkt(const Schnittpunkt& p, int breite, int hoehe);

}  // namespace skavio::grafik

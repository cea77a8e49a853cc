// Preview of an airfoil contour (NACA generator): the contour filled, its mean line dashed, the
// chord line thin; the chord fills the width less a margin, x and y at the same scale.
#pragma once

#include <QImage>
#include <QSize>
#include <vector>

#include "airfoil/Airfoils.h"

namespace skavio::grafik {

struct Vorschaurahmen {
  double massstab = 1.0;  // pixels per chord
  double x0 = 0.0;        // pixel of x/c = 0
  double y0 = 0.0;        // pixel of y/c = 0 (y grows downwards on the screen)
};

// Scale and origin for a contour in an image of that size (margin 10 px, centred vertically on
// the contour's height).
Vorschaurahmen VorschauRahmen(const TAirfoil& profil, QSize groesse);

// mittellinie: points (x, y) of the mean line, may be empty.
QImage ZeichneProfilvorschau(const TAirfoil& profil, const std::vector<TCoord>& mittellinie, QSize groesse);

}  // namespace skavio::grafik

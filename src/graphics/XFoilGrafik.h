// The chart of the XFoil window: planform, the distributions of the calculation a run starts from,
// the markers and the window's bar, all in the scale and origin of the chart state given, which the
// window fits to its own image.
#pragma once

#include <QImage>
#include <array>

#include "graphics/Hauptgrafik.h"
#include "xfoil/Markierungen.h"

namespace skavio::grafik {

// Curve toggles of the XFoil chart: Reynolds number, gamma, ca, mue, ai, induced drag.
struct XFoilKurven {
  bool re = false, gamma = false, ca = false, mue = false, ai = false, cwi = false;
  bool markierungen = true;  // markierungenKnopf
};

// Red dotted vertical lines at the markers, over the whole height.
void ZeichneMarkierungen(QImage& bild, const Hauptgrafik& g, const Markierungsliste& liste);

// ZeichneXFoilGrafik without the window's controls.
void ZeichneXFoilGrafik(QImage& bild, const Hauptgrafik& g, const Fluegelzustand& z, const Fluegelergebnis& e,
                        const XFoilKurven& kurven, const Markierungsliste& liste, float balkenPosition);

}  // namespace skavio::grafik

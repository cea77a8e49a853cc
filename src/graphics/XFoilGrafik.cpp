/*
 * Builds the XFoil chart in a fixed order: clear, planform, the chosen curves, markers, the
 * planform once more and finally the bar. The curves need a finished calculation; without one
 * their toggles have no effect, while planform, markers and bar are still drawn.
 */
#include "graphics/XFoilGrafik.h"

#include <cmath>

#include "graphics/XorStift.h"

namespace skavio::grafik {

void ZeichneMarkierungen(QImage& bild, const Hauptgrafik& g, const Markierungsliste& liste) {
  for (float v : liste) {
    // Scale 100 and origin 300 put marker 1.5 at column 450. Columns outside the image are skipped
    // below, and every third row gets a dot.
    const int spalte = static_cast<int>(std::lround(v * g.massstab)) + g.nullpunktX;
    // pen mode copy: every dot red, whatever lies below
    for (int zeile = 0; zeile < bild.height(); zeile += 3)
      if (spalte >= 0 && spalte < bild.width()) bild.setPixelColor(spalte, zeile, Farbe::Rot);
  }
}

void ZeichneXFoilGrafik(QImage& bild, const Hauptgrafik& g, const Fluegelzustand& z, const Fluegelergebnis& e,
                        const XFoilKurven& k, const Markierungsliste& liste, float balkenPosition) {
  g.LoescheGrafik(bild, true);
  g.ZeichneGrundriss(bild, z);
  if (e.berechnet) {
    if (k.re) g.ZeichneReVerteilung(bild, Farbe::Blau, e);
    if (k.gamma) g.ZeichneVerteilung(bild, e.gamma, Farbe::Rot, ModusKurve, e);
    if (k.ca) g.ZeichneVerteilung(bild, e.ca, Farbe::Gruen, ModusCa, e);
    if (k.mue) g.ZeichneVerteilung(bild, e.mue, Farbe::Aqua, ModusKurve, e);
    if (k.ai) g.ZeichneVerteilung(bild, e.ai, Farbe::Kastanie, ModusKurve, e);
    if (k.cwi) g.ZeichneVerteilung(bild, e.cwi, Farbe::Lila, ModusKurve, e);
  }
  if (!liste.empty() && k.markierungen) ZeichneMarkierungen(bild, g, liste);
  g.ZeichneGrundriss(bild, z);
  g.ZeichneBalken(bild, balkenPosition, z.fluegelVorhanden);
}

}  // namespace skavio::grafik

/*
 * Builds the chart font, sized in pixels so that image resolution does not change it.
 */
#include "graphics/Schrift.h"

namespace skavio::grafik {

QFont Diagrammschrift() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

}  // namespace skavio::grafik

// Previews of the workshop window, scaled to fit the picture: the rib sheet, and the two tower paths
// of a hot-wire cut with the block faces between them.
#pragma once

#include <QImage>

#include "werkstatt/Heissdraht.h"
#include "werkstatt/Zeichnung.h"

namespace skavio::grafik {

QImage RippenVorschau(const werkstatt::Zeichnung& blatt, int breite, int hoehe);

// Left tower (X/Y) blue, right tower (U/V) red, the two block faces grey; machine frame.
QImage TurmpfadVorschau(const werkstatt::Schneidepfad& p, int breite, int hoehe);

}  // namespace skavio::grafik

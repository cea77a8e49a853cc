#include "app/Feldwerte.h"

#include <cmath>
#include <numbers>

#include "basis/Zahltext.h"
#include "graphics/Balkenwerte.h"

namespace skavio::app {

// The chart owns these values; the main window shows them.
float WertAnStelle(float y, const Stationswerte& werte, int N, float halbspannweite) {
  return grafik::WertAnStelle(y, werte, N, halbspannweite);
}

float ReAnBalken(const Zelltabelle& fl, float balken, float v) {
  return grafik::ReAnBalken(fl, balken, v);
}

std::string Wertzeile(const Fluegelzustand& z, const Fluegelergebnis& e) {
  return grafik::Wertezeile(z, e);
}

}  // namespace skavio::app

/*
 * Formats the values at the marker bar as one line of text. Wertezeile goes through the switches
 * in a fixed order and appends an entry for each one that is on; distributions are read at the bar
 * through WertAnStelle, the Reynolds number through ReAnBalken from the wing table.
 */
#include "analysis/Balkenwerte.h"

#include <algorithm>
#include <cmath>

#include "analysis/Fluegelberechnung.h"
#include "analysis/WertAnStelle.h"
#include "basis/Winkel.h"
#include "basis/Zahltext.h"

namespace skavio {

float ReAnBalken(const Zelltabelle& fl, float bar, float v_einsatz) {
  // Looks for the first pair of neighbouring rows, from row 1 on, that encloses the bar. A pair
  // with an unreadable y is passed over, but an unreadable x or chord in the enclosing pair ends
  // the search with 0.
  for (int i = 1; i + 1 < fl.zeilenzahl(); ++i) {
    float y0, y1, x0, x1, t0, t1;
    if (!fl.lies(FL::Y, i, y0) || !fl.lies(FL::Y, i + 1, y1)) continue;
    if (!(y0 <= bar && bar <= y1)) continue;
    if (!fl.lies(FL::X, i, x0) || !fl.lies(FL::X, i + 1, x1) || !fl.lies(FL::Tiefe, i, t0) ||
        !fl.lies(FL::Tiefe, i + 1, t1))
      return 0.0f;
    // y0 = 1, y1 = 2 and bar = 1.25 give 0.25; two rows at the same y take the first one instead
    // of dividing by zero.
    const float f = (y1 > y0) ? (bar - y0) / (y1 - y0) : 0.0f;
    const float nase = x0 + (x1 - x0) * f;
    const float ende = (x0 + t0) + ((x1 + t1) - (x0 + t0)) * f;
    return std::nearbyint(v_einsatz * (ende - nase) * ReynoldsFaktor);
  }
  return 0.0f;
}

std::string Wertezeile(const Fluegelzustand& z, const Fluegelergebnis& e) {
  if (!e.berechnet) return {};
  const auto& an = z.anzeige;
  const int N = e.Wirbelzahl;
  const float s = e.halbspannweite;
  const float y = z.balkenPosition;
  auto wert = [&](const Stationswerte& w) { return KommaText(WertAnStelle(y, w, N, s)); };

  std::string zeile;
  if (an[Schalter::ReVerteilung])
    zeile += "Re=" + GleitText(std::fabs(ReAnBalken(z.fluegelliste, y, e.v_einsatz)));
  if (an[Schalter::Gamma]) zeile += " /Gamma=" + wert(e.gamma);
  if (an[Schalter::CaVerteilung]) zeile += " /ca=" + wert(e.ca);
  if (an[Schalter::InduzierterWiderstand]) zeile += " /cwi=" + wert(e.cwi);
  // profile and total drag only while they belong to the current wing
  if (an[Schalter::Profilwiderstand] && z.profilwiderstaendeVorhanden) zeile += " /cwp=" + wert(e.cwp);
  if (an[Schalter::Gesamtwiderstand] && z.profilwiderstaendeVorhanden) zeile += " /cwg=" + wert(e.cwg);
  if (an[Schalter::Nickmoment]) zeile += " /Mü=" + wert(e.mue);
  if (an[Schalter::InduzierterWinkel])
    zeile += " /ai=" + KommaText(WertAnStelle(y, e.ai, N, s) * GradProRad) + " Grad";
  if (an[Schalter::OertlicheDruckpunkte]) zeile += " /xd=" + wert(e.xd) + " m";
  if (InstabilerFlug(e)) zeile += InstabilText;
  return zeile;
}

}  // namespace skavio

/*
 * Checks text typed into a table cell before it is taken over. ZelleingabePruefen looks at the
 * value alone and returns a message number, with 0 for accepted. ZellePasstZumFluegel looks at
 * chord and span together and returns a warning text, empty when there is no objection. Neither
 * writes to the wing tables.
 */
#include "wing/Zelleingabe.h"

#include <cmath>

#include "basis/Eingabegrenzen.h"
#include "basis/Zahltext.h"
#include "wing/BearbeitungIntern.h"
#include "wing/Zelltabelle.h"

namespace skavio {

namespace {

int Fluegelspalte(int spalte, const std::string& text) {
  // The airfoil name is free text and must not go through the number conversion.
  if (spalte == FL::Profil) return 0;
  const float v = EingabeZahl(text);
  switch (spalte) {
    case FL::Tiefe:
      return TiefeGrenze.pruefe(v);
    case FL::Winkel:
      return WinkelGrenze.pruefe(v);
    case FL::Ruecklage:
      return ProzentGrenze.pruefe(v);
    default:
      return 0;
  }
}

int Klappenspalte(int spalte, std::string& text) {
  if (spalte == KL::Nr || spalte == KL::Gruppe) {
    const int n = GanzZahl(text);
    // Writes the parsed whole number back, so the caller's text ends up in plain form even if the
    // value is then rejected.
    text = std::to_string(n);
    if (spalte == KL::Nr) return n < 1 ? 9 : 0;
    return GruppenGrenze.pruefe(static_cast<float>(n));
  }
  const float v = EingabeZahl(text);
  switch (spalte) {
    case KL::TL:
    case KL::TR:
      return ProzentGrenze.pruefe(v);
    case KL::Beta:
      return WinkelGrenze.pruefe(v);
    default:
      return 0;
  }
}

}  // namespace

int ZelleingabePruefen(bool klappenliste, int spalte, std::string& text) {
  return klappenliste ? Klappenspalte(spalte, text) : Fluegelspalte(spalte, text);
}

std::string ZellePasstZumFluegel(const Zelltabelle& fluegelliste, int spalte, int zeile,
                                 const std::string& text) {
  if (spalte != FL::Tiefe && spalte != FL::Y) return {};
  // The new value is tried on a copy, so the span is computed as if the cell had already been
  // accepted.
  Zelltabelle neu = fluegelliste;
  neu.setzeZelle(spalte, zeile, text);
  const float spannweite = bearbeitung::Spannweite(neu);
  // Without a finite, positive span there is nothing to measure a chord against, so no objection
  // is raised.
  if (!std::isfinite(spannweite) || !(spannweite > 0)) return {};
  // A new y can change the span and so affects the chord of every row; the first row that does not
  // fit supplies the text.
  for (int r = 1; r < neu.zeilenzahl(); ++r) {
    if (spalte == FL::Tiefe && r != zeile) continue;  // a new chord concerns its own row only
    const float tiefe = bearbeitung::WertOderNaN(neu, FL::Tiefe, r);
    if (std::isfinite(tiefe) && !TiefePasstZurSpannweite(tiefe, spannweite))
      return TiefeZuGrossText(tiefe, spannweite);
  }
  return {};
}

}  // namespace skavio

// The wing calculation: stations, lifting-line solution, trim, speed, Reynolds numbers and a first
// drag and polar estimate.
//
// API for the main window and the command line
//   Fluegelberechnung(z, e, ui, vorrat)
//     Does nothing unless z.fluegelVorhanden. Reads both tables, Wirbelzahl, masse, flughoehe, the
//     design target z.ziel and its value (anstellwinkel, CA, SM, XD or v_einsatz). Fills the whole
//     record e except the profile drags (e.profilwiderstaendeVorhanden and
//     z.profilwiderstaendeVorhanden become false) and writes the trimmed state back into z:
//     anstellwinkel, CA, SM, XD, v_einsatz, spannweite, trimModus.
//     Progress: ui.fortschritt("Flügel wird berechnet!", sweep, 3N), then ui.fortschrittEnde().
//     A cell that is not a number throws KonvertierungsFehler before anything is changed.
//     With CA = 0 the speed keeps its previous value and the estimates (CWR_geschaetzt,
//     CWG_geschaetzt, gleitzahl_, steigzahl_, vs_, gleitwinkel_geschaetzt) are NaN: not available.
//     Returns the solver status (failures were already shown through ui). vorrat: passed on to
//     MulthoppLoeser, which shares its untrimmed solves through it.
//
//   ZielfeldTexte(z)    the texts of the five target fields after a calculation (anstellwinkelFeld, caFeld,
//                       stabilitaetsmassFeld, schwerpunktFeld, geschwindigkeitFeld) with their display
//                       roundings.
//   InstabilerFlug(e)   the cg lies behind the neutral point as the fields show it: the stability
//                       margin (XN − XD)/lu, rounded to the 2 decimals of its field, is negative
//                       (without a reference chord: XD > XN at the 4 decimals of the cg field).
//                       A margin that reads 0 is not unstable. The value line then ends with
//                       InstabilText.
//   Luftdichte(h, vorher)  air density of the standard table; outside 0..25000 m the previous value.
#pragma once

#include <cmath>
#include <string>

#include "analysis/Fluegelergebnis.h"
#include "analysis/MulthoppDaten.h"
#include "basis/Interaktion.h"
#include "basis/Rechenvorrat.h"
#include "basis/Zahltext.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

constexpr float Erdbeschleunigung = 9.81f;
constexpr float ReynoldsFaktor = 70000.0f;
inline constexpr const char* InstabilText = "   //Instabiler Flug";

MulthoppStatus Fluegelberechnung(Fluegelzustand& z, Fluegelergebnis& e, Interaktion& ui,
                                 Rechenvorrat* vorrat = nullptr);

float Luftdichte(float flughoehe, float vorher);

struct Zielfelder {
  std::string anstellwinkel;  // anstellwinkelFeld
  std::string CA;             // caFeld
  std::string SM;             // stabilitaetsmassFeld
  std::string XD;             // schwerpunktFeld
  std::string v_einsatz;      // geschwindigkeitFeld
};
Zielfelder ZielfeldTexte(const Fluegelzustand& z);

inline bool InstabilerFlug(const Fluegelergebnis& e) {
  if (std::isfinite(e.lu) && e.lu > 0.0f) return RundeAufStellen((e.XN - e.XD) / e.lu * 100.0f, 2) < 0.0f;
  return RundeAufStellen(e.XD, 4) > RundeAufStellen(e.XN, 4);
}

}  // namespace skavio

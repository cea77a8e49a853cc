// Which controls of the main window can be used: one rule for all of them, from the wing state,
// whether a calculation has run and the "nicht rechnen" switch. The window only applies the answer.
#pragma once

#include <array>
#include <cstddef>

#include "wing/Anzeige.h"
#include "wing/Balkenstelle.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

// The controls, by what they do (several controls may share one entry).
enum class Bedienelement {
  // menu commands
  FluegelSpeichern,     // "Flügel speichern", "Flügel speichern unter"
  ProfilKoordinaten,    // "Profil-Koordinaten ... speichern unter"
  GrafikSpeichern,      // "Grafik speichern unter ..."
  AusgabeStatik,        // "Ausgabe für Statikberechnung ..."
  Fluegelliste,         // "Flügelliste"
  ZirkulationsVorgabe,  // "Zirkulations-Vorgabe definieren"
  // input panel
  Balkenposition,         // the bar position field
  BalkenSchritte,         // "<", ">", "-", "+" of the bar
  Stationswerte,          // chord, twist, pivot, x, airfoil and the sweep reference at a station
  PfeilLinks,             // sweep towards the left tip
  PfeilRechts,            // sweep towards the right tip
  KnickSetzen,            // "setzen" of a kink station
  KnickLoeschen,          // "löschen" of a kink station with its condition
  Spannweite,             // span and its condition
  FlaecheErhalten,        // "Flächeninhalt erhalten"
  Wirbelzahl,             // number of stations
  Eingabemodus,           // "symmetrisch" / "asymmetrisch"
  Oberflaeche,            // surface state
  KlappenNummer,          // number of the flap field (shown only)
  Klappenwerte,           // depths, group, deflection, colour and "löschen" of the flap at the bar
  KlappeSetzen,           // "setzen" of a flap
  KlappenfeldWahl,        // "<", ">" between flap fields
  WiderstandAutomatisch,  // "automatisch", "mit Blasenber."
  WiderstandManuell,      // "manuell"
  Auslegung,              // design target choice and its fields
  Masse,
  Flughoehe,
  NichtRechnen,      // "nicht rechnen"
  BerechneteWerte,   // "Berechnete Werte"
  Fluegelwerkzeuge,  // windows of "Zubehör" that work on the calculated wing
  Anzahl
};

// What the rules need beside the wing state.
struct Bedienlage {
  bool gerechnet = false;              // a calculation has run since the program started
  bool nichtRechnen = false;           // "nicht rechnen" is checked
  bool widerstandAutomatisch = false;  // "automatisch" of the profile drag is checked
  float pfeilBezug = 0.0f;             // chord fraction the sweep angles refer to
};

struct Bedienfreigaben {
  std::array<bool, static_cast<size_t>(Bedienelement::Anzahl)> element{};
  std::array<bool, SchalterAnzahl> schalter{};
  Balkenlage balken;  // the station and flap field the panel shows

  bool operator[](Bedienelement e) const { return element[static_cast<size_t>(e)]; }
  bool operator[](Schalter s) const { return schalter[static_cast<size_t>(Nummer(s))]; }
};

Bedienfreigaben BedienfreigabenBestimmen(const Fluegelzustand& z, const Bedienlage& lage);

}  // namespace skavio

// The wing section at any span position, as the workshop needs it: the airfoil blended as the profile
// drag at the stations builds it, chord and leading edge from the planform, chord angle and pivot as
// the section view turns them.
#pragma once

#include "analysis/Profilwiderstaende.h"
#include "werkstatt/Geometrie.h"
#include "wing/Zelltabelle.h"

namespace skavio::werkstatt {

struct Fluegelschnitt {
  float y = 0;            // span position, m
  float xNase = 0;        // x of the leading edge, m
  float tiefe = 0;        // chord, m
  float verwindung = 0;   // chord angle, degrees
  float drehpunkt = 0;    // pivot, fraction of the chord
  Stationsprofil profil;  // 61 points x/c, y/c; the upper side from the trailing edge to the nose first
  double tiefeMm() const { return static_cast<double>(tiefe) * 1000.0; }
};

// The section at y (m). Between two kink rows every value is linear in y; at a kink row it is that
// row's. Throws WerkstattFehler when y lies outside the span, KonvertierungsFehler for cells that are
// not numbers.
Fluegelschnitt SchnittAnStelle(const Zelltabelle& fluegelliste, float y);

// The airfoil scaled to the chord, in millimetres, in the section's own frame: leading edge at (0, 0),
// x along the chord towards the trailing edge, y upwards; 61 points in the order of the table.
Linie SchnittKontur(const Fluegelschnitt& s);

// A point of the section's own frame (mm) turned by the chord angle about the pivot, nose up for a
// positive angle, y upwards; the leading edge stays the origin of x.
Punkt Verwunden(const Fluegelschnitt& s, const Punkt& p);

// Largest thickness of the section, mm (upper minus lower side at the same table station).
double GroessteDicke(const Fluegelschnitt& s);

}  // namespace skavio::werkstatt

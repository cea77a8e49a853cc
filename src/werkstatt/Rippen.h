// Rib templates: the section at each rib scaled to its chord, the sheeting taken off by a normal offset
// of the contour, spar slots, a trailing-edge cut, chord line and 25 % mark, a label and, for building
// on a flat board, a jig foot.
//
//   RippenstellenKnicke(fl)              the kink stations of the right half (centre to tip)
//   RippenstellenAbstand(fl, mm)         0, d, 2d ... and the tip, right half
//   RippenErzeugen(fl, stellen, v)       one Rippe per span position, all checked before any is
//                                        returned (WerkstattFehler names the first rib that fails)
//   Rippenblatt(rippen)                  all ribs one below the other, the first on top
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "werkstatt/Schnitt.h"
#include "werkstatt/Zeichnung.h"

namespace skavio::werkstatt {

enum class Holmseite { oben, unten, beide };

struct Holmschlitz {
  double lage = 25;   // centre of the slot, % of the chord from the leading edge
  double breite = 5;  // mm along the chord
  double tiefe = 5;   // mm into the rib, from the lower of the two slot edges on that side
  Holmseite seite = Holmseite::oben;
};

struct Rippenvorgaben {
  std::string name;       // wing name for the labels
  double beplankung = 0;  // sheeting thickness, mm (taken off normal to the contour)
  std::vector<Holmschlitz> holme;
  double hinterkanteAb = 0;       // trailing-edge cut-off, mm of the chord
  std::optional<double> helling;  // jig foot: height of the lowest rib point above the board, mm
};

struct Rippe {
  int nummer = 0;
  Fluegelschnitt schnitt;
  Linie oben, unten;  // upper side from the aft end to the nose, lower side from the nose aft (mm)
  Linie kontur;       // the closed outline that is cut (with the foot when there is one)
  bool mitFuss = false;
  double fussVorn = 0, fussHinten = 0;  // foot height below the chord at the leading and trailing edge
  Zeichnung zeichnung;                  // in the rib's own frame: leading edge (0, 0), chord along x
};

std::vector<float> RippenstellenKnicke(const Zelltabelle& fluegelliste);
std::vector<float> RippenstellenAbstand(const Zelltabelle& fluegelliste, double abstandMm);

// Throws WerkstattFehler for a sheeting of half the section thickness or more, a slot outside the
// contour, a trailing-edge cut longer than the rib, a position off the wing.
std::vector<Rippe> RippenErzeugen(const Zelltabelle& fluegelliste, const std::vector<float>& stellen,
                                  const Rippenvorgaben& v);

// The contour of a section with the sheeting taken off: the upper side from its aft end to the nose and
// the lower side from the nose aft, mm, in the section's own frame. Where the two offset sides cross
// near the trailing edge (the sheeting meets there) both end at the crossing.
void BeplankteSeiten(const Fluegelschnitt& s, double beplankung, Linie& oben, Linie& unten);

inline constexpr double RippenAbstandMm = 10;  // gap between the ribs of a sheet
Zeichnung Rippenblatt(const std::vector<Rippe>& rippen);

// "12,5" (one decimal, decimal comma) for the labels.
std::string MmText(double wert);

}  // namespace skavio::werkstatt

// Hot-wire cutting of a foam core for one wing panel between two kink stations.
//
// The inner section (nearer the centre) lies on the block face towards the left tower (X/Y), the outer
// one on the face towards the right tower (U/V). Both sections, with the sheeting taken off, turned by
// their chord angle about the pivot and placed at their leading-edge x, are resampled to the same
// number of points at matched arc-length fractions of each side (the noses on the same index), so the
// two wire ends move in step; the kerf is added outwards by half its width. The wire is straight
// between the towers: each matched pair of face points is carried along its line out to the tower
// planes.
//
// Machine frame: X/U along the chord towards the trailing edge, Y/V upwards, millimetres; the origin so
// that every path point lies at least Rand mm from both axes. The path starts behind the trailing edge,
// runs over the upper side to the nose and back along the lower side, and leaves behind the trailing
// edge again.
#pragma once

#include <optional>
#include <string>

#include "werkstatt/Schnitt.h"

namespace skavio::werkstatt {

struct Schneidevorgaben {
  int feld = 1;                       // panel number 1..n-1 (as the flap table counts)
  double beplankung = 0;              // mm taken off normal to the contour
  double schnittfuge = 0;             // kerf width, mm
  std::optional<double> turmabstand;  // distance of the tower planes, mm; default panel + 2 x 100
  std::optional<double> blocklage;    // left tower to the inner block face, mm; default centred
  int punkte = 151;                   // points per section (odd; the nose in the middle)
  double vorschub = 200;              // feed, mm/min
  std::optional<double> vorheizen;    // dwell after switching the wire on, s
  bool drahtSchalten = false;         // M3 / M5 around the cut
  std::string name;                   // wing name for the file header
};

inline constexpr double Rand = 10;    // mm between the path and the machine axes
inline constexpr double Anlauf = 20;  // mm behind the trailing edge where the wire enters and leaves

struct Schneidepfad {
  Fluegelschnitt innen, aussen;  // the sections on the two block faces
  double spannweite = 0;         // panel length between the faces, mm
  double turmabstand = 0, blocklage = 0;
  Linie flaecheInnen, flaecheAussen;  // the matched face paths (wing frame: x from the wing's x origin, mm)
  Linie links, rechts;                // the tower paths in the machine frame, lead-in and lead-out included
  Punkt verschiebung;                 // machine frame = wing frame + verschiebung
};

// Throws WerkstattFehler for a panel that does not exist, a tower distance shorter than the panel, a
// block that does not fit between the towers, a sheeting too thick, a point count out of range.
Schneidepfad HeissdrahtPfad(const Zelltabelle& fluegelliste, const Schneidevorgaben& v);

// The machine file forms: G-code (G21, G90, X/Y for the left tower, U/V for the right) and the four
// columns "x y u v" that other cutting programs read. Lines end with CR LF.
std::string GCodeText(const Schneidepfad& p, const Schneidevorgaben& v);
std::string XyuvText(const Schneidepfad& p);

}  // namespace skavio::werkstatt

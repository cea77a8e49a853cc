// Plane geometry of the workshop outputs: points and polylines in millimetres, normal offsets,
// clipping and arc-length resampling.
#pragma once

#include <stdexcept>
#include <vector>

namespace skavio::werkstatt {

// Bad workshop input (a sheeting too thick for a rib, a slot outside the contour, a panel that does
// not exist ...): the message is the program's own text; nothing has been written.
class WerkstattFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Punkt {
  double x = 0, y = 0;
  bool operator==(const Punkt&) const = default;
};
using Linie = std::vector<Punkt>;

struct Grenzen {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  bool leer = true;
  void dazu(const Punkt& p);
  void dazu(const Grenzen& g);
  double breite() const { return leer ? 0 : xmax - xmin; }
  double hoehe() const { return leer ? 0 : ymax - ymin; }
};

// Every point moved by `abstand` along its normal: the perpendicular to the line from the previous to
// the next point (one-sided at the ends of an open line, wrapping round for a closed one), to the
// left of the direction of travel for a positive distance (inwards for a counter-clockwise contour).
// A point that coincides with both neighbours stays where it is.
Linie NormalVersatz(const Linie& linie, double abstand, bool geschlossen);

// Crossing point of the segments a1-a2 and b1-b2, if they cross (ends included).
bool Schnitt(const Punkt& a1, const Punkt& a2, const Punkt& b1, const Punkt& b2, Punkt& s);

// y of a polyline at x, linear between the first pair of neighbouring points that brackets x; false
// when no pair does.
bool HoeheBei(const Linie& linie, double x, double& y);

// The points with x <= grenze, a line running across x = grenze cut there (open line).
Linie AbschneidenHinter(const Linie& linie, double grenze);

// Length of the polyline and the point at the given length from its start (clamped to the ends).
double Laenge(const Linie& linie);
// `anzahl` points (>= 2) at the arc-length fractions (1 - cos(pi k / (anzahl - 1))) / 2: dense at both
// ends, the first and the last point of the line kept exactly.
Linie NachBogenlaenge(const Linie& linie, int anzahl);

}  // namespace skavio::werkstatt

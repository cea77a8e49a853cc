// Airfoil contours: points on a chord of length 1, coordinate files (DAT) and DXF outlines,
// nose insertion, interpolation, smoothing and the thin-airfoil characteristics.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "basis/Textdatei.h"

namespace skavio {

// One contour point; x from the leading edge (0) to the trailing edge (1), y positive upwards.
struct TCoord {
  double X = 0.0;
  double Y = 0.0;
  bool operator==(const TCoord&) const = default;
};

// A coordinate file whose content is not an airfoil: a line that is not two numbers, no points
// at all, or more points than the smoothing can take. The text names the file and the line.
class ProfilFormatFehler : public DateiFehler {
 public:
  ProfilFormatFehler(const std::string& text, int zeile) : DateiFehler(text), zeile_(zeile) {}
  int zeile() const { return zeile_; }  // 1-based line number, 0 when the file as a whole is wrong

 private:
  int zeile_;
};

// Indices of the ten characteristics computed by ComputeCharacteristics.
namespace Kennwert {
constexpr int d = 0;      // maximum thickness, % of chord
constexpr int xd = 1;     // its position, %
constexpr int f = 2;      // maximum camber (largest magnitude, sign kept), %
constexpr int xf = 3;     // its position, %
constexpr int Alfa0 = 4;  // zero-lift angle, degrees
constexpr int Cm025 = 5;  // zero-lift moment about the quarter chord
constexpr int dca = 6;    // lift slope per radian
constexpr int xNp = 7;    // neutral point, %
constexpr int AlfaE = 8;  // ideal angle of attack, degrees
constexpr int CaE = 9;    // ideal lift coefficient
constexpr int Anzahl = 10;
}  // namespace Kennwert

// An airfoil: name, contour and characteristics. The contour runs over the upper surface from
// the trailing edge to the nose and back over the lower surface; nothing else is enforced.
// Value type: copies are deep, the operations that produce a new airfoil return it by value.
class TAirfoil {
 public:
  std::string Name;
  // Index pair found by the last YAt call; BracketHigh = BracketLow + 1.
  std::int16_t BracketLow = 0;
  std::int16_t BracketHigh = 0;

  // Most points a coordinate file may hold: Smooth doubles them in its first pass, and the
  // spline is laid out for at most 4999 control points.
  static constexpr int MaxDateiPunkte = 2500;

  int Count() const { return static_cast<int>(coords_.size()); }
  // The point at index, or nullptr when index is outside 0 .. Count - 1.
  const TCoord* Coord(int index) const;
  TCoord* Coord(int index);
  const std::vector<TCoord>& Coords() const { return coords_; }

  void Add(TCoord c) { coords_.push_back(c); }
  // Inserts before the point at index (index = Count appends). Throws std::out_of_range otherwise.
  void Insert(int index, TCoord c);
  void Clear() { coords_.clear(); }

  // Characteristic 0..9; reading another index gives 0, writing it is ignored.
  double Characteristic(int index) const;
  void SetCharacteristic(int index, double wert);

  TAirfoil Clone() const { return *this; }

  // Reads a coordinate file: name line, then one point per line, two numbers separated by blanks
  // or tabs (decimal point, exponents allowed), anything after them is ignored; blank lines and
  // comment lines ("#") are skipped. The Lednicer form (a line of point counts after the name,
  // both surfaces from the nose) and contours running the other way round are brought into the
  // usual order. Returns false and changes nothing when the file does not exist. A malformed file
  // throws ProfilFormatFehler, an unreadable one DateiFehler; the airfoil then stays unchanged.
  bool LoadFromDat(const std::filesystem::path& datei);
  // Name line and one "x y" line per point, five decimals, CR LF. Throws DateiFehler.
  void SaveAsDat(const std::filesystem::path& datei) const;
  // The contour as Count - 1 LINE entities, coordinates times 100. Throws DateiFehler.
  void SaveAsDxf(const std::filesystem::path& datei) const;
  // The lines the two writers produce.
  std::vector<std::string> DatZeilen() const;
  std::vector<std::string> DxfZeilen() const;

  // Adds (0, 0) where the x sequence stops falling, unless the contour already holds (0, 0).
  void InsertLeadingEdge();
  // y of the upper or lower surface at x by linear interpolation; sets BracketLow/BracketHigh.
  double YAt(double x, bool upper);
  // Fills the ten characteristics from the contour as it stands.
  void ComputeCharacteristics();

  // (Count - 1)·m + 1 points: every segment split into m equal parts.
  TAirfoil Subdivide(int m) const;
  // Uniform cubic B-spline with the contour as control polygon, m points per span,
  // (Count - 1)·m points; x renormalised so the foremost point lies at 0 and x = 1 stays 1.
  TAirfoil SplineSmooth(int m) const;
  // 2·(count div 2) + 1 points at the cosine stations (1 + cos(jπ/h))/2, nose (0, 0) in the middle.
  TAirfoil ResampleCosine(int count) const;
  // Five passes of subdivide, spline and cosine resampling; count 60 gives the 61-point form.
  TAirfoil Smooth(int count) const;

 private:
  std::vector<TCoord> coords_;
  std::array<double, Kennwert::Anzahl> characteristic_{};
};

}  // namespace skavio

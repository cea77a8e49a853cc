// TAirfoil: the point list, the characteristics and the two file formats.
#include "airfoil/Airfoils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

const TCoord* TAirfoil::Coord(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &coords_[static_cast<size_t>(index)];
}

TCoord* TAirfoil::Coord(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  // The pointer leads straight into the point vector, so a later Add, Insert or Clear can leave it
  // dangling.
  return &coords_[static_cast<size_t>(index)];
}

void TAirfoil::Insert(int index, TCoord c) {
  // Index = Count passes because begin() + Count is end(), where insert appends: with 3 points, 0
  // to 3 are valid and 4 throws.
  if (index < 0 || index > Count())
    throw std::out_of_range("TAirfoil::Insert: Index " + std::to_string(index) + " außerhalb 0.." +
                            std::to_string(Count()));
  coords_.insert(coords_.begin() + index, c);
}

double TAirfoil::Characteristic(int index) const {
  if (index < 0 || index >= Kennwert::Anzahl) return 0.0;
  return characteristic_[static_cast<size_t>(index)];
}

void TAirfoil::SetCharacteristic(int index, double wert) {
  if (index < 0 || index >= Kennwert::Anzahl) return;
  characteristic_[static_cast<size_t>(index)] = wert;
}

// ------------------------------------------------------------------ writing

namespace {

// Fixed point with the given decimals and a decimal point, right-aligned in a field of `breite`.
std::string Fest(double wert, int stellen, size_t breite) {
  // to_chars writes a decimal point whatever the locale and adds no terminating zero, so the
  // string has to end at ptr. A number too long for the 64 characters comes out as "*".
  char puffer[64];
  auto [ptr, ec] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
  std::string s = ec == std::errc() ? std::string(puffer, ptr) : std::string("*");
  // Pads but never cuts, so a wide number pushes its line out instead of losing digits.
  if (s.size() < breite) s.insert(0, breite - s.size(), ' ');
  return s;
}

}  // namespace

std::vector<std::string> TAirfoil::DatZeilen() const {
  std::vector<std::string> z;
  z.reserve(coords_.size() + 1);
  z.push_back(Name);
  for (const TCoord& p : coords_) z.push_back(Fest(p.X, 5, 6) + " " + Fest(p.Y, 5, 6));
  return z;
}

std::vector<std::string> TAirfoil::DxfZeilen() const {
  std::vector<std::string> z = {"0", "SECTION", "2", "ENTITIES"};
  // Comparing i + 1 with size() keeps the unsigned count from wrapping on an empty contour. The
  // last point is not joined to the first, so an open trailing edge stays open.
  for (size_t i = 0; i + 1 < coords_.size(); ++i) {
    const TCoord& a = coords_[i];
    const TCoord& b = coords_[i + 1];
    // Group codes and values alternate: 8 is the layer, 10/20/30 the start point, 11/21/31 the end
    // point. An x of 0.5 becomes "50.00000".
    z.insert(z.end(), {"0", "LINE", "8", "0",                                                  //
                       "10", Fest(100 * a.X, 5, 8), "20", Fest(100 * a.Y, 5, 8), "30", "0.0",  //
                       "11", Fest(100 * b.X, 5, 8), "21", Fest(100 * b.Y, 5, 8), "31", "0.0"});
  }
  z.insert(z.end(), {"0", "ENDSEC", "0", "EOF"});
  return z;
}

void TAirfoil::SaveAsDat(const fs::path& datei) const {
  SchreibeZeilen(datei, DatZeilen());
}

void TAirfoil::SaveAsDxf(const fs::path& datei) const {
  SchreibeZeilen(datei, DxfZeilen());
}

}  // namespace skavio

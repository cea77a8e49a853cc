/*
 * Brings airfoils of any point count into a fixed 61-point layout and prepares their data for
 * display and analysis. Both conversions work on a copy with the nose inserted and smooth it; the
 * interpolating one then uses the smoothed result for its x stations and takes most y values from
 * the copy.
 */
#include "airfoil/Profilform.h"

#include <stdexcept>

#include "basis/Zahltext.h"

namespace skavio {

namespace {

constexpr int FormPunkte = 61;
constexpr int FormNase = 30;

}  // namespace

namespace {

TAirfoil Leer(const TAirfoil& gelesen) {
  TAirfoil r;
  r.Name = gelesen.Name;
  r.ComputeCharacteristics();
  return r;
}

}  // namespace

TAirfoil ProfilGlaetten61(const TAirfoil& gelesen) {
  // Tested before the nose goes in, since a single point plus the nose would pass as a contour of
  // two.
  if (gelesen.Count() < 2) return Leer(gelesen);
  TAirfoil a = gelesen;
  a.InsertLeadingEdge();
  return a.Smooth(60);
}

TAirfoil ProfilLinearInterpolieren61(const TAirfoil& gelesen) {
  if (gelesen.Count() < 2) return Leer(gelesen);
  TAirfoil a = gelesen;
  a.InsertLeadingEdge();
  TAirfoil r = a.Smooth(60);
  // The loop below uses fixed indices and dereferences Coord unchecked, so another count must not
  // reach it.
  if (r.Count() != FormPunkte) return r;
  // Works inwards from both ends: k = 0 sets points 0 and 60, k = 29 sets 29 and 31, and the nose
  // at 30 is left alone.
  for (int k = 0; k < FormNase; ++k) {
    TCoord* oben = r.Coord(k);
    oben->Y = a.YAt(oben->X, true);
    TCoord* unten = r.Coord(FormPunkte - 1 - k);
    unten->Y = a.YAt(unten->X, false);
  }
  // Smooth computed these from the y values just replaced.
  r.ComputeCharacteristics();
  return r;
}

std::vector<std::string> Beiwertliste(const TAirfoil& p) {
  auto v = [&](int k) { return GleitText(static_cast<float>(p.Characteristic(k))); };
  return {p.Name,
          "",
          "Anzahl Koordinaten = " + std::to_string(p.Count()),
          "d = " + v(Kennwert::d) + " %",
          "xd = " + v(Kennwert::xd) + " %",
          "f = " + v(Kennwert::f) + " %",
          "xf = " + v(Kennwert::xf) + " %",
          "Alfa_0 = " + v(Kennwert::Alfa0) + " °",
          "Cm_0.25 = " + v(Kennwert::Cm025),
          "dca = " + v(Kennwert::dca),
          "xNp = " + v(Kennwert::xNp) + " %",
          "Alfa_e = " + v(Kennwert::AlfaE) + " °",
          "Ca_e = " + v(Kennwert::CaE)};
}

EpplerProfilkontur EpplerKontur(const TAirfoil& profil, bool glaetten) {
  TAirfoil arbeit = (glaetten && profil.Count() > 1) ? profil.Smooth(60) : profil.Clone();
  // A smoothed contour already holds (0, 0) and stays as it is. An unsmoothed one may gain a
  // point, and an empty one becomes the nose alone.
  arbeit.InsertLeadingEdge();
  EpplerProfilkontur k;
  k.name = arbeit.Name;
  for (const TCoord& c : arbeit.Coords()) {
    k.x.push_back(static_cast<float>(c.X));
    k.y.push_back(static_cast<float>(c.Y));
  }
  return k;
}

}  // namespace skavio

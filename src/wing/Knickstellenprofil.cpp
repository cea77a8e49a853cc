/*
 * Converts between a TAirfoil and one row of the wing table. The x values sit once in header row 0
 * for all stations, so writing stores y alone and the points must already lie at those x
 * positions.
 */
#include "wing/Knickstellenprofil.h"

#include <stdexcept>
#include <string>

#include "basis/Zahltext.h"

namespace skavio {

TAirfoil KnickstellenProfil(const Zelltabelle& fl, int zeile) {
  TAirfoil p;
  p.Name = fl.zelle(FL::Profil, zeile);
  for (int k = 0; k < FL::Punkte; ++k)
    p.Add({fl.zahl(FL::ErsterPunkt + k, 0), fl.zahl(FL::ErsterPunkt + k, zeile)});
  p.ComputeCharacteristics();
  return p;
}

void ProfilpunkteSchreiben(Zelltabelle& fl, int zeile, const TAirfoil& p) {
  // Checked before the first cell is written, so a rejected airfoil leaves the row unchanged.
  if (p.Count() != FL::Punkte)
    throw std::invalid_argument("ProfilpunkteSchreiben: " + std::to_string(p.Count()) + " statt 61 Punkte");
  fl.setzeZelle(FL::Alpha0, zeile, GleitText(static_cast<float>(p.Characteristic(Kennwert::Alfa0))));
  fl.setzeZelle(FL::Cm0, zeile, GleitText(static_cast<float>(p.Characteristic(Kennwert::Cm025))));
  for (int k = 0; k < FL::Punkte; ++k)
    fl.setzeZelle(FL::ErsterPunkt + k, zeile, GleitText(static_cast<float>(p.Coord(k)->Y)));
}

}  // namespace skavio

// Hand-made wing tables for the 3D tests: straight wings of one chord, the flat plate thickened.
#pragma once

#include <vector>

#include "basis/Zahltext.h"
#include "wing/Fluegelzustand.h"
#include "wing/NeuerFluegel.h"
#include "wing/Standardprofil.h"

namespace skavio::test {

// Kink stations at the given y, leading edge x = 0, chord t, chord angle tw; the airfoil is the flat
// plate with every y/c times dicke (the plate is 2.9 % thick, so dicke 5 gives 14.5 %).
inline Fluegelzustand Rechteckfluegel(const std::vector<float>& ys, float t, float tw = 0.0f,
                                      float dicke = 1.0f) {
  Fluegelzustand z;
  SchreibeKopfzeilen(z);
  z.fluegelliste.setzeZeilenzahl(static_cast<int>(ys.size()) + 1);
  for (int r = 1; r <= static_cast<int>(ys.size()); ++r) {
    auto& fl = z.fluegelliste;
    fl.setzeZelle(FL::Y, r, GleitText(ys[static_cast<size_t>(r - 1)]));
    fl.setzeZelle(FL::X, r, "0");
    fl.setzeZelle(FL::Z, r, "0");
    fl.setzeZelle(FL::Tiefe, r, GleitText(t));
    fl.setzeZelle(FL::Winkel, r, GleitText(tw));
    fl.setzeZelle(FL::Ruecklage, r, "0");
    fl.setzeZelle(FL::Profil, r, StandardprofilName);
    for (int k = 0; k < FL::Punkte; ++k)
      fl.setzeZelle(FL::ErsterPunkt + k, r, GleitText(dicke * Standardprofil()[static_cast<size_t>(k)].y));
  }
  z.fluegelVorhanden = true;
  z.spannweite = ys.back() - ys.front();
  return z;
}

}  // namespace skavio::test

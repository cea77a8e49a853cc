// Small wing tables for the workshop tests, with airfoils from the shared reference files.
#pragma once

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "basis/Zahltext.h"
#include "wing/Zelltabelle.h"

namespace skavio::test {

struct Profil61 {
  std::array<double, 61> x{}, y{};
};

// A 61-point airfoil file of the shared reference folder (copied into tests/data) (name line, then x y per
// line).
inline Profil61 LiesProfil61(const std::string& name) {
  std::ifstream f(std::string(SKAVIO_TEST_DATA) + "/" + name);
  std::string zeile;
  std::getline(f, zeile);
  Profil61 p;
  for (int k = 0; k < 61; ++k) f >> p.x[k] >> p.y[k];
  return p;
}

struct Knick {
  double y, x, t, winkel, ruecklage;
  const char* profil;
};

// Wing table with the given kink rows (m, degrees, %); the header row holds the airfoil file's x.
inline Zelltabelle Fluegelliste(std::initializer_list<Knick> knicke) {
  Zelltabelle fl(FL::Spalten, static_cast<int>(knicke.size()) + 1);
  const Profil61 kopf = LiesProfil61("eppler_naca0012_61.dat");
  for (int k = 0; k < 61; ++k) fl.setzeZelle(FL::ErsterPunkt + k, 0, PunktText(kopf.x[k]));
  int r = 1;
  for (const Knick& k : knicke) {
    fl.setzeZelle(FL::Y, r, PunktText(k.y));
    fl.setzeZelle(FL::X, r, PunktText(k.x));
    fl.setzeZelle(FL::Z, r, "0");
    fl.setzeZelle(FL::Tiefe, r, PunktText(k.t));
    fl.setzeZelle(FL::Winkel, r, PunktText(k.winkel));
    fl.setzeZelle(FL::Ruecklage, r, PunktText(k.ruecklage));
    fl.setzeZelle(FL::Profil, r, k.profil);
    fl.setzeZelle(FL::Alpha0, r, "0");
    fl.setzeZelle(FL::Cm0, r, "0");
    const Profil61 p = LiesProfil61(k.profil);
    for (int j = 0; j < 61; ++j) fl.setzeZelle(FL::ErsterPunkt + j, r, PunktText(p.y[j]));
    ++r;
  }
  return fl;
}

}  // namespace skavio::test

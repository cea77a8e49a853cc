// A rectangular, untwisted wing of one 61-point airfoil file, for the profile-drag tests.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Testfluegel.h"

namespace skavio::test {

// The ordinates of a 61-point airfoil file of the test data (name line, then x y pairs).
inline std::vector<float> Ordinaten61(const std::string& datei) {
  std::ifstream f(std::string(SKAVIO_TEST_DATA) + "/" + datei);
  std::string name;
  std::getline(f, name);
  std::vector<float> y;
  float a = 0, b = 0;
  while (f >> a >> b) y.push_back(b);
  return y;
}

// Span 2 m, chord 0.2 m, kink rows at -1, 0 and 1 m (so the middle station lies on a kink).
inline Fluegelzustand Rechteckfluegel(const std::string& profil61 = "wing_naca2412_61.dat", int N = 15) {
  Fluegelzustand z = BaueFluegel({{-1, 0, 0.2f}, {0, 0, 0.2f}, {1, 0, 0.2f}});
  const std::vector<float> y = Ordinaten61(profil61);
  for (int r = 1; r <= 3; ++r)
    for (int j = 0; j < FL::Punkte; ++j)
      z.fluegelliste.setzeZelle(FL::ErsterPunkt + j, r, GleitText(y.at(static_cast<size_t>(j))));
  z.Wirbelzahl = N;
  z.masse = 1.0f;
  return z;
}

}  // namespace skavio::test

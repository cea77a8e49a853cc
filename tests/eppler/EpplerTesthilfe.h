// Airfoil contours for the Eppler tests: files from tests/data and analytic NACA sections.
#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "eppler/EpplerAnalyse.h"

namespace eppler_test {

// Points run from the trailing edge over the upper side to the nose and back along the lower side
// in the sections Naca4 builds; x and y have equal length.
struct Profil {
  std::string name;
  std::vector<float> x, y;
};

inline std::string Datenpfad(const std::string& datei) {
  return std::string(SKAVIO_TEST_DATA) + "/" + datei;
}

// Plain reader of a coordinate file: name line, then x y per line.
inline Profil LiesDat(const std::string& datei) {
  std::ifstream f(Datenpfad(datei));
  if (!f) throw std::runtime_error("Testdatei fehlt: " + datei);
  Profil p;
  std::getline(f, p.name);
  // getline leaves the CR of a CR LF line ending in the name, where it would spoil comparisons.
  if (!p.name.empty() && p.name.back() == '\r') p.name.pop_back();
  double x, y;
  while (f >> x >> y) {
    p.x.push_back(static_cast<float>(x));
    p.y.push_back(static_cast<float>(y));
  }
  return p;
}

// NACA 4-digit section on m cosine stations per surface (2m + 1 points, nose (0, 0)), thickness
// added normal to the camber line; the closed variant uses the -0.1036 trailing-edge coefficient.
inline Profil Naca4(float woelbung, float ruecklage, float dicke, int m, bool geschlossen) {
  // At xc = 1 the other four terms add up to 0.1036, so -0.1036 closes the trailing edge. With
  // -0.1015 a rest of 0.0021 remains, which for a thickness of 0.12 is a half thickness of 5 *
  // 0.12 * 0.0021 = 0.00126.
  const double a4 = geschlossen ? -0.1036 : -0.1015;
  auto punkt = [&](double xc, bool oben, double& px, double& py) {
    double yt = 5.0 * dicke *
                (0.2969 * std::sqrt(xc) - 0.1260 * xc - 0.3516 * xc * xc + 0.2843 * xc * xc * xc +
                 a4 * xc * xc * xc * xc);
    double yc = 0, dyc = 0, mm = woelbung, pp = ruecklage;
    // A symmetric section skips the camber formulas, so a ruecklage of 0 does not lead to a
    // division by zero.
    if (mm > 0) {
      // The two parabolas meet at xc = pp with the height mm and slope 0, so either branch would
      // give the same there.
      if (xc < pp) {
        yc = mm / (pp * pp) * (2 * pp * xc - xc * xc);
        dyc = 2 * mm / (pp * pp) * (pp - xc);
      } else {
        yc = mm / ((1 - pp) * (1 - pp)) * ((1 - 2 * pp) + 2 * pp * xc - xc * xc);
        dyc = 2 * mm / ((1 - pp) * (1 - pp)) * (pp - xc);
      }
    }
    double th = std::atan(dyc);
    if (oben) {
      px = xc - yt * std::sin(th);
      py = yc + yt * std::cos(th);
    } else {
      px = xc + yt * std::sin(th);
      py = yc - yt * std::cos(th);
    }
  };
  Profil p;
  p.name = "NACA analytisch";
  for (int k = 0; k < m; ++k) {
    // Equal angle steps crowd the stations near both ends of the chord. For m = 4, xc is 1, 0.854,
    // 0.5 and 0.146; the nose follows separately.
    double xc = 0.5 * (1 + std::cos(M_PI * k / m));
    double px, py;
    punkt(xc, true, px, py);
    p.x.push_back(static_cast<float>(px));
    p.y.push_back(static_cast<float>(py));
  }
  // The nose is added once between the two loops, so it is not doubled; m = 30 gives 61 points.
  p.x.push_back(0.0f);
  p.y.push_back(0.0f);
  for (int k = m - 1; k >= 0; --k) {
    double xc = 0.5 * (1 + std::cos(M_PI * k / m));
    double px, py;
    punkt(xc, false, px, py);
    p.x.push_back(static_cast<float>(px));
    p.y.push_back(static_cast<float>(py));
  }
  return p;
}

inline skavio::EpplerEingabe Eingabe(const Profil& p, std::vector<float> winkel,
                                     std::vector<float> re = {1e6f}, float oberflaeche = 0.0f) {
  skavio::EpplerEingabe e;
  e.n = static_cast<int>(p.x.size());
  // n keeps the full point count while the copy stops at MaxPunkte. A test can thus hand over a
  // count that is too large without writing past the arrays; the angle and Reynolds counts work
  // the same way.
  for (int i = 0; i < e.n && i < skavio::eppler::MaxPunkte; ++i) {
    e.x[i] = p.x[i];
    e.y[i] = p.y[i];
  }
  e.winkelAnzahl = static_cast<int>(winkel.size());
  for (size_t i = 0; i < winkel.size() && i < e.winkel.size(); ++i) e.winkel[i] = winkel[i];
  e.reAnzahl = static_cast<int>(re.size());
  for (size_t i = 0; i < re.size() && i < e.re.size(); ++i) {
    e.re[i] = re[i];
    e.oberflaeche[i] = oberflaeche;
  }
  return e;
}

}  // namespace eppler_test

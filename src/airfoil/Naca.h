// NACA airfoils of the four-digit and five-digit families, built from their defining equations:
// mean line plus thickness distribution laid off normal to the mean line.
//
//   four digits  MPTT   maximum camber M % at P·10 % of the chord, thickness TT %
//   five digits  LPSTT  design lift coefficient 0.15·L, camber maximum at P·5 %, S = 0 plain
//                       mean line, S = 1 reflexed mean line (zero moment), thickness TT %
#pragma once

#include <stdexcept>
#include <string>

#include "airfoil/Airfoils.h"

namespace skavio {

// A designation or point count that cannot be built; the text says what is wrong (German).
class NacaFehler : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

enum class NacaReihe { VierStellig, FuenfStellig };

// The parameters of one designation, as fractions of the chord.
struct NacaKennung {
  std::string bezeichnung;  // the digits, e.g. "23112"
  NacaReihe reihe = NacaReihe::VierStellig;
  double dicke = 0.0;  // t/c
  // four digits
  double woelbung = 0.0;   // m
  double woelbLage = 0.0;  // p
  // five digits: mean line y = faktor·k1/6·(cubic in x with break at r)
  bool reflex = false;
  double r = 0.0;
  double k1 = 0.0;
  double k2k1 = 0.0;
  double faktor = 1.0;  // design lift coefficient / 0.3
};

// Point count limits of the generator (odd counts only, so the nose is a point of the contour).
constexpr int NacaMinPunkte = 11;
constexpr int NacaMaxPunkte = TAirfoil::MaxDateiPunkte - 1;
constexpr int NacaStandardPunkte = 121;

// Reads "2412", "NACA 23012", "naca23112". Throws NacaFehler.
NacaKennung NacaLesen(const std::string& code);

struct MittelliniePunkt {
  double y = 0.0;
  double steigung = 0.0;  // dy/dx
};

// Mean line at x (0..1).
MittelliniePunkt NacaMittellinie(const NacaKennung& k, double x);
// Half thickness at x; the closed form ends in a sharp trailing edge.
double NacaHalbeDicke(double dicke, double x, bool geschlosseneHinterkante);
// Surface point that belongs to the mean-line station x: thickness normal to the mean line.
TCoord NacaPunkt(const NacaKennung& k, double x, bool oben, bool geschlosseneHinterkante);

// The contour from the trailing edge over the upper surface to the nose and back over the lower
// surface, at cosine-spaced mean-line stations; name "NACA <digits>". Throws NacaFehler for a bad
// designation or a point count that is even or outside NacaMinPunkte .. NacaMaxPunkte.
TAirfoil NacaProfil(const std::string& code, int punkte = NacaStandardPunkte,
                    bool geschlosseneHinterkante = false);

// File name the generator proposes: "naca" + digits + ".dat".
std::string NacaDateiname(const NacaKennung& k);

}  // namespace skavio

// From the kink table to the lifting-line stations.
//
//   LeseGeometrie(z)                 reads the cells the analysis needs from both tables, once per
//                                    calculation; throws KonvertierungsFehler when a cell is not a
//                                    number (nothing has been written then).
//   Stationsgeometrie(g, N, masse, e) half span, planform integrals (F, lu, XC, XE, streckung,
//                                    flaechenbelastung) and the stations nu = 1..N: eta, xNase,
//                                    xEnde, tiefe, xViertel, verwindung, alpha0, cm0, epsEff,
//                                    beta, klappenTiefe, klappenAnteil; tiefe[0] and tiefe[N+1]
//                                    hold the chords of the right and left tip.
//
// Rows are ordered by y from the left tip (row 1) to the right tip (row n); station 1 lies next to
// the right tip, station N next to the left tip, the middle station exactly at y = 0.
#pragma once

#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

struct Fluegelgeometrie {
  struct Knick {
    float y = 0, x = 0, t = 0, winkel = 0, alpha0 = 0, cm0 = 0;
    bool strak = false;  // blended airfoil: alpha0 and cm0 of this row are not used
  };
  struct Klappe {
    float yL = 0, tL = 0, yR = 0, tR = 0, beta = 0;
  };
  std::vector<Knick> knick;    // index = row of the wing table (0 unused)
  std::vector<Klappe> klappe;  // index = row of the flap table (0 unused)
  int knickAnzahl() const { return static_cast<int>(knick.size()) - 1; }
};

Fluegelgeometrie LeseGeometrie(const Fluegelzustand& z);

void Stationsgeometrie(const Fluegelgeometrie& g, int N, float masse, Fluegelergebnis& e);

}  // namespace skavio

// A per-station distribution read at an arbitrary spanwise position.
#pragma once

#include "analysis/Fluegelergebnis.h"

namespace skavio {

// The value at the spanwise position y (m), interpolated linearly in eta between the two stations
// around y. Between the right tip and station 1 the value runs from 0 at the tip; between station N
// and the left tip it runs towards the stored entry N+1. N = Wirbelzahl, s = half span.
float WertAnStelle(float y, const Stationswerte& werte, int N, float s);

}  // namespace skavio

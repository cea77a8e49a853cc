// Zero-lift values of the wing sections from XFoil in place of those of the airfoil table.
//
//   ViskoseKorrekturAnwenden(k, e)   for every station nu = 1..N: alpha0 and cm0 from k (linear in y
//                                    between its positions), epsEff = verwindung - alpha0. The XFoil
//                                    sections carry their flaps, so the flap terms of the table values
//                                    are not added again.
#pragma once

#include "analysis/Fluegelergebnis.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

float KorrekturAnStelle(const std::vector<float>& y, const std::vector<float>& werte, float stelle);
void ViskoseKorrekturAnwenden(const ViskoseKorrektur& k, Fluegelergebnis& e);

}  // namespace skavio

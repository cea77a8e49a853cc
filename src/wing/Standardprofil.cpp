/*
 * Supplies the default 61-point contour, made from 31 upper-surface points by mirroring. The table
 * is built at the first call of Standardprofil, and later calls return a reference to the same
 * constant array.
 */
#include "wing/Standardprofil.h"

namespace skavio {

namespace {

// Entry k pairs with entry k of oberseiteY, from the trailing edge to the nose, so the two arrays
// must be changed together.
constexpr float oberseiteX[31] = {1,       0.99726, 0.98907, 0.97553, 0.95677, 0.93301, 0.90451, 0.87157,
                                  0.83457, 0.79389, 0.75,    0.70337, 0.65451, 0.60396, 0.55226, 0.5,
                                  0.44774, 0.39604, 0.34549, 0.29663, 0.25,    0.20611, 0.16543, 0.12843,
                                  0.09549, 0.06699, 0.04323, 0.02447, 0.01093, 0.00274, 0};
constexpr float oberseiteY[31] = {0,       0.00016, 0.00063, 0.00141, 0.00255, 0.00471, 0.00695, 0.00807,
                                  0.00964, 0.01187, 0.01375, 0.01445, 0.0145,  0.0145,  0.0145,  0.0145,
                                  0.0145,  0.0145,  0.0145,  0.0145,  0.0145,  0.0145,  0.0145,  0.01439,
                                  0.01341, 0.01125, 0.00893, 0.00707, 0.00558, 0.0036,  0};

std::array<Profilpunkt, 61> baue() {
  std::array<Profilpunkt, 61> p{};
  // This loop includes the nose at k = 30. The mirrored loop starts at index 60 - 31 = 29 and ends
  // at 0, so the nose occurs once and the trailing edge twice.
  for (int k = 0; k <= 30; ++k) p[k] = {oberseiteX[k], oberseiteY[k]};
  // lower surface: mirror order, y negated (column 69 - k holds -y of column 9 + k)
  for (int k = 31; k <= 60; ++k) p[k] = {oberseiteX[60 - k], -oberseiteY[60 - k]};
  return p;
}

}  // namespace

const std::array<Profilpunkt, 61>& Standardprofil() {
  static const std::array<Profilpunkt, 61> tabelle = baue();
  return tabelle;
}

}  // namespace skavio

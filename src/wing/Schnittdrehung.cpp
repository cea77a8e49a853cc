/*
 * Splits a section point into its distance g and angle phi about the pivot, adds both angles and
 * projects it back.
 */
#include "wing/Schnittdrehung.h"

#include <cmath>

#include "basis/Winkel.h"

namespace skavio {

Gedrehterpunkt SchnittDrehung(float px, float py, float d, float winkel1, float winkel2, bool links) {
  const float g = std::sqrt((px - d) * (px - d) + py * py);
  const float phi = std::atan(py / (d - px)) * GradProRad + winkel1 + winkel2;
  float sn = std::sin(phi / GradProRad) * g;
  float k2 = std::cos(phi / GradProRad) * g;
  // The arc tangent covers only half a turn, so points ahead of the pivot need both components
  // negated.
  if (links) sn = -sn, k2 = -k2;
  return {d + k2, sn};
}

}  // namespace skavio

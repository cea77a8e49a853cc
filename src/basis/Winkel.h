// Degrees and radians. The wing formulas convert with the rounded 57.3 degrees per radian, as their
// results always have; angles that are measured or drawn exactly use 180/pi.
#pragma once

#include <numbers>

namespace skavio {

inline constexpr float GradProRad = 57.3f;
inline constexpr double GradProRadDoppelt = 57.3;
inline constexpr float GradProRadGenau = static_cast<float>(180.0 / std::numbers::pi);
inline constexpr float RadProGrad = static_cast<float>(std::numbers::pi / 180.0);

}  // namespace skavio

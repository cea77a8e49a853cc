// Zero-lift angle and moment of the NACA 2412, the section most tests build in: one reference for
// all of them. Each test states its own tolerance from what its method can achieve.
#pragma once

namespace skavio::test::naca2412 {

// Thin-airfoil theory on the NACA 4-digit camber line (m = 0.02, p = 0.4), in closed form. With
// x = (1 - cos θ)/2, cos θp = 1 - 2p and dz/dx = 2m/p² (p - x) ahead of p, 2m/(1-p)² (p - x) behind:
//   α_L0 = -1/π ∫ dz/dx (cos θ - 1) dθ
//        = -1/π [2m/p² F(θp) + 2m/(1-p)² ((3/4 - p) π - F(θp))],
//     F(θ) = (p - 1) sin θ + (3/4 - p) θ + sin 2θ / 8
//   Cm_c/4 = 1/2 ∫ dz/dx (cos 2θ - cos θ) dθ
//          = m/p² G(θp) + m/(1-p)² (-π/4 - G(θp)),
//     G(θ) = (p - 3/4) sin 2θ / 2 + (3/4 - p) sin θ + sin 3θ / 12 - θ/4
// θp = 1.369438: α_L0 = -0.0362545 rad = -2.07724°, Cm_c/4 = -0.0531195. Both are linear in m: a
// section blended halfway to the 4412 has 1.5 times these values. Thickness does not enter.
inline constexpr double Alpha0Duenn = -2.07724;  // degrees
inline constexpr double Cm0Duenn = -0.0531195;

// XFoil 6.99, inviscid, on XFoil's own 160-point NACA 2412 (../shared/airfoils/xfoil_inviscid.csv):
// the zero-lift angle of the line through the lift at 0° and 4°. A panel method sees the thickness
// too, which moves the angle by 0.04° against thin-airfoil theory.
inline constexpr double Alpha0XFoilReibungsfrei = -2.119;  // degrees

// What the 61-point form made by smoothing (a file built into a wing) achieves against thin-airfoil
// theory: the quadrature on 61 points misses by at most 0.023° and 7.4e-4 (test_kennwerte), and the
// smoothing may move the camber line by 1.45e-4 of the chord (test_profilgeometrie), which the
// absolute weight sums of the quadrature (6.00 for alpha 0, 10.44 for cm) turn into 0.10° and 3.0e-3.
inline constexpr double TolAlpha0Geglaettet = 0.13;  // degrees
inline constexpr double TolCm0Geglaettet = 3.8e-3;

}  // namespace skavio::test::naca2412

// Incomplete elliptic integrals for the lifting-line kernels, by Romberg integration in double
// precision, and the six-digit equality test that ends the integration.
//
//   F(k, phi) = integral 0..phi of 1 / sqrt(1 - (k sin t)^2) dt
//   E(k, phi) = integral 0..phi of     sqrt(1 - (k sin t)^2) dt
//
// phi may be negative. F(1, pi/2) is infinite; it is returned as 999 without integrating.
// An integration that does not settle within RombergMaxStufen levels (or meets a non-finite
// value) yields 0 and raises the caller's failure counter; the caller reports it.
#pragma once

namespace skavio {

// Levels of the Romberg table. Level j evaluates the integrand 2^(j-2) times, so 26 levels
// (about 16 million evaluations) is where the integration is given up rather than waited for.
constexpr int RombergMaxStufen = 26;

// u and v agree to six digits: |d(u) - d(v)| <= 1e-6 with d(x) = sign(x) ln(|x| + 1).
bool SechsStellenGleich(double u, double v);

double EllipF(double k, double phi, int& fehler);
double EllipE(double k, double phi, int& fehler);

}  // namespace skavio

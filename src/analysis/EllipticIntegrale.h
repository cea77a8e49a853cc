// Elliptic integrals for the lifting-line method.
//
// Incomplete integrals of the station factors, by Romberg integration in double precision, and the
// six-digit equality test that ends the integration:
//   F(k, phi) = integral 0..phi of 1 / sqrt(1 - (k sin t)^2) dt
//   E(k, phi) = integral 0..phi of     sqrt(1 - (k sin t)^2) dt
// phi may be negative. F(1, pi/2) is infinite; it is returned as 999 without integrating.
// An integrand with a near-singular end (k near 1, phi near pi/2: a trailing edge swept nearly
// 90 degrees) makes Romberg's table settle only after tens of millions of evaluations; after
// RombergMaxStufen levels the integral is taken in closed form instead (Carlson's RF and RD below,
// for |phi| <= pi/2). Integrals that settle within those levels keep their Romberg value. An
// integrand that is not real or finite yields 0 and raises the caller's failure counter; the
// caller reports it.
//
// For the kernels, to full double precision and in a fixed handful of steps:
//   VollstaendigeIntegrale(k2, ks2)  K(k) and E(k) by the arithmetic-geometric mean, from k^2 and
//                                    k'^2 = 1 - k^2 given separately, so that k near 1 (k' small)
//                                    loses nothing; k'^2 = 0 gives K = infinity, E = 1.
//   CarlsonRF(x, y, z), CarlsonRD(x, y, z)  Carlson's symmetric integrals (at most one argument 0;
//                                    z > 0 for RD). With c = cos phi, s = sin phi,
//                                    D = 1 - k^2 s^2: F(k, phi) = s RF(c^2, D, 1) and
//                                    E(k, phi) = F(k, phi) - (k^2/3) s^3 RD(c^2, D, 1).
#pragma once

namespace skavio {

// Levels of the Romberg table. Level j evaluates the integrand 2^(j-2) times. Every wing with
// trailing-edge sweeps up to about 89 degrees and up to 127 stations settles within 12 levels;
// 14 levels (about 8000 evaluations) bound the time of one integral to a fraction of a
// millisecond.
constexpr int RombergMaxStufen = 14;

// u and v agree to six digits: |d(u) - d(v)| <= 1e-6 with d(x) = sign(x) ln(|x| + 1).
bool SechsStellenGleich(double u, double v);

double EllipF(double k, double phi, int& fehler);
double EllipE(double k, double phi, int& fehler);

struct Vollstaendige {
  double K, E;
};
Vollstaendige VollstaendigeIntegrale(double k2, double ks2);

double CarlsonRF(double x, double y, double z);
double CarlsonRD(double x, double y, double z);

}  // namespace skavio

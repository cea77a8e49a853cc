// Least squares with linear equality constraints and bounds, for a handful of unknowns.
//
//   Ausgleich(p, x)   x minimising |A x - d|^2 subject to C x = f and lo <= x <= hi, starting from a
//                     point x that already meets the constraints and the bounds. Primal active-set
//                     method (Nocedal & Wright, Numerical Optimization, Algorithm 16.3): the bounds
//                     that hold the solution are collected one at a time and released again when
//                     their multiplier says so. An unknown with lo == hi stays where it is.
//   Extrempunkt(t, w, r, lo, hi, richtung)
//                     the point of the box lo <= x <= hi where t x is largest (richtung +1) or
//                     smallest (-1); with w given (all w > 0) only points of the plane w x = r count.
//                     Empty when that plane misses the box. A start point for Ausgleich.
//   LoeseLinear(M, b) solves the square system M x = b in place of b (Gaussian elimination with
//                     partial pivoting); false when M is singular.
#pragma once

#include <vector>

namespace skavio {

struct Ausgleichsproblem {
  std::vector<std::vector<double>> A;  // rows of the objective, each as long as x
  std::vector<double> d;
  std::vector<std::vector<double>> C;  // equality rows
  std::vector<double> f;
  std::vector<double> lo, hi;
};

std::vector<double> Ausgleich(const Ausgleichsproblem& p, std::vector<double> x);

std::vector<double> Extrempunkt(const std::vector<double>& t, const std::vector<double>& w, double r,
                                const std::vector<double>& lo, const std::vector<double>& hi, int richtung);

bool LoeseLinear(std::vector<std::vector<double>> M, std::vector<double>& b);

}  // namespace skavio

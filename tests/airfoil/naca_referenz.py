#!/usr/bin/env python3
# Reference ordinates of NACA four- and five-digit sections, evaluated with 30-digit arithmetic
# from the defining equations (NACA Report 460; Report 537/610; Abbott & von Doenhoff,
# "Theory of Wing Sections", sections 6.4 and 6.6):
#   thickness  y_t = 5 t (0.2969 sqrt(x) - 0.1260 x - 0.3516 x^2 + 0.2843 x^3 - 0.1015 x^4)
#              (closed trailing edge: last coefficient -0.1036)
#   4-digit    y_c = m/p^2 (2 p x - x^2)              x < p
#                    m/(1-p)^2 (1 - 2p + 2 p x - x^2) x >= p
#   5-digit    y_c = k1/6 (x^3 - 3 r x^2 + r^2 (3 - r) x)   x < r;   k1 r^3/6 (1 - x)   x >= r
#   reflexed   y_c = k1/6 ((x-r)^3 - k2/k1 (1-r)^3 x - r^3 x + r^3)          x < r
#                    k1/6 (k2/k1 (x-r)^3 - k2/k1 (1-r)^3 x - r^3 x + r^3)    x >= r
#   both five-digit lines scaled by (design lift 0.15 L) / 0.3
#   surface    x_u,l = x -/+ y_t sin(theta), y_u,l = y_c +/- y_t cos(theta), tan(theta) = dy_c/dx
# Published mean-line constants (r, k1, k2/k1) for a design lift of 0.3:
#   210 0.0580 361.4 | 220 0.1260 51.64 | 230 0.2025 15.957 | 240 0.2900 6.643 | 250 0.3910 3.230
#   221 0.1300 51.99 0.000764 | 231 0.2170 15.793 0.00677 | 241 0.3180 6.520 0.0303 | 251 0.4410 3.191 0.1355
from mpmath import mp, mpf, sqrt, atan, sin, cos

mp.dps = 30

PLAIN = {1: ('0.0580', '361.4'), 2: ('0.1260', '51.64'), 3: ('0.2025', '15.957'), 4: ('0.2900', '6.643'),
         5: ('0.3910', '3.230')}
REFLEX = {2: ('0.1300', '51.99', '0.000764'), 3: ('0.2170', '15.793', '0.00677'),
          4: ('0.3180', '6.520', '0.0303'), 5: ('0.4410', '3.191', '0.1355')}


def mittellinie(code, x):
    d = [int(c) for c in code]
    if len(code) == 4:
        m, p = mpf(d[0]) / 100, mpf(d[1]) / 10
        if m == 0:
            return mpf(0), mpf(0)
        if x < p:
            return m / p**2 * (2 * p * x - x**2), 2 * m / p**2 * (p - x)
        return m / (1 - p)**2 * (1 - 2 * p + 2 * p * x - x**2), 2 * m / (1 - p)**2 * (p - x)
    f = mpf(15) * d[0] / 100 / mpf('0.3')
    if d[2] == 0:
        r, k1 = map(mpf, PLAIN[d[1]])
        if x < r:
            return f * k1 / 6 * (x**3 - 3 * r * x**2 + r**2 * (3 - r) * x), f * k1 / 6 * (3 * x**2 - 6 * r * x + r**2 * (3 - r))
        return f * k1 * r**3 / 6 * (1 - x), -f * k1 * r**3 / 6
    r, k1, q = map(mpf, REFLEX[d[1]])
    if x < r:
        return (f * k1 / 6 * ((x - r)**3 - q * (1 - r)**3 * x - r**3 * x + r**3),
                f * k1 / 6 * (3 * (x - r)**2 - q * (1 - r)**3 - r**3))
    return (f * k1 / 6 * (q * (x - r)**3 - q * (1 - r)**3 * x - r**3 * x + r**3),
            f * k1 / 6 * (3 * q * (x - r)**2 - q * (1 - r)**3 - r**3))


def halbe_dicke(t, x, zu=False):
    a4 = mpf('-0.1036') if zu else mpf('-0.1015')
    return 5 * t * (mpf('0.2969') * sqrt(x) - mpf('0.1260') * x - mpf('0.3516') * x**2 + mpf('0.2843') * x**3 + a4 * x**4)


def punkt(code, x, oben, zu=False):
    t = mpf(int(code[-2:])) / 100
    yc, s = mittellinie(code, x)
    yt = halbe_dicke(t, x, zu)
    th = atan(s)
    z = 1 if oben else -1
    return x - z * yt * sin(th), yc + z * yt * cos(th)




def ordinate_bei(code, X, oben):
    """Ordinate of the surface at the chord station X: the mean-line station found by bisection."""
    a, b = mpf(0), mpf(1)
    for _ in range(120):
        m = (a + b) / 2
        if punkt(code, m, oben)[0] < X:
            a = m
        else:
            b = m
    return punkt(code, (a + b) / 2, oben)[1]


def f(v):
    return f'{float(v):.9f}'


if __name__ == '__main__':
    print('// at mean-line stations: x, then x and y of the upper and of the lower surface point')
    for code, zu in [('0012', True), ('2412', False), ('4412', False), ('6409', False), ('23012', False),
                     ('23112', False), ('44112', False), ('21012', False), ('25112', False)]:
        print(f'{{"{code}", {"true" if zu else "false"}, {{')
        for xs in ['0.0125', '0.05', '0.1', '0.15', '0.2', '0.3', '0.4', '0.5', '0.7', '0.9', '1']:
            x = mpf(xs)
            xo, yo = punkt(code, x, True, zu)
            xu, yu = punkt(code, x, False, zu)
            print(f'    {{{xs}, {f(xo)}, {f(yo)}, {f(xu)}, {f(yu)}}},')
        print('}},')
    print('// at chord stations (percent): ordinates of the upper and the lower surface')
    for code in ['2412', '4412', '23012']:
        print(f'// NACA {code}')
        for X in ['1.25', '2.5', '5', '7.5', '10', '15', '20', '25', '30', '40', '50', '60', '70', '80', '90', '95']:
            x = mpf(X) / 100
            print(f'{{{X}, {f(ordinate_bei(code, x, True))}, {f(ordinate_bei(code, x, False))}}},')

#!/usr/bin/env python3
# Reference values of the elliptic integrals and of the sweep function used in test_multhopp.cpp,
# evaluated with 30-digit arithmetic (mpmath; its ellipf/ellipe take the parameter m = k^2):
#   F(k, phi) = integral 0..phi of dt / sqrt(1 - k^2 sin^2 t),  E(k, phi) = integral of sqrt(...)
#   sweep function of a trailing edge swept by delta degrees, lambda = delta pi / 180:
#     q = cos(pi/4 - lambda/2), psi = -(2 lambda + 3 pi)/8, m = sqrt(4 q / (1 + q)^2)
#     w = -(8/(3 pi)) ((1 - q^2 sin lambda) F(m, psi)/(1 + q) + sin lambda ((1 + q) E(m, psi) + q))
#     g = w / e0 / |cos lambda|^1.5 with e0 = F(cos 45 deg, pi/2) 4/(3 pi)
from mpmath import mp, mpf, ellipf, ellipe, sin, cos, sqrt, pi, fabs

mp.dps = 30


def F(k, phi):
    return ellipf(phi, k * k)


def E(k, phi):
    return ellipe(phi, k * k)


def g(delta):
    lam = mpf(delta) * pi / 180
    q = cos(pi / 4 - lam / 2)
    psi = -(2 * lam + 3 * pi) / 8
    m = sqrt(4 * q / (1 + q) ** 2)
    w = -(8 / (3 * pi)) * ((1 - q * q * sin(lam)) * F(m, psi) / (1 + q) + sin(lam) * ((1 + q) * E(m, psi) + q))
    e0 = F(cos(pi / 4), pi / 2) * 4 / (3 * pi)
    return w / e0 / fabs(cos(lam)) ** mpf('1.5')


print('F, E (table of EllipticIntegrale.StimmenMitTabellenwertenUeberein):')
for k, phi in [('0.5', pi / 3), (sqrt(mpf('0.5')), pi / 2), ('0.99', pi / 2), ('0.9', -pi / 4),
               ('0.9999', -(pi / 2 - mpf('1e-4')))]:
    k = mpf(k)
    print('  k %s phi %s: F %s E %s' % (mp.nstr(k, 8), mp.nstr(phi, 12), mp.nstr(F(k, phi), 15), mp.nstr(E(k, phi), 15)))
print('sweep function g(delta) (Multhopp.PfeilfunktionDerHinterkante):')
for d in [0, 10, 30, -30, 60, -60]:
    print('  %4d: %s' % (d, mp.nstr(g(d), 15)))

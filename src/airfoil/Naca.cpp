/*
 * Turns a NACA designation into an airfoil contour. The text is reduced to its digits and checked,
 * and the digits become a parameter record, which for five digits also takes constants from two
 * tables. For each chord station the mean line gives height and slope, and the half thickness is
 * laid off at right angles to it. The formulas check nothing themselves; they rely on a record
 * that has passed the parser and on stations within 0..1.
 */
#include "airfoil/Naca.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "basis/Textdatei.h"

namespace skavio {

namespace {

// Mean-line constants of the five-digit family for a design lift coefficient of 0.3, by the
// digit P (camber maximum at P·5 % of the chord). Plain lines after NACA Report 610, reflexed
// lines (zero moment about the quarter chord) after NACA Report 537 / Abbott–von Doenhoff.
struct FuenferLinie {
  double r;
  double k1;
  // Weight of the cubic term, read by the reflexed mean line alone.
  double k2k1;
};
// The row index is the digit P. A row with r = 0 marks a P without a mean line, which NacaLesen
// refuses.
constexpr FuenferLinie kPlain[6] = {{0, 0, 0},           {0.0580, 361.400, 0}, {0.1260, 51.640, 0},
                                    {0.2025, 15.957, 0}, {0.2900, 6.643, 0},   {0.3910, 3.230, 0}};
constexpr FuenferLinie kReflex[6] = {{0, 0, 0},
                                     {0, 0, 0},
                                     {0.1300, 51.990, 0.000764},
                                     {0.2170, 15.793, 0.00677},
                                     {0.3180, 6.520, 0.0303},
                                     {0.4410, 3.191, 0.1355}};

std::string Ziffern(const std::string& code) {
  std::string s;
  for (char c : code) {
    if (c == ' ' || c == '-' || c == '_') continue;
    s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // Separators are gone and letters are upper case by now, so "naca 23-012" leaves "23012". rfind
  // with position 0 tests the start of the text and nothing further on.
  if (s.rfind("NACA", 0) == 0) s.erase(0, 4);
  return s;
}

[[noreturn]] void Unbekannt(const std::string& code) {
  throw NacaFehler("Die NACA-Bezeichnung \"" + Druckbar(code) +  // a long text is not echoed whole
                   "\" kann nicht erzeugt werden.\rBitte vier Ziffern (z. B. 2412) oder fünf Ziffern "
                   "(z. B. 23012, reflex 23112) eingeben.");
}

}  // namespace

NacaKennung NacaLesen(const std::string& code) {
  const std::string s = Ziffern(code);
  if (s.size() != 4 && s.size() != 5) Unbekannt(code);
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) Unbekannt(code);
  auto ziffer = [&](size_t i) { return s[i] - '0'; };

  NacaKennung k;
  k.bezeichnung = s;
  k.dicke = (ziffer(s.size() - 2) * 10 + ziffer(s.size() - 1)) / 100.0;
  if (k.dicke <= 0.0) Unbekannt(code);
  if (s.size() == 4) {
    k.reihe = NacaReihe::VierStellig;
    // 2412 gives m = 0.02 and p = 0.4. 0012 has both at zero and passes, while 2012 and 0412 are
    // refused.
    k.woelbung = ziffer(0) / 100.0;
    k.woelbLage = ziffer(1) / 10.0;
    // A cambered section needs the position of its maximum; an uncambered one has none.
    if ((k.woelbung > 0.0) != (k.woelbLage > 0.0)) Unbekannt(code);
    return k;
  }
  k.reihe = NacaReihe::FuenfStellig;
  const int l = ziffer(0), p = ziffer(1), sFlag = ziffer(2);
  // P has to be limited before it indexes the six-row tables below.
  if (l == 0 || p > 5 || sFlag > 1) Unbekannt(code);
  const FuenferLinie& linie = (sFlag == 1 ? kReflex : kPlain)[p];
  // Catches P = 0 in both tables and P = 1 with a reflexed line, such as 21112.
  if (linie.r == 0.0) Unbekannt(code);
  k.reflex = sFlag == 1;
  k.r = linie.r;
  k.k1 = linie.k1;
  k.k2k1 = linie.k2k1;
  // The tables hold for a design lift coefficient of 0.3, so L = 2 gives factor 1 and L = 4
  // doubles the mean line.
  k.faktor = 0.15 * l / 0.3;
  return k;
}

MittelliniePunkt NacaMittellinie(const NacaKennung& k, double x) {
  if (k.reihe == NacaReihe::VierStellig) {
    const double m = k.woelbung, p = k.woelbLage;
    // An uncambered section has p = 0 as well, and the next line would divide by it.
    if (m == 0.0) return {};
    if (x < p) return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
    const double q = (1 - p) * (1 - p);
    // Both branches reach y = m with slope 0 at x = p, so the halves join smoothly. For 2412 the
    // front branch gives y = 0.015 and slope 0.05 at x = 0.2.
    return {m / q * ((1 - 2 * p) + 2 * p * x - x * x), 2 * m / q * (p - x)};
  }
  const double r = k.r, a = k.faktor * k.k1 / 6.0;
  if (!k.reflex) {
    if (x < r)
      return {a * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x),
              a * (3 * x * x - 6 * r * x + r * r * (3 - r))};
    // Behind r the mean line is straight and falls to 0 at x = 1. Height and slope match the cubic
    // at x = r.
    return {a * r * r * r * (1 - x), -a * r * r * r};
  }
  const double q = k.k2k1, e = (1 - r) * (1 - r) * (1 - r), r3 = r * r * r, d = x - r;
  if (x < r) return {a * (d * d * d - q * e * x - r3 * x + r3), a * (3 * d * d - q * e - r3)};
  // Differs from the front part by the factor q on the cubic term. That term and its slope vanish
  // at d = 0, so there is no step at r.
  return {a * (q * d * d * d - q * e * x - r3 * x + r3), a * (3 * q * d * d - q * e - r3)};
}

double NacaHalbeDicke(double dicke, double x, bool geschlosseneHinterkante) {
  // With -0.1036 the coefficients add up to 0 at x = 1. With -0.1015 they leave 0.0021, a half
  // thickness of 0.00126 for a 12 % section.
  const double a4 = geschlosseneHinterkante ? -0.1036 : -0.1015;
  return 5.0 * dicke * (0.2969 * std::sqrt(x) + x * (-0.1260 + x * (-0.3516 + x * (0.2843 + x * a4))));
}

TCoord NacaPunkt(const NacaKennung& k, double x, bool oben, bool geschlosseneHinterkante) {
  const MittelliniePunkt c = NacaMittellinie(k, x);
  const double yt = NacaHalbeDicke(k.dicke, x, geschlosseneHinterkante);
  const double theta = std::atan(c.steigung);
  const double seite = oben ? 1.0 : -1.0;
  // The offset also shifts x, so a surface point generally does not lie at its station: where the
  // mean line rises, the upper point moves forward and the lower one back.
  return {x - seite * yt * std::sin(theta), c.y + seite * yt * std::cos(theta)};
}

TAirfoil NacaProfil(const std::string& code, int punkte, bool geschlosseneHinterkante) {
  const NacaKennung k = NacaLesen(code);
  if (punkte % 2 == 0 || punkte < NacaMinPunkte || punkte > NacaMaxPunkte)
    throw NacaFehler("Die Punktzahl muss ungerade sein und zwischen " + std::to_string(NacaMinPunkte) +
                     " und " + std::to_string(NacaMaxPunkte) + " liegen.");
  const int n = (punkte - 1) / 2;
  auto station = [n](int i) {
    if (i == n) return 1.0;  // exact trailing edge
    return 0.5 * (1.0 - std::cos(std::numbers::pi * i / n));
  };
  TAirfoil a;
  a.Name = "NACA " + k.bezeichnung;
  // Both loops leave out station 0 and the nose is added once between them, which makes 2n + 1
  // points: 121 for n = 60.
  for (int i = n; i >= 1; --i) a.Add(NacaPunkt(k, station(i), true, geschlosseneHinterkante));
  a.Add({0.0, 0.0});
  for (int i = 1; i <= n; ++i) a.Add(NacaPunkt(k, station(i), false, geschlosseneHinterkante));
  return a;
}

std::string NacaDateiname(const NacaKennung& k) {
  return "naca" + k.bezeichnung + ".dat";
}

}  // namespace skavio

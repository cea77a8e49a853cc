/*
 * Turns single-precision values into texts with a decimal comma and reads typed texts back into
 * numbers. Output goes through one shortest-digits helper, after rounding to four decimals where
 * asked, and the point becomes a comma last. Input takes the opposite path: blanks are trimmed,
 * commas become points, and the parser must then use up the whole text, or an exception carrying
 * the original text is thrown. The functions share no state and can be called in any order.
 */
#include "basis/Zahltext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "basis/Textdatei.h"

namespace skavio {

KonvertierungsFehler::KonvertierungsFehler(const std::string& text)
    : std::runtime_error("\"" + Druckbar(text) + "\" ist keine gültige Zahl."), eingabe_(text) {}

BereichsFehler::BereichsFehler(const std::string& text, float grenze)
    : KonvertierungsFehler(text),
      meldung_("Achtung Bereichsüberschreitung.\r\"" + Druckbar(text) +
               "\" ist zu groß: bitte nur Werte zwischen -" + GleitText(grenze) + " und " +
               GleitText(grenze) + " eingeben.") {}

namespace {

std::string mitKomma(std::string s) {
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// Shortest round-trip digits; plain decimal for ordinary magnitudes, exponent beyond.
std::string kurz(float x) {
  if (x == 0.0f) return "0";  // also -0
  std::array<char, 64> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x);
  std::string s(buf.data(), res.ptr);
  float ax = std::fabs(x);
  // A value of 100000 would come out as "1e+05" in the shortest form, so this range is written
  // again as "100000"; 0.00001 lies below it and keeps its exponent.
  if (ax >= 1e-4f && ax < 1e15f) {
    // to_chars picks scientific when shorter; the user interface wants plain digits here.
    auto r2 = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed);
    std::string f(buf.data(), r2.ptr);
    return f;
  }
  return s;
}

}  // namespace

float RundeAufStellen(float x, int stellen) {
  float faktor = 1.0f;
  for (int i = 0; i < stellen; ++i) faktor *= 10.0f;
  // volatile forces the product to be stored as a float, so no wider intermediate changes which
  // way a tie rounds.
  volatile float produkt = x * faktor;  // single-precision product
  // Beyond about 3.4e34 the product overflows; such a value has no decimals left to round.
  if (!std::isfinite(produkt)) return x;
  // With two decimals 0.125 gives exactly 12.5, which rounds to the even 12 and returns 0.12.
  float gerundet = std::nearbyint(produkt);  // default rounding mode: half to even
  return gerundet / faktor;
}

std::string KommaText(float x) {
  if (!std::isfinite(x)) return GleitText(x);
  return mitKomma(kurz(RundeAufStellen(x, 4)));
}

std::string GleitText(float x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  return mitKomma(kurz(x));
}

namespace {

// Sets ok to false for empty or blank text. Every comma becomes a point, so "1.234,5" turns into
// "1.234.5", which the parsers then refuse at the second point.
std::string normiert(const std::string& text, bool& ok) {
  // trim blanks at both ends
  size_t a = text.find_first_not_of(" \t\r\n");
  size_t b = text.find_last_not_of(" \t\r\n");
  ok = a != std::string::npos;
  if (!ok) return {};
  std::string s = text.substr(a, b - a + 1);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

}  // namespace

float KommaZahl(const std::string& text) {
  bool ok = false;
  std::string s = normiert(text, ok);
  if (!ok) throw KonvertierungsFehler(text);
  // only digits, sign, one decimal separator and an exponent are a number
  for (char c : s) {
    // This filter keeps out words such as "inf" and "nan", which from_chars would accept.
    bool erlaubt = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
    if (!erlaubt) throw KonvertierungsFehler(text);
  }
  const char* anfang = s.c_str();
  // from_chars takes a leading minus but no plus.
  if (*anfang == '+') ++anfang;
  float wert = 0.0f;
  auto res = std::from_chars(anfang, s.c_str() + s.size(), wert);
  if (res.ec != std::errc() || res.ptr != s.c_str() + s.size() || !std::isfinite(wert))
    throw KonvertierungsFehler(text);
  return wert;
}

float EingabeZahl(const std::string& text, float grenze) {
  const float wert = KommaZahl(text);
  if (!(std::fabs(wert) <= grenze)) throw BereichsFehler(text, grenze);
  return wert;
}

int GanzZahl(const std::string& text) {
  bool ok = false;
  std::string s = normiert(text, ok);
  if (!ok) throw KonvertierungsFehler(text);
  const char* anfang = s.c_str();
  if (*anfang == '+') ++anfang;
  int wert = 0;
  auto res = std::from_chars(anfang, s.c_str() + s.size(), wert);
  if (res.ec != std::errc() || res.ptr != s.c_str() + s.size()) throw KonvertierungsFehler(text);
  return wert;
}

std::optional<int> GanzImBereich(float x, int lo, int hi, bool ganz) {
  const float t = std::trunc(x);  // toward zero, as a cast does
  if (ganz && t != x) return std::nullopt;
  // The range test must precede the cast, because casting a float that int cannot hold is
  // undefined.
  if (!(t >= static_cast<float>(lo) && t <= static_cast<float>(hi))) return std::nullopt;  // NaN too
  return static_cast<int>(t);
}

std::string PunktText(double x) {
  std::array<char, 64> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x);
  return std::string(buf.data(), res.ptr);
}

std::string MitPunkt(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

}  // namespace skavio

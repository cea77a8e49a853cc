// Number texts of the user interface: decimal comma, rounding as the program shows values.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace skavio {

// Raised when a text typed by the user is not a number.
class KonvertierungsFehler : public std::runtime_error {
 public:
  explicit KonvertierungsFehler(const std::string& text);
  const std::string& eingabe() const { return eingabe_; }

 private:
  std::string eingabe_;
};

// x rounded to 4 decimals (x*10000 in single precision, half to even), shortest text, decimal comma.
std::string KommaText(float x);

// Shortest text that reads back to the same single-precision value, decimal comma.
std::string GleitText(float x);

// Reads a number typed with a point or a comma. Throws KonvertierungsFehler for anything else.
float KommaZahl(const std::string& text);

// Largest magnitude of a number typed into a field or given on the command line (lengths in m,
// masses in kg, speeds in m/s, angles, coefficients). No wing comes near it, and squares and
// products of such numbers stay far inside single precision.
inline constexpr float GroessterEingabewert = 1.0e6f;

// Largest magnitude of a number in a wing file: well above anything editing can produce from
// typed values, far enough below the single-precision limit that blends and sums stay finite.
inline constexpr float GroessterDateiwert = 1.0e9f;

// A number beyond the accepted magnitude.
class BereichsFehler : public KonvertierungsFehler {
 public:
  BereichsFehler(const std::string& text, float grenze);
  const char* what() const noexcept override { return meldung_.c_str(); }

 private:
  std::string meldung_;
};

// KommaZahl for a value the user types: also refuses |x| > grenze with a BereichsFehler.
float EingabeZahl(const std::string& text, float grenze = GroessterEingabewert);

// Like KommaZahl but for an integer field ("Nr. Gruppe", Wirbelzahl). Throws KonvertierungsFehler.
int GanzZahl(const std::string& text);

// Rounds half to even to n decimals, the product formed in single precision.
float RundeAufStellen(float x, int stellen);

// The whole number of a single-precision value when it lies in lo..hi (no fraction allowed when
// `ganz` is set); otherwise nothing. lo and hi are small (|lo|, |hi| < 2^24). A cell's value goes through
// this before any cast to int.
std::optional<int> GanzImBereich(float x, int lo, int hi, bool ganz = true);

// Shortest round-trip text of a double with a decimal point (files for other programs).
std::string PunktText(double x);

// The text with every decimal comma turned into a point (lines for other programs).
std::string MitPunkt(std::string s);

}  // namespace skavio

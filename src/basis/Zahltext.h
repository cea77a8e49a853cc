// Number texts of the user interface: decimal comma, rounding as the program shows values.
#pragma once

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

// Like KommaZahl but for an integer field ("Nr. Gruppe", Wirbelzahl). Throws KonvertierungsFehler.
int GanzZahl(const std::string& text);

// Rounds half to even to n decimals, the product formed in single precision.
float RundeAufStellen(float x, int stellen);

// Shortest round-trip text of a double with a decimal point (files for other programs).
std::string PunktText(double x);

} // namespace skavio

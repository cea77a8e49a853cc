// A text typed straight into a cell of the wing table or the flap table (the lists window).
#pragma once

#include <string>

namespace skavio {

// Checks a cell text before it goes into the table. Numeric columns take only numbers within the input
// limits; chord, chord angle, pivot, flap depths and deflection the ranges of the main window's fields;
// flap number and group whole numbers (groups 0..99). Text columns (the airfoil name) take any text.
// Throws KonvertierungsFehler (BereichsFehler beyond the limits) for a text that is no usable number;
// returns the number of the range message for a number outside its column's range, 0 when it may stand.
// A whole number is written back as plain digits ("-0", "+5", " 5" become "0" and "5"): groups are
// matched by their text.
int ZelleingabePruefen(bool klappenliste, int spalte, std::string& text);

}  // namespace skavio

// A text typed straight into a cell of the wing table or the flap table (the lists window).
#pragma once

#include <string>

namespace skavio {

class Zelltabelle;

// Checks a cell text before it goes into the table. Numeric columns take only numbers within the input
// limits; chord, chord angle, pivot, flap depths and deflection the ranges of the main window's fields;
// flap number and group whole numbers (groups 0..99). Text columns (the airfoil name) take any text.
// Throws KonvertierungsFehler (BereichsFehler beyond the limits) for a text that is no usable number;
// returns the number of the range message for a number outside its column's range, 0 when it may stand.
// A whole number is written back as plain digits ("-0", "+5", " 5" become "0" and "5"): groups are
// matched by their text.
int ZelleingabePruefen(bool klappenliste, int spalte, std::string& text);

// A wing-table cell that passed ZelleingabePruefen, checked against the rest of the wing: a chord, or
// a span station, that would leave a chord beyond a hundred times the span (as the chord field, the
// span field and the file reader refuse it). Returns the message, empty when the cell may stand.
// Rows whose chord or y is not (yet) a number are left to the other checks.
std::string ZellePasstZumFluegel(const Zelltabelle& fluegelliste, int spalte, int zeile,
                                 const std::string& text);

}  // namespace skavio

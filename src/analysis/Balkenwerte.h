// Values of the shown distributions at the marker bar: the numbers behind the value line under the chart.
// Plain arithmetic on the tables and the results; the chart, the main window and the command line
// read the same values. The distributions themselves are read with WertAnStelle.
#pragma once

#include <string>

#include "analysis/Fluegelergebnis.h"
#include "analysis/WertAnStelle.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

// Reynolds number at the bar: the local chord from the wing table, interpolated in y, times the speed
// times ReynoldsFaktor, rounded. 0 when the bar lies outside the table's span.
float ReAnBalken(const Zelltabelle& fluegelliste, float balkenPosition, float v_einsatz);

// The value line "Werte an der Balkenposition": one entry per pressed curve button, then
// "   //Instabiler Flug" when the cg lies behind the aerodynamic neutral point. Empty before the first
// calculation; profile and total drag only while z.profilwiderstaendeVorhanden.
std::string Wertezeile(const Fluegelzustand& z, const Fluegelergebnis& e);

}  // namespace skavio

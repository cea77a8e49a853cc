// Values of the shown distributions at the marker bar: the numbers behind the value line under the chart.
// Plain arithmetic on the tables and the results, no drawing.
#pragma once

#include <string>

#include "analysis/Fluegelergebnis.h"
#include "wing/Fluegelzustand.h"

namespace skavio::grafik {

// A per-station distribution at the spanwise position y (m), interpolated linearly in eta between the
// two stations around y. Between the right tip and station 1 the value runs from 0 at the tip; between
// station N and the left tip it runs towards the stored entry N+1. N = Wirbelzahl, s = half span.
float WertAnStelle(float y, const Stationswerte& werte, int N, float s);

// Reynolds number at the bar: the local chord from the wing table, interpolated in y, times the speed
// times 70000, rounded. 0 when the bar lies outside the table's span.
float ReAnBalken(const Zelltabelle& fluegelliste, float balkenPosition, float v_einsatz);

// The value line "Werte an der Balkenposition": one entry per pressed curve button, then
// "   //Instabiler Flug" when the cg lies behind the aerodynamic neutral point. Empty before the first
// calculation; profile and total drag only while z.profilwiderstaendeVorhanden.
std::string Wertezeile(const Fluegelzustand& z, const Fluegelergebnis& e);

}  // namespace skavio::grafik

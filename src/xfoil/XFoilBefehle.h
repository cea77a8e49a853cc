// The command file for XFoil and the evaluation of the polar files it writes.
//
//   ErzeugeXFoilBefehle(daten, p)   the lines of "xfin.txt" for the markers (numbers with a decimal
//                            point): per marker load "M<i>.dat", set the flap, and accumulate a
//                            polar of five angles alphaM-1 .. alphaM+1 into "M<i>.pol"; the last block
//                            opens and closes the polar file "fertig" before XFoil quits.
//   LiesPolare(zeilen, polare)   the points of one polar file (12 header lines, then alpha, ca, cw,
//                            one skipped field, cm); false when a line cannot be read.
//   Auswerten(alphaM, polare, i)   the values at the centre angle, the bracket around it and the
//                            status of marker i.
#pragma once

#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "xfoil/Markierungsprofile.h"

namespace skavio {

struct XFoilParameter {
  float ncrit = 9.0f;
  int iter = 50;
  float vacc = 0.001f;
};

std::vector<std::string> ErzeugeXFoilBefehle(const std::vector<Markierungsdaten>& daten,
                                             const XFoilParameter& p);

struct XFoilPolarpunkt {
  float alpha = 0, ca = 0, cw = 0, cm = 0;
};

constexpr float NichtGefunden = 999.0f;
inline constexpr const char* StatusMoeglich = "Berechnung Nullauftriebswinkel möglich";
inline constexpr const char* StatusFehler = "Fehler ";
inline constexpr const char* StatusAbriss = "Strömunsabriss ";

enum class Markierungsstatus { Moeglich, Fehler, Abriss };

struct Markierungsergebnis {
  float alphaM = 0;
  float alphaUnten = NichtGefunden, alphaOben = NichtGefunden;
  float caM = NichtGefunden, cmM = NichtGefunden, cwM = NichtGefunden;
  float caUnten = NichtGefunden, cmUnten = NichtGefunden, cwUnten = NichtGefunden;
  float caOben = NichtGefunden, cmOben = NichtGefunden, cwOben = NichtGefunden;
  std::vector<XFoilPolarpunkt> polare;
  float alpha0 = 0, cm0 = 0;  // of the lifting line, kept for comparison
  bool originalAlfa = false;  // a polar point lies on the centre angle
  Markierungsstatus status = Markierungsstatus::Fehler;
  std::string statusZeile;
};

bool LiesPolare(const std::vector<std::string>& zeilen, std::vector<XFoilPolarpunkt>& polare);

// Fills every field but alpha0 and cm0; i is the marker number of the status line.
void Auswerten(float alphaM, const std::vector<XFoilPolarpunkt>& polare, int i, Markierungsergebnis& r);

}  // namespace skavio

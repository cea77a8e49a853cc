// The wing sections at the markers: section airfoils on XFoil's 63 stations and the local data of
// every marker (chord, twist, flap, Reynolds number, induced angle, centre angle of its polar).
//
//   XFoilStationen()           x/c = (1 + cos(k*pi/31))/2, k = 0..62: trailing edge, upper surface,
//                              nose (k = 31), lower surface, trailing edge.
//   ProfilAufStationen(zeilen, y, ui)   the y of an airfoil file (Selig order, first line = name) at
//                              those stations along a Catmull-Rom curve through the file points. A
//                              line that is not two numbers shows message 17 and returns false.
//   Profilzeilen(fl, yM)       the kink rows whose airfoils make the section at yM: the row at yM,
//                              else the nearest rows on both sides; "strak" rows are passed over.
//   ErzeugeMarkierungsprofile(fl, profilVerzeichnis, liste, ui)   the lines of "M<i>.dat" for every
//                              marker. An airfoil that cannot be loaded shows message 25, one that
//                              cannot be read message 17; then nothing is returned.
//   SichereAusgangswerte(e)    speed, angle of attack and ai of the calculation a run starts from.
//   BerechneMarkierungsdaten(z, liste, a)   chord, twist, flap, delta, Re, ai and alphaM per marker;
//                              a marker on a flap field boundary takes the field towards the root
//                              (the same on both halves).
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"
#include "xfoil/Markierungen.h"

namespace skavio {

constexpr int XFoilPunkte = 63;
using XFoilProfil = std::array<float, XFoilPunkte>;

const XFoilProfil& XFoilStationen();

bool ProfilAufStationen(const std::vector<std::string>& zeilen, XFoilProfil& y, Interaktion& ui);

struct Profilwahl {
  int exakt = 0, links = 0, rechts = 0;  // rows of the wing table, 0 = none
};
Profilwahl Profilzeilen(const Zelltabelle& fluegelliste, float yM);

using Dateizeilen = std::vector<std::string>;
std::vector<std::string> MarkierungsprofilZeilen(int nummer, float yM, const XFoilProfil& y);
std::optional<std::vector<Dateizeilen>> ErzeugeMarkierungsprofile(
    const Zelltabelle& fluegelliste, const std::filesystem::path& profilVerzeichnis,
    const Markierungsliste& liste, Interaktion& ui);

struct Ausgangswerte {
  float v_einsatz = 0, anstellwinkel = 0, halbspannweite = 0;
  int Wirbelzahl = 0;
  Stationswerte ai{};
};
Ausgangswerte SichereAusgangswerte(const Fluegelergebnis& e);

struct Markierungsdaten {
  float y = 0;             // m, 4 decimals
  float tiefe = 0;         // m
  float verwindung = 0;    // degrees
  float klappenTiefe = 0;  // % of the chord
  float beta = 0;          // flap deflection, degrees
  float delta = 0;         // rotation of the chord line by the flap, degrees
  float re = 0;
  float ai = 0;      // radians
  float alphaM = 0;  // centre angle of the polar, degrees
};
std::vector<Markierungsdaten> BerechneMarkierungsdaten(const Fluegelzustand& z, const Markierungsliste& liste,
                                                       const Ausgangswerte& a);

}  // namespace skavio

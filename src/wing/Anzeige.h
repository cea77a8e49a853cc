// Display toggles of the main window's tool strip, shared by the chart, the window and the
// command line. Each toggle keeps the number of its button in the strip.
#pragma once

#include <array>
#include <cstddef>

namespace skavio {

enum class Schalter : int {
  Grundriss = 1,
  XC = 2,
  XE = 3,
  XN = 4,
  XD = 5,
  ReVerteilung = 6,
  Gamma = 7,
  GammaVorgabe = 8,
  ZirkulationsVorgabe = 9,  // opens the preset dialog, no toggle
  Drehrichtungen = 10,
  CaVerteilung = 11,
  InduzierterWiderstand = 12,
  Nickmoment = 13,
  InduzierterWinkel = 14,
  Profilwiderstand = 15,
  Gesamtwiderstand = 16,
  OertlicheDruckpunkte = 17,
  Blasenwarnung = 18,
  Stuetzstellen = 19,
  Profilschnitt = 20,  // opens the section window, no toggle
  Feinrechnung = 21,
  ReAchse = 24,
  GammaAchse = 25,
  CaAchse = 27,
  MueAchse = 28,
  AiAchse = 29,
  CwAchse = 30,
  Ansicht3D = 31,  // opens the 3D window, no toggle
};

inline constexpr int SchalterAnzahl = 32;  // button numbers 1..31

constexpr int Nummer(Schalter s) {
  return static_cast<int>(s);
}

// Pressed state of the toggles, by toggle or by button number.
struct Anzeige {
  std::array<bool, SchalterAnzahl> gedrueckt{};
  bool& operator[](int nr) { return gedrueckt.at(static_cast<size_t>(nr)); }
  bool operator[](int nr) const { return gedrueckt.at(static_cast<size_t>(nr)); }
  bool& operator[](Schalter s) { return (*this)[Nummer(s)]; }
  bool operator[](Schalter s) const { return (*this)[Nummer(s)]; }
};

// Toggles of which at most one is pressed: the drag curves, and the value axes.
inline constexpr Schalter WiderstandsSchalter[] = {Schalter::InduzierterWiderstand,
                                                   Schalter::Profilwiderstand, Schalter::Gesamtwiderstand};
inline constexpr Schalter AchsenSchalter[] = {Schalter::ReAchse,  Schalter::GammaAchse, Schalter::CaAchse,
                                              Schalter::MueAchse, Schalter::AiAchse,    Schalter::CwAchse};

// Presses or releases a toggle; pressing one of a group releases the others of its group.
void SchalterSetzen(Anzeige& an, Schalter s, bool gedrueckt);

// Which toggles can be used given the pressed ones: the marks follow the planform, each value axis
// its curve, the profile drags need computed profile drags. Toggles without such a rule are true.
std::array<bool, SchalterAnzahl> SchalterRegeln(const Anzeige& an, bool profilwiderstaendeVorhanden);

}  // namespace skavio

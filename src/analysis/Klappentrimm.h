// Trim by a flap group at a fixed centre of gravity: the wing is flown as a flying wing is flown,
// with one cg, and the elevons (a flap group) are moved until the pitching moment about that cg
// vanishes at the wanted lift coefficient or speed.
//
// API for the main window, the speed polar and the command line
//   KlappentrimmFehler(z, v)
//     Why the input cannot be computed (empty text when it can): no wing; a group outside 0..99
//     or one that no flap field of the wing carries; a cg more than one span ahead of the leading
//     edge or behind the trailing edge of the wing; a range with MIN >= MAX or beyond +-89 degrees;
//     a target that is not a number or a speed not above 0.
//   KlappenTrimmen(z, e, v, ui)
//     Finds the deflection beta of every flap field of group v.gruppe (the same beta for all) within
//     v.betaMin..v.betaMax such that the wing, trimmed to the target CA (or to the speed, with the
//     mass and altitude of z), has no pitching moment about v.XD. The moment about the cg is close
//     to linear in beta; it is solved by a secant step inside a bracket that is halved when the step
//     leaves it (Illinois rule). z keeps the flap table with the group set to beta (as the edit
//     "Ausschlag" would set it) and the state of the ordinary wing calculation at that beta in CA
//     or speed mode; e is that calculation, ready for Profilwiderstaende, which then analyses every
//     station with the deflected flap. When no deflection in the range makes the moment vanish the
//     result is "nicht trimmbar" with beta at the limit where the moment is smaller (the wing is
//     then computed there: XD shows where the cg would have to be). Every evaluation starts the
//     lifting-line iteration from the distributions e held on entry, so the answer does not depend
//     on the path of the search. Messages of the final calculation go to ui; progress too.
//   GruppeAusschlagSetzen(kl, gruppe, beta)   every flap field of the group gets beta (shortest text).
//   GruppeVorhanden(kl, gruppe)               a flap field carries the group.
//   KlappentrimmGruppen(kl)                   the groups of the fields that have a flap (a depth of
//                                             1 % or more), ascending: what a trim can choose.
#pragma once

#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "analysis/MulthoppDaten.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

constexpr float KlappentrimmBereich = 25.0f;  // default deflection range +-25 degrees

struct KlappentrimmVorgaben {
  int gruppe = 1;
  float XD = 0.0f;                   // fixed cg position, m
  bool nachGeschwindigkeit = false;  // ziel is a speed in m/s, else a lift coefficient
  float ziel = 0.0f;
  float betaMin = -KlappentrimmBereich, betaMax = KlappentrimmBereich;
};

struct Klappentrimm {
  float beta = 0.0f;  // deflection of the group, degrees (trailing edge down positive)
  bool trimmbar = false;
  float restmoment = 0;   // pitching moment coefficient about the cg left at beta
  int rechnungen = 0;     // wing calculations of the search
  MulthoppStatus status;  // of the final calculation
};

std::string KlappentrimmFehler(const Fluegelzustand& z, const KlappentrimmVorgaben& v);

Klappentrimm KlappenTrimmen(Fluegelzustand& z, Fluegelergebnis& e, const KlappentrimmVorgaben& v,
                            Interaktion& ui);

void GruppeAusschlagSetzen(Zelltabelle& kl, int gruppe, float beta);
bool GruppeVorhanden(const Zelltabelle& kl, int gruppe);
std::vector<int> KlappentrimmGruppen(const Zelltabelle& kl);

// Pitching moment coefficient of a calculated wing about the point x (m): zero at XD.
float MomentUm(const Fluegelergebnis& e, float x);

}  // namespace skavio

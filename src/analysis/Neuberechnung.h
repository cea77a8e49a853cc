// Recomputing the wing from its state: the one sequence behind every confirmed input of the main
// window, every command of skavio-cli and every point of the speed polar.
//
// API
//   Neuberechnen(z, e, v, ui)
//     1. The overrides of v (flight values and design target, stations, surface) go into z, in the
//        order given; a design-target field also makes it the design target.
//     2. Nothing more without a wing (z.fluegelVorhanden false): the old drags are marked gone.
//     3. The span from the kink table, then the wing calculation (Fluegelberechnung, with the store
//        v.auftrieb), which fills e and writes the trimmed state back into z.
//     4. With v.profilwiderstand the profile drags of all stations (Profilwiderstaende), unless the
//        calculation was stopped, or, with v.nurGetrimmt, the wing could not be trimmed (Getrimmt).
//        z.profilwiderstaendeVorhanden follows e.
//     A cell that is not a number throws KonvertierungsFehler (the window shows it, the command
//     line ends with it); messages go through ui.
//   Getrimmt(status, e)
//     The wing flies steadily at the calculated state: the solver finished, the angle of attack is
//     finite and within ±GroessterAnstellwinkel, CA is positive and the speed finite.
//   AnstellwinkelFokussieren(SM)
//     After loading a wing, or refusing a typed stability margin (SM: the margin kept): a margin
//     below 0.009 % cannot be held as a target, so the angle-of-attack target takes the focus.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "analysis/MulthoppDaten.h"
#include "analysis/Profilwiderstaende.h"
#include "basis/Interaktion.h"
#include "basis/Oberflaeche.h"
#include "basis/Rechenvorrat.h"
#include "wing/Fluegelzustand.h"
#include "wing/Flugeingaben.h"

namespace skavio {

struct Neuberechnungsvorgaben {
  std::vector<std::pair<Flugfeld, float>> flugwerte;  // accepted values (FlugwertFehler is 0)
  std::optional<int> Wirbelzahl;                      // accepted count (WirbelzahlFehler is 0)
  std::optional<Oberflaeche> oberflaeche;
  bool profilwiderstand = false;         // profile drags of the stations as well
  bool nurGetrimmt = false;              // ... only when the wing is trimmed
  ProfilwiderstandsVorgaben widerstand;  // bubbles, threads, stop, shared panels
  Rechenvorrat* auftrieb = nullptr;      // shared untrimmed lifting-line solves
};

struct Neuberechnungsstatus {
  MulthoppStatus fluegel;
  std::optional<ProfilwiderstandsStatus> widerstand;  // when the profile drags were computed
};

// Step 1 alone: the overrides of v go into z.
void VorgabenUebernehmen(Fluegelzustand& z, const Neuberechnungsvorgaben& v);

Neuberechnungsstatus Neuberechnen(Fluegelzustand& z, Fluegelergebnis& e, const Neuberechnungsvorgaben& v,
                                  Interaktion& ui);

bool Getrimmt(const MulthoppStatus& status, const Fluegelergebnis& e);

inline bool AnstellwinkelFokussieren(float SM) {
  return SM < 0.009f;
}

}  // namespace skavio

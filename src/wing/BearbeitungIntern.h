// Helpers shared by the editing operations (not for use outside src/wing).
#pragma once

#include <vector>

#include "basis/Interaktion.h"
#include "basis/Zahltext.h"
#include "wing/Bearbeitung.h"

namespace skavio::bearbeitung {

// Runs an operation on a copy of the state and takes the copy over when it completes. A cell or
// an input that is not a number shows its conversion message and leaves the state as it was.
template <class Operation>
Folge Transaktion(Fluegelzustand& z, Interaktion& ui, Operation&& op) {
  if (!z.fluegelVorhanden) return Folge::Nichts;
  Fluegelzustand neu = z;
  try {
    Folge f = op(neu);
    if (f != Folge::Nichts) z = std::move(neu);
    return f;
  } catch (const KonvertierungsFehler& e) {
    ui.hinweis(e.what());
    return Folge::Nichts;
  }
}

// Cell value, NaN when the cell is not a number (for look-ups that must not fail).
float WertOderNaN(const Zelltabelle& t, int spalte, int zeile);
// Span from the first to the last kink station (NaN when a y cell is not a number).
float Spannweite(const Zelltabelle& fluegelliste);
// The first row whose chord exceeds a hundred times the span, 0 if none.
int TiefeZuGross(const Zelltabelle& fluegelliste);
// First wing row (1..n) with y exactly equal to y, 0 if none.
int ZeileMitY(const Zelltabelle& fluegelliste, float y);
// Rows 1..m of the flap table numbered in order.
void Nummerieren(Zelltabelle& klappenliste);
// Rows the station edits apply to: the current one and, in symmetric mode, its mirror (once).
std::vector<int> Stationen(const Fluegelzustand& z);
// Flap rows the flap edits apply to: the current one and, in symmetric mode, its mirror.
std::vector<int> Klappenfelder(const Fluegelzustand& z);

// Inserts a kink station at y = Y strictly between two stations, with interpolated values, and
// splits the flap field there keeping the hinge line straight. False when Y lies on or outside
// the stations.
bool KnickstelleEinfuegen(Zelltabelle& fluegelliste, Zelltabelle& klappenliste, float Y);
// Refreshes the blended rows ("strak") of the wing table.
void StrakFuellen(Fluegelzustand& z);

// Bar jumps to the next station left / right (as the buttons "<" and ">").
void SpringeKnickLinks(Fluegelzustand& z);
void SpringeKnickRechts(Fluegelzustand& z);

}  // namespace skavio::bearbeitung

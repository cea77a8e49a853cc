// Acceptance rules of the flight inputs and the design target, shared by the main window and the
// command line.
#pragma once

#include "basis/Eingabegrenzen.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

enum class Flugfeld { Anstellwinkel, CA, Stabilitaetsmass, Schwerpunkt, Geschwindigkeit, Masse, Flughoehe };

// The range of a field (basis/Eingabegrenzen.h): angle of attack -89..89 (4), CA not 0 (22),
// stability margin not 0 (23), speed above 0 (9), mass at least 0 (9), altitude 0..25000 m (24);
// the cg position takes any value.
const Eingabegrenze& FlugwertGrenze(Flugfeld feld);

// 0 when the value is accepted for the field, else the number of the message to show.
int FlugwertFehler(Flugfeld feld, float x);

// Stores an accepted value in the wing state.
void SetzeFlugwert(Fluegelzustand& z, Flugfeld feld, float x);

// 0 for an odd number of lifting-line stations from 3 to 127, else message 33.
int WirbelzahlFehler(int a);

// True for the fields that can be the design target (all but mass and altitude).
bool IstAuslegungsfeld(Flugfeld feld);

// Design target and trim mode belonging to a target.
Auslegungsziel ZielVonFeld(Flugfeld feld);

}  // namespace skavio

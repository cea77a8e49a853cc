// Acceptance rules of the flight inputs and the design target of the main window.
#pragma once

#include "wing/Fluegelzustand.h"

namespace skavio::app {

enum class Flugfeld { Anstellwinkel, CA, Stabilitaetsmass, Schwerpunkt, Geschwindigkeit, Masse, Flughoehe };

// 0 when the value is accepted for the field, else the number of the message to show.
int FlugwertFehler(Flugfeld feld, float x);

// Stores an accepted value in the wing state.
void SetzeFlugwert(Fluegelzustand& z, Flugfeld feld, float x);

// 0 for an odd number of lifting-line stations from 3 to 127, else message 33.
int WirbelzahlFehler(int a);

// Design target and trim mode belonging to a target.
Auslegungsziel ZielVonFeld(Flugfeld feld);

}  // namespace skavio::app

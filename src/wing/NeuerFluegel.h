#pragma once

#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

// Fills the header rows of both tables (wing table columns 0..69, flap table 0..6).
void SchreibeKopfzeilen(Fluegelzustand& z);

// "Neuer Flügel": replaces the tables by the default wing after asking about unsaved changes.
// Returns false when the user kept the old wing. The caller recomputes in both cases.
bool NeuerFluegel(Fluegelzustand& z, Interaktion& ui);

// The empty tables the program starts with (no wing yet).
void LeereTabellen(Fluegelzustand& z);

}  // namespace skavio

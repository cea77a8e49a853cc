// What "report", "table" and "static" share: the wing file, the options that override it, loading
// and the wing calculation.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "analysis/Fluegelergebnis.h"
#include "basis/Oberflaeche.h"
#include "cli/Befehle.h"
#include "wing/Fluegelzustand.h"
#include "wing/Flugeingaben.h"

namespace skavio::cli {

struct Rechenoptionen {
  std::string datei;
  std::optional<std::string> stationen, alpha, ca, sm, xd, speed, masse, hoehe, profile;
};

// The help text of an option for a flight value, with the field's range: "Flughöhe in m (0..25000)".
std::string FlugwertHilfe(Flugfeld feld, const std::string& text);
// "Wirbelzahl (ungerade, 3..127)"
std::string WirbelzahlHilfe();

// FILE (positional, required), --stations, one of --alpha/--ca/--sm/--xd/--speed, --mass,
// --altitude, --airfoils.
void RechenoptionenAnmelden(CLI::App* befehl, Rechenoptionen& o);

// Loads the wing file (its absolute path becomes fluegelDatei), applies the options and runs the
// wing calculation. Messages shown on the way go to standard error; bad input throws Fehler.
void FluegelRechnen(const Rechenoptionen& o, Fluegelzustand& z, Fluegelergebnis& e);

// The value of a flight field typed on the command line, with the limits of the main window's
// field; bad text or a refused value throws.
float Flugwert(const std::string& text, Flugfeld feld);

// "WxH" of a picture, each between the limits (100..10000 pixels by default); anything else throws
// Fehler naming the example.
std::pair<int, int> Bildgroesse(const std::string& text, int kleinste = 100, int groesste = 10000,
                                const char* beispiel = "1000x500");

// The text of --surface, an Eppler surface code (0, 5, 7 or 9), as the surface state; anything else
// throws Fehler.
Oberflaeche OberflaecheLesen(const std::string& text);

// The surface of --surface when it is given, else the surface state stored in the loaded wing.
Oberflaeche OberflaechenWahl(const std::optional<std::string>& text, const Fluegelzustand& z);

// Help text of --surface; `gespeicherte`: without the option the wing's own surface is taken.
std::string OberflaechenHilfetext(bool gespeicherte);

// Profile drag at the stations of the calculated wing with the surface; a warning of the analysis
// goes to standard error.
void ProfilwiderstaendeRechnen(Oberflaeche oberflaeche, bool blasen, Fluegelzustand& z, Fluegelergebnis& e);

}  // namespace skavio::cli

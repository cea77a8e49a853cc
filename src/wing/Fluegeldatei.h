// Wing files (*.flg): every cell of both tables plus the settings that travel with the wing.
//
// API for the main window ("Flügel laden", "Flügel speichern", "Flügel speichern unter") and the
// command line:
//   FluegelLadenBefehl(z, ui, neuberechnung)
//       "Flügel laden": asks with Meldung(5) before unsaved changes are lost, lets the user choose a
//       file ("Daten laden", start in z.fluegelVerzeichnis) and loads it. false when cancelled or
//       when the file could not be read.
//   FluegelLaden(datei, z, ui, neuberechnung)
//       Loads a file without asking. The file is read into a copy of z; only when it was read
//       completely does the copy replace z, so a damaged file leaves the current wing exactly as it
//       was (the reason is shown with ui.hinweis, result false). Then, as the program does:
//       design target "Anstellwinkel", bar at 0, gespeichert, fluegelDatei = the full path; the
//       upgrade of files without airfoil coordinates (Meldung(44), airfoils read from
//       z.profilVerzeichnis, Meldung(25) per missing file, gespeichert false); StrakAnKnickstellen;
//       neuberechnung() (the recompute cycle, with the angle-of-attack target); finally the stored
//       design target and surface state. The caller then updates the caption and, when z.SM < 0.009,
//       moves the focus to the angle-of-attack radio button.
//   AenderungenSichern(z, ui, meldung)
//       Before unsaved changes would be lost (load, new wing, quit): asks the message (Speichern,
//       Verwerfen, Abbrechen); "Speichern" saves as "Flügel speichern" does. true when nothing was
//       unsaved, the changes were saved, or the user lets them go.
//   FluegelSpeichern(z, ui)        "Flügel speichern": writes to z.fluegelDatei; a wing that was
//                                  never saved (no folder in its name) is saved like "speichern unter".
//   FluegelSpeichernUnter(z, ui)   "Flügel speichern unter": save dialog, then writes.
//       Both return true when written (fluegelDatei, gespeichert updated); a failed write shows the
//       reason and changes nothing; the old file stays intact (temporary file renamed over it).
//   FluegeldateiZeilen(z), SchreibeFluegeldatei(datei, z)   the lines, and writing them (DateiFehler).
//   ProfilPfad(verzeichnis, name)  the airfoil file for a name taken from a wing file; empty when the
//                                  name is not a plain file name (it could leave the folder).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

inline constexpr const char* Skavioversion = "Vers. 3.04_LAZ 04.02.22";
inline constexpr const char* FluegeldateiFilter = "Flugzeugdaten *.flg|*.flg";

using NeuberechnungsAufruf = std::function<void()>;  // the recompute cycle of the caller

std::vector<std::string> FluegeldateiZeilen(const Fluegelzustand& z);
void SchreibeFluegeldatei(const std::filesystem::path& datei, const Fluegelzustand& z);

bool FluegelLaden(const std::filesystem::path& datei, Fluegelzustand& z, Interaktion& ui,
                  const NeuberechnungsAufruf& neuberechnung);
bool FluegelLadenBefehl(Fluegelzustand& z, Interaktion& ui, const NeuberechnungsAufruf& neuberechnung);
bool FluegelSpeichern(Fluegelzustand& z, Interaktion& ui);
bool AenderungenSichern(Fluegelzustand& z, Interaktion& ui, int meldung);
bool FluegelSpeichernUnter(Fluegelzustand& z, Interaktion& ui);

std::optional<std::filesystem::path> ProfilPfad(const std::filesystem::path& verzeichnis,
                                                const std::string& name);

// The 16-character scientific form of the three numbers of the settings section (" 1.000000000E+00").
std::string WissenschaftlicheZahl(float x);

}  // namespace skavio

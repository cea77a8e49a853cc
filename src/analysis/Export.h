// Files made from the computed values: the text report, the whole table ("Gesamttabelle") and the
// spanwise load of one wing half for a structural calculation.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

// The wing file's name without its ".flg" ("flieger.flg" -> "flieger"), directory kept.
std::string OhneFluegelEndung(const std::string& fluegelDatei);

// Names proposed by the save dialogs: <wing>_Berechnete_Werte.txt / .csv in the wing directory
// (the folder of the wing file dialogs, else the wing file's own folder).
std::filesystem::path BerichtsDateiVorschlag(const Fluegelzustand& z);
std::filesystem::path TabellenDateiVorschlag(const Fluegelzustand& z);

// The table of all values: one line per station with every distribution as a column, the wing values
// below. `fortschritt` receives the progress 0..100 while the columns are added.
std::vector<std::string> Gesamttabelle(const Fluegelergebnis& e, const std::string& fluegelDatei,
                                       const std::function<void(int)>& fortschritt = {});

// Asks for the file (proposed name as above) and writes the lines (CR LF, UTF-8).
// Returns the file written, nothing when the user cancelled. Throws DateiFehler.
std::optional<std::filesystem::path> BerichtSpeichern(const Fluegelzustand& z,
                                                      const std::vector<std::string>& zeilen,
                                                      Interaktion& ui);
std::optional<std::filesystem::path> GesamttabelleSpeichern(const Fluegelzustand& z, const Fluegelergebnis& e,
                                                            Interaktion& ui,
                                                            const std::function<void(int)>& fortschritt = {});

// Structural (static) export. The analysis must have run with exactly this many stations.
constexpr int StatikWirbelzahl = 31;

// x rounded to 5 decimals, shortest plain form, with the given decimal separator; "" if not finite.
std::string R5Text(float x, char dezimaltrenner);

// The tab-separated lines: speed in m/s and km/h, a heading, then the stations from the right tip
// to the centre with y, ca, cm, x of the leading edge and chord.
std::vector<std::string> Statikzeilen(const Fluegelergebnis& e, char dezimaltrenner);

// <wing>-<integer part>_<up to five decimals, "00000" if none>.txt beside the wing file; a wing
// that was never saved lands in the program directory.
std::filesystem::path Statikdateiname(const Fluegelzustand& z, float v_einsatz);

// Writes the static export. With another number of stations shows message 46 and writes nothing.
// `ziel` replaces the file name rule when given. Returns the file written. Throws DateiFehler.
std::optional<std::filesystem::path> Statikausgabe(const Fluegelzustand& z, const Fluegelergebnis& e,
                                                   Interaktion& ui, char dezimaltrenner,
                                                   const std::filesystem::path& ziel = {});

}  // namespace skavio

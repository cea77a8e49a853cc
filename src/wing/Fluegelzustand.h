// Everything the program keeps about the current wing, in parts by concern: the design (what undo
// restores), the open document, the display, what earlier calculations left behind, and the
// program settings. Owned by the main window (or the command line) and passed by reference to the
// operations; an operation that needs only one part can take that part alone.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "wing/Anzeige.h"
#include "wing/Fluegelentwurf.h"
#include "wing/Zelltabelle.h"

namespace skavio {

// Zero-lift angles (degrees) and zero-lift moments of the wing sections as XFoil computed them, at
// spanwise positions (m); between them linear in y, beyond them constant. They replace the airfoil
// values of the table in the wing calculation, but only while both tables are exactly the ones they
// were computed for: any change of the wing makes the calculation use the table again.
struct ViskoseKorrektur {
  std::vector<float> y, alpha0, cm0;
  Zelltabelle fluegelliste, klappenliste;  // the wing they belong to
  bool giltFuer(const Zelltabelle& fl, const Zelltabelle& kl) const {
    return !y.empty() && fl == fluegelliste && kl == klappenliste;
  }
};

// The open document: whether there is a wing, whether it is on disk as it stands, and its file.
struct Dokumentzustand {
  bool fluegelVorhanden = false;
  bool gespeichert = true;
  std::string fluegelDatei = "noname.flg";
};

// How the wing is shown and entered: the tool-strip toggles (saved with the wing file, but no part
// of its history) and the input mode.
struct Anzeigezustand {
  Anzeige anzeige;
  bool symmetrisch = true;                                   // eingabemodusAuswahl
  Anzeigezustand() { anzeige[Schalter::Grundriss] = true; }  // planform shown from the start
};

// What earlier calculations left for the next ones: whether the stations carry profile drags, and
// the viscous correction of the XFoil iteration.
struct Rechenstand {
  bool profilwiderstaendeVorhanden = false;
  ViskoseKorrektur viskoseKorrektur;  // empty: none
};

// Program settings, kept in SKAVIO.INI or given by the running program, not by the wing.
struct Programmeinstellungen {
  std::array<std::uint32_t, 100> klappenGruppenFarben{};  // 0xRRGGBB
  bool balkenAlsKreuz = false;
  std::filesystem::path programmVerzeichnis;
  std::filesystem::path fluegelVerzeichnis;  // start folder of the wing file dialogs
  std::filesystem::path profilVerzeichnis;   // where airfoil files are looked up
  std::string hilfeThema;
  int dialogModus = 0;
};

struct Fluegelzustand : Fluegelentwurf, Dokumentzustand, Anzeigezustand, Rechenstand, Programmeinstellungen {
  Fluegelzustand() = default;  // no aggregate: Fluegelzustand{} is the default state
};

// Header texts of the two tables.
extern const char* const FluegellistenKopf[9];
extern const char* const KlappenlistenKopf[7];

}  // namespace skavio

// What the workshop window remembers between runs, in the section "Werkstatt" of the settings file.
#pragma once

#include <string>

#include "basis/IniDatei.h"
#include "werkstatt/Heissdraht.h"
#include "werkstatt/Rippen.h"

namespace skavio::werkstatt {

enum class Rippenwahl { knicke = 0, abstand = 1, liste = 2 };

struct Werkstatteinstellungen {
  // rib templates
  Rippenwahl wahl = Rippenwahl::knicke;
  double abstand = 100;  // mm, for Rippenwahl::abstand
  std::string liste;     // span positions in mm, separated by blanks or semicolons
  double beplankung = 0;
  bool holmAn = false;
  Holmschlitz holm;
  double hinterkanteAb = 0;
  bool hellingAn = false;
  double helling = 5;
  bool a3 = false;
  // hot wire
  int feld = 1;
  double schnittfuge = 0, beplankungKern = 0, vorschub = 200;
  double turmabstand = 0, blocklage = -1;  // 0 / negative: the defaults of the cut
  int punkte = 151;
  double vorheizen = 0;  // s, 0: none
  bool drahtSchalten = false;
};

inline constexpr const char* WerkstattAbschnitt = "Werkstatt";

// What the window accepts for each value; the settings file keeps a value only inside the same
// range, else the default stays.
struct Bereich {
  double min, max;
};
inline constexpr Bereich RippenabstandBereich{1, 100000};  // mm
inline constexpr Bereich BeplankungBereich{0, 100};        // mm, of the ribs and of the core
inline constexpr Bereich HinterkantenBereich{0, 10000};    // mm
inline constexpr Bereich HolmLageBereich{0, 100};          // % of the chord
inline constexpr Bereich HolmMassBereich{0, 1000};         // mm, width and depth of the spar
inline constexpr Bereich HellingBereich{0, 999};           // mm
inline constexpr Bereich SchnittfugeBereich{0, 49};        // mm
inline constexpr Bereich VorschubBereich{0.001, 100000};   // mm/min
inline constexpr Bereich VorheizenBereich{0, 3600};        // s
inline constexpr Bereich TurmabstandBereich{0, 100000};    // mm
inline constexpr Bereich BlocklageBereich{0, 100000};      // mm; the file keeps -1 for "by the cut"
inline constexpr int KleinstePunktzahl = 11, GroesstePunktzahl = 10001;  // points per contour

// Values that are missing or out of range keep their defaults.
Werkstatteinstellungen WerkstattLesen(const IniDatei& ini);
void WerkstattSchreiben(IniDatei& ini, const Werkstatteinstellungen& e);

// The span positions of a typed list (mm, separated by blanks or semicolons, decimal point or comma) in
// metres. Throws WerkstattFehler naming the first bad entry.
std::vector<float> StellenAusListe(const std::string& liste);

// Rib and hot-wire settings for the core from the stored values.
Rippenvorgaben RippenvorgabenAus(const Werkstatteinstellungen& e, const std::string& name);
Schneidevorgaben SchneidevorgabenAus(const Werkstatteinstellungen& e, const std::string& name);

}  // namespace skavio::werkstatt

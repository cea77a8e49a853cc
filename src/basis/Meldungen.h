// The numbered message boxes of the program.
#pragma once

#include <string>

namespace skavio {

enum class MeldungsArt { Information, Warnung };
// SpeichernVerwerfenAbbrechen: the question before unsaved changes would be lost; "Verwerfen"
// answers KnopfJa (go on without saving), "Abbrechen" KnopfNein, "Speichern" KnopfSpeichern.
enum class Knoepfe { Ok, JaNein, SpeichernVerwerfenAbbrechen };

// Button codes as the message boxes return them.
enum Knopf : int { KnopfOk = 1, KnopfJa = 6, KnopfNein = 7, KnopfSpeichern = 8 };

struct MeldungEintrag {
  MeldungsArt art;
  Knoepfe knoepfe;
  const char* text;  // "\r" breaks the line
};

constexpr int MeldungAnzahl = 48;

// Message n (1..48), or nullptr for any other number.
const MeldungEintrag* MeldungText(int n);

// The text with "\r" turned into "\n" for display in a box or on a terminal.
std::string MeldungZeilen(const std::string& text);

}  // namespace skavio

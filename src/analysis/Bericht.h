// The text report of the computed values ("Berechnete Werte") and its number formats.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"

namespace skavio {

// Entries of the report's check list, in list order.
constexpr int BerichtsEintragAnzahl = 16;
extern const std::array<const char*, BerichtsEintragAnzahl> BerichtsEintraege;

// Which entries are ticked. When the window opens only entry 0 is.
using Berichtsauswahl = std::array<bool, BerichtsEintragAnzahl>;
Berichtsauswahl StandardAuswahl();
Berichtsauswahl VolleAuswahl();

// Number formats of the report and the table (decimal comma, shortest form).
// A value that is not finite (an estimate that cannot be formed) has no text: these return "".
std::string F4(float x);    // rounded to 4 decimals
std::string F3(float x);    // rounded to 3 decimals, then as F4
std::string F2(float x);    // rounded to 2 decimals, then as F4
std::string F4R5(float x);  // rounded to 5 decimals, then as F4 (the wing coefficients)
std::string F0(float x);    // rounded to a whole number, no decimals (Reynolds numbers)
std::string I(int n);

// File name of the wing without its directory ("noname.flg" for a wing never saved).
std::string FluegelName(const std::string& fluegelDatei);

// The report lines for the ticked entries.
std::vector<std::string> Berichtsaufbau(const Fluegelergebnis& e, const std::string& fluegelDatei,
                                        const Berichtsauswahl& auswahl);

}  // namespace skavio

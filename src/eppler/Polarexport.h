// Computed polars for other programs: one file per Reynolds number in XFoil's polar file layout
// (as its PACC command writes it), and one semicolon-separated table for spreadsheets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "eppler/Polare.h"

namespace skavio {

// Lines of the polar file of the Reynolds number with the 0-based index: header with name, Re and
// the Ncrit of the surface (9 clean, lower for dirt and ice), then alpha, CL, CD, CDp (0), CM,
// Top_Xtr, Bot_Xtr. Angles with a value that is not a number are left out.
std::vector<std::string> XfoilPolarZeilen(const polartype& p, int re, Oberflaeche oberflaeche);

// Writes PREFIX_Re<Re>.pol for every Reynolds number (the n-th as PREFIX_Re<Re>_<n>.pol when an
// earlier one has the same whole number); returns the files. Throws DateiFehler.
std::vector<std::filesystem::path> XfoilPolarenSpeichern(const polartype& p, Oberflaeche oberflaeche,
                                                         const std::string& praefix);

// Header and one row per Reynolds number and angle: semicolons, decimal comma.
std::vector<std::string> PolarCsvZeilen(const polartype& p);

}  // namespace skavio

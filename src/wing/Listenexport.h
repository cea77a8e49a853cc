// CSV export of the wing table and the flap table from the lists window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "wing/Zelltabelle.h"

namespace skavio {

// One line per row, header row included; every cell text followed by ";".
std::vector<std::string> ListenZeilen(const Zelltabelle& tabelle);

// Proposed file: the wing file name without its extension ".flg" followed by the ending
// ("_Fluegelliste.csv" or "_Klappenliste.csv"); a bare name is placed in the wing folder.
std::filesystem::path ListenVorschlag(const std::string& fluegelDatei,
                                      const std::filesystem::path& fluegelVerzeichnis,
                                      const std::string& endung);

}  // namespace skavio

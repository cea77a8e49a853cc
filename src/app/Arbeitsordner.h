// Where the program keeps its scratch and XFoil exchange files, and their clean-up at the end.
#pragma once

#include <filesystem>
#include <string>

namespace skavio::app {

// The program folder when it is writable and not an installation (portable use), otherwise ~/.local/share/skavio
// (created when missing).
std::filesystem::path Arbeitsordner(const std::filesystem::path& programmVerzeichnis);

// Files the XFoil coupling leaves behind: "M<number>.pol", "M<number>.dat", "fertig", "xfin.txt".
bool IstXFoilRest(const std::string& dateiname);

// Deletes those files in the folder (no subfolders); returns how many were deleted.
int XFoilResteLoeschen(const std::filesystem::path& ordner);

}  // namespace skavio::app

// Files the XFoil coupling may leave in the scratch folder, and their clean-up at the end.
#pragma once

#include <filesystem>
#include <string>

namespace skavio {

// Files the XFoil coupling leaves behind: "M<number>.pol", "M<number>.dat", "fertig", "xfin.txt".
bool IstXFoilRest(const std::string& dateiname);

// Deletes those files in the folder (no subfolders); returns how many were deleted.
int XFoilResteLoeschen(const std::filesystem::path& ordner);

}  // namespace skavio

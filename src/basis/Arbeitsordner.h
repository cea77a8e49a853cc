// Where the program keeps its scratch files (XFoil runs among them).
#pragma once

#include <filesystem>

namespace skavio {

// The program folder when it is writable (portable use), otherwise $XDG_DATA_HOME/skavio or
// ~/.local/share/skavio (created when missing).
std::filesystem::path Arbeitsordner(const std::filesystem::path& programmVerzeichnis);

}  // namespace skavio

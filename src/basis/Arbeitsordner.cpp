/*
 * Picks a folder by trying the program folder first and the user's data folder next, and falls
 * back to the program folder when the environment names neither.
 */
#include "basis/Arbeitsordner.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

fs::path Arbeitsordner(const fs::path& programmVerzeichnis) {
  if (!programmVerzeichnis.empty() && ::access(programmVerzeichnis.c_str(), W_OK) == 0)
    return programmVerzeichnis;
  fs::path basis;
  // A variable that is set but empty counts as not set.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    basis = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    basis = fs::path(home) / ".local" / "share";
  else
    return programmVerzeichnis;
  fs::path ordner = basis / "skavio";
  std::error_code fehler;
  // This overload reports failure without throwing; the path is returned even then.
  fs::create_directories(ordner, fehler);
  return ordner;
}

}  // namespace skavio

/*
 * Recognises the coupling's files by name alone and deletes the regular files among them directly
 * in one folder, skipping whatever cannot be removed.
 */
#include "xfoil/XFoilReste.h"

#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

bool IstXFoilRest(const std::string& name) {
  if (name == "fertig" || name == "xfin.txt") return true;
  // Six characters is the shortest match, as in "M1.pol". The digits lie between the M and the
  // four-character ending: "M12.dat" leaves "12".
  if (name.size() < 6 || name[0] != 'M') return false;
  const std::string endung = name.substr(name.size() - 4);
  if (endung != ".pol" && endung != ".dat") return false;
  const std::string zahl = name.substr(1, name.size() - 5);
  if (zahl.empty()) return false;
  for (char c : zahl)
    if (c < '0' || c > '9') return false;
  return true;
}

int XFoilResteLoeschen(const fs::path& ordner) {
  int anzahl = 0;
  std::error_code fehler;
  fs::directory_iterator it(ordner, fehler);
  if (fehler) return 0;
  for (const auto& eintrag : it) {
    if (!eintrag.is_regular_file(fehler)) continue;
    if (!IstXFoilRest(eintrag.path().filename().string())) continue;
    if (fs::remove(eintrag.path(), fehler)) ++anzahl;
  }
  return anzahl;
}

}  // namespace skavio

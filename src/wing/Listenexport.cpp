/*
 * Turns a table into semicolon-separated lines, header row first, and proposes a file path derived
 * from the wing file.
 */
#include "wing/Listenexport.h"

namespace skavio {

std::vector<std::string> ListenZeilen(const Zelltabelle& tabelle) {
  std::vector<std::string> zeilen;
  zeilen.reserve(static_cast<size_t>(tabelle.zeilenzahl()));
  for (int r = 0; r < tabelle.zeilenzahl(); ++r) {
    std::string z;
    for (int c = 0; c < tabelle.spalten(); ++c) {
      z += tabelle.zelle(c, r);
      // The last cell gets a separator too: a and b give "a;b;".
      z += ';';
    }
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::filesystem::path ListenVorschlag(const std::string& fluegelDatei,
                                      const std::filesystem::path& verzeichnis, const std::string& endung) {
  std::string basis = fluegelDatei;
  // Cuts four characters unchecked, "noname.flg" to "noname"; a shorter name stays whole.
  if (basis.size() >= 4) basis.resize(basis.size() - 4);
  std::filesystem::path p(basis + endung);
  if (p.is_relative() && !verzeichnis.empty()) p = verzeichnis / p;
  return p;
}

}  // namespace skavio

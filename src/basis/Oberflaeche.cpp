/*
 * Finds surface states and lists them for display, all from the one table in the header, so both
 * texts follow its row order.
 */
#include "basis/Oberflaeche.h"

namespace skavio {

std::optional<Oberflaeche> OberflaecheAusIndex(int index) {
  if (index < 0 || index >= static_cast<int>(Oberflaechenarten.size())) return std::nullopt;
  return Oberflaechenarten[static_cast<size_t>(index)].art;
}

std::optional<Oberflaeche> OberflaecheAusCode(int code) {
  for (const Oberflaechenart& a : Oberflaechenarten)
    if (a.code == code) return a.art;
  return std::nullopt;
}

std::string OberflaechenCodeListe() {
  std::string text;
  for (size_t i = 0; i < Oberflaechenarten.size(); ++i) {
    // The last separator differs: with four rows, i = 1 and 2 put a comma and i = 3 puts " oder ".
    if (i > 0) text += i + 1 == Oberflaechenarten.size() ? " oder " : ", ";
    text += std::to_string(Oberflaechenarten[i].code);
  }
  return text;
}

std::string OberflaechenHilfe() {
  std::string text;
  for (const Oberflaechenart& a : Oberflaechenarten) {
    if (!text.empty()) text += ", ";
    text += std::to_string(a.code) + " " + a.kurzname;
  }
  return text;
}

}  // namespace skavio

/*
 * Keeps the cells as one string vector per row. Every path that creates a row makes it spalten_
 * wide, so a check against spalten_ and zeilenzahl() is enough before indexing. Numbers are not
 * stored: zahl and lies parse the text through KommaZahl on each call, and sorting does so in its
 * comparison.
 */
#include "wing/Zelltabelle.h"

#include <algorithm>

#include "basis/Zahltext.h"

namespace skavio {

Zelltabelle::Zelltabelle(int spalten, int zeilen) : spalten_(spalten) {
  setzeZeilenzahl(zeilen);
}

void Zelltabelle::setzeZeilenzahl(int n) {
  if (n < 0) n = 0;
  zellen_.resize(static_cast<size_t>(n), std::vector<std::string>(static_cast<size_t>(spalten_)));
}

const std::string& Zelltabelle::zelle(int spalte, int zeile) const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::string leer;
  if (spalte < 0 || spalte >= spalten_ || zeile < 0 || zeile >= zeilenzahl()) return leer;
  return zellen_[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)];
}

void Zelltabelle::setzeZelle(int spalte, int zeile, const std::string& text) {
  if (spalte < 0 || spalte >= spalten_ || zeile < 0 || zeile >= zeilenzahl()) return;
  zellen_[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)] = text;
}

void Zelltabelle::leeren() {
  for (auto& z : zellen_)
    for (auto& c : z) c.clear();
}

void Zelltabelle::zeileEinfuegen(int index) {
  // An index equal to zeilenzahl() stays as it is and appends the row.
  index = std::clamp(index, 0, zeilenzahl());
  zellen_.insert(zellen_.begin() + index, std::vector<std::string>(static_cast<size_t>(spalten_)));
}

void Zelltabelle::zeileLoeschen(int index) {
  if (index < 0 || index >= zeilenzahl()) return;
  zellen_.erase(zellen_.begin() + index);
}

void Zelltabelle::sortiereZeilen(int lo, int hi, int spalte) {
  // With lo = 0 the header row would be sorted along, so callers pass 1 to keep it on top.
  lo = std::max(lo, 0);
  hi = std::min(hi, zeilenzahl() - 1);
  if (hi <= lo || spalte < 0 || spalte >= spalten_) return;  // no such column: order kept
  auto wert = [spalte](const std::vector<std::string>& z) {
    try {
      return KommaZahl(z[static_cast<size_t>(spalte)]);
    } catch (const KonvertierungsFehler&) {
      // Text that is no number sorts as 0, between negative and positive values.
      return 0.0f;
    }
  };
  std::stable_sort(zellen_.begin() + lo, zellen_.begin() + hi + 1,
                   [&](const auto& a, const auto& b) { return wert(a) < wert(b); });
}

float Zelltabelle::zahl(int spalte, int zeile) const {
  return KommaZahl(zelle(spalte, zeile));
}

bool Zelltabelle::lies(int spalte, int zeile, float& wert) const {
  try {
    wert = zahl(spalte, zeile);
    return true;
  } catch (const KonvertierungsFehler&) {
    return false;
  }
}

}  // namespace skavio

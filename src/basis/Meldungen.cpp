/*
 * Holds the message table and looks entries up by number, counting from 1.
 */
#include "basis/Meldungen.h"

namespace skavio {

namespace {
const MeldungEintrag meldungen[MeldungAnzahl] = {
#include "basis/MeldungsTexte.inc"
};
}  // namespace

const MeldungEintrag* MeldungText(int n) {
  if (n < 1 || n > MeldungAnzahl) return nullptr;
  // Message 1 sits at index 0, message 48 at index 47.
  return &meldungen[n - 1];
}

std::string MeldungZeilen(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c == '\r') c = '\n';
  return s;
}

}  // namespace skavio

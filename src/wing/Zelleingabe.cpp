#include "wing/Zelleingabe.h"

#include "basis/Zahltext.h"
#include "wing/Zelltabelle.h"

namespace skavio {

namespace {

int Fluegelspalte(int spalte, const std::string& text) {
  if (spalte == FL::Profil) return 0;
  const float v = EingabeZahl(text);
  switch (spalte) {
    case FL::Tiefe:
      return v < 0.001f ? 2 : 0;
    case FL::Winkel:
      return v < -89.0f || v > 89.0f ? 4 : 0;
    case FL::Ruecklage:
      return v < 0.0f || v > 100.0f ? 8 : 0;
    default:
      return 0;
  }
}

int Klappenspalte(int spalte, std::string& text) {
  if (spalte == KL::Nr || spalte == KL::Gruppe) {
    const int n = GanzZahl(text);
    text = std::to_string(n);
    if (spalte == KL::Nr) return n < 1 ? 9 : 0;
    return n < 0 || n > 99 ? 16 : 0;
  }
  const float v = EingabeZahl(text);
  switch (spalte) {
    case KL::TL:
    case KL::TR:
      return v < 0.0f || v > 100.0f ? 8 : 0;
    case KL::Beta:
      return v < -89.0f || v > 89.0f ? 4 : 0;
    default:
      return 0;
  }
}

}  // namespace

int ZelleingabePruefen(bool klappenliste, int spalte, std::string& text) {
  return klappenliste ? Klappenspalte(spalte, text) : Fluegelspalte(spalte, text);
}

}  // namespace skavio

// Number texts: whatever KommaZahl reads, KommaText and GleitText write so that it reads back;
// the same for the raw bit patterns of single-precision values.
#include <cmath>
#include <cstring>
#include <string>

#include "Fuzzhilfe.h"
#include "basis/Zahltext.h"

using namespace skavio;

namespace {

void Rundreise(float x) {
  if (!std::isfinite(x)) return;
  FUZZ_PRUEFE(KommaZahl(GleitText(x)) == x);
  const float gerundet = KommaZahl(KommaText(x));
  FUZZ_PRUEFE(gerundet == RundeAufStellen(x, 4) || !std::isfinite(RundeAufStellen(x, 4)));
  FUZZ_PRUEFE(KommaText(gerundet) == KommaText(x));  // a shown value shows the same again
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  try {
    const float x = KommaZahl(text);
    FUZZ_PRUEFE(std::isfinite(x));
    Rundreise(x);
    try {
      const float e = EingabeZahl(text);
      FUZZ_PRUEFE(std::fabs(e) <= GroessterEingabewert && e == x);
    } catch (const BereichsFehler&) {
      FUZZ_PRUEFE(std::fabs(x) > GroessterEingabewert);
    }
  } catch (const KonvertierungsFehler& f) {
    FUZZ_PRUEFE(f.what()[0] != '\0');
  }
  try {
    const int n = GanzZahl(text);
    FUZZ_PRUEFE(GanzZahl(std::to_string(n)) == n);
  } catch (const KonvertierungsFehler&) {
  }
  if (groesse >= sizeof(float)) {
    float x;
    std::memcpy(&x, daten, sizeof x);
    Rundreise(x);
    if (const auto g = GanzImBereich(x, -1000, 1000, false)) FUZZ_PRUEFE(*g >= -1000 && *g <= 1000);
  }
  return 0;
}

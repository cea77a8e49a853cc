// XFoil polar file reader: any bytes are read or refused. What is read holds finite points, one per
// data line; the evaluation at a centre angle gives a status line that matches the bracket it found,
// and the viscous zero-lift values, where they come out, are finite.
#include <algorithm>
#include <cmath>

#include "Fuzzhilfe.h"
#include "basis/Textdatei.h"
#include "xfoil/XFoilBefehle.h"
#include "xfoil/XFoilLauf.h"

using namespace skavio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const auto datei = fuzz::Arbeitsdatei("M1.pol");
  if (groesse < 1) return 0;
  // the first byte is the centre angle of the marker, -12.7 to 12.8 degrees in steps of 0.1
  const float alphaM = (static_cast<float>(daten[0]) - 127.0f) / 10.0f;
  fuzz::Schreibe(datei, daten + 1, groesse - 1);

  std::vector<std::string> zeilen;
  try {
    zeilen = LeseZeilen(datei);
  } catch (const DateiFehler& f) {
    FUZZ_PRUEFE(f.what()[0] != '\0');
    return 0;
  }
  std::vector<XFoilPolarpunkt> polare;
  if (!LiesPolare(zeilen, polare)) return 0;  // message 27 in the window
  FUZZ_PRUEFE(polare.size() + 12 <= std::max<size_t>(zeilen.size(), 12));
  for (const XFoilPolarpunkt& p : polare)
    FUZZ_PRUEFE(std::isfinite(p.alpha) && std::isfinite(p.ca) && std::isfinite(p.cw) && std::isfinite(p.cm));

  Markierungsergebnis r;
  Auswerten(alphaM, polare, 1, r);
  FUZZ_PRUEFE(!r.statusZeile.empty());
  if (r.status != Markierungsstatus::Fehler) FUZZ_PRUEFE(r.alphaUnten < alphaM && alphaM < r.alphaOben);
  if (r.status == Markierungsstatus::Moeglich) {
    FUZZ_PRUEFE(r.caUnten < r.caOben);
    float alpha0 = NAN, cm0 = NAN;
    if (ViskoseNullwerte(polare, alpha0, cm0)) FUZZ_PRUEFE(std::isfinite(alpha0) && std::isfinite(cm0));
  }
  return 0;
}

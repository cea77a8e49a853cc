// Wing file reader: any bytes load or are refused with a message; whatever loads is saved again
// and loads to the same tables and settings. The wing calculation runs on every loaded wing.
#include "Fuzzhilfe.h"
#include "analysis/Fluegelberechnung.h"
#include "basis/Interaktion.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const auto eingabe = fuzz::Arbeitsdatei("ein.flg");
  static const auto wieder = fuzz::Arbeitsdatei("wieder.flg");
  fuzz::Schreibe(eingabe, daten, groesse);

  Fluegelzustand z;
  z.profilVerzeichnis = "/nicht/vorhanden";
  SkriptInteraktion ui;
  if (!FluegelLaden(eingabe, z, ui, nullptr)) {
    FUZZ_PRUEFE(!ui.gezeigt.empty());  // refused with a message
    return 0;
  }
  SchreibeFluegeldatei(wieder, z);
  Fluegelzustand z2;
  z2.profilVerzeichnis = z.profilVerzeichnis;
  SkriptInteraktion ui2;
  FUZZ_PRUEFE(FluegelLaden(wieder, z2, ui2, nullptr));
  FUZZ_PRUEFE(z2.fluegelliste == z.fluegelliste);
  FUZZ_PRUEFE(z2.klappenliste == z.klappenliste);
  FUZZ_PRUEFE(z2.Wirbelzahl == z.Wirbelzahl);
  FUZZ_PRUEFE(z2.masse == z.masse || (z2.masse != z2.masse && z.masse != z.masse));
  FUZZ_PRUEFE(z2.anstellwinkel == z.anstellwinkel);
  FUZZ_PRUEFE(z2.flughoehe == z.flughoehe);

  Fluegelergebnis e;
  Fluegelberechnung(z, e, ui);
  return 0;
}

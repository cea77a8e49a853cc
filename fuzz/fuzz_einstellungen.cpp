// Settings file SKAVIO.INI: any bytes are read; the values the program takes from it, written back
// and read again, are the same.
#include "Fuzzhilfe.h"
#include "basis/Textdatei.h"
#include "wing/Einstellungen.h"

using namespace skavio;

namespace {

struct Werte {
  Fluegelzustand z;
  std::string fluegel, profile;
};

Werte Lesen(const IniDatei& ini) {
  Werte w;
  BalkenAlsKreuzLesen(ini, w.z);
  KlappenGruppenFarbenLesen(ini, w.z);
  VerzeichnisseLesen(ini, w.fluegel, w.profile);
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const auto datei = fuzz::Arbeitsdatei("SKAVIO.INI");
  fuzz::Schreibe(datei, daten, groesse);
  Werte vorher;
  {
    IniDatei ini(datei);
    vorher = Lesen(ini);
    EinstellungenSchreiben(ini, vorher.z, vorher.fluegel, vorher.profile);
    try {
      ini.speichern();
    } catch (const DateiFehler&) {
      std::abort();  // the scratch folder is writable
    }
  }
  IniDatei wieder(datei);
  const Werte nachher = Lesen(wieder);
  FUZZ_PRUEFE(nachher.z.klappenGruppenFarben == vorher.z.klappenGruppenFarben);
  FUZZ_PRUEFE(nachher.z.balkenAlsKreuz == vorher.z.balkenAlsKreuz);
  FUZZ_PRUEFE(nachher.fluegel == vorher.fluegel);
  FUZZ_PRUEFE(nachher.profile == vorher.profile);
  return 0;
}

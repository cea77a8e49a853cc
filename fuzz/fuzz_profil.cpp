// Airfoil coordinate reader and both 61-point forms (smoothed and linear), with the coefficient
// list the "airfoil" command prints.
#include "Fuzzhilfe.h"
#include "airfoil/Airfoils.h"
#include "airfoil/Profilform.h"

using namespace skavio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const auto datei = fuzz::Arbeitsdatei("profil.dat");
  fuzz::Schreibe(datei, daten, groesse);
  TAirfoil gelesen;
  try {
    FUZZ_PRUEFE(gelesen.LoadFromDat(datei));
  } catch (const DateiFehler&) {
    return 0;  // refused with a message (ProfilFormatFehler is one)
  }
  FUZZ_PRUEFE(gelesen.Count() >= 1);
  if (gelesen.Count() < 2) return 0;  // the commands refuse a single point
  for (bool linear : {false, true}) {
    const TAirfoil form = linear ? ProfilLinearInterpolieren61(gelesen) : ProfilGlaetten61(gelesen);
    Beiwertliste(form);
  }
  return 0;
}

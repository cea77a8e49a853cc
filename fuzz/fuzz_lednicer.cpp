// The Lednicer path of the airfoil reader: the first two bytes give the point counts of the upper
// and lower surface, the rest is the body of the file after the count line.
#include "Fuzzhilfe.h"
#include "airfoil/Airfoils.h"
#include "airfoil/Profilform.h"

using namespace skavio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 2) return 0;
  const int oben = 2 + daten[0] % 100, unten = 2 + daten[1] % 100;
  static const auto datei = fuzz::Arbeitsdatei("lednicer.dat");
  const std::string kopf = "Lednicer\n" + std::to_string(oben) + ". " + std::to_string(unten) + ".\n";
  std::string inhalt = kopf;
  inhalt.append(reinterpret_cast<const char*>(daten + 2), groesse - 2);
  fuzz::Schreibe(datei, reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
  TAirfoil gelesen;
  try {
    FUZZ_PRUEFE(gelesen.LoadFromDat(datei));
  } catch (const DateiFehler&) {
    return 0;  // refused with a message
  }
  // both surfaces, the nose once when the two blocks start with the same point; or, when the points
  // do not fit the counts and do not form a 0..1 airfoil, a plain list of points in which the count
  // line is the first point (a file in millimetres whose first point only looks like counts)
  const bool alsLednicer = gelesen.Count() == oben + unten || gelesen.Count() == oben + unten - 1;
  bool zaehlzeileAlsPunkt = false;
  for (const TCoord& c : gelesen.Coords())
    zaehlzeileAlsPunkt = zaehlzeileAlsPunkt || (c.X == oben && c.Y == unten);
  FUZZ_PRUEFE(alsLednicer || zaehlzeileAlsPunkt);
  FUZZ_PRUEFE(gelesen.Name == "Lednicer");
  ProfilGlaetten61(gelesen);
  ProfilLinearInterpolieren61(gelesen);
  return 0;
}

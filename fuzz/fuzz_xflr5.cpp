// XFLR5 plane files: the XML reader and the new wing built from the main wing.
#include <string>
#include <vector>

#include "Fuzzhilfe.h"
#include "austausch/Xflr5.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  // an airfoil folder with one airfoil, found by file name or by its name line
  static const auto ordner = [] {
    auto o = fuzz::Arbeitsdatei("profile");
    std::filesystem::create_directories(o);
    const std::string p = "NACA 0009\n1 0\n0.5 0.04\n0 0\n0.5 -0.04\n1 0\n";
    fuzz::Schreibe(o / "naca0009.dat", reinterpret_cast<const uint8_t*>(p.data()), p.size());
    return o;
  }();
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  std::vector<std::string> hinweise;
  Fluegelzustand neu;
  try {
    neu = Xflr5Lesen(text, "fuzz", Fluegelzustand{}, ordner, hinweise);
  } catch (const AustauschFehler&) {
    return 0;  // refused with a message
  }
  // a whole wing: mirrored stations around y = 0, one flap field per panel
  const int n = neu.knickAnzahl();
  FUZZ_PRUEFE(n >= 3 && n % 2 == 1);
  FUZZ_PRUEFE(neu.klappenAnzahl() == n - 1);
  FUZZ_PRUEFE(neu.fluegelliste.zelle(FL::Y, (n + 1) / 2) == "0");
  FUZZ_PRUEFE(neu.fluegelliste.zelle(FL::X, (n + 1) / 2) == "0");
  for (int r = 2; r <= n; ++r)
    FUZZ_PRUEFE(neu.fluegelliste.zahl(FL::Y, r) > neu.fluegelliste.zahl(FL::Y, r - 1));
  FUZZ_PRUEFE(!neu.gespeichert);
  FluegeldateiZeilen(neu);
  return 0;
}

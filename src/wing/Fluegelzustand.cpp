/*
 * Supplies the titles of wing table columns 0 to 8 and of all seven flap table columns, in column
 * order.
 */
#include "wing/Fluegelzustand.h"

namespace skavio {

const char* const FluegellistenKopf[9] = {"y in m",      "x in m", "z in m",  "t in m", "Sehnenw. in °",
                                          "Rückl. in %", "Profil", "alpha 0", "cm 0"};
const char* const KlappenlistenKopf[7] = {"Nr.",      "y-L in m",   "t-L in %",    "y-R in m",
                                          "t-R in %", "Nr. Gruppe", "Beta in Grad"};

}  // namespace skavio

/*
 * Hands the refresh of the blended rows to StrakAnKnickstellen, passing the state itself.
 */
#include "wing/BearbeitungIntern.h"
#include "wing/Strak.h"

namespace skavio::bearbeitung {

void StrakFuellen(Fluegelzustand& z) {
  StrakAnKnickstellen(z);
}

}  // namespace skavio::bearbeitung

#include "wing/Strak.h"

namespace skavio {

void StrakAnKnickstellen(Fluegelzustand&) {}

} // namespace skavio

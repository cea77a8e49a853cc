#include "wing/BearbeitungIntern.h"

namespace skavio::bearbeitung {

// Placeholder until the blending of the wing calculation is available on this branch.
void StrakFuellen(Fluegelzustand&) {}

} // namespace skavio::bearbeitung

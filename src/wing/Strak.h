// Blended ("strak") kink stations.
//
//   StrakAnKnickstellen(z)
//     For every row whose airfoil is exactly "strak": the 61 airfoil ordinates are interpolated
//     linearly in y between the nearest rows on either side that carry an airfoil of their own, and
//     the zero-lift angle and moment of the blended section are worked out from its contour
//     (columns 7, 8, 9..69, four decimals). A row whose partners hold no coordinates (a wing file
//     of the old format whose airfoil files were missing) is left as it is.
//     Called after a wing file is loaded, after a kink station is set and by the polar window when
//     it builds an airfoil or "strak" into the wing.
#pragma once

#include "wing/Fluegelzustand.h"

namespace skavio {

void StrakAnKnickstellen(Fluegelzustand& z);

}  // namespace skavio

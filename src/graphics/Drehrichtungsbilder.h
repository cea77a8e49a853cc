// The small pictures that show the direction of the roll and yaw moments on the chart.
#pragma once

#include <QImage>

namespace skavio::grafik {

// Seen from behind: the wing rolls to the left (left tip down) or to the right. 136 x 46 pixels.
const QImage& RollLinks();
const QImage& RollRechts();
// Seen from above with the nose at the top: the nose turns left or right. 56 x 56 pixels.
const QImage& GierLinks();
const QImage& GierRechts();

}  // namespace skavio::grafik

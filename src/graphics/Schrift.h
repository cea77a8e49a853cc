// The font of the texts in the charts (marks, axis labels, section values).
#pragma once

#include <QFont>

namespace skavio::grafik {

// "Arial" at 12 pixels; fontconfig maps it to the metric-compatible Liberation Sans.
QFont Diagrammschrift();

}  // namespace skavio::grafik

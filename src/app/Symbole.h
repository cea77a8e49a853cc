// Pictures of the display toggles and command buttons of the main window.
#pragma once

#include <QIcon>

namespace skavio::app {

// Picture of speed button nr; an empty icon for the buttons that carry a caption instead.
QIcon SchaltSymbol(int nr);

inline constexpr int SymbolBreite = 30;
inline constexpr int SymbolHoehe = 22;

}  // namespace skavio::app

// Size of the main window at start and the smallest it may become, from the screen space the
// desktop leaves free (its panels already taken off). The title bar and frame come on top of the
// size given to the window, so a little height is kept back for them.
#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

namespace skavio::app {

// The window's preferred size, 1280 x 800, where the screen has room for it, else what there is.
QSize Startgroesse(const QRect& verfuegbar);
// 1024 x 640, the smallest size the window is laid out for, or less on a smaller screen.
QSize Mindestgroesse(const QRect& verfuegbar);

// Keeps the window at least as large as boden and at least as high as its layout needs at the
// present width (a tool strip in two rows, a scrolling input panel, a large font): an explicit
// minimum size would otherwise let the window cut off its lower part.
void MindestgroesseHalten(QMainWindow* fenster, QSize boden);

// The other windows: the wished size where the screen has room for it, else what there is, title
// bar and frame kept free.
QSize Fenstergroesse(QSize wunsch, const QRect& verfuegbar);
// The free space of the screen the window stands on (the primary screen before it is shown).
QRect FreierPlatz(const QWidget* fenster);
// Resizes the window to Fenstergroesse(wunsch) on its screen.
void FensterEinpassen(QWidget* fenster, QSize wunsch);
// Frame position that keeps the window inside the free space as far as it fits there, its title bar
// and menus always on the screen.
QPoint PositionImPlatz(const QRect& rahmen, const QRect& verfuegbar);
// Moves the window to PositionImPlatz on its screen.
void FensterImBildschirm(QWidget* fenster);

}  // namespace skavio::app

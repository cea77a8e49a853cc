#include "app/Fenstergroesse.h"

namespace skavio::app {

namespace {
// Title bar and frame of the usual desktops, kept free around the window's own area.
constexpr QSize Rahmen(16, 48);
}  // namespace

QSize Mindestgroesse(const QRect& verfuegbar) {
  return QSize(1024, 640).boundedTo(verfuegbar.size() - QSize(0, Rahmen.height()));
}

QSize Startgroesse(const QRect& verfuegbar) {
  return QSize(1280, 800).boundedTo(verfuegbar.size() - Rahmen).expandedTo(Mindestgroesse(verfuegbar));
}

}  // namespace skavio::app

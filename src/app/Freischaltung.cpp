/*
 * Sets the enabled state of an action, or of a widget and its labels, unless the control is held
 * back.
 */
#include "app/Freischaltung.h"

#include <QAction>
#include <QWidget>

namespace skavio::app {

void Freischaltung::frei(QObject* o, bool an) {
  if (!o) return;
  const bool wirklich = an && !spaeter_.contains(o);
  if (auto* a = qobject_cast<QAction*>(o)) {
    a->setEnabled(wirklich);
    return;
  }
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return;
  w->setEnabled(wirklich);
  for (QWidget* b : begleiter_.value(w)) b->setEnabled(wirklich);
}

void Freischaltung::spaeter(QObject* o) {
  // Inserted first, so that frei already sees the hold.
  spaeter_.insert(o);
  frei(o, false);
}

}  // namespace skavio::app

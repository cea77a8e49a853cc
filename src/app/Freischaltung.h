// Enabling of the main window's controls: a control takes its labels along, and controls whose
// window or calculation is not there yet stay disabled until they are released.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>

class QObject;
class QWidget;

namespace skavio::app {

class Freischaltung {
 public:
  // Enables or disables a control (action or widget) and its labels.
  void frei(QObject* o, bool an);
  // The label follows the enabled state of the field.
  void begleiter(QWidget* feld, QWidget* beschriftung) { begleiter_[feld].append(beschriftung); }
  // The control stays disabled until freischalten.
  void spaeter(QObject* o);
  void freischalten(QObject* o) { spaeter_.remove(o); }

 private:
  QHash<QWidget*, QList<QWidget*>> begleiter_;
  QSet<QObject*> spaeter_;
};

}  // namespace skavio::app

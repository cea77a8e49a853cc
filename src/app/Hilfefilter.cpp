/*
 * Follows the mouse over a window's controls, writes the matching help topic into a string owned
 * by the caller, and calls zeigen_ on F1. That string must outlive the filter, which holds only a
 * reference.
 */
#include "app/Hilfefilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace skavio::app {

Hilfefilter::Hilfefilter(QWidget* fenster, std::string& thema, std::function<void()> zeigen)
    : QObject(fenster), fenster_(fenster), thema_(thema), zeigen_(std::move(zeigen)) {}

void Hilfefilter::ueberwachen() {
  for (QWidget* w : fenster_->findChildren<QWidget*>()) {
    // Removed first, so repeated calls leave the filter installed once per control.
    w->removeEventFilter(this);
    w->installEventFilter(this);
  }
}

bool Hilfefilter::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        zeigen_();
        // Consumes the key, so the control does not see F1.
        return true;
      }
      break;
    case QEvent::Enter:
    case QEvent::MouseMove:
      if (auto* w = qobject_cast<QWidget*>(o)) themaAus(w);
      break;
    default:
      break;
  }
  return QObject::eventFilter(o, e);
}

void Hilfefilter::themaAus(QWidget* w) {
  // The window's own property is not asked; reaching it means index.html.
  for (; w && w != fenster_; w = w->parentWidget()) {
    const QVariant thema = w->property("hilfeThema");
    if (thema.isValid()) {
      thema_ = thema.toString().toStdString();
      return;
    }
  }
  thema_ = "index.html";
}

}  // namespace skavio::app

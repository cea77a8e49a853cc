/*
 * Sizes the scroll area from its content's size hints: the policy fixes the height at whatever
 * hoehe() reports, while the minimum width of 0 lets the window become narrower than the panel.
 */
#include "app/Rollbereich.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace skavio::app {

Rollbereich::Rollbereich(QWidget* inhalt, QWidget* parent) : QScrollArea(parent) {
  setObjectName("Rollbereich");
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setWidget(inhalt);
  viewport()->setAutoFillBackground(false);
  inhalt->setAutoFillBackground(false);
}

bool Rollbereich::rolltSeitlich() const {
  return widget() && widget()->minimumSizeHint().width() > width();
}

// Goes by the cached rolltSeitlich_, which resizeEvent keeps up to date. It dereferences widget()
// unchecked, so callers test it first.
int Rollbereich::hoehe() const {
  const int leiste = rolltSeitlich_ ? horizontalScrollBar()->sizeHint().height() : 0;
  return widget()->minimumSizeHint().height() + leiste;
}

QSize Rollbereich::sizeHint() const {
  return widget() ? QSize(widget()->sizeHint().width(), hoehe()) : QScrollArea::sizeHint();
}

QSize Rollbereich::minimumSizeHint() const {
  return widget() ? QSize(0, hoehe()) : QScrollArea::minimumSizeHint();
}

void Rollbereich::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  // The scroll bar comes or goes with the width; the height follows on the next layout pass.
  if (const bool rollt = rolltSeitlich(); rollt != rolltSeitlich_) {
    rolltSeitlich_ = rollt;
    // Requested only on a change, since a new height resizes the area again.
    updateGeometry();
  }
}

}  // namespace skavio::app

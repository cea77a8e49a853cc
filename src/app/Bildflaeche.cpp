/*
 * Shows a bitmap that is replaced whenever the control is resized.
 */
#include "app/Bildflaeche.h"

#include <QPainter>

namespace skavio::app {

Bildflaeche::Bildflaeche(QWidget* parent) : QWidget(parent) {
  // paintEvent has to cover the whole area, since Qt no longer erases the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void Bildflaeche::groesseSetzen(const QRect& r, const QColor& fuellung) {
  setGeometry(r);
  // At least one pixel each way, because a QImage with a zero side is null.
  QImage neu(qMax(1, r.width()), qMax(1, r.height()), QImage::Format_RGB32);
  neu.fill(fuellung);
  bild = neu;
  update();
}

void Bildflaeche::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (bild.isNull())
    p.fillRect(rect(), palette().window());
  else
    p.drawImage(0, 0, bild);
}

}  // namespace skavio::app

/*
 * Flows layout items into rows and reports the height this takes for a given width. Measuring and
 * placing share one routine, anordnen, so the height promised through heightForWidth matches what
 * setGeometry later does at the same width. The layout owns the items it is given until takeAt
 * hands them back.
 */
#include "app/Fliesslayout.h"

#include <QWidget>
#include <algorithm>

namespace skavio::app {

Fliesslayout::Fliesslayout(QWidget* parent, int abstand) : QLayout(parent), abstand_(abstand) {
  setContentsMargins(0, 0, 0, 0);
}

// Deletes the layout items; takeAt returns null once the list is empty, which ends the loop.
Fliesslayout::~Fliesslayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void Fliesslayout::addItem(QLayoutItem* item) {
  items_.append(item);
}

QLayoutItem* Fliesslayout::takeAt(int i) {
  return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr;
}

// The widest item is the narrowest the layout can be; its height then follows from the width.
QSize Fliesslayout::minimumSize() const {
  QSize s;
  for (const QLayoutItem* item : items_) s = s.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// All items in one row.
QSize Fliesslayout::sizeHint() const {
  int breite = 0, hoehe = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // The gap is added from the second item on: widths 30 and 20 with a gap of 2 give 52.
    breite += item->sizeHint().width() + (breite > 0 ? abstand_ : 0);
    hoehe = std::max(hoehe, item->sizeHint().height());
  }
  const QMargins m = contentsMargins();
  return {breite + m.left() + m.right(), hoehe + m.top() + m.bottom()};
}

void Fliesslayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  anordnen(r, true);
}

int Fliesslayout::anordnen(const QRect& r, bool setzen) const {
  const QRect innen = r.marginsRemoved(contentsMargins());
  int x = innen.x(), y = innen.y(), zeilenHoehe = 0;
  // Items of one row share its height and stand centred in it, so rows are measured first.
  QList<QPair<QLayoutItem*, QPoint>> zeile;
  // Reads zeilenHoehe by reference, so it has to run before that is reset for the next row. An
  // item 20 high in a row of 30 is moved down by 5.
  auto zeileSetzen = [&] {
    if (setzen)
      for (auto [item, p] : zeile) {
        const QSize s = item->sizeHint().boundedTo(item->maximumSize());
        item->setGeometry(QRect(QPoint(p.x(), p.y() + (zeilenHoehe - s.height()) / 2), s));
      }
    zeile.clear();
  };
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize s = item->sizeHint().boundedTo(item->maximumSize());
    // With width 100, gap 2 and items of 40, 40 and 30, the third would start at 84 and end at
    // 114, so it wraps. The first test keeps an item wider than the whole row in place instead of
    // leaving an empty row above it.
    if (x > innen.x() && x + s.width() > innen.right() + 1) {
      zeileSetzen();
      x = innen.x();
      y += zeilenHoehe + abstand_;
      zeilenHoehe = 0;
    }
    zeile.append({item, QPoint(x, y)});
    x += s.width() + abstand_;
    zeilenHoehe = std::max(zeilenHoehe, s.height());
  }
  // The loop closes a row when the next one begins, so the last row is still open here.
  zeileSetzen();
  const QMargins m = contentsMargins();
  // y already contains the top margin, so only the bottom one is added.
  return y + zeilenHoehe - r.y() + m.bottom();
}

}  // namespace skavio::app

// A layout that places its items in a row, left to right, and starts a new row where the width
// runs out: the tool strip keeps every button whole on narrow windows.
#pragma once

#include <QLayout>
#include <QList>

namespace skavio::app {

class Fliesslayout : public QLayout {
 public:
  explicit Fliesslayout(QWidget* parent = nullptr, int abstand = 2);
  ~Fliesslayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override { return items_.value(i); }
  QLayoutItem* takeAt(int i) override;

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int breite) const override { return anordnen(QRect(0, 0, breite, 0), false); }
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& r) override;

 private:
  // Places the items in r (or only measures); returns the height used.
  int anordnen(const QRect& r, bool setzen) const;

  QList<QLayoutItem*> items_;
  int abstand_;
};

}  // namespace skavio::app

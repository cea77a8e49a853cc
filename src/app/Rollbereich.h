// A frameless scroll area around the input panel. Where the window is wide enough it shows the
// panel whole and looks like no scroll area at all; on narrow windows (or large fonts) the panel
// keeps its size and scrolls sideways instead of squeezing its labels. The height is always the
// panel's own, plus the scroll bar while one is needed: the chart gives way, not the inputs.
#pragma once

#include <QScrollArea>

namespace skavio::app {

class Rollbereich : public QScrollArea {
  Q_OBJECT
 public:
  explicit Rollbereich(QWidget* inhalt, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool rolltSeitlich() const;
  int hoehe() const;
  bool rolltSeitlich_ = false;
};

}  // namespace skavio::app

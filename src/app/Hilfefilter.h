// Help for every control of a window: the mouse over a control chooses its help topic (the
// "hilfeThema" property of the control or of the nearest parent that has one), F1 opens it.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace skavio::app {

class Hilfefilter : public QObject {
 public:
  // thema: where the chosen topic is kept; zeigen opens it.
  Hilfefilter(QWidget* fenster, std::string& thema, std::function<void()> zeigen);

  // Watches the window's controls (call again for controls made later).
  void ueberwachen();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void themaAus(QWidget* w);

  QWidget* fenster_;
  std::string& thema_;
  std::function<void()> zeigen_;
};

}  // namespace skavio::app

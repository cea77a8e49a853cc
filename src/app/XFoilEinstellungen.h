// XFoilEinstellungsfenster "XFoil Grundeinstellungen": the XFoil parameters of a run and its time limit. The
// window checks its fields when it is closed: a field without a usable value is named in a message and the
// window stays open with that field selected.
#pragma once

#include <QWidget>

#include "app/QtInteraktion.h"
#include "xfoil/XFoilLauf.h"

class QLineEdit;
class QPushButton;

namespace skavio::app {

class XFoilEinstellungsfenster : public QWidget {
  Q_OBJECT
 public:
  explicit XFoilEinstellungsfenster(Interaktion& ui, QWidget* parent = nullptr);

  // The fields as numbers (decimal comma or point); throws std::invalid_argument naming the field
  // for text that is not a number or a value that is not positive.
  XFoilParameter Parameter() const;
  int Zeitlimit() const;
  // Whether every field holds a usable value; else the message and the field selected.
  bool Pruefen();

  QLineEdit* ncritFeld = nullptr;      // Ncrit
  QLineEdit* iterFeld = nullptr;       // Iter
  QLineEdit* vaccFeld = nullptr;       // Vacc
  QLineEdit* zeitlimitFeld = nullptr;  // time limit in seconds
  QPushButton* schliessenKnopf = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  float Ncrit() const;
  int Iter() const;
  float Vacc() const;

  Fensterdialoge ui_;
};

}  // namespace skavio::app

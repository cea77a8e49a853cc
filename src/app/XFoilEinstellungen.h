// TForm11 "XFoil Grundeinstellungen": the XFoil parameters of a run and its time limit.
#pragma once

#include <QWidget>

#include "xfoil/XFoilLauf.h"

class QLineEdit;
class QPushButton;

namespace skavio::app {

class TForm11 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm11(QWidget* parent = nullptr);

  // The fields as numbers (decimal comma or point); throws KonvertierungsFehler for text that is
  // not a number, std::invalid_argument for values that are not positive.
  XFoilParameter Parameter() const;
  int Zeitlimit() const;

  QLineEdit* Edit1 = nullptr;  // Ncrit
  QLineEdit* Edit2 = nullptr;  // Iter
  QLineEdit* Edit3 = nullptr;  // Vacc
  QLineEdit* Edit4 = nullptr;  // time limit in seconds
  QPushButton* Button1 = nullptr;
};

}  // namespace skavio::app

// About window: version, credits, and where the program keeps its settings and scratch files.
#pragma once

#include <QDialog>

#include "wing/Einstellungen.h"

class QLabel;
class QPushButton;

namespace skavio::app {

class Informationsfenster : public QDialog {
  Q_OBJECT
 public:
  explicit Informationsfenster(const Programmorte& orte, QWidget* parent = nullptr);

  // Shows where the settings and the scratch files are kept.
  void OrteZeigen(const Programmorte& orte);

  QLabel* Versionszeile = nullptr;
  QLabel* Orte = nullptr;
  QPushButton* schliessenKnopf = nullptr;
};

}  // namespace skavio::app

// "Zirkulationsvorgabe definieren": the exponent n of the preset circulation sin^n.
#pragma once

#include <QDialog>
#include <functional>

#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

class QLineEdit;
class QPushButton;

namespace skavio::app {

class Zirkulationsvorgabefenster : public QDialog {
  Q_OBJECT
 public:
  // neuberechnung: the main window's Neuberechnung(berechnen).
  Zirkulationsvorgabefenster(Fluegelzustand& z, Interaktion& ui, std::function<void(bool)> neuberechnung,
                             QWidget* parent = nullptr);

  QLineEdit* exponentFeld = nullptr;
  QPushButton* okKnopf = nullptr;

  void okKnopfClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Fluegelzustand& z_;
  Fensterdialoge ui_;
  std::function<void(bool)> neuberechnung_;
};

}  // namespace skavio::app

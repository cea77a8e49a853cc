// Bildgroessenfenster "Bildgröße einstellen": width and height of the 3D picture in pixels.
#pragma once

#include <QDialog>

#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"

class QLineEdit;
class QPushButton;

namespace skavio::app {

class Grafik3DFenster;

class Bildgroessenfenster : public QDialog {
  Q_OBJECT
 public:
  Bildgroessenfenster(Grafik3DFenster* form15, Interaktion& ui);

  QLineEdit* breiteFeld = nullptr;  // "Breite in Pixel"
  QLineEdit* hoeheFeld = nullptr;   // "Höhe in Pixel"
  QPushButton* okKnopf = nullptr;

  // "OK": the 3D view takes the size (its centre stays) and the dialog closes; a size that is not a
  // whole number between the limits is refused with a message and changes nothing.
  void okKnopfClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Grafik3DFenster* form15_;
  Fensterdialoge ui_;
};

// Limits of the picture size in pixels.
inline constexpr int kleinsteBildseite = 16, groessteBildseite = 8192;

}  // namespace skavio::app

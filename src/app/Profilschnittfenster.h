// Profilschnittfenster "Profilschnitt": the wing section at the marker bar, in a window of its own that stays
// on top. It reads the wing state and the results it was given; FelderAktualisieren repaints it while
// visible.
#pragma once

#include <QWidget>

#include "analysis/Fluegelergebnis.h"
#include "wing/Fluegelzustand.h"

namespace skavio::app {

// schnittFlaeche: draws the section on every paint, at its own size.
class Profilschnittflaeche : public QWidget {
  Q_OBJECT
 public:
  Profilschnittflaeche(const Fluegelzustand& z, const Fluegelergebnis& e, QWidget* parent);
  // The picture as the paint box shows it.
  QImage bild() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Fluegelzustand& z_;
  const Fluegelergebnis& e_;
};

class Profilschnittfenster : public QWidget {
  Q_OBJECT
 public:
  Profilschnittfenster(const Fluegelzustand& z, const Fluegelergebnis& e, QWidget* parent = nullptr);

  // Repaints the section (the bar or the wing has changed).
  void Neuzeichnen();
  // Places the window's top edge; the main window puts it 50 pixels below the top of its axis strip.
  void setzeOben(int y);

  Profilschnittflaeche* schnittFlaeche = nullptr;
};

// Angle of attack of the section: the trimmed one of the last calculation, else the entered one.
float SchnittAnstellwinkel(const Fluegelzustand& z, const Fluegelergebnis& e);

}  // namespace skavio::app

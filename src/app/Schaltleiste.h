// The tool strip over the chart: one button per display toggle, built from one table, and the
// buttons that open the circulation preset, the section window and the 3D view.
#pragma once

#include <QWidget>
#include <array>

#include "wing/Anzeige.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace skavio::app {

class Schaltleiste : public QWidget {
  Q_OBJECT
 public:
  explicit Schaltleiste(QWidget* parent = nullptr);

  // The button of a toggle; its object name is "SpeedButton" and the toggle's number.
  QToolButton* knopf(Schalter s) const { return SpeedButton[static_cast<size_t>(Nummer(s))]; }
  std::array<QToolButton*, SchalterAnzahl> SpeedButton{};  // by button number, 1..31

  // Pressed state of the toggles as the wing state has it (without signals).
  void zeigen(const Anzeige& an);

  // Hidden group of the original layout: dihedral input and its buttons; no command shows it.
  QGroupBox* vFormGruppe = nullptr;
  QLineEdit* vFormFeld = nullptr;
  QComboBox* vFormBezugAuswahl = nullptr;

 signals:
  // A display toggle was pressed or released by the user.
  void umgeschaltet(Schalter s, bool gedrueckt);

 private:
  void versteckteGruppeAnlegen();
};

}  // namespace skavio::app

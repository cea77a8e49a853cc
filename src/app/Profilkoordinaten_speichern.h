// "Profil-Koordinaten speichern unter": writes the airfoil at the marker bar or the airfoils of all
// kink stations of the current wing as DAT and/or DXF files into a folder chosen in a tree.
#pragma once

#include <QDialog>
#include <filesystem>

#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

class QCheckBox;
class QFileSystemModel;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace skavio::app {

class Profilkoordinatenfenster : public QDialog {
  Q_OBJECT
 public:
  // Reads the wing from the state when saving; messages go through ui.
  Profilkoordinatenfenster(const Fluegelzustand& z, Interaktion& ui, QWidget* parent = nullptr);

  QRadioButton* balkenProfilWahl = nullptr;          // the airfoil at the marker bar (default)
  QRadioButton* alleKnickstellenWahl = nullptr;      // the airfoils of all kink stations
  QRadioButton* fluegeltiefeWahl = nullptr;          // scale by the local chord (default)
  QRadioButton* einheitstiefeEinsWahl = nullptr;     // chord 0 .. 1
  QRadioButton* einheitstiefeHundertWahl = nullptr;  // chord 0 .. 100
  QCheckBox* datHaken = nullptr;                     // DAT (ticked by default)
  QCheckBox* dxfHaken = nullptr;                     // DXF
  QTreeView* ordnerBaum = nullptr;                   // target folder
  QPushButton* abbruchKnopf = nullptr;               // "Abbruch"
  QPushButton* speichernKnopf = nullptr;             // "Jetzt speichern"

  // The folder selected in the tree; empty when there is none.
  std::filesystem::path gewaehlterOrdner() const;

  void FormShow();
  void abbruchKnopfClick();
  void speichernKnopfClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool ordnerWaehlen(const std::filesystem::path& ordner);

  const Fluegelzustand& z_;
  Fensterdialoge ui_;
  QFileSystemModel* ordnerModell_ = nullptr;
};

}  // namespace skavio::app

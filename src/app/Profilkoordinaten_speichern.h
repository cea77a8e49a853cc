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

  QRadioButton* RadioButton1 = nullptr;  // the airfoil at the marker bar (default)
  QRadioButton* RadioButton2 = nullptr;  // the airfoils of all kink stations
  QRadioButton* RadioButton3 = nullptr;  // scale by the local chord (default)
  QRadioButton* RadioButton4 = nullptr;  // chord 0 .. 1
  QRadioButton* RadioButton5 = nullptr;  // chord 0 .. 100
  QCheckBox* CheckBox1 = nullptr;        // DAT (ticked by default)
  QCheckBox* CheckBox2 = nullptr;        // DXF
  QTreeView* ShellTreeView1 = nullptr;   // target folder
  QPushButton* Button1 = nullptr;        // "Abbruch"
  QPushButton* Button2 = nullptr;        // "Jetzt speichern"

  // The folder selected in the tree; empty when there is none.
  std::filesystem::path gewaehlterOrdner() const;

  void FormShow();
  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool ordnerWaehlen(const std::filesystem::path& ordner);

  const Fluegelzustand& z_;
  Fensterdialoge ui_;
  QFileSystemModel* ordnerModell_ = nullptr;
};

}  // namespace skavio::app

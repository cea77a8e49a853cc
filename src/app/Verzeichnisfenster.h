// "Verzeichnisse": the folders of the wing files and of the airfoil files.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "basis/IniDatei.h"
#include "wing/Fluegelzustand.h"

class QLineEdit;
class QPushButton;

namespace skavio::app {

class Verzeichnisfenster : public QDialog {
  Q_OBJECT
 public:
  // Reads both folders from the settings file when created.
  Verzeichnisfenster(Fluegelzustand& z, const IniDatei& einstellungen, QWidget* parent = nullptr);

  QLineEdit* fluegelOrdnerFeld = nullptr;  // wing files
  QLineEdit* profilOrdnerFeld = nullptr;   // airfoil files
  QPushButton* Durchsuchen1 = nullptr;
  QPushButton* Durchsuchen2 = nullptr;
  QPushButton* schliessenKnopf = nullptr;

  // The folder choice, given the folder to start in; an empty text when cancelled. Tests replace it.
  std::function<QString(const QString&)> verzeichnisWahl;

  // The texts as they stand, for the settings file.
  std::string fluegelVerzeichnisText() const;
  std::string profilVerzeichnisText() const;

  void schliessenKnopfClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void durchsuchen(QLineEdit* feld);

  Fluegelzustand& z_;
};

}  // namespace skavio::app

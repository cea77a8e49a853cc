// Colours of the flap groups: assign a colour to a group (from the menu) or choose the group of
// the flap under the bar (from the "w" button).
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "basis/IniDatei.h"
#include "wing/Fluegelzustand.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace skavio::app {

class Klappenfarbfenster : public QDialog {
  Q_OBJECT
 public:
  // Reads the 100 colours from the settings file when created.
  Klappenfarbfenster(Fluegelzustand& z, const IniDatei& einstellungen,
                     std::function<void(bool)> neuberechnung, QWidget* parent = nullptr);

  QTableWidget* gruppenTabelle = nullptr;
  QLabel* Hinweis = nullptr;
  QPushButton* schliessenKnopf = nullptr;

  // The colour choice (0xRRGGBB in and out); an empty optional when cancelled. Tests replace it.
  std::function<std::optional<std::uint32_t>(std::uint32_t)> farbWahl;

  void gruppenTabelleClick(int zeile);
  void gruppenTabelleDblClick(int zeile);
  void schliessenKnopfClick();
  // Repaints the colour column from klappenGruppenFarben.
  void FarbenZeigen();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Fluegelzustand& z_;
  std::function<void(bool)> neuberechnung_;
};

}  // namespace skavio::app

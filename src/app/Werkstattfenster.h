// "Werkstatt": rib templates (DXF, SVG, PDF at 1:1) and hot-wire cutting files (G-code, x y u v) of the
// current wing, each on a page of its own with its settings, a preview and a save button. The settings
// are kept in the section "Werkstatt" of the settings file.
#pragma once

#include <QDialog>

#include "basis/IniDatei.h"
#include "basis/Interaktion.h"
#include "werkstatt/Werkstatteinstellungen.h"
#include "wing/Fluegelzustand.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace skavio::app {

class Werkstattfenster : public QDialog {
  Q_OBJECT
 public:
  Werkstattfenster(const Fluegelzustand& z, Interaktion& ui, IniDatei& einstellungen,
                   QWidget* parent = nullptr);

  QTabWidget* seiten = nullptr;
  // rib templates
  QRadioButton *anKnicken = nullptr, *inAbstaenden = nullptr, *anStellen = nullptr;
  QLineEdit *abstand = nullptr, *stellen = nullptr, *beplankung = nullptr, *hinterkante = nullptr;
  QCheckBox* holm = nullptr;
  QLineEdit *holmLage = nullptr, *holmBreite = nullptr, *holmTiefe = nullptr;
  QComboBox* holmSeite = nullptr;
  QCheckBox* helling = nullptr;
  QLineEdit* hellingFuss = nullptr;
  QComboBox* blatt = nullptr;
  QLabel* rippenBild = nullptr;
  QPushButton *rippenVorschau = nullptr, *rippenSpeichern = nullptr;
  // hot wire
  QSpinBox *feld = nullptr, *punkte = nullptr;
  QLineEdit *schnittfuge = nullptr, *kernBeplankung = nullptr, *turmabstand = nullptr, *blocklage = nullptr,
            *vorschub = nullptr, *vorheizen = nullptr;
  QCheckBox* drahtSchalten = nullptr;
  QLabel* turmBild = nullptr;
  QPushButton *drahtVorschau = nullptr, *drahtSpeichern = nullptr;

  // The handlers, public for the tests. Each returns false when it showed a message.
  bool RippenZeigen();
  bool RippenSpeichern();
  bool DrahtZeigen();
  bool DrahtSpeichern();

  const werkstatt::Werkstatteinstellungen& einstellungen() const { return e_; }

 private:
  QWidget* rippenSeite();
  QWidget* drahtSeite();
  void felderSetzen();
  bool rippenLesen();
  bool drahtLesen();
  bool zahl(QLineEdit* feld, double& wert, werkstatt::Bereich bereich, const QString& name);
  std::string name() const;

  const Fluegelzustand& z_;
  Interaktion& ui_;
  IniDatei& ini_;
  werkstatt::Werkstatteinstellungen e_;
};

}  // namespace skavio::app

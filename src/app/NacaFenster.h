// "Zubehör – NACA-Profil erzeugen ...": a NACA section of the four- or five-digit family with a
// preview, saved as a coordinate file into the airfoil directory.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

#include "airfoil/Airfoils.h"
#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace skavio::app {

class NacaFenster : public QDialog {
  Q_OBJECT
 public:
  using OrdnerAbfrage = std::function<std::filesystem::path()>;
  // ordner: the airfoil directory at the moment of saving.
  NacaFenster(Interaktion& ui, OrdnerAbfrage ordner, QWidget* parent = nullptr);

  QLineEdit* NacaCode;
  QSpinBox* NacaPunkte;
  QCheckBox* NacaHinterkante;
  QLabel* NacaVorschau;
  QLabel* NacaWerte;
  QLineEdit* NacaDatei;
  QLabel* NacaOrdner;
  QPushButton* NacaSpeichern;
  QPushButton* NacaSchliessen;

  // The section as the fields describe it; false (and the reason in NacaWerte) when they do not.
  bool gueltig() const { return gueltig_; }
  const TAirfoil& profil() const { return profil_; }
  // Writes the file; asks before overwriting. Returns the file written, or empty.
  std::filesystem::path Speichern();

 signals:
  void profilGespeichert(const QString& datei);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Aktualisieren();

  Fensterdialoge ui_;
  OrdnerAbfrage ordner_;
  TAirfoil profil_;
  bool gueltig_ = false;
  QString vorgeschlagen_;  // the file name the fields proposed last
};

}  // namespace skavio::app

// "Zubehör – Verwindung entwerfen ...": the twist of the kink stations for a wanted circulation
// shape (sin^n) and stability margin at a design lift coefficient. "Berechnen" shows the proposed
// twist per kink, the trim angle, e, the residual and the highest local ca, and the chart of the
// resulting circulation beside the preset; "Übernehmen" writes the twists into the wing as one
// step of the undo history and recomputes.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

#include "analysis/Verwindungsentwurf.h"
#include "basis/Interaktion.h"
#include "graphics/Verwindungsdiagramm.h"
#include "wing/Fluegelzustand.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace skavio::app {

// The chart at its own size.
class Verwindungsflaeche : public QWidget {
  Q_OBJECT
 public:
  explicit Verwindungsflaeche(QWidget* parent = nullptr);
  void setzeEntwurf(const Verwindungsentwurf* r);
  QImage bild() const;  // the chart as shown, at the widget's size
  const grafik::Verwindungsdiagramm& diagramm() const { return diagramm_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Verwindungsentwurf* entwurf_ = nullptr;
  mutable grafik::Verwindungsdiagramm diagramm_;
};

class Verwindungsfenster : public QDialog {
  Q_OBJECT
 public:
  // uebernommen: runs after the twists were written into z (the main window's recompute).
  Verwindungsfenster(Fluegelzustand& z, Interaktion& ui, std::function<void()> uebernommen,
                     QWidget* parent = nullptr);

  // Fills the fields from the wing: design CA, preset exponent, margin, reference value.
  void FelderVomFluegel();
  const Verwindungsentwurf& entwurf() const { return entwurf_; }

  QLineEdit *EditCA = nullptr, *EditExponent = nullptr;
  QRadioButton *RadioSM = nullptr, *RadioXD = nullptr;
  QLineEdit *EditSM = nullptr, *EditXD = nullptr;
  QComboBox* ComboBezug = nullptr;  // "Wurzelverwindung fest", "mittlere Verwindung fest"
  QLineEdit* EditBezug = nullptr;
  QLineEdit *EditMin = nullptr, *EditMax = nullptr;
  QPushButton *ButtonBerechnen = nullptr, *ButtonUebernehmen = nullptr, *ButtonSchliessen = nullptr;
  QTableWidget* Tabelle = nullptr;  // y, present twist, proposed twist per kink
  QLabel* Ergebnis = nullptr;
  Verwindungsflaeche* Diagramm = nullptr;

 public slots:
  void BerechnenClick();
  void UebernehmenClick();
  void BezugGewechselt(int index);

 private:
  QWidget* VorgabeGruppe();
  QWidget* GrenzenGruppe();
  bool VorgabeLesen(Verwindungsvorgabe& v);  // false: a message was shown
  void ErgebnisZeigen();

  Fluegelzustand& z_;
  Interaktion& ui_;
  std::function<void()> uebernommen_;
  Verwindungsentwurf entwurf_;
  Zelltabelle berechnetFuer_;  // the wing table the design belongs to
};

}  // namespace skavio::app

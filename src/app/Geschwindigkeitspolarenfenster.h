// Window "Geschwindigkeitspolare" (menu "Zubehör"): the speed polar of the current wing. The user
// chooses lift coefficients or speeds (from, to, step), mass, altitude, stations, surface and the
// bubble correction; "Berechnen" computes on a worker thread with a progress bar, "Abbrechen" stops
// it. The chart shows sink speed and glide ratio over speed with best glide and least sink marked;
// the line under it reads out the point under the mouse. PNG and CSV export.
// "Trimmung" chooses how each point is trimmed: by moving the cg (the ordinary trim) or with a
// flap group of the wing at a fixed cg; then the chart shows the group's deflection as well.
#pragma once

#include <QThread>
#include <QWidget>
#include <atomic>
#include <memory>

#include "analysis/Geschwindigkeitspolare.h"
#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"
#include "graphics/Geschwindigkeitspolarendiagramm.h"
#include "wing/Fluegelzustand.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace skavio::app {

// The chart: draws the polar at its own size and reports the point under the mouse.
class Polarflaeche : public QWidget {
  Q_OBJECT
 public:
  explicit Polarflaeche(QWidget* parent = nullptr);
  void setzePolare(const Geschwindigkeitspolare* p);
  QImage bild() const;  // the chart as shown, at the widget's size
  int markiert() const { return markiert_; }
  const grafik::Geschwindigkeitspolarendiagramm& diagramm() const { return diagramm_; }

 signals:
  void punktUnterMaus(int index);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  const Geschwindigkeitspolare* polare_ = nullptr;
  grafik::Geschwindigkeitspolarendiagramm diagramm_;
  int markiert_ = -1;
};

class Geschwindigkeitspolarenfenster : public QWidget {
  Q_OBJECT
 public:
  // vorrat: the panel solutions of the main window's station contours, for the points to share
  // (none: each polar keeps its own)
  Geschwindigkeitspolarenfenster(const Fluegelzustand& z, Interaktion& ui,
                                 std::shared_ptr<Panelvorrat> vorrat = nullptr, QWidget* parent = nullptr);
  ~Geschwindigkeitspolarenfenster() override;

  // Takes mass, altitude, stations, surface, cg and flap groups of the wing into the fields (when the
  // window opens).
  void FelderVomFluegel();
  bool rechnetGerade() const { return arbeiter_ != nullptr; }
  const Geschwindigkeitspolare& polare() const { return *polare_; }

  QRadioButton *RadioCA = nullptr, *RadioV = nullptr;
  QLineEdit *EditVon = nullptr, *EditBis = nullptr, *EditSchritt = nullptr;
  QLineEdit *EditMasse = nullptr, *EditHoehe = nullptr, *EditWirbelzahl = nullptr;
  QComboBox* ComboOberflaeche = nullptr;
  QCheckBox* CheckBlasen = nullptr;
  QRadioButton *RadioSchwerpunkt = nullptr, *RadioKlappe = nullptr;
  QComboBox* ComboGruppe = nullptr;
  QLineEdit *EditXD = nullptr, *EditBetaMin = nullptr, *EditBetaMax = nullptr;
  QWidget* Klappenfelder = nullptr;  // group, cg and range: enabled with RadioKlappe
  QPushButton *ButtonBerechnen = nullptr, *ButtonAbbrechen = nullptr;
  QPushButton *ButtonPng = nullptr, *ButtonCsv = nullptr;
  QProgressBar* Fortschritt = nullptr;
  QLabel* Ablesung = nullptr;
  QLabel* Zustand = nullptr;
  Polarflaeche* Diagramm = nullptr;

 public slots:
  void BerechnenClick();
  void AbbrechenClick();
  void PngClick();
  void CsvClick();

 signals:
  void fertig();  // a computation has ended (finished or cancelled)

 private:
  QWidget* PolarpunkteGruppe();  // CA or speed: from, to, step
  QWidget* FlugzustandGruppe();  // mass, altitude, stations, surface, bubbles
  QWidget* TrimmungGruppe();     // moving cg, or a flap group at a fixed cg
  void TrimmungFreigeben();
  void Ergebnis(Geschwindigkeitspolare p);
  void SchalterSetzen();

  const Fluegelzustand& z_;
  std::shared_ptr<Panelvorrat> vorrat_;  // held by the worker too, so it outlives a closed window
  Fensterdialoge ui_;
  std::unique_ptr<Geschwindigkeitspolare> polare_;
  std::atomic<bool> abbruch_{false};
  QThread* arbeiter_ = nullptr;
};

}  // namespace skavio::app

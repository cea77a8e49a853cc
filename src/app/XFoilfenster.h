// XFoilfenster "XFOIL-Fenster": markers on the wing, the XFoil run of their sections (never blocking the
// program: XFoil runs as an outside process polled by Timer2, with a time limit, "Abbruch" and
// closing the window stopping it), the evaluated results and the viscous iteration.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "analysis/Fluegelergebnis.h"
#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"
#include "graphics/Hauptgrafik.h"
#include "graphics/XFoilGrafik.h"
#include "wing/Fluegelzustand.h"
#include "xfoil/XFoilLauf.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;
class QMouseEvent;

namespace skavio::app {

class Bildflaeche;
class XFoilEinstellungsfenster;

class XFoilfenster : public QWidget {
  Q_OBJECT
 public:
  // neuberechnung: the main window's recompute cycle, run when the iteration or "Ohne
  // XFoil-Korrektur" has changed the wing's zero-lift values.
  XFoilfenster(Fluegelzustand& z, Fluegelergebnis& e, Interaktion& ui, std::function<void()> neuberechnung,
               QWidget* parent = nullptr);
  ~XFoilfenster() override;

  void XFoilFensterAktualisieren();
  // A new or loaded wing: a running XFoil is stopped, markers and results are forgotten.
  void ErgebnisseVerwerfen();
  void ZeichneXFoilGrafik();
  bool laeuft() const;
  const Markierungsliste& markierungen() const { return liste_; }
  float xfoilBalkenPosition() const { return balken_; }
  const XFoilRechnung* rechnung() const { return rechnung_.get(); }
  // Scale and origin of the window's chart, fitted to its own image at the last drawing.
  const grafik::Hauptgrafik& grafik() const { return g_; }
  XFoilEinstellungsfenster* grundeinstellungen() const { return form11_; }

  // Controls (object names as in the original window).
  Bildflaeche* Image1 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr,
              *SpeedButton11 = nullptr, *SpeedButton12 = nullptr, *SpeedButton13 = nullptr,
              *SpeedButton14 = nullptr;
  QLineEdit* Edit1 = nullptr;  // bar position
  QLineEdit* Edit3 = nullptr;  // "Näherung " in %
  QComboBox* ComboBox1 = nullptr;
  QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button6 = nullptr, *Button7 = nullptr,
              *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr,
              *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr,
              *Button16 = nullptr, *Button17 = nullptr;
  QPushButton* Button18 = nullptr;  // "Abbruch"
  QPushButton* Button19 = nullptr;  // "Ohne XFoil-Korrektur"
  QCheckBox* CheckBox1 = nullptr;   // "Iteration"
  QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label10 = nullptr, *Label14 = nullptr,
         *Label15 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QListWidget* ListBox1 = nullptr;      // command lines and status lines of the last run
  QListWidget* ListBox2 = nullptr;      // the markers (hidden)
  QTableWidget* StringGrid1 = nullptr;  // results per marker
  QTimer* Timer2 = nullptr;

 protected:
  void showEvent(QShowEvent*) override;
  void closeEvent(QCloseEvent*) override;
  bool eventFilter(QObject* o, QEvent* ev) override;

 private:
  class Anzeige;
  void anlegen();
  QWidget* kurvenGruppe();
  QWidget* balkenGruppe();
  QWidget* markierungsGruppe();
  QWidget* startGruppe();
  void verbinden();

  void Image1Maus(QMouseEvent* ev);
  void setzeBalken(float neu, bool ganzeGrafik);
  void setzeListe(Markierungsliste neu);
  void Button3Click();
  void Button11Click();
  void Edit1Enter();
  void Timer2Timer();
  void Button18Click();
  void Button19Click();
  void ErgebnisseZeigen();
  void RundeBeendet(XFoilZustand zustand);

  Fluegelzustand& z_;
  Fluegelergebnis& e_;
  grafik::Hauptgrafik g_{880, 311};  // planform, curves, markers and bar in one scale
  Fensterdialoge ui_;
  std::function<void()> neuberechnung_;
  std::unique_ptr<Anzeige> anzeige_;
  std::unique_ptr<XFoilRechnung> rechnung_;
  XFoilEinstellungsfenster* form11_ = nullptr;
  Markierungsliste liste_;
  float balken_ = 0.0f, vorigerBalken_ = 0.0f;
  bool iteration_ = false;
};

}  // namespace skavio::app

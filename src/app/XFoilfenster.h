// XFoilfenster "XFOIL-Fenster": markers on the wing, the XFoil run of their sections (never blocking the
// program: XFoil runs as an outside process polled by rechnungsTakt, with a time limit, "Abbruch" and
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
  Bildflaeche* diagrammBild = nullptr;
  QToolButton *markierungenKnopf = nullptr, *reKurveKnopf = nullptr, *gammaKurveKnopf = nullptr,
              *caKurveKnopf = nullptr, *cwiKurveKnopf = nullptr, *momentKurveKnopf = nullptr,
              *aiKurveKnopf = nullptr;
  QLineEdit* balkenFeld = nullptr;     // bar position
  QLineEdit* naeherungFeld = nullptr;  // "Näherung " in %
  QComboBox* stuetzstellenAuswahl = nullptr;
  QPushButton *schliessenKnopf = nullptr, *startKnopf = nullptr, *vorigeMarkierungKnopf = nullptr,
              *markierungSetzenKnopf = nullptr, *markierungLoeschenKnopf = nullptr,
              *naechsteMarkierungKnopf = nullptr, *alleLoeschenKnopf = nullptr,
              *stuetzstellenSetzenKnopf = nullptr, *berechneteWerteKnopf = nullptr,
              *balkenKnickLinksKnopf = nullptr, *balkenKnickRechtsKnopf = nullptr,
              *knickstellenSetzenKnopf = nullptr, *balkenMinusKnopf = nullptr, *balkenPlusKnopf = nullptr;
  QPushButton* abbruchKnopf = nullptr;        // "Abbruch"
  QPushButton* ohneKorrekturKnopf = nullptr;  // "Ohne XFoil-Korrektur"
  QCheckBox* iterationHaken = nullptr;        // "Iteration"
  QLabel *naeherungText = nullptr, *prozentText = nullptr, *meldungText = nullptr, *fortschrittText = nullptr,
         *iterationText = nullptr, *sprungText = nullptr;
  QProgressBar* fortschrittBalken = nullptr;
  QListWidget* protokollListe = nullptr;    // command lines and status lines of the last run
  QListWidget* markierungsListe = nullptr;  // the markers (hidden)
  QTableWidget* ergebnisTabelle = nullptr;  // results per marker
  QTimer* rechnungsTakt = nullptr;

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

  void diagrammBildMaus(QMouseEvent* ev);
  void setzeBalken(float neu, bool ganzeGrafik);
  void setzeListe(Markierungsliste neu);
  void startKnopfClick();
  void stuetzstellenSetzenKnopfClick();
  void balkenFeldEnter();
  void rechnungsTaktTimer();
  void abbruchKnopfClick();
  void ohneKorrekturKnopfClick();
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

// The window "Berechnete Werte": check list of report sections, the report, saving, table export,
// font and printing.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "analysis/Bericht.h"
#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

class QAction;
class QListWidget;
class QPaintDevice;
class QProgressBar;

namespace skavio::app {

// Where the printed report's lines go: one header per page (wing name left, page number right),
// then the lines top to bottom. Long lines wrap at the page width.
struct Druckseite {
  QString kopfLinks, kopfRechts;
  std::vector<QRectF> rechtecke;  // one per line, in page coordinates
  std::vector<int> zeilen;        // index of the report line drawn in that rectangle
};

// Splits the lines over pages of the given size, measured with the font on the device.
std::vector<Druckseite> Seitenaufteilung(const QStringList& zeilen, const QString& fluegelName,
                                         const QFont& schrift, QPaintDevice* geraet, const QSizeF& seite);

// Height of the header band (header line, rule and gap) for the font on the device.
qreal Kopfhoehe(const QFont& schrift, QPaintDevice* geraet);

class Werteausgabefenster : public QMainWindow {
  Q_OBJECT

 public:
  Werteausgabefenster(const Fluegelzustand& zustand, const Fluegelergebnis& ergebnis, Interaktion& ui,
                      QWidget* parent = nullptr);
  ~Werteausgabefenster() override;

  // Rebuilds the report from the last results and the ticked entries. Called after every wing
  // calculation, after the profile drags and when an entry is ticked or unticked.
  void Berichtsaufbau();

  Berichtsauswahl auswahl() const;
  QStringList berichtszeilen() const;

  // The printer "Drucken" uses; it keeps the user's choices between prints.
  QPrinter& drucker() { return *drucker_; }

  // Prints the report's lines as they stand, paginated, in the report's font.
  void BerichtDrucken(QPrinter& drucker);

 public slots:
  void Drucken1Click();
  void Font1Click();
  void Speichernunter1Click();
  void Gesamttabelle1Click();
  void eintragsListeClickCheck();

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void FormResize();
  void FehlerZeigen(const std::exception& f);
  Interaktion& dialoge();

  const Fluegelzustand& zustand_;
  const Fluegelergebnis& ergebnis_;
  Interaktion& ui_;
  // The program's dialogs belong to the main window; this window stays on top of it, so its own
  // file dialogs and messages are parented here to be seen.
  std::unique_ptr<Interaktion> eigeneDialoge_;
  std::unique_ptr<QPrinter> drucker_;

  QListWidget* eintragsListe = nullptr;
  QListWidget* berichtsListe = nullptr;
  QProgressBar* fortschrittBalken = nullptr;
  QAction* Drucken1 = nullptr;
  QAction* Font1 = nullptr;
  QAction* Speichernunter1 = nullptr;
  QAction* Gesamttabelle1 = nullptr;
};

// The main window's command "Ausgabe für Statikberechnung ...": writes the spanwise load of the
// right wing half beside the wing file, numbers with the system's decimal separator.
// Shows message 46 unless the last calculation used 31 stations.
void AusgabeFuerStatikberechnung(const Fluegelzustand& zustand, const Fluegelergebnis& ergebnis,
                                 Interaktion& ui);

}  // namespace skavio::app

// The wing's history in the main window: undo and redo of every confirmed edit ("Bearbeiten"), the
// saved mark and the "*" of the caption, the recently opened wings ("Datei") and opening a wing file
// given by name (command line, recent list, a file dropped on the window).
#include <QAction>
#include <QMenu>
#include <QRadioButton>

#include "analysis/Neuberechnung.h"
#include "app/Eingabebereich.h"
#include "app/Hauptfenster.h"
#include "wing/Einstellungen.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app {

namespace fs = std::filesystem;

void Hauptfenster::FensterTitel(const std::string& name) {
  const bool geaendert = z_.fluegelVorhanden && !z_.gespeichert && !name.empty();
  setWindowTitle(QString::fromUtf8(TitelPrefix) + (geaendert ? QStringLiteral("*") : QString()) +
                 QString::fromStdString(name));
}

void Hauptfenster::TitelAktualisieren() {
  FensterTitel(z_.fluegelVorhanden ? z_.fluegelDatei : std::string());
}

// ------------------------------------------------------------------------------------------------
// Undo and redo

void Hauptfenster::verlaufMerken() {
  if (stellt_ || !z_.fluegelVorhanden) return;
  verlauf_.Merken(z_);
  verlaufKnoepfeAngleichen();
}

void Hauptfenster::neueGeschichte() {
  verlauf_.Beginnen(z_);
  verlaufKnoepfeAngleichen();
}

void Hauptfenster::nachSpeichern() {
  TitelAktualisieren();
  if (!z_.gespeichert) return;  // cancelled or failed
  verlauf_.AlsGespeichertMerken(z_);
  zuletztMerken(z_.fluegelDatei);
}

void Hauptfenster::Rueckgaengig() {
  stellt_ = true;
  if (verlauf_.Rueckgaengig(z_)) Neuberechnung(true);
  stellt_ = false;
  verlauf_.Angleichen(z_);
  verlaufKnoepfeAngleichen();
  TitelAktualisieren();
}

void Hauptfenster::Wiederholen() {
  stellt_ = true;
  if (verlauf_.Wiederholen(z_)) Neuberechnung(true);
  stellt_ = false;
  verlauf_.Angleichen(z_);
  verlaufKnoepfeAngleichen();
  TitelAktualisieren();
}

void Hauptfenster::verlaufKnoepfeAngleichen() {
  Rueckgaengig1->setEnabled(verlauf_.KannRueckgaengig());
  Wiederholen1->setEnabled(verlauf_.KannWiederholen());
}

// ------------------------------------------------------------------------------------------------
// Files: opening by name, the recent list

bool Hauptfenster::DateiOeffnen(const fs::path& datei) {
  if (!AenderungenSichern(z_, *ui_, 5)) return false;
  XFoilErgebnisseVerwerfen();
  if (!FluegelLaden(datei, z_, *ui_, [this] { Neuberechnung(true); })) return false;
  nachLaden();
  return true;
}

void Hauptfenster::nachLaden() {
  TitelAktualisieren();
  Neuberechnung(false);  // shows the stored design target and surface state
  if (AnstellwinkelFokussieren(z_.SM)) eingabe_->anstellwinkelWahl->setFocus();
  neueGeschichte();
  zuletztMerken(z_.fluegelDatei);
}

void Hauptfenster::zuletztLesen() {
  zuletzt_ = ZuletztGeoeffnetLesen(einstellungsDatei_);
  zuletztMenueAufbauen();
  polarOrdner_ = PolarordnerLesen(einstellungsDatei_);
}

void Hauptfenster::zuletztMerken(const fs::path& datei) {
  if (datei.empty()) return;
  zuletzt_ = ZuletztGeoeffnetVorne(zuletzt_, datei);
  ZuletztGeoeffnetSchreiben(einstellungsDatei_, zuletzt_);  // on disk when the program ends
  zuletztMenueAufbauen();
}

void Hauptfenster::zuletztMenueAufbauen() {
  Zuletzt1->clear();
  int nr = 1;
  for (const fs::path& datei : zuletzt_) {
    const QString pfad = QString::fromStdString(datei.string());
    QAction* a = Zuletzt1->addAction(QStringLiteral("&%1  %2").arg(nr++).arg(pfad));
    a->setData(pfad);
    connect(a, &QAction::triggered, this, [this, datei] {
      std::error_code ec;
      if (!fs::exists(datei, ec)) {
        ui_->hinweis("Die Datei \"" + datei.string() + "\" gibt es nicht mehr.");
        return;
      }
      DateiOeffnen(datei);
    });
  }
  Zuletzt1->setEnabled(!zuletzt_.empty());
}

}  // namespace skavio::app

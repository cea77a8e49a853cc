// "Datei" - "Exportieren" (AVL, XFLR5) and "Datei" - "Importieren" (XFLR5) of the main window.
#include <QAction>
#include <QMenu>

#include "app/Hauptfenster.h"
#include "austausch/AvlExport.h"
#include "austausch/Xflr5.h"
#include "basis/Textdatei.h"

namespace skavio::app {

namespace fs = std::filesystem;

namespace {

// The chosen file with the extension of its format.
fs::path MitEndung(fs::path datei, const char* endung) {
  // The comparison ignores case, so "wing.AVL" stays as it is, but endung itself must be lower
  // case with its dot. A foreign extension is kept and the new one appended: "wing.xml" with
  // ".avl" becomes "wing.xml.avl".
  if (QString::fromStdString(datei.extension().string()).toLower() != endung) datei += endung;
  return datei;
}

// Needs at least one file, because the folder is taken from dateien.back(); it is printed once, so
// the files are expected to share it.
std::string Geschrieben(const std::vector<fs::path>& dateien) {
  std::string text = "Geschrieben:";
  for (const fs::path& d : dateien) text += "\r  " + d.filename().string();
  return text + "\rim Ordner " + dateien.back().parent_path().string();
}

}  // namespace

void Hauptfenster::austauschMenueAnlegen(QMenu* datei) {
  QMenu* exportieren = datei->addMenu(QStringLiteral("Exportieren"));
  exportieren->setObjectName("Exportieren1");
  AvlExportieren1 = exportieren->addAction(QStringLiteral("AVL ..."));
  AvlExportieren1->setObjectName("AvlExportieren1");
  Xflr5Exportieren1 = exportieren->addAction(QStringLiteral("XFLR5 ..."));
  Xflr5Exportieren1->setObjectName("Xflr5Exportieren1");
  QMenu* importieren = datei->addMenu(QStringLiteral("Importieren"));
  importieren->setObjectName("Importieren1");
  Xflr5Importieren1 = importieren->addAction(QStringLiteral("XFLR5 ..."));
  Xflr5Importieren1->setObjectName("Xflr5Importieren1");
  connect(AvlExportieren1, &QAction::triggered, this, &Hauptfenster::AvlExportieren1Click);
  connect(Xflr5Exportieren1, &QAction::triggered, this, &Hauptfenster::Xflr5Exportieren1Click);
  connect(Xflr5Importieren1, &QAction::triggered, this, &Hauptfenster::Xflr5Importieren1Click);
}

void Hauptfenster::AvlExportieren1Click() {
  // The suggested name is the wing file without folder and extension: "a/wing.x" gives "wing.avl"
  // in the wing directory.
  const std::string name = fs::path(z_.fluegelDatei).stem().string();
  const auto datei =
      ui_->dateiSpeichern("AVL-Geometrie exportieren", AvlFilter, z_.fluegelVerzeichnis / (name + ".avl"));
  if (!datei) return;
  // Asked after the file dialog, so cancelling there ends the export without this question.
  const bool masse = ui_->hinweis("Auch eine Massendatei (.mass) mit der Masse im Schwerpunkt schreiben?",
                                  MeldungsArt::Information, Knoepfe::JaNein) == KnopfJa;
  try {
    // The export runs inside the message's argument: if it throws, the success message is skipped
    // and a handler below reports instead.
    ui_->hinweis(Geschrieben(AvlExportieren(MitEndung(*datei, ".avl"), z_, ergebnis_, masse)));
  } catch (const AustauschFehler& f) {
    ui_->hinweis(std::string("Die AVL-Datei wurde nicht geschrieben:\r") + f.what(), MeldungsArt::Warnung);
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what(), MeldungsArt::Warnung);
  }
}

// Same course as AvlExportieren1Click, with no mass question; both read z_ and the results of the
// last calculation in ergebnis_.
void Hauptfenster::Xflr5Exportieren1Click() {
  const std::string name = fs::path(z_.fluegelDatei).stem().string();
  const auto datei =
      ui_->dateiSpeichern("XFLR5-Flugzeug exportieren", Xflr5Filter, z_.fluegelVerzeichnis / (name + ".xml"));
  if (!datei) return;
  try {
    ui_->hinweis(Geschrieben(Xflr5Exportieren(MitEndung(*datei, ".xml"), z_, ergebnis_)));
  } catch (const AustauschFehler& f) {
    ui_->hinweis(std::string("Die XFLR5-Datei wurde nicht geschrieben:\r") + f.what(), MeldungsArt::Warnung);
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what(), MeldungsArt::Warnung);
  }
}

// As "Neuer Flügel": the question before unsaved changes are lost, then the new wing, unsaved.
void Hauptfenster::Xflr5Importieren1Click() {
  // meldung(5) appears only while the wing has unsaved changes; any answer but KnopfJa keeps the
  // current wing.
  if (!z_.gespeichert && ui_->meldung(5) != KnopfJa) return;
  const auto datei = ui_->dateiOeffnen("XFLR5-Flugzeug importieren", Xflr5Filter, z_.fluegelVerzeichnis);
  if (!datei) return;
  std::vector<std::string> hinweise;
  try {
    // The assignment happens only when the import returns. On AustauschFehler the handler leaves
    // before the title, the XFoil results and the history are touched.
    z_ = Xflr5Importieren(*datei, z_, z_.profilVerzeichnis, hinweise);
  } catch (const AustauschFehler& f) {
    ui_->hinweis(f.what(), MeldungsArt::Warnung);
    return;
  }
  // The XFoil results belong to the previous wing, so they go before the new one is calculated and
  // drawn.
  XFoilErgebnisseVerwerfen();
  FensterTitel(z_.fluegelDatei);
  Neuberechnung(true);
  // The import's notes come last, when the window already shows the imported wing.
  for (const std::string& h : hinweise) ui_->hinweis(h);
}

}  // namespace skavio::app

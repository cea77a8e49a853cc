// The main window: menus, the tool strip of display toggles, the chart area, the value line and
// the input panel. Every confirmed input ends in Neuberechnung.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "analysis/Fluegelergebnis.h"
#include "app/Freischaltung.h"
#include "basis/IniDatei.h"
#include "basis/Interaktion.h"
#include "eppler/EpplerDaten.h"
#include "graphics/Ansicht3D.h"
#include "graphics/Hauptgrafik.h"
#include "wing/Bearbeitung.h"
#include "wing/Bedienfreigaben.h"
#include "wing/Fluegelzustand.h"
#include "wing/Verlauf.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QUrl;

namespace skavio::app {

class Eingabebereich;
class Geschwindigkeitspolarenfenster;
class Grafikbereich;
class Hilfefilter;
class QtInteraktion;
class Schaltleiste;
class Fluegellistenfenster;
class Zirkulationsvorgabefenster;
class Klappenfarbfenster;
class Informationsfenster;
class Verzeichnisfenster;
class Werteausgabefenster;
class XFoilfenster;
class Profilschnittfenster;
class Grafik3DFenster;
class Verwindungsfenster;

inline constexpr const char* TitelPrefix = "Skavio_LAZ   ";

class Hauptfenster : public QMainWindow {
  Q_OBJECT
 public:
  // ui: who shows messages and dialogs; without one the window uses Qt message boxes and dialogs.
  explicit Hauptfenster(Interaktion* ui = nullptr, QWidget* parent = nullptr);
  ~Hauptfenster() override;

  Fluegelzustand& zustand() { return z_; }
  Fluegelergebnis& ergebnis() { return ergebnis_; }
  grafik::Hauptgrafik& grafik() { return grafik_; }
  Interaktion& interaktion() { return *ui_; }
  // The lists window: shown by "Flügelliste", reloaded by every recompute; its cell edits recompute.
  void setzeListenfenster(Fluegellistenfenster* fenster);

  // The parts of the window.
  Eingabebereich& eingabe() { return *eingabe_; }
  Schaltleiste& schaltleiste() { return *schaltleiste_; }
  Grafikbereich& grafikbereich() { return *grafikbereich_; }

  // The recompute cycle: analysis (unless "nicht rechnen"), fields, redraw.
  void Neuberechnung(bool berechnen);
  // Rewrites the input fields from the tables and the wing state, with their enabled state.
  void FelderAktualisieren();
  // The caption: the program, a "*" while the wing has unsaved changes, the wing file.
  void FensterTitel(const std::string& name);

  // Opens the wing file as "Flügel laden" does, asking first about unsaved changes (command line,
  // recent list, a file dropped on the window).
  bool DateiOeffnen(const std::filesystem::path& datei);
  // Undo and redo of every confirmed wing edit; a new or loaded wing starts a fresh history.
  void Rueckgaengig();
  void Wiederholen();
  const Verlauf& verlauf() const { return verlauf_; }
  // "Zuletzt geöffnete Flügel", newest first.
  const std::vector<std::filesystem::path>& zuletzt() const { return zuletzt_; }
  const std::filesystem::path& polarOrdner() const { return polarOrdner_; }
  // Opens the help page hilfeThema from HTML_Hilfe beside the program, then forgets the topic.
  void HilfeZeigen();

  // A command whose window or calculation exists now takes part in the enabling rules again.
  void freischalten(QObject* steuerelement) { freischaltung_.freischalten(steuerelement); }

  // The settings file SKAVIO.INI (read at start, written when the window closes).
  IniDatei& einstellungen() { return einstellungsDatei_; }
  // Takes the settings from another file, as at start-up: marker cross, colours, directories.
  void einstellungenOeffnen(const std::filesystem::path& datei);

  // The small dialogs, created with the window: circulation preset, flap group colours, about
  // window, directories.
  Zirkulationsvorgabefenster* zirkulationsvorgabe = nullptr;
  Klappenfarbfenster* klappenfarben = nullptr;
  Informationsfenster* information = nullptr;
  Verzeichnisfenster* verzeichnisse = nullptr;
  Profilschnittfenster* profilschnittFenster = nullptr;  // "Profilschnitt"
  Grafik3DFenster* grafik3D = nullptr;  // "3D-Grafik", made when first opened (no OpenGL before)

  // Opens a help page; replaceable so that tests see the page instead of a browser.
  std::function<bool(const QUrl&)> urlOeffnen;
  // Called at the end of every Neuberechnung, after the undo history has taken its step.
  std::function<void()> nachNeuberechnung;

  // ---- value line, calculation display and the menus (object names as the titles, without "&")
  QLineEdit* wertezeileFeld = nullptr;
  QCheckBox* nichtRechnenHaken = nullptr;       // "nicht rechnen"
  QPushButton* berechneteWerteKnopf = nullptr;  // "Berechnete Werte"
  QLabel* berechnungText = nullptr;
  QProgressBar* fortschrittBalken = nullptr;
  QListWidget* zeilenpufferListe = nullptr;

  QMenu *DateiMenue = nullptr, *BearbeitenMenue = nullptr, *ZubehoerMenue = nullptr,
        *EinstellungenMenue = nullptr, *HilfeMenue = nullptr;
  QAction *Neu1 = nullptr, *Fluegelladen1 = nullptr, *Fluegelspeichern1 = nullptr,
          *Fluegelspeichernunter1 = nullptr, *ProfilKoordinatenspeichern1 = nullptr,
          *AusgabeStatik1 = nullptr, *Programmbeenden1 = nullptr, *Fluegelliste1 = nullptr,
          *ZirkulationsVorgabedefinieren1 = nullptr, *EinzelneProfilePolarenberechnen1 = nullptr,
          *Verzeichnisse1 = nullptr, *KlappenGruppenfarbezuordnen1 = nullptr,
          *MakierungsbalkenalsKreuz1 = nullptr, *OnlineHilfe1 = nullptr, *Hilfethemen1 = nullptr,
          *Information1 = nullptr, *Grafikspeichernunter1 = nullptr;
  QAction* Geschwindigkeitspolare1 = nullptr;  // "Zubehör" - "Geschwindigkeitspolare"
  QAction* XFoilFenster1 = nullptr;            // "Zubehör" - "XFoil-Fenster ..."
  QAction* Werkstatt1 = nullptr;               // "Datei" - "Werkstatt ..." (ribs, hot-wire files)
  // "Datei" - "Exportieren" - "AVL ..." / "XFLR5 ...", "Datei" - "Importieren" - "XFLR5 ..."
  QAction *AvlExportieren1 = nullptr, *Xflr5Exportieren1 = nullptr, *Xflr5Importieren1 = nullptr;
  QAction* VerwindungEntwerfen1 = nullptr;                    // "Zubehör" - "Verwindung entwerfen ..."
  QAction *Rueckgaengig1 = nullptr, *Wiederholen1 = nullptr;  // "Bearbeiten"
  QAction* Blasenwarnung1 = nullptr;  // "Einstellungen" - the bubble-warning bands "Bl-W" on the chart
  QMenu* Zuletzt1 = nullptr;          // "Datei" - "Zuletzt geöffnete Flügel"

 public slots:
  void Neu1Click();
  void ProfilKoordinatenspeichern1Click();
  void Werkstatt1Click();
  void AusgabeStatik1Click();
  void berechneteWerteKnopfClick();
  void Fluegelladen1Click();
  void Fluegelspeichern1Click();
  void Fluegelspeichernunter1Click();
  void Fluegelliste1Click();
  void MakierungsbalkenalsKreuz1Click();
  void OnlineHilfe1Click();
  void Hilfethemen1Click();
  void profilschnittKnopfClick();
  void ansicht3DKnopfClick();
  void Grafikspeichernunter1Click();
  void nichtRechnenHakenClick();
  void widerstandManuellKnopfClick();  // "manuell": profile drag now, redraw without a new calculation
  void Geschwindigkeitspolare1Click();
  void XFoilFenster1Click();
  void AvlExportieren1Click();
  void Xflr5Exportieren1Click();
  void Xflr5Importieren1Click();
  void VerwindungEntwerfen1Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

  // Writes the program settings when the program ends (the settings file joins here).
  virtual void EinstellungenSchreiben();

 private:
  // The XFoil window forgets its markers and results when a new wing is made or loaded.
  void XFoilErgebnisseVerwerfen();

  void menuesAnlegen();
  void austauschMenueAnlegen(QMenu* datei);  // export and import of foreign files
  void TitelAktualisieren();
  // The history: a step after every recompute, a fresh one after New and Load, the saved mark.
  void verlaufMerken();
  void neueGeschichte();
  void nachSpeichern();
  void nachLaden();
  void verlaufKnoepfeAngleichen();
  void zuletztLesen();  // the recent files and the polar window's last folder
  void zuletztMerken(const std::filesystem::path& datei);
  void zuletztMenueAufbauen();
  QLayout* wertzeileAnlegen();
  void anzeigeAnlegen(QWidget* mitte);
  void verbindungenAnlegen();
  void FormCreate();
  void dialogeAnlegen();
  void verzeichnisseVorgeben();
  void polarfensterAnschliessen();  // Polarfenster from profilKnopf (Knickstelle) and the menu (free)
  // The group "Profilwiderstand" and the speed polar window: connections.
  void profilwiderstandAnschliessen();
  // Profile drag at the stations of the current results (label and bar per station).
  void ProfilwiderstaendeRechnen();
  void KlappenFarbdialogZeigen(int modus);
  void Ausfuehren(Folge folge);
  void FeldVerlassen();
  void SchalterGeklickt(Schalter s, bool gedrueckt);
  void AnzeigeMittig();

  // The enabled state of every control, from the rules of the core, applied in one place.
  Bedienfreigaben FreigabenAnwenden();

  Fluegelzustand z_;
  Fluegelergebnis ergebnis_;
  IniDatei einstellungsDatei_;
  std::unique_ptr<QtInteraktion> eigeneUi_;
  Interaktion* ui_ = nullptr;
  Fluegellistenfenster* listen_ = nullptr;
  grafik::Hauptgrafik grafik_;
  Freischaltung freischaltung_;
  Eingabebereich* eingabe_ = nullptr;
  Schaltleiste* schaltleiste_ = nullptr;
  Grafikbereich* grafikbereich_ = nullptr;
  Hilfefilter* hilfe_ = nullptr;
  bool gerechnet_ = false;  // a calculation has run; what it makes available stays so
  bool profilschnittPlatziert_ = false;
  Werteausgabefenster* werte_ = nullptr;  // "Berechnete Werte", made when first shown
  grafik::Szene3D szene3D_;               // the 3D model, its view and colours
  // "Geschwindigkeitspolare", made when first opened
  Geschwindigkeitspolarenfenster* geschwindigkeitspolare_ = nullptr;
  XFoilfenster* xfoil_ = nullptr;             // "XFOIL-Fenster", made when first opened
  Verwindungsfenster* verwindung_ = nullptr;  // "Verwindung entwerfen", made when first opened
  Verlauf verlauf_;                           // the undo stack of the wing
  // Panel solutions of the station contours, kept across recalculations of the wing and shared
  // with the speed polar (whose worker holds it as long as it runs).
  std::shared_ptr<Panelvorrat> stationsPanele_ = std::make_shared<Panelvorrat>();
  bool stellt_ = false;  // an undo or redo is being shown: no new step
  std::vector<std::filesystem::path> zuletzt_;
  std::filesystem::path polarOrdner_;  // the folder the polar window showed last
};

}  // namespace skavio::app

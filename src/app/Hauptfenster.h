// The main window: chart on top, value line, the input panel below, menus and display toggles.
// Every confirmed input ends in Neuberechnung.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "analysis/Fluegelergebnis.h"
#include "app/Flugeingaben.h"
#include "basis/IniDatei.h"
#include "basis/Interaktion.h"
#include "graphics/Ansicht3D.h"
#include "graphics/Hauptgrafik.h"
#include "wing/Bearbeitung.h"
#include "wing/Fluegelzustand.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;
class QUrl;

namespace skavio::app {

class Bildflaeche;
class QtInteraktion;
class TForm2;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm13;
class TForm15;
class TForm9;

inline constexpr const char* TitelPrefix = "Skavio_LAZ   ";

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // ui: who shows messages and dialogs; without one the window uses Qt message boxes and dialogs.
  explicit TForm1(Interaktion* ui = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  Fluegelzustand& zustand() { return z_; }
  Fluegelergebnis& ergebnis() { return ergebnis_; }
  grafik::Hauptgrafik& grafik() { return grafik_; }
  Interaktion& interaktion() { return *ui_; }
  void setzeListenfenster(TForm2* fenster) { listen_ = fenster; }

  // The recompute cycle: analysis (unless "nicht rechnen"), fields, redraw.
  void Neuberechnung(bool berechnen);
  // Rewrites the input fields from the tables and the wing state, with their enabled state.
  void FelderAktualisieren();
  void FensterTitel(const std::string& name);
  // Opens the help page hilfeThema from HTML_Hilfe beside the program, then forgets the topic.
  void HilfeZeigen();

  // A command whose window or calculation exists now takes part in the enabling rules again.
  void freischalten(QObject* steuerelement);

  // The settings file SKAVIO.INI (read at start, written when the window closes).
  IniDatei& einstellungen() { return einstellungsDatei_; }
  // Takes the settings from another file, as at start-up: marker cross, colours, directories.
  void einstellungenOeffnen(const std::filesystem::path& datei);

  // The small dialogs, created with the window: circulation preset, flap group colours, about
  // window, directories.
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;

  // Opens a help page; replaceable so that tests see the page instead of a browser.
  std::function<bool(const QUrl&)> urlOeffnen;

  // ---- controls, named as everywhere else in the program
  Bildflaeche* Image1 = nullptr;
  Bildflaeche* Image2 = nullptr;
  QWidget* ScrollBox1 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
            *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
            *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit17 = nullptr,
            *Edit18 = nullptr, *Edit22 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr,
            *Edit30 = nullptr, *Edit35 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
            *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr,
            *ComboBox9 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *Button5 = nullptr, *button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr,
              *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr,
              *Button13 = nullptr, *Button14 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
               *RadioButton6 = nullptr, *RadioButton7 = nullptr;
  std::array<QToolButton*, 32> SpeedButton{};  // index = button number 1..31
  QLabel* Label10 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QGroupBox* GroupBox17 = nullptr;
  QListWidget* ListBox1 = nullptr;
  TForm13* Form13 = nullptr;  // "Profilschnitt"
  TForm15* Form15 = nullptr;  // "3D-Grafik", made when first opened (no OpenGL before)

  QAction *Neu1 = nullptr, *Fluegelladen1 = nullptr, *Fluegelspeichern1 = nullptr,
          *Fluegelspeichernunter1 = nullptr, *ProfilKoordinatenspeichern1 = nullptr, *AusgabeStatik1 = nullptr,
          *Programmbeenden1 = nullptr, *Fluegelliste1 = nullptr, *ZirkulationsVorgabedefinieren1 = nullptr,
          *EinzelneProfilePolarenberechnen1 = nullptr, *Verzeichnisse1 = nullptr,
          *KlappenGruppenfarbezuordnen1 = nullptr, *MakierungsbalkenalsKreuz1 = nullptr,
          *OnlineHilfe1 = nullptr, *Hilfethemen1 = nullptr, *Information1 = nullptr,
          *Grafikspeichernunter1 = nullptr;

 public slots:
  void Neu1Click();
  void ProfilKoordinatenspeichern1Click();
  void AusgabeStatik1Click();
  void Button8Click();
  void Fluegelladen1Click();
  void Fluegelspeichern1Click();
  void Fluegelspeichernunter1Click();
  void Fluegelliste1Click();
  void MakierungsbalkenalsKreuz1Click();
  void OnlineHilfe1Click();
  void Hilfethemen1Click();
  void SpeedButton20Click();
  void SpeedButton31Click();
  void Grafikspeichernunter1Click();

  // Mouse on the chart (marker bar) and on the strip under it (value axis).
  void Image1MouseDown(QMouseEvent* e);
  void Image1MouseMove(QMouseEvent* e);
  void Image1MouseUp(QMouseEvent* e);
  void Image2MouseDown(QMouseEvent* e);
  void Image2MouseMove(QMouseEvent* e);
  void Image2MouseUp(QMouseEvent* e);

  // Enter in the flight inputs and the design target
  void Edit35Bestaetigt() { FlugwertBestaetigt(Flugfeld::Anstellwinkel, Edit35); }
  void Edit3Bestaetigt() { FlugwertBestaetigt(Flugfeld::CA, Edit3); }
  void Edit4Bestaetigt() { FlugwertBestaetigt(Flugfeld::Stabilitaetsmass, Edit4); }
  void Edit5Bestaetigt() { FlugwertBestaetigt(Flugfeld::Schwerpunkt, Edit5); }
  void Edit11Bestaetigt() { FlugwertBestaetigt(Flugfeld::Geschwindigkeit, Edit11); }
  void Edit22Bestaetigt() { FlugwertBestaetigt(Flugfeld::Masse, Edit22); }
  void Edit17Bestaetigt() { FlugwertBestaetigt(Flugfeld::Flughoehe, Edit17); }
  void ComboBox6Bestaetigt();

  void CheckBox1Click();
  void CheckBox2Click();
  void ComboBox1Change();
  void CheckBox4Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

  // Writes the program settings when the program ends (the settings file joins here).
  virtual void EinstellungenSchreiben();

 private:
  // Wing calculation: fills ergebnis_ from the tables and the flight state of z_.
  void Fluegelberechnung();
  // Redraw of the chart on Image1->bild and Image2->bild from the tables and ergebnis_.
  void GrafikZeichnen();
  // The chart takes the size of Image1; the scale stays until the next calculation.
  void GrafikGroesseAngleichen();
  // Runs a drawing step of the chart and shows the result in Image1 and Image2.
  void AufGrafik(const std::function<void()>& zeichnen);
  void BalkenZiehen(QMouseEvent* e);
  // The XFoil window forgets its results list when a new wing is made.
  void XFoilErgebnisseVerwerfen() {}

  void FormCreate();
  // Editing at the marker bar and the small dialogs: connections, and what follows an edit.
  void bearbeitungAnschliessen();
  void dialogeAnlegen();
  void Ausfuehren(Folge folge);
  void KlappenFarbdialogZeigen(int modus);
  void menuesAnlegen();
  QWidget* schaltleisteAnlegen();
  QWidget* eingabebereichAnlegen();
  void verbindungenAnlegen();

  void FlugwertBestaetigt(Flugfeld feld, QLineEdit* feldEdit);
  std::optional<float> LeseZahl(QLineEdit* e);
  void ZielfelderSchreiben();
  void ZielfeldGeklickt(QObject* feld);
  void FeldVerlassen();
  void BerechnungsfreigabenSetzen();
  void SchaltknoepfeFreigeben();
  void SteuerelementeAusZustand();
  void SchaltknopfGeklickt(int nr, bool gedrueckt);
  void BilderPlatzieren();
  void hilfeThemaAus(QWidget* w);

  // Enables or disables a control (and its labels); controls in spaeter_ stay disabled.
  void frei(QObject* o, bool an);
  void begleiter(QWidget* feld, QWidget* beschriftung) { begleiter_[feld].append(beschriftung); }

  Fluegelzustand z_;
  Fluegelergebnis ergebnis_;
  IniDatei einstellungsDatei_;
  std::unique_ptr<QtInteraktion> eigeneUi_;
  Interaktion* ui_ = nullptr;
  TForm2* listen_ = nullptr;
  grafik::Hauptgrafik grafik_;
  bool kreuzGesetzt_ = false;  // the cross line starts in the middle of the first chart
  bool profilschnittPlatziert_ = false;
  TForm9* werte_ = nullptr;  // "Berechnete Werte", made when first shown
  grafik::Szene3D szene3D_;  // the 3D model, its view and colours

  QHash<QWidget*, QList<QWidget*>> begleiter_;
  QSet<QObject*> spaeter_;           // windows and calculations that are not there yet
  QSet<QObject*> wiederherstellen_;  // fields restored from the model when left without Enter
  QHash<QObject*, QRadioButton*> zielfelder_;
};

}  // namespace skavio::app

// Polarfenster "Profile wählen und berechnen.": choose an airfoil file, see its characteristics, build it
// into the kink station at the bar or mark that station as blended, and compute its polars with the
// Eppler analysis; the results as charts, as the listing and as files for other programs.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <filesystem>
#include <functional>

#include "airfoil/Airfoils.h"
#include "app/QtInteraktion.h"
#include "eppler/Polare.h"
#include "graphics/Polargrafik.h"
#include "wing/Fluegelzustand.h"

class QCheckBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSortFilterProxyModel;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTreeView;
class QWidget;

namespace skavio {
class Interaktion;
}

namespace skavio::app {

class Polarfenster;

// A paint box of the window: draws through its owner at its own size and reports the mouse.
class Malflaeche : public QWidget {
  Q_OBJECT
 public:
  Malflaeche(const QString& name, std::function<void(QImage&)> zeichnen, QWidget* parent);

  QImage bild;  // what the box shows; the mouse cross is drawn into it
  // Draws the picture again at the current size.
  void neuZeichnen();

 signals:
  void mausBewegt(int x, int y);
  void geklickt();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::function<void(QImage&)> zeichnen_;
  bool gueltig_ = false;
};

class Polarfenster : public QDialog {
  Q_OBJECT
 public:
  // neuberechnung: the main window's recompute cycle (with calculation), run after building in.
  Polarfenster(Fluegelzustand& z, Interaktion& ui, std::function<void()> neuberechnung,
               QWidget* parent = nullptr);
  ~Polarfenster() override;

  // Shows the window for the mode: 5 Knickstelle, 0 free. Does not block (tests); exec() blocks.
  // The file browser opens expanded at startordner (the folder shown last), else at the airfoil
  // directory.
  void Vorbereiten(int dialogModus, const std::filesystem::path& startordner = {});
  // The folder whose airfoil files the browser shows.
  std::filesystem::path gezeigterOrdner() const;

  // Pages of seitenReiter.
  enum Seite { Profilauswahl, Einstellungen, Geschwindigkeit, CdCa, AlfaCa, AlfaCm, UtLtCa, Listing };

  // Results and the airfoils the window works on.
  EpplerPolare polaren;  // PolarErgebnis, ErgebnisGueltig, listing
  TAirfoil gewaehltesProfil, knickstellenProfil;
  std::string gewaehlteDatei;  // file name of the chosen airfoil, no folder
  // One chart state per result chart: each page reads the mouse with its own scale.
  std::array<grafik::Polargrafik, 5> grafiken;
  grafik::Polargrafik& polargrafik(grafik::EpplerDiagramm art) { return grafiken[static_cast<size_t>(art)]; }

  // Controls.
  QTabWidget* seitenReiter = nullptr;
  QTreeView* ordnerBaum = nullptr;
  QListView* dateiListe = nullptr;
  QListWidget *neuesProfilListe = nullptr, *knickProfilListe = nullptr;
  Malflaeche *neuesProfilFlaeche = nullptr, *knickProfilFlaeche = nullptr, *klappenFlaeche = nullptr;
  Malflaeche* PaintBox[5] = {};  // PaintBox2 .. PaintBox6
  QLineEdit *ersterWinkelFeld = nullptr, *letzterWinkelFeld = nullptr, *schrittweiteFeld = nullptr,
            *klappenLaengeFeld = nullptr, *klappenAusschlagFeld = nullptr;
  QTableWidget* reZahlenTabelle = nullptr;
  QCheckBox *blasenHaken = nullptr, *kreuzHaken = nullptr, *glaettenHaken = nullptr,
            *totalabloesungHaken = nullptr, *originalHaken = nullptr, *veraendertHaken = nullptr;
  QRadioButton *sauberWahl = nullptr, *verschmutztWahl = nullptr, *leichteVereisungWahl = nullptr,
               *starkeVereisungWahl = nullptr, *knickProfilWahl = nullptr, *neuesProfilWahl = nullptr,
               *keinGitterWahl = nullptr, *punktGitterWahl = nullptr, *linienGitterWahl = nullptr,
               *glaettenWahl = nullptr, *interpolierenWahl = nullptr;
  QGroupBox *berechnenGruppe = nullptr, *einbauenGruppe = nullptr;
  QPushButton *einbauenKnopf = nullptr, *strakEinbauenKnopf = nullptr, *abbruchKnopf = nullptr;
  QScrollBar* cdMaxSchieber = nullptr;
  QPlainTextEdit* listingFeld = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusPanel[3] = {};
  QAction *Fensterschlieen1 = nullptr, *PolareSpeichern = nullptr;
  QAction* DiagrammSpeichern = nullptr;  // the chart of the shown page as a PNG picture

  // Handlers.
  void dateiListeSelectItem(const std::filesystem::path& datei);
  bool seitenReiterChanging(int neueSeite);
  void seitenReiterChange();
  void Zuruecksetzen();
  void einbauenKnopfClick();
  void strakEinbauenKnopfClick();
  void PolareSpeichernClick();
  void DiagrammSpeichernClick();
  // Runs the polar computation; false when there is no airfoil or a setting was refused.
  bool Berechnen();

 private:
  void SeitenAnlegen();
  QWidget* ProfilauswahlSeite();
  QWidget* Dateiauswahl(QWidget* seite);    // GroupBox8: folder tree and file list
  QWidget* Einbauknoepfe(QWidget* rechts);  // Panel15: compute and build-in choices
  QWidget* EinstellungenSeite();
  QWidget* DiagrammSeite(int nummer);
  QWidget* Werkzeugleiste();
  void VerbindungenHerstellen();
  void DiagrammZeichnen(grafik::EpplerDiagramm art, QImage& bild);
  void DiagrammMaus(grafik::EpplerDiagramm art, Malflaeche* box, int x, int y);
  void KlappenvorschauZeichnen(QImage& bild);
  void DiagrammOptionenFreigeben(bool an);
  void KnickstellenModus(bool an);
  bool KnickstelleBerechnen() const;
  void Beiwerteliste(QListWidget* liste, const TAirfoil& a);
  grafik::PolarAnzeige Anzeige() const;
  PolarEinstellungen EinstellungenLesen() const;
  Oberflaeche GewaehlteOberflaeche() const;

  Fluegelzustand& z_;
  Fensterdialoge ui_;
  std::function<void()> neuberechnung_;
  QFileSystemModel *ordnerModell_ = nullptr, *dateiModell_ = nullptr;
  int seite_ = 0;
  bool seitenwechsel_ = false;
  bool berechnungGeplant_ = false;
};

// The coefficient list of an airfoil as neuesProfilListe and knickProfilListe show it.
std::vector<std::string> Beiwertezeilen(const TAirfoil& a);

}  // namespace skavio::app

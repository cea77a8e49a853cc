// Polarfenster handlers: file choice, page changes, computation, charts and their mouse read-out,
// building an airfoil into the wing, and the polar files.
#include <QCheckBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <filesystem>

#include "airfoil/Profilform.h"
#include "app/Polarfenster.h"
#include "basis/Eingabegrenzen.h"
#include "basis/Interaktion.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "eppler/Polarexport.h"
#include "graphics/Bildexport.h"
#include "graphics/Profilbild.h"
#include "wing/Profileinbau.h"

namespace skavio::app {

namespace fs = std::filesystem;

// Runs the window: an airfoil is read from a file or taken from the wing, computed when a result
// page opens, then drawn, saved or built in. The state that ties this together is
// polaren.ErgebnisGueltig: changed inputs go through Zuruecksetzen, and the next result page or
// chart paint starts Berechnen again. seite_ and seitenwechsel_ separate page changes made by the
// code from those of the user. Building in alters the wing state, runs the main window's callback
// and closes the dialog.
std::vector<std::string> Beiwertezeilen(const TAirfoil& a) {
  return Beiwertliste(a);
}

// Needs the finished controls and models: a view gets its selection model from setModel, so
// connecting earlier would miss it. Call it once, or each handler would run twice per signal.
void Polarfenster::VerbindungenHerstellen() {
  connect(ordnerBaum->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) {
            // setRootPath returns the index of the folder in the file model, which the list needs
            // as its root; an index of the folder model would not fit here.
            dateiListe->setRootIndex(dateiModell_->setRootPath(ordnerModell_->filePath(i)));
          });
  connect(dateiListe->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) {
            // The current index can become invalid, for instance when the list loses its selection
            // on a change of folder; the chosen airfoil is then kept.
            if (i.isValid()) dateiListeSelectItem(dateiModell_->filePath(i).toStdString());
          });
  connect(seitenReiter, &QTabWidget::currentChanged, this, [this](int neu) {
    // Changes of page made by the code set this flag and do their own follow-up work.
    if (seitenwechsel_) return;
    // The signal arrives when the tab has already changed, so a refusal means switching back to
    // seite_, the last accepted page. The flag keeps this switch from entering the handler again,
    // and the message appears only when the old page is back.
    if (!seitenReiterChanging(neu)) {
      seitenwechsel_ = true;
      seitenReiter->setCurrentIndex(seite_);
      seitenwechsel_ = false;
      ui_.meldung(42);
      return;
    }
    seite_ = neu;
    seitenReiterChange();
  });
  const auto vorschau = [this] { klappenFlaeche->neuZeichnen(); };
  // Each keystroke discards the results, but the preview waits for editingFinished. Drawing it can
  // write a limit into the field, which would disturb a number that is only half typed.
  for (QLineEdit* e :
       {ersterWinkelFeld, letzterWinkelFeld, schrittweiteFeld, klappenLaengeFeld, klappenAusschlagFeld})
    connect(e, &QLineEdit::textChanged, this, [this] { Zuruecksetzen(); });
  for (QLineEdit* e : {klappenLaengeFeld, klappenAusschlagFeld})
    connect(e, &QLineEdit::editingFinished, this, vorschau);
  connect(reZahlenTabelle, &QTableWidget::itemChanged, this, [this] { Zuruecksetzen(); });
  // A click on a cell discards the results even if its text stays the same.
  connect(reZahlenTabelle, &QTableWidget::cellClicked, this, [this] { Zuruecksetzen(); });
  // These choices affect both the results and the flap preview. Changing a radio choice runs the
  // handler twice, for the button switched off and the one switched on; the repeated redraw
  // requests merge into one paint.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           blasenHaken, sauberWahl, verschmutztWahl, leichteVereisungWahl, starkeVereisungWahl, glaettenHaken,
           knickProfilWahl, neuesProfilWahl})
    connect(b, &QAbstractButton::toggled, this, [this, vorschau] {
      Zuruecksetzen();
      vorschau();
    });
  // These two only select what the preview shows, so the computed polars stay valid.
  for (QCheckBox* c : {originalHaken, veraendertHaken}) connect(c, &QCheckBox::toggled, this, vorschau);
  for (QRadioButton* r : {keinGitterWahl, punktGitterWahl, linienGitterWahl})
    connect(r, &QRadioButton::toggled, this, [this] {
      // Each chart page keeps its own picture, so all five must be marked stale, not just the
      // visible one.
      for (Malflaeche* p : PaintBox) p->neuZeichnen();
    });
  connect(totalabloesungHaken, &QCheckBox::toggled, this, [this] {
    const int s = seitenReiter->currentIndex();
    // The page number minus Geschwindigkeit is the chart index: CdCa is page 3 and gives box 1.
    // The velocity page lies outside the tested range and is not redrawn.
    if (s >= CdCa && s <= UtLtCa) PaintBox[s - Geschwindigkeit]->neuZeichnen();
  });
  connect(cdMaxSchieber, &QScrollBar::valueChanged, PaintBox[1], &Malflaeche::neuZeichnen);
  connect(einbauenKnopf, &QPushButton::clicked, this, &Polarfenster::einbauenKnopfClick);
  connect(strakEinbauenKnopf, &QPushButton::clicked, this, &Polarfenster::strakEinbauenKnopfClick);
  connect(abbruchKnopf, &QPushButton::clicked, this, &QDialog::reject);
  connect(Fensterschlieen1, &QAction::triggered, this, &QDialog::reject);
  connect(PolareSpeichern, &QAction::triggered, this, &Polarfenster::PolareSpeichernClick);
  connect(DiagrammSpeichern, &QAction::triggered, this, &Polarfenster::DiagrammSpeichernClick);
}

// Leaves the fields and airfoils alone. The window relies on ErgebnisGueltig being false
// afterwards, which makes the next result page compute anew. Call it after any change to an input
// of the computation.
void Polarfenster::Zuruecksetzen() {
  polaren.Zuruecksetzen();
}

// Brings the window into its starting state for a mode and can be called again for each opening.
// The mode is also stored in z_, outside the window. Mode 5 enables the kink station controls; any
// other value gives the free mode.
void Polarfenster::Vorbereiten(int dialogModus, const fs::path& startordner) {
  z_.dialogModus = dialogModus;
  Zuruecksetzen();
  // the folder shown last, else the airfoil directory, else the program's folder
  std::error_code ec;
  fs::path ordner = startordner;
  // The error_code overload returns false for an unreadable path instead of throwing, so such a
  // folder simply leads to the next choice.
  if (ordner.empty() || !fs::is_directory(ordner, ec)) ordner = z_.profilVerzeichnis;
  if (ordner.empty() || !fs::is_directory(ordner, ec)) ordner = z_.programmVerzeichnis;
  const QModelIndex wurzel = ordnerModell_->index(QString::fromStdString(ordner.string()));
  // Walks from the folder up to the root, since a folder is visible in the tree only if all its
  // parents are expanded. For an unknown folder the index is invalid and the loop does nothing.
  for (QModelIndex i = wurzel; i.isValid(); i = i.parent()) ordnerBaum->expand(i);
  ordnerBaum->setCurrentIndex(wurzel);
  ordnerBaum->scrollTo(wurzel, QAbstractItemView::PositionAtCenter);
  // Set explicitly although the selection handler does the same: if the tree already stood on this
  // folder, no currentChanged is emitted.
  dateiListe->setRootIndex(dateiModell_->setRootPath(QString::fromStdString(ordner.string())));
  // With the handler suppressed, seite_ and the chart options have to be set by hand below.
  seitenwechsel_ = true;
  seitenReiter->setCurrentIndex(Profilauswahl);
  seitenwechsel_ = false;
  seite_ = Profilauswahl;
  DiagrammOptionenFreigeben(false);
  for (QLabel* l : StatusPanel) l->clear();
  KnickstellenModus(dialogModus == 5);
}

fs::path Polarfenster::gezeigterOrdner() const {
  return fs::path(dateiModell_->rootPath().toStdString());
}

// Switches between working on the kink station and only viewing airfoils. A control inside a
// disabled group box is disabled too, whatever its own setting, so the order and the exceptions
// below matter.
void Polarfenster::KnickstellenModus(bool an) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{einbauenGruppe, berechnenGruppe, einbauenKnopf, strakEinbauenKnopf,
                                       abbruchKnopf, knickProfilWahl, knickProfilFlaeche, knickProfilListe})
    w->setEnabled(an);
  neuesProfilWahl->setEnabled(true);
  glaettenWahl->setEnabled(true);
  interpolierenWahl->setEnabled(true);
  if (an) {
    knickProfilWahl->setChecked(true);
    // Read once at this point; the other handlers here work with this member and do not fetch the
    // station's airfoil again.
    knickstellenProfil = ProfilAmBalken(z_);
    Beiwerteliste(knickProfilListe, knickstellenProfil);
  } else {
    // Enabling the group does not bring back knickProfilWahl, which was disabled individually
    // above. KnickstelleBerechnen therefore stays false in this mode.
    berechnenGruppe->setEnabled(true);  // holds neuesProfilWahl, which stays usable
    neuesProfilWahl->setChecked(true);
    knickstellenProfil = TAirfoil();
    knickProfilListe->clear();
  }
  knickProfilFlaeche->neuZeichnen();
  klappenFlaeche->neuZeichnen();
}

void Polarfenster::Beiwerteliste(QListWidget* liste, const TAirfoil& a) {
  liste->clear();
  for (const std::string& zeile : Beiwertezeilen(a)) liste->addItem(QString::fromStdString(zeile));
}

// Reads into a local airfoil first, so a missing or faulty file leaves the previous choice, its
// list and its pictures untouched. A missing file is reported by the return value, faulty content
// or access by DateiFehler with its own text.
void Polarfenster::dateiListeSelectItem(const fs::path& datei) {
  TAirfoil gelesen;
  try {
    if (!gelesen.LoadFromDat(datei)) {
      ui_.hinweis("Die Datei \"" + datei.string() + "\" wurde nicht gefunden.", MeldungsArt::Warnung,
                  Knoepfe::Ok);
      return;
    }
  } catch (const DateiFehler& e) {
    ui_.hinweis(e.what(), MeldungsArt::Warnung, Knoepfe::Ok);
    return;
  }
  gewaehltesProfil = std::move(gelesen);
  // Has to precede the coefficient list and the drawings below, which are refreshed from this
  // airfoil.
  gewaehltesProfil.ComputeCharacteristics();
  gewaehlteDatei = datei.filename().string();
  Zuruecksetzen();
  Beiwerteliste(neuesProfilListe, gewaehltesProfil);
  neuesProfilFlaeche->neuZeichnen();
  klappenFlaeche->neuZeichnen();
}

// The selection page can always be opened. Any other page needs more than one point in the airfoil
// that is selected for computation: with a loaded kink station airfoil but "neues gewähltes
// Profil" checked and no file chosen, the change is refused.
bool Polarfenster::seitenReiterChanging(int neueSeite) {
  if (neueSeite == Profilauswahl) return true;
  return (gewaehltesProfil.Count() > 1 && neuesProfilWahl->isChecked()) ||
         (knickstellenProfil.Count() > 1 && knickProfilWahl->isChecked());
}

void Polarfenster::DiagrammOptionenFreigeben(bool an) {
  for (QWidget* w : std::initializer_list<QWidget*>{keinGitterWahl, punktGitterWahl, linienGitterWahl,
                                                    kreuzHaken, totalabloesungHaken})
    w->setEnabled(an);
  DiagrammSpeichern->setEnabled(an);
}

// Follow-up work for a page that has been accepted. It takes the page from the tab widget, so the
// tab must already be switched when this is called directly.
void Polarfenster::seitenReiterChange() {
  // The readings belong to the chart that was left, whose scales differ.
  for (QLabel* l : StatusPanel) l->clear();
  const int s = seitenReiter->currentIndex();
  DiagrammOptionenFreigeben(s >= Geschwindigkeit && s <= UtLtCa);
  if (s == Einstellungen) klappenFlaeche->neuZeichnen();
  // Results are computed before the page paints, so a refused setting can switch pages at once.
  if (s >= Geschwindigkeit && !polaren.ErgebnisGueltig) Berechnen();
}

// In free mode knickProfilWahl is disabled, which makes this false. Berechnen and the flap preview
// both use it, so the preview shows the airfoil that would be computed.
bool Polarfenster::KnickstelleBerechnen() const {
  return knickProfilWahl->isEnabled() && neuesProfilWahl->isEnabled() && knickProfilWahl->isChecked();
}

Oberflaeche Polarfenster::GewaehlteOberflaeche() const {
  if (verschmutztWahl->isChecked()) return Oberflaeche::Verschmutzt;
  if (leichteVereisungWahl->isChecked()) return Oberflaeche::LeichteVereisung;
  if (starkeVereisungWahl->isChecked()) return Oberflaeche::StarkeVereisung;
  return Oberflaeche::Sauber;
}

// Passes the entries on as text; numbers are not checked here, and Berechnen handles the
// KonvertierungsFehler. A table cell without an item counts as empty text.
PolarEinstellungen Polarfenster::EinstellungenLesen() const {
  PolarEinstellungen e;
  e.klappenLaenge = klappenLaengeFeld->text().toStdString();
  e.klappenAusschlag = klappenAusschlagFeld->text().toStdString();
  for (int r = 0; r < 5; ++r) {
    const QTableWidgetItem* item = reZahlenTabelle->item(r, 0);
    e.reZellen[r] = item ? item->text().trimmed().toStdString() : "";
  }
  e.ersterWinkel = ersterWinkelFeld->text().toStdString();
  e.letzterWinkel = letzterWinkelFeld->text().toStdString();
  e.schrittweite = schrittweiteFeld->text().toStdString();
  e.oberflaeche = GewaehlteOberflaeche();
  e.blasen = blasenHaken->isChecked();
  return e;
}

// Computes the selected airfoil, then refreshes the listing and all charts. If an entry is refused
// it moves to the settings page and puts the focus on the field concerned where that is known.
bool Polarfenster::Berechnen() {
  if (gewaehltesProfil.Count() < 1 && knickstellenProfil.Count() < 1) {
    ui_.meldung(42);
    return false;
  }
  const TAirfoil& quelle = KnickstelleBerechnen() ? knickstellenProfil : gewaehltesProfil;
  const EpplerProfilkontur kontur = EpplerKontur(quelle, glaettenHaken->isChecked());
  // Switches without the page handler, so no check or message gets in the way, and then catches up
  // on its work. The focus comes last because a field on a hidden page cannot take it.
  const auto zuEinstellungen = [this](QWidget* fokus) {
    seitenwechsel_ = true;
    seitenReiter->setCurrentIndex(Einstellungen);
    seitenwechsel_ = false;
    seite_ = Einstellungen;
    seitenReiterChange();
    if (fokus) fokus->setFocus();
  };
  EpplerPolare::Lauf lauf;
  try {
    lauf = polaren.Berechnen(kontur.name, kontur.x, kontur.y, EinstellungenLesen(), ui_);
  } catch (const KonvertierungsFehler& e) {
    ui_.hinweis(e.what(), MeldungsArt::Warnung, Knoepfe::Ok);
    QWidget* fokus = nullptr;
    // The exception is not asked which field failed, so the fields are converted again one by one
    // and the first that throws gets the focus. With only "abc" as step width, the first four pass
    // and the fifth is found. If all five convert, the page changes without a focus.
    for (QLineEdit* feld :
         {klappenLaengeFeld, klappenAusschlagFeld, ersterWinkelFeld, letzterWinkelFeld, schrittweiteFeld}) {
      try {
        KommaZahl(feld->text().toStdString());
      } catch (const KonvertierungsFehler&) {
        fokus = feld;
        break;
      }
    }
    zuEinstellungen(fokus);
    return false;
  }
  if (!lauf.berechnet) {
    // lauf.fokus is the object name of a control. An empty name leaves the page as it is; a name
    // that is not found gives null, which still opens the settings but sets no focus.
    if (!lauf.fokus.empty()) zuEinstellungen(findChild<QWidget*>(QString::fromStdString(lauf.fokus)));
    return false;
  }
  std::string text;
  for (const std::string& zeile : polaren.listing) text += zeile + "\n";
  listingFeld->setPlainText(QString::fromStdString(text));
  // Necessary even for boxes never seen with results: a box painted without them has marked its
  // empty picture as current.
  for (Malflaeche* p : PaintBox) p->neuZeichnen();
  return true;
}

grafik::PolarAnzeige Polarfenster::Anzeige() const {
  grafik::PolarAnzeige a;
  a.gitter = punktGitterWahl->isChecked()    ? grafik::Gitter::Punkte
             : linienGitterWahl->isChecked() ? grafik::Gitter::Linien
                                             : grafik::Gitter::Kein;
  a.ausblenden = totalabloesungHaken->isChecked();
  a.cdMax = cdMaxSchieber->value();
  a.blasen = blasenHaken->isChecked();
  // Taken from the computed polars, not from the radio buttons, so the chart describes the results
  // it shows.
  a.oberflaeche = polaren.oberflaeche;
  return a;
}

void Polarfenster::DiagrammZeichnen(grafik::EpplerDiagramm art, QImage& bild) {
  // The picture is being renewed, so the chart state must not go on assuming a cross in it that
  // would have to be removed.
  polargrafik(art).polarKreuzSichtbar = false;
  if (!polaren.ErgebnisGueltig) {
    // A paint cannot show a message box; the computation runs right after it.
    if (!berechnungGeplant_ && isVisible()) {
      berechnungGeplant_ = true;
      // A zero timer fires once control is back in the event loop, after the paint. Using this as
      // context drops the call if the window is destroyed first. Page and results are tested
      // again, since both may have changed by then.
      QTimer::singleShot(0, this, [this] {
        berechnungGeplant_ = false;
        const int s = seitenReiter->currentIndex();
        if (!polaren.ErgebnisGueltig && s >= Geschwindigkeit && s <= UtLtCa) Berechnen();
      });
    }
    return;
  }
  polargrafik(art).Zeichne(art, polaren.PolarErgebnis(), Anzeige(), bild);
}

void Polarfenster::DiagrammMaus(grafik::EpplerDiagramm art, Malflaeche* box, int x, int y) {
  grafik::Polargrafik& g = polargrafik(art);
  // Without a reading at this position the panels keep their last text.
  if (const auto a = g.Ablesen(art, x, y)) {
    StatusPanel[0]->setText(QString::fromStdString(a->x));
    StatusPanel[1]->setText(QString::fromStdString(a->y));
  }
  // Also entered when the box is unticked but a cross is still visible, so that the next mouse
  // move can take it away. The cross goes straight into the box's picture, hence update();
  // neuZeichnen would draw the chart again and lose it.
  if (g.polarKreuzSichtbar || kreuzHaken->isChecked()) {
    g.ZeichneMausKreuz(box->bild, x, y, kreuzHaken->isChecked());
    box->update();
  }
}

void Polarfenster::KlappenvorschauZeichnen(QImage& bild) {
  grafik::Klappenvorschau v;
  v.glaetten = glaettenHaken->isChecked();
  v.original = originalHaken->isChecked();
  v.veraendert = veraendertHaken->isChecked();
  // Unreadable entries count as no deflection and a quarter-chord flap; out of range is clamped.
  const auto lies = [](QLineEdit* e, float ersatz, float lo, float hi, const QString& loText,
                       const QString& hiText) {
    float w = ersatz;
    try {
      w = KommaZahl(e->text().toStdString());
    } catch (const KonvertierungsFehler&) {
      return ersatz;
    }
    if (w > hi) e->setText(hiText), w = hi;
    if (w < lo) e->setText(loText), w = lo;
    return w;
  };
  const auto grenze = [&](QLineEdit* feld, float ersatz, const Eingabegrenze& g) {
    return lies(feld, ersatz, g.min, g.max, QString::fromStdString(GrenzZahl(g.min)),
                QString::fromStdString(GrenzZahl(g.max)));
  };
  v.ausschlag = grenze(klappenAusschlagFeld, 0.0f, PolarAusschlagGrenze);
  v.klappenLaenge = grenze(klappenLaengeFeld, 25.0f, PolarKlappenlaengeGrenze);
  const TAirfoil& quelle = KnickstelleBerechnen() ? knickstellenProfil : gewaehltesProfil;
  grafik::ZeichneKlappenvorschau(quelle, v, bild);
  // An airfoil without a name leaves the previous title in place.
  if (!quelle.Name.empty()) setWindowTitle(QString::fromStdString(quelle.Name));
}

// Builds in the airfoil chosen from a file, whichever airfoil is selected for computation. On
// Folge::Nichts the window stays open and nothing is recomputed; otherwise the recompute runs
// before the dialog closes with accept.
void Polarfenster::einbauenKnopfClick() {
  if (gewaehltesProfil.Count() <= 1) return;
  if (ProfilEinbauen(z_, gewaehltesProfil, gewaehlteDatei, interpolierenWahl->isChecked()) == Folge::Nichts)
    return;
  if (neuberechnung_) neuberechnung_();
  accept();
}

// Needs no chosen airfoil, and so has no point count check.
void Polarfenster::strakEinbauenKnopfClick() {
  if (StrakEinbauen(z_, ui_) == Folge::Nichts) return;
  if (neuberechnung_) neuberechnung_();
  accept();
}

void Polarfenster::PolareSpeichernClick() {
  // Saving works from any page: missing results are computed first, and a failed computation,
  // which has already shown its reason or moved to the settings, ends the command.
  if (!polaren.ErgebnisGueltig && !Berechnen()) return;
  const polartype& p = polaren.PolarErgebnis();
  fs::path vorschlag = (z_.profilVerzeichnis.empty() ? z_.programmVerzeichnis : z_.profilVerzeichnis) /
                       (p.name.empty() ? "polare" : p.name);
  // One XFoil polar file per Reynolds number beside one CSV table, all named after the chosen file.
  const auto ziel = ui_.dateiSpeichern("Polare speichern unter ...", "XFoil-Polare und CSV|*.pol", vorschlag);
  if (!ziel) return;
  fs::path praefix = *ziel;
  // Only these two endings are removed, so other dots in a name survive: "naca2412.pol" becomes
  // the prefix "naca2412" and the table "naca2412.csv", while "naca2412.v2" gives
  // "naca2412.v2.csv".
  if (praefix.extension() == ".pol" || praefix.extension() == ".csv") praefix.replace_extension();
  try {
    // The XFoil files are written first; if that throws, the CSV table is not written.
    XfoilPolarenSpeichern(p, polaren.oberflaeche, praefix.string());
    SchreibeZeilen(praefix.string() + ".csv", PolarCsvZeilen(p));
  } catch (const DateiFehler& e) {
    ui_.hinweis(e.what(), MeldungsArt::Warnung, Knoepfe::Ok);
  }
}

// The chart as it is shown, at its size in the window, without the mouse cross.
void Polarfenster::DiagrammSpeichernClick() {
  const int s = seitenReiter->currentIndex();
  if (s < Geschwindigkeit || s > UtLtCa || !polaren.ErgebnisGueltig) return;
  static const char* const namen[] = {"Geschwindigkeit", "Cd-Ca", "Alfa-Ca", "Alfa-Cm", "UT-LT-Ca"};
  const polartype& p = polaren.PolarErgebnis();
  // The name joins airfoil and chart, for example "naca2412_Cd-Ca.png", so the charts of one
  // airfoil do not suggest the same file.
  const fs::path vorschlag =
      (z_.profilVerzeichnis.empty() ? z_.programmVerzeichnis : z_.profilVerzeichnis) /
      ((p.name.empty() ? std::string("polare") : p.name) + "_" + namen[s - Geschwindigkeit] + ".png");
  const auto datei = ui_.dateiSpeichern("Diagramm als Bild speichern", "PNG-Bild|*.png", vorschlag);
  if (!datei) return;
  fs::path ziel = *datei;
  // Appends instead of replacing, so "bild.v2" becomes "bild.v2.png". The comparison ignores case
  // and accepts "bild.PNG" unchanged.
  if (QString::fromStdString(ziel.extension().string()).toLower() != ".png") ziel += ".png";
  Malflaeche* box = PaintBox[s - Geschwindigkeit];
  // The lower bound of 1 x 1 avoids a null image. The size is that of the box, so the saved chart
  // has the proportions seen in the window.
  QImage bild(box->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  grafik::Polargrafik eigene;  // the window's chart state and its cross stay as they are
  eigene.Zeichne(static_cast<grafik::EpplerDiagramm>(s - Geschwindigkeit), p, Anzeige(), bild);
  try {
    grafik::SpeicherePng(bild, ziel);
  } catch (const DateiFehler& e) {
    ui_.hinweis(e.what(), MeldungsArt::Warnung, Knoepfe::Ok);
  }
}

}  // namespace skavio::app

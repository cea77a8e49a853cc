// Construction of Polarfenster: pages, controls and their connections. The handlers are in
// PolarfensterAblauf.cpp.
#include <QCheckBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/Fenstergroesse.h"
#include "app/Polarfenster.h"
#include "graphics/Profilbild.h"

namespace skavio::app {

// Supplies the cached drawing widget for the pictures of the polar window and builds that window's
// widget tree. A Malflaeche keeps its picture in bild and calls its drawing callback only when the
// picture is marked stale or the size has changed, so its owner can add to bild between paints.
// The window's constructor creates the pages, then the toolbar, fills the Reynolds table and
// connects the signals last, so that setting defaults triggers no handler. The page builders store
// the controls in members, which the handlers read when they need them.
Malflaeche::Malflaeche(const QString& name, std::function<void(QImage&)> zeichnen, QWidget* parent)
    : QWidget(parent), zeichnen_(std::move(zeichnen)) {
  setObjectName(name);
  // paintEvent covers the whole widget with bild, so Qt need not clear the background first, which
  // would flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking Qt reports moves only while a button is held, and the chart read-out would
  // not follow the pointer.
  setMouseTracking(true);
  setMinimumSize(60, 40);
}

// Only marks the picture stale; the drawing happens later in paintEvent, so several calls before
// the next paint cost one drawing. Code that has drawn into bild itself must call update()
// instead, or the callback may draw over its additions.
void Malflaeche::neuZeichnen() {
  gueltig_ = false;
  update();
}

void Malflaeche::paintEvent(QPaintEvent*) {
  // With a current picture of the right size the callback is skipped and bild is only copied to
  // the screen. This is what keeps a mouse cross drawn into bild visible.
  if (!gueltig_ || bild.size() != size()) {
    if (bild.size() != size()) {
      // At least 1 x 1 pixel, because a QImage with a zero side is null and cannot be painted on.
      // The white fill is what remains visible when the callback draws nothing, as a chart without
      // results does.
      QImage neu(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
      neu.fill(Qt::white);
      bild = neu;
    }
    // Set before the callback runs: if the callback asks for neuZeichnen, the cleared flag
    // survives and the next paint draws again. Set afterwards, it would swallow that request.
    gueltig_ = true;
    zeichnen_(bild);
  }
  QPainter p(this);
  p.drawImage(0, 0, bild);
}

void Malflaeche::resizeEvent(QResizeEvent*) {
  gueltig_ = false;
}

void Malflaeche::mouseMoveEvent(QMouseEvent* e) {
  emit mausBewegt(e->position().toPoint().x(), e->position().toPoint().y());
}

void Malflaeche::mousePressEvent(QMouseEvent*) {
  emit geklickt();
}

namespace {

// The object names given here and by Benannt matter at run time: Berechnen finds the control that
// is to take the focus by its object name.
QLineEdit* Feld(const QString& name, const QString& text, QWidget* parent) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  return e;
}

template <class T>
T* Benannt(T* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// Returns a framed white panel around inhalt, which the caller still has to place in a layout.
// Adding inhalt to the inner layout moves it from its former parent to the panel, which owns it
// from then on.
QWidget* WeissesPanel(QWidget* inhalt, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  // Without automatic filling the frame would not paint its Window colour, and the white set below
  // would not show.
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  panel->setPalette(pal);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(1, 1, 1, 1);
  l->addWidget(inhalt);
  return panel;
}

}  // namespace

// z is held by reference and must outlive the window; neuberechnung may be empty, it is tested
// before each call. Vorbereiten has to run before the window is used, since it sets the folder,
// the mode and the airfoil of the kink station. Until then neither button of the group "Berechnen"
// is checked.
Polarfenster::Polarfenster(Fluegelzustand& z, Interaktion& ui, std::function<void()> neuberechnung,
                           QWidget* parent)
    : QDialog(parent), z_(z), ui_(ui, this), neuberechnung_(std::move(neuberechnung)) {
  setObjectName("Form12");
  setWindowTitle("Profile wählen und berechnen.");
  setModal(true);
  FensterEinpassen(this, QSize(1000, 700));

  auto* menue = new QMenuBar(this);
  QMenu* datei = menue->addMenu("Datei");
  PolareSpeichern = Benannt(datei->addAction("Polare speichern unter ..."), "PolareSpeichern");
  DiagrammSpeichern = Benannt(datei->addAction("Diagramm als Bild speichern ..."), "DiagrammSpeichern");
  // Stays off until a chart page is open; DiagrammOptionenFreigeben switches it together with the
  // toolbar.
  DiagrammSpeichern->setEnabled(false);
  Fensterschlieen1 = Benannt(datei->addAction("Fenster schließen"), "Fensterschlieen1");

  seitenReiter = Benannt(new QTabWidget(this), "PageControl1");
  // Must precede VerbindungenHerstellen, which uses the controls and chart boxes created here.
  // Adding the first tab already changes the current page, and at this point no handler reacts to
  // it.
  SeitenAnlegen();

  StatusBar = Benannt(new QStatusBar(this), "StatusBar");
  StatusBar->setSizeGripEnabled(false);
  for (int i = 0; i < 3; ++i) {
    StatusPanel[i] = Benannt(new QLabel(this), QString("StatusPanel%1").arg(i));
    // The first two panels take the x and y readings of DiagrammMaus and need the greater width.
    StatusPanel[i]->setMinimumWidth(i < 2 ? 140 : 50);
    StatusBar->addWidget(StatusPanel[i]);
  }

  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->setSpacing(0);
  aussen->setMenuBar(menue);
  aussen->addWidget(Werkzeugleiste());
  aussen->addWidget(seitenReiter, 1);
  aussen->addWidget(StatusBar);

  // FormCreate: Reynolds grid, both airfoils (empty), reset.
  const char* re[5] = {"60000", "100000", "200000", "400000", "800000"};
  // Filled before the connections exist, because setItem emits itemChanged, which would reset the
  // results. The five rows match the table's size and the loop in EinstellungenLesen.
  for (int r = 0; r < 5; ++r) reZahlenTabelle->setItem(r, 0, new QTableWidgetItem(re[r]));
  VerbindungenHerstellen();
  Zuruecksetzen();
}

Polarfenster::~Polarfenster() = default;

// The three grid buttons share one parent and therefore exclude each other without a button group.
// kreuzHaken has no connection of its own; DiagrammMaus reads it at each mouse move.
QWidget* Polarfenster::Werkzeugleiste() {
  auto* panel = Benannt(new QWidget(this), "Panel7");
  auto* l = new QHBoxLayout(panel);
  l->setContentsMargins(6, 2, 6, 2);
  keinGitterWahl = Benannt(new QRadioButton("kein Gitter", panel), "RadioButton7");
  punktGitterWahl = Benannt(new QRadioButton("PunktGitter", panel), "RadioButton8");
  linienGitterWahl = Benannt(new QRadioButton("LinienGitter", panel), "RadioButton9");
  keinGitterWahl->setChecked(true);
  kreuzHaken = Benannt(new QCheckBox("Mauscursor als Kreuz", panel), "CheckBox2");
  totalabloesungHaken = Benannt(new QCheckBox("Bereiche mit Totalablösungen ausblenden", panel), "CheckBox4");
  totalabloesungHaken->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{keinGitterWahl, punktGitterWahl, linienGitterWahl,
                                                    kreuzHaken, totalabloesungHaken})
    l->addWidget(w);
  l->addStretch(1);
  return panel;
}

// The order of the addTab calls fixes the page numbers and must match the enum Seite: selection 0,
// settings 1, charts 2 to 6, listing 7. The handlers calculate with these numbers, so a page
// inserted here needs the same place in the enum.
void Polarfenster::SeitenAnlegen() {
  seitenReiter->addTab(ProfilauswahlSeite(), "Profilauswahl");
  seitenReiter->addTab(EinstellungenSeite(), "Einstellungen");
  const char* namen[5] = {"Geschwindigkeitsverteilung", "Cd-Ca", "Alfa-Ca", "Alfa-Cm", "UT/LT-Ca"};
  for (int i = 0; i < 5; ++i) seitenReiter->addTab(DiagrammSeite(i), namen[i]);
  listingFeld = Benannt(new QPlainTextEdit(this), "RichEdit1");
  listingFeld->setReadOnly(true);
  // Unwrapped lines and a fixed-pitch font keep text that is aligned in columns readable.
  listingFeld->setLineWrapMode(QPlainTextEdit::NoWrap);
  listingFeld->setFont(QFont("Courier New", 9));
  seitenReiter->addTab(listingFeld, "Eppler-Listing");
}

// Two models work side by side: one offers only folders to the tree, the other only files to the
// list. The selection handler in VerbindungenHerstellen links them. The start folder is not chosen
// here but in Vorbereiten.
QWidget* Polarfenster::Dateiauswahl(QWidget* seite) {
  // folder tree and file list, rooted at the airfoil directory
  auto* browser = Benannt(new QGroupBox("Profildateien", seite), "GroupBox8");
  auto* bl = new QVBoxLayout(browser);
  ordnerModell_ = new QFileSystemModel(this);
  ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  ordnerModell_->setRootPath("/");
  ordnerBaum = Benannt(new QTreeView(browser), "ShellTreeView1");
  // The model has to be set before the column and header calls below, since they need its columns
  // to exist.
  ordnerBaum->setModel(ordnerModell_);
  // Columns 1 to 3 of QFileSystemModel are size, type and date; only the name stays visible.
  for (int c = 1; c < 4; ++c) ordnerBaum->hideColumn(c);
  ordnerBaum->header()->hide();
  dateiModell_ = new QFileSystemModel(this);
  dateiModell_->setFilter(QDir::Files);
  dateiModell_->setNameFilters({"*.dat", "*.DAT", "*.Dat"});
  // Hides files that do not match the filters; by default the model would show them greyed out.
  dateiModell_->setNameFilterDisables(false);
  dateiListe = Benannt(new QListView(browser), "ShellListView1");
  dateiListe->setModel(dateiModell_);
  auto* teiler = new QSplitter(Qt::Vertical, browser);
  teiler->addWidget(ordnerBaum);
  teiler->addWidget(dateiListe);
  bl->addWidget(teiler);
  // room for file names such as "naca2412_61.dat" beside their icon; the folder tree scrolls sideways
  // for deep folders
  ordnerBaum->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // A stretched last column would be tied to the width of the view and leave nothing to scroll to.
  // The header governs the column width even though it is hidden.
  ordnerBaum->header()->setStretchLastSection(false);
  const int icon = dateiListe->style()->pixelMetric(QStyle::PM_SmallIconSize);
  dateiListe->setMinimumWidth(dateiListe->fontMetrics().horizontalAdvance(QStringLiteral("naca2412_61.dat")) +
                              icon + 24);
  return browser;
}

// Each group box is the parent of its own two radio buttons, so the choice of airfoil and the
// choice of method are exclusive independently of each other. In "Berechnen" nothing is checked
// here, because KnickstellenModus decides it by mode.
QWidget* Polarfenster::Einbauknoepfe(QWidget* rechts) {
  auto* knoepfe = Benannt(new QWidget(rechts), "Panel15");
  auto* kn = new QVBoxLayout(knoepfe);
  berechnenGruppe = Benannt(new QGroupBox("Berechnen", knoepfe), "GroupBox3");
  auto* g3 = new QVBoxLayout(berechnenGruppe);
  knickProfilWahl =
      Benannt(new QRadioButton("Profil der Knickstelle berechnen", berechnenGruppe), "RadioButton5");
  neuesProfilWahl =
      Benannt(new QRadioButton("neues gewähltes Profil berechnen", berechnenGruppe), "RadioButton6");
  g3->addWidget(knickProfilWahl);
  g3->addWidget(neuesProfilWahl);
  einbauenGruppe = Benannt(new QGroupBox("Einbauen", knoepfe), "GroupBox6");
  auto* g6 = new QVBoxLayout(einbauenGruppe);
  glaettenWahl =
      Benannt(new QRadioButton("Profil glätten auf 61 Koordinaten", einbauenGruppe), "RadioButton10");
  interpolierenWahl = Benannt(
      new QRadioButton("Profil linear interpolieren auf 61 Koordinaten", einbauenGruppe), "RadioButton11");
  glaettenWahl->setChecked(true);
  einbauenKnopf = Benannt(new QPushButton("gewähltes Profil in Flügel einbauen", einbauenGruppe), "Button1");
  strakEinbauenKnopf =
      Benannt(new QPushButton("Strak ( Zwischenprofil ) in Flügel einbauen", einbauenGruppe), "Button2");
  for (QWidget* w :
       std::initializer_list<QWidget*>{glaettenWahl, interpolierenWahl, einbauenKnopf, strakEinbauenKnopf})
    g6->addWidget(w);
  abbruchKnopf = Benannt(new QPushButton("Abbruch", knoepfe), "Button3");
  // In a QDialog push buttons are auto-default, so Enter in an input field could press one of them
  // and build in an airfoil or cancel the window.
  for (QPushButton* b : {einbauenKnopf, strakEinbauenKnopf, abbruchKnopf}) b->setAutoDefault(false);
  kn->addWidget(berechnenGruppe);
  kn->addWidget(einbauenGruppe);
  kn->addStretch(1);
  kn->addWidget(abbruchKnopf);
  return knoepfe;
}

QWidget* Polarfenster::ProfilauswahlSeite() {
  auto* seite = Benannt(new QWidget(this), "Panel10");
  auto* l = new QHBoxLayout(seite);

  l->addWidget(Dateiauswahl(seite), 2);

  auto* rechts = Benannt(new QWidget(seite), "Panel11");
  auto* rl = new QGridLayout(rechts);
  auto* neu = Benannt(new QGroupBox("neues gewähltes Profil", rechts), "GroupBox10");
  auto* nl = new QVBoxLayout(neu);
  // The callback reads gewaehltesProfil at each drawing, so after loading another airfoil a call
  // of neuZeichnen is enough.
  neuesProfilFlaeche = new Malflaeche(
      "PaintBox1", [this](QImage& b) { grafik::ZeichneProfilBild(gewaehltesProfil, b, Qt::black, true); },
      neu);
  neuesProfilListe = Benannt(new QListWidget(neu), "ListBox1");
  nl->addWidget(new QLabel("Beiwerte des gewählten Profiles", neu));
  nl->addWidget(neuesProfilFlaeche, 1);
  nl->addWidget(neuesProfilListe, 2);
  auto* knick = Benannt(new QGroupBox("Profil der Knickstelle", rechts), "GroupBox11");
  auto* kl = new QVBoxLayout(knick);
  knickProfilFlaeche = new Malflaeche(
      "PaintBox7",
      [this](QImage& b) {
        // The box is disabled in free mode, where there is no kink station airfoil to show.
        // Switching the enabled state has to be followed by neuZeichnen, as KnickstellenModus
        // does, because a picture marked current is not drawn again.
        if (knickProfilFlaeche->isEnabled())
          grafik::ZeichneProfilBild(knickstellenProfil, b, Qt::black, true);
        else
          grafik::LoeschePaintBox(b, true);
      },
      knick);
  knickProfilListe = Benannt(new QListWidget(knick), "ListBox2");
  kl->addWidget(new QLabel("Beiwerte des Profils an Knickstelle", knick));
  kl->addWidget(knickProfilFlaeche, 1);
  kl->addWidget(knickProfilListe, 2);

  rl->addWidget(neu, 0, 0);
  rl->addWidget(knick, 0, 1);
  rl->addWidget(Einbauknoepfe(rechts), 0, 2);
  l->addWidget(rechts, 3);
  return seite;
}

// The fields accept any text; it is converted only for the preview and the computation. The
// default angles run from -5 to 15 degrees in steps of 1, which makes 21 angles with both ends
// counted.
QWidget* Polarfenster::EinstellungenSeite() {
  auto* seite = new QWidget(this);
  auto* l = new QGridLayout(seite);
  auto* winkel = new QGroupBox("Anstellwinkel", seite);
  auto* wl = new QGridLayout(winkel);
  ersterWinkelFeld = Feld("Edit1", "-5", winkel);
  letzterWinkelFeld = Feld("Edit2", "15", winkel);
  schrittweiteFeld = Feld("Edit3", "1", winkel);
  wl->addWidget(new QLabel("erster Anstellwinkel (Grad)", winkel), 0, 0);
  wl->addWidget(ersterWinkelFeld, 0, 1);
  wl->addWidget(new QLabel("letzter Anstellwinkel (Grad)", winkel), 1, 0);
  wl->addWidget(letzterWinkelFeld, 1, 1);
  wl->addWidget(new QLabel("Schrittweite (Grad)", winkel), 2, 0);
  wl->addWidget(schrittweiteFeld, 2, 1);
  auto* klappe = new QGroupBox("Klappe", seite);
  auto* kl = new QGridLayout(klappe);
  klappenLaengeFeld = Feld("Edit4", "0", klappe);
  klappenAusschlagFeld = Feld("Edit5", "0", klappe);
  kl->addWidget(new QLabel("Klappenlänge (%)", klappe), 0, 0);
  kl->addWidget(klappenLaengeFeld, 0, 1);
  kl->addWidget(new QLabel("Ausschlagwinkel (°)", klappe), 1, 0);
  kl->addWidget(klappenAusschlagFeld, 1, 1);
  auto* re = new QGroupBox("Re-Zahlen", seite);
  auto* rl = new QVBoxLayout(re);
  reZahlenTabelle = Benannt(new QTableWidget(5, 1, re), "Stringgrid1");
  reZahlenTabelle->horizontalHeader()->hide();
  reZahlenTabelle->horizontalHeader()->setStretchLastSection(true);
  rl->addWidget(reZahlenTabelle);
  auto* oberflaeche = Benannt(new QGroupBox("Oberflächen-Beschaffenheit", seite), "GroupBox5");
  auto* ol = new QVBoxLayout(oberflaeche);
  // The captions come from Art, so a renamed surface changes here too. Which button stands for
  // which surface is fixed separately in GewaehlteOberflaeche, and both places must agree.
  const auto name = [](Oberflaeche o) { return QString::fromUtf8(Art(o).name); };
  sauberWahl = Benannt(new QRadioButton(name(Oberflaeche::Sauber), oberflaeche), "RadioButton1");
  verschmutztWahl = Benannt(new QRadioButton(name(Oberflaeche::Verschmutzt), oberflaeche), "RadioButton2");
  leichteVereisungWahl =
      Benannt(new QRadioButton(name(Oberflaeche::LeichteVereisung), oberflaeche), "RadioButton3");
  starkeVereisungWahl =
      Benannt(new QRadioButton(name(Oberflaeche::StarkeVereisung), oberflaeche), "RadioButton4");
  sauberWahl->setChecked(true);
  for (QRadioButton* r : {sauberWahl, verschmutztWahl, leichteVereisungWahl, starkeVereisungWahl})
    ol->addWidget(r);
  auto* optionen = new QGroupBox("Optionen / Darstellung unten", seite);
  auto* opl = new QVBoxLayout(optionen);
  blasenHaken = Benannt(new QCheckBox("Ablösungen (Blasen) berücksichtigen", optionen), "CheckBox1");
  glaettenHaken = Benannt(new QCheckBox("Profil glätten auf 61 Stellen", optionen), "CheckBox3");
  originalHaken = Benannt(new QCheckBox("Orginal Profil unverändert", optionen), "CheckBox5");
  veraendertHaken = Benannt(new QCheckBox("Profil verändert", optionen), "CheckBox6");
  originalHaken->setStyleSheet("color: red");
  for (QCheckBox* c : {blasenHaken, glaettenHaken, originalHaken, veraendertHaken}) {
    c->setChecked(true);
    opl->addWidget(c);
  }
  // Drawing this preview also affects the input: KlappenvorschauZeichnen writes a limit back into
  // a flap field whose number is out of range.
  klappenFlaeche = new Malflaeche(
      "PaintBox8", [this](QImage& b) { KlappenvorschauZeichnen(b); }, seite);
  l->addWidget(winkel, 0, 0);
  l->addWidget(klappe, 1, 0);
  l->addWidget(re, 0, 1, 2, 1);
  l->addWidget(oberflaeche, 0, 2);
  l->addWidget(optionen, 1, 2);
  l->addWidget(WeissesPanel(klappenFlaeche, seite), 2, 0, 1, 3);
  // The preview row receives all the spare height of the page.
  l->setRowStretch(2, 1);
  return seite;
}

// nummer runs from 0 to 4 and is used three ways: as index into PaintBox, as value of
// EpplerDiagramm and, plus 2, in the object name. So 0 gives PaintBox2 and 4 gives PaintBox6. The
// enumerators have to keep the order of the tabs.
QWidget* Polarfenster::DiagrammSeite(int nummer) {
  const auto art = static_cast<grafik::EpplerDiagramm>(nummer);
  auto* seite = new QWidget(this);
  auto* l = new QVBoxLayout(seite);
  auto* box = new Malflaeche(
      QString("PaintBox%1").arg(nummer + 2), [this, art](QImage& b) { DiagrammZeichnen(art, b); }, seite);
  PaintBox[nummer] = box;
  l->addWidget(WeissesPanel(box, seite), 1);
  connect(box, &Malflaeche::mausBewegt, this,
          [this, art, box](int x, int y) { DiagrammMaus(art, box, x, y); });
  // A click draws the chart afresh and so removes a mouse cross left in the picture.
  connect(box, &Malflaeche::geklickt, box, &Malflaeche::neuZeichnen);
  if (art == grafik::EpplerDiagramm::CdCa) {
    // The cw range: shown whenever the page has room, not only in an enlarged window.
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(Benannt(new QLabel("Graph CD-max", seite), "Label10"));
    // Created for this one page, although Anzeige reads its value for whichever chart is drawn.
    cdMaxSchieber = Benannt(new QScrollBar(Qt::Horizontal, seite), "ScrollBar1");
    cdMaxSchieber->setRange(4, 100);
    cdMaxSchieber->setValue(4);
    leiste->addWidget(cdMaxSchieber, 1);
    l->addLayout(leiste);
  }
  return seite;
}

}  // namespace skavio::app

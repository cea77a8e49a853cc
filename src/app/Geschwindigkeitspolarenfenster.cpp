/*
 * Turns the input fields into a speed polar computed on a worker thread and shows it as a chart
 * with readout and export. BerechnenClick reads and checks the fields on the GUI thread and starts
 * the worker with its own copies; progress and result come back as queued calls, and Ergebnis
 * alone replaces the polar. A non-null arbeiter_ means a run is under way: it locks out a second
 * start and drives the buttons through SchalterSetzen. The chart only borrows the window's polar,
 * so setzePolare has to follow each replacement.
 */
#include "app/Geschwindigkeitspolarenfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Fenstergroesse.h"
#include "basis/Oberflaeche.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "graphics/Bildexport.h"

namespace skavio::app {

namespace {

template <class T>
T* Benannt(T* w, const char* name) {
  w->setObjectName(name);
  return w;
}

std::string Text(const QLineEdit* e) {
  return e->text().trimmed().toStdString();
}

}  // namespace

// ------------------------------------------------------------------ chart

Polarflaeche::Polarflaeche(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(320, 200);
}

// Borrows the polar, which must live as long as the chart shows it; null leaves a white area. The
// mark is dropped without a punktUnterMaus signal, since an index into the old points means
// nothing in the new ones, so the caller has to blank its readout itself.
void Polarflaeche::setzePolare(const Geschwindigkeitspolare* p) {
  polare_ = p;
  markiert_ = -1;
  if (polare_) diagramm_.Einrichten(*polare_, width(), height());
  update();
}

// Painting and the PNG export both go through this image, so a saved picture also carries the mark
// set by the mouse.
QImage Polarflaeche::bild() const {
  QImage b(size(), QImage::Format_RGB32);
  b.fill(Qt::white);
  if (polare_) diagramm_.Zeichne(b, *polare_, markiert_);
  return b;
}

void Polarflaeche::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, bild());
}

void Polarflaeche::resizeEvent(QResizeEvent*) {
  if (polare_) diagramm_.Einrichten(*polare_, width(), height());
}

void Polarflaeche::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!polare_) return;
  const int i = diagramm_.PunktBei(*polare_, ereignis->position().toPoint());
  if (i == markiert_) return;
  markiert_ = i;
  update();
  emit punktUnterMaus(i);
}

// ------------------------------------------------------------------ window

QWidget* Geschwindigkeitspolarenfenster::PolarpunkteGruppe() {
  auto* vorgabe = new QGroupBox(QStringLiteral("Polarpunkte"));
  auto* g = new QGridLayout(vorgabe);
  RadioCA = Benannt(new QRadioButton(QStringLiteral("Auftriebsbeiwert CA")), "RadioCA");
  RadioV = Benannt(new QRadioButton(QStringLiteral("Geschwindigkeit in m/s")), "RadioV");
  RadioCA->setChecked(true);
  EditVon = Benannt(new QLineEdit(QStringLiteral("0,1")), "EditVon");
  EditBis = Benannt(new QLineEdit(QStringLiteral("1")), "EditBis");
  EditSchritt = Benannt(new QLineEdit(QStringLiteral("0,05")), "EditSchritt");
  g->addWidget(RadioCA, 0, 0);
  g->addWidget(RadioV, 1, 0);
  g->addWidget(new QLabel(QStringLiteral("von")), 0, 1);
  g->addWidget(EditVon, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("bis")), 0, 3);
  g->addWidget(EditBis, 0, 4);
  g->addWidget(new QLabel(QStringLiteral("Schritt")), 0, 5);
  g->addWidget(EditSchritt, 0, 6);
  return vorgabe;
}

QWidget* Geschwindigkeitspolarenfenster::FlugzustandGruppe() {
  auto* flug = new QGroupBox(QStringLiteral("Flugzustand"));
  auto* f = new QGridLayout(flug);
  EditMasse = Benannt(new QLineEdit, "EditMasse");
  EditHoehe = Benannt(new QLineEdit, "EditHoehe");
  EditWirbelzahl = Benannt(new QLineEdit, "EditWirbelzahl");
  ComboOberflaeche = Benannt(new QComboBox, "ComboOberflaeche");
  for (const Oberflaechenart& a : Oberflaechenarten) ComboOberflaeche->addItem(QString::fromUtf8(a.name));
  CheckBlasen = Benannt(new QCheckBox(QStringLiteral("mit Blasenber.")), "CheckBlasen");
  CheckBlasen->setChecked(true);
  f->addWidget(new QLabel(QStringLiteral("Masse in kg")), 0, 0);
  f->addWidget(EditMasse, 0, 1);
  f->addWidget(new QLabel(QStringLiteral("Flughöhe in m")), 0, 2);
  f->addWidget(EditHoehe, 0, 3);
  f->addWidget(new QLabel(QStringLiteral("Wirbelzahl")), 1, 0);
  f->addWidget(EditWirbelzahl, 1, 1);
  f->addWidget(ComboOberflaeche, 1, 2);
  f->addWidget(CheckBlasen, 1, 3);
  return flug;
}

// One row under the inputs, so that the window keeps its width on a small screen: moving the cg, or
// the flap group at a fixed cg with the range of its deflection.
QWidget* Geschwindigkeitspolarenfenster::TrimmungGruppe() {
  auto* trimmung = new QGroupBox(QStringLiteral("Trimmung"));
  auto* zeile = new QHBoxLayout(trimmung);
  RadioSchwerpunkt = Benannt(new QRadioButton(QStringLiteral("Schwerpunkt verschieben")), "RadioSchwerpunkt");
  RadioKlappe = Benannt(new QRadioButton(QStringLiteral("mit Klappengruppe")), "RadioKlappe");
  RadioSchwerpunkt->setChecked(true);
  ComboGruppe = Benannt(new QComboBox, "ComboGruppe");
  EditXD = Benannt(new QLineEdit, "EditXD");
  EditBetaMin = Benannt(new QLineEdit(QStringLiteral("-25")), "EditBetaMin");
  EditBetaMax = Benannt(new QLineEdit(QStringLiteral("25")), "EditBetaMax");
  // Room for a sign, one digit, the comma and the four decimals to which FelderVomFluegel rounds
  // XD, plus 12 pixels.
  const int breite = EditXD->fontMetrics().horizontalAdvance(QStringLiteral("-0,0000")) + 12;
  for (QLineEdit* e : {EditXD, EditBetaMin, EditBetaMax}) e->setFixedWidth(breite);
  // what belongs to the group mode, enabled with it
  Klappenfelder = Benannt(new QWidget, "Klappenfelder");
  auto* felder = new QHBoxLayout(Klappenfelder);
  felder->setContentsMargins(0, 0, 0, 0);
  felder->addWidget(ComboGruppe);
  felder->addSpacing(8);
  felder->addWidget(new QLabel(QStringLiteral("bei Schwerpunkt XD")));
  felder->addWidget(EditXD);
  felder->addWidget(new QLabel(QStringLiteral("m")));
  felder->addSpacing(10);
  felder->addWidget(new QLabel(QStringLiteral("Ausschlag von")));
  felder->addWidget(EditBetaMin);
  felder->addWidget(new QLabel(QStringLiteral("bis")));
  felder->addWidget(EditBetaMax);
  felder->addWidget(new QLabel(QStringLiteral("Grad")));
  zeile->addWidget(RadioSchwerpunkt);
  zeile->addSpacing(10);
  zeile->addWidget(RadioKlappe);
  zeile->addWidget(Klappenfelder);
  zeile->addStretch(1);
  connect(RadioKlappe, &QRadioButton::toggled, this, &Geschwindigkeitspolarenfenster::TrimmungFreigeben);
  return trimmung;
}

// Makes the group mode available only while the combo has a group. Without one, checking
// RadioSchwerpunkt unchecks RadioKlappe, whose toggled signal calls this method again; that inner
// call changes no radio button, so it ends there. Klappenfelder comes last because it reads the
// state after that switch.
void Geschwindigkeitspolarenfenster::TrimmungFreigeben() {
  const bool gruppen = ComboGruppe->count() > 0;
  RadioKlappe->setEnabled(gruppen);
  if (!gruppen) RadioSchwerpunkt->setChecked(true);
  Klappenfelder->setEnabled(RadioKlappe->isChecked());
}

Geschwindigkeitspolarenfenster::Geschwindigkeitspolarenfenster(const Fluegelzustand& z, Interaktion& ui,
                                                               std::shared_ptr<Panelvorrat> vorrat,
                                                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      z_(z),
      vorrat_(std::move(vorrat)),
      ui_(ui, this),
      polare_(std::make_unique<Geschwindigkeitspolare>()) {
  setWindowTitle(QStringLiteral("Geschwindigkeitspolare"));
  setObjectName("Geschwindigkeitspolarenfenster");

  ButtonBerechnen = Benannt(new QPushButton(QStringLiteral("Berechnen")), "ButtonBerechnen");
  ButtonAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen")), "ButtonAbbrechen");
  ButtonPng = Benannt(new QPushButton(QStringLiteral("Bild speichern ...")), "ButtonPng");
  ButtonCsv = Benannt(new QPushButton(QStringLiteral("Tabelle speichern ...")), "ButtonCsv");
  Fortschritt = Benannt(new QProgressBar, "Fortschritt");
  Zustand = Benannt(new QLabel, "Zustand");
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(ButtonBerechnen);
  knoepfe->addWidget(ButtonAbbrechen);
  knoepfe->addWidget(Fortschritt, 1);
  knoepfe->addWidget(Zustand);
  knoepfe->addWidget(ButtonPng);
  knoepfe->addWidget(ButtonCsv);

  auto* eingaben = new QHBoxLayout;
  eingaben->addWidget(PolarpunkteGruppe());
  eingaben->addWidget(FlugzustandGruppe());

  Diagramm = Benannt(new Polarflaeche, "Diagramm");
  Ablesung = Benannt(new QLabel(QStringLiteral(" ")), "Ablesung");
  Ablesung->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(eingaben);
  haupt->addWidget(TrimmungGruppe());
  haupt->addLayout(knoepfe);
  haupt->addWidget(Diagramm, 1);
  haupt->addWidget(Ablesung);

  connect(ButtonBerechnen, &QPushButton::clicked, this, &Geschwindigkeitspolarenfenster::BerechnenClick);
  connect(ButtonAbbrechen, &QPushButton::clicked, this, &Geschwindigkeitspolarenfenster::AbbrechenClick);
  connect(ButtonPng, &QPushButton::clicked, this, &Geschwindigkeitspolarenfenster::PngClick);
  connect(ButtonCsv, &QPushButton::clicked, this, &Geschwindigkeitspolarenfenster::CsvClick);
  connect(Diagramm, &Polarflaeche::punktUnterMaus, this, [this](int i) {
    Ablesung->setText(i < 0 ? QStringLiteral(" ")
                            : grafik::Geschwindigkeitspolarendiagramm::Ablesung(*polare_, i));
  });
  // Both calls need the widgets built above, and polare_, which exists from the start but has no
  // points yet.
  FelderVomFluegel();
  SchalterSetzen();
  FensterEinpassen(this, QSize(1000, 780));
}

Geschwindigkeitspolarenfenster::~Geschwindigkeitspolarenfenster() {
  // The worker posts to Fortschritt and reads abbruch_, both part of this window, so it has to end
  // before they go. Its calls back are queued and not waited for, so wait cannot deadlock with the
  // GUI thread.
  if (arbeiter_) {
    abbruch_ = true;
    arbeiter_->wait();
    delete arbeiter_;
  }
}

void Geschwindigkeitspolarenfenster::FelderVomFluegel() {
  EditMasse->setText(QString::fromStdString(GleitText(z_.masse)));
  EditHoehe->setText(QString::fromStdString(GleitText(z_.flughoehe)));
  EditWirbelzahl->setText(QString::number(z_.Wirbelzahl));
  ComboOberflaeche->setCurrentIndex(OberflaechenIndex(z_.oberflaeche));
  EditXD->setText(QString::fromStdString(KommaText(RundeAufStellen(z_.XD, 4))));
  // Kept as text because clear empties the combo and a group may return at another index: with 0,
  // 2, 3 and group 3 chosen, a wing left with 0 and 3 gives index 1 instead of 2.
  const QString vorher = ComboGruppe->currentText();
  ComboGruppe->clear();
  for (int g : KlappentrimmGruppen(z_.klappenliste)) ComboGruppe->addItem(QString::number(g));
  // the group chosen before if the wing still has it, else the first real group (not 0)
  int wahl = ComboGruppe->findText(vorher);
  // Groups 0 and 2 give index 1, so group 2; group 0 alone, or a list that begins with another
  // group, gives index 0.
  if (wahl < 0) wahl = ComboGruppe->count() > 1 && ComboGruppe->itemText(0) == "0" ? 1 : 0;
  ComboGruppe->setCurrentIndex(wahl);
  TrimmungFreigeben();
}

// Derives the button states from arbeiter_ and the points, so it has to run after either changes.
// During a second run the old polar still has its points, yet export stays off until Ergebnis.
void Geschwindigkeitspolarenfenster::SchalterSetzen() {
  const bool laeuft = arbeiter_ != nullptr;
  ButtonBerechnen->setEnabled(!laeuft);
  ButtonAbbrechen->setEnabled(laeuft);
  const bool da = !laeuft && !polare_->punkte.empty();
  ButtonPng->setEnabled(da);
  ButtonCsv->setEnabled(da);
}

void Geschwindigkeitspolarenfenster::BerechnenClick() {
  // A second run would overwrite the pointer to the first thread and share its cancel flag.
  if (arbeiter_) return;
  Polarvorgaben v;
  // The texts are read before anything in the window changes, so an unreadable number leaves the
  // last polar, its chart and its status as they were.
  try {
    v.nachGeschwindigkeit = RadioV->isChecked();
    v.stellen =
        PolarStellen(EingabeZahl(Text(EditVon)), EingabeZahl(Text(EditBis)), EingabeZahl(Text(EditSchritt)));
    v.masse = EingabeZahl(Text(EditMasse));
    v.flughoehe = EingabeZahl(Text(EditHoehe));
    v.Wirbelzahl = GanzZahl(Text(EditWirbelzahl));
    // The group fields count only in this mode; otherwise klappentrimm stays unset and bad text in
    // them does not matter.
    if (RadioKlappe->isChecked()) {
      Polartrimmung t;
      t.gruppe = ComboGruppe->currentText().toInt();
      t.XD = EingabeZahl(Text(EditXD));
      t.betaMin = EingabeZahl(Text(EditBetaMin));
      t.betaMax = EingabeZahl(Text(EditBetaMax));
      v.klappentrimm = t;
    }
  } catch (const KonvertierungsFehler& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
    return;
  }
  v.oberflaeche = OberflaecheAusIndex(ComboOberflaeche->currentIndex()).value_or(Oberflaeche::Sauber);
  v.blasenKorrektur = CheckBlasen->isChecked();
  // Empty text means the inputs pass. The wing checked here is the one copied below, as both
  // happen on the GUI thread with no event handled in between.
  const std::string fehler = PolarvorgabenFehler(z_, v);
  if (!fehler.empty()) {
    ui_.hinweis(fehler, MeldungsArt::Warnung);
    return;
  }

  // the worker gets its own copy of the wing: the main window may go on editing meanwhile
  abbruch_ = false;
  // The flag is cleared first, because a cancelled run leaves it true. The worker gets its
  // address, which stays valid because the destructor waits for the thread.
  v.abbruch = &abbruch_;
  Fortschritt->setRange(0, static_cast<int>(v.stellen.size()));
  Fortschritt->setValue(0);
  Zustand->setText(QStringLiteral("wird berechnet ..."));
  // The closure holds its own shared_ptr, and v takes the raw pointer from it inside the thread,
  // so the panel solutions live as long as the computation. It is mutable because v is changed
  // there.
  arbeiter_ = QThread::create([this, z = z_, v, vorrat = vorrat_]() mutable {
    v.vorrat = vorrat.get();
    Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(z, v, [this](int fertig, int) {
      // Widgets may be touched only on the GUI thread, so progress is posted as a queued call;
      // fertig counts towards the range set from v.stellen.
      QMetaObject::invokeMethod(Fortschritt, "setValue", Qt::QueuedConnection, Q_ARG(int, fertig));
    });
    QMetaObject::invokeMethod(
        this, [this, p = std::move(p)]() mutable { Ergebnis(std::move(p)); }, Qt::QueuedConnection);
  });
  SchalterSetzen();
  arbeiter_->start();
}

void Geschwindigkeitspolarenfenster::Ergebnis(Geschwindigkeitspolare p) {
  // The queued call can arrive while the thread is still leaving its function, so it is waited for
  // before it is released.
  arbeiter_->wait();
  arbeiter_->deleteLater();
  // Cleared before SchalterSetzen and fertig, so that the buttons and rechnetGerade already report
  // the idle state.
  arbeiter_ = nullptr;
  *polare_ = std::move(p);
  Zustand->setText(QString::fromStdString(PolarZustandText(*polare_)));
  // Same address as before but new content: the call renews the layout and drops the mark, and the
  // readout is blanked separately.
  Diagramm->setzePolare(polare_.get());
  Ablesung->setText(QStringLiteral(" "));
  SchalterSetzen();
  emit fertig();
}

void Geschwindigkeitspolarenfenster::AbbrechenClick() {
  // Only raises the flag; arbeiter_ stays set and the buttons stay as they are until the worker
  // posts its result, which Ergebnis takes over like a finished one.
  abbruch_ = true;
}

void Geschwindigkeitspolarenfenster::PngClick() {
  const auto datei = ui_.dateiSpeichern("Bild speichern", "*.png|*.png",
                                        z_.fluegelVerzeichnis / "Geschwindigkeitspolare.png");
  if (!datei) return;
  // the picture says what it shows: wing, mass and altitude of the computation
  const std::string name = std::filesystem::path(z_.fluegelDatei).filename().string();
  const QImage bild = grafik::Geschwindigkeitspolarendiagramm::MitTitel(
      Diagramm->bild(), grafik::Geschwindigkeitspolarendiagramm::Bildtitel(*polare_, name));
  try {
    grafik::SpeicherePng(bild, *datei);
  } catch (const DateiFehler& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
  }
}

void Geschwindigkeitspolarenfenster::CsvClick() {
  const auto datei = ui_.dateiSpeichern("Tabelle speichern", "*.csv|*.csv",
                                        z_.fluegelVerzeichnis / "Geschwindigkeitspolare.csv");
  if (!datei) return;
  try {
    // Writes the polar last computed, not the current fields, which may have been edited since.
    SchreibeZeilen(*datei, Polarzeilen(*polare_));
  } catch (const DateiFehler& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
  }
}

}  // namespace skavio::app

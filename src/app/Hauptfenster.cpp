/*
 * Builds the main window, connects its controls and carries every command through to calculation
 * and display. The wing z_ and the results ergebnis_ are shared by reference with the chart, the
 * input panel and the other windows; commands change z_ and then call Neuberechnung, which
 * calculates if asked and brings the display up to date. Edits in the input panel arrive as a
 * Folge in Ausfuehren, which picks the smallest sufficient update. FreigabenAnwenden derives from
 * the current state which controls may react. The constructor relies on its order: controls first,
 * then connections, then FormCreate.
 */
#include "app/Hauptfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

#include "analysis/Balkenwerte.h"
#include "analysis/Fluegelberechnung.h"
#include "analysis/Neuberechnung.h"
#include "app/Bildflaeche.h"
#include "app/Eingabebereich.h"
#include "app/Fenstergroesse.h"
#include "app/Fluegellistenfenster.h"
#include "app/Grafik_3D.h"
#include "app/Grafikbereich.h"
#include "app/Hilfefilter.h"
#include "app/Profilkoordinaten_speichern.h"
#include "app/Profilschnittfenster.h"
#include "app/QtInteraktion.h"
#include "app/Rollbereich.h"
#include "app/Schaltleiste.h"
#include "app/Werkstattfenster.h"
#include "app/Werteausgabefenster.h"
#include "app/XFoilfenster.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "graphics/Bildexport.h"
#include "wing/Einstellungen.h"
#include "wing/Fluegeldatei.h"
#include "wing/NeuerFluegel.h"
#include "xfoil/XFoilReste.h"

namespace skavio::app {

namespace fs = std::filesystem;

namespace {

const char* const NichtRechnenWarnung =
    "Diese Funktion ist noch nicht komplett eingebunden,\rbitte wirklich nur zur Dateneingabe einsetzen!\r"
    "(ansonsten kann es zu Falschrechnungen etc. kommen)";

}  // namespace

// ------------------------------------------------------------------------------------------------
// The window from top to bottom: menus, tool strip, chart, value line, input panel.
Hauptfenster::Hauptfenster(Interaktion* ui, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  if (ui) {
    // An Interaktion passed in stays with the caller and must outlive the window. Otherwise the
    // window makes and owns one; eigeneUi_ being set marks this case later on.
    ui_ = ui;
  } else {
    eigeneUi_ = std::make_unique<QtInteraktion>(this);
    ui_ = eigeneUi_.get();
  }
  // Kept as a replaceable function, so that HilfeZeigen does not call the desktop directly.
  urlOeffnen = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

  auto* mitte = new QWidget;
  mitte->setObjectName("Hintergrund");
  mitte->setProperty("hilfeThema", QStringLiteral("index.html"));
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(4, 2, 4, 4);
  spalte->setSpacing(3);

  menuesAnlegen();
  schaltleiste_ = new Schaltleiste;
  spalte->addWidget(schaltleiste_);
  grafikbereich_ = new Grafikbereich(z_, ergebnis_, grafik_);
  // The stretch of 1 gives the chart the spare height when the window grows.
  spalte->addWidget(grafikbereich_, 1);
  spalte->addLayout(wertzeileAnlegen());
  eingabe_ = new Eingabebereich(z_, *ui_, freischaltung_);
  spalte->addWidget(new Rollbereich(eingabe_));
  setCentralWidget(mitte);
  anzeigeAnlegen(mitte);

  profilschnittFenster = new Profilschnittfenster(z_, ergebnis_, this);

  // Needs the actions, the tool strip, the chart and the input panel, so all of them are made
  // above.
  verbindungenAnlegen();
  FormCreate();
  // FormCreate registers these two buttons as coming later, so they can only be released after it
  // has run.
  freischalten(schaltleiste_->knopf(Schalter::Profilschnitt));
  freischalten(schaltleiste_->knopf(Schalter::Ansicht3D));

  // Every control reports the mouse (help topic) and F1.
  hilfe_ = new Hilfefilter(this, z_.hilfeThema, [this] { HilfeZeigen(); });
  hilfe_->ueberwachen();

  dialogeAnlegen();
  profilwiderstandAnschliessen();
  polarfensterAnschliessen();

  QRect verfuegbar(0, 0, 1920, 1080);
  if (QScreen* bildschirm = QGuiApplication::primaryScreen()) verfuegbar = bildschirm->availableGeometry();
  // The minimum size is set before the start size; both are derived from the same available area.
  MindestgroesseHalten(this, Mindestgroesse(verfuegbar));
  resize(Startgroesse(verfuegbar));
}

Hauptfenster::~Hauptfenster() = default;

// The list window is not owned here and may be null, so each use of listen_ tests it. Entries made
// in the lists trigger a full calculation through the callback.
void Hauptfenster::setzeListenfenster(Fluegellistenfenster* fenster) {
  listen_ = fenster;
  if (listen_) listen_->nachEingabe = [this] { Neuberechnung(true); };
}

void Hauptfenster::menuesAnlegen() {
  auto menue = [this](const QString& titel) {
    QMenu* m = menuBar()->addMenu(titel);
    // The object name drops the shortcut mark: "&Datei" is found as "Datei".
    m->setObjectName(QString(titel).remove('&'));
    return m;
  };
  auto aktion = [](QMenu* m, const char* name, const QString& text) {
    QAction* a = m->addAction(text);
    a->setObjectName(name);
    return a;
  };
  QMenu* datei = DateiMenue = menue(QStringLiteral("&Datei"));
  Neu1 = aktion(datei, "Neu1", QStringLiteral("Neuer Flügel"));
  Fluegelladen1 = aktion(datei, "Fluegelladen1", QStringLiteral("Flügel laden"));
  Fluegelspeichern1 = aktion(datei, "Fluegelspeichern1", QStringLiteral("Flügel speichern"));
  Fluegelspeichernunter1 = aktion(datei, "Fluegelspeichernunter1", QStringLiteral("Flügel speichern unter"));
  Neu1->setShortcut(QKeySequence::New);
  Fluegelladen1->setShortcut(QKeySequence::Open);
  Fluegelspeichern1->setShortcut(QKeySequence::Save);
  Fluegelspeichernunter1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Zuletzt1 = datei->addMenu(QStringLiteral("Zuletzt geöffnete Flügel"));
  Zuletzt1->setObjectName("Zuletzt1");
  Zuletzt1->setEnabled(false);
  datei->addSeparator();
  ProfilKoordinatenspeichern1 =
      aktion(datei, "ProfilKoordinatenspeichern1",
             QStringLiteral("Profil-Koordinaten des aktuellen Flügels speichern unter"));
  Werkstatt1 = aktion(datei, "Werkstatt1", QStringLiteral("Werkstatt: Rippen und Schneidedaten ..."));
  Grafikspeichernunter1 =
      aktion(datei, "Grafikspeichernunter1", QStringLiteral("Grafik speichern unter ..."));
  AusgabeStatik1 = aktion(datei, "AusgabeStatik1", QStringLiteral("Ausgabe für Statikberechnung ..."));
  austauschMenueAnlegen(datei);
  datei->addSeparator();
  Programmbeenden1 = aktion(datei, "Programmbeenden1", QStringLiteral("Programm beenden"));

  BearbeitenMenue = menue(QStringLiteral("&Bearbeiten"));
  Rueckgaengig1 = aktion(BearbeitenMenue, "Rueckgaengig1", QStringLiteral("Rückgängig"));
  Rueckgaengig1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  Wiederholen1 = aktion(BearbeitenMenue, "Wiederholen1", QStringLiteral("Wiederholen"));
  // Two key combinations for the same action, hence a list.
  Wiederholen1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // also from the lists and the other windows of the wing
  for (QAction* a : {Rueckgaengig1, Wiederholen1}) {
    a->setShortcutContext(Qt::ApplicationShortcut);
    a->setEnabled(false);
  }
  BearbeitenMenue->addSeparator();
  Fluegelliste1 = aktion(BearbeitenMenue, "Fluegelliste1", QStringLiteral("Flügelliste"));
  ZirkulationsVorgabedefinieren1 = aktion(BearbeitenMenue, "ZirkulationsVorgabedefinieren1",
                                          QStringLiteral("Zirkulations-Vorgabe definieren"));

  ZubehoerMenue = menue(QStringLiteral("Zubehör"));
  EinzelneProfilePolarenberechnen1 = aktion(ZubehoerMenue, "EinzelneProfilePolarenberechnen1",
                                            QStringLiteral("Einzelne Profile-Polare(n) berechnen"));
  Geschwindigkeitspolare1 =
      aktion(ZubehoerMenue, "Geschwindigkeitspolare1", QStringLiteral("Geschwindigkeitspolare"));
  XFoilFenster1 = aktion(ZubehoerMenue, "XFoilFenster1", QStringLiteral("XFoil-Fenster ..."));
  VerwindungEntwerfen1 =
      aktion(ZubehoerMenue, "VerwindungEntwerfen1", QStringLiteral("Verwindung entwerfen ..."));

  QMenu* einstellungen = EinstellungenMenue = menue(QStringLiteral("Einstellungen"));
  Verzeichnisse1 = aktion(einstellungen, "Verzeichnisse1", QStringLiteral("Verzeichnisse"));
  KlappenGruppenfarbezuordnen1 =
      aktion(einstellungen, "KlappenGruppenfarbezuordnen1", QStringLiteral("Klappen-Gruppenfarbe zuordnen"));
  MakierungsbalkenalsKreuz1 =
      aktion(einstellungen, "MakierungsbalkenalsKreuz1", QStringLiteral("Markierungsbalken als Kreuz"));
  MakierungsbalkenalsKreuz1->setCheckable(true);
  Blasenwarnung1 = aktion(einstellungen, "Blasenwarnung1", QStringLiteral("Blasenwarnung (Bl-W) anzeigen"));
  // This entry and the tool strip switch show the same flag in z_.anzeige; Neuberechnung brings
  // both in line with it.
  Blasenwarnung1->setCheckable(true);
  Blasenwarnung1->setEnabled(false);

  HilfeMenue = menue(QStringLiteral("Hilfe"));
  OnlineHilfe1 = aktion(HilfeMenue, "OnlineHilfe1", QStringLiteral("Online Hilfe"));
  Hilfethemen1 = aktion(HilfeMenue, "Hilfethemen1", QStringLiteral("Hilfethemen"));
  HilfeMenue->addSeparator();
  Information1 = aktion(HilfeMenue, "Information1", QStringLiteral("Information"));
}

// The value line, with the calculation switch and the computed values beside it.
QLayout* Hauptfenster::wertzeileAnlegen() {
  // Returned without a parent; adding it to the window's column passes on the ownership and gives
  // the controls their parent widget.
  auto* wertzeile = new QHBoxLayout;
  wertzeile->setSpacing(8);
  wertezeileFeld = new QLineEdit;
  wertezeileFeld->setObjectName("Edit2");
  wertezeileFeld->setReadOnly(true);
  wertezeileFeld->setToolTip(QStringLiteral("Werte an der Balkenposition"));
  wertzeile->addWidget(wertezeileFeld, 1);
  nichtRechnenHaken = new QCheckBox(QStringLiteral("nicht rechnen"));
  nichtRechnenHaken->setObjectName("CheckBox2");
  nichtRechnenHaken->setToolTip(QStringLiteral("Flügel während der Dateneingabe nicht berechnen"));
  wertzeile->addWidget(nichtRechnenHaken);
  berechneteWerteKnopf = new QPushButton(QStringLiteral("Berechnete Werte"));
  berechneteWerteKnopf->setObjectName("Button8");
  berechneteWerteKnopf->setAutoDefault(false);
  berechneteWerteKnopf->setProperty("hilfeThema", QStringLiteral("berechnete_werte.html"));
  wertzeile->addWidget(berechneteWerteKnopf);
  return wertzeile;
}

// Busy display of the calculation over the chart, and the wing-file line buffer.
void Hauptfenster::anzeigeAnlegen(QWidget* mitte) {
  berechnungText = new QLabel(QStringLiteral("Flügel wird berechnet!"), mitte);
  berechnungText->setObjectName("Label10");
  QFont f = berechnungText->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  berechnungText->setFont(f);
  berechnungText->setAutoFillBackground(true);
  // Has to follow the change of font, or the label would keep the size of the smaller text.
  berechnungText->adjustSize();
  // A first position only; AnzeigeMittig corrects the height as soon as the chart area gets its
  // size.
  berechnungText->move(0, 160);
  berechnungText->hide();
  fortschrittBalken = new QProgressBar(mitte);
  fortschrittBalken->setObjectName("ProgressBar1");
  fortschrittBalken->setTextVisible(false);
  fortschrittBalken->hide();
  // An Interaktion passed in from outside is not given the label and the bar here.
  if (eigeneUi_) eigeneUi_->setzeFortschrittsanzeige(berechnungText, fortschrittBalken);

  zeilenpufferListe = new QListWidget(mitte);
  zeilenpufferListe->setObjectName("ListBox1");
  zeilenpufferListe->hide();
}

void Hauptfenster::verbindungenAnlegen() {
  connect(Neu1, &QAction::triggered, this, &Hauptfenster::Neu1Click);
  // Goes through close, so closeEvent can still ask about unsaved changes and refuse.
  connect(Programmbeenden1, &QAction::triggered, this, &Hauptfenster::close);
  connect(Fluegelliste1, &QAction::triggered, this, &Hauptfenster::Fluegelliste1Click);
  connect(Fluegelladen1, &QAction::triggered, this, &Hauptfenster::Fluegelladen1Click);
  connect(Fluegelspeichern1, &QAction::triggered, this, &Hauptfenster::Fluegelspeichern1Click);
  connect(Fluegelspeichernunter1, &QAction::triggered, this, &Hauptfenster::Fluegelspeichernunter1Click);
  connect(AusgabeStatik1, &QAction::triggered, this, &Hauptfenster::AusgabeStatik1Click);
  connect(berechneteWerteKnopf, &QPushButton::clicked, this, &Hauptfenster::berechneteWerteKnopfClick);
  connect(ProfilKoordinatenspeichern1, &QAction::triggered, this,
          &Hauptfenster::ProfilKoordinatenspeichern1Click);
  connect(Werkstatt1, &QAction::triggered, this, &Hauptfenster::Werkstatt1Click);
  connect(MakierungsbalkenalsKreuz1, &QAction::triggered, this,
          &Hauptfenster::MakierungsbalkenalsKreuz1Click);
  connect(OnlineHilfe1, &QAction::triggered, this, &Hauptfenster::OnlineHilfe1Click);
  connect(Hilfethemen1, &QAction::triggered, this, &Hauptfenster::Hilfethemen1Click);
  connect(Grafikspeichernunter1, &QAction::triggered, this, &Hauptfenster::Grafikspeichernunter1Click);
  // clicked reports only the user's click, not a setChecked from the program, so the warning does
  // not appear unasked.
  connect(nichtRechnenHaken, &QCheckBox::clicked, this, &Hauptfenster::nichtRechnenHakenClick);
  connect(VerwindungEntwerfen1, &QAction::triggered, this, &Hauptfenster::VerwindungEntwerfen1Click);
  // triggered is likewise not sent by setChecked. Neuberechnung can therefore set the check mark
  // without calling itself again through SchalterGeklickt.
  connect(Blasenwarnung1, &QAction::triggered, this,
          [this](bool an) { SchalterGeklickt(Schalter::Blasenwarnung, an); });
  connect(Rueckgaengig1, &QAction::triggered, this, &Hauptfenster::Rueckgaengig);
  connect(Wiederholen1, &QAction::triggered, this, &Hauptfenster::Wiederholen);

  connect(schaltleiste_, &Schaltleiste::umgeschaltet, this, &Hauptfenster::SchalterGeklickt);
  connect(schaltleiste_->knopf(Schalter::Profilschnitt), &QToolButton::clicked, this,
          &Hauptfenster::profilschnittKnopfClick);
  connect(schaltleiste_->knopf(Schalter::Ansicht3D), &QToolButton::clicked, this,
          &Hauptfenster::ansicht3DKnopfClick);
  // The chart area has already drawn the bar by then, so updating the fields is enough.
  connect(grafikbereich_, &Grafikbereich::balkenBewegt, this, &Hauptfenster::FelderAktualisieren);
  // The busy label is moved first, because the calculation that follows may show it.
  connect(grafikbereich_, &Grafikbereich::groesseGeaendert, this, [this] {
    AnzeigeMittig();
    Neuberechnung(true);
  });
  connect(eingabe_, &Eingabebereich::bearbeitet, this, &Hauptfenster::Ausfuehren);
  connect(eingabe_, &Eingabebereich::verlassen, this, &Hauptfenster::FeldVerlassen);
  connect(eingabe_, &Eingabebereich::freigabenGeaendert, this, &Hauptfenster::FreigabenAnwenden);
  connect(eingabe_, &Eingabebereich::klappenFarbeGewaehlt, this, [this] { KlappenFarbdialogZeigen(1); });
}

// The program directory must be known before the settings file is looked up, and that file must be
// open before the cross setting and the recent files are read from it. Registering the controls of
// later stages comes before the first FreigabenAnwenden.
void Hauptfenster::FormCreate() {
  FensterTitel("");
  z_.programmVerzeichnis = fs::path(QCoreApplication::applicationDirPath().toStdString());
  z_.balkenPosition = 0.0f;

  eingabe_->leeren();
  wertezeileFeld->clear();
  einstellungsDatei_.oeffnen(ProgrammorteBestimmen(z_.programmVerzeichnis).einstellungsDatei);
  BalkenAlsKreuzLesen(einstellungsDatei_, z_);
  MakierungsbalkenalsKreuz1->setChecked(z_.balkenAlsKreuz);
  zuletztLesen();

  // Windows and calculations of later stages: present, but disabled until they exist.
  const Eingabebereich& e = *eingabe_;
  const Schaltleiste& s = *schaltleiste_;
  // clang-format off
  QObject* const kommtSpaeter[] = {
      ZirkulationsVorgabedefinieren1, EinzelneProfilePolarenberechnen1, Verzeichnisse1,
      KlappenGruppenfarbezuordnen1, Information1, e.profilKnopf, e.klappenFarbeKnopf, e.widerstandManuellKnopf, e.widerstandAutomatischHaken,
      e.blasenKorrekturHaken, s.knopf(Schalter::ZirkulationsVorgabe), s.knopf(Schalter::Profilschnitt),
      s.knopf(Schalter::Ansicht3D)};
  // clang-format on
  for (QObject* o : kommtSpaeter) freischaltung_.spaeter(o);
  // Until a wing exists only the number of stations, the new wing and the help react.
  FreigabenAnwenden();
}

// ------------------------------------------------------------------------------------------------
Bedienfreigaben Hauptfenster::FreigabenAnwenden() {
  // lage holds what the rules need but z_ does not contain: the state of the window's own controls
  // and whether a calculation has been made. BedienfreigabenBestimmen decides from both, and the
  // table below assigns each decision to its controls, so a new control needs an entry there.
  Bedienlage lage;
  lage.gerechnet = gerechnet_;
  lage.nichtRechnen = nichtRechnenHaken->isChecked();
  lage.widerstandAutomatisch = eingabe_->widerstandAutomatischHaken->isChecked();
  lage.pfeilBezug = eingabe_->pfeilBezug();
  const Bedienfreigaben f = BedienfreigabenBestimmen(z_, lage);

  using E = Bedienelement;
  const Eingabebereich& e = *eingabe_;
  // clang-format off
  const std::pair<E, std::vector<QObject*>> steuerelemente[] = {
      {E::FluegelSpeichern, {Fluegelspeichern1, Fluegelspeichernunter1}},
      {E::ProfilKoordinaten, {ProfilKoordinatenspeichern1, Werkstatt1}},
      {E::GrafikSpeichern, {Grafikspeichernunter1}},
      {E::AusgabeStatik, {AusgabeStatik1, AvlExportieren1, Xflr5Exportieren1}},
      {E::Fluegelliste, {Fluegelliste1}},
      {E::ZirkulationsVorgabe, {ZirkulationsVorgabedefinieren1}},
      {E::Balkenposition, {e.balkenpositionFeld}},
      {E::BalkenSchritte, {e.balkenKnickLinksKnopf, e.balkenKnickRechtsKnopf, e.balkenMinusKnopf, e.balkenPlusKnopf}},
      {E::Stationswerte, {e.tiefeFeld, e.tiefenBezugAuswahl, e.verwindungFeld, e.ruecklageAuswahl, e.xKoordinateFeld, e.profilKnopf, e.profilFeld, e.pfeilBezugAuswahl}},
      {E::PfeilLinks, {e.pfeilLinksFeld}},
      {E::PfeilRechts, {e.pfeilRechtsFeld}},
      {E::KnickSetzen, {e.knickSetzenKnopf}},
      {E::KnickLoeschen, {e.knickLoeschenKnopf}},
      {E::Spannweite, {e.spannweiteFeld, e.spannBedingungAuswahl}},
      {E::FlaecheErhalten, {e.flaecheErhaltenHaken}},
      {E::Wirbelzahl, {e.wirbelzahlAuswahl}},
      {E::Eingabemodus, {e.eingabemodusAuswahl}},
      {E::Oberflaeche, {e.oberflaecheAuswahl}},
      {E::KlappenNummer, {e.klappenNummerFeld}},
      {E::Klappenwerte, {e.klappenGruppeFeld, e.klappenTiefeLinksFeld, e.klappenTiefeRechtsFeld, e.klappenAusschlagFeld, e.klappenFarbeKnopf, e.klappeLoeschenKnopf}},
      {E::KlappeSetzen, {e.klappeSetzenKnopf}},
      {E::KlappenfeldWahl, {e.klappenfeldLinksKnopf, e.klappenfeldRechtsKnopf}},
      {E::WiderstandAutomatisch, {e.widerstandAutomatischHaken, e.blasenKorrekturHaken}},
      {E::WiderstandManuell, {e.widerstandManuellKnopf}},
      {E::Auslegung, {e.anstellwinkelWahl, e.caWahl, e.stabilitaetsmassWahl, e.schwerpunktWahl, e.geschwindigkeitWahl,
                      e.anstellwinkelFeld, e.caFeld, e.stabilitaetsmassFeld, e.schwerpunktFeld, e.geschwindigkeitFeld}},
      {E::Masse, {e.masseFeld}},
      {E::Flughoehe, {e.flughoeheFeld}},
      {E::NichtRechnen, {nichtRechnenHaken}},
      {E::BerechneteWerte, {berechneteWerteKnopf}},
      {E::Fluegelwerkzeuge, {Geschwindigkeitspolare1, XFoilFenster1, VerwindungEntwerfen1}},
  };
  // clang-format on
  for (const auto& [element, liste] : steuerelemente)
    for (QObject* o : liste) freischaltung_.frei(o, f[element]);
  // The switches count from 1, so index 0 is left out. Enabling goes through freischaltung_ and
  // not directly to the button, because controls of later stages are registered there.
  for (int nr = 1; nr < SchalterAnzahl; ++nr)
    freischaltung_.frei(schaltleiste_->SpeedButton[static_cast<size_t>(nr)],
                        f.schalter[static_cast<size_t>(nr)]);
  // The menu entry follows the permission of the tool strip switch with the same number.
  Blasenwarnung1->setEnabled(f.schalter[static_cast<size_t>(Nummer(Schalter::Blasenwarnung))]);
  // The caller gets the same permissions back, so FelderAktualisieren can pass them on to the
  // input panel without working them out twice.
  return f;
}

// ------------------------------------------------------------------------------------------------
void Hauptfenster::Neuberechnung(bool berechnen) {
  if (berechnen && !nichtRechnenHaken->isChecked()) {
    if (z_.fluegelVorhanden) {
      // Set before the display part, because FreigabenAnwenden reads it there. The value line is
      // emptied so that old values do not stand beside a running calculation.
      gerechnet_ = true;
      wertezeileFeld->clear();
    }
    Neuberechnungsvorgaben v;
    v.profilwiderstand = eingabe_->widerstandAutomatischHaken->isChecked();
    v.widerstand.blasenKorrektur = eingabe_->blasenKorrekturHaken->isChecked();
    // Only lent to the calculation; stationsPanele_ keeps the ownership.
    v.widerstand.vorrat = stationsPanele_.get();
    // Only the automatic profile drag clears the chart beforehand; otherwise the old chart stays
    // until it is redrawn below.
    if (v.profilwiderstand && z_.fluegelVorhanden) grafikbereich_->leeren();
    // A conversion error is reported and the method goes on, so the display still matches what z_
    // and ergebnis_ now hold. Other exceptions pass on to the caller.
    try {
      Neuberechnen(z_, ergebnis_, v, *ui_);
    } catch (const KonvertierungsFehler& f) {
      ui_->hinweis(f.what());
    }
    if (z_.fluegelVorhanden) {
      // The chart takes its size first, so that the new scale is made for the size it will be
      // drawn at.
      grafikbereich_->groesseAngleichen();
      grafik_.NeuerMassstab(z_);
      eingabe_->zielfelderSchreiben();
      // The window for the computed values exists only after its button has been used once.
      if (werte_) werte_->Berichtsaufbau();
    }
  }
  // From here on the steps also run without a calculation. Several of them read z_ afresh, so a
  // command only has to change z_ and call this method.
  eingabe_->zustandZeigen();
  schaltleiste_->zeigen(z_.anzeige);
  MakierungsbalkenalsKreuz1->setChecked(z_.balkenAlsKreuz);
  Blasenwarnung1->setChecked(z_.anzeige[Schalter::Blasenwarnung]);
  FelderAktualisieren();
  grafikbereich_->zeichnen();
  if (listen_) listen_->TabellenNeuLaden();
  // A hidden XFoil window is skipped, which saves drawing nobody sees.
  if (xfoil_ && xfoil_->isVisible()) xfoil_->ZeichneXFoilGrafik();
  verlaufMerken();
  TitelAktualisieren();
  // The callback is optional, and calling an empty std::function would throw.
  if (nachNeuberechnung) nachNeuberechnung();
}

// Without a wing it returns at once and the controls keep the permissions they have. Otherwise the
// permissions are worked out before the fields are written, because felderZeigen needs them.
void Hauptfenster::FelderAktualisieren() {
  if (!z_.fluegelVorhanden) return;
  TitelAktualisieren();
  const Bedienfreigaben f = FreigabenAnwenden();
  // the section view follows the bar
  if (profilschnittFenster && profilschnittFenster->isVisible()) profilschnittFenster->Neuzeichnen();
  eingabe_->felderZeigen(f);
  wertezeileFeld->setText(QString::fromStdString(Wertezeile(z_, ergebnis_)));
}

// The steps build on each other: Neuberechnung(false) includes the update of the fields, and
// Neuberechnung(true) adds the calculation. With "nicht rechnen" checked, Rechnen ends up as a
// mere redraw.
void Hauptfenster::Ausfuehren(Folge folge) {
  switch (folge) {
    case Folge::Nichts:
      break;
    case Folge::Felder:
      FelderAktualisieren();
      break;
    case Folge::Balken:  // fields, and the bar drawn at its new place
    case Folge::Zeichnen:
      Neuberechnung(false);
      break;
    case Folge::Rechnen:
      Neuberechnung(true);
      break;
  }
}

void Hauptfenster::FeldVerlassen() {
  // Returns early when there is no wing; the target fields are written in either case.
  FelderAktualisieren();
  eingabe_->zielfelderSchreiben();
}

void Hauptfenster::SchalterGeklickt(Schalter s, bool gedrueckt) {
  // Switches change only what is shown, so no calculation follows. The strip and the menu entry
  // are then set from z_.anzeige, which keeps them in step whichever of the two was used.
  SchalterSetzen(z_.anzeige, s, gedrueckt);
  Neuberechnung(false);
}

void Hauptfenster::nichtRechnenHakenClick() {
  // Neither checking nor clearing the box calculates by itself; after clearing, the next
  // Neuberechnung(true) does.
  FreigabenAnwenden();
  if (nichtRechnenHaken->isChecked()) ui_->hinweis(NichtRechnenWarnung, MeldungsArt::Warnung, Knoepfe::Ok);
}

// berechnungText and fortschrittBalken stand in the middle of the chart while a calculation runs.
void Hauptfenster::AnzeigeMittig() {
  // Puts the label's lower edge on the middle line of the chart. With the chart at y 60 and 400
  // high and a label 30 high, y becomes 60 + 200 - 30 = 230. Label and chart have the same parent,
  // so their coordinates can be combined.
  berechnungText->move(berechnungText->x(),
                       grafikbereich_->y() + grafikbereich_->height() / 2 - berechnungText->height());
}

// ------------------------------------------------------------------------------------------------
// Commands of the menus and buttons.

void Hauptfenster::Neu1Click() {
  // The XFoil results belong to the wing in use so far, so they are dropped before z_ is filled
  // anew.
  XFoilErgebnisseVerwerfen();
  NeuerFluegel(z_, *ui_);
  Neuberechnung(true);
  // Tested only after the calculation; if z_.gespeichert is not set by then, the history goes on
  // as before.
  if (z_.gespeichert) neueGeschichte();
}

void Hauptfenster::Fluegelladen1Click() {
  XFoilErgebnisseVerwerfen();
  // The recalculation is handed over as a callback and runs inside the load command; nachLaden
  // follows only if that command reports success.
  if (FluegelLadenBefehl(z_, *ui_, [this] { Neuberechnung(true); })) nachLaden();
}

void Hauptfenster::Fluegelspeichern1Click() {
  FluegelSpeichern(z_, *ui_);
  nachSpeichern();
}

void Hauptfenster::Fluegelspeichernunter1Click() {
  FluegelSpeichernUnter(z_, *ui_);
  nachSpeichern();
}

void Hauptfenster::AusgabeStatik1Click() {
  AusgabeFuerStatikberechnung(z_, ergebnis_, *ui_);
}

void Hauptfenster::ProfilKoordinatenspeichern1Click() {
  // Lives on the stack: exec blocks until the dialog is closed, so the references to z_ and *ui_
  // stay valid throughout.
  Profilkoordinatenfenster dialog(z_, *ui_, this);
  dialog.exec();
}

void Hauptfenster::Werkstatt1Click() {
  Werkstattfenster dialog(z_, *ui_, einstellungsDatei_, this);
  dialog.exec();
}

// The chart as a PNG file at its size in the window.
void Hauptfenster::Grafikspeichernunter1Click() {
  const auto datei =
      ui_->dateiSpeichern("Grafik speichern unter", "PNG-Bild|*.png", z_.fluegelVerzeichnis / "Grafik.png");
  // No file chosen means the user cancelled, and nothing is written.
  if (!datei) return;
  fs::path ziel = *datei;
  // The ending is added, not replaced: "Bild.v2" becomes "Bild.v2.png", while "Bild.PNG" stays as
  // it is because the comparison ignores case.
  if (QString::fromStdString(ziel.extension().string()).toLower() != ".png") ziel += ".png";
  try {
    grafik::SpeicherePng(grafik_.bild1(), ziel);
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what(), MeldungsArt::Warnung);
  }
}

void Hauptfenster::Fluegelliste1Click() {
  // Without a list window set through setzeListenfenster the command does nothing.
  if (!listen_) return;
  listen_->show();
  listen_->raise();
  listen_->activateWindow();
}

void Hauptfenster::berechneteWerteKnopfClick() {
  // Made at the first click and then reused. Its report is built once here; afterwards
  // Neuberechnung rebuilds it, also while the window is hidden.
  if (!werte_) {
    werte_ = new Werteausgabefenster(z_, ergebnis_, *ui_, this);
    werte_->setObjectName("TForm9");
    werte_->Berichtsaufbau();
  }
  werte_->show();
  werte_->raise();
  werte_->activateWindow();
}

void Hauptfenster::profilschnittKnopfClick() {
  // Placed only at the first opening, so a position the user chooses later is kept. The strip's y
  // inside the window is added to the window's own y: 100 + 500 + 50 gives 650.
  if (!profilschnittPlatziert_) {
    profilschnittFenster->setzeOben(y() + grafikbereich_->achsenBild->mapTo(this, QPoint(0, 0)).y() + 50);
    profilschnittPlatziert_ = true;
  }
  profilschnittFenster->show();
  profilschnittFenster->raise();
  // Drawn on every opening, because FelderAktualisieren leaves the window out while it is hidden
  // and its picture may be out of date.
  profilschnittFenster->Neuzeichnen();
}

// The 3D window, made on first use so that no OpenGL object exists before; without OpenGL a message.
void Hauptfenster::ansicht3DKnopfClick() {
  if (!grafik3D) {
    std::string grund;
    // After a failure grafik3D stays null, so the next click checks again.
    if (!OpenGLVerfuegbar(grund)) {
      ui_->hinweis(grund, MeldungsArt::Warnung);
      return;
    }
    grafik3D = new Grafik3DFenster(z_, szene3D_, *ui_, this);
  }
  grafik3D->show();
  grafik3D->raise();
  grafik3D->activateWindow();
}

void Hauptfenster::MakierungsbalkenalsKreuz1Click() {
  // The action has already changed its check mark when triggered arrives, so the new state can be
  // read directly.
  z_.balkenAlsKreuz = MakierungsbalkenalsKreuz1->isChecked();
  Neuberechnung(false);
}

void Hauptfenster::OnlineHilfe1Click() {
  // HilfeZeigen reads its topic from z_ and takes no argument, so the menu commands set it first.
  z_.hilfeThema = "onlinehilfe.html";
  HilfeZeigen();
}

void Hauptfenster::Hilfethemen1Click() {
  z_.hilfeThema = "index.html";
  HilfeZeigen();
}

void Hauptfenster::HilfeZeigen() {
  // The topic is used up by the call: a second F1 finds none until something sets it again.
  const std::string thema = z_.hilfeThema;
  z_.hilfeThema.clear();
  const fs::path seite = Datenverzeichnis(z_.programmVerzeichnis) / "HTML_Hilfe" / thema;
  // With the error code is_regular_file does not throw; an unreadable path simply counts as not
  // found. The test for an empty topic comes first, since the path would then name only the help
  // directory.
  std::error_code fehler;
  if (thema.empty() || !fs::is_regular_file(seite, fehler)) {
    ui_->hinweis("Help not found !!");
    return;
  }
  urlOeffnen(QUrl::fromLocalFile(QString::fromStdString(seite.string())));
}

// ------------------------------------------------------------------------------------------------
void Hauptfenster::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    HilfeZeigen();
    return;
  }
  // All other keys go to the base class, so its own handling is kept.
  QMainWindow::keyPressEvent(e);
}

void Hauptfenster::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored; only showing by the program brings the display up to date here.
  if (!e->spontaneous()) Neuberechnung(false);
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
  // scratch files of the XFoil coupling
  XFoilResteLoeschen(Arbeitsordner(z_.programmVerzeichnis));
  // If the user does not let the changes be settled, the close is refused and the window stays
  // open. The settings are therefore written only after this test.
  if (!AenderungenSichern(z_, *ui_, 6)) {
    e->ignore();
    return;
  }
  EinstellungenSchreiben();
  // The list window is a separate window and would otherwise remain on the screen after the main
  // window has closed.
  if (listen_) listen_->hide();
  e->accept();
}

}  // namespace skavio::app

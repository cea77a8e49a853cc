#include "app/Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/Arbeitsordner.h"
#include "app/Bildflaeche.h"
#include "analysis/Fluegelberechnung.h"
#include "app/Feldwerte.h"
#include "wing/Fluegeldatei.h"
#include "app/Profilkoordinaten_speichern.h"
#include "app/Werteausgabefenster.h"
#include "app/Fluegellistenfenster.h"
#include "app/Grafik_3D.h"
#include "app/Profilschnittfenster.h"
#include "app/QtInteraktion.h"
#include "app/Symbole.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "graphics/Bildexport.h"
#include "wing/Einstellungen.h"
#include "wing/NeuerFluegel.h"

namespace skavio::app {

namespace fs = std::filesystem;

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}
QString komma(float x) {
  return q(KommaText(x));
}

// Cell as the fields show it: a number with KommaText, anything else as it stands.
QString zellText(const Zelltabelle& t, int spalte, int zeile) {
  if (auto w = ZellWert(t, spalte, zeile)) return komma(*w);
  return q(t.zelle(spalte, zeile));
}

const char* const Spannbedingungen[6] = {
    "Ansetzen / Abschneiden", "Nasenwinkel erhalten",           "t/4 Winkel erhalten",
    "Endwinkel erhalten",     "X-Koordinaten & Tiefe erhalten", "Varia"};
const char* const Loeschbedingungen[3] = {"linke Kl. übernehmen", "rechte Kl übernehmen",
                                          "beide Kl. löschen"};
const char* const Oberflaechen[4] = {"Sauberer Flügel", "Verschmutzter Flügel", "Leichte Vereisung",
                                     "Starke Vereisung"};
const char* const NichtRechnenWarnung =
    "Diese Funktion ist noch nicht komplett eingebunden,\rbitte wirklich nur zur Dateneingabe einsetzen!\r"
    "(ansonsten kann es zu Falschrechnungen etc. kommen)";

struct Knopfbeschreibung {
  int nr;
  const char* beschriftung;  // caption, empty for a picture
  const char* hinweis;
  bool umschalter;  // two-state button
};

const Knopfbeschreibung Schaltknoepfe[] = {
    {1, "", "Flügel darstellen", true},
    {2, "XC", "Geometrischen Neutralpunkt einzeichnen", true},
    {3, "XE", "Elliptischen Neutralpunkt einzeichnen", true},
    {4, "XN", "Aerodynamischen Neutralpunkt einzeichnen", true},
    {5, "XD", "Druckpunkt einzeichnen", true},
    {10, "", "Anzeige der Drehrichtungen", true},
    {19, "", "Wirbel (Berechnungsstützstellen) einblenden", true},
    {17, "xd", "Örtliche Druckpunkte einzeichnen", true},
    {6, "", "RE-Zahl-Verteilung darstellen", true},
    {7, "", "Zirkulations-Verteilung Gamma darstellen", true},
    {8, "", "Zirkulationsvorgabe darstellen", true},
    {9, "", "Zirkulationsvorgabe definieren", false},
    {11, "", "ca-Verteilung darstellen", true},
    {13, "", "Nickmomentverteilung Mü darstellen", true},
    {14, "", "Verteilung der Induzierten Anstellwinkel ai in Grad", true},
    {12, "", "Verteilung der Induzierten Widerstände darstellen", true},
    {15, "", "Verteilung der Profilwiderstände darstellen", true},
    {16, "", "Verteilung des Gesamtwiderstandes darstellen", true},
    {24, "Re", "Re-Zahl-Achse einblenden", true},
    {25, "Gamma", "Gamma-Achse einblenden", true},
    {27, "ca", "ca-Achse einblenden", true},
    {28, "mü", "Achse für des Nickmoment mü einblenden", true},
    {29, "ai", "ai-Achse eiblenden", true},
    {30, "cw", "cw-Achse einblenden", true},
    {20, "", "Profilschnitt", false},
    {31, "3D", "3D-Ansicht des Flügels", false},
};

// Toggles of which at most one is pressed.
const int WiderstandsGruppe[] = {12, 15, 16};
const int AchsenGruppe[] = {24, 25, 27, 28, 29, 30};

QLineEdit* zahlenfeld(const char* name, const QString& hinweis = {}, int breite = 72) {
  auto* e = new QLineEdit;
  e->setObjectName(name);
  e->setFixedWidth(breite);
  if (!hinweis.isEmpty()) e->setToolTip(hinweis);
  return e;
}

QPushButton* knopf(const char* name, const QString& text, int breite = 0) {
  auto* b = new QPushButton(text);
  b->setObjectName(name);
  if (breite > 0) b->setFixedWidth(breite);
  b->setAutoDefault(false);
  return b;
}

QComboBox* auswahl(const char* name, const QStringList& eintraege, bool editierbar, int breite = 0) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->addItems(eintraege);
  c->setEditable(editierbar);
  if (editierbar) c->setInsertPolicy(QComboBox::NoInsert);
  if (breite > 0) c->setFixedWidth(breite);
  return c;
}

QGroupBox* gruppe(const QString& titel, const char* hilfe) {
  auto* g = new QGroupBox(titel);
  g->setProperty("hilfeThema", QString::fromLatin1(hilfe));
  return g;
}

QStringList prozentliste() {
  return {"0", "25", "50", "75", "100"};
}

}  // namespace

// ------------------------------------------------------------------------------------------------
TForm1::TForm1(Interaktion* ui, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  if (ui) {
    ui_ = ui;
  } else {
    eigeneUi_ = std::make_unique<QtInteraktion>(this);
    ui_ = eigeneUi_.get();
  }
  urlOeffnen = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

  auto* mitte = new QWidget;
  mitte->setObjectName("Hintergrund");
  mitte->setProperty("hilfeThema", QStringLiteral("index.html"));
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(4, 2, 4, 4);
  spalte->setSpacing(3);

  menuesAnlegen();
  spalte->addWidget(schaltleisteAnlegen());

  // chart: Image1 with the 16-pixel strip Image2 under it
  ScrollBox1 = new QFrame;
  ScrollBox1->setObjectName("ScrollBox1");
  static_cast<QFrame*>(ScrollBox1)->setFrameShape(QFrame::StyledPanel);
  ScrollBox1->setProperty("hilfeThema", QStringLiteral("index.html"));
  ScrollBox1->setMinimumHeight(220);
  Image1 = new Bildflaeche(ScrollBox1);
  Image1->setObjectName("Image1");
  Image1->setProperty("hilfeThema", QStringLiteral("index.html"));
  Image2 = new Bildflaeche(ScrollBox1);
  Image2->setObjectName("Image2");
  Image2->setToolTip(QStringLiteral("Position der Werte-Achse"));
  Image2->setProperty("hilfeThema", QStringLiteral("index.html"));
  spalte->addWidget(ScrollBox1, 1);

  // value line, with the calculation switch and the computed values beside it
  auto* wertzeile = new QHBoxLayout;
  wertzeile->setSpacing(8);
  Edit2 = new QLineEdit;
  Edit2->setObjectName("Edit2");
  Edit2->setReadOnly(true);
  Edit2->setToolTip(QStringLiteral("Werte an der Balkenposition"));
  wertzeile->addWidget(Edit2, 1);
  CheckBox2 = new QCheckBox(QStringLiteral("nicht rechnen"));
  CheckBox2->setObjectName("CheckBox2");
  CheckBox2->setToolTip(QStringLiteral("Flügel während der Dateneingabe nicht berechnen"));
  wertzeile->addWidget(CheckBox2);
  Button8 = knopf("Button8", QStringLiteral("Berechnete Werte"));
  Button8->setProperty("hilfeThema", QStringLiteral("berechnete_werte.html"));
  wertzeile->addWidget(Button8);
  spalte->addLayout(wertzeile);

  spalte->addWidget(eingabebereichAnlegen());
  setCentralWidget(mitte);

  // busy display of the calculation, over the chart
  Label10 = new QLabel(QStringLiteral("Flügel wird berechnet!"), mitte);
  Label10->setObjectName("Label10");
  QFont f = Label10->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  Label10->setFont(f);
  Label10->setAutoFillBackground(true);
  Label10->adjustSize();
  Label10->move(0, 160);
  Label10->hide();
  ProgressBar1 = new QProgressBar(mitte);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();
  if (eigeneUi_) eigeneUi_->setzeFortschrittsanzeige(Label10, ProgressBar1);

  // the wing-file line buffer and the hidden group of the original layout
  ListBox1 = new QListWidget(mitte);
  ListBox1->setObjectName("ListBox1");
  ListBox1->hide();

  Form13 = new TForm13(z_, ergebnis_, this);

  verbindungenAnlegen();
  FormCreate();
  freischalten(SpeedButton[20]);
  freischalten(SpeedButton[31]);

  // Every control reports the mouse (help topic), F1, leaving a field and clicks into target fields.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  dialogeAnlegen();
  bearbeitungAnschliessen();

  QSize groesse(1280, 800);
  if (QScreen* bildschirm = QGuiApplication::primaryScreen())
    groesse = groesse.boundedTo(bildschirm->availableGeometry().size());
  resize(groesse);
}

TForm1::~TForm1() = default;

// ------------------------------------------------------------------------------------------------
void TForm1::menuesAnlegen() {
  auto aktion = [this](QMenu* m, const char* name, const QString& text) {
    QAction* a = m->addAction(text);
    a->setObjectName(name);
    return a;
  };
  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  Neu1 = aktion(datei, "Neu1", QStringLiteral("Neuer Flügel"));
  Fluegelladen1 = aktion(datei, "Fluegelladen1", QStringLiteral("Flügel laden"));
  Fluegelspeichern1 = aktion(datei, "Fluegelspeichern1", QStringLiteral("Flügel speichern"));
  Fluegelspeichernunter1 = aktion(datei, "Fluegelspeichernunter1", QStringLiteral("Flügel speichern unter"));
  datei->addSeparator();
  ProfilKoordinatenspeichern1 =
      aktion(datei, "ProfilKoordinatenspeichern1",
             QStringLiteral("Profil-Koordinaten des aktuellen Flügels speichern unter"));
  Grafikspeichernunter1 = aktion(datei, "Grafikspeichernunter1", QStringLiteral("Grafik speichern unter ..."));
  AusgabeStatik1 = aktion(datei, "AusgabeStatik1", QStringLiteral("Ausgabe für Statikberechnung ..."));
  datei->addSeparator();
  Programmbeenden1 = aktion(datei, "Programmbeenden1", QStringLiteral("Programm beenden"));

  QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
  Fluegelliste1 = aktion(bearbeiten, "Fluegelliste1", QStringLiteral("Flügelliste"));
  ZirkulationsVorgabedefinieren1 =
      aktion(bearbeiten, "ZirkulationsVorgabedefinieren1", QStringLiteral("Zirkulations-Vorgabe definieren"));

  QMenu* zubehoer = menuBar()->addMenu(QStringLiteral("Zubehör"));
  EinzelneProfilePolarenberechnen1 = aktion(zubehoer, "EinzelneProfilePolarenberechnen1",
                                            QStringLiteral("Einzelne Profile-Polare(n) berechnen"));

  QMenu* einstellungen = menuBar()->addMenu(QStringLiteral("Einstellungen"));
  Verzeichnisse1 = aktion(einstellungen, "Verzeichnisse1", QStringLiteral("Verzeichnisse"));
  KlappenGruppenfarbezuordnen1 =
      aktion(einstellungen, "KlappenGruppenfarbezuordnen1", QStringLiteral("Klappen-Gruppenfarbe zuordnen"));
  MakierungsbalkenalsKreuz1 =
      aktion(einstellungen, "MakierungsbalkenalsKreuz1", QStringLiteral("Markierungsbalken als Kreuz"));
  MakierungsbalkenalsKreuz1->setCheckable(true);

  QMenu* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
  OnlineHilfe1 = aktion(hilfe, "OnlineHilfe1", QStringLiteral("Online Hilfe"));
  Hilfethemen1 = aktion(hilfe, "Hilfethemen1", QStringLiteral("Hilfethemen"));
  hilfe->addSeparator();
  Information1 = aktion(hilfe, "Information1", QStringLiteral("Information"));
}

QWidget* TForm1::schaltleisteAnlegen() {
  auto* leiste = new QWidget;
  leiste->setObjectName("Schaltleiste");
  leiste->setProperty("hilfeThema", QStringLiteral("grafik_schaltbuttons.html"));
  auto* reihe = new QHBoxLayout(leiste);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(2);

  auto trenner = [&] {
    auto* linie = new QFrame;
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    reihe->addSpacing(4);
    reihe->addWidget(linie);
    reihe->addSpacing(4);
  };
  for (const auto& k : Schaltknoepfe) {
    if (k.nr == 2 || k.nr == 19 || k.nr == 6 || k.nr == 24 || k.nr == 20) trenner();
    auto* b = new QToolButton;
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(k.nr));
    b->setToolTip(QString::fromUtf8(k.hinweis));
    b->setCheckable(k.umschalter);
    b->setAutoRaise(true);
    b->setFixedHeight(SymbolHoehe + 8);
    QIcon bild = SchaltSymbol(k.nr);
    if (bild.isNull()) {
      b->setText(QString::fromUtf8(k.beschriftung));
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
      QFont f = b->font();
      f.setBold(true);
      b->setFont(f);
    } else {
      b->setMinimumWidth(SymbolBreite + 8);
      b->setIcon(bild);
      b->setIconSize(QSize(SymbolBreite, SymbolHoehe));
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    b->setEnabled(false);
    if (k.nr == 20) b->setProperty("hilfeThema", QStringLiteral("ansichten_profilschnitt.html"));
    SpeedButton[k.nr] = b;
    reihe->addWidget(b);
  }
  reihe->addStretch(1);

  // Hidden group of the original layout: dihedral input and its buttons; no command shows it.
  GroupBox17 = new QGroupBox(QStringLiteral("V-Form in Grad"), leiste);
  GroupBox17->setObjectName("GroupBox17");
  auto* v = new QHBoxLayout(GroupBox17);
  Edit12 = zahlenfeld("Edit12");
  ComboBox7 = auswahl("ComboBox7", prozentliste(), true, 60);
  v->addWidget(Edit12);
  v->addWidget(ComboBox7);
  const std::pair<int, const char*> versteckt[] = {
      {18, "Bl-W"}, {21, "Feinrechnung"}, {22, ""}, {23, ""}, {26, ""}};
  for (auto [nr, text] : versteckt) {
    auto* b = new QToolButton;
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(nr));
    b->setText(QString::fromUtf8(text));
    b->setCheckable(nr == 18);
    b->setEnabled(false);
    v->addWidget(b);
    SpeedButton[nr] = b;
  }
  SpeedButton[18]->setToolTip(QStringLiteral("Blasenwarnung und Totalablösung darstellen"));
  GroupBox17->hide();
  return leiste;
}

QWidget* TForm1::eingabebereichAnlegen() {
  auto* panel = new QWidget;
  panel->setObjectName("Eingabebereich");
  panel->setProperty("hilfeThema", QStringLiteral("index.html"));
  auto* reihe = new QHBoxLayout(panel);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(4);

  auto neueSpalte = [&] {
    auto* s = new QVBoxLayout;
    s->setSpacing(3);
    reihe->addLayout(s);
    return s;
  };
  auto raster = [](QGroupBox* g) {
    auto* l = new QGridLayout(g);
    l->setContentsMargins(5, 4, 5, 4);
    l->setHorizontalSpacing(4);
    l->setVerticalSpacing(3);
    return l;
  };
  auto beschriftung = [this](const QString& text, QWidget* feld) {
    auto* l = new QLabel(text);
    begleiter(feld, l);
    return l;
  };

  // --- column 1: bar position, x, input mode
  QVBoxLayout* s1 = neueSpalte();
  {
    QGroupBox* g = gruppe(QStringLiteral("Balkenpos. Y"), "balkenposition.html");
    QGridLayout* l = raster(g);
    Edit6 = zahlenfeld("Edit6", QStringLiteral("Balkenpos. Y"), 100);
    l->addWidget(Edit6, 0, 0);
    Button1 = knopf("Button1", "<", 25);
    Button2 = knopf("Button2", ">", 25);
    Button3 = knopf("Button3", "-", 25);
    Button4 = knopf("Button4", "+", 25);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(3);
    for (QPushButton* k : {Button1, Button2, Button3, Button4}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe, 1, 0);
    s1->addWidget(g);
  }
  {
    QGroupBox* g = gruppe(QStringLiteral("X-Koordinate"), "x_koordinate.html");
    QGridLayout* l = raster(g);
    Edit10 = zahlenfeld("Edit10", QStringLiteral("X-Koordinate"), 100);
    l->addWidget(Edit10, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("m")), 0, 1);
    s1->addWidget(g);
  }
  {
    QGroupBox* g = gruppe(QStringLiteral("Eingaben"), "symmetrie.html");
    QGridLayout* l = raster(g);
    ComboBox9 = auswahl("ComboBox9", {"symmetrisch", "asymmetrisch"}, false);
    l->addWidget(ComboBox9, 0, 0);
    s1->addWidget(g);
  }
  s1->addStretch(1);

  // --- column 2: chord, twist, pivot, airfoil
  QVBoxLayout* s2 = neueSpalte();
  {
    QGroupBox* g = gruppe(QStringLiteral("Tiefe (m)"), "fluegeltiefen.html");
    QGridLayout* l = raster(g);
    Edit7 = zahlenfeld("Edit7", QStringLiteral("Tiefe (m)"));
    ComboBox3 = auswahl("ComboBox3", prozentliste(), true, 62);
    l->addWidget(Edit7, 0, 0, 1, 3);
    l->addWidget(beschriftung(QStringLiteral("Bezug"), ComboBox3), 1, 0);
    l->addWidget(ComboBox3, 1, 1);
    l->addWidget(beschriftung(QStringLiteral("%"), ComboBox3), 1, 2);
    s2->addWidget(g);
  }
  {
    QGroupBox* g = gruppe(QStringLiteral("Verwindung (Grad)"), "verwindungswinkel.html");
    QGridLayout* l = raster(g);
    Edit13 = zahlenfeld("Edit13", QStringLiteral("Verwindung (Grad)"));
    ComboBox4 = auswahl("ComboBox4", prozentliste(), true, 62);
    l->addWidget(Edit13, 0, 0, 1, 3);
    l->addWidget(beschriftung(QStringLiteral("Rücklage"), ComboBox4), 1, 0);
    l->addWidget(ComboBox4, 1, 1);
    l->addWidget(beschriftung(QStringLiteral("%"), ComboBox4), 1, 2);
    Button9 = knopf("Button9", QStringLiteral("Profil"));
    Button9->setProperty("hilfeThema", QStringLiteral("profil.html"));
    Edit18 = new QLineEdit;
    Edit18->setObjectName("Edit18");
    Edit18->setReadOnly(true);
    Edit18->setMinimumWidth(90);
    Edit18->setToolTip(QStringLiteral("Profil der Knickstelle"));
    Edit18->setProperty("hilfeThema", QStringLiteral("profil.html"));
    l->addWidget(Button9, 2, 0, 1, 3, Qt::AlignLeft);
    l->addWidget(Edit18, 3, 0, 1, 3);
    s2->addWidget(g);
  }
  s2->addStretch(1);

  // --- column 3: sweep, kink station
  QVBoxLayout* s3 = neueSpalte();
  {
    QGroupBox* g = gruppe(QStringLiteral("Pfeilwinkel (Grad)"), "pfeilwinkel.html");
    QGridLayout* l = raster(g);
    Edit9 = zahlenfeld("Edit9", QStringLiteral("Pfeilwinkel links"), 60);
    Edit14 = zahlenfeld("Edit14", QStringLiteral("Pfeilwinkel rechts"), 60);
    ComboBox5 = auswahl("ComboBox5", prozentliste(), true, 62);
    l->addWidget(beschriftung(QStringLiteral("links"), Edit9), 0, 0);
    l->addWidget(beschriftung(QStringLiteral("rechts"), Edit14), 0, 1);
    l->addWidget(Edit9, 1, 0);
    l->addWidget(Edit14, 1, 1);
    auto* bei = new QHBoxLayout;
    bei->setSpacing(4);
    bei->addWidget(beschriftung(QStringLiteral("bei"), ComboBox5));
    bei->addWidget(ComboBox5);
    bei->addWidget(beschriftung(QStringLiteral("%"), ComboBox5));
    bei->addStretch(1);
    l->addLayout(bei, 2, 0, 1, 2);
    s3->addWidget(g);
  }
  {
    QGroupBox* g = gruppe(QStringLiteral("Knickstelle"), "knickstelle.html");
    QGridLayout* l = raster(g);
    Button5 = knopf("Button5", QStringLiteral("setzen"), 64);
    button6 = knopf("button6", QStringLiteral("löschen"), 64);
    ComboBox2 = auswahl("ComboBox2", {}, false);
    for (const char* b : Loeschbedingungen) ComboBox2->addItem(QString::fromUtf8(b));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(3);
    knoepfe->addWidget(Button5);
    knoepfe->addWidget(button6);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe, 0, 0, 1, 2);
    l->addWidget(beschriftung(QStringLiteral("Bedingung"), ComboBox2), 1, 0, 1, 2);
    l->addWidget(ComboBox2, 2, 0, 1, 2);
    begleiter(button6, ComboBox2);
    s3->addWidget(g);
  }
  s3->addStretch(1);

  // --- column 4: span, number of stations, surface
  QVBoxLayout* s4 = neueSpalte();
  {
    QGroupBox* g = gruppe(QStringLiteral("Spannweite (m)"), "spannweite.html");
    QGridLayout* l = raster(g);
    Edit1 = zahlenfeld("Edit1", QStringLiteral("Spannweite (m)"));
    ComboBox1 = auswahl("ComboBox1", {}, false);
    for (const char* b : Spannbedingungen) ComboBox1->addItem(QString::fromUtf8(b));
    CheckBox4 = new QCheckBox(QStringLiteral("Flächeninhalt erhalten"));
    CheckBox4->setObjectName("CheckBox4");
    l->addWidget(Edit1, 0, 0);
    l->addWidget(beschriftung(QStringLiteral("Bedingung"), ComboBox1), 1, 0);
    l->addWidget(ComboBox1, 2, 0);
    l->addWidget(CheckBox4, 3, 0);
    s4->addWidget(g);
  }
  {
    QGroupBox* g = gruppe(QStringLiteral("Wirbelzahl"), "wirbelzahl.html");
    QGridLayout* l = raster(g);
    ComboBox6 = auswahl("ComboBox6", {"7", "15", "31", "63", "127"}, true, 66);
    ComboBox6->setProperty("hilfeThema", QStringLiteral("wirbelzahl.html"));
    ComboBox6->setToolTip(QStringLiteral("Wirbelzahl"));
    l->addWidget(ComboBox6, 0, 0, Qt::AlignLeft);
    s4->addWidget(g);
    QGroupBox* o = gruppe(QStringLiteral("Oberfläche"), "oberflaechenbeschaffenheit.html");
    QGridLayout* lo = raster(o);
    ComboBox8 = auswahl("ComboBox8", {}, false);
    for (const char* b : Oberflaechen) ComboBox8->addItem(QString::fromUtf8(b));
    lo->addWidget(ComboBox8, 0, 0);
    s4->addWidget(o);
  }
  s4->addStretch(1);

  // --- column 5: flaps
  QVBoxLayout* s5 = neueSpalte();
  {
    QGroupBox* g = gruppe(QStringLiteral("Klappe"), "klappen.html");
    QGridLayout* l = raster(g);
    Edit27 = zahlenfeld("Edit27", QStringLiteral("Nr."), 56);
    Edit28 = zahlenfeld("Edit28", QStringLiteral("Tiefe-L [%]"), 56);
    Edit29 = zahlenfeld("Edit29", QStringLiteral("Tiefe-R [%]"), 56);
    Edit8 = zahlenfeld("Edit8", QStringLiteral("Gruppe"), 56);
    Edit30 = zahlenfeld("Edit30", QStringLiteral("Ausschlag"), 56);
    Button11 = knopf("Button11", "w", 25);
    Button11->setToolTip(QStringLiteral("Klappen-Gruppenfarbe wählen"));
    l->addWidget(beschriftung(QStringLiteral("Nr."), Edit27), 0, 0);
    l->addWidget(Edit27, 0, 1);
    l->addWidget(beschriftung(QStringLiteral("Tiefe-L [%]"), Edit28), 1, 0);
    l->addWidget(Edit28, 1, 1);
    l->addWidget(beschriftung(QStringLiteral("Tiefe-R [%]"), Edit29), 2, 0);
    l->addWidget(Edit29, 2, 1);
    l->addWidget(beschriftung(QStringLiteral("Gruppe"), Edit8), 3, 0);
    l->addWidget(Edit8, 3, 1);
    l->addWidget(Button11, 3, 2);
    l->addWidget(beschriftung(QStringLiteral("Ausschlag"), Edit30), 4, 0);
    l->addWidget(Edit30, 4, 1);
    l->addWidget(beschriftung(QStringLiteral("Grad"), Edit30), 4, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(3);
    Button7 = knopf("Button7", "<", 25);
    Button10 = knopf("Button10", ">", 25);
    Button12 = knopf("Button12", QStringLiteral("setzen"), 60);
    Button13 = knopf("Button13", QStringLiteral("löschen"), 60);
    knoepfe->addWidget(Button7);
    knoepfe->addWidget(Button10);
    knoepfe->addWidget(Button12);
    knoepfe->addWidget(Button13);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe, 5, 0, 1, 3);
    s5->addWidget(g);
  }
  {
    QGroupBox* g = gruppe(QStringLiteral("Profilwiderstand"), "profilwiderstand_fluegel.html");
    QGridLayout* l = raster(g);
    Button14 = knopf("Button14", QStringLiteral("manuell"), 70);
    CheckBox1 = new QCheckBox(QStringLiteral("automatisch"));
    CheckBox1->setObjectName("CheckBox1");
    CheckBox3 = new QCheckBox(QStringLiteral("mit Blasenber."));
    CheckBox3->setObjectName("CheckBox3");
    CheckBox3->setChecked(true);
    l->addWidget(Button14, 0, 0);
    l->addWidget(CheckBox1, 0, 1);
    l->addWidget(CheckBox3, 1, 0, 1, 2);
    s5->addWidget(g);
  }
  s5->addStretch(1);

  // --- column 6: design target
  QVBoxLayout* s6 = neueSpalte();
  {
    QGroupBox* g = gruppe(QStringLiteral("Auslegungseinstellungen"), "auslegungseinstellungen.html");
    QGridLayout* l = raster(g);
    auto ziel = [&](int zeile, QRadioButton*& rb, const char* rbName, QLineEdit*& e, const char* eName,
                    const QString& text) {
      rb = new QRadioButton(text);
      rb->setObjectName(rbName);
      e = zahlenfeld(eName, text, 64);
      l->addWidget(rb, zeile, 0);
      l->addWidget(e, zeile, 1);
      zielfelder_[e] = rb;
    };
    ziel(0, RadioButton1, "RadioButton1", Edit35, "Edit35", QStringLiteral("Flügel-Anstellwinkel in Grad"));
    ziel(1, RadioButton2, "RadioButton2", Edit3, "Edit3", QStringLiteral("CA"));
    ziel(2, RadioButton3, "RadioButton3", Edit4, "Edit4", QStringLiteral("Stabilitätsmaß in % von lu"));
    ziel(3, RadioButton6, "RadioButton6", Edit5, "Edit5", QStringLiteral("Schwerpunktrücklage in m"));
    ziel(4, RadioButton7, "RadioButton7", Edit11, "Edit11", QStringLiteral("Geschwindigkeit in m/s"));
    RadioButton1->setChecked(true);
    s6->addWidget(g);
  }
  {
    auto* zeile = new QHBoxLayout;
    QGroupBox* m = gruppe(QStringLiteral("Masse"), "masse.html");
    QGridLayout* lm = raster(m);
    Edit22 = zahlenfeld("Edit22", QStringLiteral("Masse"));
    lm->addWidget(Edit22, 0, 0);
    lm->addWidget(beschriftung(QStringLiteral("kg"), Edit22), 0, 1);
    zeile->addWidget(m);
    QGroupBox* h = gruppe(QStringLiteral("Flughöhe"), "flughoehe.html");
    QGridLayout* lh = raster(h);
    Edit17 = zahlenfeld("Edit17", QStringLiteral("Flughöhe"));
    lh->addWidget(Edit17, 0, 0);
    lh->addWidget(beschriftung(QStringLiteral("m"), Edit17), 0, 1);
    zeile->addWidget(h);
    s6->addLayout(zeile);
  }
  s6->addStretch(1);
  return panel;
}

void TForm1::verbindungenAnlegen() {
  connect(Neu1, &QAction::triggered, this, &TForm1::Neu1Click);
  connect(Programmbeenden1, &QAction::triggered, this, &TForm1::close);
  connect(Fluegelliste1, &QAction::triggered, this, &TForm1::Fluegelliste1Click);
  connect(Fluegelladen1, &QAction::triggered, this, &TForm1::Fluegelladen1Click);
  connect(Fluegelspeichern1, &QAction::triggered, this, &TForm1::Fluegelspeichern1Click);
  connect(Fluegelspeichernunter1, &QAction::triggered, this, &TForm1::Fluegelspeichernunter1Click);
  connect(AusgabeStatik1, &QAction::triggered, this, &TForm1::AusgabeStatik1Click);
  connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
  connect(ProfilKoordinatenspeichern1, &QAction::triggered, this, &TForm1::ProfilKoordinatenspeichern1Click);
  connect(MakierungsbalkenalsKreuz1, &QAction::triggered, this, &TForm1::MakierungsbalkenalsKreuz1Click);
  connect(OnlineHilfe1, &QAction::triggered, this, &TForm1::OnlineHilfe1Click);
  connect(Hilfethemen1, &QAction::triggered, this, &TForm1::Hilfethemen1Click);
  connect(Grafikspeichernunter1, &QAction::triggered, this, &TForm1::Grafikspeichernunter1Click);
  connect(SpeedButton[20], &QToolButton::clicked, this, &TForm1::SpeedButton20Click);
  connect(SpeedButton[31], &QToolButton::clicked, this, &TForm1::SpeedButton31Click);
  connect(Image1, &Bildflaeche::mausGedrueckt, this, &TForm1::Image1MouseDown);
  connect(Image1, &Bildflaeche::mausBewegt, this, &TForm1::Image1MouseMove);
  connect(Image1, &Bildflaeche::mausLosgelassen, this, &TForm1::Image1MouseUp);
  connect(Image2, &Bildflaeche::mausGedrueckt, this, &TForm1::Image2MouseDown);
  connect(Image2, &Bildflaeche::mausBewegt, this, &TForm1::Image2MouseMove);
  connect(Image2, &Bildflaeche::mausLosgelassen, this, &TForm1::Image2MouseUp);

  connect(Edit35, &QLineEdit::returnPressed, this, &TForm1::Edit35Bestaetigt);
  connect(Edit3, &QLineEdit::returnPressed, this, &TForm1::Edit3Bestaetigt);
  connect(Edit4, &QLineEdit::returnPressed, this, &TForm1::Edit4Bestaetigt);
  connect(Edit5, &QLineEdit::returnPressed, this, &TForm1::Edit5Bestaetigt);
  connect(Edit11, &QLineEdit::returnPressed, this, &TForm1::Edit11Bestaetigt);
  connect(Edit22, &QLineEdit::returnPressed, this, &TForm1::Edit22Bestaetigt);
  connect(Edit17, &QLineEdit::returnPressed, this, &TForm1::Edit17Bestaetigt);
  connect(ComboBox6, &QComboBox::activated, this, [this](int) { ComboBox6Bestaetigt(); });

  connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
  connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);
  connect(CheckBox4, &QCheckBox::clicked, this, &TForm1::CheckBox4Click);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) { z_.loeschBedingung = i; });
  connect(ComboBox8, &QComboBox::currentIndexChanged, this, [this](int i) { z_.oberflaeche = i; });
  connect(ComboBox9, &QComboBox::currentIndexChanged, this, [this](int i) { z_.symmetrisch = i == 0; });

  const std::pair<QRadioButton*, Auslegungsziel> ziele[] = {{RadioButton1, Auslegungsziel::Anstellwinkel},
                                                            {RadioButton2, Auslegungsziel::CA},
                                                            {RadioButton3, Auslegungsziel::Stabilitaetsmass},
                                                            {RadioButton6, Auslegungsziel::Schwerpunkt},
                                                            {RadioButton7, Auslegungsziel::Geschwindigkeit}};
  for (auto [rb, ziel] : ziele)
    connect(rb, &QRadioButton::toggled, this, [this, ziel](bool an) {
      if (an) z_.ziel = ziel;
    });

  for (int nr = 1; nr < 32; ++nr) {
    QToolButton* b = SpeedButton[nr];
    if (!b || !b->isCheckable() || nr == 18) continue;
    connect(b, &QToolButton::clicked, this,
            [this, nr](bool gedrueckt) { SchaltknopfGeklickt(nr, gedrueckt); });
  }
  connect(SpeedButton[18], &QToolButton::clicked, this, [this](bool gedrueckt) {
    z_.anzeige[18] = gedrueckt;
    Neuberechnung(false);
  });

  // Enter confirms, leaving restores: the fields that show the model
  // clang-format off
  QWidget* const wiederherstellbar[] = {
      Edit1, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit13, Edit14, Edit17,
      Edit18, Edit22, Edit28, Edit29, Edit30, Edit35, ComboBox4, ComboBox4->lineEdit(), ComboBox6,
      ComboBox6->lineEdit()};
  // clang-format on
  for (QWidget* w : wiederherstellbar) wiederherstellen_.insert(w);
}

// ------------------------------------------------------------------------------------------------
void TForm1::FormCreate() {
  FensterTitel("");
  z_.programmVerzeichnis = fs::path(QCoreApplication::applicationDirPath().toStdString());
  z_.balkenPosition = 0.0f;

  for (QLineEdit* e :
       {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8,  Edit9,  Edit10, Edit11,
        Edit12, Edit13, Edit14, Edit17, Edit18, Edit22, Edit27, Edit28, Edit29, Edit30, Edit35})
    e->clear();
  ComboBox9->setCurrentIndex(0);
  ComboBox1->setCurrentIndex(5);
  ComboBox2->setCurrentIndex(2);
  ComboBox6->setCurrentIndex(1);
  ComboBox8->setCurrentIndex(0);
  einstellungsDatei_.oeffnen(ProgrammorteBestimmen(z_.programmVerzeichnis).einstellungsDatei);
  BalkenAlsKreuzLesen(einstellungsDatei_, z_);
  MakierungsbalkenalsKreuz1->setChecked(z_.balkenAlsKreuz);

  // Until a wing exists only the number of stations, the new wing and the help react.
  // clang-format off
  QObject* const ohneFluegel[] = {
      Edit1, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit13, Edit14, Edit17,
      Edit18, Edit22, Edit27, Edit28, Edit29, Edit30, Edit35, ComboBox1, ComboBox2, ComboBox3, ComboBox4,
      ComboBox5, ComboBox8, ComboBox9, CheckBox1, CheckBox2, CheckBox3, CheckBox4, Button1, Button2,
      Button3, Button4, Button5, button6, Button7, Button8, Button9, Button10, Button11, Button12,
      Button13, Button14, RadioButton1, RadioButton2, RadioButton3, RadioButton6, RadioButton7,
      Fluegelliste1, ZirkulationsVorgabedefinieren1, Fluegelspeichern1, Fluegelspeichernunter1,
      ProfilKoordinatenspeichern1, Grafikspeichernunter1, AusgabeStatik1};
  // clang-format on
  for (QObject* o : ohneFluegel) frei(o, false);

  // Windows and calculations of later stages: present, but disabled until they exist.
  // clang-format off
  QObject* const kommtSpaeter[] = {
            ZirkulationsVorgabedefinieren1, EinzelneProfilePolarenberechnen1, Verzeichnisse1,
      KlappenGruppenfarbezuordnen1, Information1, Button9, Button11, Button14, CheckBox1,
      CheckBox3, SpeedButton[9], SpeedButton[20], SpeedButton[31]};
  // clang-format on
  for (QObject* o : kommtSpaeter) {
    spaeter_.insert(o);
    frei(o, false);
  }
}

void TForm1::frei(QObject* o, bool an) {
  if (!o) return;
  const bool wirklich = an && !spaeter_.contains(o);
  if (auto* a = qobject_cast<QAction*>(o)) {
    a->setEnabled(wirklich);
    return;
  }
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return;
  w->setEnabled(wirklich);
  for (QWidget* b : begleiter_.value(w)) b->setEnabled(wirklich);
}

void TForm1::freischalten(QObject* o) {
  spaeter_.remove(o);
}

void TForm1::FensterTitel(const std::string& name) {
  setWindowTitle(QString::fromUtf8(TitelPrefix) + q(name));
}

// ------------------------------------------------------------------------------------------------
void TForm1::Neuberechnung(bool berechnen) {
  if (berechnen && !CheckBox2->isChecked()) {
    z_.profilwiderstaendeVorhanden = false;
    ergebnis_.profilwiderstaendeVorhanden = false;
    if (z_.fluegelVorhanden) {
      SpannweiteAusTabelle(z_);
      BerechnungsfreigabenSetzen();
      Fluegelberechnung();
      GrafikGroesseAngleichen();
      grafik_.NeuerMassstab(z_);
      ZielfelderSchreiben();
      if (werte_) werte_->Berichtsaufbau();
    }
  }
  SteuerelementeAusZustand();
  FelderAktualisieren();
  SchaltknoepfeFreigeben();
  GrafikZeichnen();
  Image1->update();
  Image2->update();
  if (listen_) listen_->TabellenNeuLaden();
}

// What the first calculation makes available; stays so until the program ends.
void TForm1::BerechnungsfreigabenSetzen() {
  // clang-format off
  QObject* const nachRechnung[] = {
      Fluegelliste1, ZirkulationsVorgabedefinieren1, Fluegelspeichern1, Fluegelspeichernunter1,
      ProfilKoordinatenspeichern1, AusgabeStatik1, Button1, Button2, Button3, Button4, Button7, Button10, Button11,
      Button12, Button13, RadioButton1, RadioButton2, RadioButton3, RadioButton6, RadioButton7, Edit35,
      Edit3, Edit4, Edit5, Edit11, ComboBox9, ComboBox8, SpeedButton[1], SpeedButton[6], SpeedButton[7],
      SpeedButton[11], SpeedButton[12], SpeedButton[13], SpeedButton[14], SpeedButton[17],
      SpeedButton[19], SpeedButton[9], SpeedButton[20], SpeedButton[31], CheckBox1, CheckBox3, CheckBox2,
      Button8, Grafikspeichernunter1};
  // clang-format on
  for (QObject* o : nachRechnung) frei(o, true);
  frei(SpeedButton[21], false);
  frei(Button14, !CheckBox1->isChecked());
  if (CheckBox2->isChecked()) frei(Button8, false);
  Edit2->clear();
}

void TForm1::ZielfelderSchreiben() {
  if (!z_.fluegelVorhanden) return;
  const Zielfelder f = ZielfeldTexte(z_);
  Edit35->setText(q(f.anstellwinkel));
  Edit3->setText(q(f.CA));
  Edit4->setText(q(f.SM));
  Edit5->setText(q(f.XD));
  Edit11->setText(q(f.v_einsatz));
}

void TForm1::Fluegelberechnung() {
  try {
    skavio::Fluegelberechnung(z_, ergebnis_, *ui_);
  } catch (const KonvertierungsFehler& f) {
    ui_->hinweis(f.what());
  }
}

// Controls that mirror values of the wing state (new wing, loaded wing).
void TForm1::SteuerelementeAusZustand() {
  {
    QSignalBlocker b1(ComboBox1), b2(ComboBox2), b8(ComboBox8), b9(ComboBox9);
    ComboBox1->setCurrentIndex(z_.spannBedingung);
    ComboBox2->setCurrentIndex(z_.loeschBedingung);
    ComboBox8->setCurrentIndex(z_.oberflaeche);
    ComboBox9->setCurrentIndex(z_.symmetrisch ? 0 : 1);
  }
  QRadioButton* ziel = RadioButton1;
  switch (z_.ziel) {
    case Auslegungsziel::Anstellwinkel:
      ziel = RadioButton1;
      break;
    case Auslegungsziel::CA:
      ziel = RadioButton2;
      break;
    case Auslegungsziel::Stabilitaetsmass:
      ziel = RadioButton3;
      break;
    case Auslegungsziel::Schwerpunkt:
      ziel = RadioButton6;
      break;
    case Auslegungsziel::Geschwindigkeit:
      ziel = RadioButton7;
      break;
  }
  ziel->setChecked(true);
  for (int nr = 1; nr < 32; ++nr) {
    QToolButton* b = SpeedButton[nr];
    if (!b || !b->isCheckable()) continue;
    QSignalBlocker blocker(b);
    b->setChecked(z_.anzeige[nr]);
  }
  MakierungsbalkenalsKreuz1->setChecked(z_.balkenAlsKreuz);
}

// Enabled state of the toggles that depend on other toggles and on the profile drags.
void TForm1::SchaltknoepfeFreigeben() {
  if (!z_.fluegelVorhanden) return;
  auto an = [this](int nr) { return SpeedButton[nr]->isChecked() && SpeedButton[nr]->isEnabled(); };
  const bool grundriss = SpeedButton[1]->isChecked();
  for (int nr : {2, 3, 4, 5, 10}) frei(SpeedButton[nr], grundriss);
  frei(SpeedButton[8], SpeedButton[7]->isChecked());
  frei(SpeedButton[25], SpeedButton[7]->isChecked());
  frei(SpeedButton[27], SpeedButton[11]->isChecked());
  for (int nr : {15, 16, 18}) frei(SpeedButton[nr], z_.profilwiderstaendeVorhanden);
  frei(SpeedButton[30], an(12) || an(15) || an(16));
  frei(SpeedButton[28], SpeedButton[13]->isChecked());
  frei(SpeedButton[29], SpeedButton[14]->isChecked());
  frei(SpeedButton[24], SpeedButton[6]->isChecked());
}

void TForm1::SchaltknopfGeklickt(int nr, bool gedrueckt) {
  z_.anzeige[nr] = gedrueckt;
  if (gedrueckt) {
    // at most one drag curve and one value axis
    for (const auto& gruppe : {std::vector<int>(std::begin(WiderstandsGruppe), std::end(WiderstandsGruppe)),
                               std::vector<int>(std::begin(AchsenGruppe), std::end(AchsenGruppe))}) {
      if (std::find(gruppe.begin(), gruppe.end(), nr) == gruppe.end()) continue;
      for (int andere : gruppe)
        if (andere != nr) z_.anzeige[andere] = false;
    }
  }
  Neuberechnung(false);
}

// ------------------------------------------------------------------------------------------------
void TForm1::FelderAktualisieren() {
  if (!z_.fluegelVorhanden) return;
  const Zelltabelle& fl = z_.fluegelliste;
  const Zelltabelle& kl = z_.klappenliste;
  const float y = z_.balkenPosition;
  const float s = z_.halbspannweite;

  // 1. "Flächeninhalt erhalten" only for the conditions that scale the planform
  {
    QSignalBlocker b(CheckBox4);
    const int bedingung = ComboBox1->currentIndex();
    const bool moeglich = bedingung >= 1 && bedingung <= 3;
    frei(CheckBox4, moeglich);
    CheckBox4->setChecked(moeglich && z_.flaecheErhalten);
  }
  // 2. the section view follows the bar
  if (Form13 && Form13->isVisible()) Form13->Neuzeichnen();

  // 3. number of stations
  frei(ComboBox6, true);
  ComboBox6->setEditText(QString::number(z_.Wirbelzahl));

  // 4. bar position
  frei(Edit6, true);
  Edit6->setText(komma(y));

  // 5. the row under the bar
  const int i = BalkenZeile(fl, y);
  const bool anStation = AnKnickstelle(fl, i, y);

  // 6. set or delete a kink station
  const bool nurSetzen = !anStation || std::fabs(y) >= s || y == 0.0f;
  frei(Button5, nurSetzen);
  frei(button6, !nurSetzen);
  if (std::fabs(y) == s || y == 0.0f) frei(Button5, false);

  // 7. values of the station
  QWidget* const stationsfelder[] = {Edit7, ComboBox3, Edit13, ComboBox4, Edit10, Button9, Edit18, ComboBox5};
  for (QWidget* w : stationsfelder) frei(w, anStation);
  if (anStation) {
    Edit7->setText(zellText(fl, FL::Tiefe, i));
    Edit13->setText(zellText(fl, FL::Winkel, i));
    ComboBox4->setEditText(zellText(fl, FL::Ruecklage, i));
    Edit10->setText(zellText(fl, FL::X, i));
    Edit18->setText(q(fl.zelle(FL::Profil, i)));
  } else {
    Edit7->clear();
    Edit13->clear();
    ComboBox4->setEditText(QString());
    Edit10->clear();
    Edit18->clear();
  }

  // 8. sweep angles at the reference line of ComboBox5
  float f = 0.0f;
  try {
    f = KommaZahl(ComboBox5->currentText().toStdString());
  } catch (const KonvertierungsFehler&) {
    f = -1.0f;
  }
  if (f < 0.0f || f > 100.0f) {
    f = 0.0f;
    ComboBox5->setEditText(QStringLiteral("0"));
  }
  f /= 100.0f;
  auto pfeil = [&](QLineEdit* feld, bool moeglich, std::optional<float> winkel) {
    if (moeglich && winkel) {
      frei(feld, true);
      feld->setText(komma(*winkel));
    } else {
      frei(feld, false);
      feld->clear();
    }
  };
  pfeil(Edit14, anStation && y < s, anStation ? PfeilwinkelRechts(fl, i, f) : std::nullopt);
  pfeil(Edit9, anStation && y > -s, anStation ? PfeilwinkelLinks(fl, i, f) : std::nullopt);

  // 9. flap field under the bar
  const int k = KlappenZeile(kl, y);
  QWidget* const klappenfelder[] = {Edit8, Edit28, Edit29, Edit30, Button11, Button13};
  frei(Edit27, false);
  if (k > 0 && HatKlappe(kl, k)) {
    Edit8->setText(zellText(kl, KL::Gruppe, k));
    Edit27->setText(zellText(kl, KL::Nr, k));
    Edit28->setText(zellText(kl, KL::TL, k));
    Edit29->setText(zellText(kl, KL::TR, k));
    Edit30->setText(zellText(kl, KL::Beta, k));
    for (QWidget* w : klappenfelder) frei(w, true);
    frei(Button12, false);
  } else {
    for (QLineEdit* e : {Edit8, Edit27, Edit28, Edit29, Edit30}) e->clear();
    for (QWidget* w : klappenfelder) frei(w, false);
    frei(Button12, true);
  }

  // 10. value line
  Edit2->setText(QString::fromStdString(Wertzeile(z_, ergebnis_)));

  // 11.-13. span, mass, altitude
  frei(ComboBox1, true);
  frei(Edit1, true);
  Edit1->setText(komma(z_.spannweite));
  frei(Edit22, true);
  Edit22->setText(komma(z_.masse));
  frei(Edit17, true);
  Edit17->setText(komma(z_.flughoehe));
}

// ------------------------------------------------------------------------------------------------
std::optional<float> TForm1::LeseZahl(QLineEdit* e) {
  try {
    return KommaZahl(e->text().toStdString());
  } catch (const KonvertierungsFehler& f) {
    ui_->hinweis(f.what());
    return std::nullopt;
  }
}

void TForm1::FlugwertBestaetigt(Flugfeld feld, QLineEdit* e) {
  if (!z_.fluegelVorhanden) return;
  const auto x = LeseZahl(e);
  if (!x) return;
  if (int m = FlugwertFehler(feld, *x)) {
    const float altesSM = z_.SM;
    ui_->meldung(m);
    if (feld == Flugfeld::Stabilitaetsmass) {
      Edit4->setText(q(GleitText(RundeAufStellen(altesSM, 2))));
      if (altesSM < 0.009f) RadioButton1->setFocus();
    } else if (feld == Flugfeld::Masse || feld == Flugfeld::Flughoehe) {
      FelderAktualisieren();
    }
    return;
  }
  SetzeFlugwert(z_, feld, *x);
  z_.gespeichert = false;
  Neuberechnung(true);
}

void TForm1::ComboBox6Bestaetigt() {
  int a = 0;
  try {
    a = GanzZahl(ComboBox6->currentText().toStdString());
  } catch (const KonvertierungsFehler& f) {
    ui_->hinweis(f.what());
    return;
  }
  if (WirbelzahlFehler(a) != 0) {
    ui_->meldung(33);
    return;
  }
  z_.Wirbelzahl = a;
  Neuberechnung(true);
}

void TForm1::ZielfeldGeklickt(QObject* feld) {
  QRadioButton* rb = zielfelder_.value(feld);
  if (!rb || !rb->isEnabled()) return;
  rb->setChecked(true);
  FelderAktualisieren();
}

void TForm1::FeldVerlassen() {
  FelderAktualisieren();
  ZielfelderSchreiben();
}

void TForm1::CheckBox1Click() {
  frei(Button14, !CheckBox1->isChecked());
}

void TForm1::CheckBox2Click() {
  frei(Button8, !CheckBox2->isChecked());
  if (CheckBox2->isChecked()) ui_->hinweis(NichtRechnenWarnung, MeldungsArt::Warnung, Knoepfe::Ok);
}

void TForm1::ComboBox1Change() {
  z_.spannBedingung = ComboBox1->currentIndex();
  if (!z_.fluegelVorhanden) return;
  z_.gespeichert = false;
  FelderAktualisieren();
}

void TForm1::CheckBox4Click() {
  z_.flaecheErhalten = CheckBox4->isChecked();
}

// ------------------------------------------------------------------------------------------------
void TForm1::Neu1Click() {
  XFoilErgebnisseVerwerfen();
  if (NeuerFluegel(z_, *ui_)) FensterTitel(z_.fluegelDatei);
  Neuberechnung(true);
}

void TForm1::Fluegelliste1Click() {
  if (!listen_) return;
  listen_->show();
  listen_->raise();
  listen_->activateWindow();
}

void TForm1::MakierungsbalkenalsKreuz1Click() {
  z_.balkenAlsKreuz = MakierungsbalkenalsKreuz1->isChecked();
  Neuberechnung(false);
}

void TForm1::OnlineHilfe1Click() {
  z_.hilfeThema = "onlinehilfe.html";
  HilfeZeigen();
}

void TForm1::Hilfethemen1Click() {
  z_.hilfeThema = "index.html";
  HilfeZeigen();
}

void TForm1::HilfeZeigen() {
  const std::string thema = z_.hilfeThema;
  z_.hilfeThema.clear();
  const fs::path seite = z_.programmVerzeichnis / "HTML_Hilfe" / thema;
  std::error_code fehler;
  if (thema.empty() || !fs::is_regular_file(seite, fehler)) {
    ui_->hinweis("Help not found !!");
    return;
  }
  urlOeffnen(QUrl::fromLocalFile(QString::fromStdString(seite.string())));
}

void TForm1::hilfeThemaAus(QWidget* w) {
  for (; w && w != this; w = w->parentWidget()) {
    const QVariant thema = w->property("hilfeThema");
    if (thema.isValid()) {
      z_.hilfeThema = thema.toString().toStdString();
      return;
    }
  }
  z_.hilfeThema = "index.html";
}

// ------------------------------------------------------------------------------------------------
void TForm1::BilderPlatzieren() {
  const QRect r = ScrollBox1->contentsRect();
  const int hoehe2 = 16;
  const int breite = qMax(1, r.width() - 24);
  const int hoehe1 = qMax(1, r.height() - hoehe2 - 24);
  Image1->groesseSetzen(QRect(r.left() + 12, r.top() + 12, breite, hoehe1), Qt::white);
  Image2->groesseSetzen(QRect(r.left() + 12, r.top() + 12 + hoehe1, breite, hoehe2),
                        palette().color(QPalette::Button));
  if (!kreuzGesetzt_) {
    grafik_.kreuzY = static_cast<float>(hoehe1 / 2);
    kreuzGesetzt_ = true;
  }
  // Label10 and ProgressBar1 stand in the middle of the chart while a calculation runs
  Label10->move(Label10->x(), ScrollBox1->y() + ScrollBox1->height() / 2 - Label10->height());
}

bool TForm1::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_F1) {
        HilfeZeigen();
        return true;
      }
      if ((o == ComboBox6 || o == ComboBox6->lineEdit()) &&
          (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        ComboBox6Bestaetigt();
        return true;
      }
      break;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
      if (auto* w = qobject_cast<QWidget*>(o)) hilfeThemaAus(w);
      break;
    case QEvent::FocusOut: {
      const auto grund = static_cast<QFocusEvent*>(e)->reason();
      // a message box or a popup taking the focus is not leaving the field
      if (wiederherstellen_.contains(o) && grund != Qt::ActiveWindowFocusReason &&
          grund != Qt::PopupFocusReason)
        FeldVerlassen();
      break;
    }
    case QEvent::MouseButtonPress:
      if (zielfelder_.contains(o)) ZielfeldGeklickt(o);
      break;
    case QEvent::Resize:
      if (o == ScrollBox1) {
        BilderPlatzieren();
        Neuberechnung(true);
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(o, e);
}

void TForm1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    HilfeZeigen();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!e->spontaneous()) Neuberechnung(false);
}

void TForm1::closeEvent(QCloseEvent* e) {
  // scratch files of the XFoil coupling
  XFoilResteLoeschen(Arbeitsordner(z_.programmVerzeichnis));
  if (!z_.gespeichert && ui_->meldung(6) != KnopfJa) {
    e->ignore();
    return;
  }
  EinstellungenSchreiben();
  if (listen_) listen_->hide();
  e->accept();
}

// ------------------------------------------------------------------------------------------------
// Chart: Image1 and Image2 show the pictures of grafik_.

void TForm1::GrafikGroesseAngleichen() {
  const QSize soll(qMax(1, Image1->width()), qMax(1, Image1->height()));
  if (grafik_.bild1().size() != soll) grafik_.setzeGroesse(soll.width(), soll.height());
}

void TForm1::AufGrafik(const std::function<void()>& zeichnen) {
  GrafikGroesseAngleichen();
  // the controls let go of their copies, so the chart draws into its pictures without copying them
  Image1->bild = QImage();
  Image2->bild = QImage();
  zeichnen();
  Image1->bild = grafik_.bild1();
  Image2->bild = grafik_.bild2();
  Image1->update();
  Image2->update();
}

void TForm1::GrafikZeichnen() {
  AufGrafik([this] { grafik_.Neuzeichnen(z_, ergebnis_); });
}

void TForm1::BalkenZiehen(QMouseEvent* e) {
  if (!z_.fluegelVorhanden) return;
  const QPoint p = e->position().toPoint();
  AufGrafik([&] { grafik_.MausAufGrafik(z_, p.x(), p.y()); });
  FelderAktualisieren();
}

void TForm1::Image1MouseDown(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) BalkenZiehen(e);
}

void TForm1::Image1MouseMove(QMouseEvent* e) {
  z_.hilfeThema = "index.html";
  if (e->buttons() & Qt::LeftButton) BalkenZiehen(e);
}

void TForm1::Image1MouseUp(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && z_.fluegelVorhanden) FelderAktualisieren();
}

void TForm1::Image2MouseDown(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int x = e->position().toPoint().x();
  AufGrafik([&] { grafik_.AchseMausDruck(x, z_, ergebnis_); });
}

void TForm1::Image2MouseMove(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  const int x = e->position().toPoint().x();
  AufGrafik([&] { grafik_.AchseMausBewegung(x, z_, ergebnis_); });
}

void TForm1::Image2MouseUp(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int x = e->position().toPoint().x();
  AufGrafik([&] { grafik_.AchseMausLos(x, z_, ergebnis_); });
}

void TForm1::SpeedButton20Click() {
  if (!profilschnittPlatziert_) {
    Form13->setzeOben(y() + Image2->mapTo(this, QPoint(0, 0)).y() + 50);
    profilschnittPlatziert_ = true;
  }
  Form13->show();
  Form13->raise();
  Form13->Neuzeichnen();
}

// The 3D window, made on first use so that no OpenGL object exists before; without OpenGL a message.
void TForm1::SpeedButton31Click() {
  if (!Form15) {
    std::string grund;
    if (!OpenGLVerfuegbar(grund)) {
      ui_->hinweis(grund, MeldungsArt::Warnung);
      return;
    }
    Form15 = new TForm15(z_, szene3D_, *ui_, this);
  }
  Form15->show();
  Form15->raise();
  Form15->activateWindow();
}

// The chart as a PNG file at its size in the window.
void TForm1::Grafikspeichernunter1Click() {
  const auto datei =
      ui_->dateiSpeichern("Grafik speichern unter", "PNG-Bild|*.png", z_.fluegelVerzeichnis / "Grafik.png");
  if (!datei) return;
  fs::path ziel = *datei;
  if (QString::fromStdString(ziel.extension().string()).toLower() != ".png") ziel += ".png";
  try {
    grafik::SpeicherePng(grafik_.bild1(), ziel);
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what(), MeldungsArt::Warnung);
  }
}

void TForm1::Fluegelladen1Click() {
  XFoilErgebnisseVerwerfen();
  const bool geladen = FluegelLadenBefehl(z_, *ui_, [this] { Neuberechnung(true); });
  if (!geladen) return;
  FensterTitel(z_.fluegelDatei);
  Neuberechnung(false);  // shows the stored design target and surface state
  if (z_.SM < 0.009f) RadioButton1->setFocus();
}

void TForm1::Fluegelspeichern1Click() {
  if (FluegelSpeichern(z_, *ui_)) FensterTitel(z_.fluegelDatei);
}

void TForm1::Fluegelspeichernunter1Click() {
  if (FluegelSpeichernUnter(z_, *ui_)) FensterTitel(z_.fluegelDatei);
}

void TForm1::AusgabeStatik1Click() {
  AusgabeFuerStatikberechnung(z_, ergebnis_, *ui_);
}

void TForm1::Button8Click() {
  if (!werte_) {
    werte_ = new TForm9(z_, ergebnis_, *ui_, this);
    werte_->setObjectName("TForm9");
    werte_->Berichtsaufbau();
  }
  werte_->show();
  werte_->raise();
  werte_->activateWindow();
}

void TForm1::ProfilKoordinatenspeichern1Click() {
  TForm14 dialog(z_, *ui_, this);
  dialog.exec();
}

}  // namespace skavio::app

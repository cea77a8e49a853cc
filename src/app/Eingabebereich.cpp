#include "app/Eingabebereich.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/Fluegelberechnung.h"
#include "analysis/Neuberechnung.h"
#include "app/Freischaltung.h"
#include "basis/Zahltext.h"

namespace skavio::app {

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

std::string text(const QLineEdit* e) {
  return e->text().toStdString();
}
std::string text(const QComboBox* c) {
  return c->currentText().toStdString();
}

const char* const Oberflaechen[4] = {"Sauberer Flügel", "Verschmutzter Flügel", "Leichte Vereisung",
                                     "Starke Vereisung"};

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
  // narrow buttons, but never narrower than their caption in the font in use
  if (breite > 0) b->setFixedWidth(std::max(breite, b->fontMetrics().horizontalAdvance(text) + 10));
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

template <size_t N>
QComboBox* auswahl(const char* name, const char* const (&eintraege)[N]) {
  QComboBox* c = auswahl(name, {}, false);
  for (const char* e : eintraege) c->addItem(QString::fromUtf8(e));
  return c;
}

QGroupBox* gruppe(const QString& titel, const char* hilfe) {
  auto* g = new QGroupBox(titel);
  g->setProperty("hilfeThema", QString::fromLatin1(hilfe));
  return g;
}

QGridLayout* raster(QGroupBox* g) {
  auto* l = new QGridLayout(g);
  l->setContentsMargins(3, 4, 3, 4);
  l->setHorizontalSpacing(4);
  l->setVerticalSpacing(3);
  return l;
}

QHBoxLayout* knopfreihe(std::initializer_list<QWidget*> knoepfe) {
  auto* reihe = new QHBoxLayout;
  reihe->setSpacing(3);
  for (QWidget* k : knoepfe) reihe->addWidget(k);
  reihe->addStretch(1);
  return reihe;
}

QStringList prozentliste() {
  return {"0", "25", "50", "75", "100"};
}

// Enter in the text of an editable list. The list would hand the key back to its text field, which
// reports it a second time; this filter takes the key and runs the handler once.
class EnterFilter : public QObject {
 public:
  EnterFilter(QComboBox* liste, std::function<void()> handler)
      : QObject(liste), handler_(std::move(handler)) {
    liste->lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int taste = static_cast<QKeyEvent*>(e)->key();
      if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        handler_();
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

// ------------------------------------------------------------------------------------------------
Eingabebereich::Eingabebereich(Fluegelzustand& z, Interaktion& ui, Freischaltung& freischaltung,
                               QWidget* parent)
    : QWidget(parent), z_(z), ui_(ui), freischaltung_(freischaltung) {
  setObjectName("Eingabebereich");
  setProperty("hilfeThema", QStringLiteral("index.html"));
  auto* reihe = new QHBoxLayout(this);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(3);
  // Five columns, so that the panel fits a window 1024 pixels wide: bar and kinks, station
  // values, span, flaps, design target.
  using Teil = void (Eingabebereich::*)(QVBoxLayout*);
  const std::initializer_list<Teil> spalten[] = {
      {&Eingabebereich::spalteBalken, &Eingabebereich::spalteKnick},
      {&Eingabebereich::spalteStation},
      {&Eingabebereich::spalteSpannweite},
      {&Eingabebereich::spalteKlappe},
      {&Eingabebereich::spalteAuslegung}};
  for (const auto& teile : spalten) {
    auto* s = new QVBoxLayout;
    s->setSpacing(3);
    reihe->addLayout(s);
    for (Teil teil : teile) (this->*teil)(s);
    s->addStretch(1);
  }
  reihe->addStretch(1);  // wider windows leave the room on the right, the boxes keep their shape
  eingabenAnschliessen();
  bearbeitungAnschliessen();

  // Enter confirms, leaving restores: the fields that show the model
  // clang-format off
  QWidget* const wiederherstellbar[] = {
      Edit1, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit13, Edit14, Edit17,
      Edit18, Edit22, Edit28, Edit29, Edit30, Edit35, ComboBox4, ComboBox4->lineEdit(), ComboBox6,
      ComboBox6->lineEdit()};
  // clang-format on
  for (QWidget* w : wiederherstellbar) wiederherstellen_.insert(w);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QWidget* Eingabebereich::beschriftung(const QString& text, QWidget* feld) {
  auto* l = new QLabel(text);
  freischaltung_.begleiter(feld, l);
  return l;
}

// --- column 1: bar position (then sweep and kink station)
void Eingabebereich::spalteBalken(QVBoxLayout* s) {
  QGroupBox* g = gruppe(QStringLiteral("Balkenpos. Y"), "balkenposition.html");
  QGridLayout* l = raster(g);
  Edit6 = zahlenfeld("Edit6", QStringLiteral("Balkenpos. Y"), 100);
  l->addWidget(Edit6, 0, 0);
  Button1 = knopf("Button1", "<", 25);
  Button2 = knopf("Button2", ">", 25);
  Button3 = knopf("Button3", "-", 25);
  Button4 = knopf("Button4", "+", 25);
  l->addLayout(knopfreihe({Button1, Button2, Button3, Button4}), 1, 0);
  s->addWidget(g);
}

// --- column 2: chord, twist, pivot, airfoil, x
void Eingabebereich::spalteStation(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Tiefe (m)"), "fluegeltiefen.html");
    QGridLayout* l = raster(g);
    Edit7 = zahlenfeld("Edit7", QStringLiteral("Tiefe (m)"));
    ComboBox3 = auswahl("ComboBox3", prozentliste(), true, 56);
    l->addWidget(Edit7, 0, 0, 1, 3);
    l->addWidget(beschriftung(QStringLiteral("Bezug"), ComboBox3), 1, 0);
    l->addWidget(ComboBox3, 1, 1);
    l->addWidget(beschriftung(QStringLiteral("%"), ComboBox3), 1, 2);
    s->addWidget(g);
  }
  QGroupBox* g = gruppe(QStringLiteral("Verwindung (Grad)"), "verwindungswinkel.html");
  QGridLayout* l = raster(g);
  Edit13 = zahlenfeld("Edit13", QStringLiteral("Verwindung (Grad)"));
  ComboBox4 = auswahl("ComboBox4", prozentliste(), true, 56);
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
  s->addWidget(g);
  QGroupBox* x = gruppe(QStringLiteral("X-Koordinate"), "x_koordinate.html");
  QGridLayout* lx = raster(x);
  Edit10 = zahlenfeld("Edit10", QStringLiteral("X-Koordinate"), 100);
  lx->addWidget(Edit10, 0, 0);
  lx->addWidget(new QLabel(QStringLiteral("m")), 0, 1);
  s->addWidget(x);
}

// --- column 1 (under the bar position): sweep, kink station
void Eingabebereich::spalteKnick(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Pfeilwinkel (Grad)"), "pfeilwinkel.html");
    QGridLayout* l = raster(g);
    Edit9 = zahlenfeld("Edit9", QStringLiteral("Pfeilwinkel links"), 60);
    Edit14 = zahlenfeld("Edit14", QStringLiteral("Pfeilwinkel rechts"), 60);
    ComboBox5 = auswahl("ComboBox5", prozentliste(), true, 56);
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
    s->addWidget(g);
  }
  QGroupBox* g = gruppe(QStringLiteral("Knickstelle"), "knickstelle.html");
  QGridLayout* l = raster(g);
  Button5 = knopf("Button5", QStringLiteral("setzen"), 64);
  button6 = knopf("button6", QStringLiteral("löschen"), 64);
  ComboBox2 = auswahl("ComboBox2", LoeschBedingungen);
  l->addLayout(knopfreihe({Button5, button6}), 0, 0, 1, 2);
  l->addWidget(beschriftung(QStringLiteral("Bedingung"), ComboBox2), 1, 0, 1, 2);
  l->addWidget(ComboBox2, 2, 0, 1, 2);
  freischaltung_.begleiter(button6, ComboBox2);
  s->addWidget(g);
}

// --- column 3: span, surface, input mode, number of stations
void Eingabebereich::spalteSpannweite(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Spannweite (m)"), "spannweite.html");
    QGridLayout* l = raster(g);
    Edit1 = zahlenfeld("Edit1", QStringLiteral("Spannweite (m)"));
    ComboBox1 = auswahl("ComboBox1", SpannBedingungen);
    CheckBox4 = new QCheckBox(QStringLiteral("Flächeninhalt erhalten"));
    CheckBox4->setObjectName("CheckBox4");
    l->addWidget(Edit1, 0, 0);
    l->addWidget(beschriftung(QStringLiteral("Bedingung"), ComboBox1), 1, 0);
    l->addWidget(ComboBox1, 2, 0);
    l->addWidget(CheckBox4, 3, 0);
    s->addWidget(g);
  }
  QGroupBox* o = gruppe(QStringLiteral("Oberfläche"), "oberflaechenbeschaffenheit.html");
  ComboBox8 = auswahl("ComboBox8", Oberflaechen);
  raster(o)->addWidget(ComboBox8, 0, 0);
  s->addWidget(o);
  auto* zeile = new QHBoxLayout;
  zeile->setSpacing(3);
  QGroupBox* e = gruppe(QStringLiteral("Eingaben"), "symmetrie.html");
  ComboBox9 = auswahl("ComboBox9", Eingabemodi);
  raster(e)->addWidget(ComboBox9, 0, 0);
  zeile->addWidget(e);
  QGroupBox* g = gruppe(QStringLiteral("Wirbelzahl"), "wirbelzahl.html");
  ComboBox6 = auswahl("ComboBox6", {"7", "15", "31", "63", "127"}, true, 66);
  ComboBox6->setProperty("hilfeThema", QStringLiteral("wirbelzahl.html"));
  ComboBox6->setToolTip(QStringLiteral("Wirbelzahl"));
  raster(g)->addWidget(ComboBox6, 0, 0, Qt::AlignLeft);
  zeile->addWidget(g);
  s->addLayout(zeile);
}

// --- column 4: flaps, profile drag
void Eingabebereich::spalteKlappe(QVBoxLayout* s) {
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
    const std::pair<const char*, QLineEdit*> zeilen[] = {{"Nr.", Edit27},
                                                         {"Tiefe-L [%]", Edit28},
                                                         {"Tiefe-R [%]", Edit29},
                                                         {"Gruppe", Edit8},
                                                         {"Ausschlag", Edit30}};
    int zeile = 0;
    for (auto [titel, feld] : zeilen) {
      l->addWidget(beschriftung(QString::fromUtf8(titel), feld), zeile, 0);
      l->addWidget(feld, zeile++, 1);
    }
    l->addWidget(Button11, 3, 2);
    l->addWidget(beschriftung(QStringLiteral("Grad"), Edit30), 4, 2);
    Button7 = knopf("Button7", "<", 25);
    Button10 = knopf("Button10", ">", 25);
    Button12 = knopf("Button12", QStringLiteral("setzen"), 56);
    Button13 = knopf("Button13", QStringLiteral("löschen"), 56);
    l->addLayout(knopfreihe({Button7, Button10, Button12, Button13}), 5, 0, 1, 3);
    s->addWidget(g);
  }
  QGroupBox* g = gruppe(QStringLiteral("Profilwiderstand"), "profilwiderstand_fluegel.html");
  QGridLayout* l = raster(g);
  Button14 = knopf("Button14", QStringLiteral("manuell"), 60);
  CheckBox1 = new QCheckBox(QStringLiteral("automatisch"));
  CheckBox1->setObjectName("CheckBox1");
  CheckBox3 = new QCheckBox(QStringLiteral("mit Blasenber."));
  CheckBox3->setObjectName("CheckBox3");
  CheckBox3->setChecked(true);
  l->addWidget(Button14, 0, 0);
  l->addWidget(CheckBox1, 0, 1);
  l->addWidget(CheckBox3, 1, 0, 1, 2);
  s->addWidget(g);
}

// --- column 5: design target, mass, altitude
void Eingabebereich::spalteAuslegung(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Auslegungseinstellungen"), "auslegungseinstellungen.html");
    QGridLayout* l = raster(g);
    auto ziel = [&](int zeile, QRadioButton*& rb, const char* rbName, QLineEdit*& e, const char* eName,
                    const QString& text) {
      rb = new QRadioButton(text);
      rb->setObjectName(rbName);
      e = zahlenfeld(eName, text, 56);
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
    s->addWidget(g);
  }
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
  s->addLayout(zeile);
}

// ------------------------------------------------------------------------------------------------
// Flight inputs, design target and the lists that only set a value of the wing state.
void Eingabebereich::eingabenAnschliessen() {
  const std::pair<QLineEdit*, Flugfeld> flugfelder[] = {
      {Edit35, Flugfeld::Anstellwinkel},   {Edit3, Flugfeld::CA},
      {Edit4, Flugfeld::Stabilitaetsmass}, {Edit5, Flugfeld::Schwerpunkt},
      {Edit11, Flugfeld::Geschwindigkeit}, {Edit22, Flugfeld::Masse},
      {Edit17, Flugfeld::Flughoehe}};
  for (auto [feld, art] : flugfelder)
    connect(feld, &QLineEdit::returnPressed, this, [this, feld, art] { flugwertBestaetigt(art, feld); });
  connect(ComboBox6, &QComboBox::activated, this, [this](int) { wirbelzahlBestaetigt(); });

  connect(CheckBox1, &QCheckBox::clicked, this, [this] { emit freigabenGeaendert(); });
  connect(CheckBox4, &QCheckBox::clicked, this, [this] { z_.flaecheErhalten = CheckBox4->isChecked(); });
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
    z_.spannBedingung = i;
    if (!z_.fluegelVorhanden) return;
    z_.gespeichert = false;
    emit bearbeitet(Folge::Felder);
  });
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
  connect(Button11, &QPushButton::clicked, this, [this] { emit klappenFarbeGewaehlt(); });
}

// Editing at the marker bar: each control runs its operation with its text.
void Eingabebereich::bearbeitungAnschliessen() {
  auto enter = [this](QLineEdit* feld, Folge (*op)(Fluegelzustand&, Interaktion&, const std::string&)) {
    connect(feld, &QLineEdit::returnPressed, this,
            [this, feld, op] { emit bearbeitet(op(z_, ui_, text(feld))); });
  };
  auto knopf = [this](QPushButton* b, auto op) {
    connect(b, &QPushButton::clicked, this, [this, op] {
      if constexpr (std::is_invocable_v<decltype(op), Fluegelzustand&>)
        emit bearbeitet(op(z_));
      else
        emit bearbeitet(op(z_, ui_));
    });
  };
  auto liste = [this](QComboBox* c, Folge (*op)(Fluegelzustand&, Interaktion&, const std::string&)) {
    new EnterFilter(c, [this, c, op] { emit bearbeitet(op(z_, ui_, text(c))); });
  };

  enter(Edit6, BalkenSetzen);
  knopf(Button1, BalkenKnickLinks);
  knopf(Button2, BalkenKnickRechts);
  knopf(Button3, BalkenMinus);
  knopf(Button4, BalkenPlus);
  knopf(Button5, KnickstelleSetzen);
  knopf(button6, KnickstelleLoeschen);
  enter(Edit1, SpannweiteAendern);

  enter(Edit10, XSetzen);
  connect(Edit7, &QLineEdit::returnPressed, this, [this] {
    std::string bezug = text(ComboBox3);
    Folge f = TiefeSetzen(z_, ui_, text(Edit7), bezug);
    ComboBox3->setCurrentText(q(bezug));
    emit bearbeitet(f);
  });
  liste(ComboBox3, TiefenBezugSetzen);
  enter(Edit13, VerwindungSetzen);
  liste(ComboBox4, RuecklageSetzen);
  connect(ComboBox4, &QComboBox::activated, this,
          [this](int i) { emit bearbeitet(RuecklageSetzen(z_, ui_, ComboBox4->itemText(i).toStdString())); });
  liste(ComboBox5, PfeilBezugSetzen);
  connect(ComboBox5, &QComboBox::activated, this, [this](int) { emit bearbeitet(Folge::Felder); });
  connect(Edit14, &QLineEdit::returnPressed, this,
          [this] { emit bearbeitet(PfeilRechtsSetzen(z_, ui_, text(Edit14), text(ComboBox5))); });
  connect(Edit9, &QLineEdit::returnPressed, this,
          [this] { emit bearbeitet(PfeilLinksSetzen(z_, ui_, text(Edit9), text(ComboBox5))); });
  connect(Edit18, &QLineEdit::returnPressed, this, [this] { emit bearbeitet(ProfilSpiegeln(z_, ui_)); });

  knopf(Button7, KlappenfeldLinks);
  knopf(Button10, KlappenfeldRechts);
  knopf(Button12, KlappeSetzen);
  knopf(Button13, KlappeLoeschen);
  enter(Edit28, KlappenTiefeLinksSetzen);
  enter(Edit29, KlappenTiefeRechtsSetzen);
  enter(Edit8, KlappenGruppeSetzen);
  enter(Edit30, KlappenAusschlagSetzen);
}

void Eingabebereich::flugwertBestaetigt(Flugfeld feld, QLineEdit* e) {
  if (!z_.fluegelVorhanden) return;
  float x = 0.0f;
  try {
    x = EingabeZahl(text(e));
  } catch (const KonvertierungsFehler& f) {
    ui_.hinweis(f.what());
    return;
  }
  if (int m = FlugwertFehler(feld, x)) {
    const float altesSM = z_.SM;
    ui_.meldung(m);
    if (feld == Flugfeld::Stabilitaetsmass) {
      Edit4->setText(q(GleitText(RundeAufStellen(altesSM, 2))));
      if (AnstellwinkelFokussieren(altesSM)) RadioButton1->setFocus();
    } else if (feld == Flugfeld::Masse || feld == Flugfeld::Flughoehe) {
      emit bearbeitet(Folge::Felder);
    }
    return;
  }
  SetzeFlugwert(z_, feld, x);
  z_.gespeichert = false;
  emit bearbeitet(Folge::Rechnen);
}

void Eingabebereich::wirbelzahlBestaetigt() {
  int a = 0;
  try {
    a = GanzZahl(text(ComboBox6));
  } catch (const KonvertierungsFehler& f) {
    ui_.hinweis(f.what());
    return;
  }
  if (WirbelzahlFehler(a) != 0) {
    ui_.meldung(33);
    return;
  }
  z_.Wirbelzahl = a;
  emit bearbeitet(Folge::Rechnen);
}

bool Eingabebereich::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      const int taste = static_cast<QKeyEvent*>(e)->key();
      if ((o == ComboBox6 || o == ComboBox6->lineEdit()) &&
          (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
        wirbelzahlBestaetigt();
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      const auto grund = static_cast<QFocusEvent*>(e)->reason();
      // a message box or a popup taking the focus is not leaving the field
      if (wiederherstellen_.contains(o) && grund != Qt::ActiveWindowFocusReason &&
          grund != Qt::PopupFocusReason)
        emit verlassen();
      break;
    }
    case QEvent::MouseButtonPress:
      if (QRadioButton* rb = zielfelder_.value(o); rb && rb->isEnabled()) {
        rb->setChecked(true);
        emit bearbeitet(Folge::Felder);
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(o, e);
}

// ------------------------------------------------------------------------------------------------
void Eingabebereich::leeren() {
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (!qobject_cast<QComboBox*>(e->parentWidget())) e->clear();
  }
  ComboBox9->setCurrentIndex(0);
  ComboBox1->setCurrentIndex(5);
  ComboBox2->setCurrentIndex(2);
  ComboBox6->setCurrentIndex(1);
  ComboBox8->setCurrentIndex(0);
}

void Eingabebereich::zustandZeigen() {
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
}

void Eingabebereich::zielfelderSchreiben() {
  if (!z_.fluegelVorhanden) return;
  const Zielfelder f = ZielfeldTexte(z_);
  Edit35->setText(q(f.anstellwinkel));
  Edit3->setText(q(f.CA));
  Edit4->setText(q(f.SM));
  Edit5->setText(q(f.XD));
  Edit11->setText(q(f.v_einsatz));
}

float Eingabebereich::pfeilBezug() {
  float f = 0.0f;
  try {
    f = KommaZahl(text(ComboBox5));
  } catch (const KonvertierungsFehler&) {
    f = -1.0f;
  }
  if (f < 0.0f || f > 100.0f) {
    f = 0.0f;
    ComboBox5->setEditText(QStringLiteral("0"));
  }
  return f / 100.0f;
}

void Eingabebereich::felderZeigen(const Bedienfreigaben& f) {
  const Balkenlage& b = f.balken;
  const Zelltabelle& fl = z_.fluegelliste;
  const Zelltabelle& kl = z_.klappenliste;
  {
    QSignalBlocker blocker(CheckBox4);
    CheckBox4->setChecked(f[Bedienelement::FlaecheErhalten] && z_.flaecheErhalten);
  }
  ComboBox6->setEditText(QString::number(z_.Wirbelzahl));
  Edit6->setText(komma(z_.balkenPosition));

  const int i = b.zeile;
  Edit7->setText(b.anStation ? zellText(fl, FL::Tiefe, i) : QString());
  Edit13->setText(b.anStation ? zellText(fl, FL::Winkel, i) : QString());
  ComboBox4->setEditText(b.anStation ? zellText(fl, FL::Ruecklage, i) : QString());
  Edit10->setText(b.anStation ? zellText(fl, FL::X, i) : QString());
  Edit18->setText(b.anStation ? q(fl.zelle(FL::Profil, i)) : QString());
  Edit14->setText(b.pfeilRechts ? komma(*b.pfeilRechts) : QString());
  Edit9->setText(b.pfeilLinks ? komma(*b.pfeilLinks) : QString());

  const int k = b.klappenZeile;
  const std::pair<QLineEdit*, int> klappenfelder[] = {
      {Edit8, KL::Gruppe}, {Edit27, KL::Nr}, {Edit28, KL::TL}, {Edit29, KL::TR}, {Edit30, KL::Beta}};
  for (auto [feld, spalte] : klappenfelder) feld->setText(b.klappe ? zellText(kl, spalte, k) : QString());

  Edit1->setText(komma(z_.spannweite));
  Edit22->setText(komma(z_.masse));
  Edit17->setText(komma(z_.flughoehe));
}

}  // namespace skavio::app

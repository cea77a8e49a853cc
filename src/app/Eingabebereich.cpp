/*
 * Builds the input panel in five columns and ties its controls to the wing state z_ in both
 * directions. Inwards, Enter, a click or a choice changes z_, mostly through an operation whose
 * Folge goes out with the signal bearbeitet; some lists and boxes write z_ directly. Outwards,
 * zustandZeigen, zielfelderSchreiben and felderZeigen copy z_ into the controls. The columns have
 * to be built before anything is connected, because the connections and filters use the control
 * pointers. Leaving a restorable field only emits verlassen and writes nothing to z_ here.
 */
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
#include "basis/Oberflaeche.h"
#include "basis/Zahltext.h"

namespace skavio::app {

namespace {

// fromStdString and toStdString both treat std::string as UTF-8, so umlauts survive the way in and
// out.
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
// For an editable list this is the typed text, even when it matches no entry.
std::string text(const QComboBox* c) {
  return c->currentText().toStdString();
}

// No validator is set, so the field takes any text and the conversion happens only when Enter is
// handled. The field has no parent yet; the layout it is added to gives it one.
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
  // Inside a dialog an auto-default button could be pressed by an Enter meant for a text field.
  b->setAutoDefault(false);
  return b;
}

QComboBox* auswahl(const char* name, const QStringList& eintraege, bool editierbar, int breite = 0) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->addItems(eintraege);
  c->setEditable(editierbar);
  // Without this policy, Enter would append the typed text to the entries of the list.
  if (editierbar) c->setInsertPolicy(QComboBox::NoInsert);
  if (breite > 0) c->setFixedWidth(breite);
  return c;
}

// Builds a list from a fixed array of captions; N is deduced from the array. The position of a
// caption becomes the index that the handlers store in z_, so the order of such an array carries
// meaning.
template <size_t N>
QComboBox* auswahl(const char* name, const char* const (&eintraege)[N]) {
  QComboBox* c = auswahl(name, {}, false);
  for (const char* e : eintraege) c->addItem(QString::fromUtf8(e));
  return c;
}

// The help page is kept as a dynamic property of the box. Controls that need a page of their own,
// such as profilKnopf, set the same property on themselves.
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

// The stretch at the end takes up spare width, so the buttons stay together on the left.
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
  // The list must already be editable, since lineEdit() is null otherwise. The list is also the
  // QObject parent, so it deletes the filter and the caller need not keep the pointer.
  EnterFilter(QComboBox* liste, std::function<void()> handler)
      : QObject(liste), handler_(std::move(handler)) {
    liste->lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int taste = static_cast<QKeyEvent*>(e)->key();
      // Return is the main key and Enter the one on the keypad. Returning true ends the event
      // here, so neither the text field nor the list handles it again.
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
  // Each inner list is one column and names the methods that fill it from top to bottom. Only the
  // first column holds two parts; to move a box group to another column, move its entry here.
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
    // The stretch pushes the boxes to the top when another column is taller.
    s->addStretch(1);
  }
  reihe->addStretch(1);  // wider windows leave the room on the right, the boxes keep their shape
  // Connecting only now has a second effect: filling a list moves its index to 0 and the first
  // radio button is checked during building, and neither of these reaches z_ because no handler is
  // attached yet.
  eingabenAnschliessen();
  bearbeitungAnschliessen();

  // Enter confirms, leaving restores: the fields that show the model
  // clang-format off
  QWidget* const wiederherstellbar[] = {
      spannweiteFeld, caFeld, stabilitaetsmassFeld, schwerpunktFeld, balkenpositionFeld, tiefeFeld, klappenGruppeFeld, pfeilLinksFeld, xKoordinateFeld, geschwindigkeitFeld, verwindungFeld, pfeilRechtsFeld, flughoeheFeld,
      profilFeld, masseFeld, klappenTiefeLinksFeld, klappenTiefeRechtsFeld, klappenAusschlagFeld, anstellwinkelFeld, ruecklageAuswahl, ruecklageAuswahl->lineEdit(), wirbelzahlAuswahl,
      wirbelzahlAuswahl->lineEdit()};
  // clang-format on
  for (QWidget* w : wiederherstellbar) wiederherstellen_.insert(w);
  // findChildren descends through all levels, so it also reaches the text fields inside the lists;
  // it has to run after the boxes are placed. Qt calls the filter installed last first, so the
  // panel sees a key before an EnterFilter does.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// The label is registered with freischaltung_ as companion of the control, so the control must be
// created before its label; a pointer not yet set would be registered otherwise.
QWidget* Eingabebereich::beschriftung(const QString& text, QWidget* feld) {
  auto* l = new QLabel(text);
  freischaltung_.begleiter(feld, l);
  return l;
}

// --- column 1: bar position (then sweep and kink station)
void Eingabebereich::spalteBalken(QVBoxLayout* s) {
  QGroupBox* g = gruppe(QStringLiteral("Balkenpos. Y"), "balkenposition.html");
  QGridLayout* l = raster(g);
  balkenpositionFeld = zahlenfeld("Edit6", QStringLiteral("Balkenpos. Y"), 100);
  l->addWidget(balkenpositionFeld, 0, 0);
  balkenKnickLinksKnopf = knopf("Button1", "<", 25);
  balkenKnickRechtsKnopf = knopf("Button2", ">", 25);
  balkenMinusKnopf = knopf("Button3", "-", 25);
  balkenPlusKnopf = knopf("Button4", "+", 25);
  l->addLayout(knopfreihe({balkenKnickLinksKnopf, balkenKnickRechtsKnopf, balkenMinusKnopf, balkenPlusKnopf}),
               1, 0);
  s->addWidget(g);
}

// --- column 2: chord, twist, pivot, airfoil, x
void Eingabebereich::spalteStation(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Tiefe (m)"), "fluegeltiefen.html");
    QGridLayout* l = raster(g);
    tiefeFeld = zahlenfeld("Edit7", QStringLiteral("Tiefe (m)"));
    tiefenBezugAuswahl = auswahl("ComboBox3", prozentliste(), true, 56);
    l->addWidget(tiefeFeld, 0, 0, 1, 3);
    l->addWidget(beschriftung(QStringLiteral("Bezug"), tiefenBezugAuswahl), 1, 0);
    l->addWidget(tiefenBezugAuswahl, 1, 1);
    l->addWidget(beschriftung(QStringLiteral("%"), tiefenBezugAuswahl), 1, 2);
    s->addWidget(g);
  }
  QGroupBox* g = gruppe(QStringLiteral("Verwindung (Grad)"), "verwindungswinkel.html");
  QGridLayout* l = raster(g);
  verwindungFeld = zahlenfeld("Edit13", QStringLiteral("Verwindung (Grad)"));
  ruecklageAuswahl = auswahl("ComboBox4", prozentliste(), true, 56);
  l->addWidget(verwindungFeld, 0, 0, 1, 3);
  l->addWidget(beschriftung(QStringLiteral("Rücklage"), ruecklageAuswahl), 1, 0);
  l->addWidget(ruecklageAuswahl, 1, 1);
  l->addWidget(beschriftung(QStringLiteral("%"), ruecklageAuswahl), 1, 2);
  profilKnopf = knopf("Button9", QStringLiteral("Profil"));
  profilKnopf->setProperty("hilfeThema", QStringLiteral("profil.html"));
  profilFeld = new QLineEdit;
  profilFeld->setObjectName("Edit18");
  // A read-only field still takes the focus and reports Enter, which bearbeitungAnschliessen uses
  // for ProfilSpiegeln.
  profilFeld->setReadOnly(true);
  profilFeld->setMinimumWidth(90);
  profilFeld->setToolTip(QStringLiteral("Profil der Knickstelle"));
  profilFeld->setProperty("hilfeThema", QStringLiteral("profil.html"));
  l->addWidget(profilKnopf, 2, 0, 1, 3, Qt::AlignLeft);
  l->addWidget(profilFeld, 3, 0, 1, 3);
  s->addWidget(g);
  QGroupBox* x = gruppe(QStringLiteral("X-Koordinate"), "x_koordinate.html");
  QGridLayout* lx = raster(x);
  xKoordinateFeld = zahlenfeld("Edit10", QStringLiteral("X-Koordinate"), 100);
  lx->addWidget(xKoordinateFeld, 0, 0);
  lx->addWidget(new QLabel(QStringLiteral("m")), 0, 1);
  s->addWidget(x);
}

// --- column 1 (under the bar position): sweep, kink station
void Eingabebereich::spalteKnick(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Pfeilwinkel (Grad)"), "pfeilwinkel.html");
    QGridLayout* l = raster(g);
    pfeilLinksFeld = zahlenfeld("Edit9", QStringLiteral("Pfeilwinkel links"), 60);
    pfeilRechtsFeld = zahlenfeld("Edit14", QStringLiteral("Pfeilwinkel rechts"), 60);
    pfeilBezugAuswahl = auswahl("ComboBox5", prozentliste(), true, 56);
    l->addWidget(beschriftung(QStringLiteral("links"), pfeilLinksFeld), 0, 0);
    l->addWidget(beschriftung(QStringLiteral("rechts"), pfeilRechtsFeld), 0, 1);
    l->addWidget(pfeilLinksFeld, 1, 0);
    l->addWidget(pfeilRechtsFeld, 1, 1);
    auto* bei = new QHBoxLayout;
    bei->setSpacing(4);
    bei->addWidget(beschriftung(QStringLiteral("bei"), pfeilBezugAuswahl));
    bei->addWidget(pfeilBezugAuswahl);
    bei->addWidget(beschriftung(QStringLiteral("%"), pfeilBezugAuswahl));
    bei->addStretch(1);
    l->addLayout(bei, 2, 0, 1, 2);
    s->addWidget(g);
  }
  QGroupBox* g = gruppe(QStringLiteral("Knickstelle"), "knickstelle.html");
  QGridLayout* l = raster(g);
  knickSetzenKnopf = knopf("Button5", QStringLiteral("setzen"), 64);
  knickLoeschenKnopf = knopf("button6", QStringLiteral("löschen"), 64);
  loeschBedingungAuswahl = auswahl("ComboBox2", LoeschBedingungen);
  l->addLayout(knopfreihe({knickSetzenKnopf, knickLoeschenKnopf}), 0, 0, 1, 2);
  l->addWidget(beschriftung(QStringLiteral("Bedingung"), loeschBedingungAuswahl), 1, 0, 1, 2);
  l->addWidget(loeschBedingungAuswahl, 2, 0, 1, 2);
  // The condition list is tied to the delete button in the way a label is tied to its field.
  freischaltung_.begleiter(knickLoeschenKnopf, loeschBedingungAuswahl);
  s->addWidget(g);
}

// --- column 3: span, surface, input mode, number of stations
void Eingabebereich::spalteSpannweite(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Spannweite (m)"), "spannweite.html");
    QGridLayout* l = raster(g);
    spannweiteFeld = zahlenfeld("Edit1", QStringLiteral("Spannweite (m)"));
    spannBedingungAuswahl = auswahl("ComboBox1", SpannBedingungen);
    flaecheErhaltenHaken = new QCheckBox(QStringLiteral("Flächeninhalt erhalten"));
    flaecheErhaltenHaken->setObjectName("CheckBox4");
    l->addWidget(spannweiteFeld, 0, 0);
    l->addWidget(beschriftung(QStringLiteral("Bedingung"), spannBedingungAuswahl), 1, 0);
    l->addWidget(spannBedingungAuswahl, 2, 0);
    l->addWidget(flaecheErhaltenHaken, 3, 0);
    s->addWidget(g);
  }
  QGroupBox* o = gruppe(QStringLiteral("Oberfläche"), "oberflaechenbeschaffenheit.html");
  oberflaecheAuswahl = auswahl("ComboBox8", {}, false);
  // The position in the list is what OberflaecheAusIndex receives later, so the entries go in
  // table order and the list must stay unsorted.
  for (const Oberflaechenart& a : Oberflaechenarten) oberflaecheAuswahl->addItem(QString::fromUtf8(a.name));
  raster(o)->addWidget(oberflaecheAuswahl, 0, 0);
  s->addWidget(o);
  auto* zeile = new QHBoxLayout;
  zeile->setSpacing(3);
  QGroupBox* e = gruppe(QStringLiteral("Eingaben"), "symmetrie.html");
  eingabemodusAuswahl = auswahl("ComboBox9", Eingabemodi);
  raster(e)->addWidget(eingabemodusAuswahl, 0, 0);
  zeile->addWidget(e);
  QGroupBox* g = gruppe(QStringLiteral("Wirbelzahl"), "wirbelzahl.html");
  // The entries are powers of two less one, from 7 = 8 - 1 to 127 = 128 - 1. Other numbers can be
  // typed; wirbelzahlBestaetigt decides whether they are accepted.
  wirbelzahlAuswahl = auswahl("ComboBox6", {"7", "15", "31", "63", "127"}, true, 66);
  wirbelzahlAuswahl->setProperty("hilfeThema", QStringLiteral("wirbelzahl.html"));
  wirbelzahlAuswahl->setToolTip(QStringLiteral("Wirbelzahl"));
  raster(g)->addWidget(wirbelzahlAuswahl, 0, 0, Qt::AlignLeft);
  zeile->addWidget(g);
  s->addLayout(zeile);
}

// --- column 4: flaps, profile drag
void Eingabebereich::spalteKlappe(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Klappe"), "klappen.html");
    QGridLayout* l = raster(g);
    klappenNummerFeld = zahlenfeld("Edit27", QStringLiteral("Nr."), 56);
    klappenTiefeLinksFeld = zahlenfeld("Edit28", QStringLiteral("Tiefe-L [%]"), 56);
    klappenTiefeRechtsFeld = zahlenfeld("Edit29", QStringLiteral("Tiefe-R [%]"), 56);
    klappenGruppeFeld = zahlenfeld("Edit8", QStringLiteral("Gruppe"), 56);
    klappenAusschlagFeld = zahlenfeld("Edit30", QStringLiteral("Ausschlag"), 56);
    klappenFarbeKnopf = knopf("Button11", "w", 25);
    klappenFarbeKnopf->setToolTip(QStringLiteral("Klappen-Gruppenfarbe wählen"));
    // The order here sets the grid rows. The colour button in row 3 and the unit label in row 4
    // are placed by fixed numbers below, so they have to move along when a line is inserted or
    // shifted.
    const std::pair<const char*, QLineEdit*> zeilen[] = {{"Nr.", klappenNummerFeld},
                                                         {"Tiefe-L [%]", klappenTiefeLinksFeld},
                                                         {"Tiefe-R [%]", klappenTiefeRechtsFeld},
                                                         {"Gruppe", klappenGruppeFeld},
                                                         {"Ausschlag", klappenAusschlagFeld}};
    int zeile = 0;
    for (auto [titel, feld] : zeilen) {
      l->addWidget(beschriftung(QString::fromUtf8(titel), feld), zeile, 0);
      l->addWidget(feld, zeile++, 1);
    }
    l->addWidget(klappenFarbeKnopf, 3, 2);
    l->addWidget(beschriftung(QStringLiteral("Grad"), klappenAusschlagFeld), 4, 2);
    klappenfeldLinksKnopf = knopf("Button7", "<", 25);
    klappenfeldRechtsKnopf = knopf("Button10", ">", 25);
    klappeSetzenKnopf = knopf("Button12", QStringLiteral("setzen"), 56);
    klappeLoeschenKnopf = knopf("Button13", QStringLiteral("löschen"), 56);
    l->addLayout(
        knopfreihe({klappenfeldLinksKnopf, klappenfeldRechtsKnopf, klappeSetzenKnopf, klappeLoeschenKnopf}),
        5, 0, 1, 3);
    s->addWidget(g);
  }
  QGroupBox* g = gruppe(QStringLiteral("Profilwiderstand"), "profilwiderstand_fluegel.html");
  QGridLayout* l = raster(g);
  widerstandManuellKnopf = knopf("Button14", QStringLiteral("manuell"), 60);
  widerstandAutomatischHaken = new QCheckBox(QStringLiteral("automatisch"));
  widerstandAutomatischHaken->setObjectName("CheckBox1");
  blasenKorrekturHaken = new QCheckBox(QStringLiteral("mit Blasenber."));
  blasenKorrekturHaken->setObjectName("CheckBox3");
  blasenKorrekturHaken->setChecked(true);
  l->addWidget(widerstandManuellKnopf, 0, 0);
  l->addWidget(widerstandAutomatischHaken, 0, 1);
  l->addWidget(blasenKorrekturHaken, 1, 0, 1, 2);
  s->addWidget(g);
}

// --- column 5: design target, mass, altitude
void Eingabebereich::spalteAuslegung(QVBoxLayout* s) {
  {
    QGroupBox* g = gruppe(QStringLiteral("Auslegungseinstellungen"), "auslegungseinstellungen.html");
    QGridLayout* l = raster(g);
    // Creates one row of radio button and number field. Both pointers come in by reference, so the
    // call fills the members themselves. The buttons share the group box as parent, which makes
    // them exclude one another.
    auto ziel = [&](int zeile, QRadioButton*& rb, const char* rbName, QLineEdit*& e, const char* eName,
                    const QString& text) {
      rb = new QRadioButton(text);
      rb->setObjectName(rbName);
      e = zahlenfeld(eName, text, 56);
      l->addWidget(rb, zeile, 0);
      l->addWidget(e, zeile, 1);
      // Lets eventFilter find the radio button from a clicked field.
      zielfelder_[e] = rb;
    };
    ziel(0, anstellwinkelWahl, "RadioButton1", anstellwinkelFeld, "Edit35",
         QStringLiteral("Flügel-Anstellwinkel in Grad"));
    ziel(1, caWahl, "RadioButton2", caFeld, "Edit3", QStringLiteral("CA"));
    ziel(2, stabilitaetsmassWahl, "RadioButton3", stabilitaetsmassFeld, "Edit4",
         QStringLiteral("Stabilitätsmaß in % von lu"));
    ziel(3, schwerpunktWahl, "RadioButton6", schwerpunktFeld, "Edit5",
         QStringLiteral("Schwerpunktrücklage in m"));
    ziel(4, geschwindigkeitWahl, "RadioButton7", geschwindigkeitFeld, "Edit11",
         QStringLiteral("Geschwindigkeit in m/s"));
    anstellwinkelWahl->setChecked(true);
    s->addWidget(g);
  }
  auto* zeile = new QHBoxLayout;
  QGroupBox* m = gruppe(QStringLiteral("Masse"), "masse.html");
  QGridLayout* lm = raster(m);
  masseFeld = zahlenfeld("Edit22", QStringLiteral("Masse"));
  lm->addWidget(masseFeld, 0, 0);
  lm->addWidget(beschriftung(QStringLiteral("kg"), masseFeld), 0, 1);
  zeile->addWidget(m);
  QGroupBox* h = gruppe(QStringLiteral("Flughöhe"), "flughoehe.html");
  QGridLayout* lh = raster(h);
  flughoeheFeld = zahlenfeld("Edit17", QStringLiteral("Flughöhe"));
  lh->addWidget(flughoeheFeld, 0, 0);
  lh->addWidget(beschriftung(QStringLiteral("m"), flughoeheFeld), 0, 1);
  zeile->addWidget(h);
  s->addLayout(zeile);
}

// ------------------------------------------------------------------------------------------------
// Flight inputs, design target and the lists that only set a value of the wing state.
void Eingabebereich::eingabenAnschliessen() {
  const std::pair<QLineEdit*, Flugfeld> flugfelder[] = {{anstellwinkelFeld, Flugfeld::Anstellwinkel},
                                                        {caFeld, Flugfeld::CA},
                                                        {stabilitaetsmassFeld, Flugfeld::Stabilitaetsmass},
                                                        {schwerpunktFeld, Flugfeld::Schwerpunkt},
                                                        {geschwindigkeitFeld, Flugfeld::Geschwindigkeit},
                                                        {masseFeld, Flugfeld::Masse},
                                                        {flughoeheFeld, Flugfeld::Flughoehe}};
  // The pair is captured by value because the loop variables are gone when Enter is pressed. The
  // table is the only place that says which field feeds which flight value.
  for (auto [feld, art] : flugfelder)
    connect(feld, &QLineEdit::returnPressed, this, [this, feld, art] { flugwertBestaetigt(art, feld); });
  // activated reports a choice by the user but not a text set by the program, so felderZeigen can
  // write the number without starting a new calculation.
  connect(wirbelzahlAuswahl, &QComboBox::activated, this, [this](int) { wirbelzahlBestaetigt(); });

  // z_ is not changed here; the signal only announces that the enabled state of controls may
  // differ now.
  connect(widerstandAutomatischHaken, &QCheckBox::clicked, this, [this] { emit freigabenGeaendert(); });
  connect(flaecheErhaltenHaken, &QCheckBox::clicked, this,
          [this] { z_.flaecheErhalten = flaecheErhaltenHaken->isChecked(); });
  // currentIndexChanged also fires when the program sets the index. That is why zustandZeigen
  // blocks it: showing a stored state would otherwise mark the wing as unsaved and emit
  // bearbeitet.
  connect(spannBedingungAuswahl, &QComboBox::currentIndexChanged, this, [this](int i) {
    z_.spannBedingung = i;
    if (!z_.fluegelVorhanden) return;
    z_.gespeichert = false;
    emit bearbeitet(Folge::Felder);
  });
  connect(loeschBedingungAuswahl, &QComboBox::currentIndexChanged, this,
          [this](int i) { z_.loeschBedingung = i; });
  // An index without a surface, such as -1 for no selection, leaves the stored surface as it is.
  connect(oberflaecheAuswahl, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (auto o = OberflaecheAusIndex(i)) z_.oberflaeche = *o;
  });
  // Index 0 means symmetric input and the other entry does not; zustandZeigen uses the same
  // mapping in reverse.
  connect(eingabemodusAuswahl, &QComboBox::currentIndexChanged, this,
          [this](int i) { z_.symmetrisch = i == 0; });

  const std::pair<QRadioButton*, Auslegungsziel> ziele[] = {
      {anstellwinkelWahl, Auslegungsziel::Anstellwinkel},
      {caWahl, Auslegungsziel::CA},
      {stabilitaetsmassWahl, Auslegungsziel::Stabilitaetsmass},
      {schwerpunktWahl, Auslegungsziel::Schwerpunkt},
      {geschwindigkeitWahl, Auslegungsziel::Geschwindigkeit}};
  // A change of target toggles two buttons, the old one off and the new one on. Only the one
  // switched on writes z_.ziel, so the order of the two signals does not matter.
  for (auto [rb, ziel] : ziele)
    connect(rb, &QRadioButton::toggled, this, [this, ziel](bool an) {
      if (an) z_.ziel = ziel;
    });
  connect(klappenFarbeKnopf, &QPushButton::clicked, this, [this] { emit klappenFarbeGewaehlt(); });
}

// Editing at the marker bar: each control runs its operation with its text.
void Eingabebereich::bearbeitungAnschliessen() {
  // The text is read when Enter is pressed, not when connecting. The operation runs before the
  // signal is emitted, so receivers of bearbeitet already find the changed z_.
  auto enter = [this](QLineEdit* feld, Folge (*op)(Fluegelzustand&, Interaktion&, const std::string&)) {
    connect(feld, &QLineEdit::returnPressed, this,
            [this, feld, op] { emit bearbeitet(op(z_, ui_, text(feld))); });
  };
  // The operations come in two forms, one taking only the state and one also taking ui_. The
  // compile-time test picks the matching call, so either kind can be passed.
  auto knopf = [this](QPushButton* b, auto op) {
    connect(b, &QPushButton::clicked, this, [this, op] {
      if constexpr (std::is_invocable_v<decltype(op), Fluegelzustand&>)
        emit bearbeitet(op(z_));
      else
        emit bearbeitet(op(z_, ui_));
    });
  };
  // Enter goes through an EnterFilter here because these are editable lists, not plain fields. The
  // filter belongs to the list c, which is why its pointer is dropped.
  auto liste = [this](QComboBox* c, Folge (*op)(Fluegelzustand&, Interaktion&, const std::string&)) {
    new EnterFilter(c, [this, c, op] { emit bearbeitet(op(z_, ui_, text(c))); });
  };

  enter(balkenpositionFeld, BalkenSetzen);
  knopf(balkenKnickLinksKnopf, BalkenKnickLinks);
  knopf(balkenKnickRechtsKnopf, BalkenKnickRechts);
  knopf(balkenMinusKnopf, BalkenMinus);
  knopf(balkenPlusKnopf, BalkenPlus);
  knopf(knickSetzenKnopf, KnickstelleSetzen);
  knopf(knickLoeschenKnopf, KnickstelleLoeschen);
  enter(spannweiteFeld, SpannweiteAendern);

  enter(xKoordinateFeld, XSetzen);
  // Needs two texts, so enter() does not fit. Whatever bezug holds after TiefeSetzen is put back
  // into the list before the signal goes out, so that receivers see the reference belonging to the
  // new chord.
  connect(tiefeFeld, &QLineEdit::returnPressed, this, [this] {
    std::string bezug = text(tiefenBezugAuswahl);
    Folge f = TiefeSetzen(z_, ui_, text(tiefeFeld), bezug);
    tiefenBezugAuswahl->setCurrentText(q(bezug));
    emit bearbeitet(f);
  });
  liste(tiefenBezugAuswahl, TiefenBezugSetzen);
  enter(verwindungFeld, VerwindungSetzen);
  liste(ruecklageAuswahl, RuecklageSetzen);
  // Picking an entry has the same effect as typing it and pressing Enter. The text is taken from
  // the entry itself, so it does not depend on what the text field shows at that moment.
  connect(ruecklageAuswahl, &QComboBox::activated, this, [this](int i) {
    emit bearbeitet(RuecklageSetzen(z_, ui_, ruecklageAuswahl->itemText(i).toStdString()));
  });
  liste(pfeilBezugAuswahl, PfeilBezugSetzen);
  // Picking a reference runs no operation on the wing; it only asks for the fields to be shown
  // again. Typing one and pressing Enter goes through PfeilBezugSetzen instead.
  connect(pfeilBezugAuswahl, &QComboBox::activated, this, [this](int) { emit bearbeitet(Folge::Felder); });
  // A sweep angle counts only together with its reference, so both texts are passed, here and for
  // the left side.
  connect(pfeilRechtsFeld, &QLineEdit::returnPressed, this, [this] {
    emit bearbeitet(PfeilRechtsSetzen(z_, ui_, text(pfeilRechtsFeld), text(pfeilBezugAuswahl)));
  });
  connect(pfeilLinksFeld, &QLineEdit::returnPressed, this, [this] {
    emit bearbeitet(PfeilLinksSetzen(z_, ui_, text(pfeilLinksFeld), text(pfeilBezugAuswahl)));
  });
  // The text of the field is not passed on; Enter merely triggers the operation.
  connect(profilFeld, &QLineEdit::returnPressed, this, [this] { emit bearbeitet(ProfilSpiegeln(z_, ui_)); });

  knopf(klappenfeldLinksKnopf, KlappenfeldLinks);
  knopf(klappenfeldRechtsKnopf, KlappenfeldRechts);
  knopf(klappeSetzenKnopf, KlappeSetzen);
  knopf(klappeLoeschenKnopf, KlappeLoeschen);
  enter(klappenTiefeLinksFeld, KlappenTiefeLinksSetzen);
  enter(klappenTiefeRechtsFeld, KlappenTiefeRechtsSetzen);
  enter(klappenGruppeFeld, KlappenGruppeSetzen);
  enter(klappenAusschlagFeld, KlappenAusschlagSetzen);
}

// Takes a confirmed flight value in three steps: convert, check, store. A text that is no number
// or a value that FlugwertFehler rejects leaves z_ untouched, and without a wing the key has no
// effect.
void Eingabebereich::flugwertBestaetigt(Flugfeld feld, QLineEdit* e) {
  if (!z_.fluegelVorhanden) return;
  float x = 0.0f;
  try {
    x = EingabeZahl(text(e));
  } catch (const KonvertierungsFehler& f) {
    ui_.hinweis(f.what());
    return;
  }
  // Any result other than 0 is the number of the message to show.
  if (int m = FlugwertFehler(feld, x)) {
    const float altesSM = z_.SM;
    ui_.meldung(m);
    // A rejected stability margin is replaced at once by the stored one, rounded to two places.
    // AnstellwinkelFokussieren decides from that old value whether the focus moves to the angle of
    // attack button.
    if (feld == Flugfeld::Stabilitaetsmass) {
      stabilitaetsmassFeld->setText(q(GleitText(RundeAufStellen(altesSM, 2))));
      if (AnstellwinkelFokussieren(altesSM)) anstellwinkelWahl->setFocus();
    } else if (feld == Flugfeld::Masse || feld == Flugfeld::Flughoehe) {
      emit bearbeitet(Folge::Felder);
    }
    return;
  }
  // Storing comes before the signal because Folge::Rechnen calls for a calculation with the new
  // value.
  SetzeFlugwert(z_, feld, x);
  z_.gespeichert = false;
  emit bearbeitet(Folge::Rechnen);
}

// Serves both ways of entering the number, a choice from the list and Enter in its text. Nothing
// is stored until conversion and range test have passed, so z_.Wirbelzahl keeps its last valid
// value after an error.
void Eingabebereich::wirbelzahlBestaetigt() {
  int a = 0;
  try {
    a = GanzZahl(text(wirbelzahlAuswahl));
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
      // The key reaches the text field first and could then be handed on to the list. Consuming it
      // here runs the handler once and keeps the list from reporting the same text again.
      if ((o == wirbelzahlAuswahl || o == wirbelzahlAuswahl->lineEdit()) &&
          (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
        wirbelzahlBestaetigt();
        return true;
      }
      break;
    }
    // The event is passed on afterwards, since the field still has to handle its own loss of
    // focus.
    case QEvent::FocusOut: {
      const auto grund = static_cast<QFocusEvent*>(e)->reason();
      // a message box or a popup taking the focus is not leaving the field
      if (wiederherstellen_.contains(o) && grund != Qt::ActiveWindowFocusReason &&
          grund != Qt::PopupFocusReason)
        emit verlassen();
      break;
    }
    case QEvent::MouseButtonPress:
      // value() gives null for an object that is not one of the five target fields, so other
      // clicks fall through. Checking the button first lets its toggled handler set z_.ziel before
      // bearbeitet goes out. The click itself is passed on, so the cursor is still placed in the
      // field.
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
    // The text field of an editable list is also a QLineEdit and would be found here. Its parent
    // is the list, so it is skipped and keeps its text.
    if (!qobject_cast<QComboBox*>(e->parentWidget())) e->clear();
  }
  // Signals are not blocked, so a list whose index really changes also writes its default into z_,
  // for example 5 into spannBedingung. A list already at its index reports nothing. The station
  // number reacts only to a choice by the user, so index 1 shows 15 without storing it.
  eingabemodusAuswahl->setCurrentIndex(0);
  spannBedingungAuswahl->setCurrentIndex(5);
  loeschBedingungAuswahl->setCurrentIndex(2);
  wirbelzahlAuswahl->setCurrentIndex(1);
  oberflaecheAuswahl->setCurrentIndex(0);
}

void Eingabebereich::zustandZeigen() {
  {
    // The blockers end with this inner block. Without them each setCurrentIndex would run its
    // handler, which for the span condition clears gespeichert although nothing was edited.
    QSignalBlocker b1(spannBedingungAuswahl), b2(loeschBedingungAuswahl), b8(oberflaecheAuswahl),
        b9(eingabemodusAuswahl);
    spannBedingungAuswahl->setCurrentIndex(z_.spannBedingung);
    loeschBedingungAuswahl->setCurrentIndex(z_.loeschBedingung);
    oberflaecheAuswahl->setCurrentIndex(OberflaechenIndex(z_.oberflaeche));
    eingabemodusAuswahl->setCurrentIndex(z_.symmetrisch ? 0 : 1);
  }
  // The angle of attack is preset, so ziel is never null even for a value that no case covers.
  QRadioButton* ziel = anstellwinkelWahl;
  switch (z_.ziel) {
    case Auslegungsziel::Anstellwinkel:
      ziel = anstellwinkelWahl;
      break;
    case Auslegungsziel::CA:
      ziel = caWahl;
      break;
    case Auslegungsziel::Stabilitaetsmass:
      ziel = stabilitaetsmassWahl;
      break;
    case Auslegungsziel::Schwerpunkt:
      ziel = schwerpunktWahl;
      break;
    case Auslegungsziel::Geschwindigkeit:
      ziel = geschwindigkeitWahl;
      break;
  }
  // Not blocked: the handler writes back the target just read, which changes nothing, and the
  // button checked before is released by the group.
  ziel->setChecked(true);
}

// The target fields have their own method because felderZeigen leaves them alone. Without a wing
// the present texts stay.
void Eingabebereich::zielfelderSchreiben() {
  if (!z_.fluegelVorhanden) return;
  const Zielfelder f = ZielfeldTexte(z_);
  anstellwinkelFeld->setText(q(f.anstellwinkel));
  caFeld->setText(q(f.CA));
  stabilitaetsmassFeld->setText(q(f.SM));
  schwerpunktFeld->setText(q(f.XD));
  geschwindigkeitFeld->setText(q(f.v_einsatz));
}

// Returns the sweep reference as a fraction of the chord, so 25 gives 0.25. This is more than a
// query: an unusable entry is also replaced by 0 in the list.
float Eingabebereich::pfeilBezug() {
  float f = 0.0f;
  try {
    f = KommaZahl(text(pfeilBezugAuswahl));
  } catch (const KonvertierungsFehler&) {
    // A text that is no number becomes a value outside the range, so the test below handles both
    // cases. Both "abc" and 120 end as 0.
    f = -1.0f;
  }
  if (f < 0.0f || f > 100.0f) {
    f = 0.0f;
    pfeilBezugAuswahl->setEditText(QStringLiteral("0"));
  }
  return f / 100.0f;
}

void Eingabebereich::felderZeigen(const Bedienfreigaben& f) {
  const Balkenlage& b = f.balken;
  const Zelltabelle& fl = z_.fluegelliste;
  const Zelltabelle& kl = z_.klappenliste;
  {
    QSignalBlocker blocker(flaecheErhaltenHaken);
    // While the option is not enabled the box appears unchecked, but z_.flaecheErhalten keeps its
    // value and shows again once the option is enabled.
    flaecheErhaltenHaken->setChecked(f[Bedienelement::FlaecheErhalten] && z_.flaecheErhalten);
  }
  // The number is written as text, not chosen by index, because a typed value need not be among
  // the entries.
  wirbelzahlAuswahl->setEditText(QString::number(z_.Wirbelzahl));
  balkenpositionFeld->setText(komma(z_.balkenPosition));

  // This row counts only while anStation is set. Between stations the fields below are emptied, so
  // they do not show values of a station the bar has left.
  const int i = b.zeile;
  tiefeFeld->setText(b.anStation ? zellText(fl, FL::Tiefe, i) : QString());
  verwindungFeld->setText(b.anStation ? zellText(fl, FL::Winkel, i) : QString());
  ruecklageAuswahl->setEditText(b.anStation ? zellText(fl, FL::Ruecklage, i) : QString());
  xKoordinateFeld->setText(b.anStation ? zellText(fl, FL::X, i) : QString());
  // The cell is taken as it stands: a profile name made of digits, such as 2412, would pass as a
  // number in zellText and could come out reformatted.
  profilFeld->setText(b.anStation ? q(fl.zelle(FL::Profil, i)) : QString());
  // The angles come ready in the bar data and not from the table. Each side is optional by itself,
  // so one field can be empty while the other shows a value.
  pfeilRechtsFeld->setText(b.pfeilRechts ? komma(*b.pfeilRechts) : QString());
  pfeilLinksFeld->setText(b.pfeilLinks ? komma(*b.pfeilLinks) : QString());

  // The flap table has its own row index, valid only while b.klappe is set and independent of the
  // station row above.
  const int k = b.klappenZeile;
  const std::pair<QLineEdit*, int> klappenfelder[] = {{klappenGruppeFeld, KL::Gruppe},
                                                      {klappenNummerFeld, KL::Nr},
                                                      {klappenTiefeLinksFeld, KL::TL},
                                                      {klappenTiefeRechtsFeld, KL::TR},
                                                      {klappenAusschlagFeld, KL::Beta}};
  for (auto [feld, spalte] : klappenfelder) feld->setText(b.klappe ? zellText(kl, spalte, k) : QString());

  // These three belong to the whole wing, so they are shown wherever the bar stands.
  spannweiteFeld->setText(komma(z_.spannweite));
  masseFeld->setText(komma(z_.masse));
  flughoeheFeld->setText(komma(z_.flughoehe));
}

}  // namespace skavio::app

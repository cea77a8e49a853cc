/*
 * Lets the user place markers along the span, run XFoil on them and read the results. liste_ holds
 * the markers and balken_ the bar position; most handlers change them through setzeListe and
 * setzeBalken, which also bring chart and controls up to date. startKnopfClick creates rechnung_
 * and starts a timer that calls takt until the state leaves Laeuft. RundeBeendet then fills the
 * table, has the wing recalculated in iteration mode and redraws. Aborting, closing the window and
 * discarding the results end a run by the same route.
 */
#include "app/XFoilfenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/Bildflaeche.h"
#include "app/Fenstergroesse.h"
#include "app/Rollbereich.h"
#include "app/XFoilEinstellungen.h"
#include "basis/Zahltext.h"
#include "wing/Einstellungen.h"

namespace skavio::app {

namespace {

QString Text(const std::string& s) {
  QString t = QString::fromStdString(s);
  // Carriage returns become line feeds so that the label breaks its lines there.
  t.replace('\r', '\n');
  return t;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, const char* hinweis = nullptr) {
  auto* b = new QPushButton(QString::fromUtf8(text), eltern);
  b->setObjectName(name);
  if (hinweis) b->setToolTip(QString::fromUtf8(hinweis));
  return b;
}

QToolButton* Schalter(QWidget* eltern, const char* name, const char* text, const char* hinweis,
                      bool aktiv = true) {
  auto* b = new QToolButton(eltern);
  b->setObjectName(name);
  b->setText(QString::fromUtf8(text));
  b->setToolTip(QString::fromUtf8(hinweis));
  b->setCheckable(true);
  b->setEnabled(aktiv);
  return b;
}

QString Zahl(float x) {
  // The comparison is exact, so the dash appears only when NichtGefunden was stored unchanged and
  // not calculated with.
  return x == NichtGefunden ? QStringLiteral("-") : QString::fromStdString(KommaText(x));
}

}  // namespace

// Messages go to the main window's interaction; progress to meldungText and fortschrittBalken of this window.
class XFoilfenster::Anzeige : public Interaktion {
 public:
  Anzeige(Interaktion& basis, XFoilfenster& f) : basis_(basis), f_(f) {}
  int meldung(int n) override { return basis_.meldung(n); }
  int hinweis(const std::string& text, MeldungsArt art, Knoepfe k) override {
    return basis_.hinweis(text, art, k);
  }
  std::optional<std::filesystem::path> dateiOeffnen(const std::string& t, const std::string& f,
                                                    const std::filesystem::path& s) override {
    return basis_.dateiOeffnen(t, f, s);
  }
  std::optional<std::filesystem::path> dateiSpeichern(const std::string& t, const std::string& f,
                                                      const std::filesystem::path& s) override {
    return basis_.dateiSpeichern(t, f, s);
  }
  void fortschritt(const std::string& text, int position, int maximum) override {
    f_.meldungText->setText(Text(text));
    // The maximum stays at least 1, because a QProgressBar with the range 0 to 0 shows a busy
    // animation. The value is clamped to the same range, since setValue ignores numbers outside
    // it: position 7 of 5 shows 5, position 3 of 0 shows 1 of 1.
    f_.fortschrittBalken->setMaximum(std::max(maximum, 1));
    f_.fortschrittBalken->setValue(std::clamp(position, 0, std::max(maximum, 1)));
    // repaint() draws at once instead of waiting for the event loop, so the text is seen even
    // while the caller goes on calculating.
    f_.meldungText->repaint();
  }
  void fortschrittEnde() override { f_.fortschrittBalken->setValue(0); }

 private:
  Interaktion& basis_;
  XFoilfenster& f_;
};

// anzeige_ wraps ui_, not ui, so messages from a run take the same way as the window's own. It
// also keeps a reference to this window, whose label and bar show the progress.
XFoilfenster::XFoilfenster(Fluegelzustand& z, Fluegelergebnis& e, Interaktion& ui,
                           std::function<void()> neuberechnung, QWidget* parent)
    : QWidget(parent, Qt::Window),
      z_(z),
      e_(e),
      ui_(ui, this),
      neuberechnung_(std::move(neuberechnung)),
      anzeige_(std::make_unique<Anzeige>(ui_, *this)) {
  setObjectName("Form10");
  setWindowTitle(QStringLiteral("XFOIL-Fenster"));
  // The settings window has to exist before anlegen, which connects the menu entry to it.
  // verbinden in turn needs the widgets from anlegen, and the refresh after it reads and writes
  // them.
  form11_ = new XFoilEinstellungsfenster(ui_, this);
  anlegen();
  verbinden();
  XFoilFensterAktualisieren();
  FensterEinpassen(this, QSize(1000, 680));
}

// Defined here because destroying the unique_ptr to Anzeige needs the complete class, which only
// this source file has.
XFoilfenster::~XFoilfenster() = default;

void XFoilfenster::anlegen() {
  auto* menue = new QMenuBar(this);
  QAction* grund = menue->addAction(QStringLiteral("Grundeinstellungen XFoil "));
  grund->setObjectName("Grundeinstellungen1");
  connect(grund, &QAction::triggered, form11_, [this] {
    form11_->show();
    form11_->raise();
  });

  // the chart takes the room the controls leave, its picture always at its size
  diagrammBild = new Bildflaeche(this);
  diagrammBild->setObjectName("Image1");
  diagrammBild->setMinimumSize(360, 140);
  diagrammBild->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  diagrammBild->groesseSetzen(QRect(0, 0, 880, 311), Qt::white);
  // Resize events of the chart arrive in eventFilter, which replaces the starting picture by one
  // of the widget's size.
  diagrammBild->installEventFilter(this);

  auto* oben = new QHBoxLayout;
  oben->addWidget(kurvenGruppe());
  oben->addWidget(balkenGruppe());
  oben->addStretch();

  auto* mitte = new QHBoxLayout;
  mitte->addWidget(markierungsGruppe());
  mitte->addWidget(startGruppe());

  auto* meldung = new QGroupBox(QStringLiteral("Aktions - Meldung"), this);
  auto* ml = new QGridLayout(meldung);
  meldungText = new QLabel(meldung);
  meldungText->setObjectName("Label5");
  QFont fett = meldungText->font();
  fett.setBold(true);
  meldungText->setFont(fett);
  meldungText->setMinimumHeight(36);
  fortschrittText = new QLabel(QStringLiteral("Fortschritt"), meldung);
  fortschrittText->setObjectName("Label10");
  fortschrittBalken = new QProgressBar(meldung);
  fortschrittBalken->setObjectName("ProgressBar1");
  fortschrittBalken->setMinimum(0);
  fortschrittBalken->setValue(0);
  ml->addWidget(meldungText, 0, 0, 1, 2);
  ml->addWidget(fortschrittText, 1, 0);
  ml->addWidget(fortschrittBalken, 1, 1);
  mitte->addWidget(meldung, 1);

  ergebnisTabelle = new QTableWidget(0, 10, this);
  ergebnisTabelle->setObjectName("StringGrid1");
  ergebnisTabelle->setHorizontalHeaderLabels(
      {"Nr.", "y in m", "Re", "alphaM", "ca", "cw", "cm", "alpha unten", "alpha oben", "Status"});
  ergebnisTabelle->horizontalHeader()->setStretchLastSection(true);
  ergebnisTabelle->verticalHeader()->setVisible(false);
  ergebnisTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  protokollListe = new QListWidget(this);
  protokollListe->setObjectName("ListBox1");
  protokollListe->setMaximumWidth(220);
  markierungsListe = new QListWidget(this);
  markierungsListe->setObjectName("ListBox2");
  // The list stays out of the layout and hidden; XFoilFensterAktualisieren still fills it with the
  // marker positions.
  markierungsListe->hide();
  auto* unten = new QHBoxLayout;
  unten->addWidget(ergebnisTabelle, 1);
  unten->addWidget(protokollListe);

  auto* knoepfe = new QHBoxLayout;
  berechneteWerteKnopf = Knopf(this, "Button12", "Berechnete Werte");
  ohneKorrekturKnopf = Knopf(this, "Button19", "Ohne XFoil-Korrektur",
                             "Den Flügel wieder mit den Nullauftriebswerten der Profiltabelle rechnen");
  schliessenKnopf = Knopf(this, "Button2", "XFoil-Fenster schließen");
  knoepfe->addWidget(berechneteWerteKnopf);
  knoepfe->addWidget(ohneKorrekturKnopf);
  knoepfe->addStretch();
  knoepfe->addWidget(schliessenKnopf);

  // The rows above were built without a parent; adding them to l hands them over to it. The
  // stretch factors 3 and 2 share spare height between the chart and the row with table and log.
  auto* l = new QVBoxLayout(this);
  l->setMenuBar(menue);
  l->addWidget(diagrammBild, 3);
  // on a narrow screen the rows of controls scroll sideways instead of being squeezed
  auto* bedienung = new QWidget;
  auto* bl = new QVBoxLayout(bedienung);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->addLayout(oben);
  bl->addLayout(mitte);
  l->addWidget(new Rollbereich(bedienung));
  l->addLayout(unten, 2);
  l->addLayout(knoepfe);
  rechnungsTakt = new QTimer(this);
  rechnungsTakt->setObjectName("Timer2");
  // Only the interval is set here. startKnopfClick starts the timer when a run has begun, and
  // RundeBeendet stops it.
  rechnungsTakt->setInterval(1000);
}

QWidget* XFoilfenster::kurvenGruppe() {
  auto* box = new QWidget(this);
  auto* l = new QHBoxLayout(box);
  auto* aus = new QGroupBox(QStringLiteral("Kurven der Ausgangsrechnung "), box);
  auto* al = new QHBoxLayout(aus);
  reKurveKnopf = Schalter(aus, "SpeedButton6", "Re", "Reynoldszahl");
  gammaKurveKnopf = Schalter(aus, "SpeedButton7", "Γ", "Zirkulation gamma");
  caKurveKnopf = Schalter(aus, "SpeedButton11", "ca", "örtlicher Auftriebsbeiwert ca");
  momentKurveKnopf = Schalter(aus, "SpeedButton13", "µ", "örtlicher Momentenbeiwert mü");
  aiKurveKnopf = Schalter(aus, "SpeedButton14", "ai", "induzierter Anstellwinkel ai");
  cwiKurveKnopf = Schalter(aus, "SpeedButton12", "cwi", "induzierter Widerstand");
  for (auto* b : {reKurveKnopf, gammaKurveKnopf, caKurveKnopf, momentKurveKnopf, aiKurveKnopf, cwiKurveKnopf})
    al->addWidget(b);
  al->addWidget(Schalter(aus, "SpeedButton15", "cwp", "Profilwiderstand", false));
  al->addWidget(Schalter(aus, "SpeedButton16", "cwg", "Gesamtwiderstand", false));
  auto* letzte = new QGroupBox(QStringLiteral("Kurven der letzten XFoilrechnung"), box);
  auto* ll = new QHBoxLayout(letzte);
  for (const char* name : {"SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton9",
                           "SpeedButton10", "SpeedButton17"})
    ll->addWidget(Schalter(letzte, name, "", "", false));
  l->addWidget(aus);
  l->addWidget(letzte);
  return box;
}

QWidget* XFoilfenster::balkenGruppe() {
  auto* box = new QGroupBox(QStringLiteral("Balkenpos. Y"), this);
  auto* l = new QHBoxLayout(box);
  balkenKnickLinksKnopf = Knopf(box, "Button13", "<");
  balkenMinusKnopf = Knopf(box, "Button16", "-");
  balkenFeld = new QLineEdit(box);
  balkenFeld->setObjectName("Edit1");
  balkenFeld->setMaximumWidth(80);
  balkenPlusKnopf = Knopf(box, "Button17", "+");
  balkenKnickRechtsKnopf = Knopf(box, "Button14", ">");
  // The element type is spelled out because buttons and line edit have different classes, from
  // which a plain braced list could not deduce one.
  for (QWidget* w : std::initializer_list<QWidget*>{balkenKnickLinksKnopf, balkenMinusKnopf, balkenFeld,
                                                    balkenPlusKnopf, balkenKnickRechtsKnopf})
    l->addWidget(w);
  return box;
}

QWidget* XFoilfenster::markierungsGruppe() {
  auto* box = new QWidget(this);
  auto* l = new QHBoxLayout(box);
  auto* knick = new QGroupBox(QStringLiteral("Knickstellen"), box);
  auto* kl = new QVBoxLayout(knick);
  knickstellenSetzenKnopf = Knopf(knick, "Button15", "setzen", "Markierungen an den Knickstellen setzen");
  kl->addWidget(knickstellenSetzenKnopf);
  auto* stuetz = new QGroupBox(QStringLiteral("Stützstellen"), box);
  auto* sl = new QVBoxLayout(stuetz);
  stuetzstellenAuswahl = new QComboBox(stuetz);
  stuetzstellenAuswahl->setObjectName("ComboBox1");
  stuetzstellenAuswahl->setEditable(true);
  stuetzstellenAuswahl->setInsertPolicy(
      QComboBox::NoInsert);  // a typed count is used, not added to the choices
  stuetzstellenAuswahl->addItems({"7", "15", "31", "63", "127"});
  stuetzstellenAuswahl->setCurrentText("15");
  stuetzstellenSetzenKnopf =
      Knopf(stuetz, "Button11", "setzen", "Markierung an den vorgegebenen Stützstellen setzen");
  sl->addWidget(stuetzstellenAuswahl);
  sl->addWidget(stuetzstellenSetzenKnopf);
  auto* einzeln = new QGroupBox(QStringLiteral("Markierung setzen / löschen"), box);
  auto* el = new QGridLayout(einzeln);
  markierungSetzenKnopf = Knopf(einzeln, "Button7", "einzeln setzen");
  markierungLoeschenKnopf = Knopf(einzeln, "Button8", "einzeln löschen");
  alleLoeschenKnopf = Knopf(einzeln, "Button10", "alle löschen");
  vorigeMarkierungKnopf = Knopf(einzeln, "Button6", "<");
  naechsteMarkierungKnopf = Knopf(einzeln, "Button9", ">");
  markierungenKnopf = Schalter(einzeln, "SpeedButton1", "M", "Markierung einzeichnen");
  // Checked before verbinden connects toggled, so this does not set off a drawing while the window
  // is still being built.
  markierungenKnopf->setChecked(true);
  sprungText = new QLabel(QStringLiteral("Sprung"), einzeln);
  sprungText->setObjectName("Label15");
  el->addWidget(markierungSetzenKnopf, 0, 0);
  el->addWidget(markierungLoeschenKnopf, 0, 1);
  el->addWidget(alleLoeschenKnopf, 0, 2);
  el->addWidget(vorigeMarkierungKnopf, 1, 0);
  el->addWidget(sprungText, 1, 1, Qt::AlignCenter);
  el->addWidget(naechsteMarkierungKnopf, 1, 2);
  el->addWidget(markierungenKnopf, 0, 3);
  l->addWidget(knick);
  l->addWidget(stuetz);
  l->addWidget(einzeln);
  return box;
}

QWidget* XFoilfenster::startGruppe() {
  auto* box = new QGroupBox(QStringLiteral("XFoil-Berechnung starten"), this);
  auto* l = new QGridLayout(box);
  startKnopf = Knopf(box, "Button3", "Start");
  abbruchKnopf = Knopf(box, "Button18", "Abbruch", "Die laufende XFoil-Rechnung beenden");
  abbruchKnopf->setEnabled(false);
  iterationHaken = new QCheckBox(QStringLiteral("Iteration"), box);
  iterationHaken->setObjectName("CheckBox1");
  iterationHaken->setToolTip(
      QStringLiteral("XFoil und Traglinie abwechselnd rechnen, bis sich der Anstellwinkel "
                     "um weniger als die Näherung ändert"));
  iterationText = new QLabel(QStringLiteral("Interation"), box);
  iterationText->setObjectName("Label14");
  naeherungText = new QLabel(QStringLiteral("Näherung "), box);
  naeherungText->setObjectName("Label3");
  naeherungFeld = new QLineEdit(QStringLiteral("5"), box);
  naeherungFeld->setObjectName("Edit3");
  naeherungFeld->setMaximumWidth(50);
  prozentText = new QLabel(QStringLiteral("%"), box);
  prozentText->setObjectName("Label4");
  l->addWidget(startKnopf, 0, 0);
  l->addWidget(abbruchKnopf, 1, 0);
  l->addWidget(iterationText, 0, 1);
  l->addWidget(iterationHaken, 0, 2, 1, 2);
  l->addWidget(naeherungText, 1, 1);
  l->addWidget(naeherungFeld, 1, 2);
  l->addWidget(prozentText, 1, 3);
  return box;
}

// Plain bar moves call setzeBalken with false, which touches only the bar in the picture. Jumps
// between markers and the deletion of a marker pass true and redraw everything.
void XFoilfenster::verbinden() {
  for (auto* b : {markierungenKnopf, reKurveKnopf, gammaKurveKnopf, caKurveKnopf, cwiKurveKnopf,
                  momentKurveKnopf, aiKurveKnopf})
    connect(b, &QToolButton::toggled, this, [this] { ZeichneXFoilGrafik(); });
  connect(diagrammBild, &Bildflaeche::mausGedrueckt, this, &XFoilfenster::diagrammBildMaus);
  connect(diagrammBild, &Bildflaeche::mausBewegt, this, &XFoilfenster::diagrammBildMaus);
  connect(balkenKnickLinksKnopf, &QPushButton::clicked, this,
          [this] { setzeBalken(BalkenKnickLinks(z_.fluegelliste, balken_, z_.halbspannweite()), false); });
  connect(balkenKnickRechtsKnopf, &QPushButton::clicked, this,
          [this] { setzeBalken(BalkenKnickRechts(z_.fluegelliste, balken_, z_.halbspannweite()), false); });
  connect(balkenPlusKnopf, &QPushButton::clicked, this,
          [this] { setzeBalken(BalkenSchritt(balken_, 0.001f, z_.halbspannweite()), false); });
  connect(balkenMinusKnopf, &QPushButton::clicked, this,
          [this] { setzeBalken(BalkenSchritt(balken_, -0.001f, z_.halbspannweite()), false); });
  connect(balkenFeld, &QLineEdit::returnPressed, this, &XFoilfenster::balkenFeldEnter);
  connect(balkenFeld, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes with Enter, but then the field still has the focus and
    // balkenFeldEnter has dealt with the text. When the focus leaves, the refresh writes balken_
    // back into the field, so a number typed without Enter is dropped.
    if (!balkenFeld->hasFocus()) XFoilFensterAktualisieren();
  });
  connect(markierungSetzenKnopf, &QPushButton::clicked, this, [this] {
    Markierungsliste l = liste_;
    EinzelnSetzen(l, balken_);
    setzeListe(l);
  });
  connect(markierungLoeschenKnopf, &QPushButton::clicked, this, [this] {
    Markierungsliste l = liste_;
    const float neu = EinzelnLoeschen(l, balken_);
    // EinzelnLoeschen also returns the new bar position. The list must be stored before
    // setzeBalken, whose full redraw then shows both changes in one go.
    liste_ = l;
    setzeBalken(neu, true);
  });
  connect(alleLoeschenKnopf, &QPushButton::clicked, this, [this] { setzeListe({}); });
  connect(vorigeMarkierungKnopf, &QPushButton::clicked, this,
          [this] { setzeBalken(VorigeMarkierung(liste_, balken_), true); });
  connect(naechsteMarkierungKnopf, &QPushButton::clicked, this,
          [this] { setzeBalken(NaechsteMarkierung(liste_, balken_), true); });
  connect(knickstellenSetzenKnopf, &QPushButton::clicked, this, [this] {
    if (z_.fluegelVorhanden) setzeListe(MarkierungenAnKnickstellen(z_.klappenliste));
  });
  connect(stuetzstellenSetzenKnopf, &QPushButton::clicked, this,
          &XFoilfenster::stuetzstellenSetzenKnopfClick);
  connect(stuetzstellenAuswahl, &QComboBox::textActivated, this,
          &XFoilfenster::stuetzstellenSetzenKnopfClick);
  // Enter on a text that is no entry: the combo box stays silent, so the count is taken here
  connect(stuetzstellenAuswahl->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    // A typed 15 matches an entry and reaches the handler through textActivated; a typed 20 gives
    // -1 and is taken here. Without the test, matching texts would set the markers twice.
    if (stuetzstellenAuswahl->findText(stuetzstellenAuswahl->currentText()) < 0)
      stuetzstellenSetzenKnopfClick();
  });
  connect(startKnopf, &QPushButton::clicked, this, &XFoilfenster::startKnopfClick);
  connect(abbruchKnopf, &QPushButton::clicked, this, &XFoilfenster::abbruchKnopfClick);
  connect(ohneKorrekturKnopf, &QPushButton::clicked, this, &XFoilfenster::ohneKorrekturKnopfClick);
  connect(schliessenKnopf, &QPushButton::clicked, this, &QWidget::close);
  connect(rechnungsTakt, &QTimer::timeout, this, &XFoilfenster::rechnungsTaktTimer);
}

// rechnung_ stays after a run has ended so that its rounds can still be shown. A non-null pointer
// alone therefore does not mean that XFoil is running.
bool XFoilfenster::laeuft() const {
  return rechnung_ && rechnung_->zustand() == XFoilZustand::Laeuft;
}

// Derives the bar field, the enabled states and the hidden list from liste_, balken_ and the state
// of the run. It draws nothing, so it is cheap enough for each step of the bar; code that changes
// one of these values has to end here, directly or through ZeichneXFoilGrafik.
void XFoilfenster::XFoilFensterAktualisieren() {
  balkenFeld->setText(QString::fromStdString(KommaText(balken_)));
  // Setting and deleting exclude each other: on a marker only deletion is offered, elsewhere only
  // setting, so the button cannot put a second marker on the same position.
  const bool anMarke = MarkierungAnPosition(liste_, balken_);
  markierungLoeschenKnopf->setEnabled(anMarke);
  markierungSetzenKnopf->setEnabled(!anMarke);
  const bool da = !liste_.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{
           markierungenKnopf, sprungText, iterationText, naeherungFeld, prozentText, naeherungText,
           vorigeMarkierungKnopf, naechsteMarkierungKnopf, alleLoeschenKnopf, iterationHaken})
    w->setEnabled(da);
  // A start needs at least one marker and no run in progress. startKnopfClick tests both again, as
  // it does not rely on the button's state.
  startKnopf->setEnabled(da && !laeuft());
  abbruchKnopf->setEnabled(laeuft());
  // Offered only while the stored correction still applies to the current wing. During a run it
  // stays off.
  ohneKorrekturKnopf->setEnabled(!laeuft() && z_.viskoseKorrektur.giltFuer(z_.fluegelliste, z_.klappenliste));
  markierungsListe->clear();
  for (float v : liste_) markierungsListe->addItem(QString::fromStdString(GleitText(v)));
}

// Full redraw: refreshes the controls, collects the switched-on curves, fits the scale and paints
// everything into the picture. update() then only schedules the widget's repaint.
void XFoilfenster::ZeichneXFoilGrafik() {
  XFoilFensterAktualisieren();
  grafik::XFoilKurven k;
  k.re = reKurveKnopf->isChecked();
  k.gamma = gammaKurveKnopf->isChecked();
  k.ca = caKurveKnopf->isChecked();
  k.mue = momentKurveKnopf->isChecked();
  k.ai = aiKurveKnopf->isChecked();
  k.cwi = cwiKurveKnopf->isChecked();
  k.markierungen = markierungenKnopf->isChecked();
  // the chart's own scale: the whole planform fits the image, whatever the main chart shows
  const QSize groesse = diagrammBild->bild.size();
  // g_ must match the picture on show, because diagrammBildMaus later converts mouse pixels to a
  // span position with g_'s zero point and scale.
  if (g_.breite() != groesse.width() || g_.hoehe() != groesse.height())
    g_.setzeGroesse(groesse.width(), groesse.height());
  g_.NeuerMassstab(z_);
  grafik::ZeichneXFoilGrafik(diagrammBild->bild, g_, z_, e_, k, liste_, balken_);
  diagrammBild->update();
}

void XFoilfenster::setzeBalken(float neu, bool ganzeGrafik) {
  // The old position is saved before balken_ is overwritten, since the short way below needs both.
  vorigerBalken_ = balken_;
  balken_ = neu;
  if (ganzeGrafik) {
    ZeichneXFoilGrafik();
    return;
  }
  // Short way for moves of the bar: the curves stay as they were drawn, and ZeichneBalken is
  // called just for the new and the old position. That keeps dragging quick, but it is valid only
  // if nothing else in the picture has changed.
  g_.ZeichneBalken(diagrammBild->bild, balken_, z_.fluegelVorhanden);
  g_.ZeichneBalken(diagrammBild->bild, vorigerBalken_, z_.fluegelVorhanden);
  diagrammBild->update();
  XFoilFensterAktualisieren();
}

// Any change of the markers needs the full redraw, as they are part of the picture and an empty
// list disables several controls.
void XFoilfenster::setzeListe(Markierungsliste neu) {
  liste_ = std::move(neu);
  ZeichneXFoilGrafik();
}

void XFoilfenster::diagrammBildMaus(QMouseEvent* ev) {
  // Serves both press and move events, hence buttons() and not button(), which is NoButton during
  // a move. Without a wing there is no span to place the bar on.
  if (!z_.fluegelVorhanden || !(ev->buttons() & Qt::LeftButton)) return;
  setzeBalken(BalkenAusMaus(ev->pos().x(), g_.nullpunktX, g_.massstab, z_.halbspannweite()), false);
}

void XFoilfenster::balkenFeldEnter() {
  try {
    const float v = KommaZahl(balkenFeld->text().toStdString());
    vorigerBalken_ = balken_;
    // Input beyond the wing ends at its tip: with a half span of 7.5, an entry of 9 gives 7.5 and
    // -9 gives -7.5.
    balken_ = std::clamp(v, -z_.halbspannweite(), z_.halbspannweite());
  } catch (const KonvertierungsFehler& f) {
    // balken_ has not been touched when the conversion fails, so the redraw below puts the last
    // valid position back into the field.
    ui_.hinweis(f.what());
  }
  ZeichneXFoilGrafik();
}

void XFoilfenster::stuetzstellenSetzenKnopfClick() {
  int n = 0;
  try {
    n = GanzZahl(stuetzstellenAuswahl->currentText().toStdString());
  } catch (const KonvertierungsFehler&) {
    // Text that is no number goes on as 0, which leaves the decision on usable counts to
    // MarkierungenAnStuetzstellen alone. If that returns nothing, message 33 appears and the
    // present markers stay.
    n = 0;
  }
  auto l = MarkierungenAnStuetzstellen(n, z_.halbspannweite());
  if (!l) {
    ui_.meldung(33);
    return;
  }
  setzeListe(*l);
}

void XFoilfenster::startKnopfClick() {
  if (liste_.empty() || laeuft() || !z_.fluegelVorhanden) return;
  XFoilOptionen o;
  // All settings are read before anything is changed. A bad entry therefore ends here with a
  // message, and the markers and the results of the last run remain.
  try {
    o.parameter = form11_->Parameter();
    o.zeitlimit = form11_->Zeitlimit();
    o.iteration = iterationHaken->isChecked();
    if (o.iteration) {
      o.naeherung = EingabeZahl(naeherungFeld->text().toStdString());
      // Written as a negation so that NaN is refused too, which a test for <= 0 would let through.
      if (!(o.naeherung > 0.0f)) throw std::invalid_argument("Die Näherung muss größer als 0 % sein.");
    }
  } catch (const std::exception& f) {
    ui_.hinweis(f.what());
    return;
  }
  // markers left over from a wider wing
  Markierungsliste l;
  // Markers outside the present half span are dropped: with 6, the list -7, 0, 5 becomes 0, 5. The
  // tips themselves stay, as the comparison includes equality.
  for (float v : liste_)
    if (std::fabs(v) <= z_.halbspannweite()) l.push_back(v);
  liste_ = l;
  // If no marker is left there is nothing to calculate; the redraw shows the empty list and
  // disables the start button.
  if (liste_.empty()) return ZeichneXFoilGrafik();

  o.arbeitsordner = Arbeitsordner(z_.programmVerzeichnis);
  // Kept for the whole run, because the check box can be switched while XFoil is working and
  // RundeBeendet must know how the run was started.
  iteration_ = o.iteration;
  startKnopf->setEnabled(false);
  // Table and log are emptied now and filled again only when the run ends, so old results do not
  // stand beside a running calculation.
  ergebnisTabelle->setRowCount(0);
  protokollListe->clear();
  // The assignment destroys the previous run. The guard at the top makes sure that it is no longer
  // running.
  rechnung_ = std::make_unique<XFoilRechnung>(z_, e_, *anzeige_);
  const bool gestartet = rechnung_->starte(liste_, o);
  // In iteration mode the wing is recalculated straight after the start, whether or not starte
  // succeeded.
  if (iteration_ && neuberechnung_) neuberechnung_();
  // Without the timer nobody calls takt, so it starts only when there is a run to drive.
  if (gestartet) rechnungsTakt->start();
  XFoilFensterAktualisieren();
}

void XFoilfenster::rechnungsTaktTimer() {
  // The run may have been discarded in the meantime; then the timer ends itself.
  if (!rechnung_) return rechnungsTakt->stop();
  // takt moves the run on and reports its state. While that is Laeuft the timer simply comes
  // again; any other state is final and goes to RundeBeendet.
  const XFoilZustand zustand = rechnung_->takt();
  if (zustand == XFoilZustand::Laeuft) return;
  RundeBeendet(zustand);
}

// Common end for finished, failed and aborted runs. The state comes as a parameter because the
// abort does not wait for a takt to report it.
void XFoilfenster::RundeBeendet(XFoilZustand zustand) {
  // Stopped first so that no further tick reaches a run that has ended.
  rechnungsTakt->stop();
  ErgebnisseZeigen();
  // The recalculation comes before the redraw at the end, so the chart shows the new wing results
  // and not those from before the run.
  if (iteration_ && neuberechnung_) neuberechnung_();
  if (zustand == XFoilZustand::Fertig) {
    // The message spans all rounds: the angle before the first and the one after the last. Three
    // rounds going 2 to 2.6, 2.6 to 2.8 and 2.8 to 2.85 are reported as 3 rounds, from 2 to 2.85.
    const auto& r = rechnung_->runden();
    if (iteration_ && !r.empty())
      meldungText->setText(QStringLiteral("Iteration nach %1 Runden beendet: Anstellwinkel %2 -> %3 Grad")
                               .arg(r.size())
                               .arg(QString::fromStdString(KommaText(r.front().anstellwinkel)))
                               .arg(QString::fromStdString(KommaText(r.back().anstellwinkelNeu))));
    else
      meldungText->setText(QStringLiteral("Die XFoil-Polare sind ausgewertet."));
  } else if (zustand == XFoilZustand::Abgebrochen) {
    meldungText->setText(QStringLiteral("Die XFoil-Rechnung wurde abgebrochen."));
  } else {
    meldungText->setText(QStringLiteral("Die XFoil-Rechnung ist gescheitert."));
  }
  ZeichneXFoilGrafik();
}

void XFoilfenster::ErgebnisseZeigen() {
  ergebnisTabelle->setRowCount(0);
  protokollListe->clear();
  if (!rechnung_ || rechnung_->runden().empty()) return;
  // Only the last round is shown. Its commands and status lines go into the log even if the
  // evaluation is missing, which helps to see how far a failed run came.
  const XFoilRunde& r = rechnung_->runden().back();
  for (const auto& zeile : r.befehle) protokollListe->addItem(QString::fromStdString(zeile));
  for (const auto& zeile : r.statuszeilen) protokollListe->addItem(QString::fromStdString(zeile));
  if (r.ergebnisse.size() != r.daten.size()) return;  // the round did not get to its evaluation
  ergebnisTabelle->setRowCount(static_cast<int>(r.daten.size()));
  // Input and result of a marker share the same index, which is why the sizes had to be compared
  // first. Rows are numbered from M1 in the order of the data.
  for (size_t i = 0; i < r.daten.size(); ++i) {
    const auto& d = r.daten[i];
    const auto& m = r.ergebnisse[i];
    const QString werte[] = {QStringLiteral("M%1").arg(i + 1),
                             QString::fromStdString(KommaText(d.y)),
                             QString::fromStdString(GleitText(d.re)),
                             QString::fromStdString(KommaText(d.alphaM)),
                             Zahl(m.caM),
                             Zahl(m.cwM),
                             Zahl(m.cmM),
                             Zahl(m.alphaUnten),
                             Zahl(m.alphaOben),
                             QString::fromStdString(m.statusZeile)};
    // The 10 is also the number of entries in werte and of columns created in anlegen; a new
    // column has to be added in all three places. The table takes ownership of the items.
    for (int c = 0; c < 10; ++c)
      ergebnisTabelle->setItem(static_cast<int>(i), c, new QTableWidgetItem(werte[c]));
  }
  ergebnisTabelle->resizeColumnsToContents();
}

// Does nothing without a running calculation, so closing and discarding can call it
// unconditionally. Otherwise it goes straight to RundeBeendet instead of waiting for the next
// tick.
void XFoilfenster::abbruchKnopfClick() {
  if (!laeuft()) return;
  rechnung_->abbrechen();
  RundeBeendet(XFoilZustand::Abgebrochen);
}

void XFoilfenster::ErgebnisseVerwerfen() {
  // The abort must come first: it still needs rechnung_, and its ending fills the table and sets a
  // message, which are cleared below.
  abbruchKnopfClick();
  rechnung_.reset();
  liste_.clear();
  balken_ = vorigerBalken_ = 0.0f;
  ergebnisTabelle->setRowCount(0);
  protokollListe->clear();
  meldungText->clear();
  // A hidden window is not drawn; showEvent catches up on that.
  if (isVisible()) ZeichneXFoilGrafik();
}

void XFoilfenster::ohneKorrekturKnopfClick() {
  // An empty correction replaces the stored one. The wing has to be recalculated before the
  // redraw, since the chart draws the results in e_.
  z_.viskoseKorrektur = ViskoseKorrektur();
  if (neuberechnung_) neuberechnung_();
  meldungText->setText(QStringLiteral("Der Flügel ist wieder ohne XFoil-Korrektur gerechnet."));
  ZeichneXFoilGrafik();
}

bool XFoilfenster::eventFilter(QObject* o, QEvent* ev) {
  if (o == diagrammBild && ev->type() == QEvent::Resize &&
      diagrammBild->bild.size() != diagrammBild->size()) {
    // A zero-sized QImage is null and cannot be painted on, hence at least 1 by 1 pixel. New image
    // memory is uninitialised, so it is filled with white before anything is drawn.
    diagrammBild->bild = QImage(diagrammBild->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    diagrammBild->bild.fill(Qt::white);
    if (isVisible()) ZeichneXFoilGrafik();
  }
  // The event is passed on, so the chart widget still handles its own resize.
  return QWidget::eventFilter(o, ev);
}

void XFoilfenster::showEvent(QShowEvent* ev) {
  QWidget::showEvent(ev);
  // The wing may have become narrower while the window was hidden: a bar at 7 moves to 6 when the
  // half span is now 6.
  balken_ = std::clamp(balken_, -z_.halbspannweite(), z_.halbspannweite());
  ZeichneXFoilGrafik();
}

void XFoilfenster::closeEvent(QCloseEvent* ev) {
  // The settings go with the window, checked as their own closing checks them: a value they cannot
  // take keeps both open, the field marked, so the user sees what the next start would refuse.
  if (!form11_->Pruefen()) {
    form11_->show();
    form11_->raise();
    ev->ignore();
    return;
  }
  // Comes after the check, so a refused close does not stop a running calculation.
  abbruchKnopfClick();  // a closed window leaves no XFoil behind
  // hide() and not close(), because the fields have just been checked and a second check is not
  // needed.
  form11_->hide();
  QWidget::closeEvent(ev);
}

}  // namespace skavio::app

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
  return x == NichtGefunden ? QStringLiteral("-") : QString::fromStdString(KommaText(x));
}

}  // namespace

// Messages go to the main window's interaction; progress to Label5 and ProgressBar1 of this window.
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
    f_.Label5->setText(Text(text));
    f_.ProgressBar1->setMaximum(std::max(maximum, 1));
    f_.ProgressBar1->setValue(std::clamp(position, 0, std::max(maximum, 1)));
    f_.Label5->repaint();
  }
  void fortschrittEnde() override { f_.ProgressBar1->setValue(0); }

 private:
  Interaktion& basis_;
  XFoilfenster& f_;
};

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
  form11_ = new XFoilEinstellungsfenster(ui_, this);
  anlegen();
  verbinden();
  XFoilFensterAktualisieren();
  FensterEinpassen(this, QSize(1000, 680));
}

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
  Image1 = new Bildflaeche(this);
  Image1->setObjectName("Image1");
  Image1->setMinimumSize(360, 140);
  Image1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  Image1->groesseSetzen(QRect(0, 0, 880, 311), Qt::white);
  Image1->installEventFilter(this);

  auto* oben = new QHBoxLayout;
  oben->addWidget(kurvenGruppe());
  oben->addWidget(balkenGruppe());
  oben->addStretch();

  auto* mitte = new QHBoxLayout;
  mitte->addWidget(markierungsGruppe());
  mitte->addWidget(startGruppe());

  auto* meldung = new QGroupBox(QStringLiteral("Aktions - Meldung"), this);
  auto* ml = new QGridLayout(meldung);
  Label5 = new QLabel(meldung);
  Label5->setObjectName("Label5");
  QFont fett = Label5->font();
  fett.setBold(true);
  Label5->setFont(fett);
  Label5->setMinimumHeight(36);
  Label10 = new QLabel(QStringLiteral("Fortschritt"), meldung);
  Label10->setObjectName("Label10");
  ProgressBar1 = new QProgressBar(meldung);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setMinimum(0);
  ProgressBar1->setValue(0);
  ml->addWidget(Label5, 0, 0, 1, 2);
  ml->addWidget(Label10, 1, 0);
  ml->addWidget(ProgressBar1, 1, 1);
  mitte->addWidget(meldung, 1);

  StringGrid1 = new QTableWidget(0, 10, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setHorizontalHeaderLabels(
      {"Nr.", "y in m", "Re", "alphaM", "ca", "cw", "cm", "alpha unten", "alpha oben", "Status"});
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->verticalHeader()->setVisible(false);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setMaximumWidth(220);
  ListBox2 = new QListWidget(this);
  ListBox2->setObjectName("ListBox2");
  ListBox2->hide();
  auto* unten = new QHBoxLayout;
  unten->addWidget(StringGrid1, 1);
  unten->addWidget(ListBox1);

  auto* knoepfe = new QHBoxLayout;
  Button12 = Knopf(this, "Button12", "Berechnete Werte");
  Button19 = Knopf(this, "Button19", "Ohne XFoil-Korrektur",
                   "Den Flügel wieder mit den Nullauftriebswerten der Profiltabelle rechnen");
  Button2 = Knopf(this, "Button2", "XFoil-Fenster schließen");
  knoepfe->addWidget(Button12);
  knoepfe->addWidget(Button19);
  knoepfe->addStretch();
  knoepfe->addWidget(Button2);

  auto* l = new QVBoxLayout(this);
  l->setMenuBar(menue);
  l->addWidget(Image1, 3);
  // on a narrow screen the rows of controls scroll sideways instead of being squeezed
  auto* bedienung = new QWidget;
  auto* bl = new QVBoxLayout(bedienung);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->addLayout(oben);
  bl->addLayout(mitte);
  l->addWidget(new Rollbereich(bedienung));
  l->addLayout(unten, 2);
  l->addLayout(knoepfe);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(1000);
}

QWidget* XFoilfenster::kurvenGruppe() {
  auto* box = new QWidget(this);
  auto* l = new QHBoxLayout(box);
  auto* aus = new QGroupBox(QStringLiteral("Kurven der Ausgangsrechnung "), box);
  auto* al = new QHBoxLayout(aus);
  SpeedButton6 = Schalter(aus, "SpeedButton6", "Re", "Reynoldszahl");
  SpeedButton7 = Schalter(aus, "SpeedButton7", "Γ", "Zirkulation gamma");
  SpeedButton11 = Schalter(aus, "SpeedButton11", "ca", "örtlicher Auftriebsbeiwert ca");
  SpeedButton13 = Schalter(aus, "SpeedButton13", "µ", "örtlicher Momentenbeiwert mü");
  SpeedButton14 = Schalter(aus, "SpeedButton14", "ai", "induzierter Anstellwinkel ai");
  SpeedButton12 = Schalter(aus, "SpeedButton12", "cwi", "induzierter Widerstand");
  for (auto* b : {SpeedButton6, SpeedButton7, SpeedButton11, SpeedButton13, SpeedButton14, SpeedButton12})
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
  Button13 = Knopf(box, "Button13", "<");
  Button16 = Knopf(box, "Button16", "-");
  Edit1 = new QLineEdit(box);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(80);
  Button17 = Knopf(box, "Button17", "+");
  Button14 = Knopf(box, "Button14", ">");
  for (QWidget* w : std::initializer_list<QWidget*>{Button13, Button16, Edit1, Button17, Button14})
    l->addWidget(w);
  return box;
}

QWidget* XFoilfenster::markierungsGruppe() {
  auto* box = new QWidget(this);
  auto* l = new QHBoxLayout(box);
  auto* knick = new QGroupBox(QStringLiteral("Knickstellen"), box);
  auto* kl = new QVBoxLayout(knick);
  Button15 = Knopf(knick, "Button15", "setzen", "Markierungen an den Knickstellen setzen");
  kl->addWidget(Button15);
  auto* stuetz = new QGroupBox(QStringLiteral("Stützstellen"), box);
  auto* sl = new QVBoxLayout(stuetz);
  ComboBox1 = new QComboBox(stuetz);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);  // a typed count is used, not added to the choices
  ComboBox1->addItems({"7", "15", "31", "63", "127"});
  ComboBox1->setCurrentText("15");
  Button11 = Knopf(stuetz, "Button11", "setzen", "Markierung an den vorgegebenen Stützstellen setzen");
  sl->addWidget(ComboBox1);
  sl->addWidget(Button11);
  auto* einzeln = new QGroupBox(QStringLiteral("Markierung setzen / löschen"), box);
  auto* el = new QGridLayout(einzeln);
  Button7 = Knopf(einzeln, "Button7", "einzeln setzen");
  Button8 = Knopf(einzeln, "Button8", "einzeln löschen");
  Button10 = Knopf(einzeln, "Button10", "alle löschen");
  Button6 = Knopf(einzeln, "Button6", "<");
  Button9 = Knopf(einzeln, "Button9", ">");
  SpeedButton1 = Schalter(einzeln, "SpeedButton1", "M", "Markierung einzeichnen");
  SpeedButton1->setChecked(true);
  Label15 = new QLabel(QStringLiteral("Sprung"), einzeln);
  Label15->setObjectName("Label15");
  el->addWidget(Button7, 0, 0);
  el->addWidget(Button8, 0, 1);
  el->addWidget(Button10, 0, 2);
  el->addWidget(Button6, 1, 0);
  el->addWidget(Label15, 1, 1, Qt::AlignCenter);
  el->addWidget(Button9, 1, 2);
  el->addWidget(SpeedButton1, 0, 3);
  l->addWidget(knick);
  l->addWidget(stuetz);
  l->addWidget(einzeln);
  return box;
}

QWidget* XFoilfenster::startGruppe() {
  auto* box = new QGroupBox(QStringLiteral("XFoil-Berechnung starten"), this);
  auto* l = new QGridLayout(box);
  Button3 = Knopf(box, "Button3", "Start");
  Button18 = Knopf(box, "Button18", "Abbruch", "Die laufende XFoil-Rechnung beenden");
  Button18->setEnabled(false);
  CheckBox1 = new QCheckBox(QStringLiteral("Iteration"), box);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setToolTip(
      QStringLiteral("XFoil und Traglinie abwechselnd rechnen, bis sich der Anstellwinkel "
                     "um weniger als die Näherung ändert"));
  Label14 = new QLabel(QStringLiteral("Interation"), box);
  Label14->setObjectName("Label14");
  Label3 = new QLabel(QStringLiteral("Näherung "), box);
  Label3->setObjectName("Label3");
  Edit3 = new QLineEdit(QStringLiteral("5"), box);
  Edit3->setObjectName("Edit3");
  Edit3->setMaximumWidth(50);
  Label4 = new QLabel(QStringLiteral("%"), box);
  Label4->setObjectName("Label4");
  l->addWidget(Button3, 0, 0);
  l->addWidget(Button18, 1, 0);
  l->addWidget(Label14, 0, 1);
  l->addWidget(CheckBox1, 0, 2, 1, 2);
  l->addWidget(Label3, 1, 1);
  l->addWidget(Edit3, 1, 2);
  l->addWidget(Label4, 1, 3);
  return box;
}

void XFoilfenster::verbinden() {
  for (auto* b :
       {SpeedButton1, SpeedButton6, SpeedButton7, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14})
    connect(b, &QToolButton::toggled, this, [this] { ZeichneXFoilGrafik(); });
  connect(Image1, &Bildflaeche::mausGedrueckt, this, &XFoilfenster::Image1Maus);
  connect(Image1, &Bildflaeche::mausBewegt, this, &XFoilfenster::Image1Maus);
  const float* s = &z_.halbspannweite;
  connect(Button13, &QPushButton::clicked, this,
          [this, s] { setzeBalken(BalkenKnickLinks(z_.fluegelliste, balken_, *s), false); });
  connect(Button14, &QPushButton::clicked, this,
          [this, s] { setzeBalken(BalkenKnickRechts(z_.fluegelliste, balken_, *s), false); });
  connect(Button17, &QPushButton::clicked, this,
          [this, s] { setzeBalken(BalkenSchritt(balken_, 0.001f, *s), false); });
  connect(Button16, &QPushButton::clicked, this,
          [this, s] { setzeBalken(BalkenSchritt(balken_, -0.001f, *s), false); });
  connect(Edit1, &QLineEdit::returnPressed, this, &XFoilfenster::Edit1Enter);
  connect(Edit1, &QLineEdit::editingFinished, this, [this] {
    if (!Edit1->hasFocus()) XFoilFensterAktualisieren();
  });
  connect(Button7, &QPushButton::clicked, this, [this] {
    Markierungsliste l = liste_;
    EinzelnSetzen(l, balken_);
    setzeListe(l);
  });
  connect(Button8, &QPushButton::clicked, this, [this] {
    Markierungsliste l = liste_;
    const float neu = EinzelnLoeschen(l, balken_);
    liste_ = l;
    setzeBalken(neu, true);
  });
  connect(Button10, &QPushButton::clicked, this, [this] { setzeListe({}); });
  connect(Button6, &QPushButton::clicked, this,
          [this] { setzeBalken(VorigeMarkierung(liste_, balken_), true); });
  connect(Button9, &QPushButton::clicked, this,
          [this] { setzeBalken(NaechsteMarkierung(liste_, balken_), true); });
  connect(Button15, &QPushButton::clicked, this, [this] {
    if (z_.fluegelVorhanden) setzeListe(MarkierungenAnKnickstellen(z_.klappenliste));
  });
  connect(Button11, &QPushButton::clicked, this, &XFoilfenster::Button11Click);
  connect(ComboBox1, &QComboBox::textActivated, this, &XFoilfenster::Button11Click);
  // Enter on a text that is no entry: the combo box stays silent, so the count is taken here
  connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    if (ComboBox1->findText(ComboBox1->currentText()) < 0) Button11Click();
  });
  connect(Button3, &QPushButton::clicked, this, &XFoilfenster::Button3Click);
  connect(Button18, &QPushButton::clicked, this, &XFoilfenster::Button18Click);
  connect(Button19, &QPushButton::clicked, this, &XFoilfenster::Button19Click);
  connect(Button2, &QPushButton::clicked, this, &QWidget::close);
  connect(Timer2, &QTimer::timeout, this, &XFoilfenster::Timer2Timer);
}

bool XFoilfenster::laeuft() const {
  return rechnung_ && rechnung_->zustand() == XFoilZustand::Laeuft;
}

void XFoilfenster::XFoilFensterAktualisieren() {
  Edit1->setText(QString::fromStdString(KommaText(balken_)));
  const bool anMarke = MarkierungAnPosition(liste_, balken_);
  Button8->setEnabled(anMarke);
  Button7->setEnabled(!anMarke);
  const bool da = !liste_.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, Label15, Label14, Edit3, Label4, Label3,
                                                    Button6, Button9, Button10, CheckBox1})
    w->setEnabled(da);
  Button3->setEnabled(da && !laeuft());
  Button18->setEnabled(laeuft());
  Button19->setEnabled(!laeuft() && z_.viskoseKorrektur.giltFuer(z_.fluegelliste, z_.klappenliste));
  ListBox2->clear();
  for (float v : liste_) ListBox2->addItem(QString::fromStdString(GleitText(v)));
}

void XFoilfenster::ZeichneXFoilGrafik() {
  XFoilFensterAktualisieren();
  grafik::XFoilKurven k;
  k.re = SpeedButton6->isChecked();
  k.gamma = SpeedButton7->isChecked();
  k.ca = SpeedButton11->isChecked();
  k.mue = SpeedButton13->isChecked();
  k.ai = SpeedButton14->isChecked();
  k.cwi = SpeedButton12->isChecked();
  k.markierungen = SpeedButton1->isChecked();
  // the chart's own scale: the whole planform fits the image, whatever the main chart shows
  const QSize groesse = Image1->bild.size();
  if (g_.breite() != groesse.width() || g_.hoehe() != groesse.height())
    g_.setzeGroesse(groesse.width(), groesse.height());
  g_.NeuerMassstab(z_);
  grafik::ZeichneXFoilGrafik(Image1->bild, g_, z_, e_, k, liste_, balken_);
  Image1->update();
}

void XFoilfenster::setzeBalken(float neu, bool ganzeGrafik) {
  vorigerBalken_ = balken_;
  balken_ = neu;
  if (ganzeGrafik) {
    ZeichneXFoilGrafik();
    return;
  }
  g_.ZeichneBalken(Image1->bild, balken_, z_.fluegelVorhanden);
  g_.ZeichneBalken(Image1->bild, vorigerBalken_, z_.fluegelVorhanden);
  Image1->update();
  XFoilFensterAktualisieren();
}

void XFoilfenster::setzeListe(Markierungsliste neu) {
  liste_ = std::move(neu);
  ZeichneXFoilGrafik();
}

void XFoilfenster::Image1Maus(QMouseEvent* ev) {
  if (!z_.fluegelVorhanden || !(ev->buttons() & Qt::LeftButton)) return;
  setzeBalken(BalkenAusMaus(ev->pos().x(), g_.nullpunktX, g_.massstab, z_.halbspannweite), false);
}

void XFoilfenster::Edit1Enter() {
  try {
    const float v = KommaZahl(Edit1->text().toStdString());
    vorigerBalken_ = balken_;
    balken_ = std::clamp(v, -z_.halbspannweite, z_.halbspannweite);
  } catch (const KonvertierungsFehler& f) {
    ui_.hinweis(f.what());
  }
  ZeichneXFoilGrafik();
}

void XFoilfenster::Button11Click() {
  int n = 0;
  try {
    n = GanzZahl(ComboBox1->currentText().toStdString());
  } catch (const KonvertierungsFehler&) {
    n = 0;
  }
  auto l = MarkierungenAnStuetzstellen(n, z_.halbspannweite);
  if (!l) {
    ui_.meldung(33);
    return;
  }
  setzeListe(*l);
}

void XFoilfenster::Button3Click() {
  if (liste_.empty() || laeuft() || !z_.fluegelVorhanden) return;
  XFoilOptionen o;
  try {
    o.parameter = form11_->Parameter();
    o.zeitlimit = form11_->Zeitlimit();
    o.iteration = CheckBox1->isChecked();
    if (o.iteration) {
      o.naeherung = EingabeZahl(Edit3->text().toStdString());
      if (!(o.naeherung > 0.0f)) throw std::invalid_argument("Die Näherung muss größer als 0 % sein.");
    }
  } catch (const std::exception& f) {
    ui_.hinweis(f.what());
    return;
  }
  // markers left over from a wider wing
  Markierungsliste l;
  for (float v : liste_)
    if (std::fabs(v) <= z_.halbspannweite) l.push_back(v);
  liste_ = l;
  if (liste_.empty()) return ZeichneXFoilGrafik();

  o.arbeitsordner = Arbeitsordner(z_.programmVerzeichnis);
  iteration_ = o.iteration;
  Button3->setEnabled(false);
  StringGrid1->setRowCount(0);
  ListBox1->clear();
  rechnung_ = std::make_unique<XFoilRechnung>(z_, e_, *anzeige_);
  const bool gestartet = rechnung_->starte(liste_, o);
  if (iteration_ && neuberechnung_) neuberechnung_();
  if (gestartet) Timer2->start();
  XFoilFensterAktualisieren();
}

void XFoilfenster::Timer2Timer() {
  if (!rechnung_) return Timer2->stop();
  const XFoilZustand zustand = rechnung_->takt();
  if (zustand == XFoilZustand::Laeuft) return;
  RundeBeendet(zustand);
}

void XFoilfenster::RundeBeendet(XFoilZustand zustand) {
  Timer2->stop();
  ErgebnisseZeigen();
  if (iteration_ && neuberechnung_) neuberechnung_();
  if (zustand == XFoilZustand::Fertig) {
    const auto& r = rechnung_->runden();
    if (iteration_ && !r.empty())
      Label5->setText(QStringLiteral("Iteration nach %1 Runden beendet: Anstellwinkel %2 -> %3 Grad")
                          .arg(r.size())
                          .arg(QString::fromStdString(KommaText(r.front().anstellwinkel)))
                          .arg(QString::fromStdString(KommaText(r.back().anstellwinkelNeu))));
    else
      Label5->setText(QStringLiteral("Die XFoil-Polare sind ausgewertet."));
  } else if (zustand == XFoilZustand::Abgebrochen) {
    Label5->setText(QStringLiteral("Die XFoil-Rechnung wurde abgebrochen."));
  } else {
    Label5->setText(QStringLiteral("Die XFoil-Rechnung ist gescheitert."));
  }
  ZeichneXFoilGrafik();
}

void XFoilfenster::ErgebnisseZeigen() {
  StringGrid1->setRowCount(0);
  ListBox1->clear();
  if (!rechnung_ || rechnung_->runden().empty()) return;
  const XFoilRunde& r = rechnung_->runden().back();
  for (const auto& zeile : r.befehle) ListBox1->addItem(QString::fromStdString(zeile));
  for (const auto& zeile : r.statuszeilen) ListBox1->addItem(QString::fromStdString(zeile));
  if (r.ergebnisse.size() != r.daten.size()) return;  // the round did not get to its evaluation
  StringGrid1->setRowCount(static_cast<int>(r.daten.size()));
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
    for (int c = 0; c < 10; ++c) StringGrid1->setItem(static_cast<int>(i), c, new QTableWidgetItem(werte[c]));
  }
  StringGrid1->resizeColumnsToContents();
}

void XFoilfenster::Button18Click() {
  if (!laeuft()) return;
  rechnung_->abbrechen();
  RundeBeendet(XFoilZustand::Abgebrochen);
}

void XFoilfenster::ErgebnisseVerwerfen() {
  Button18Click();
  rechnung_.reset();
  liste_.clear();
  balken_ = vorigerBalken_ = 0.0f;
  StringGrid1->setRowCount(0);
  ListBox1->clear();
  Label5->clear();
  if (isVisible()) ZeichneXFoilGrafik();
}

void XFoilfenster::Button19Click() {
  z_.viskoseKorrektur = ViskoseKorrektur();
  if (neuberechnung_) neuberechnung_();
  Label5->setText(QStringLiteral("Der Flügel ist wieder ohne XFoil-Korrektur gerechnet."));
  ZeichneXFoilGrafik();
}

bool XFoilfenster::eventFilter(QObject* o, QEvent* ev) {
  if (o == Image1 && ev->type() == QEvent::Resize && Image1->bild.size() != Image1->size()) {
    Image1->bild = QImage(Image1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    Image1->bild.fill(Qt::white);
    if (isVisible()) ZeichneXFoilGrafik();
  }
  return QWidget::eventFilter(o, ev);
}

void XFoilfenster::showEvent(QShowEvent* ev) {
  QWidget::showEvent(ev);
  balken_ = std::clamp(balken_, -z_.halbspannweite, z_.halbspannweite);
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
  Button18Click();  // a closed window leaves no XFoil behind
  form11_->hide();
  QWidget::closeEvent(ev);
}

}  // namespace skavio::app

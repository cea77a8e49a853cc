/*
 * Turns the typed design goal into twist angles and, on request, into a changed wing. VorgabeLesen
 * parses the fields, BerechnenClick runs the design and keeps it in entwurf_ along with a copy of
 * the wing table it was made from, and ErgebnisZeigen fills table, text and chart.
 * UebernehmenClick writes the design into the wing only while the wing table still equals that
 * copy, then calls uebernommen_. The wing state and the message interface are held by reference
 * and must outlive the window.
 */
#include "app/Verwindungsfenster.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "basis/Zahltext.h"
#include "wing/Zelltabelle.h"

namespace skavio::app {

namespace {

// The fields are filled through this and read back by VorgabeLesen, so a design works with the
// digits on display and not with the wing's full float values.
QString Text(float x, int stellen) {
  return QString::fromStdString(KommaText(RundeAufStellen(x, stellen)));
}

QLineEdit* Feld(const char* name, QWidget* eltern) {
  auto* f = new QLineEdit(eltern);
  f->setObjectName(QString::fromLatin1(name));
  f->setMaximumWidth(90);
  return f;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
Verwindungsflaeche::Verwindungsflaeche(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VerwindungsDiagramm"));
  setMinimumSize(460, 240);
}

void Verwindungsflaeche::setzeEntwurf(const Verwindungsentwurf* r) {
  // Only the pointer is kept, so the design must live as long as it is shown. The window passes
  // its own entwurf_, which is overwritten in place; the call is repeated after each calculation
  // to trigger the repaint.
  entwurf_ = r;
  update();
}

QImage Verwindungsflaeche::bild() const {
  QImage b(size(), QImage::Format_RGB32);
  const Verwindungsentwurf leer;
  const Verwindungsentwurf& r = entwurf_ ? *entwurf_ : leer;
  // Set up again for each picture from the design and the current size, so resizing needs no extra
  // step. Without a design an empty one is drawn.
  diagramm_.Einrichten(r, b.width(), b.height());
  diagramm_.Zeichne(b, r);
  return b;
}

void Verwindungsflaeche::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.drawImage(0, 0, bild());
}

// ------------------------------------------------------------------------------------------------
Verwindungsfenster::Verwindungsfenster(Fluegelzustand& z, Interaktion& ui, std::function<void()> uebernommen,
                                       QWidget* parent)
    : QDialog(parent), z_(z), ui_(ui), uebernommen_(std::move(uebernommen)) {
  setObjectName(QStringLiteral("Verwindungsfenster"));
  setWindowTitle(QStringLiteral("Verwindung entwerfen"));

  Tabelle = new QTableWidget(0, 3, this);
  Tabelle->setObjectName(QStringLiteral("VerwindungsTabelle"));
  Tabelle->setHorizontalHeaderLabels(
      {QStringLiteral("y in m"), QStringLiteral("bisher in °"), QStringLiteral("Entwurf in °")});
  Tabelle->verticalHeader()->hide();
  Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Tabelle->setMinimumWidth(260);
  Ergebnis = new QLabel(this);
  Ergebnis->setObjectName(QStringLiteral("VerwindungsErgebnis"));
  Ergebnis->setWordWrap(true);
  Ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Diagramm = new Verwindungsflaeche(this);

  ButtonBerechnen = new QPushButton(QStringLiteral("Berechnen"), this);
  ButtonBerechnen->setObjectName(QStringLiteral("ButtonBerechnen"));
  // Enter in a field calculates. The other two buttons give up autoDefault, or the one with the
  // focus would become the default and Enter would apply or close.
  ButtonBerechnen->setDefault(true);
  ButtonUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
  ButtonUebernehmen->setObjectName(QStringLiteral("ButtonUebernehmen"));
  ButtonUebernehmen->setEnabled(false);
  ButtonUebernehmen->setAutoDefault(false);
  ButtonSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
  ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
  ButtonSchliessen->setAutoDefault(false);

  auto* links = new QVBoxLayout;
  links->addWidget(VorgabeGruppe());
  links->addWidget(GrenzenGruppe());
  links->addWidget(Tabelle, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Diagramm, 1);
  rechts->addWidget(Ergebnis);
  auto* oben = new QHBoxLayout;
  oben->addLayout(links);
  oben->addLayout(rechts, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(ButtonBerechnen);
  knoepfe->addWidget(ButtonUebernehmen);
  knoepfe->addWidget(ButtonSchliessen);
  auto* alles = new QVBoxLayout(this);
  alles->addLayout(oben, 1);
  alles->addLayout(knoepfe);

  connect(ButtonBerechnen, &QPushButton::clicked, this, &Verwindungsfenster::BerechnenClick);
  connect(ButtonUebernehmen, &QPushButton::clicked, this, &Verwindungsfenster::UebernehmenClick);
  connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::accept);
  // Connected after GrenzenGruppe has preselected index 1, so the slot does not run early;
  // FelderVomFluegel calls it directly instead.
  connect(ComboBezug, &QComboBox::currentIndexChanged, this, &Verwindungsfenster::BezugGewechselt);
  resize(960, 560);
  FelderVomFluegel();
}

QWidget* Verwindungsfenster::VorgabeGruppe() {
  auto* gruppe = new QGroupBox(QStringLiteral("Entwurfsziel"), this);
  EditCA = Feld("EditCA", gruppe);
  EditExponent = Feld("EditExponent", gruppe);
  EditExponent->setToolTip(QStringLiteral("1 = elliptisch (kleinster induzierter Widerstand), 3 = Glocke"));
  RadioSM = new QRadioButton(QStringLiteral("Stabilitätsmaß in % von lu"), gruppe);
  RadioSM->setObjectName(QStringLiteral("RadioSM"));
  RadioXD = new QRadioButton(QStringLiteral("Schwerpunktlage x in m"), gruppe);
  RadioXD->setObjectName(QStringLiteral("RadioXD"));
  RadioSM->setChecked(true);
  auto* wahl = new QButtonGroup(gruppe);
  wahl->addButton(RadioSM);
  wahl->addButton(RadioXD);
  EditSM = Feld("EditSM", gruppe);
  EditXD = Feld("EditXD", gruppe);
  auto* g = new QGridLayout(gruppe);
  g->addWidget(new QLabel(QStringLiteral("Auftriebsbeiwert CA"), gruppe), 0, 0);
  g->addWidget(EditCA, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Zirkulationsvorgabe sin^"), gruppe), 1, 0);
  g->addWidget(EditExponent, 1, 1);
  g->addWidget(RadioSM, 2, 0);
  g->addWidget(EditSM, 2, 1);
  g->addWidget(RadioXD, 3, 0);
  g->addWidget(EditXD, 3, 1);
  return gruppe;
}

QWidget* Verwindungsfenster::GrenzenGruppe() {
  auto* gruppe = new QGroupBox(QStringLiteral("Bezug und Grenzen"), this);
  ComboBezug = new QComboBox(gruppe);
  ComboBezug->setObjectName(QStringLiteral("ComboBezug"));
  // The order matters: BezugGewechselt and VorgabeLesen take index 0 as the root and anything else
  // as the mean.
  ComboBezug->addItems({QStringLiteral("Wurzelverwindung fest"), QStringLiteral("mittlere Verwindung fest")});
  ComboBezug->setCurrentIndex(1);
  ComboBezug->setToolTip(QStringLiteral(
      "Verwindung und Anstellwinkel tauschen sich aus: einer der beiden Werte wird festgehalten"));
  EditBezug = Feld("EditBezug", gruppe);
  EditMin = Feld("EditMin", gruppe);
  EditMax = Feld("EditMax", gruppe);
  auto* g = new QGridLayout(gruppe);
  g->addWidget(ComboBezug, 0, 0);
  g->addWidget(EditBezug, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Verwindung von ... bis ... in °"), gruppe), 1, 0);
  auto* grenzen = new QHBoxLayout;
  grenzen->addWidget(EditMin);
  grenzen->addWidget(EditMax);
  g->addLayout(grenzen, 1, 1);
  return gruppe;
}

// Overwrites whatever was typed but leaves the radio and combo choices alone. A value that is not
// finite gets a fixed default, and CA must also be positive: z_.CA = 0 gives "0,5".
void Verwindungsfenster::FelderVomFluegel() {
  EditCA->setText(std::isfinite(z_.CA) && z_.CA > 0.0f ? Text(z_.CA, 3) : QStringLiteral("0,5"));
  // A preset that cannot be converted and one of zero or below both end as 1: -2 converts, fails n
  // > 0 and shows "1".
  float n = 1.0f;
  try {
    n = KommaZahl(z_.gammaVorgabe);
  } catch (const KonvertierungsFehler&) {
    n = 1.0f;
  }
  EditExponent->setText(n > 0.0f ? QString::fromStdString(KommaText(n)) : QStringLiteral("1"));
  EditSM->setText(std::isfinite(z_.SM) ? Text(z_.SM, 2) : QStringLiteral("5"));
  EditXD->setText(std::isfinite(z_.XD) ? Text(z_.XD, 4) : QStringLiteral("0"));
  EditMin->setText(Text(-VerwindungsStandardgrenze, 2));
  EditMax->setText(Text(VerwindungsStandardgrenze, 2));
  BezugGewechselt(ComboBezug->currentIndex());
}

void Verwindungsfenster::BezugGewechselt(int index) {
  // Switching the reference replaces a typed value with the wing's present one for the new choice,
  // because a root value makes no sense as a mean. Without a wing it is 0.
  const Verwindungsbezug b = index == 0 ? Verwindungsbezug::Wurzel : Verwindungsbezug::Mittel;
  float wert = 0.0f;
  try {
    if (z_.fluegelVorhanden) wert = Verwindungsbezugswert(z_, b);
  } catch (const KonvertierungsFehler&) {
    wert = 0.0f;  // a cell that is not a number: the design itself says so
  }
  EditBezug->setText(Text(wert, 3));
}

bool Verwindungsfenster::VorgabeLesen(Verwindungsvorgabe& v) {
  struct Eintrag {
    QLineEdit* feld;
    const char* name;
    float* ziel;
  };
  // Set before the table below, which uses it to choose between the XD and SM fields. The field
  // not chosen is not parsed: bad text in it raises no message, and its member of v stays
  // untouched.
  v.schwerpunktVorgegeben = RadioXD->isChecked();
  v.bezug = ComboBezug->currentIndex() == 0 ? Verwindungsbezug::Wurzel : Verwindungsbezug::Mittel;
  const Eintrag felder[] = {{EditCA, "Auftriebsbeiwert CA", &v.CA},
                            {EditExponent, "Zirkulationsvorgabe sin^", &v.exponent},
                            {v.schwerpunktVorgegeben ? EditXD : EditSM,
                             v.schwerpunktVorgegeben ? "Schwerpunktlage" : "Stabilitätsmaß",
                             v.schwerpunktVorgegeben ? &v.XD : &v.SM},
                            {EditBezug, "Bezugswert der Verwindung", &v.bezugswert},
                            {EditMin, "untere Grenze", &v.untereGrenze},
                            {EditMax, "obere Grenze", &v.obereGrenze}};
  // Stops at the first bad field and puts the focus there; v is then only partly filled and must
  // not be used.
  for (const Eintrag& e : felder) {
    try {
      *e.ziel = EingabeZahl(e.feld->text().toStdString());
    } catch (const KonvertierungsFehler& f) {
      ui_.hinweis(std::string("Ungültige Eingabe im Feld \"") + e.name + "\":\r" + f.what(),
                  MeldungsArt::Warnung);
      e.feld->setFocus();
      return false;
    }
  }
  if (std::string f = VerwindungsvorgabeFehler(v); !f.empty()) {
    ui_.hinweis(f, MeldungsArt::Warnung);
    return false;
  }
  return true;
}

void Verwindungsfenster::BerechnenClick() {
  Verwindungsvorgabe v;
  if (!z_.fluegelVorhanden || !VorgabeLesen(v)) return;
  // Worked out in a local, so that after a failure entwurf_, the display and the apply button stay
  // as the last successful run left them.
  Verwindungsentwurf r;
  try {
    r = VerwindungEntwerfen(z_, v);
  } catch (const KonvertierungsFehler& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
    return;
  }
  if (!r.fehler.empty()) {
    ui_.hinweis(r.fehler, MeldungsArt::Warnung);
    return;  // the last design stays shown
  }
  entwurf_ = std::move(r);
  // Must be set together with entwurf_: UebernehmenClick compares the wing with this copy.
  berechnetFuer_ = z_.fluegelliste;
  ErgebnisZeigen();
  ButtonUebernehmen->setEnabled(true);
}

void Verwindungsfenster::ErgebnisZeigen() {
  const Verwindungsentwurf& r = entwurf_;
  // Entry 0 of the vectors is skipped: size 5 gives n = 4, and k = 1 to 4 fill rows 0 to 3. An
  // empty design gives n = -1, hence the max, and leaves no rows.
  const int n = static_cast<int>(r.verwindung.size()) - 1;
  Tabelle->setRowCount(std::max(n, 0));
  for (int k = 1; k <= n; ++k) {
    const auto zelle = [&](int spalte, const QString& text) {
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Tabelle->setItem(k - 1, spalte, item);
    };
    zelle(0, Text(r.knickY[static_cast<size_t>(k)], 4));
    // The cell text straight from the wing, not rounded. Applying the design does not refill this
    // column, so it goes on showing the twist the calculation started from.
    zelle(1, QString::fromStdString(z_.fluegelliste.zelle(FL::Winkel, k)));
    QString entwurf = Text(r.verwindung[static_cast<size_t>(k)], 2);
    if (r.anGrenze[static_cast<size_t>(k)]) entwurf += QStringLiteral(" (Grenze)");
    zelle(2, entwurf);
  }
  // The residual is scaled for the percent sign: 0.012 stands for 1.2 %.
  QString text = QStringLiteral(
                     "Anstellwinkel %1°   CA %2   Stabilitätsmaß %3 %   Schwerpunkt %4 m\r"
                     "e = %5   Residuum %6 %   größtes ca %7 bei y = %8 m")
                     .arg(Text(r.anstellwinkel, 3), Text(r.CA, 3), Text(r.SM, 2), Text(r.XD, 4), Text(r.e, 4),
                          Text(100.0f * r.residuum, 2), Text(r.caMax, 3), Text(r.caMaxStelle, 3));
  text +=
      QStringLiteral("\rDie Vorgabe allein trimmt bei einem Stabilitätsmaß von %1 %.").arg(Text(r.smFrei, 2));
  // Runs once both parts containing '\r' are joined; the warning below brings its own '\n'.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (r.abgebrochen || r.rombergFehler > 0)
    text +=
        QStringLiteral("\nDie Traglinienrechnung hat nicht überall konvergiert; die Werte sind unsicher.");
  Ergebnis->setText(text);
  Diagramm->setzeEntwurf(&entwurf_);
}

void Verwindungsfenster::UebernehmenClick() {
  // This is a public slot and can be called without the button, whose state tells whether a design
  // is waiting to be applied.
  if (!ButtonUebernehmen->isEnabled()) return;
  // The twists were computed for the copied table; writing them after an edit would mix two wings.
  // Disabling the button asks for a new calculation, since in this class only BerechnenClick
  // enables it.
  if (!(z_.fluegelliste == berechnetFuer_)) {
    ui_.hinweis("Der Flügel wurde seit der Berechnung geändert.\rBitte den Entwurf neu berechnen.",
                MeldungsArt::Warnung);
    ButtonUebernehmen->setEnabled(false);
    return;
  }
  VerwindungUebernehmen(z_, entwurf_);
  // Done before the callback, so that a call of this slot from within it returns at the top. An
  // empty callback is allowed.
  ButtonUebernehmen->setEnabled(false);
  if (uebernommen_) uebernommen_();
}

}  // namespace skavio::app

/*
 * Turns the entries of two pages into rib templates and hot-wire cutting data for the wing it
 * refers to. Both pages share one settings object, e_, and follow the same path: read and check
 * the fields, store them in e_ and the settings, compute, then draw the preview. Saving runs that
 * whole path first and then computes the result again from e_ for the chosen file type. Exceptions
 * from computing or writing end as a warning, and the handler returns false.
 */
#include "app/Werkstattfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "graphics/Rippenbogen.h"
#include "graphics/Werkstattvorschau.h"

namespace skavio::app {

namespace fs = std::filesystem;
namespace ws = werkstatt;

namespace {

// The numbers are typed and kept in single precision: the shortest text of that.
QString Zahltext(double w) {
  return QString::fromStdString(GleitText(static_cast<float>(w)));
}

QLineEdit* Feld(QWidget* eltern, const char* name) {
  auto* f = new QLineEdit(eltern);
  f->setObjectName(name);
  f->setMaximumWidth(90);
  return f;
}

// Puts widgets side by side, packed to the left by the stretch. The layout has no parent here; it
// gets its owner when the caller adds it to the form.
QHBoxLayout* Reihe(std::initializer_list<QWidget*> elemente) {
  auto* r = new QHBoxLayout;
  for (QWidget* w : elemente) r->addWidget(w);
  r->addStretch(1);
  return r;
}

}  // namespace

// e_ is read from the settings before the body runs, because felderSetzen fills the widgets from
// it. Both pages must exist by then, since that one method writes to the fields of both.
Werkstattfenster::Werkstattfenster(const Fluegelzustand& z, Interaktion& ui, IniDatei& einstellungen,
                                   QWidget* parent)
    : QDialog(parent), z_(z), ui_(ui), ini_(einstellungen), e_(ws::WerkstattLesen(einstellungen)) {
  setObjectName("Werkstattfenster");
  setWindowTitle(QStringLiteral("Werkstatt"));
  seiten = new QTabWidget(this);
  seiten->addTab(rippenSeite(), QStringLiteral("Rippen-Schablonen"));
  seiten->addTab(drahtSeite(), QStringLiteral("Schneidedaten für Styroporkerne"));
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so it arrives here as rejected. Closing reads no fields;
  // entries are stored only by a preview or a save.
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* l = new QVBoxLayout(this);
  l->addWidget(seiten);
  l->addWidget(knoepfe);
  felderSetzen();
  resize(900, 640);
}

// Builds the rib page without values, which felderSetzen enters later. The tab widget becomes the
// owner of the returned page.
QWidget* Werkstattfenster::rippenSeite() {
  auto* s = new QWidget;
  // The three radio buttons exclude each other because they share the parent s, even though they
  // sit in different rows.
  anKnicken = new QRadioButton(QStringLiteral("an den Knickstellen der rechten Hälfte"), s);
  inAbstaenden = new QRadioButton(QStringLiteral("von der Mitte bis zur Spitze alle"), s);
  anStellen = new QRadioButton(QStringLiteral("an den Stellen y (mm)"), s);
  anKnicken->setObjectName("anKnicken");
  inAbstaenden->setObjectName("inAbstaenden");
  anStellen->setObjectName("anStellen");
  abstand = Feld(s, "abstand");
  stellen = new QLineEdit(s);
  stellen->setObjectName("stellen");
  stellen->setPlaceholderText(QStringLiteral("z. B. 0 150 300; 450"));
  beplankung = Feld(s, "beplankung");
  hinterkante = Feld(s, "hinterkante");
  holm = new QCheckBox(QStringLiteral("Holmschlitz bei"), s);
  holm->setObjectName("holm");
  holmLage = Feld(s, "holmLage");
  holmBreite = Feld(s, "holmBreite");
  holmTiefe = Feld(s, "holmTiefe");
  holmSeite = new QComboBox(s);
  holmSeite->setObjectName("holmSeite");
  // The order must match the values of Holmseite: felderSetzen and rippenLesen cast between the
  // enum and the index.
  holmSeite->addItems({QStringLiteral("oben"), QStringLiteral("unten"), QStringLiteral("oben und unten")});
  helling = new QCheckBox(QStringLiteral("Hellingfuß, tiefster Punkt über dem Baubrett (mm)"), s);
  helling->setObjectName("helling");
  hellingFuss = Feld(s, "hellingFuss");
  blatt = new QComboBox(s);
  blatt->setObjectName("blatt");
  // Index 1 stands for e_.a3, so A3 has to stay second.
  blatt->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
  rippenBild = new QLabel(s);
  rippenBild->setObjectName("rippenBild");
  rippenBild->setMinimumSize(420, 420);
  rippenBild->setAlignment(Qt::AlignCenter);
  rippenVorschau = new QPushButton(QStringLiteral("Vorschau"), s);
  rippenVorschau->setObjectName("rippenVorschau");
  rippenSpeichern = new QPushButton(QStringLiteral("Speichern unter ..."), s);
  rippenSpeichern->setObjectName("rippenSpeichern");

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Rippen"), anKnicken);
  form->addRow(QString(), Reihe({inAbstaenden, abstand, new QLabel(QStringLiteral("mm"), s)}));
  form->addRow(QString(), Reihe({anStellen, stellen}));
  form->addRow(QStringLiteral("Beplankung (mm)"), beplankung);
  form->addRow(QString(), Reihe({holm, holmLage, new QLabel(QStringLiteral("% Tiefe, Breite"), s), holmBreite,
                                 new QLabel(QStringLiteral("mm, Tiefe"), s), holmTiefe,
                                 new QLabel(QStringLiteral("mm"), s), holmSeite}));
  form->addRow(QStringLiteral("Hinterkante kürzen (mm)"), hinterkante);
  form->addRow(QString(), Reihe({helling, hellingFuss}));
  form->addRow(QStringLiteral("PDF-Blatt"), blatt);
  form->addRow(QString(), Reihe({rippenVorschau, rippenSpeichern}));
  auto* l = new QHBoxLayout(s);
  l->addLayout(form);
  l->addWidget(rippenBild, 1);
  connect(rippenVorschau, &QPushButton::clicked, this, [this] { RippenZeigen(); });
  connect(rippenSpeichern, &QPushButton::clicked, this, [this] { RippenSpeichern(); });
  for (QLineEdit* f :
       {abstand, stellen, beplankung, hinterkante, holmLage, holmBreite, holmTiefe, hellingFuss})
    connect(f, &QLineEdit::returnPressed, this, [this] { RippenZeigen(); });
  return s;
}

QWidget* Werkstattfenster::drahtSeite() {
  auto* s = new QWidget;
  feld = new QSpinBox(s);
  feld->setObjectName("feld");
  // A field lies between two neighbouring kinks, so 4 kinks give the range 1 to 3. The lower bound
  // of 1 keeps the range valid for a wing with fewer than two kinks. The range is set once, when
  // the page is built.
  feld->setRange(1, std::max(1, z_.knickAnzahl() - 1));
  punkte = new QSpinBox(s);
  punkte->setObjectName("punkte");
  punkte->setRange(ws::KleinstePunktzahl, ws::GroesstePunktzahl);
  // Steps of 2 keep an odd number odd; drahtLesen raises a typed even number to the next odd one.
  punkte->setSingleStep(2);
  schnittfuge = Feld(s, "schnittfuge");
  kernBeplankung = Feld(s, "kernBeplankung");
  turmabstand = Feld(s, "turmabstand");
  // The placeholders here and at blocklage show what an empty field stands for. drahtLesen stores
  // an empty field as 0 or -1.
  turmabstand->setPlaceholderText(QStringLiteral("Feld + 200"));
  blocklage = Feld(s, "blocklage");
  blocklage->setPlaceholderText(QStringLiteral("Mitte"));
  vorschub = Feld(s, "vorschub");
  vorheizen = Feld(s, "vorheizen");
  drahtSchalten = new QCheckBox(QStringLiteral("Draht mit M3 / M5 schalten"), s);
  drahtSchalten->setObjectName("drahtSchalten");
  turmBild = new QLabel(s);
  turmBild->setObjectName("turmBild");
  turmBild->setMinimumSize(420, 300);
  turmBild->setAlignment(Qt::AlignCenter);
  drahtVorschau = new QPushButton(QStringLiteral("Vorschau"), s);
  drahtVorschau->setObjectName("drahtVorschau");
  drahtSpeichern = new QPushButton(QStringLiteral("Speichern unter ..."), s);
  drahtSpeichern->setObjectName("drahtSpeichern");

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Feld (zwischen Knickstelle K und K+1)"), feld);
  form->addRow(QStringLiteral("Beplankung (mm)"), kernBeplankung);
  form->addRow(QStringLiteral("Schnittfuge (mm)"), schnittfuge);
  form->addRow(QStringLiteral("Turmabstand (mm)"), turmabstand);
  form->addRow(QStringLiteral("Linker Turm bis Block (mm)"), blocklage);
  form->addRow(QStringLiteral("Punkte je Schnitt"), punkte);
  form->addRow(QStringLiteral("Vorschub (mm/min)"), vorschub);
  form->addRow(QStringLiteral("Vorheizen (s)"), vorheizen);
  form->addRow(QString(), drahtSchalten);
  form->addRow(QString(), Reihe({drahtVorschau, drahtSpeichern}));
  auto* l = new QHBoxLayout(s);
  l->addLayout(form);
  l->addWidget(turmBild, 1);
  connect(drahtVorschau, &QPushButton::clicked, this, [this] { DrahtZeigen(); });
  connect(drahtSpeichern, &QPushButton::clicked, this, [this] { DrahtSpeichern(); });
  for (QLineEdit* f : {schnittfuge, kernBeplankung, turmabstand, blocklage, vorschub, vorheizen})
    connect(f, &QLineEdit::returnPressed, this, [this] { DrahtZeigen(); });
  return s;
}

// Copies e_ into the widgets of both pages; rippenLesen and drahtLesen are the way back. A new
// setting needs a line here and one in the matching reader.
void Werkstattfenster::felderSetzen() {
  anKnicken->setChecked(e_.wahl == ws::Rippenwahl::knicke);
  inAbstaenden->setChecked(e_.wahl == ws::Rippenwahl::abstand);
  anStellen->setChecked(e_.wahl == ws::Rippenwahl::liste);
  abstand->setText(Zahltext(e_.abstand));
  stellen->setText(QString::fromStdString(e_.liste));
  beplankung->setText(Zahltext(e_.beplankung));
  hinterkante->setText(Zahltext(e_.hinterkanteAb));
  holm->setChecked(e_.holmAn);
  holmLage->setText(Zahltext(e_.holm.lage));
  holmBreite->setText(Zahltext(e_.holm.breite));
  holmTiefe->setText(Zahltext(e_.holm.tiefe));
  holmSeite->setCurrentIndex(static_cast<int>(e_.holm.seite));
  helling->setChecked(e_.hellingAn);
  hellingFuss->setText(Zahltext(e_.helling));
  blatt->setCurrentIndex(e_.a3 ? 1 : 0);
  // The stored field number may come from a wing with more fields. With 5 stored and a maximum of
  // 3, field 3 is shown.
  feld->setValue(std::min(e_.feld, feld->maximum()));
  punkte->setValue(e_.punkte);
  schnittfuge->setText(Zahltext(e_.schnittfuge));
  kernBeplankung->setText(Zahltext(e_.beplankungKern));
  // Values that mean "not given" leave the field blank so that the placeholder appears. For the
  // tower distance that is 0, but for the block position 0 is a real value, so only a negative
  // number counts as not given.
  turmabstand->setText(e_.turmabstand > 0 ? Zahltext(e_.turmabstand) : QString());
  blocklage->setText(e_.blocklage >= 0 ? Zahltext(e_.blocklage) : QString());
  vorschub->setText(Zahltext(e_.vorschub));
  vorheizen->setText(Zahltext(e_.vorheizen));
  drahtSchalten->setChecked(e_.drahtSchalten);
}

// Reads one number field and checks it against its range, both limits included. On failure it
// names the field and the allowed range, puts the cursor there and leaves wert untouched.
bool Werkstattfenster::zahl(QLineEdit* f, double& wert, ws::Bereich b, const QString& name) {
  const double lo = b.min, hi = b.max;
  // NAN remains when KommaZahl throws, so unreadable text fails the range check below and gets the
  // same message as a number out of range.
  double w = NAN;
  try {
    w = static_cast<double>(KommaZahl(f->text().trimmed().toStdString()));
  } catch (const std::exception&) {
  }
  if (!(std::isfinite(w) && w >= lo && w <= hi)) {
    // One arg call fills in all three texts in a single pass, so a "%2" typed by the user is shown
    // as typed and not replaced by the lower limit.
    ui_.hinweis(
        (name +
         QStringLiteral(": \"%1\" ist keine Zahl von %2 bis %3.").arg(f->text(), Zahltext(lo), Zahltext(hi)))
            .toStdString(),
        MeldungsArt::Warnung);
    f->setFocus();
    return false;
  }
  wert = w;
  return true;
}

// The fields into the settings; a bad field shows a message and nothing is taken over.
bool Werkstattfenster::rippenLesen() {
  // Starting from e_ keeps the values of the wire page, which are not read here.
  ws::Werkstatteinstellungen e = e_;
  e.wahl = anStellen->isChecked()      ? ws::Rippenwahl::liste
           : inAbstaenden->isChecked() ? ws::Rippenwahl::abstand
                                       : ws::Rippenwahl::knicke;
  // The list is taken over as typed. It is parsed later by StellenAusListe, inside the try block
  // of the calling handler.
  e.liste = stellen->text().toStdString();
  e.holmAn = holm->isChecked();
  e.holm.seite = static_cast<ws::Holmseite>(holmSeite->currentIndex());
  e.hellingAn = helling->isChecked();
  e.a3 = blatt->currentIndex() == 1;
  // The chain stops at the first bad field, so one message appears at a time. The spar and jig
  // numbers must be valid even when their check boxes are off.
  if (!zahl(abstand, e.abstand, ws::RippenabstandBereich, QStringLiteral("Rippenabstand")) ||
      !zahl(beplankung, e.beplankung, ws::BeplankungBereich, QStringLiteral("Beplankung")) ||
      !zahl(hinterkante, e.hinterkanteAb, ws::HinterkantenBereich, QStringLiteral("Hinterkante kürzen")) ||
      !zahl(holmLage, e.holm.lage, ws::HolmLageBereich, QStringLiteral("Holmlage")) ||
      !zahl(holmBreite, e.holm.breite, ws::HolmMassBereich, QStringLiteral("Holmbreite")) ||
      !zahl(holmTiefe, e.holm.tiefe, ws::HolmMassBereich, QStringLiteral("Holmtiefe")) ||
      !zahl(hellingFuss, e.helling, ws::HellingBereich, QStringLiteral("Hellingfuß")))
    return false;
  e_ = e;
  ws::WerkstattSchreiben(ini_, e_);
  return true;
}

// Counterpart of rippenLesen for the wire page: it also works on a copy of e_, so a bad field
// leaves both e_ and the settings as they were.
bool Werkstattfenster::drahtLesen() {
  ws::Werkstatteinstellungen e = e_;
  e.feld = feld->value();
  // Setting the lowest bit makes the number odd: 100 becomes 101, and 101 stays. The spin box
  // itself keeps showing the typed number.
  e.punkte = punkte->value() | 1;
  e.drahtSchalten = drahtSchalten->isChecked();
  // The copy still holds the last values, so both are first reset to "not given". The checks below
  // replace them only if the field has text; a blank field skips zahl, which would reject it.
  e.turmabstand = 0;
  e.blocklage = -1;
  if (!zahl(schnittfuge, e.schnittfuge, ws::SchnittfugeBereich, QStringLiteral("Schnittfuge")) ||
      !zahl(kernBeplankung, e.beplankungKern, ws::BeplankungBereich, QStringLiteral("Beplankung")) ||
      !zahl(vorschub, e.vorschub, ws::VorschubBereich, QStringLiteral("Vorschub")) ||
      !zahl(vorheizen, e.vorheizen, ws::VorheizenBereich, QStringLiteral("Vorheizen")) ||
      (!turmabstand->text().trimmed().isEmpty() &&
       !zahl(turmabstand, e.turmabstand, ws::TurmabstandBereich, QStringLiteral("Turmabstand"))) ||
      (!blocklage->text().trimmed().isEmpty() &&
       !zahl(blocklage, e.blocklage, ws::BlocklageBereich, QStringLiteral("Blocklage"))))
    return false;
  e_ = e;
  ws::WerkstattSchreiben(ini_, e_);
  return true;
}

std::string Werkstattfenster::name() const {
  // The wing's file name without folder and last extension: "a/wing.v2.dat" gives "wing.v2". It is
  // empty while the wing has no file name, and a proposed file is then called "_Rippen.dxf".
  return fs::path(z_.fluegelDatei).stem().string();
}

namespace {

// Finds the rib positions by the chosen method, then builds the ribs there. Preview and saving
// both come through here, so the same settings and wing give the same ribs.
std::vector<ws::Rippe> Rippen(const Fluegelzustand& z, const ws::Werkstatteinstellungen& e,
                              const std::string& name) {
  std::vector<float> stellen;
  switch (e.wahl) {
    case ws::Rippenwahl::knicke:
      stellen = ws::RippenstellenKnicke(z.fluegelliste);
      break;
    case ws::Rippenwahl::abstand:
      stellen = ws::RippenstellenAbstand(z.fluegelliste, e.abstand);
      break;
    case ws::Rippenwahl::liste:
      stellen = ws::StellenAusListe(e.liste);
      break;
  }
  return ws::RippenErzeugen(z.fluegelliste, stellen, ws::RippenvorgabenAus(e, name));
}

}  // namespace

// Takes over the fields, builds the ribs and draws them. If building fails, the previous picture
// stays, but the entries have already been stored.
bool Werkstattfenster::RippenZeigen() {
  if (!rippenLesen()) return false;
  try {
    const auto rippen = Rippen(z_, e_, name());
    // The picture is drawn for the label's size at this moment; enlarging the window does not
    // redraw it until the next preview.
    rippenBild->setPixmap(QPixmap::fromImage(
        grafik::RippenVorschau(ws::Rippenblatt(rippen), rippenBild->width(), rippenBild->height())));
    return true;
  } catch (const std::exception& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
    return false;
  }
}

// The preview comes first because it checks the fields and brings e_ up to date, so bad entries
// are reported before the file dialog opens. A cancelled dialog also returns false, without a
// message.
bool Werkstattfenster::RippenSpeichern() {
  if (!RippenZeigen()) return false;
  const auto datei = ui_.dateiSpeichern("Rippen-Schablonen speichern unter",
                                        "DXF-Zeichnung|*.dxf|SVG-Bild|*.svg|PDF-Dokument (1:1)|*.pdf",
                                        z_.fluegelVerzeichnis / (name() + "_Rippen.dxf"));
  if (!datei) return false;
  fs::path ziel = *datei;
  QString endung = QString::fromStdString(ziel.extension().string()).toLower();
  // The extension of the chosen name decides the format. An unknown one is kept and ".dxf" added,
  // so "wing.v2" becomes "wing.v2.dxf"; capitals such as ".PDF" are accepted because of toLower.
  if (endung != ".dxf" && endung != ".svg" && endung != ".pdf") {
    ziel += ".dxf";
    endung = ".dxf";
  }
  try {
    const auto rippen = Rippen(z_, e_, name());
    // The sheet size matters only for the PDF, which RippenbogenPdf writes to the target itself.
    // The other two formats are made as text, and after the check above whatever is not SVG must
    // be DXF.
    if (endung == ".pdf")
      grafik::RippenbogenPdf(rippen, e_.a3 ? grafik::Blattformat::A3 : grafik::Blattformat::A4, ziel);
    else
      SchreibeDatei(ziel, endung == ".svg" ? ws::SvgText(ws::Rippenblatt(rippen))
                                           : ws::DxfText(ws::Rippenblatt(rippen)));
    return true;
  } catch (const std::exception& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
    return false;
  }
}

// Same sequence as RippenZeigen, with the cutting path of one field in place of the ribs.
bool Werkstattfenster::DrahtZeigen() {
  if (!drahtLesen()) return false;
  try {
    const ws::Schneidepfad p = ws::HeissdrahtPfad(z_.fluegelliste, ws::SchneidevorgabenAus(e_, name()));
    turmBild->setPixmap(
        QPixmap::fromImage(grafik::TurmpfadVorschau(p, turmBild->width(), turmBild->height())));
    return true;
  } catch (const std::exception& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
    return false;
  }
}

// Like RippenSpeichern, it relies on the preview to check the fields and update e_, which also
// supplies the field number for the proposed name: stem "wing" and field 2 give "wing_Feld2.ngc".
bool Werkstattfenster::DrahtSpeichern() {
  if (!DrahtZeigen()) return false;
  const auto datei =
      ui_.dateiSpeichern("Schneidedaten speichern unter", "G-Code|*.ngc|x y u v|*.txt",
                         z_.fluegelVerzeichnis / (name() + "_Feld" + std::to_string(e_.feld) + ".ngc"));
  if (!datei) return false;
  fs::path ziel = *datei;
  QString endung = QString::fromStdString(ziel.extension().string()).toLower();
  if (endung != ".ngc" && endung != ".txt") {
    ziel += ".ngc";
    endung = ".ngc";
  }
  try {
    // The G-code needs the settings as well as the path, so both must come from the same v. The
    // plain coordinate text is made from the path alone.
    const ws::Schneidevorgaben v = ws::SchneidevorgabenAus(e_, name());
    const ws::Schneidepfad p = ws::HeissdrahtPfad(z_.fluegelliste, v);
    SchreibeDatei(ziel, endung == ".txt" ? ws::XyuvText(p) : ws::GCodeText(p, v));
    return true;
  } catch (const std::exception& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
    return false;
  }
}

}  // namespace skavio::app

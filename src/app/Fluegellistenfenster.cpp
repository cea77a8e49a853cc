/*
 * Shows the wing list and the flap list of the wing state as two editable grids and saves either
 * one as a text file. A typed text goes from the grid to setData, through the check in
 * ZelleGueltig, and into the table if accepted. The resulting dataChanged marks the wing as
 * unsaved and schedules one call of nachEingabe. Changes made to the tables by other means bypass
 * this path and need TabellenNeuLaden to appear. Row 0 of each table holds the column titles, so
 * model row r is table row r + 1.
 */
#include "app/Fluegellistenfenster.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "wing/Listenexport.h"
#include "wing/NeuerFluegel.h"
#include "wing/Zelleingabe.h"

namespace skavio::app {

// ------------------------------------------------------------------------------------------------
int ZelltabellenModell::rowCount(const QModelIndex& eltern) const {
  // The title row is not counted, and qMax keeps a table without rows from giving -1. A valid
  // parent has no children, as the model is flat.
  return eltern.isValid() ? 0 : qMax(0, t_.zeilenzahl() - 1);
}

int ZelltabellenModell::columnCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : t_.spalten();
}

QVariant ZelltabellenModell::data(const QModelIndex& index, int rolle) const {
  // Display and edit share one text, so an editor opens with exactly what the cell shows.
  if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole)) return {};
  return QString::fromStdString(t_.zelle(index.column(), index.row() + 1));
}

QVariant ZelltabellenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (rolle != Qt::DisplayRole) return {};
  if (richtung == Qt::Horizontal) return QString::fromStdString(t_.zelle(abschnitt, 0));
  // Row numbers start at 1 and so equal the row in the table behind the model.
  return abschnitt + 1;
}

bool ZelltabellenModell::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
  if (!index.isValid() || rolle != Qt::EditRole) return false;
  std::string text = wert.toString().toStdString();
  // Leaving an editor without a change counts as success but skips check and signal, so the wing
  // is neither marked as unsaved nor computed again.
  if (text == t_.zelle(index.column(), index.row() + 1)) return true;
  // The check gets text by reference: whatever it leaves there is what the next line stores. On
  // refusal the table stays untouched and no signal goes out.
  if (pruefen_ && !pruefen_(index.column(), index.row() + 1, text)) return false;
  t_.setzeZelle(index.column(), index.row() + 1, text);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags ZelltabellenModell::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

void ZelltabellenModell::neuLaden() {
  // The table has already changed by now; the empty reset makes the views drop what they know and
  // read rows, columns and cells again.
  beginResetModel();
  endResetModel();
}

// ------------------------------------------------------------------------------------------------
namespace {

// Builds one half of the window: title, save button and grid. The grid and the button come back
// through the reference parameters; the returned widget has no parent yet, the splitter adopts it.
QWidget* teil(const QString& titel, QTableView*& raster, ZelltabellenModell* modell, const char* rasterName,
              QToolButton*& knopf, const char* knopfName) {
  auto* w = new QWidget;
  w->setMinimumHeight(100);
  auto* spalte = new QVBoxLayout(w);
  spalte->setContentsMargins(4, 4, 4, 4);
  auto* kopf = new QHBoxLayout;
  auto* titelLabel = new QLabel(titel);
  QFont f = titelLabel->font();
  f.setBold(true);
  titelLabel->setFont(f);
  titelLabel->setAlignment(Qt::AlignCenter);
  knopf = new QToolButton;
  knopf->setObjectName(knopfName);
  knopf->setAutoRaise(true);
  knopf->setToolTip(QStringLiteral("Liste abspeichern"));
  knopf->setIcon(w->style()->standardIcon(QStyle::SP_DialogSaveButton));
  kopf->addSpacing(24);
  kopf->addWidget(titelLabel, 1);
  kopf->addWidget(knopf);
  spalte->addLayout(kopf);
  raster = new QTableView;
  raster->setObjectName(rasterName);
  raster->setModel(modell);
  raster->verticalHeader()->hide();
  raster->horizontalHeader()->setDefaultSectionSize(90);
  raster->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  spalte->addWidget(raster, 1);
  return w;
}

}  // namespace

Fluegellistenfenster::Fluegellistenfenster(Fluegelzustand& z, Interaktion& ui,
                                           std::function<void()> beimSchliessen, QWidget* parent)
    : QWidget(parent, Qt::Window), z_(z), ui_(ui, this), beimSchliessen_(std::move(beimSchliessen)) {
  setObjectName("Form2");
  setWindowTitle(QStringLiteral("Listen"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);

  // FormCreate: the tables start empty, the wing counts as saved
  LeereTabellen(z_);

  // The models are created after the tables were emptied, so they need no reset here. The flag
  // passed to ZelleGueltig tells the two lists apart: false for the wing list, true for the flap
  // list.
  modell1_ = new ZelltabellenModell(z_.fluegelliste, this, [this](int spalte, int zeile, std::string& text) {
    return ZelleGueltig(false, spalte, zeile, text);
  });
  modell2_ = new ZelltabellenModell(z_.klappenliste, this, [this](int spalte, int zeile, std::string& text) {
    return ZelleGueltig(true, spalte, zeile, text);
  });

  listenTeiler = new QSplitter(Qt::Vertical);
  listenTeiler->setObjectName("Splitter1");
  listenTeiler->setChildrenCollapsible(false);
  listenTeiler->addWidget(teil(QStringLiteral("Flügelliste"), fluegelTabelle, modell1_, "StringGrid1",
                               fluegellisteSpeichernKnopf, "SpeedButton1"));
  listenTeiler->addWidget(teil(QStringLiteral("Klappenliste"), klappenTabelle, modell2_, "StringGrid2",
                               klappenlisteSpeichernKnopf, "SpeedButton2"));
  // Extra height is shared 3 to 2: of 100 more pixels the wing list gets 60 and the flap list 40.
  listenTeiler->setStretchFactor(0, 3);
  listenTeiler->setStretchFactor(1, 2);

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(listenTeiler);

  // a cell typed here is a change of the wing like any other: leaving the program asks to save it,
  // and the wing is computed again, after the grid has closed its editor (a recompute reloads the grid)
  for (ZelltabellenModell* m : {modell1_, modell2_})
    connect(m, &QAbstractItemModel::dataChanged, this, [this] {
      // Set at once and before the early return, so the wing counts as changed even when no
      // nachEingabe is installed or a call is already pending.
      z_.gespeichert = false;
      if (!nachEingabe || eingabeGemeldet_) return;
      eingabeGemeldet_ = true;
      QTimer::singleShot(0, this, [this] {
        // Cleared before the call, so a cell changed while nachEingabe runs can schedule another
        // one.
        eingabeGemeldet_ = false;
        // Tested again because the callback may have been taken away between scheduling and now.
        if (nachEingabe) nachEingabe();
      });
    });
  connect(fluegellisteSpeichernKnopf, &QToolButton::clicked, this,
          &Fluegellistenfenster::fluegellisteSpeichernKnopfClick);
  connect(klappenlisteSpeichernKnopf, &QToolButton::clicked, this,
          &Fluegellistenfenster::klappenlisteSpeichernKnopfClick);
  resize(900, 520);
}

// A reset sends no dataChanged, so reloading neither marks the wing as unsaved nor starts another
// computation. That matters because a recompute itself reloads the grids.
void Fluegellistenfenster::TabellenNeuLaden() {
  modell1_->neuLaden();
  modell2_->neuLaden();
}

void Fluegellistenfenster::fluegellisteSpeichernKnopfClick() {
  ListeAbspeichern(z_.fluegelliste, "_Fluegelliste.csv");
}
void Fluegellistenfenster::klappenlisteSpeichernKnopfClick() {
  ListeAbspeichern(z_.klappenliste, "_Klappenliste.csv");
}

void Fluegellistenfenster::ListeAbspeichern(const Zelltabelle& tabelle, const char* endung) {
  const auto zeilen = ListenZeilen(tabelle);
  const auto vorschlag = ListenVorschlag(z_.fluegelDatei, z_.fluegelVerzeichnis, endung);
  const auto datei = ui_.dateiSpeichern("Liste abspeichern", "*.csv|*.csv", vorschlag);
  // Without a chosen file nothing is written and no message appears.
  if (!datei) return;
  try {
    SchreibeZeilen(*datei, zeilen);
  } catch (const DateiFehler& f) {
    // A failed write ends in a message with path and reason; the window stays usable and the
    // tables are not touched.
    ui_.hinweis(std::string("Die Datei konnte nicht geschrieben werden:\r") + datei->string() + "\r" +
                f.what());
  }
}

// A refused text: the cell keeps what it held, and its message follows once the grid has closed its
// editor (a box opened inside the commit would take the editor's focus and commit it again).
bool Fluegellistenfenster::ZelleGueltig(bool klappenliste, int spalte, int zeile, std::string& text) {
  // Three results are possible: a message number, a text in hinweis, or neither, which means the
  // cell is accepted.
  int meldung = 0;
  std::string hinweis;
  MeldungsArt art = MeldungsArt::Information;
  try {
    meldung = ZelleingabePruefen(klappenliste, spalte, text);
    // The comparison with the rest of the wing runs for the wing list alone, and after the text
    // has passed its own check.
    if (meldung == 0 && !klappenliste) {
      hinweis = ZellePasstZumFluegel(z_.fluegelliste, spalte, zeile, text);
      art = MeldungsArt::Warnung;
    }
    if (meldung == 0 && hinweis.empty()) return true;
  } catch (const KonvertierungsFehler& f) {
    // art becomes a warning after ZellePasstZumFluegel has returned, so a conversion error from
    // either check is shown as information.
    hinweis = f.what();
  }
  // The results are captured by value because this function has returned when the timer fires.
  // With the window as context, the message is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, [this, meldung, hinweis, art] {
    if (meldung != 0)
      ui_.meldung(meldung);
    else
      ui_.hinweis(hinweis, art);
  });
  return false;
}

void Fluegellistenfenster::closeEvent(QCloseEvent* e) {
  // The base class handles the event first; the callback, which may be empty, then runs on each
  // close.
  QWidget::closeEvent(e);
  if (beimSchliessen_) beimSchliessen_();
}

}  // namespace skavio::app

/*
 * Shows the calculated values as a text report, built from the entries ticked in the list on the
 * left, and saves or prints it. Ticking an entry rebuilds the report list, and saving and printing
 * read their lines back from that list, so they give out what is on the screen. The overall table
 * is written from the results directly, with a progress bar. For printing, the lines are first
 * spread over pages and then drawn into the rectangles found. A free function at the end writes
 * the output for the structural calculation without this window.
 */
#include "app/Werteausgabefenster.h"

#include <QAction>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "analysis/Export.h"
#include "app/Fenstergroesse.h"
#include "app/QtInteraktion.h"
#include "basis/Textdatei.h"

namespace skavio::app {

namespace {

QFont Fett(QFont f) {
  f.setBold(true);
  return f;
}

std::vector<std::string> AlsZeilen(const QStringList& liste) {
  std::vector<std::string> z;
  z.reserve(static_cast<size_t>(liste.size()));
  for (const QString& s : liste) z.push_back(s.toStdString());
  return z;
}

// The progress bar is shown only while the table is built.
class Fortschrittsanzeige {
 public:
  explicit Fortschrittsanzeige(QProgressBar* balken) : balken_(balken) {}
  // Hiding in the destructor covers the early ways out too, such as an exception while the table
  // is built.
  ~Fortschrittsanzeige() { balken_->hide(); }
  void operator()(int wert) {
    // The bar appears with the first reported value, so nothing is shown if no progress is
    // reported.
    if (!balken_->isVisible()) {
      balken_->raise();
      balken_->show();
    }
    balken_->setValue(wert);
    // The table is built inside the click handler, with no return to the event loop between
    // values. repaint draws at once, where update would wait for that loop.
    balken_->repaint();
  }

 private:
  QProgressBar* balken_;
};

}  // namespace

// Space kept free above the first line of a page. With a bold line spacing of 20 it is 36;
// BerichtDrucken draws the rule at 1.2 spacings, here 24, which leaves 12 below it.
qreal Kopfhoehe(const QFont& schrift, QPaintDevice* geraet) {
  QFontMetricsF fm(Fett(schrift), geraet);
  return fm.lineSpacing() * 1.8;
}

// Spreads the lines over pages from top to bottom, giving each a rectangle as high as its wrapped
// text. With page height 100, head 36 and lines of 20, lines start at 36, 56 and 76; a fourth
// would end at 116 and opens a new page. Measurements are in units of the given device, so seite
// must be too.
std::vector<Druckseite> Seitenaufteilung(const QStringList& zeilen, const QString& fluegelName,
                                         const QFont& schrift, QPaintDevice* geraet, const QSizeF& seite) {
  QFontMetricsF fm(schrift, geraet);
  const qreal zeilenhoehe = fm.lineSpacing();
  const qreal oben = Kopfhoehe(schrift, geraet);
  const qreal breite = seite.width();

  // Starting with one page means that an empty report still gets a page with its heading.
  std::vector<Druckseite> seiten(1);
  qreal y = oben;
  for (int i = 0; i < zeilen.size(); ++i) {
    qreal h = zeilenhoehe;
    // An empty line has no text to measure and keeps the normal line height, so gaps in the report
    // survive.
    if (!zeilen[i].isEmpty()) {
      // The height of 1e6 is practically unlimited, so only the width makes the text wrap.
      QRectF noetig = fm.boundingRect(QRectF(0, 0, breite, 1e6), Qt::TextWordWrap, zeilen[i]);
      h = std::max(zeilenhoehe, std::ceil(noetig.height()));
    }
    // A line too high for any page is placed on a fresh page anyway. Without the second condition,
    // an empty page would come before it when it is the first line.
    if (y + h > seite.height() && !seiten.back().zeilen.empty()) {
      seiten.emplace_back();
      y = oben;
    }
    seiten.back().rechtecke.emplace_back(0, y, breite, h);
    seiten.back().zeilen.push_back(i);
    y += h;
  }
  // The total is known only after all lines are placed, so the headings need a second pass.
  const int anzahl = static_cast<int>(seiten.size());
  for (int s = 0; s < anzahl; ++s) {
    seiten[static_cast<size_t>(s)].kopfLinks = fluegelName;
    seiten[static_cast<size_t>(s)].kopfRechts = QString("Seite %1 von %2").arg(s + 1).arg(anzahl);
  }
  return seiten;
}

Werteausgabefenster::Werteausgabefenster(const Fluegelzustand& zustand, const Fluegelergebnis& ergebnis,
                                         Interaktion& ui, QWidget* parent)
    : QMainWindow(parent),
      zustand_(zustand),
      ergebnis_(ergebnis),
      ui_(ui),
      drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // With the Qt dialogs, the window makes a set of its own with itself as parent. Any other
  // implementation of Interaktion is used as passed in; dialoge() makes the choice.
  if (dynamic_cast<QtInteraktion*>(&ui_)) eigeneDialoge_ = std::make_unique<QtInteraktion>(this);
  drucker_->setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
  setObjectName("TForm9");
  setWindowTitle("Berechnete Werte");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setMinimumWidth(300);
  FensterEinpassen(this, QSize(820, 600));

  auto* mitte = new QWidget(this);
  auto* reihe = new QHBoxLayout(mitte);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(2);

  eintragsListe = new QListWidget(mitte);
  eintragsListe->setObjectName("CheckListBox1");
  eintragsListe->setFixedWidth(270);
  for (const char* eintrag : BerichtsEintraege) {
    auto* item = new QListWidgetItem(QString::fromUtf8(eintrag), eintragsListe);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
    item->setToolTip(item->text());  // the longer entries do not fit the 270 pixels
  }
  eintragsListe->item(0)->setCheckState(Qt::Checked);

  berichtsListe = new QListWidget(mitte);
  berichtsListe->setObjectName("ListBox1");
  reihe->addWidget(eintragsListe);
  reihe->addWidget(berichtsListe, 1);
  setCentralWidget(mitte);

  fortschrittBalken = new QProgressBar(this);
  fortschrittBalken->setObjectName("ProgressBar1");
  fortschrittBalken->setRange(0, 100);
  fortschrittBalken->setFixedSize(250, 16);
  fortschrittBalken->hide();

  Drucken1 = menuBar()->addAction("Drucken");
  Drucken1->setObjectName("Drucken1");
  Font1 = menuBar()->addAction("Font");
  Font1->setObjectName("Font1");
  QMenu* speichern = menuBar()->addMenu("Speichern");
  speichern->setObjectName("Speichern1");
  Speichernunter1 = speichern->addAction("gewählte Textausgabe");
  Speichernunter1->setObjectName("Speichernunter1");
  Gesamttabelle1 = speichern->addAction("Gesamttabelle");
  Gesamttabelle1->setObjectName("Gesamttabelle1");

  connect(Drucken1, &QAction::triggered, this, &Werteausgabefenster::Drucken1Click);
  connect(Font1, &QAction::triggered, this, &Werteausgabefenster::Font1Click);
  connect(Speichernunter1, &QAction::triggered, this, &Werteausgabefenster::Speichernunter1Click);
  connect(Gesamttabelle1, &QAction::triggered, this, &Werteausgabefenster::Gesamttabelle1Click);
  // Connected only after the entries are created and the first is ticked, because those changes
  // also emit itemChanged and would each rebuild the report. The call at the end of the
  // constructor builds it once.
  connect(eintragsListe, &QListWidget::itemChanged, this, &Werteausgabefenster::eintragsListeClickCheck);

  Berichtsaufbau();
}

Werteausgabefenster::~Werteausgabefenster() = default;

// The row in the list is the index in the selection, so the rows must keep the order of
// BerichtsEintraege.
Berichtsauswahl Werteausgabefenster::auswahl() const {
  Berichtsauswahl a{};
  for (int i = 0; i < BerichtsEintragAnzahl; ++i)
    a[static_cast<size_t>(i)] = eintragsListe->item(i)->checkState() == Qt::Checked;
  return a;
}

QStringList Werteausgabefenster::berichtszeilen() const {
  QStringList z;
  for (int i = 0; i < berichtsListe->count(); ++i) z << berichtsListe->item(i)->text();
  return z;
}

void Werteausgabefenster::Berichtsaufbau() {
  berichtsListe->clear();
  // Nothing to show or save before the first calculation.
  const bool da = ergebnis_.berechnet;
  for (QAction* a : {Drucken1, Speichernunter1, Gesamttabelle1}) a->setEnabled(da);
  if (!da) return;
  QStringList zeilen;
  // The qualifier is needed: inside the class, the method of the same name hides the free
  // function.
  for (const auto& z : skavio::Berichtsaufbau(ergebnis_, zustand_.fluegelDatei, auswahl()))
    zeilen << QString::fromStdString(z);
  berichtsListe->addItems(zeilen);
}

void Werteausgabefenster::eintragsListeClickCheck() {
  Berichtsaufbau();
}

Interaktion& Werteausgabefenster::dialoge() {
  return eigeneDialoge_ ? *eigeneDialoge_ : ui_;
}

void Werteausgabefenster::FehlerZeigen(const std::exception& f) {
  dialoge().hinweis(f.what(), MeldungsArt::Warnung);
}

void Werteausgabefenster::Speichernunter1Click() {
  try {
    BerichtSpeichern(zustand_, AlsZeilen(berichtszeilen()), dialoge());
  } catch (const DateiFehler& f) {
    FehlerZeigen(f);
  }
}

void Werteausgabefenster::Gesamttabelle1Click() {
  try {
    // Declared inside the try block, so the bar is already hidden when the handler below shows its
    // message.
    Fortschrittsanzeige anzeige(fortschrittBalken);
    GesamttabelleSpeichern(zustand_, ergebnis_, dialoge(), [&](int p) { anzeige(p); });
  } catch (const DateiFehler& f) {
    FehlerZeigen(f);
  }
}

void Werteausgabefenster::Font1Click() {
  bool ok = false;
  QFont neu = QFontDialog::getFont(&ok, berichtsListe->font(), this, "Schriftart");
  // The font of the list is also the print font, so this choice changes the page layout of the
  // next printout.
  if (ok) berichtsListe->setFont(neu);
}

void Werteausgabefenster::Drucken1Click() {
  QPrinter& p = drucker();
  if (p.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer: the dialog offers a PDF file; propose one beside the report's text file.
    QFileInfo vorschlag(QString::fromStdString(BerichtsDateiVorschlag(zustand_).string()));
    // Only the last extension is exchanged: "wing.v2.txt" leads to "wing.v2.pdf".
    p.setOutputFileName(vorschlag.absolutePath() + "/" + vorschlag.completeBaseName() + ".pdf");
  }
  // The dialog changes p itself, so BerichtDrucken prints with the chosen settings.
  QPrintDialog dialog(&p, this);
  dialog.setWindowTitle("Drucken");
  if (dialog.exec() != QDialog::Accepted) return;
  BerichtDrucken(p);
}

void Werteausgabefenster::BerichtDrucken(QPrinter& drucker) {
  drucker.setDocName(QString::fromStdString(FluegelName(zustand_.fluegelDatei)));
  const QStringList zeilen = berichtszeilen();
  const QFont schrift = berichtsListe->font();
  // Only the size of the printable area is used, since the painter's origin already lies at its
  // corner.
  const QRectF flaeche = drucker.pageLayout().paintRectPixels(drucker.resolution());
  const QSizeF seite(flaeche.width(), flaeche.height());

  QPainter maler;
  if (!maler.begin(&drucker)) {
    dialoge().hinweis("Der Drucker kann nicht benutzt werden.", MeldungsArt::Warnung);
    return;
  }
  // Measure with the painter's device so that layout and drawing agree.
  auto seiten = Seitenaufteilung(zeilen, drucker.docName(), schrift, maler.device(), seite);
  const qreal kopf = QFontMetricsF(Fett(schrift), maler.device()).lineSpacing();
  for (size_t s = 0; s < seiten.size(); ++s) {
    // begin has already opened the first page, so a page break comes only before the later ones.
    if (s > 0) drucker.newPage();
    const Druckseite& d = seiten[s];
    maler.setFont(Fett(schrift));
    QRectF kopfzeile(0, 0, seite.width(), kopf);
    maler.drawText(kopfzeile, Qt::AlignLeft | Qt::AlignVCenter, d.kopfLinks);
    maler.drawText(kopfzeile, Qt::AlignRight | Qt::AlignVCenter, d.kopfRechts);
    const qreal linie = kopf * 1.2;
    maler.drawLine(QPointF(0, linie), QPointF(seite.width(), linie));
    maler.setFont(schrift);
    // Alignment and word wrap must match the measuring in Seitenaufteilung, otherwise lines would
    // break differently and run out of their rectangles.
    for (size_t i = 0; i < d.zeilen.size(); ++i)
      maler.drawText(d.rechtecke[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, zeilen[d.zeilen[i]]);
  }
  maler.end();
}

void Werteausgabefenster::resizeEvent(QResizeEvent* ereignis) {
  QMainWindow::resizeEvent(ereignis);
  FormResize();
}

void Werteausgabefenster::FormResize() {
  // 125 and 8 are half of the bar's fixed size of 250 by 16. In a window 820 wide the bar starts
  // at 285 and ends at 535. Changing that size means changing these numbers.
  fortschrittBalken->move(width() / 2 - 125, height() / 2 - 8);
}

void AusgabeFuerStatikberechnung(const Fluegelzustand& zustand, const Fluegelergebnis& ergebnis,
                                 Interaktion& ui) {
  QString punkt = QLocale::system().decimalPoint();
  // The decimal separator is passed on as a single char, so only one ASCII character can be used;
  // anything else, such as the Arabic separator U+066B, falls back to a comma.
  char trenner = punkt.size() == 1 && punkt[0].unicode() < 128 ? static_cast<char>(punkt[0].unicode()) : ',';
  try {
    Statikausgabe(zustand, ergebnis, ui, trenner);
  } catch (const DateiFehler& f) {
    ui.hinweis(f.what(), MeldungsArt::Warnung);
  }
}

}  // namespace skavio::app

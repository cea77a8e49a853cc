// The window "Berechnete Werte" driven through its controls and menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDialog>
#include <QListWidget>
#include <QPrintDialog>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>

#include "analysis/Bericht.h"
#include "analysis/Export.h"
#include "app/Werteausgabefenster.h"
#include "basis/Textdatei.h"

using namespace skavio;
using skavio::app::Werteausgabefenster;
namespace fs = std::filesystem;

namespace {

// A three-station result as the wing calculation would leave it.
Fluegelergebnis Ergebnis(int n = 3) {
  Fluegelergebnis e;
  e.berechnet = true;
  e.Wirbelzahl = n;
  // The figures fit together: span 1 times chord 0.2 gives the area 0.2, and 1 / 0.2 gives the
  // aspect ratio 5.
  e.F = 0.2f;
  e.flaechenbelastung = 5.0f;
  e.streckung = 5.0f;
  e.lu = 0.2f;
  e.rho = 1.225f;
  e.CA = 0.3f;
  e.v_einsatz = 12.5f;
  e.spannweite = 1.0f;
  // Stations count from 1; the loop leaves element 0 alone.
  for (int nu = 1; nu <= n; ++nu) {
    auto i = static_cast<size_t>(nu);
    // Cosine spacing from the positive to the negative tip, denser towards the tips: for n = 3 the
    // angles are 45, 90 and 135 degrees, so eta is about 0.354, 0 and -0.354.
    e.eta[i] = 0.5f * std::cos(nu * 3.14159265f / (n + 1));
    e.ca[i] = 0.3f;
    e.tiefe[i] = 0.2f;
  }
  return e;
}

// A folder named after the running test, removed on leaving the scope. It must be created inside a
// test, since current_test_info() is null elsewhere. Clearing it first gets rid of what an aborted
// run left behind.
struct TempOrdner {
  fs::path pfad;
  TempOrdner() {
    pfad = fs::temp_directory_path() /
           ("skavio_werte_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pfad);
    fs::create_directories(pfad);
  }
  ~TempOrdner() { fs::remove_all(pfad); }
};

// The window with the data it works on. The window sees later changes to ergebnis, so the data
// must outlive it: form is declared last and is therefore destroyed first.
struct Fenster {
  Fluegelzustand zustand;
  Fluegelergebnis ergebnis = Ergebnis();
  SkriptInteraktion ui;
  std::unique_ptr<Werteausgabefenster> form;

  Fenster() {
    // Set before the window is built, because its first report already names the file.
    zustand.fluegelDatei = "/tmp/flieger.flg";
    form = std::make_unique<Werteausgabefenster>(zustand, ergebnis, ui);
  }
  QListWidget* liste(const char* name) { return form->findChild<QListWidget*>(name); }
  QAction* aktion(const char* name) { return form->findChild<QAction*>(name); }
  std::vector<std::string> zeilen() {
    std::vector<std::string> z;
    for (const auto& s : form->berichtszeilen()) z.push_back(s.toStdString());
    return z;
  }
};

// Runs `antwort` on the modal dialog of type D as soon as it is open.
template <class D>
void BeimDialog(std::function<void(D*)> antwort) {
  // A modal dialog blocks the caller until it closes, so the answer has to be arranged before the
  // action is triggered. The timer then fires inside the dialog's own event loop and polls every
  // 10 ms; modal widgets of another type are passed over.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, antwort] {
    if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
      timer->stop();
      // deleteLater, because the timer is still delivering the signal that runs this lambda.
      timer->deleteLater();
      antwort(d);
    }
  });
  timer->start();
}

// Counts the page objects in the raw bytes of the PDF; -1 means that the file cannot be opened or
// is no PDF.
int PdfSeiten(const QString& datei) {
  QFile f(datei);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  QByteArray inhalt = f.readAll();
  if (!inhalt.startsWith("%PDF-")) return -1;
  // The lookahead skips the page tree nodes: "/Type /Page" counts, "/Type /Pages" does not.
  // Latin-1 turns each byte into one character, so binary content does no harm.
  return static_cast<int>(QString::fromLatin1(inhalt).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

}  // namespace

TEST(Werteausgabefenster, StartMitEintragNullUndBerichtAusDenErgebnissen) {
  Fenster f;
  auto* check = f.liste("CheckListBox1");
  ASSERT_TRUE(check);
  ASSERT_EQ(check->count(), 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(check->item(i)->text().toStdString(), BerichtsEintraege[static_cast<size_t>(i)]);
    EXPECT_EQ(check->item(i)->checkState(), i == 0 ? Qt::Checked : Qt::Unchecked) << i;
  }
  EXPECT_EQ(f.form->windowTitle(), "Berechnete Werte");
  EXPECT_EQ(f.zeilen(), Berichtsaufbau(f.ergebnis, f.zustand.fluegelDatei, StandardAuswahl()));
  EXPECT_EQ(f.zeilen().front(), "Name des Flügels = flieger.flg");

  // ticking an entry rebuilds the report at once, unticking removes the section again
  check->item(3)->setCheckState(Qt::Checked);
  auto mit = f.zeilen();
  EXPECT_NE(std::find(mit.begin(), mit.end(), "Verteilung der Auftriebsbeiwerte"), mit.end());
  EXPECT_NE(std::find(mit.begin(), mit.end(), "ca 2) =0,3"), mit.end());
  check->item(0)->setCheckState(Qt::Unchecked);
  check->item(3)->setCheckState(Qt::Unchecked);
  // With no entry ticked, five lines still remain.
  EXPECT_EQ(f.zeilen().size(), 5u);

  // a new calculation shows up when the report is rebuilt
  check->item(0)->setCheckState(Qt::Checked);
  f.ergebnis.CA = 0.45f;
  f.form->Berichtsaufbau();
  auto neu = f.zeilen();
  EXPECT_NE(std::find(neu.begin(), neu.end(), "Auftriebsbeiwert des gesamten Flügels (CA) = 0,45"),
            neu.end());
}

TEST(Werteausgabefenster, VorDerErstenBerechnungLeerUndNichtsZuSpeichern) {
  Fluegelzustand zustand;
  Fluegelergebnis ergebnis;  // not calculated
  SkriptInteraktion ui;
  Werteausgabefenster form(zustand, ergebnis, ui);
  EXPECT_TRUE(form.berichtszeilen().isEmpty());
  for (const char* name : {"Speichernunter1", "Gesamttabelle1", "Drucken1"})
    EXPECT_FALSE(form.findChild<QAction*>(name)->isEnabled()) << name;
}

TEST(Werteausgabefenster, TextausgabeUndGesamttabelleSpeichern) {
  TempOrdner ordner;
  Fenster f;
  f.liste("CheckListBox1")->item(12)->setCheckState(Qt::Checked);
  // The names are used up in order: the first save takes the text file, the second the table.
  f.ui.dateien = {ordner.pfad / "bericht.txt", ordner.pfad / "tabelle.csv"};

  f.aktion("Speichernunter1")->trigger();
  EXPECT_EQ(LeseZeilen(ordner.pfad / "bericht.txt"), f.zeilen());

  f.aktion("Gesamttabelle1")->trigger();
  auto tabelle = LeseZeilen(ordner.pfad / "tabelle.csv");
  EXPECT_EQ(tabelle, Gesamttabelle(f.ergebnis, f.zustand.fluegelDatei));
  // without profile drags the last three columns are empty
  EXPECT_EQ(tabelle[1].substr(tabelle[1].size() - 3), ";;;");
  auto* balken = f.form->findChild<QProgressBar*>("ProgressBar1");
  EXPECT_FALSE(balken->isVisible());
  // The hidden bar keeps the last value it was given.
  EXPECT_EQ(balken->value(), 95);
  EXPECT_TRUE(f.ui.gezeigt.empty());

  // a file that cannot be written gives a message, the window stays usable
  f.ui.dateien = {ordner.pfad / "fehlt" / "bericht.txt"};
  f.aktion("Speichernunter1")->trigger();
  ASSERT_EQ(f.ui.gezeigt.size(), 1u);
  EXPECT_NE(f.ui.gezeigt[0].text.find("kann nicht geschrieben werden"), std::string::npos);
  // Saving must not create the missing folder either.
  EXPECT_FALSE(fs::exists(ordner.pfad / "fehlt"));
}

TEST(Werteausgabefenster, SchriftAusDemFontDialog) {
  Fenster f;
  auto* liste = f.liste("ListBox1");
  QFont alt = liste->font();
  QFont neu("DejaVu Sans Mono", 15);

  // Cancelling comes first, while the list still has its old font to compare with.
  BeimDialog<QFontDialog>([](QFontDialog* d) { d->reject(); });
  f.aktion("Font1")->trigger();
  EXPECT_EQ(liste->font(), alt);

  BeimDialog<QFontDialog>([neu](QFontDialog* d) {
    d->setCurrentFont(neu);
    d->accept();
  });
  f.aktion("Font1")->trigger();
  EXPECT_EQ(liste->font().family(), neu.family());
  EXPECT_EQ(liste->font().pointSize(), 15);
}

TEST(Werteausgabefenster, SeitenaufteilungZeigtJedeZeileEinmalInReihenfolge) {
  QStringList zeilen;
  // Every seventh line is empty (0, 7, 14, ...), so blank lines have to keep their place too.
  for (int i = 0; i < 200; ++i) zeilen << (i % 7 == 0 ? QString() : QString("Zeile %1").arg(i));
  // one line far wider than the page wraps into several
  zeilen[10] = QString("lang ").repeated(80);
  // The image serves as the paint device for measuring the font, so no printer is needed.
  QImage bild(600, 800, QImage::Format_RGB32);
  QFont schrift("DejaVu Sans", 10);
  const QSizeF seite(600, 800);
  auto seiten = app::Seitenaufteilung(zeilen, "flieger.flg", schrift, &bild, seite);

  ASSERT_GT(seiten.size(), 1u);
  const qreal oben = app::Kopfhoehe(schrift, &bild);
  int naechste = 0;
  for (size_t s = 0; s < seiten.size(); ++s) {
    const auto& d = seiten[s];
    EXPECT_EQ(d.kopfLinks, "flieger.flg");
    EXPECT_EQ(d.kopfRechts, QString("Seite %1 von %2").arg(s + 1).arg(seiten.size()));
    ASSERT_FALSE(d.zeilen.empty());
    qreal y = oben;
    for (size_t i = 0; i < d.zeilen.size(); ++i) {
      // The counter runs on across pages, so a line that is lost, doubled or swapped breaks the
      // equality; after the last page it must equal the number of lines.
      EXPECT_EQ(d.zeilen[i], naechste++);
      EXPECT_DOUBLE_EQ(d.rechtecke[i].top(), y);  // below the header, no gaps, no overlaps
      EXPECT_LE(d.rechtecke[i].bottom(), seite.height());
      EXPECT_LE(d.rechtecke[i].width(), seite.width());
      y = d.rechtecke[i].bottom();
    }
  }
  EXPECT_EQ(naechste, zeilen.size());
  // the wrapped line is taller than a plain one
  for (const auto& d : seiten)
    for (size_t i = 0; i < d.zeilen.size(); ++i)
      if (d.zeilen[i] == 10) {
        // 80 times "lang " makes 400 characters; more than two line spacings means that the text
        // wrapped at least twice.
        EXPECT_GT(d.rechtecke[i].height(), 2 * QFontMetricsF(schrift, &bild).lineSpacing());
      }
}

TEST(Werteausgabefenster, DruckenInEinePdfDateiOhneDrucker) {
  TempOrdner ordner;
  Fenster f;
  // The window already exists with three stations; ticking the entries below rebuilds the report
  // with 127.
  f.ergebnis.Wirbelzahl = 127;  // every section of 127 stations: many pages
  for (int i = 0; i < 16; ++i) f.liste("CheckListBox1")->item(i)->setCheckState(Qt::Checked);
  const QString pdf = QString::fromStdString((ordner.pfad / "bericht.pdf").string());
  // With an output file name set, QPrinter writes a PDF instead of going to a printer.
  f.form->drucker().setOutputFileName(pdf);

  BeimDialog<QPrintDialog>([](QPrintDialog* d) { d->accept(); });
  f.aktion("Drucken1")->trigger();

  QPrinter& p = f.form->drucker();
  QRectF flaeche = p.pageLayout().paintRectPixels(p.resolution());
  // The expected page count comes from the same layout function, given the printer's resolution,
  // its printable area in device pixels and the font of the list. Another font or area could break
  // the pages elsewhere.
  auto seiten = app::Seitenaufteilung(f.form->berichtszeilen(), "flieger.flg", f.liste("ListBox1")->font(),
                                      &p, flaeche.size());
  EXPECT_GT(seiten.size(), 10u);
  EXPECT_EQ(PdfSeiten(pdf), static_cast<int>(seiten.size()));
  EXPECT_TRUE(f.ui.gezeigt.empty());

  // cancelling the dialog prints nothing
  QFile::remove(pdf);
  BeimDialog<QPrintDialog>([](QPrintDialog* d) { d->reject(); });
  f.aktion("Drucken1")->trigger();
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST(Werteausgabefenster, StatikAusgabeNurMitEinunddreissigWirbeln) {
  TempOrdner ordner;
  Fluegelzustand zustand;
  zustand.fluegelDatei = (ordner.pfad / "flieger.flg").string();
  SkriptInteraktion ui;
  app::AusgabeFuerStatikberechnung(zustand, Ergebnis(15), ui);
  // 15 stations give message 46 and no file.
  EXPECT_EQ(ui.nummern(), std::vector<int>{46});
  EXPECT_TRUE(fs::is_empty(ordner.pfad));

  app::AusgabeFuerStatikberechnung(zustand, Ergebnis(31), ui);
  // Still the one message from the first call, so the run with 31 stations added none.
  EXPECT_EQ(ui.gezeigt.size(), 1u);
  // The file lands beside the wing file; its name joins the wing's name and v_einsatz, with 12.5
  // written as "12_5".
  auto zeilen = LeseZeilen(ordner.pfad / "flieger-12_5.txt");
  EXPECT_EQ(zeilen.size(), 19u);
}

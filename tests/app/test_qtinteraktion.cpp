// The interaction answered with Qt: message boxes of the right kind and buttons, progress in the
// main window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/Hauptfenster.h"
#include "app/QtInteraktion.h"

namespace skavio::app {
namespace {

// Checks how numbered messages, progress and file filters of the interaction appear in Qt. A
// message box blocks its caller, so a test first queues an answer with beantworte and then calls
// meldung or hinweis; the queued step copies the box into a Gesehen and clicks the button, and the
// test compares the copy and the returned Knopf value. The progress test works on a real main
// window instead, and the filter test only converts strings.
struct Gesehen {
  QString text, titel;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  QMessageBox::StandardButtons knoepfe;
};

// Answers the next message box with the given button and remembers what it showed.
void beantworte(Gesehen& g, QMessageBox::StandardButton antwort) {
  // The zero timer fires only once an event loop runs, here the box's own, so beantworte must come
  // before the call that opens the box. g is held by reference and has to live until then.
  QTimer::singleShot(0, [&g, antwort] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    g.text = box->text();
    g.titel = box->windowTitle();
    g.symbol = box->icon();
    g.knoepfe = box->standardButtons();
    // The click comes last because it closes the box. antwort must be one of the box's standard
    // buttons, as button() returns null for others.
    box->button(antwort)->click();
  });
}

TEST(QtInteraktion, MeldungenMitArtUndKnoepfen) {
  QtInteraktion ui;
  Gesehen g;
  // before unsaved changes go: "Speichern", "Verwerfen", "Abbrechen"
  beantworte(g, QMessageBox::Cancel);
  // Cancel comes back as KnopfNein; below, Discard gives KnopfJa and Save gives KnopfSpeichern.
  EXPECT_EQ(ui.meldung(6), KnopfNein);
  EXPECT_EQ(g.text,
            QString("Achtung die Flügeldaten wurden geändert aber nicht gespeichert.\nBeim Verlassen des "
                    "Programmes gehen die Daten verloren.\nMöchten Sie das Programm trotzdem verlassen ?"));
  EXPECT_EQ(g.symbol, QMessageBox::Information);
  EXPECT_EQ(g.knoepfe, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);

  beantworte(g, QMessageBox::Discard);
  EXPECT_EQ(ui.meldung(5), KnopfJa);
  beantworte(g, QMessageBox::Save);
  EXPECT_EQ(ui.meldung(5), KnopfSpeichern);
  QStringList texte;
  // Gesehen holds no button captions, so this box gets its own timer step.
  QTimer::singleShot(0, [&texte] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) texte << b->text();
    box->button(QMessageBox::Cancel)->click();
  });
  ui.meldung(5);
  // Sorting makes the check independent of the button order in the box; '&' sorts before letters,
  // which puts "Abbrechen" last.
  texte.sort();
  EXPECT_EQ(texte, (QStringList{"&Speichern", "&Verwerfen", "Abbrechen"}));

  beantworte(g, QMessageBox::Yes);
  EXPECT_EQ(ui.meldung(12), KnopfJa);
  EXPECT_EQ(g.symbol, QMessageBox::Warning);

  beantworte(g, QMessageBox::Ok);
  EXPECT_EQ(ui.meldung(33), KnopfOk);
  EXPECT_EQ(g.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(g.text, QString("Falscheingabe: Bitte nur ungerade Zahlen zwischen 3 und 127 eingeben !"));

  // numbers outside the table show nothing
  EXPECT_EQ(ui.meldung(0), KnopfOk);
  // No answer is queued for these two calls, so a box opened here would block the test.
  EXPECT_EQ(ui.meldung(49), KnopfOk);

  beantworte(g, QMessageBox::Ok);
  ui.hinweis("Help not found !!");
  EXPECT_EQ(g.text, QString("Help not found !!"));
  EXPECT_EQ(g.symbol, QMessageBox::NoIcon);
}

TEST(QtInteraktion, FortschrittImHauptfenster) {
  Hauptfenster f;
  f.resize(1280, 800);
  // isVisible() is true only when the parents are shown too, so the checks below need the window
  // on screen.
  f.show();
  Interaktion& ui = f.interaktion();
  ui.fortschritt("Flügel wird berechnet!", 3, 10);
  EXPECT_TRUE(f.berechnungText->isVisible());
  EXPECT_EQ(f.berechnungText->text(), QString("Flügel wird berechnet!"));
  // The text is centred in its parent; the tolerance of 1 absorbs the rounding of the integer
  // halves.
  EXPECT_NEAR(f.berechnungText->x() + f.berechnungText->width() / 2,
              f.berechnungText->parentWidget()->width() / 2, 1);
  EXPECT_TRUE(f.fortschrittBalken->isVisible());
  EXPECT_EQ(f.fortschrittBalken->maximum(), 10);
  EXPECT_EQ(f.fortschrittBalken->value(), 3);
  EXPECT_EQ(f.fortschrittBalken->width(), f.berechnungText->width());
  ui.fortschrittEnde();
  EXPECT_FALSE(f.berechnungText->isVisible());
  EXPECT_FALSE(f.fortschrittBalken->isVisible());
}

TEST(QtInteraktion, DateifilterDerDialoge) {
  // Name and pattern alternate, separated by '|', and become "name (pattern)" joined by ";;". A
  // name equal to its pattern, or a pattern alone, stays bare, and ';' between patterns turns into
  // a space.
  EXPECT_EQ(DialogFilter("*.csv|*.csv"), QString("*.csv"));
  EXPECT_EQ(DialogFilter("Flügel|*.flg|Alle Dateien|*.*"), QString("Flügel (*.flg);;Alle Dateien (*.*)"));
  EXPECT_EQ(DialogFilter("Profile|*.dat;*.DAT"), QString("Profile (*.dat *.DAT)"));
  EXPECT_EQ(DialogFilter("*.txt"), QString("*.txt"));
}

}  // namespace
}  // namespace skavio::app

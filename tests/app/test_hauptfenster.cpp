// The main window driven as a user does: new wing, flight inputs, design target, help, closing.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Fensterhilfe.h"
#include "app/Bildflaeche.h"
#include "basis/Zahltext.h"

namespace skavio::app::test {
namespace {

namespace fs = std::filesystem;

// Returns a QString, so the checks can compare it with a plain string literal and gtest prints
// both sides on a mismatch.
QString text(QLineEdit* e) {
  return e->text();
}

// Pins the state before a wing exists: empty result fields, list defaults from 15 stations to
// "symmetrisch", wing controls disabled. The station count is the exception, since it can be
// edited without a wing.
TEST(Hauptfenster, StartOhneFluegel) {
  Fenster w;
  EXPECT_EQ(w.f->windowTitle(), QString("Skavio_LAZ   "));
  EXPECT_FALSE(w.z().fluegelVorhanden);
  for (QLineEdit* e : {w.f->eingabe().spannweiteFeld, w.f->wertezeileFeld, w.f->eingabe().caFeld,
                       w.f->eingabe().balkenpositionFeld, w.f->eingabe().tiefeFeld, w.f->eingabe().masseFeld,
                       w.f->eingabe().anstellwinkelFeld})
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  EXPECT_EQ(w.f->eingabe().wirbelzahlAuswahl->currentText(), QString("15"));
  EXPECT_EQ(w.f->eingabe().spannBedingungAuswahl->currentText(), QString("Varia"));
  EXPECT_EQ(w.f->eingabe().loeschBedingungAuswahl->currentText(), QString("beide Kl. löschen"));
  EXPECT_EQ(w.f->eingabe().oberflaecheAuswahl->currentText(), QString("Sauberer Flügel"));
  EXPECT_EQ(w.f->eingabe().eingabemodusAuswahl->currentText(), QString("symmetrisch"));
  EXPECT_FALSE(w.f->schaltleiste().SpeedButton[7]->isEnabled());
  EXPECT_FALSE(w.f->Fluegelliste1->isEnabled());
  EXPECT_TRUE(w.f->eingabe().wirbelzahlAuswahl->isEnabled());

  // flight inputs do nothing before a wing exists, even when typed into
  w.f->eingabe().masseFeld->setEnabled(true);
  // Both fields are enabled by hand because a disabled widget would swallow the keys, and the test
  // would then pass without reaching the input handlers.
  w.f->eingabe().anstellwinkelFeld->setEnabled(true);
  // With a wing present a negative mass is refused with message 9. Here no message at all may
  // appear, so the handler has to stop before it checks the value.
  Fenster::tippe(w.f->eingabe().masseFeld, "-3");
  Fenster::tippe(w.f->eingabe().anstellwinkelFeld, "5");
  EXPECT_EQ(w.z().masse, 0.0f);
  EXPECT_EQ(w.z().anstellwinkel, 0.0f);
  EXPECT_TRUE(w.ui.gezeigt.empty());
  EXPECT_TRUE(w.z().gespeichert);

  // the number of stations reacts without a wing
  Fenster::tippe(w.f->eingabe().wirbelzahlAuswahl->lineEdit(), "63");
  // The count was 15 at the start, so 63 can only come from the typed text.
  EXPECT_EQ(w.z().Wirbelzahl, 63);
}

// Checks the default wing twice, first in the two tables and then in the fields derived from them.
// Tables are addressed as zelle(column, row); row 0 holds the headings, so 4 rows mean three
// stations: left tip, centre, right tip.
TEST(Hauptfenster, NeuerFluegelFuelltTabellenUndFelder) {
  Fenster w;
  w.neuerFluegel();
  const Fluegelzustand& z = w.z();
  ASSERT_EQ(z.fluegelliste.zeilenzahl(), 4);
  EXPECT_EQ(z.fluegelliste.zelle(0, 0), "y in m");
  EXPECT_EQ(z.fluegelliste.zelle(9, 0), "1");
  EXPECT_EQ(z.fluegelliste.zelle(39, 0), "0");
  EXPECT_EQ(z.fluegelliste.zelle(69, 0), "1");
  // Starts at column 1 because column 0 is y, the one value in which the stations must differ.
  // Comparing row 1 with 2 and row 2 with 3 makes all three equal.
  for (int c = 1; c < 70; ++c) {
    EXPECT_EQ(z.fluegelliste.zelle(c, 1), z.fluegelliste.zelle(c, 2)) << c;
    EXPECT_EQ(z.fluegelliste.zelle(c, 2), z.fluegelliste.zelle(c, 3)) << c;
  }
  // One heading row plus two flap fields that meet at the centre, y = 0.
  ASSERT_EQ(z.klappenliste.zeilenzahl(), 3);
  EXPECT_EQ(z.klappenliste.zelle(3, 1), "0");  // y-R of field 1 = y-L of field 2
  EXPECT_EQ(z.klappenliste.zelle(1, 2), "0");
  EXPECT_TRUE(z.fluegelVorhanden);
  EXPECT_TRUE(z.gespeichert);
  EXPECT_EQ(w.f->windowTitle(), QString("Skavio_LAZ   noname.flg"));

  // the fields show the default wing at the centre station
  EXPECT_EQ(text(w.f->eingabe().balkenpositionFeld), "0");
  EXPECT_EQ(text(w.f->eingabe().spannweiteFeld), "1");
  // Fields show numbers with a decimal comma, so a chord of 0.2 reads "0,2".
  EXPECT_EQ(text(w.f->eingabe().tiefeFeld), "0,2");
  EXPECT_EQ(text(w.f->eingabe().xKoordinateFeld), "0");
  EXPECT_EQ(text(w.f->eingabe().verwindungFeld), "0");
  EXPECT_EQ(w.f->eingabe().ruecklageAuswahl->currentText(), QString("75"));
  EXPECT_EQ(text(w.f->eingabe().profilFeld), "ebene_platte.dat");
  EXPECT_EQ(text(w.f->eingabe().pfeilLinksFeld), "0");
  EXPECT_EQ(text(w.f->eingabe().pfeilRechtsFeld), "0");
  EXPECT_EQ(text(w.f->eingabe().masseFeld), "1");
  EXPECT_EQ(text(w.f->eingabe().flughoeheFeld), "0");
  EXPECT_EQ(text(w.f->eingabe().anstellwinkelFeld), "1");
  EXPECT_EQ(w.f->eingabe().wirbelzahlAuswahl->currentText(), QString("31"));
  EXPECT_TRUE(w.f->eingabe().anstellwinkelWahl->isChecked());
  // at the centre: no new station, the centre cannot be deleted, 0 is a flap-field boundary
  EXPECT_FALSE(w.f->eingabe().knickSetzenKnopf->isEnabled());
  EXPECT_FALSE(w.f->eingabe().knickLoeschenKnopf->isEnabled());
  EXPECT_TRUE(w.f->eingabe().klappeSetzenKnopf->isEnabled());
  EXPECT_FALSE(w.f->eingabe().klappenTiefeLinksFeld->isEnabled());
  EXPECT_TRUE(w.f->Fluegelliste1->isEnabled());
  EXPECT_TRUE(w.f->schaltleiste().SpeedButton[1]->isChecked());
  EXPECT_TRUE(w.f->schaltleiste().SpeedButton[2]->isEnabled());   // marks follow the planform toggle
  EXPECT_FALSE(w.f->schaltleiste().SpeedButton[8]->isEnabled());  // preset only with the circulation
  EXPECT_TRUE(w.ui.gezeigt.empty());
}

// The same request is answered "Nein" first and "Ja" second. The changed chord 0,3 is the marker:
// it must survive the first answer and be replaced by the default 0,2 after the second.
TEST(Hauptfenster, NeuerFluegelFragtBeiUngespeichertenAenderungen) {
  Fenster w;
  w.neuerFluegel();
  w.z().fluegelliste.setzeZelle(3, 2, "0,3");
  // The cell was written straight into the model, past the input handlers, so the test itself sets
  // the flag on which the question depends.
  w.z().gespeichert = false;

  // The scripted answer must be in place before the action, because the question is asked and
  // answered inside the call.
  w.ui.antworten = {KnopfNein};
  w.neuerFluegel();
  EXPECT_EQ(w.meldungen(), std::vector<int>{5});
  EXPECT_EQ(w.z().fluegelliste.zelle(3, 2), "0,3");
  EXPECT_FALSE(w.z().gespeichert);
  EXPECT_EQ(text(w.f->eingabe().tiefeFeld), "0,3");  // the cycle ran anyway

  w.ui.antworten = {KnopfJa};
  w.neuerFluegel();
  EXPECT_EQ(w.meldungen(), std::vector<int>{5});
  EXPECT_EQ(w.z().fluegelliste.zelle(3, 2), "0,2");
  EXPECT_TRUE(w.z().gespeichert);
}

// Accepted counts are odd and lie between 3 and 127. The cases sit on the edges: 8 is in range but
// even, 1 and 129 are odd but outside, and 9 shows that values other than 3 and 127 pass too.
TEST(Hauptfenster, Wirbelzahl) {
  struct Fall {
    const char* eingabe;
    // Number of the expected message; 0 means the input is accepted silently.
    int meldung;
  };
  const Fall faelle[] = {{"9", 0},    {"3", 0},  {"127", 0}, {"8", 33},
                         {"129", 33}, {"1", 33}, {"0", 33},  {"-3", 33}};
  // A fresh window for each case keeps messages from piling up and guarantees the starting value
  // 31, against which a refused input is compared.
  for (const Fall& fall : faelle) {
    Fenster w;
    w.neuerFluegel();
    Fenster::tippe(w.f->eingabe().wirbelzahlAuswahl->lineEdit(), fall.eingabe);
    if (fall.meldung == 0) {
      EXPECT_TRUE(w.meldungen().empty()) << fall.eingabe;
      EXPECT_EQ(w.z().Wirbelzahl, std::stoi(fall.eingabe));
    } else {
      EXPECT_EQ(w.meldungen(), std::vector<int>{fall.meldung}) << fall.eingabe;
      // 31 is what a new wing sets; a refused count must leave it alone.
      EXPECT_EQ(w.z().Wirbelzahl, 31) << fall.eingabe;
    }
    EXPECT_TRUE(w.z().gespeichert) << fall.eingabe;  // the number of stations is not a wing change
  }
}

TEST(Hauptfenster, WirbelzahlAusDerListe) {
  Fenster w;
  w.neuerFluegel();
  w.f->eingabe().wirbelzahlAuswahl->setCurrentIndex(3);
  // setCurrentIndex() from code does not emit activated(), which Qt reserves for a choice by the
  // user. The signal is therefore sent by hand to stand for picking the entry.
  emit w.f->eingabe().wirbelzahlAuswahl->activated(3);
  EXPECT_EQ(w.z().Wirbelzahl, 63);
}

// Field, typed text, expected message (0 = accepted), value the model holds afterwards.
struct Flugfall {
  // Object name of the line edit. It is used both to find the widget and to pick the model value
  // in modellwert(), so the two must agree.
  const char* feld;
  const char* eingabe;
  int meldung;
  // For a refused input this is the value from before the case, for example 1 for the angle after
  // "89,5".
  float wert;
};

// Maps a field's object name to the model value behind it. Whatever is not listed falls through to
// the altitude, which serves "Edit17"; a new field in the case table needs its own branch here, or
// its case would be compared with the altitude.
float& modellwert(Fluegelzustand& z, const std::string& feld) {
  if (feld == "Edit35") return z.anstellwinkel;
  if (feld == "Edit3") return z.CA;
  if (feld == "Edit4") return z.SM;
  if (feld == "Edit5") return z.XD;
  if (feld == "Edit11") return z.v_einsatz;
  if (feld == "Edit22") return z.masse;
  return z.flughoehe;
}

// Runs each case through click, typing, recalculation and redisplay. The limits are probed from
// both sides: angles of 89 and -89 pass while 89,5 and -89.5 give message 4; altitude 25000 passes
// while 25000,1 gives message 24. CA, stability margin and speed refuse 0, whereas mass and XD
// accept it.
TEST(Hauptfenster, FlugeingabenUndAuslegungsziel) {
  // before every case: angle 1, mass 1, altitude 0 (new wing), CA 0,5, SM 2, XD 0,1, speed 12
  const Flugfall faelle[] = {
      {"Edit35", "89", 0, 89.0f},      {"Edit35", "-89", 0, -89.0f},     {"Edit35", "89,5", 4, 1.0f},
      {"Edit35", "-89.5", 4, 1.0f},    {"Edit3", "0", 22, 0.5f},         {"Edit3", "0,45", 0, 0.45f},
      {"Edit4", "0", 23, 2.0f},        {"Edit4", "-4", 0, -4.0f},        {"Edit5", "-0,2", 0, -0.2f},
      {"Edit5", "0", 0, 0.0f},         {"Edit11", "0", 9, 12.0f},        {"Edit11", "15", 0, 15.0f},
      {"Edit22", "0", 0, 0.0f},        {"Edit22", "-0,5", 9, 1.0f},      {"Edit22", "1.25", 0, 1.25f},
      {"Edit22", "1,25", 0, 1.25f},    {"Edit17", "25000", 0, 25000.0f}, {"Edit17", "0", 0, 0.0f},
      {"Edit17", "25000,1", 24, 0.0f}, {"Edit17", "-1", 24, 0.0f},       {"Edit17", "1234.5", 0, 1234.5f},
  };
  // The model value is compared with a tolerance relative to the expected one: 0.25 for 25000, but
  // exactly 0 where 0 is expected, so an accepted zero has to arrive as zero.
  for (const Flugfall& fall : faelle) {
    const std::string was = std::string(fall.feld) + " " + fall.eingabe;
    Fenster w;
    w.neuerFluegel();
    // CA, SM, XD and speed get values other than zero, so that a refused "0" can be told apart
    // from one that was stored: CA must still be 0.5 after message 22.
    w.z().CA = 0.5f;
    w.z().SM = 2.0f;
    w.z().XD = 0.1f;
    w.z().v_einsatz = 12.0f;
    auto* feld = w.f->findChild<QLineEdit*>(fall.feld);
    ASSERT_NE(feld, nullptr) << was;
    // A disabled field would ignore both the click and the keys, and the failure would then look
    // like a wrong value instead of a locked field.
    ASSERT_TRUE(feld->isEnabled()) << was;

    // a click into a target field chooses it as the design target, so the calculation keeps it
    QTest::mouseClick(feld, Qt::LeftButton);
    // Replaces the whole text and commits it, unlike plain key clicks, which add to what is there.
    Fenster::tippe(feld, fall.eingabe);
    // the speed target goes through CA and back, so it may differ in the last bits
    EXPECT_NEAR(modellwert(w.z(), fall.feld), fall.wert, 1e-5f * std::fabs(fall.wert)) << was;
    // Accepting a value marks the wing as changed; refusing one must leave the saved flag set, or
    // closing would ask about a change that never happened.
    if (fall.meldung == 0) {
      EXPECT_TRUE(w.meldungen().empty()) << was;
      EXPECT_FALSE(w.z().gespeichert) << was;
      // The text comes from the number and not from the keys typed: "1.25" is accepted with a
      // point but shown as "1,25".
      EXPECT_EQ(feld->text().toStdString(), KommaText(fall.wert)) << was;  // shown again by the cycle
    } else {
      EXPECT_EQ(w.meldungen(), std::vector<int>{fall.meldung}) << was;
      EXPECT_TRUE(w.z().gespeichert) << was;
    }
  }
}

// A refused number puts the model's value back into the field: 25000,1 gives way to the 300
// accepted just before, and -0,5 to the mass 1 of the new wing.
TEST(Hauptfenster, AbgelehnteWerteZeigenDenAltenWert) {
  Fenster w;
  w.neuerFluegel();
  Fenster::tippe(w.f->eingabe().flughoeheFeld, "300");
  Fenster::tippe(w.f->eingabe().flughoeheFeld, "25000,1");
  EXPECT_EQ(text(w.f->eingabe().flughoeheFeld), "300");
  Fenster::tippe(w.f->eingabe().masseFeld, "-0,5");
  EXPECT_EQ(text(w.f->eingabe().masseFeld), "1");

  // the stability margin comes back rounded to 2 decimals
  w.z().SM = 2.456f;
  // Zero is refused, which makes the field show the model's value again. That is how the rounded
  // 2,46 becomes visible.
  Fenster::tippe(w.f->eingabe().stabilitaetsmassFeld, "0");
  // One number per refused input, in the order typed: altitude, mass, stability margin. The
  // accepted 300 adds none.
  EXPECT_EQ(w.meldungen(), (std::vector<int>{24, 9, 23}));
  EXPECT_EQ(text(w.f->eingabe().stabilitaetsmassFeld), "2,46");
  // Rounding concerns the display alone; the model keeps 2.456, so showing a value must not write
  // it back.
  EXPECT_EQ(w.z().SM, 2.456f);
}

// Text that cannot be read as a number is treated differently from a number out of range: the
// message has number 0 and quotes the input, and the field keeps the text so that it can be
// corrected. The model and the saved flag stay as they were.
TEST(Hauptfenster, TextDerKeineZahlIstWirdGemeldet) {
  Fenster w;
  w.neuerFluegel();
  for (const char* eingabe : {"abc", "1,2,3", "", "12x"}) {
    // Cleared on each pass because one window serves all inputs and exactly one message is
    // expected for each.
    w.ui.gezeigt.clear();
    Fenster::tippe(w.f->eingabe().anstellwinkelFeld, eingabe);
    ASSERT_EQ(w.ui.gezeigt.size(), 1u) << eingabe;
    EXPECT_EQ(w.ui.gezeigt[0].nummer, 0);
    // Searches for the input together with its quotation marks, so a message that merely contains
    // the same letters elsewhere does not pass.
    EXPECT_NE(w.ui.gezeigt[0].text.find(std::string("\"") + eingabe + "\""), std::string::npos)
        << w.ui.gezeigt[0].text;
    EXPECT_EQ(w.z().anstellwinkel, 1.0f);
    EXPECT_TRUE(w.z().gespeichert);
    EXPECT_EQ(text(w.f->eingabe().anstellwinkelFeld), QString(eingabe));  // kept until the field is left
  }
  w.ui.gezeigt.clear();
  // The station count goes through the line edit of a combo box, and its text must be quoted in
  // the message as well.
  Fenster::tippe(w.f->eingabe().wirbelzahlAuswahl->lineEdit(), "neun");
  ASSERT_EQ(w.ui.gezeigt.size(), 1u);
  EXPECT_NE(w.ui.gezeigt[0].text.find("neun"), std::string::npos);
  EXPECT_EQ(w.z().Wirbelzahl, 31);
}

// Typed but uncommitted text is dropped when a field is left. The reason carried by the focus
// event decides: a change of the active window keeps the text, moving on with Tab discards it.
TEST(Hauptfenster, FeldVerlassenOhneEnterStelltWiederHer) {
  Fenster w;
  w.neuerFluegel();
  // keyClicks() types without Enter and appends, so the "1" already in the field becomes "17".
  QTest::keyClicks(w.f->eingabe().masseFeld, "7");
  QTest::keyClicks(w.f->eingabe().anstellwinkelFeld, "7");
  // a message box taking the focus is not leaving the field
  QFocusEvent fensterwechsel(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  // The event is sent directly, so the test does not depend on the window system handing out real
  // focus.
  QApplication::sendEvent(w.f->eingabe().masseFeld, &fensterwechsel);
  EXPECT_EQ(text(w.f->eingabe().masseFeld), "17");

  QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
  // Just the mass field gets the event, yet the angle field is expected back at 1 as well: leaving
  // one field refreshes the other.
  QApplication::sendEvent(w.f->eingabe().masseFeld, &weg);
  EXPECT_EQ(text(w.f->eingabe().masseFeld), "1");
  EXPECT_EQ(text(w.f->eingabe().anstellwinkelFeld), "1");
  // The 17 was never committed, so the model still holds the mass of the new wing.
  EXPECT_EQ(w.z().masse, 1.0f);
}

// A click into a target's field must check its radio button and set the model's target, without a
// click on the button itself.
TEST(Hauptfenster, KlickInZielfeldWaehltDasZiel) {
  Fenster w;
  w.neuerFluegel();
  // Fields and buttons here and the targets below are matched by index, so both lists must keep
  // the same order.
  const std::pair<QLineEdit*, QRadioButton*> paare[] = {
      {w.f->eingabe().caFeld, w.f->eingabe().caWahl},
      {w.f->eingabe().stabilitaetsmassFeld, w.f->eingabe().stabilitaetsmassWahl},
      {w.f->eingabe().schwerpunktFeld, w.f->eingabe().schwerpunktWahl},
      {w.f->eingabe().geschwindigkeitFeld, w.f->eingabe().geschwindigkeitWahl},
      {w.f->eingabe().anstellwinkelFeld, w.f->eingabe().anstellwinkelWahl}};
  // The angle of attack comes last because a new wing already aims at it. In this order each click
  // has to change the target; placed first, it would pass without doing anything.
  const Auslegungsziel ziele[] = {Auslegungsziel::CA, Auslegungsziel::Stabilitaetsmass,
                                  Auslegungsziel::Schwerpunkt, Auslegungsziel::Geschwindigkeit,
                                  Auslegungsziel::Anstellwinkel};
  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(paare[i].first, Qt::LeftButton);
    EXPECT_TRUE(paare[i].second->isChecked()) << i;
    EXPECT_EQ(w.z().ziel, ziele[i]) << i;
  }
  // a new wing aims at the angle of attack again
  QTest::mouseClick(w.f->eingabe().caFeld, Qt::LeftButton);
  // CA was chosen just before, so a button checked for the angle of attack afterwards shows that
  // the new wing reset the target.
  w.neuerFluegel();
  EXPECT_TRUE(w.f->eingabe().anstellwinkelWahl->isChecked());
}

// Follows the "nicht rechnen" box through both states. While it is checked, inputs still reach the
// model but results stay at the last calculation and the button for the calculated values is
// locked; after unchecking, the next input calculates again.
TEST(Hauptfenster, NichtRechnen) {
  Fenster w;
  w.neuerFluegel();
  // Released first and then taken through a calculation, so the button is really enabled.
  // Otherwise finding it disabled later would prove nothing about the box.
  w.f->freischalten(w.f->berechneteWerteKnopf);
  w.f->Neuberechnung(true);
  EXPECT_TRUE(w.f->berechneteWerteKnopf->isEnabled());

  QTest::mouseClick(w.f->nichtRechnenHaken, Qt::LeftButton);
  ASSERT_TRUE(w.f->nichtRechnenHaken->isChecked());
  // The warning belongs to checking the box; the count stays at 1 through the rest of the test.
  ASSERT_EQ(w.ui.gezeigt.size(), 1u);
  EXPECT_EQ(w.ui.gezeigt[0].text,
            "Diese Funktion ist noch nicht komplett eingebunden,\rbitte wirklich nur zur Dateneingabe "
            "einsetzen!\r(ansonsten kann es zu Falschrechnungen etc. kommen)");
  EXPECT_FALSE(w.f->berechneteWerteKnopf->isEnabled());

  // the tables change, the calculated span stays that of the last calculation
  w.z().fluegelliste.setzeZelle(0, 3, "0,75");
  Fenster::tippe(w.f->eingabe().masseFeld, "2");
  EXPECT_EQ(w.z().masse, 2.0f);
  // Still the span of the default wing, although table and mass have both changed.
  EXPECT_EQ(text(w.f->eingabe().spannweiteFeld), "1");
  EXPECT_FALSE(w.f->berechneteWerteKnopf->isEnabled());

  QTest::mouseClick(w.f->nichtRechnenHaken, Qt::LeftButton);
  EXPECT_TRUE(w.f->berechneteWerteKnopf->isEnabled());
  EXPECT_EQ(w.ui.gezeigt.size(), 1u);  // unchecking warns nothing
  // The mass is already 2; entering it again serves to start the cycle, now with calculation.
  Fenster::tippe(w.f->eingabe().masseFeld, "2");
  // Twice the new tip position: 2 * 0,75 = 1,5. The sum with the old left half would be 0,75 + 0,5
  // = 1,25, so both halves have to follow the edited tip.
  EXPECT_EQ(text(w.f->eingabe().spannweiteFeld), "1,5");
}

// "manuell" and "automatisch" exclude each other, and the curves for profile and total drag stay
// locked until profile drags exist. One calculation with "automatisch" checked provides them, and
// they remain after the box is unchecked.
TEST(Hauptfenster, Profilwiderstandsknoepfe) {
  Fenster w;
  w.neuerFluegel();
  // The two widgets have different types, so they are cast to a common base to form one list.
  for (QObject* o : {static_cast<QObject*>(w.f->eingabe().widerstandManuellKnopf),
                     static_cast<QObject*>(w.f->eingabe().widerstandAutomatischHaken)})
    w.f->freischalten(o);
  w.f->Neuberechnung(true);
  EXPECT_TRUE(w.f->eingabe().widerstandManuellKnopf->isEnabled());
  EXPECT_FALSE(w.f->schaltleiste().SpeedButton[15]->isEnabled());  // no profile drags yet
  EXPECT_FALSE(w.f->schaltleiste().SpeedButton[16]->isEnabled());
  QTest::mouseClick(w.f->eingabe().widerstandAutomatischHaken, Qt::LeftButton);
  EXPECT_FALSE(w.f->eingabe().widerstandManuellKnopf->isEnabled());
  // A full calculation sets the enabled states anew and must not release the manual button while
  // "automatisch" is checked.
  w.f->Neuberechnung(true);
  EXPECT_FALSE(w.f->eingabe().widerstandManuellKnopf->isEnabled());
  QTest::mouseClick(w.f->eingabe().widerstandAutomatischHaken, Qt::LeftButton);
  EXPECT_TRUE(w.f->eingabe().widerstandManuellKnopf->isEnabled());
  // "automatisch" brought them with the calculation
  EXPECT_TRUE(w.f->schaltleiste().SpeedButton[15]->isEnabled());
  EXPECT_TRUE(w.f->schaltleiste().SpeedButton[16]->isEnabled());
}

// The drag curves and the value axes each allow at most one pressed button, and a second click
// releases it, which an exclusive QButtonGroup would not permit. Axis buttons depend on their
// curve, and the marks depend on the planform button.
TEST(Hauptfenster, SchaltknoepfeUndIhreGruppen) {
  Fenster w;
  w.neuerFluegel();
  // Points into the button array owned by the window, so it must not be used after w is gone. The
  // index is the number in the button's name: sb[7] is SpeedButton7.
  auto* sb = w.f->schaltleiste().SpeedButton.data();
  // drag curves: at most one of cwi, cwp, cwg
  w.z().profilwiderstaendeVorhanden = true;
  // With false the profile drags just declared present are kept. With true, as at the end of this
  // test, the flag would be lost and the buttons would stay disabled.
  w.f->Neuberechnung(false);
  ASSERT_TRUE(sb[15]->isEnabled());
  sb[12]->click();
  // The cwp button has to release cwi, which was pressed first.
  sb[15]->click();
  EXPECT_FALSE(sb[12]->isChecked());
  EXPECT_TRUE(sb[15]->isChecked());
  // The cw axis serves the drag curves, so it is available while one of them is shown and is
  // locked again after the release below.
  EXPECT_TRUE(sb[30]->isEnabled());
  sb[15]->click();  // released by a second click
  EXPECT_FALSE(sb[15]->isChecked());
  EXPECT_FALSE(sb[30]->isEnabled());

  // value axes: enabled with their curve, at most one pressed
  EXPECT_FALSE(sb[24]->isEnabled());
  // Re and Gamma are independent curves and may be shown together; their axes may not.
  sb[6]->click();
  sb[7]->click();
  ASSERT_TRUE(sb[24]->isEnabled());
  ASSERT_TRUE(sb[25]->isEnabled());
  // The preset button was disabled after the new wing and becomes available with the circulation
  // curve.
  EXPECT_TRUE(sb[8]->isEnabled());
  sb[24]->click();
  sb[25]->click();
  EXPECT_FALSE(sb[24]->isChecked());
  EXPECT_TRUE(sb[25]->isChecked());
  // The model's display flags have to follow the buttons, including the axis that was released by
  // pressing the other.
  EXPECT_TRUE(w.z().anzeige[25]);
  EXPECT_FALSE(w.z().anzeige[24]);

  // the planform toggle carries the marks
  sb[1]->click();
  // The planform was switched on by the new wing, so the first click turns it off and takes the
  // marks along; the second brings them back.
  for (int nr : {2, 3, 4, 5, 10}) EXPECT_FALSE(sb[nr]->isEnabled()) << nr;
  sb[1]->click();
  for (int nr : {2, 3, 4, 5, 10}) EXPECT_TRUE(sb[nr]->isEnabled()) << nr;

  // a new analysis forgets the profile drags
  w.f->Neuberechnung(true);
  // "automatisch" is not checked here, so nothing supplies new profile drags after the old ones
  // are dropped.
  EXPECT_FALSE(sb[15]->isEnabled());
  EXPECT_FALSE(sb[16]->isEnabled());
}

// Moves the marker along the half wing and checks which fields are filled and enabled: between
// stations, inside a flap, at the right tip and at an inner station. Model values are set
// directly, so FelderAktualisieren() has to be called after each change.
TEST(Hauptfenster, FelderAmBalken) {
  Fenster w;
  w.neuerFluegel();
  Fluegelzustand& z = w.z();

  // between stations, in a field without flap
  z.balkenPosition = 0.25f;
  w.f->FelderAktualisieren();
  EXPECT_EQ(text(w.f->eingabe().balkenpositionFeld), "0,25");
  // The element type is spelled out because line edits, combo boxes and buttons would not be
  // deduced to a common type.
  for (QWidget* feld : std::initializer_list<QWidget*>{
           w.f->eingabe().tiefeFeld, w.f->eingabe().verwindungFeld, w.f->eingabe().ruecklageAuswahl,
           w.f->eingabe().xKoordinateFeld, w.f->eingabe().pfeilLinksFeld, w.f->eingabe().pfeilRechtsFeld,
           w.f->eingabe().knickLoeschenKnopf})
    EXPECT_FALSE(feld->isEnabled()) << feld->objectName().toStdString();
  // Chord and the other station values belong to a station; stations lie at -0,5, 0 and 0,5, so at
  // 0,25 there is nothing to show or edit.
  EXPECT_TRUE(text(w.f->eingabe().tiefeFeld).isEmpty());
  EXPECT_TRUE(w.f->eingabe().knickSetzenKnopf->isEnabled());
  EXPECT_TRUE(w.f->eingabe().klappeSetzenKnopf->isEnabled());
  EXPECT_FALSE(w.f->eingabe().klappeLoeschenKnopf->isEnabled());
  EXPECT_TRUE(text(w.f->eingabe().klappenTiefeLinksFeld).isEmpty());

  // a flap in field 2
  z.klappenliste.setzeZelle(KL::TL, 2, "25");
  // Row 2 is the field from 0 to the right tip, which contains the marker at 0,25. Both chord
  // cells are filled, left and right, with different values so that swapped fields would be
  // noticed.
  z.klappenliste.setzeZelle(KL::TR, 2, "30");
  z.klappenliste.setzeZelle(KL::Gruppe, 2, "3");
  z.klappenliste.setzeZelle(KL::Beta, 2, "-5,5");
  w.f->FelderAktualisieren();
  EXPECT_EQ(text(w.f->eingabe().klappenNummerFeld), "2");
  EXPECT_EQ(text(w.f->eingabe().klappenTiefeLinksFeld), "25");
  EXPECT_EQ(text(w.f->eingabe().klappenTiefeRechtsFeld), "30");
  EXPECT_EQ(text(w.f->eingabe().klappenGruppeFeld), "3");
  EXPECT_EQ(text(w.f->eingabe().klappenAusschlagFeld), "-5,5");
  // The number is derived from the marker position and is for display, while the chords can be
  // edited.
  EXPECT_FALSE(w.f->eingabe().klappenNummerFeld->isEnabled());
  EXPECT_TRUE(w.f->eingabe().klappenTiefeLinksFeld->isEnabled());
  // Setting and deleting are opposites: a field that already has a flap offers deletion, one
  // without offers setting.
  EXPECT_FALSE(w.f->eingabe().klappeSetzenKnopf->isEnabled());
  EXPECT_TRUE(w.f->eingabe().klappeLoeschenKnopf->isEnabled());

  // at the right tip: no station can be set or deleted, only the left sweep exists
  z.balkenPosition = 0.5f;
  // The tip is a station, so its chord is shown again, but it bounds the wing and cannot be
  // removed.
  w.f->FelderAktualisieren();
  EXPECT_FALSE(w.f->eingabe().knickSetzenKnopf->isEnabled());
  EXPECT_FALSE(w.f->eingabe().knickLoeschenKnopf->isEnabled());
  EXPECT_TRUE(w.f->eingabe().pfeilLinksFeld->isEnabled());
  EXPECT_FALSE(w.f->eingabe().pfeilRechtsFeld->isEnabled());
  EXPECT_EQ(text(w.f->eingabe().tiefeFeld), "0,2");

  // an inner station can be deleted
  z.fluegelliste.zeileEinfuegen(3);
  // Copies the centre station, including its y, into the new row 3; the right tip has moved to row
  // 4. The y must therefore be overwritten after the loop, or two stations would lie at 0. With
  // 0,25 the rows stay in ascending order.
  for (int c = 0; c < FL::Spalten; ++c) z.fluegelliste.setzeZelle(c, 3, z.fluegelliste.zelle(c, 2));
  z.fluegelliste.setzeZelle(FL::Y, 3, "0,25");
  z.balkenPosition = 0.25f;
  w.f->FelderAktualisieren();
  // The same position 0,25 allowed setting a station before; now that one exists there, only
  // deleting it is offered.
  EXPECT_FALSE(w.f->eingabe().knickSetzenKnopf->isEnabled());
  EXPECT_TRUE(w.f->eingabe().knickLoeschenKnopf->isEnabled());
  EXPECT_TRUE(w.f->eingabe().loeschBedingungAuswahl->isEnabled());
  EXPECT_TRUE(w.f->eingabe().tiefeFeld->isEnabled());
}

// The sweep at the centre is worked out separately for each side, from the shift of a reference
// line between centre and tip divided by the half span 0,5. The reference is given in percent of
// the chord.
TEST(Hauptfenster, PfeilwinkelAnDerMitte) {
  Fenster w;
  w.neuerFluegel();
  Fluegelzustand& z = w.z();
  // both tips 0,5*tan(30 deg) further back: the leading edge is swept by 30 degrees
  z.fluegelliste.setzeZelle(FL::X, 1, "0,288675");
  // Both tips are moved, rows 1 and 3, so the two sides start out with the same angle.
  z.fluegelliste.setzeZelle(FL::X, 3, "0,288675");
  w.f->FelderAktualisieren();
  EXPECT_EQ(text(w.f->eingabe().pfeilRechtsFeld), "30");
  EXPECT_EQ(text(w.f->eingabe().pfeilLinksFeld), "30");

  // at 100 % of the chord with a right tip chord of 0,1: atan((0,288675 + 0,1 - 0,2) / 0,5) = 20,67 deg
  z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,1");
  w.f->eingabe().pfeilBezugAuswahl->setEditText("100");
  w.f->FelderAktualisieren();
  // 20,67 degrees appears with one decimal as 20,7.
  EXPECT_EQ(text(w.f->eingabe().pfeilRechtsFeld), "20,7");
  // The left tip still has the centre's chord 0,2, so the line at 100 % is shifted equally at both
  // ends and the angle stays 30.
  EXPECT_EQ(text(w.f->eingabe().pfeilLinksFeld), "30");

  // a reference outside 0..100 is taken as 0
  w.f->eingabe().pfeilBezugAuswahl->setEditText("150");
  w.f->FelderAktualisieren();
  // The correction is written back into the box, so the user sees the reference actually used. At
  // 0 the narrower right tip no longer matters and its angle returns to 30.
  EXPECT_EQ(w.f->eingabe().pfeilBezugAuswahl->currentText(), QString("0"));
  EXPECT_EQ(text(w.f->eingabe().pfeilRechtsFeld), "30");
}

// Keeping the area is possible for the conditions with index 1 to 3. For the others the box is
// disabled and shown unchecked, but the model keeps the wish so that it reappears with a suitable
// condition.
TEST(Hauptfenster, FlaecheErhaltenNurBeiStreckendenBedingungen) {
  Fenster w;
  w.neuerFluegel();
  w.z().flaecheErhalten = true;
  for (int bedingung = 0; bedingung < 6; ++bedingung) {
    w.f->eingabe().spannBedingungAuswahl->setCurrentIndex(bedingung);
    const bool moeglich = bedingung >= 1 && bedingung <= 3;
    EXPECT_EQ(w.f->eingabe().flaecheErhaltenHaken->isEnabled(), moeglich) << bedingung;
    EXPECT_EQ(w.f->eingabe().flaecheErhaltenHaken->isChecked(), moeglich) << bedingung;
    EXPECT_EQ(w.z().spannBedingung, bedingung);
  }
  EXPECT_FALSE(w.z().gespeichert);  // a changed condition is a change of the wing
  // The loop ended at condition 5 with the box unchecked; the stored flag must have survived that.
  EXPECT_TRUE(w.z().flaecheErhalten);
  // Back to a condition that enables the box, since a click on a disabled one would do nothing.
  w.f->eingabe().spannBedingungAuswahl->setCurrentIndex(2);
  QTest::mouseClick(w.f->eingabe().flaecheErhaltenHaken, Qt::LeftButton);
  EXPECT_FALSE(w.z().flaecheErhalten);
}

// Moving the mouse onto a control selects the help page for it. Related controls share a page, and
// SpeedButton20 has its own page unlike the other speed buttons listed here.
TEST(Hauptfenster, HilfeThemaFolgtDerMaus) {
  Fenster w;
  w.neuerFluegel();
  struct Fall {
    QWidget* steuerelement;
    const char* seite;
  };
  const Fall faelle[] = {
      {w.f->grafikbereich().diagrammBild, "index.html"},
      {w.f->grafikbereich().achsenBild, "index.html"},
      {w.f->schaltleiste().SpeedButton[7], "grafik_schaltbuttons.html"},
      {w.f->schaltleiste().SpeedButton[31], "grafik_schaltbuttons.html"},
      {w.f->schaltleiste().SpeedButton[25], "grafik_schaltbuttons.html"},
      {w.f->eingabe().balkenKnickLinksKnopf, "balkenposition.html"},
      {w.f->eingabe().balkenpositionFeld, "balkenposition.html"},
      {w.f->eingabe().xKoordinateFeld, "x_koordinate.html"},
      {w.f->eingabe().pfeilRechtsFeld, "pfeilwinkel.html"},
      {w.f->eingabe().tiefenBezugAuswahl, "fluegeltiefen.html"},
      {w.f->eingabe().verwindungFeld, "verwindungswinkel.html"},
      {w.f->eingabe().ruecklageAuswahl, "verwindungswinkel.html"},
      {w.f->eingabe().profilKnopf, "profil.html"},
      {w.f->eingabe().profilFeld, "profil.html"},
      {w.f->eingabe().spannBedingungAuswahl, "spannweite.html"},
      {w.f->eingabe().klappenAusschlagFeld, "klappen.html"},
      {w.f->eingabe().klappenFarbeKnopf, "klappen.html"},
      {w.f->eingabe().knickLoeschenKnopf, "knickstelle.html"},
      {w.f->eingabe().widerstandAutomatischHaken, "profilwiderstand_fluegel.html"},
      {w.f->eingabe().flughoeheFeld, "flughoehe.html"},
      {w.f->eingabe().masseFeld, "masse.html"},
      {w.f->eingabe().stabilitaetsmassWahl, "auslegungseinstellungen.html"},
      {w.f->eingabe().eingabemodusAuswahl, "symmetrie.html"},
      {w.f->schaltleiste().SpeedButton[20], "ansichten_profilschnitt.html"},
      {w.f->berechneteWerteKnopf, "berechnete_werte.html"},
      {w.f->eingabe().oberflaecheAuswahl, "oberflaechenbeschaffenheit.html"},
      {w.f->eingabe().wirbelzahlAuswahl, "wirbelzahl.html"},
  };
  for (const Fall& fall : faelle) {
    // A synthetic enter event replaces real mouse movement, so the result does not depend on where
    // the pointer is.
    QEnterEvent rein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(fall.steuerelement, &rein);
    EXPECT_EQ(w.z().hilfeThema, fall.seite) << fall.steuerelement->objectName().toStdString();
    // every page the window names is shipped beside the program
    EXPECT_TRUE(fs::is_regular_file(w.z().programmVerzeichnis / "HTML_Hilfe" / fall.seite)) << fall.seite;
  }
}

// F1 opens the page chosen by the mouse, not one for the field with the keyboard: the pointer is
// over the mass, the key goes to the angle field, and masse.html opens.
TEST(Hauptfenster, F1OeffnetDieSeiteEinmal) {
  Fenster w;
  w.neuerFluegel();
  QEnterEvent rein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(w.f->eingabe().masseFeld, &rein);
  QTest::keyClick(w.f->eingabe().anstellwinkelFeld, Qt::Key_F1);
  ASSERT_EQ(w.geoeffnet.size(), 1u);
  // Compared as paths and not as strings, so the comparison works on path components.
  EXPECT_EQ(fs::path(w.geoeffnet[0].toLocalFile().toStdString()),
            w.z().programmVerzeichnis / "HTML_Hilfe" / "masse.html");
  EXPECT_TRUE(w.ui.gezeigt.empty());

  // The first F1 used up the topic. Without another enter event there is no page left, so the
  // second press reports that instead of opening something.
  QTest::keyClick(w.f->eingabe().anstellwinkelFeld, Qt::Key_F1);
  EXPECT_EQ(w.geoeffnet.size(), 1u);
  ASSERT_EQ(w.ui.gezeigt.size(), 1u);
  EXPECT_EQ(w.ui.gezeigt[0].text, "Help not found !!");
  EXPECT_TRUE(w.z().hilfeThema.empty());
}

// Both menu entries have fixed pages and work without a wing and without a topic chosen by the
// mouse.
TEST(Hauptfenster, HilfeMenue) {
  Fenster w;
  w.f->OnlineHilfe1->trigger();
  w.f->Hilfethemen1->trigger();
  ASSERT_EQ(w.geoeffnet.size(), 2u);
  EXPECT_EQ(w.geoeffnet[0].fileName(), QString("onlinehilfe.html"));
  EXPECT_EQ(w.geoeffnet[1].fileName(), QString("index.html"));
  for (const QUrl& url : w.geoeffnet) EXPECT_TRUE(fs::is_regular_file(url.toLocalFile().toStdString()));

  // a page that is missing beside the program is reported, not opened
  w.z().hilfeThema = "gibt_es_nicht.html";
  // Uses the topic set just before. The file's existence has to be checked before opening, so the
  // count of opened pages stays at 2.
  w.f->HilfeZeigen();
  EXPECT_EQ(w.geoeffnet.size(), 2u);
  ASSERT_EQ(w.ui.gezeigt.size(), 1u);
  EXPECT_EQ(w.ui.gezeigt[0].text, "Help not found !!");
}

// The menu entry is a toggle; its check mark and the model flag have to change together.
TEST(Hauptfenster, MarkierungsbalkenAlsKreuz) {
  Fenster w;
  w.neuerFluegel();
  w.f->MakierungsbalkenalsKreuz1->trigger();
  EXPECT_TRUE(w.f->MakierungsbalkenalsKreuz1->isChecked());
  EXPECT_TRUE(w.z().balkenAlsKreuz);
  w.f->MakierungsbalkenalsKreuz1->trigger();
  EXPECT_FALSE(w.z().balkenAlsKreuz);
}

// The settings hook counts its calls.
class ZaehlFenster : public Hauptfenster {
 public:
  using Hauptfenster::Hauptfenster;
  int einstellungenGeschrieben = 0;

 protected:
  // Counts without calling the base class, so closing the window in these tests does not write
  // settings through the base implementation.
  void EinstellungenSchreiben() override { ++einstellungenGeschrieben; }
};

// Supplies a temporary program directory with scratch files and near misses, so the clean-up on
// closing can be checked by what remains.
class Schliessen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    ordner = fs::temp_directory_path() / ("skavio_schliessen_" + std::to_string(::getpid()));
    // A process id can be reused, so remains of an aborted run are removed first.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    // Five of these must disappear: M1.pol, M12.dat, M007.pol, fertig and xfin.txt. The rest each
    // miss the pattern in one respect: no digits, a letter before the digit, a small m, another or
    // an additional extension, or a character in front.
    for (const char* n : {"M1.pol", "M12.dat", "M007.pol", "fertig", "xfin.txt", "M.pol", "MA1.pol", "m1.pol",
                          "M1.txt", "M1.pol.bak", "xM1.dat", "wing.flg"})
      std::ofstream(ordner / n) << "x\n";
  }
  void TearDown() override { fs::remove_all(ordner); }

  // Names alone, sorted, because directory_iterator returns entries in no fixed order.
  std::vector<std::string> dateien() const {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }

  fs::path ordner;
  // Must be listed in the order std::sort gives, which compares characters by code: '.' before
  // digits, digits before capitals, capitals before small letters.
  const std::vector<std::string> bleiben = {"M.pol",  "M1.pol.bak", "M1.txt", "MA1.pol",
                                            "m1.pol", "wing.flg",   "xM1.dat"};
};

// Closes the same window twice with an unsaved change. "Nein" keeps the program running and writes
// no settings; "Ja" closes it and writes them once.
TEST_F(Schliessen, UngespeichertUndNeinLaesstDasProgrammLaufen) {
  SkriptInteraktion ui;
  // The window is owned by w from the next line on; the plain pointer is kept to read the counter.
  // The script object is declared first so that it outlives the window that points to it.
  auto* fenster = new ZaehlFenster(&ui);
  Fenster w{std::unique_ptr<Hauptfenster>(fenster)};
  w.neuerFluegel();
  // Directs the clean-up on closing to the temporary directory instead of the real program
  // directory.
  w.z().programmVerzeichnis = ordner;
  Fenster::tippe(w.f->eingabe().masseFeld, "3");
  ASSERT_FALSE(w.z().gespeichert);

  ui.antworten = {KnopfNein};
  // close() returns false when the window refuses the close event.
  EXPECT_FALSE(w.f->close());
  EXPECT_TRUE(w.f->isVisible());
  EXPECT_EQ(ui.nummern(), std::vector<int>{6});
  EXPECT_EQ(w.z().masse, 3.0f);
  EXPECT_EQ(fenster->einstellungenGeschrieben, 0);
  // The clean-up runs before the answer takes effect, so it also happens when closing is
  // cancelled.
  EXPECT_EQ(dateien(), bleiben);  // the scratch files are gone all the same

  ui.antworten = {KnopfJa};
  EXPECT_TRUE(w.f->close());
  EXPECT_FALSE(w.f->isVisible());
  EXPECT_EQ(fenster->einstellungenGeschrieben, 1);
}

// The menu entry takes the same way out as closing the window: scratch files are removed and
// settings written, but with a saved wing no question is asked.
TEST_F(Schliessen, GespeichertSchliesstOhneFrage) {
  SkriptInteraktion ui;
  auto* fenster = new ZaehlFenster(&ui);
  Fenster w{std::unique_ptr<Hauptfenster>(fenster)};
  w.neuerFluegel();
  w.z().programmVerzeichnis = ordner;
  w.f->Programmbeenden1->trigger();
  EXPECT_FALSE(w.f->isVisible());
  EXPECT_TRUE(ui.gezeigt.empty());
  EXPECT_EQ(fenster->einstellungenGeschrieben, 1);
  EXPECT_EQ(dateien(), bleiben);
}

// Controls are looked up by object name, which other tests rely on too. The lookup is
// case-sensitive, hence the small letter in "button6".
TEST(Hauptfenster, SteuerelementeMitBeschriftungUndHinweis) {
  Fenster w;
  struct Fall {
    const char* name;
    const char* beschriftung;  // text of the control, empty = not checked
    const char* hinweis;       // tooltip, empty = not checked
  };
  const Fall faelle[] = {
      {"Image2", "", "Position der Werte-Achse"},
      {"Edit2", "", "Werte an der Balkenposition"},
      {"Button1", "<", ""},
      {"Button2", ">", ""},
      {"Button3", "-", ""},
      {"Button4", "+", ""},
      {"Button5", "setzen", ""},
      {"button6", "löschen", ""},
      {"Button7", "<", ""},
      {"Button10", ">", ""},
      {"Button11", "w", ""},
      {"Button12", "setzen", ""},
      {"Button13", "löschen", ""},
      {"Button9", "Profil", ""},
      {"Button14", "manuell", ""},
      {"Button8", "Berechnete Werte", ""},
      {"CheckBox1", "automatisch", ""},
      {"CheckBox2", "nicht rechnen", ""},
      {"CheckBox3", "mit Blasenber.", ""},
      {"CheckBox4", "Flächeninhalt erhalten", ""},
      {"RadioButton1", "Flügel-Anstellwinkel in Grad", ""},
      {"RadioButton2", "CA", ""},
      {"RadioButton3", "Stabilitätsmaß in % von lu", ""},
      {"RadioButton6", "Schwerpunktrücklage in m", ""},
      {"RadioButton7", "Geschwindigkeit in m/s", ""},
      {"SpeedButton1", "", "Flügel darstellen"},
      {"SpeedButton2", "XC", "Geometrischen Neutralpunkt einzeichnen"},
      {"SpeedButton3", "XE", "Elliptischen Neutralpunkt einzeichnen"},
      {"SpeedButton4", "XN", "Aerodynamischen Neutralpunkt einzeichnen"},
      {"SpeedButton5", "XD", "Druckpunkt einzeichnen"},
      {"SpeedButton6", "", "RE-Zahl-Verteilung darstellen"},
      {"SpeedButton7", "", "Zirkulations-Verteilung Gamma darstellen"},
      {"SpeedButton8", "", "Zirkulationsvorgabe darstellen"},
      {"SpeedButton9", "", "Zirkulationsvorgabe definieren"},
      {"SpeedButton10", "", "Anzeige der Drehrichtungen"},
      {"SpeedButton11", "", "ca-Verteilung darstellen"},
      {"SpeedButton12", "", "Verteilung der Induzierten Widerstände darstellen"},
      {"SpeedButton13", "", "Nickmomentverteilung Mü darstellen"},
      {"SpeedButton14", "", "Verteilung der Induzierten Anstellwinkel ai in Grad"},
      {"SpeedButton15", "", "Verteilung der Profilwiderstände darstellen"},
      {"SpeedButton16", "", "Verteilung des Gesamtwiderstandes darstellen"},
      {"SpeedButton17", "xd", "Örtliche Druckpunkte einzeichnen"},
      {"SpeedButton18", "Bl-W", "Blasenwarnung und Totalablösung darstellen"},
      {"SpeedButton19", "", "Wirbel (Berechnungsstützstellen) einblenden"},
      {"SpeedButton20", "", "Profilschnitt"},
      {"SpeedButton24", "Re", "Re-Zahl-Achse einblenden"},
      {"SpeedButton25", "Gamma", "Gamma-Achse einblenden"},
      {"SpeedButton27", "ca", "ca-Achse einblenden"},
      {"SpeedButton28", "mü", "Achse für des Nickmoment mü einblenden"},
      {"SpeedButton29", "ai", "ai-Achse eiblenden"},
      {"SpeedButton30", "cw", "cw-Achse einblenden"},
      {"SpeedButton31", "3D", "3D-Ansicht des Flügels"},
  };
  for (const Fall& fall : faelle) {
    auto* s = w.f->findChild<QWidget*>(fall.name);
    ASSERT_NE(s, nullptr) << fall.name;
    if (*fall.beschriftung) {
      // Stays empty if the control is not a button, so a caption expected on another kind of
      // widget fails the comparison instead of being skipped.
      QString t;
      if (auto* b = qobject_cast<QAbstractButton*>(s)) t = b->text();
      EXPECT_EQ(t, QString::fromUtf8(fall.beschriftung)) << fall.name;
    }
    if (*fall.hinweis) {
      EXPECT_EQ(s->toolTip(), QString::fromUtf8(fall.hinweis)) << fall.name;
    }
  }
  for (const char* name :
       {"Edit1",     "Edit3",   "Edit4",        "Edit5",      "Edit6",    "Edit7",  "Edit8",
        "Edit9",     "Edit10",  "Edit11",       "Edit12",     "Edit13",   "Edit14", "Edit17",
        "Edit18",    "Edit22",  "Edit27",       "Edit28",     "Edit29",   "Edit30", "Edit35",
        "ComboBox7", "Label10", "ProgressBar1", "GroupBox17", "ListBox1", "Image1", "ScrollBox1"})
    EXPECT_NE(w.f->findChild<QWidget*>(name), nullptr) << name;

  // the hidden group never shows
  EXPECT_FALSE(w.f->schaltleiste().vFormGruppe->isVisible());
  EXPECT_EQ(w.f->eingabe().spannBedingungAuswahl->count(), 6);
  EXPECT_EQ(w.f->eingabe().spannBedingungAuswahl->itemText(4), QString("X-Koordinaten & Tiefe erhalten"));
  EXPECT_EQ(w.f->eingabe().loeschBedingungAuswahl->itemText(0), QString("linke Kl. übernehmen"));
  EXPECT_EQ(w.f->eingabe().oberflaecheAuswahl->itemText(3), QString("Starke Vereisung"));
  EXPECT_EQ(w.f->eingabe().eingabemodusAuswahl->itemText(1), QString("asymmetrisch"));
  EXPECT_EQ(w.f->eingabe().wirbelzahlAuswahl->count(), 5);
}

// Looks for each menu text among the window's actions, including the '&' that marks the shortcut
// letter, and then checks which entries are usable.
TEST(Hauptfenster, Menues) {
  Fenster w;
  QStringList gefunden;
  // The search covers nested menus as well; entries without text are left out.
  for (QAction* a : w.f->findChildren<QAction*>())
    if (!a->text().isEmpty()) gefunden << a->text();
  for (const char* eintrag : {"&Datei",
                              "Neuer Flügel",
                              "Flügel laden",
                              "Flügel speichern",
                              "Flügel speichern unter",
                              "Profil-Koordinaten des aktuellen Flügels speichern unter",
                              "Programm beenden",
                              "&Bearbeiten",
                              "Flügelliste",
                              "Zirkulations-Vorgabe definieren",
                              "Zubehör",
                              "Einzelne Profile-Polare(n) berechnen",
                              "Einstellungen",
                              "Verzeichnisse",
                              "Klappen-Gruppenfarbe zuordnen",
                              "Markierungsbalken als Kreuz",
                              "Hilfe",
                              "Online Hilfe",
                              "Hilfethemen",
                              "Information"})
    EXPECT_TRUE(gefunden.contains(QString::fromUtf8(eintrag))) << eintrag;

  // what exists works from the start; later windows stay disabled, also after a calculation
  w.neuerFluegel();
  for (QAction* a : {w.f->Neu1, w.f->Programmbeenden1, w.f->Fluegelliste1, w.f->MakierungsbalkenalsKreuz1,
                     w.f->OnlineHilfe1, w.f->Hilfethemen1})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

}  // namespace
}  // namespace skavio::app::test

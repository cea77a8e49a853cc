// Editing the wing through the real main window: each field and button of the lower panel against
// the operation it stands for, bad input, the dialogs it opens, and the settings file kept by the
// window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Fensterhilfe.h"
#include "app/Information.h"
#include "app/KlappenGruppenFarbe.h"
#include "app/Verzeichnisfenster.h"
#include "app/Zirkdef.h"
#include "basis/Zahltext.h"
#include "wing/Bearbeitung.h"
#include "wing/Standardprofil.h"

namespace skavio::app::test {
namespace {

namespace fs = std::filesystem;

// The main window with its own settings file in a fresh folder.
class Bearbeitung : public ::testing::Test {
 protected:
  // The process id and the test name go into the folder name, so tests running at the same time do
  // not share a settings file. A folder left under the same name is removed first.
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("skavio_bearbeitung_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    // Only the path is built here. Tests that need a settings file write it themselves, and the
    // first-start test relies on its absence.
    ini = ordner / "SKAVIO.INI";
  }
  void TearDown() override { fs::remove_all(ordner); }

  // A new default wing in the window, settings from the test folder.
  void start(Fenster& w) {
    // Settings are read before the new wing is made, and the message list is cleared last, so that
    // a test counts only the messages it causes itself.
    w.f->einstellungenOeffnen(ini);
    w.z().programmVerzeichnis = ordner;
    w.neuerFluegel();
    w.ui.gezeigt.clear();
  }
  // Goes through the field as a user would, with the decimal comma, so the window refreshes its
  // panel for the new position. Stelle and Klappe below write the position straight into the state
  // instead.
  static void balken(Fenster& w, const char* y) { Fenster::tippe(w.f->eingabe().balkenpositionFeld, y); }
  static void klick(QPushButton* b) {
    // Qt drops a mouse click on a disabled button without any sign, so the state is checked first
    // and the button named. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Opened in binary mode so that the "\r\n" line ends reach the comparisons unchanged. A missing
  // file gives an empty string.
  static std::string inhalt(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), {});
  }

  fs::path ordner, ini;
};

// ---------------------------------------------------------------- each control reaches its operation

// What the panel shows: text and state of every field, list and button.
std::vector<std::string> Anzeige(Eingabebereich& e) {
  std::vector<std::string> a;
  // The search goes down through all children, so it also finds the line edits inside editable
  // combo boxes; that is how the lists get into the result.
  for (QLineEdit* l : e.findChildren<QLineEdit*>()) {
    // A line edit without an object name is reported under its parent's name, which for the inner
    // edit of a combo box is the box itself.
    QWidget* benannt = l->objectName().isEmpty() ? l->parentWidget() : l;
    a.push_back(benannt->objectName().toStdString() + "=" + l->text().toStdString() +
                (l->isEnabled() ? "" : " (gesperrt)"));
  }
  for (QPushButton* b : e.findChildren<QPushButton*>())
    a.push_back(b->objectName().toStdString() + (b->isEnabled() ? "" : " (gesperrt)"));
  // The entries keep the order of the widget tree, so two snapshots of the same panel can be
  // compared element by element.
  return a;
}

// Set-up through the core operations, as a user would have done it before.
void Stelle(Fluegelzustand& z, float y) {
  // Takes the messages of the set-up, so they do not mix with those a case compares. The bar stays
  // at y afterwards, and many cases rely on that: after Stelle(z, 0.25f) the next entry applies to
  // the station at 0.25.
  SkriptInteraktion u;
  z.balkenPosition = y;
  KnickstelleSetzen(z, u);
}
// As with Stelle, the bar is left at y, so flap operations that follow act on the flap just set.
void Klappe(Fluegelzustand& z, float y) {
  SkriptInteraktion u;
  z.balkenPosition = y;
  KlappeSetzen(z, u);
}
void Tiefe(Fluegelzustand& z, float y, const char* bezug, const char* t) {
  SkriptInteraktion u;
  z.balkenPosition = y;
  std::string b = bezug;
  TiefeSetzen(z, u, t, b);
}

// One table control -> operation. The numbers of the operations are worked out by hand in
// tests/wing/test_bearbeitung.cpp; here each control, used as a user does, must change the wing
// exactly as its operation does on a copy and show the same messages; when the operation asks the
// window to refresh, the panel must show the new state (as a fresh FelderAktualisieren gives it).
TEST_F(Bearbeitung, JedesBedienelementErreichtSeineOperation) {
  using Z = Fluegelzustand;
  using E = Eingabebereich;
  using I = Interaktion;
  // An empty vorher means the case starts from the default wing. The result of operation is used
  // as well: it decides whether the panel is checked after the action.
  struct Fall {
    const char* name;
    std::function<void(Z&)> vorher;
    std::function<void(E&)> bedienen;
    std::function<Folge(Z&, I&)> operation;
  };
  // The table is built before any window exists and each case gets its own window, so a case
  // cannot hold a widget pointer. It holds a function that finds the widget once the panel is
  // there.
  auto tippe = [](auto feld, const char* text) {
    return [feld, text](E& e) { Fenster::tippe(feld(e), text); };
  };
  // Takes a pointer to the button member for the same reason. It does not check that the button is
  // enabled; a click that has no effect shows up as a difference from the operation's result.
  auto klicke = [](QPushButton* E::*b) { return [b](E& e) { QTest::mouseClick(e.*b, Qt::LeftButton); }; };
  // Hides the fixture's balken inside this test. This one sets the position in the state without
  // typing.
  auto balken = [](float y) { return [y](Z& z) { z.balkenPosition = y; }; };
  const auto edit = [](QLineEdit* E::*f) { return [f](E& e) -> QWidget* { return e.*f; }; };
  // Text is typed into the inner edit of the combo box, since that is the widget that takes the
  // keys. The box has to be editable, otherwise lineEdit() is null.
  const auto liste = [](QComboBox* E::*c) { return [c](E& e) -> QWidget* { return (e.*c)->lineEdit(); }; };
  const Fall faelle[] = {
      // marker bar
      {"Edit6",
       {},
       tippe(edit(&E::balkenpositionFeld), "0,25"),
       [](Z& z, I& ui) { return BalkenSetzen(z, ui, "0,25"); }},
      {"Edit6 jenseits der Spitze",
       {},
       tippe(edit(&E::balkenpositionFeld), "7"),
       [](Z& z, I& ui) { return BalkenSetzen(z, ui, "7"); }},
      {"Button1", balken(0.25f), klicke(&E::balkenKnickLinksKnopf),
       [](Z& z, I&) { return BalkenKnickLinks(z); }},
      {"Button2", balken(0.0f), klicke(&E::balkenKnickRechtsKnopf),
       [](Z& z, I&) { return BalkenKnickRechts(z); }},
      {"Button3", balken(-0.0005f), klicke(&E::balkenMinusKnopf), [](Z& z, I&) { return BalkenMinus(z); }},
      {"Button4", balken(-0.0005f), klicke(&E::balkenPlusKnopf), [](Z& z, I&) { return BalkenPlus(z); }},
      // kink stations
      {"Button5 symmetrisch", balken(0.25f), klicke(&E::knickSetzenKnopf),
       [](Z& z, I& ui) { return KnickstelleSetzen(z, ui); }},
      {"Button5 zwischen zwei Profilen",
       [](Z& z) {
         z.symmetrisch = false;
         const auto& platte = Standardprofil();
         z.fluegelliste.setzeZelle(FL::Profil, 3, "dick.dat");
         // Every ordinate is twice that of the standard profile, so 0.01 becomes 0.02. Column 3
         // then really differs in shape and not just in its profile name, and the new station has
         // two different neighbours.
         for (int k = 0; k < FL::Punkte; ++k)
           z.fluegelliste.setzeZelle(FL::ErsterPunkt + k, 3, GleitText(2.0f * platte[k].y));
         z.balkenPosition = 0.25f;
       },
       klicke(&E::knickSetzenKnopf), [](Z& z, I& ui) { return KnickstelleSetzen(z, ui); }},
      {"Button5 in einem Klappenfeld mit schraeger Scharnierlinie",
       [](Z& z) {
         z.symmetrisch = false;
         // The order matters: Klappe leaves the bar at 0.25, where both depth operations need it.
         // The unequal depths of 20 and 30 make the hinge line slant. Only then does the bar move
         // to 0.2, where the new station is to divide the flap field.
         Tiefe(z, 0.5f, "100", "0,1");
         Klappe(z, 0.25f);
         SkriptInteraktion u;
         KlappenTiefeLinksSetzen(z, u, "20");
         KlappenTiefeRechtsSetzen(z, u, "30");
         z.balkenPosition = 0.2f;
       },
       klicke(&E::knickSetzenKnopf), [](Z& z, I& ui) { return KnickstelleSetzen(z, ui); }},
      {"button6",
       [](Z& z) {
         // Two stations are set and the bar stays on the second, so the case also shows that the
         // station at 0.1 survives the deletion at 0.25.
         z.symmetrisch = false;
         Stelle(z, 0.1f);
         Stelle(z, 0.25f);
       },
       klicke(&E::knickLoeschenKnopf), [](Z& z, I& ui) { return KnickstelleLoeschen(z, ui); }},
      // span with its condition
      {"ComboBox1 Varia und Edit1", [](Z& z) { Tiefe(z, 0.5f, "100", "0,1"); },
       [](E& e) {
         // The condition is chosen before the span is typed, because the span is applied under the
         // condition valid at that moment. The operation below keeps the same order.
         e.spannBedingungAuswahl->setCurrentIndex(5);
         Fenster::tippe(e.spannweiteFeld, "2");
       },
       [](Z& z, I& ui) {
         // Only the result of the span change is returned; it alone decides about the panel check.
         SpannBedingungWaehlen(z, 5);
         return SpannweiteAendern(z, ui, "2");
       }},
      {"ComboBox1 nur y und Edit1", [](Z& z) { Tiefe(z, 0.5f, "100", "0,1"); },
       [](E& e) {
         e.spannBedingungAuswahl->setCurrentIndex(4);
         Fenster::tippe(e.spannweiteFeld, "2");
       },
       [](Z& z, I& ui) {
         SpannBedingungWaehlen(z, 4);
         return SpannweiteAendern(z, ui, "2");
       }},
      {"ComboBox1 Abschneiden und Edit1",
       {},
       [](E& e) {
         e.spannBedingungAuswahl->setCurrentIndex(0);
         Fenster::tippe(e.spannweiteFeld, "0,6");
       },
       [](Z& z, I& ui) {
         SpannBedingungWaehlen(z, 0);
         return SpannweiteAendern(z, ui, "0,6");
       }},
      {"Edit1 ueber 100 m", balken(0.3f), tippe(edit(&E::spannweiteFeld), "150"),
       [](Z& z, I& ui) { return SpannweiteAendern(z, ui, "150"); }},
      {"Edit1 zu klein", balken(0.3f), tippe(edit(&E::spannweiteFeld), "0,005"),
       [](Z& z, I& ui) { return SpannweiteAendern(z, ui, "0,005"); }},
      // values of the station at the bar
      {"Edit10 an der Mitte", balken(0.0f), tippe(edit(&E::xKoordinateFeld), "0,1"),
       [](Z& z, I& ui) { return XSetzen(z, ui, "0,1"); }},
      {"Edit10", [](Z& z) { Stelle(z, 0.25f); }, tippe(edit(&E::xKoordinateFeld), "0,1"),
       [](Z& z, I& ui) { return XSetzen(z, ui, "0,1"); }},
      {"Edit7 mit dem Bezug aus ComboBox3",
       [](Z& z) {
         Stelle(z, 0.25f);
         // Stelle left the bar at 0.25. It goes back to the centre, so the chord is changed there
         // while another station exists beside it.
         z.balkenPosition = 0.0f;
       },
       [](E& e) {
         // This only puts the text into the editable list and does not confirm it with Enter. The
         // case shows that the chord entry reads the reference from the list at the time it is
         // confirmed.
         e.tiefenBezugAuswahl->setCurrentText("25");
         Fenster::tippe(e.tiefeFeld, "0,3");
       },
       [](Z& z, I& ui) {
         std::string bezug = "25";
         return TiefeSetzen(z, ui, "0,3", bezug);
       }},
      {"ComboBox3", balken(0.0f), tippe(liste(&E::tiefenBezugAuswahl), "50"),
       [](Z& z, I& ui) { return TiefenBezugSetzen(z, ui, "50"); }},
      {"Edit13", [](Z& z) { Stelle(z, 0.25f); }, tippe(edit(&E::verwindungFeld), "-2,5"),
       [](Z& z, I& ui) { return VerwindungSetzen(z, ui, "-2,5"); }},
      {"Edit13 zu gross", [](Z& z) { Stelle(z, 0.25f); }, tippe(edit(&E::verwindungFeld), "90"),
       [](Z& z, I& ui) { return VerwindungSetzen(z, ui, "90"); }},
      {"ComboBox4", [](Z& z) { Stelle(z, 0.25f); }, tippe(liste(&E::ruecklageAuswahl), "40"),
       [](Z& z, I& ui) { return RuecklageSetzen(z, ui, "40"); }},
      {"ComboBox4 aus der Liste", [](Z& z) { Stelle(z, 0.25f); },
       [](E& e) { e.ruecklageAuswahl->activated(e.ruecklageAuswahl->findText("25")); },
       [](Z& z, I& ui) { return RuecklageSetzen(z, ui, "25"); }},
      {"Edit14 mit dem Bezug aus ComboBox5", balken(0.0f),
       [](E& e) {
         e.pfeilBezugAuswahl->setCurrentText("25");
         Fenster::tippe(e.pfeilRechtsFeld, "30");
       },
       [](Z& z, I& ui) { return PfeilRechtsSetzen(z, ui, "30", "25"); }},
      {"Edit9 mit dem Bezug aus ComboBox5", [](Z& z) { z.symmetrisch = false; },
       [](E& e) {
         e.pfeilBezugAuswahl->setCurrentText("25");
         Fenster::tippe(e.pfeilLinksFeld, "20");
       },
       [](Z& z, I& ui) { return PfeilLinksSetzen(z, ui, "20", "25"); }},
      {"ComboBox5", balken(0.0f), tippe(liste(&E::pfeilBezugAuswahl), "50"),
       [](Z& z, I& ui) { return PfeilBezugSetzen(z, ui, "50"); }},
      {"Edit18",
       [](Z& z) {
         // The new profile name and Cm0 go into column 4 only, so the table holds a difference
         // that the Return key has to carry over.
         Stelle(z, 0.25f);
         z.fluegelliste.setzeZelle(FL::Profil, 4, "mh45.dat");  // as the polar window would build it in
         z.fluegelliste.setzeZelle(FL::Cm0, 4, "-0,02");
       },
       [](E& e) { QTest::keyClick(e.profilFeld, Qt::Key_Return); },
       [](Z& z, I& ui) { return ProfilSpiegeln(z, ui); }},
      // flaps
      {"Button12", balken(0.25f), klicke(&E::klappeSetzenKnopf),
       [](Z& z, I& ui) { return KlappeSetzen(z, ui); }},
      {"Button13", [](Z& z) { Klappe(z, 0.25f); }, klicke(&E::klappeLoeschenKnopf),
       [](Z& z, I& ui) { return KlappeLoeschen(z, ui); }},
      {"Edit28", [](Z& z) { Klappe(z, 0.25f); }, tippe(edit(&E::klappenTiefeLinksFeld), "25,7"),
       [](Z& z, I& ui) { return KlappenTiefeLinksSetzen(z, ui, "25,7"); }},
      {"Edit29 ueber 100 %", [](Z& z) { Klappe(z, 0.25f); }, tippe(edit(&E::klappenTiefeRechtsFeld), "101"),
       [](Z& z, I& ui) { return KlappenTiefeRechtsSetzen(z, ui, "101"); }},
      {"Button7",
       [](Z& z) {
         z.symmetrisch = false;
         z.balkenPosition = 0.25f;
       },
       klicke(&E::klappenfeldLinksKnopf), [](Z& z, I&) { return KlappenfeldLinks(z); }},
      {"Button10",
       [](Z& z) {
         z.symmetrisch = false;
         z.balkenPosition = -0.25f;
       },
       klicke(&E::klappenfeldRechtsKnopf), [](Z& z, I&) { return KlappenfeldRechts(z); }},
      {"Edit8", [](Z& z) { Klappe(z, 0.25f); }, tippe(edit(&E::klappenGruppeFeld), "3"),
       [](Z& z, I& ui) { return KlappenGruppeSetzen(z, ui, "3"); }},
      {"Edit8 in eine Gruppe mit Ausschlag",
       [](Z& z) {
         // Symmetry is off so that the two flaps are set one by one. The first gets group 3 and a
         // deflection of 5 before the second exists; the second then joins a group that already
         // has a deflection, and the bar is left on it for the entry.
         z.symmetrisch = false;
         Klappe(z, -0.25f);
         SkriptInteraktion u;
         KlappenGruppeSetzen(z, u, "3");
         KlappenAusschlagSetzen(z, u, "5");
         Klappe(z, 0.25f);
       },
       tippe(edit(&E::klappenGruppeFeld), "3"), [](Z& z, I& ui) { return KlappenGruppeSetzen(z, ui, "3"); }},
      {"Edit8 zu gross", [](Z& z) { Klappe(z, 0.25f); }, tippe(edit(&E::klappenGruppeFeld), "100"),
       [](Z& z, I& ui) { return KlappenGruppeSetzen(z, ui, "100"); }},
      {"Edit30", [](Z& z) { Klappe(z, 0.25f); }, tippe(edit(&E::klappenAusschlagFeld), "10"),
       [](Z& z, I& ui) { return KlappenAusschlagSetzen(z, ui, "10"); }},
      {"Edit30 zu gross", [](Z& z) { Klappe(z, 0.25f); }, tippe(edit(&E::klappenAusschlagFeld), "89,5"),
       [](Z& z, I& ui) { return KlappenAusschlagSetzen(z, ui, "89,5"); }},
  };
  // Each case gets a fresh window, so no case depends on the ones before it.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Fenster w;
    start(w);
    // Calling an empty std::function would throw, hence the test for it.
    if (f.vorher) f.vorher(w.z());
    // The preparation changed the state without the window's knowledge. Without this refresh the
    // fields would show old values, and controls could still be disabled for the former bar
    // position.
    w.f->FelderAktualisieren();
    // Set before the copy is taken, so both sides start as saved, and an edit that marks the wing
    // as changed must do so on both.
    w.z().gespeichert = true;
    w.ui.gezeigt.clear();
    // The copy is made after all preparation and the operation runs on it with its own message
    // record. The window's wing is still untouched at this point, so control and operation start
    // from the same state.
    Fluegelzustand soll = w.z();
    SkriptInteraktion ui;
    const Folge folge = f.operation(soll, ui);

    f.bedienen(w.f->eingabe());
    EXPECT_EQ(w.ui.nummern(), ui.nummern());
    EXPECT_EQ(w.ui.gezeigt.size(), ui.gezeigt.size());
    const Fluegelzustand& ist = w.z();
    // The tables hold text, so a difference in rounding or number format counts as a failure too.
    EXPECT_EQ(ist.fluegelliste, soll.fluegelliste);
    EXPECT_EQ(ist.klappenliste, soll.klappenliste);
    EXPECT_EQ(ist.balkenPosition, soll.balkenPosition);
    EXPECT_EQ(ist.spannBedingung, soll.spannBedingung);
    EXPECT_EQ(ist.gespeichert, soll.gespeichert);
    if (folge != Folge::Nichts) {  // the window did what the operation asked for
      // The snapshot is taken before the forced refresh. If the window had left out its own
      // refresh, it would still hold old texts or button states and differ from the second one.
      const auto gezeigt = Anzeige(w.f->eingabe());
      w.f->FelderAktualisieren();
      EXPECT_EQ(gezeigt, Anzeige(w.f->eingabe()));
    }
  }
}

TEST_F(Bearbeitung, UngueltigeEingabenAendernNichts) {
  Fenster w;
  start(w);
  // A station at 0.25 and a flap around 0.125 are both needed: station fields are tried at the
  // first position, flap fields at the second, where they are enabled.
  balken(w, "0,25");
  klick(w.f->eingabe().knickSetzenKnopf);
  balken(w, "0,125");
  klick(w.f->eingabe().klappeSetzenKnopf);
  w.z().gespeichert = true;
  struct Feld {
    QWidget* feld;
    const char* balken;
  };
  // Here the table may hold widget pointers directly, because one window serves the whole test.
  const Feld felder[] = {
      {w.f->eingabe().balkenpositionFeld, "0,25"},
      {w.f->eingabe().spannweiteFeld, "0,25"},
      {w.f->eingabe().xKoordinateFeld, "0,25"},
      {w.f->eingabe().tiefeFeld, "0,25"},
      {w.f->eingabe().tiefenBezugAuswahl->lineEdit(), "0,25"},
      {w.f->eingabe().verwindungFeld, "0,25"},
      {w.f->eingabe().ruecklageAuswahl->lineEdit(), "0,25"},
      {w.f->eingabe().pfeilBezugAuswahl->lineEdit(), "0,25"},
      {w.f->eingabe().pfeilLinksFeld, "0,25"},
      {w.f->eingabe().pfeilRechtsFeld, "0,25"},
      {w.f->eingabe().klappenTiefeLinksFeld, "0,125"},
      {w.f->eingabe().klappenTiefeRechtsFeld, "0,125"},
      {w.f->eingabe().klappenGruppeFeld, "0,125"},
      {w.f->eingabe().klappenAusschlagFeld, "0,125"},
      // flight values and the number of stations
      {w.f->eingabe().anstellwinkelFeld, "0,25"},
      {w.f->eingabe().caFeld, "0,25"},
      {w.f->eingabe().stabilitaetsmassFeld, "0,25"},
      {w.f->eingabe().schwerpunktFeld, "0,25"},
      {w.f->eingabe().geschwindigkeitFeld, "0,25"},
      {w.f->eingabe().masseFeld, "0,25"},
      {w.f->eingabe().flughoeheFeld, "0,25"},
      {w.f->eingabe().wirbelzahlAuswahl->lineEdit(), "0,25"},
  };
  // "-0" is a number: a field may take it; the others are no usable number anywhere
  for (const Feld& f : felder) {
    for (const QString& text : SchlechteZahltexte()) {
      // The bar is typed anew for each text, since the previous one may have moved it. Messages
      // and the saved flag are reset afterwards so that this step leaves no trace in the checks.
      balken(w, f.balken);
      w.ui.gezeigt.clear();
      w.z().gespeichert = true;
      const Zelltabelle fl = w.z().fluegelliste, kl = w.z().klappenliste;
      // The whole state is kept, both to compare with and to put back when "-0" is accepted.
      const Fluegelzustand v = w.z();
      // a span refused by its limits still brings the bar to the centre (SpannweiteAusserhalbDerGrenzen)
      const bool balkenZurMitte = f.feld == w.f->eingabe().spannweiteFeld && text == "-0";
      ASSERT_TRUE(f.feld->isEnabled()) << f.feld->objectName().toStdString();
      Fenster::tippe(f.feld, text);
      QWidget* benannt = f.feld->objectName().isEmpty() ? f.feld->parentWidget() : f.feld;
      const std::string name = benannt->objectName().toStdString() + " '" + text.left(20).toStdString() + "'";
      // Without a message "-0" was accepted, so the checks for an unchanged wing do not apply. If
      // it was refused, it runs through the same checks as the other texts, except for the message
      // number.
      if (text == "-0" && w.ui.gezeigt.empty()) {  // taken as 0; the next field starts from the wing before
        w.z() = v;
        w.f->FelderAktualisieren();
        continue;
      }
      // Exactly one message: neither silence nor a repeated one will do. It has to be an ASSERT
      // because the next checks read element 0.
      ASSERT_EQ(w.ui.gezeigt.size(), 1u) << name;
      if (text != "-0") {
        // Unreadable text gives a message without a number, that is 0. A refused "-0" is readable
        // and may be reported under the number of a limit, so it is left out.
        EXPECT_EQ(w.ui.gezeigt[0].nummer, 0) << name;
      }
      EXPECT_LT(w.ui.gezeigt[0].text.size(), 400u) << name;  // a long input is not echoed whole
      EXPECT_EQ(w.z().fluegelliste, fl) << name;
      EXPECT_EQ(w.z().klappenliste, kl) << name;
      if (!balkenZurMitte) {
        EXPECT_EQ(w.z().balkenPosition, v.balkenPosition) << name;
        EXPECT_TRUE(w.z().gespeichert) << name;
      }
      EXPECT_EQ(w.z().spannweite, v.spannweite) << name;
      EXPECT_EQ(w.z().Wirbelzahl, v.Wirbelzahl) << name;
      // A bad text in one field must not disturb the others, so all seven flight values are
      // compared after every refused text.
      for (float Fluegelzustand::*wert :
           {&Fluegelzustand::anstellwinkel, &Fluegelzustand::CA, &Fluegelzustand::SM, &Fluegelzustand::XD,
            &Fluegelzustand::v_einsatz, &Fluegelzustand::masse, &Fluegelzustand::flughoehe})
        EXPECT_EQ(w.z().*wert, v.*wert) << name;
      w.f->FelderAktualisieren();
      // The chord and sweep entries read these two lists, so a bad reference left in one would
      // make the next field fail for the wrong reason.
      w.f->eingabe().tiefenBezugAuswahl->setCurrentText("0");
      w.f->eingabe().pfeilBezugAuswahl->setCurrentText("0");
    }
  }
}

TEST_F(Bearbeitung, FeldVerlassenOhneEnterStelltWiederHer) {
  Fenster w;
  start(w);
  // Typed without Enter: the "9" is added to the "0,2" already there, and nothing has been taken
  // over into the wing.
  QTest::keyClicks(w.f->eingabe().tiefeFeld, "9");
  EXPECT_EQ(w.f->eingabe().tiefeFeld->text(), "0,29");
  // The event is sent directly to the field, so the test does not depend on the window really
  // having the keyboard focus.
  QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w.f->eingabe().tiefeFeld, &raus);
  EXPECT_EQ(w.f->eingabe().tiefeFeld->text(), "0,2");
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::Tiefe, 2), "0,2");
}

// ---------------------------------------------------------------- dialogs opened by the window

TEST_F(Bearbeitung, KlappenGruppenfarbeUeberDenKnopfW) {
  Fenster w;
  start(w);
  balken(w, "0,25");
  klick(w.f->eingabe().klappeSetzenKnopf);
  klick(w.f->eingabe().klappenFarbeKnopf);
  Klappenfarbfenster* dialog = w.f->klappenfarben;
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Klappen-Gruppenfarbe wählen");
  EXPECT_EQ(dialog->x(), w.f->x() + 10);
  // Row 7 stands for group 7, as the rows count from 0. The rectangle is in viewport coordinates,
  // so the click has to go to the viewport and not to the table.
  QRect r = dialog->gruppenTabelle->visualItemRect(dialog->gruppenTabelle->item(7, 1));
  QTest::mouseClick(dialog->gruppenTabelle->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_FALSE(dialog->isVisible());
  // Both flap columns get the group, because the wing is symmetrical and the flap was set on both
  // sides.
  EXPECT_EQ(w.z().klappenliste.zelle(KL::Gruppe, 2), "7");
  EXPECT_EQ(w.z().klappenliste.zelle(KL::Gruppe, 1), "7");
  EXPECT_EQ(w.f->eingabe().klappenGruppeFeld->text(), "7");

  // The menu item shows the same dialog object in its other mode: a double click changes the
  // colour of a group, and the dialog stays open until its button closes it.
  w.f->KlappenGruppenfarbezuordnen1->trigger();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Klappen-Gruppenfarbe zuordnen");
  // Replaces the colour choice with a fixed answer, so no further dialog waits for a user.
  dialog->farbWahl = [](std::uint32_t) -> std::optional<std::uint32_t> { return 0x0000FFu; };
  QTest::mouseDClick(dialog->gruppenTabelle->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(w.z().klappenGruppenFarben[7], 0x0000FFu);
  QTest::mouseClick(dialog->schliessenKnopf, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Bearbeitung, ZirkulationsvorgabeUndInformation) {
  Fenster w;
  start(w);
  ASSERT_TRUE(w.f->schaltleiste().SpeedButton[9]->isEnabled());
  QTest::mouseClick(w.f->schaltleiste().SpeedButton[9], Qt::LeftButton);
  Zirkulationsvorgabefenster* zirk = w.f->zirkulationsvorgabe;
  ASSERT_TRUE(zirk->isVisible());
  // A refused exponent gives message 32 and keeps the dialog open for another try; an accepted one
  // closes it and is stored as text.
  Fenster::tippe(zirk->exponentFeld, "-1");
  EXPECT_EQ(w.meldungen(), std::vector<int>{32});
  EXPECT_TRUE(zirk->isVisible());
  Fenster::tippe(zirk->exponentFeld, "2");
  EXPECT_FALSE(zirk->isVisible());
  EXPECT_EQ(w.z().gammaVorgabe, "2");

  bool gesehen = false;
  // The information dialog is modal, so trigger() below does not return until it is closed. The
  // check is therefore queued beforehand and runs inside the dialog's own event loop, where its
  // last step closes the dialog.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    gesehen = modal == w.f->information &&
              w.f->information->Versionszeile->text() == "Vers. 3.04_LAZ 04.02.22" &&
              w.f->information->Orte->text().contains(QString::fromStdString(ini.string()));
    QTest::mouseClick(w.f->information->schliessenKnopf, Qt::LeftButton);
  });
  w.f->Information1->trigger();
  // Also proves that the queued check ran at all.
  EXPECT_TRUE(gesehen);
}

// ---------------------------------------------------------------- settings file

TEST_F(Bearbeitung, ErsterStartOhneEinstellungsdatei) {
  Fenster w;
  // Switched on first, so that the later "False" can only come from opening the settings and not
  // from the initial state of the menu item.
  w.f->MakierungsbalkenalsKreuz1->setChecked(true);
  w.f->einstellungenOeffnen(ini);  // no file there
  w.z().programmVerzeichnis = ordner;
  for (auto farbe : w.z().klappenGruppenFarben) EXPECT_EQ(farbe, 0xFFFFFFu);
  // from the build tree the folders start at the shipped wings and airfoils
  const QString programm = QString::fromUtf8(SKAVIO_BIN_DIR);
  EXPECT_EQ(w.f->verzeichnisse->fluegelOrdnerFeld->text(), programm + "/Beispiele");
  EXPECT_EQ(w.f->verzeichnisse->profilOrdnerFeld->text(), programm + "/Profile");
  EXPECT_FALSE(w.f->MakierungsbalkenalsKreuz1->isChecked());
  EXPECT_FALSE(w.z().balkenAlsKreuz);
  // Opening missing settings only fills in defaults; the file is first written when the window
  // closes.
  EXPECT_FALSE(fs::exists(ini));

  EXPECT_TRUE(w.f->close());
  IniDatei geschrieben(ini);
  // White is 0xFFFFFF, which is 16777215 in decimal. A group missing from the file would return
  // the "?" given as default and fail.
  for (int g = 0; g < 100; ++g)
    EXPECT_EQ(geschrieben.leseText("KlappenGruppenFarben", std::to_string(g), "?"), "16777215") << g;
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Fluegeldaten", "?"),
            SKAVIO_BIN_DIR "/Beispiele");
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Profildaten", "?"), SKAVIO_BIN_DIR "/Profile");
  // Checked in the raw bytes, because the line ends matter too. The key is spelled this way in the
  // file format and must stay so, or existing settings would no longer be found.
  EXPECT_NE(inhalt(ini).find("\r\nMackieungsbalken als Kreuz=False\r\n"), std::string::npos);
}

TEST_F(Bearbeitung, EinstellungenUeberlebenEinenLauf) {
  {
    // The inner block closes the stream, so the file is complete before the window reads it.
    std::ofstream aus(ini, std::ios::binary);
    // Holds a comment and a section of its own beside the known ones, and one colour in decimal
    // and one in hexadecimal.
    aus << "; meine Notizen\r\n[Eigenes]\r\nSchlüssel mit Blank=C:\\Temp\\neu, 1,5\r\n\r\n"
           "[KlappenGruppenFarben]\r\n5=255\r\n6=0xFF00\r\n\r\n"
           "[Schaltbuttons]\r\nMackieungsbalken als Kreuz=True\r\n";
  }
  Fenster w;
  w.f->einstellungenOeffnen(ini);
  w.z().programmVerzeichnis = ordner;
  EXPECT_TRUE(w.f->MakierungsbalkenalsKreuz1->isChecked());
  // The file keeps red in the lowest byte, the program in the highest: 255 is 0x0000FF in the file
  // and becomes 0xFF0000. Green is the middle byte, so 0xFF00 stays the same in both orders.
  EXPECT_EQ(w.z().klappenGruppenFarben[5], 0xFF0000u);  // red
  EXPECT_EQ(w.z().klappenGruppenFarben[6], 0x00FF00u);  // green
  EXPECT_EQ(w.f->klappenfarben->gruppenTabelle->item(5, 1)->background().color(), QColor(255, 0, 0));

  // the directories dialog: a new wing folder becomes the start folder of the wing files
  w.f->Verzeichnisse1->trigger();
  ASSERT_TRUE(w.f->verzeichnisse->isVisible());
  EXPECT_EQ(w.f->verzeichnisse->pos(), w.f->pos() + QPoint(50, 50));
  Fenster::tippe(w.f->verzeichnisse->fluegelOrdnerFeld, "/daten/fluegel");
  Fenster::tippe(w.f->verzeichnisse->profilOrdnerFeld, "/daten/profile");
  QTest::mouseClick(w.f->verzeichnisse->schliessenKnopf, Qt::LeftButton);
  EXPECT_EQ(w.z().fluegelVerzeichnis, fs::path("/daten/fluegel"));
  EXPECT_EQ(w.z().profilVerzeichnis, fs::path("/daten/profile"));

  // The item was read as switched on, so triggering it once turns it off and the file must change
  // from True to False.
  w.f->MakierungsbalkenalsKreuz1->trigger();
  EXPECT_TRUE(w.f->close());
  const std::string danach = inhalt(ini);
  // With start position 0, rfind can match only at the very beginning, so this is a "starts with"
  // test. Foreign lines stay as they were, the entries 5 and 6 keep their order and spelling, and
  // missing groups are added after them within their section.
  EXPECT_EQ(danach.rfind("; meine Notizen\r\n[Eigenes]\r\nSchlüssel mit Blank=C:\\Temp\\neu, 1,5\r\n\r\n"
                         "[KlappenGruppenFarben]\r\n5=255\r\n6=0xFF00\r\n0=16777215\r\n",
                         0),
            0u)
      << danach;
  IniDatei geschrieben(ini);
  EXPECT_EQ(geschrieben.leseText("Schaltbuttons", "Mackieungsbalken als Kreuz", ""), "False");
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Fluegeldaten", ""), "/daten/fluegel");
  EXPECT_EQ(geschrieben.leseText("Verzeichnisse", "Verzeichnis_Profildaten", ""), "/daten/profile");
}

TEST_F(Bearbeitung, SchliessenMitNeinSchreibtNichts) {
  Fenster w;
  start(w);
  // The change of span makes the wing unsaved, which is what brings up the question on closing.
  Fenster::tippe(w.f->eingabe().spannweiteFeld, "2");
  ASSERT_FALSE(w.z().gespeichert);
  w.ui.antworten = {KnopfNein};
  // A refused close returns false and must also leave the settings unwritten, since the program
  // goes on running.
  EXPECT_FALSE(w.f->close());
  EXPECT_EQ(w.meldungen(), std::vector<int>{6});
  EXPECT_FALSE(fs::exists(ini));
  // The same window is closed a second time, so the file that now appears comes from the accepted
  // close alone.
  w.ui.antworten = {KnopfJa};
  EXPECT_TRUE(w.f->close());
  EXPECT_TRUE(fs::exists(ini));
}

}  // namespace
}  // namespace skavio::app::test

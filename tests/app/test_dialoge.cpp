// The small dialogs, driven like a user would: typing, Enter, clicks into the grid.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "Fensterhilfe.h"
#include "app/Information.h"
#include "app/KlappenGruppenFarbe.h"
#include "app/Verzeichnisfenster.h"
#include "app/Zirkdef.h"
#include "basis/Zahltext.h"
#include "graphics/Farben.h"
#include "wing/Bearbeitung.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;
using namespace skavio::app;
namespace fs = std::filesystem;

namespace {

// The text goes out in binary mode, so the "\r\n" line ends reach the file unchanged on every
// platform. The folder name carries the process id, which keeps test processes running side by
// side out of each other's files. The temporary stream closes at the end of its statement, so the
// file is complete before the path is returned.
fs::path IniMit(const std::string& name, const std::string& inhalt) {
  fs::path d = fs::temp_directory_path() / ("skavio_dialoge_" + std::to_string(::getpid()));
  fs::create_directories(d);
  fs::path p = d / name;
  std::ofstream(p, std::ios::binary) << inhalt;
  return p;
}

// Real key events rather than setText, so whatever the window does on Return runs too. The field
// is cleared first because typed keys would otherwise be added to the text already there.
void Tippe(QLineEdit* feld, const QString& text) {
  feld->clear();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Return);
}

// visualItemRect answers in viewport coordinates, so the click must go to the viewport and not to
// the table itself. The cell in column 1 must exist and be scrolled into view, otherwise the
// centre of its rectangle misses it.
void Klick(QTableWidget* grid, int zeile, bool doppelt = false) {
  QRect r = grid->visualItemRect(grid->item(zeile, 1));
  if (doppelt)
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
  else
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// Records the flag of each callback in order. The function holds a pointer to this object, so it
// must stay in place and outlive the window that calls it; the tests declare it before the window
// for that reason.
struct Aufrufe {
  std::vector<bool> liste;
  std::function<void(bool)> fn() {
    return [this](bool b) { liste.push_back(b); };
  }
};

}  // namespace

TEST(Zirkdef, NegativerExponentBleibtOffen) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  Aufrufe neu;
  Zirkulationsvorgabefenster f(z, ui, neu.fn());
  EXPECT_EQ(f.windowTitle(), "Zirkulationsvorgabe definieren");
  f.show();
  EXPECT_EQ(f.exponentFeld->text(), "1");
  Tippe(f.exponentFeld, "-1");
  EXPECT_EQ(ui.nummern(), std::vector<int>{32});
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(z.gammaVorgabe, "1");
  EXPECT_TRUE(neu.liste.empty());

  Tippe(f.exponentFeld, "abc");
  EXPECT_TRUE(f.isVisible());
  // The list of messages is not cleared in between: one from "-1" and one from "abc" make two.
  EXPECT_EQ(ui.gezeigt.size(), 2u);

  f.exponentFeld->setText("2");
  QTest::mouseClick(f.okKnopf, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(z.gammaVorgabe, "2");
  // A single entry shows that the two refused inputs never reached the callback.
  EXPECT_EQ(neu.liste, std::vector<bool>{false});

  f.show();
  // Zero is still accepted, so the refusal of "-1" starts below it. The same window object is
  // shown again after closing.
  Tippe(f.exponentFeld, "0");
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(z.gammaVorgabe, "0");
}

// The exponent with the texts users get wrong, confirmed with Enter: one message, the dialog stays
// open, the exponent and the wing's saved state stay. "-0" is the exponent 0.
TEST(Zirkdef, SchlechteEingabenAendernNichts) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  z.gammaVorgabe = "1,5";
  // Set by hand so that a refused input which marks the wing as changed would be noticed below.
  z.gespeichert = true;
  Aufrufe neu;
  Zirkulationsvorgabefenster f(z, ui, neu.fn());
  for (const QString& text : skavio::app::test::SchlechteZahltexte()) {
    const std::string name = text.left(20).toStdString();
    f.show();
    // One window and one script serve all texts, so the messages are cleared each round to count
    // only those of the current text.
    ui.gezeigt.clear();
    Tippe(f.exponentFeld, text);
    // This text is accepted and replaces "1,5", which is not restored afterwards. A text following
    // it in the list would therefore fail the check for "1,5" further down.
    if (text == "-0") {
      EXPECT_TRUE(ui.gezeigt.empty());
      EXPECT_FALSE(f.isVisible());
      // Compared as a number, because a stored "-0" and "0" differ as text while negative and
      // positive zero are equal as floats.
      EXPECT_EQ(KommaZahl(z.gammaVorgabe), 0.0f);
      continue;
    }
    // ASSERT instead of EXPECT, since the next line reads element 0 and needs it to exist.
    ASSERT_EQ(ui.gezeigt.size(), 1u) << name;
    // Keeps the message short even when the refused text is very long.
    EXPECT_LT(ui.gezeigt[0].text.size(), 400u) << name;
    EXPECT_TRUE(f.isVisible()) << name;
    EXPECT_EQ(z.gammaVorgabe, "1,5") << name;
    EXPECT_TRUE(z.gespeichert) << name;
    EXPECT_TRUE(neu.liste.empty()) << name;
  }
}

TEST(KlappenGruppenFarbe, FarbenAusDerEinstellungsdatei) {
  IniDatei ini(IniMit("farben.ini", "[KlappenGruppenFarben]\r\n5=255\r\n6=0xFF0000\r\n"));
  Fluegelzustand z;
  Aufrufe neu;
  Klappenfarbfenster f(z, ini, neu.fn());
  EXPECT_EQ(f.gruppenTabelle->rowCount(), 100);
  EXPECT_EQ(f.gruppenTabelle->horizontalHeaderItem(0)->text(), "Gruppen-Nr.");
  EXPECT_EQ(f.gruppenTabelle->horizontalHeaderItem(1)->text(), "Farbe");
  EXPECT_EQ(f.gruppenTabelle->item(99, 0)->text(), "99");
  // The low byte is red and the third byte blue: 255 is 0x0000FF and gives pure red, while
  // 0xFF0000 in the next row gives pure blue. The file may hold decimal or 0x notation.
  EXPECT_EQ(f.gruppenTabelle->item(5, 1)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(f.gruppenTabelle->item(6, 1)->background().color(), QColor(0, 0, 255));
  // A group without an entry in the file is shown white.
  EXPECT_EQ(f.gruppenTabelle->item(0, 1)->background().color(), QColor(255, 255, 255));
  EXPECT_EQ(z.klappenGruppenFarben[5], 0xFF0000u);
}

TEST(KlappenGruppenFarbe, ZuordnenAusDemMenue) {
  IniDatei ini;
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  z.balkenPosition = 0.25f;
  KlappeSetzen(z, ui);
  z.gespeichert = true;
  Aufrufe neu;
  Klappenfarbfenster f(z, ini, neu.fn());
  int gefragt = 0;
  // Stands in for the colour dialog. It receives the group's present colour, here white because
  // the settings hold none, and returns the new one; nullopt means cancelled.
  f.farbWahl = [&](std::uint32_t alt) -> std::optional<std::uint32_t> {
    ++gefragt;
    EXPECT_EQ(alt, 0xFFFFFFu);
    return 0x00FF00u;
  };
  // The mode must be set before show(), as title, hint and button text are expected to match it
  // right afterwards. Mode 2 assigns colours to groups, mode 1 in the next test picks a group for
  // the flap.
  z.dialogModus = 2;
  f.show();
  EXPECT_EQ(f.windowTitle(), "Klappen-Gruppenfarbe zuordnen");
  EXPECT_TRUE(f.Hinweis->isVisible());
  EXPECT_EQ(f.schliessenKnopf->text(), "Schließen");

  Klick(f.gruppenTabelle, 7);  // a single click assigns nothing here
  EXPECT_EQ(z.klappenliste.zelle(KL::Gruppe, 2), "0");
  Klick(f.gruppenTabelle, 7, true);
  EXPECT_EQ(gefragt, 1);
  EXPECT_EQ(z.klappenGruppenFarben[7], 0x00FF00u);
  EXPECT_EQ(f.gruppenTabelle->item(7, 1)->background().color(), QColor(0, 255, 0));
  EXPECT_TRUE(f.isVisible());
  // A group colour is no change to the wing, so the saved state stays.
  EXPECT_TRUE(z.gespeichert);

  f.farbWahl = [&](std::uint32_t) -> std::optional<std::uint32_t> { return std::nullopt; };  // cancelled
  Klick(f.gruppenTabelle, 7, true);
  EXPECT_EQ(z.klappenGruppenFarben[7], 0x00FF00u);

  QTest::mouseClick(f.schliessenKnopf, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(neu.liste, std::vector<bool>{false});
}

TEST(KlappenGruppenFarbe, GruppeWaehlenMitDemKnopfW) {
  IniDatei ini;
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  z.balkenPosition = 0.25f;  // symmetric: flaps on both fields
  KlappeSetzen(z, ui);
  // With symmetry off, group 4 and deflection 6 go to the flap on this side only. The other flap,
  // to which the bar returns below, can then get its 6 only by joining the group.
  z.balkenPosition = -0.25f;
  z.symmetrisch = false;
  KlappenGruppeSetzen(z, ui, "4");
  KlappenAusschlagSetzen(z, ui, "6");
  z.symmetrisch = true;
  z.balkenPosition = 0.25f;
  z.gespeichert = true;

  Aufrufe neu;
  Klappenfarbfenster f(z, ini, neu.fn());
  f.farbWahl = [](std::uint32_t) -> std::optional<std::uint32_t> {
    ADD_FAILURE() << "no colour choice in this mode";
    return std::nullopt;
  };
  z.dialogModus = 1;
  f.show();
  EXPECT_EQ(f.windowTitle(), "Klappen-Gruppenfarbe wählen");
  EXPECT_FALSE(f.Hinweis->isVisible());
  EXPECT_EQ(f.schliessenKnopf->text(), "Abbruch");

  f.gruppenTabelleDblClick(4);  // no colour choice from the "w" button
  Klick(f.gruppenTabelle, 4);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(z.klappenliste.zelle(KL::Gruppe, 2), "4");
  EXPECT_EQ(z.klappenliste.zelle(KL::Beta, 2), "6");  // takes the deflection of the group
  EXPECT_FALSE(z.gespeichert);
  // True reports that a flap was given a group; closing the dialog with its button in the test
  // above reported false.
  EXPECT_EQ(neu.liste, std::vector<bool>{true});

  f.show();
  Klick(f.gruppenTabelle, 9);
  EXPECT_EQ(z.klappenliste.zelle(KL::Gruppe, 2), "9");
  // With symmetry on, the choice reaches the mirrored flap as well: row 1 leaves group 4 and
  // follows row 2 to group 9.
  EXPECT_EQ(z.klappenliste.zelle(KL::Gruppe, 1), "9");
}

TEST(Information, VersionUndOrte) {
  Programmorte orte{"/opt/skavio/SKAVIO.INI", "/opt/skavio", true};
  Informationsfenster f(orte);
  EXPECT_EQ(f.windowTitle(), "Information ");
  EXPECT_TRUE(f.isModal());
  EXPECT_EQ(f.Versionszeile->text(), "Vers. 3.04_LAZ 04.02.22");
  EXPECT_TRUE(f.Orte->text().contains("/opt/skavio/SKAVIO.INI"));
  EXPECT_TRUE(f.Orte->text().contains("/opt/skavio"));
  f.show();
  QTest::mouseClick(f.schliessenKnopf, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
}

TEST(Verzeichnisfenster, LiestSchreibtUndSetztDenStartordner) {
  IniDatei ini(IniMit("verz.ini",
                      "[Verzeichnisse]\r\nVerzeichnis_Fluegeldaten=/daten/fluegel\r\n"
                      "Verzeichnis_Profildaten=/daten/profile\r\n"));
  Fluegelzustand z;
  QWidget haupt;
  haupt.move(100, 80);
  haupt.show();
  // The constructor alone reads both folders and puts them into the fields and into the wing
  // state; the checks below run before show().
  Verzeichnisfenster f(z, ini, &haupt);
  EXPECT_EQ(f.windowTitle(), "Verzeichnisse");
  EXPECT_EQ(f.fluegelOrdnerFeld->text(), "/daten/fluegel");
  EXPECT_EQ(f.profilOrdnerFeld->text(), "/daten/profile");
  EXPECT_EQ(z.fluegelVerzeichnis, fs::path("/daten/fluegel"));
  EXPECT_EQ(z.profilVerzeichnis, fs::path("/daten/profile"));

  f.show();
  EXPECT_EQ(f.pos(), haupt.pos() + QPoint(50, 50));
  // Replaces the folder dialog. It is handed the folder now in the field as its starting point,
  // and an empty string as the answer means cancelled.
  f.verzeichnisWahl = [](const QString& start) {
    EXPECT_EQ(start, "/daten/profile");
    return QString("/neu/profile");
  };
  QTest::mouseClick(f.Durchsuchen2, Qt::LeftButton);
  EXPECT_EQ(f.profilOrdnerFeld->text(), "/neu/profile");
  EXPECT_EQ(z.profilVerzeichnis, fs::path("/neu/profile"));  // used at once

  f.verzeichnisWahl = [](const QString&) { return QString(); };  // cancelled
  QTest::mouseClick(f.Durchsuchen1, Qt::LeftButton);
  EXPECT_EQ(f.fluegelOrdnerFeld->text(), "/daten/fluegel");

  // Setting the text alone leaves the wing state as it was; typed folders are taken over on
  // closing, unlike those chosen by browsing.
  f.fluegelOrdnerFeld->setText("/neu/fluegel");
  EXPECT_EQ(z.fluegelVerzeichnis, fs::path("/daten/fluegel"));  // only on "Schließen"
  QTest::mouseClick(f.schliessenKnopf, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(z.fluegelVerzeichnis, fs::path("/neu/fluegel"));
  EXPECT_EQ(f.fluegelVerzeichnisText(), "/neu/fluegel");
  EXPECT_EQ(f.profilVerzeichnisText(), "/neu/profile");
}

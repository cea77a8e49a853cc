// Desktop features of the main window: undo/redo of every kind of edit, the saved flag and the "*"
// of the caption, Ctrl+S, the three-way question before unsaved changes go, the recent list across
// a restart, a wing file from the command line and dropped on the window, F1 without a browser, the
// NACA generator in "Zubehör".
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <random>

#include "Fensterhilfe.h"
#include "app/Desktopanschluss.h"
#include "app/Hilfefenster.h"
#include "app/NacaFenster.h"
#include "app/Programmstart.h"
#include "wing/Einstellungen.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app::test {
namespace {

namespace fs = std::filesystem;

struct Desktop : ::testing::Test {
  fs::path ordner;
  void SetUp() override {
    std::random_device r;
    ordner = fs::temp_directory_path() / ("skavio_desktop_" + std::to_string(r()));
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
};

// The tables as the lists window shows them.
struct Tabellen {
  Zelltabelle fl, kl;
  bool operator==(const Tabellen&) const = default;
};
Tabellen Stand(Fenster& w) {
  return {w.z().fluegelliste, w.z().klappenliste};
}

}  // namespace

TEST_F(Desktop, RueckgaengigNachJederArtVonBearbeitung) {
  Fenster w;
  w.neuerFluegel();
  ASSERT_TRUE(w.z().gespeichert);
  EXPECT_FALSE(w.f->Rueckgaengig1->isEnabled());

  std::vector<Tabellen> staende{Stand(w)};
  auto schritt = [&](auto&& bearbeite) {
    bearbeite();
    staende.push_back(Stand(w));
  };
  schritt([&] {
    Fenster::tippe(w.f->eingabe().balkenpositionFeld, "0,25");
    w.f->eingabe().knickSetzenKnopf->click();  // kink station "setzen"
  });
  schritt([&] { Fenster::tippe(w.f->eingabe().spannweiteFeld, "1,6"); });  // span
  schritt([&] {
    Fenster::tippe(w.f->eingabe().balkenpositionFeld, "0,4");
    Fenster::tippe(w.f->eingabe().verwindungFeld, "-2");  // twist
  });
  schritt([&] {
    Fenster::tippe(w.f->eingabe().balkenpositionFeld, "0,2");
    w.f->eingabe().klappeSetzenKnopf->click();  // flap "setzen"
  });
  schritt([&] { Fenster::tippe(w.f->eingabe().klappenTiefeLinksFeld, "30"); });  // flap depth
  schritt([&] {
    Fenster::tippe(w.f->eingabe().balkenpositionFeld, "0,4");
    w.f->eingabe().knickLoeschenKnopf->click();  // kink station "löschen"
  });
  schritt([&] {
    w.z().fluegelliste.setzeZelle(FL::Tiefe, 2, "0,33");  // typed into the lists window
    w.f->Neuberechnung(false);                            // closing it
  });
  for (size_t i = 1; i < staende.size(); ++i) ASSERT_NE(staende[i], staende[i - 1]) << "edit " << i;
  EXPECT_FALSE(w.z().gespeichert);

  for (size_t i = staende.size() - 1; i-- > 0;) {
    ASSERT_TRUE(w.f->Rueckgaengig1->isEnabled());
    w.f->Rueckgaengig1->trigger();
    EXPECT_EQ(Stand(w), staende[i]) << "undo to " << i;
    EXPECT_EQ(w.z().gespeichert, i == 0) << i;
  }
  EXPECT_FALSE(w.f->Rueckgaengig1->isEnabled());
  EXPECT_EQ(w.f->windowTitle().toStdString(), std::string(TitelPrefix) + "noname.flg");
  for (size_t i = 1; i < staende.size(); ++i) {
    w.f->Wiederholen1->trigger();
    EXPECT_EQ(Stand(w), staende[i]) << "redo to " << i;
  }
  EXPECT_FALSE(w.f->Wiederholen1->isEnabled());
  EXPECT_TRUE(w.f->eingabe().spannweiteFeld->text() == QStringLiteral("1,6"));  // the fields follow
}

TEST_F(Desktop, GespeichertFolgtUndTastenkuerzel) {
  Fenster w;
  Desktopanschluss d(*w.f);
  w.neuerFluegel();
  Fenster::tippe(w.f->eingabe().masseFeld, "2");  // mass
  const fs::path datei = ordner / "a.flg";
  w.ui.dateien = {datei};
  w.f->Fluegelspeichernunter1->trigger();
  ASSERT_TRUE(w.z().gespeichert);
  Fenster::tippe(w.f->eingabe().masseFeld, "3");
  EXPECT_FALSE(w.z().gespeichert);
  // Ctrl+Z in the field just confirmed: the field has no typing of its own left, the wing goes back.
  QApplication::setActiveWindow(w.f.get());
  w.f->eingabe().masseFeld->setFocus();
  QTest::keyClick(w.f->eingabe().masseFeld, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.z().masse, 2.0f);
  EXPECT_TRUE(w.z().gespeichert);  // back at the saved state
  QTest::keyClick(w.f->eingabe().masseFeld, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.z().masse, 3.0f);
  EXPECT_FALSE(w.z().gespeichert);
  // Loading starts a fresh history.
  w.ui.antworten = {KnopfJa};
  w.ui.dateien = {datei};
  w.f->Fluegelladen1->trigger();
  EXPECT_EQ(w.z().masse, 2.0f);
  EXPECT_FALSE(w.f->Rueckgaengig1->isEnabled());
}

// The caption carries a "*" while the wing has unsaved changes; Ctrl+S saves and takes it away.
// Loading over unsaved changes asks "Speichern", "Verwerfen", "Abbrechen": cancel keeps the wing,
// save writes it first, discard loads without writing.
TEST_F(Desktop, SternStrgSUndDreiWegeFrage) {
  Fenster w;
  w.neuerFluegel();
  const QString titel = QString::fromUtf8(TitelPrefix) + "noname.flg";
  EXPECT_EQ(w.f->windowTitle(), titel);
  Fenster::tippe(w.f->eingabe().masseFeld, "2");  // mass
  EXPECT_EQ(w.f->windowTitle(), QString::fromUtf8(TitelPrefix) + "*noname.flg");

  const fs::path a = ordner / "a.flg";
  w.ui.dateien = {a};
  QApplication::setActiveWindow(w.f.get());
  QTest::keyClick(w.f.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(fs::exists(a));
  EXPECT_TRUE(w.z().gespeichert);
  EXPECT_EQ(w.f->windowTitle(), QString::fromUtf8(TitelPrefix) + QString::fromStdString(a.string()));

  const fs::path beispiel = fs::path(SKAVIO_AIRFOILS) / ".." / "Beispiele" / "Brettnurfluegel.flg";
  const auto aenderung = [&](const char* masse) {
    Fenster::tippe(w.f->eingabe().masseFeld, masse);
    EXPECT_TRUE(w.f->windowTitle().contains('*'));
    w.meldungen();
  };
  aenderung("3");
  w.ui.antworten = {KnopfNein};  // "Abbrechen"
  EXPECT_FALSE(w.f->DateiOeffnen(beispiel));
  EXPECT_EQ(w.meldungen(), std::vector<int>{5});
  EXPECT_EQ(w.z().masse, 3.0f);
  EXPECT_FALSE(w.z().gespeichert);

  w.ui.antworten = {KnopfSpeichern};  // "Speichern": a.flg gets mass 3, then the example is loaded
  ASSERT_TRUE(w.f->DateiOeffnen(beispiel));
  EXPECT_EQ(w.z().knickAnzahl(), 3);
  SkriptInteraktion leise;
  Fluegelzustand gelesen;
  ASSERT_TRUE(FluegelLaden(a, gelesen, leise, [] {}));
  EXPECT_EQ(gelesen.masse, 3.0f);

  aenderung("4");
  w.ui.antworten = {KnopfJa};  // "Verwerfen"
  ASSERT_TRUE(w.f->DateiOeffnen(a));
  EXPECT_EQ(w.z().masse, 3.0f);
  EXPECT_FALSE(w.f->windowTitle().contains('*'));
}

// Settings without folders (the first start from the build tree): wings and airfoils start at the
// shipped folders beside the program; folders the settings name stay.
TEST_F(Desktop, OrdnerVorgabeBeimErstenStart) {
  Fenster w;
  w.f->einstellungenOeffnen(ordner / "SKAVIO.INI");
  const fs::path programm = SKAVIO_BIN_DIR;
  ASSERT_FALSE(w.z().profilVerzeichnis.empty());
  EXPECT_TRUE(fs::equivalent(w.z().profilVerzeichnis, programm / "Profile"));
  EXPECT_TRUE(fs::equivalent(w.z().fluegelVerzeichnis, programm / "Beispiele"));
  EXPECT_TRUE(fs::is_regular_file(w.z().profilVerzeichnis / "ebene_platte.dat"));

  std::ofstream(ordner / "eigene.INI") << "[Verzeichnisse]\r\nVerzeichnis_Fluegeldaten=" << ordner.string()
                                       << "\r\nVerzeichnis_Profildaten=" << ordner.string() << "\r\n";
  w.f->einstellungenOeffnen(ordner / "eigene.INI");
  EXPECT_EQ(w.z().profilVerzeichnis, ordner);
  EXPECT_EQ(w.z().fluegelVerzeichnis, ordner);
}

TEST_F(Desktop, ZuletztGeoeffnetUeberNeustart) {
  const fs::path ini = ordner / "SKAVIO.INI";
  std::vector<fs::path> dateien;
  {
    Fenster w;
    w.f->einstellungenOeffnen(ini);
    w.neuerFluegel();
    for (int i = 0; i < 10; ++i) {
      dateien.push_back(ordner / ("f" + std::to_string(i) + ".flg"));
      w.ui.dateien = {dateien.back()};
      w.f->Fluegelspeichernunter1->trigger();
    }
    ASSERT_EQ(w.f->Zuletzt1->actions().size(), 8);
    EXPECT_TRUE(
        w.f->Zuletzt1->actions().front()->text().endsWith(QString::fromStdString(dateien.back().string())));
    w.f->close();  // writes the settings
  }
  Fenster w;
  w.f->einstellungenOeffnen(ini);
  ASSERT_EQ(w.f->zuletzt().size(), 8u);
  EXPECT_EQ(w.f->zuletzt().front(), dateien[9]);
  EXPECT_EQ(w.f->zuletzt().back(), dateien[2]);
  // Choosing an entry opens that wing.
  w.f->Zuletzt1->actions().at(3)->trigger();
  EXPECT_EQ(w.z().fluegelDatei, dateien[6].string());
  EXPECT_EQ(w.f->zuletzt().front(), dateien[6]);
}

// The folder the polar window showed last is kept in the settings file and offered after a restart.
TEST_F(Desktop, PolarordnerUeberNeustart) {
  const fs::path ini = ordner / "SKAVIO.INI", profile = ordner / "profile";
  fs::create_directories(profile);
  {
    Fenster w;
    w.f->einstellungenOeffnen(ini);
    w.neuerFluegel();
    w.z().profilVerzeichnis = profile;
    QTimer::singleShot(0, [] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    w.f->EinzelneProfilePolarenberechnen1->trigger();
    ASSERT_FALSE(w.f->polarOrdner().empty());
    EXPECT_TRUE(fs::equivalent(w.f->polarOrdner(), profile));
    w.f->close();  // writes the settings
  }
  Fenster w;
  w.f->einstellungenOeffnen(ini);
  ASSERT_FALSE(w.f->polarOrdner().empty());
  EXPECT_TRUE(fs::equivalent(w.f->polarOrdner(), profile));
}

TEST_F(Desktop, DateiVonDerBefehlszeileUndFallenlassen) {
  const fs::path beispiel = fs::path(SKAVIO_AIRFOILS) / ".." / "Beispiele" / "Brettnurfluegel.flg";
  Fenster w;
  Desktopanschluss d(*w.f);
  ASSERT_TRUE(w.f->DateiOeffnen(beispiel));  // what "skavio FILE.flg" does at start
  EXPECT_TRUE(w.z().fluegelVorhanden);
  EXPECT_EQ(w.z().knickAnzahl(), 3);
  EXPECT_TRUE(w.f->windowTitle().endsWith(QStringLiteral("Brettnurfluegel.flg")));

  // A dropped wing file: with unsaved changes the question comes first; No keeps the wing.
  Fenster::tippe(w.f->eingabe().masseFeld, "5");
  const fs::path zweiter = fs::path(SKAVIO_AIRFOILS) / ".." / "Beispiele" / "Pfeilnurfluegel.flg";
  QMimeData daten;
  daten.setUrls({QUrl::fromLocalFile(QString::fromStdString(zweiter.string()))});
  auto fallen = [&] {
    QDragEnterEvent rein(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.f.get(), &rein);
    EXPECT_TRUE(rein.isAccepted());
    QDropEvent fall(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.f.get(), &fall);
  };
  w.ui.antworten = {KnopfNein};
  fallen();
  EXPECT_EQ(w.meldungen(), std::vector<int>{5});
  EXPECT_EQ(w.z().knickAnzahl(), 3);
  EXPECT_EQ(w.z().masse, 5.0f);
  w.ui.antworten = {KnopfJa};
  fallen();
  EXPECT_EQ(w.z().knickAnzahl(), 5);
  EXPECT_TRUE(w.z().gespeichert);
  // Other files are not taken.
  QMimeData text;
  text.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt"))});
  QDragEnterEvent rein(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.f.get(), &rein);
  EXPECT_FALSE(rein.isAccepted());
}

TEST_F(Desktop, HilfeOhneBrowserUndNacaMenue) {
  Fenster w;
  w.f->urlOeffnen = [](const QUrl&) { return false; };  // no viewer on this desktop
  Desktopanschluss d(*w.f);
  w.f->Hilfethemen1->trigger();
  Hilfefenster* h = d.hilfefenster();
  ASSERT_TRUE(h->isVisible());
  EXPECT_TRUE(h->browser()->source().toLocalFile().endsWith(QStringLiteral("HTML_Hilfe/index.html")));
  EXPECT_TRUE(h->browser()->toPlainText().contains(QStringLiteral("Hilfethemen")));

  ASSERT_NE(d.NacaProfil1, nullptr);
  EXPECT_EQ(d.NacaProfil1->text(), QStringLiteral("NACA-Profil erzeugen ..."));
  d.NacaProfil1->trigger();
  EXPECT_TRUE(d.nacaFenster()->isVisible());
  w.z().profilVerzeichnis = ordner;
  d.nacaFenster()->NacaCode->setText(QStringLiteral("23112"));
  EXPECT_EQ(d.nacaFenster()->Speichern(), ordner / "naca23112.dat");
}

}  // namespace skavio::app::test

TEST(Befehlszeile, DateiWirdGefunden) {
  using skavio::app::DateiAusBefehlszeile;
  EXPECT_EQ(DateiAusBefehlszeile({"skavio", "/home/a/Brett.flg"}),
            std::filesystem::path("/home/a/Brett.flg"));
  EXPECT_FALSE(DateiAusBefehlszeile({"skavio"}).has_value());
  EXPECT_FALSE(DateiAusBefehlszeile({"skavio", "--style=fusion"}).has_value());
}

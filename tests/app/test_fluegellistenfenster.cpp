// The lists window: grids on the wing tables, direct editing, CSV export, closing.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "Fensterhilfe.h"
#include "app/Fluegellistenfenster.h"

namespace skavio::app::test {
namespace {

namespace fs = std::filesystem;

// Remembers which file the save dialog proposed.
class MerkInteraktion : public SkriptInteraktion {
 public:
  std::vector<fs::path> vorschlaege;
  std::optional<fs::path> dateiSpeichern(const std::string& titel, const std::string& filter,
                                         const fs::path& vorschlag) override {
    vorschlaege.push_back(vorschlag);
    EXPECT_EQ(filter, "*.csv|*.csv");
    return SkriptInteraktion::dateiSpeichern(titel, filter, vorschlag);
  }
};

std::string lies(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Listenfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<Fenster>(std::make_unique<Hauptfenster>(&ui));
    listen = std::make_unique<Fluegellistenfenster>(
        w->z(), ui, [this] { w->f->Neuberechnung(false); }, w->f.get());
    w->f->setzeListenfenster(listen.get());
    ordner = fs::temp_directory_path() / ("skavio_listen_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override {
    listen.reset();
    fs::remove_all(ordner);
  }

  MerkInteraktion ui;
  std::unique_ptr<Fenster> w;
  std::unique_ptr<Fluegellistenfenster> listen;
  fs::path ordner;
};

TEST_F(Listenfenster, ZeigtDieTabellenDesFluegels) {
  EXPECT_EQ(listen->windowTitle(), QString("Listen"));
  EXPECT_EQ(listen->fluegelTabelle->model()->columnCount(), 70);
  EXPECT_EQ(listen->klappenTabelle->model()->columnCount(), 7);
  EXPECT_EQ(listen->fluegellisteSpeichernKnopf->toolTip(), QString("Liste abspeichern"));
  EXPECT_EQ(listen->klappenlisteSpeichernKnopf->toolTip(), QString("Liste abspeichern"));

  w->neuerFluegel();
  w->f->Fluegelliste1->trigger();
  EXPECT_TRUE(listen->isVisible());
  const QAbstractItemModel* m1 = listen->fluegelTabelle->model();
  const QAbstractItemModel* m2 = listen->klappenTabelle->model();
  ASSERT_EQ(m1->rowCount(), 3);
  ASSERT_EQ(m2->rowCount(), 2);
  EXPECT_EQ(m1->headerData(3, Qt::Horizontal).toString(), QString("t in m"));
  EXPECT_EQ(m1->headerData(9, Qt::Horizontal).toString(), QString("1"));
  EXPECT_EQ(m1->data(m1->index(0, 0)).toString(), QString("-0,5"));
  EXPECT_EQ(m1->data(m1->index(2, 6)).toString(), QString("ebene_platte.dat"));
  EXPECT_EQ(m2->headerData(6, Qt::Horizontal).toString(), QString("Beta in Grad"));
  EXPECT_EQ(m2->data(m2->index(1, 3)).toString(), QString("0,5"));

  // each part keeps at least 100 pixels
  for (int i = 0; i < listen->listenTeiler->count(); ++i)
    EXPECT_GE(listen->listenTeiler->widget(i)->minimumHeight(), 100);
}

TEST_F(Listenfenster, EingabenGehenDirektInDieTabelle) {
  w->neuerFluegel();
  listen->show();
  QTableView* raster = listen->fluegelTabelle;
  const QModelIndex zelle = raster->model()->index(1, 3);  // chord of the centre station
  raster->setCurrentIndex(zelle);
  raster->edit(zelle);
  auto* editor = raster->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "0,35");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the grid commits the edit from its event queue
  EXPECT_EQ(w->z().fluegelliste.zelle(3, 2), "0,35");
  EXPECT_FALSE(w->z().gespeichert);  // a change like any other: leaving the program asks to save it
  // and the wing is computed again at once: two trapezoids 0.5 m wide, chords 0.2 and 0.35 m
  QApplication::processEvents();
  EXPECT_NEAR(w->f->ergebnis().F, 2 * 0.5 * (0.2 + 0.35) / 2, 1e-5);
  EXPECT_EQ(w->f->eingabe().tiefeFeld->text(), QString("0,35"));

  // text that is no number is taken as it stands
  raster->model()->setData(raster->model()->index(1, 6), "eigenes.dat");
  EXPECT_EQ(w->z().fluegelliste.zelle(6, 2), "eigenes.dat");

  // closing refreshes the main window from the tables
  listen->close();
  EXPECT_EQ(w->f->eingabe().tiefeFeld->text(), QString("0,35"));
  EXPECT_EQ(w->f->eingabe().profilFeld->text(), QString("eigenes.dat"));
}

TEST_F(Listenfenster, KlappenlisteAlsCsv) {
  w->neuerFluegel();
  w->z().fluegelVerzeichnis = ordner;
  const fs::path ziel = ordner / "klappen.csv";
  ui.dateien = {ziel};
  listen->klappenlisteSpeichernKnopf->click();
  ASSERT_EQ(ui.vorschlaege.size(), 1u);
  EXPECT_EQ(ui.vorschlaege[0], ordner / "noname_Klappenliste.csv");
  EXPECT_EQ(lies(ziel),
            "Nr.;y-L in m;t-L in %;y-R in m;t-R in %;Nr. Gruppe;Beta in Grad;\r\n"
            "1;-0,5;0;0;0;0;0;\r\n"
            "2;0;0;0,5;0;0;0;\r\n");
}

TEST_F(Listenfenster, FluegellisteAlsCsvInUtf8) {
  w->neuerFluegel();
  w->z().fluegelDatei = (ordner / "x.flg").string();
  const fs::path ziel = ordner / "x_Fluegelliste.csv";
  ui.dateien = {ziel};
  listen->fluegellisteSpeichernKnopf->click();
  ASSERT_EQ(ui.vorschlaege.size(), 1u);
  EXPECT_EQ(ui.vorschlaege[0], ziel);  // beside the wing file
  const std::string inhalt = lies(ziel);
  EXPECT_EQ(inhalt.rfind("y in m;x in m;z in m;t in m;Sehnenw. in \xC2\xB0;R\xC3\xBC"
                         "ckl. in %;Profil;",
                         0),
            0u);
  EXPECT_EQ(std::count(inhalt.begin(), inhalt.end(), '\n'), 4);
  EXPECT_EQ(std::count(inhalt.begin(), inhalt.end(), ';'), 4 * 70);
  EXPECT_EQ(inhalt.find("\n", 0), inhalt.find("\r\n", 0) + 1);
  EXPECT_EQ(inhalt.substr(inhalt.size() - 3), ";\r\n");
}

TEST_F(Listenfenster, AbbrechenSchreibtNichts) {
  w->neuerFluegel();
  w->z().fluegelVerzeichnis = ordner;
  ui.dateien = {std::nullopt};
  listen->fluegellisteSpeichernKnopf->click();
  EXPECT_TRUE(fs::is_empty(ordner));
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST_F(Listenfenster, NichtSchreibbaresZielWirdGemeldet) {
  w->neuerFluegel();
  ui.dateien = {ordner / "gibt_es_nicht" / "a.csv"};
  listen->klappenlisteSpeichernKnopf->click();
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("a.csv"), std::string::npos);
}

// Every number column of both tables with the texts users get wrong, typed into the cell and confirmed
// with Enter: one message, both tables and the wing's saved state stay. The airfoil name stays free text.
TEST_F(Listenfenster, SchlechteEingabenInJederZahlenspalte) {
  w->neuerFluegel();
  listen->show();
  struct Spalte {
    QTableView* raster;
    int spalte;
  };
  std::vector<Spalte> spalten;
  for (int s : {FL::Y, FL::X, FL::Z, FL::Tiefe, FL::Winkel, FL::Ruecklage, FL::Alpha0, FL::Cm0,
                FL::ErsterPunkt, FL::ErsterPunkt + 30, FL::Spalten - 1})
    spalten.push_back({listen->fluegelTabelle, s});
  for (int s = 0; s < KL::Spalten; ++s) spalten.push_back({listen->klappenTabelle, s});
  for (const Spalte& sp : spalten)
    for (const QString& text : SchlechteZahltexte()) {
      const std::string name = sp.raster->objectName().toStdString() + " Spalte " +
                               std::to_string(sp.spalte) + " '" + text.left(20).toStdString() + "'";
      const Zelltabelle fl = w->z().fluegelliste, kl = w->z().klappenliste;
      w->z().gespeichert = true;
      ui.gezeigt.clear();
      const QModelIndex zelle = sp.raster->model()->index(1, sp.spalte);  // centre station, right flap
      sp.raster->setCurrentIndex(zelle);
      sp.raster->edit(zelle);
      auto* editor = qobject_cast<QLineEdit*>(sp.raster->indexWidget(zelle));
      ASSERT_NE(editor, nullptr) << name;
      editor->clear();
      QTest::keyClicks(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      // the grid commits from its queue; the message follows once the editor has closed
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      if (text == "-0" && ui.gezeigt.empty()) {  // taken as 0; the next cell starts from the wing before
        w->z().fluegelliste = fl;
        w->z().klappenliste = kl;
        listen->TabellenNeuLaden();
        continue;
      }
      ASSERT_EQ(ui.gezeigt.size(), 1u) << name;
      EXPECT_LT(ui.gezeigt[0].text.size(), 400u) << name;
      EXPECT_EQ(w->z().fluegelliste, fl) << name;
      EXPECT_EQ(w->z().klappenliste, kl) << name;
      EXPECT_TRUE(w->z().gespeichert) << name;
      EXPECT_EQ(sp.raster->model()->data(zelle).toString().toStdString(),
                (sp.raster == listen->fluegelTabelle ? fl : kl).zelle(sp.spalte, 2))
          << name;  // the grid shows the old text again
    }
  // numbers in range go in; whole numbers as plain digits
  auto* m2 = listen->klappenTabelle->model();
  EXPECT_TRUE(m2->setData(m2->index(0, KL::Gruppe), "+7"));
  EXPECT_EQ(w->z().klappenliste.zelle(KL::Gruppe, 1), "7");
  auto* m1 = listen->fluegelTabelle->model();
  EXPECT_TRUE(m1->setData(m1->index(0, FL::Tiefe), "0,3"));
  EXPECT_EQ(w->z().fluegelliste.zelle(FL::Tiefe, 1), "0,3");
  EXPECT_FALSE(m1->setData(m1->index(0, FL::Tiefe), "0"));  // no chord: message 2
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(ui.nummern().back(), 2);
  EXPECT_EQ(w->z().fluegelliste.zelle(FL::Tiefe, 1), "0,3");
  // a chord beyond a hundred times the 1 m span, or a tip moved in until the chords are: refused
  // with the same words as the chord field, the wing unchanged
  for (const auto& [spalte, zeile, text] : {std::tuple{FL::Tiefe, 1, "101"}, {FL::Y, 2, "-0,499"}}) {
    const Zelltabelle vorher = w->z().fluegelliste;
    ui.gezeigt.clear();
    EXPECT_FALSE(m1->setData(m1->index(zeile, spalte), text)) << text;
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_EQ(ui.gezeigt.size(), 1u) << text;
    EXPECT_NE(ui.gezeigt[0].text.find("größer als das Hundertfache der Spannweite"), std::string::npos);
    EXPECT_EQ(w->z().fluegelliste, vorher) << text;
  }
}

}  // namespace
}  // namespace skavio::app::test

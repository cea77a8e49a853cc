// The dialog "Profil-Koordinaten speichern unter", driven through its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <random>

#include "app/Profilkoordinaten_speichern.h"
#include "basis/Textdatei.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

// Drives the save dialog for airfoil coordinates against a scratch folder and checks which files
// land on disk, which messages appear and whether the dialog stays open. SetUp builds a wing of
// three stations whose right tip differs in chord and ordinates, so interpolated output can be
// told from the output of a single station. A test that needs another state changes z before it
// builds the dialog. It then works the controls through klicke and compares the folder, read with
// dateien, and the messages collected in ui.
class ProfilkoordinatenTest : public ::testing::Test {
 protected:
  fs::path ordner;
  Fluegelzustand z;
  SkriptInteraktion ui;

  void SetUp() override {
    std::random_device r;
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders, which TearDown deletes whole.
    ordner = fs::temp_directory_path() / ("skavio_tform14_" + std::to_string(r()));
    fs::create_directories(ordner / "Profile");
    fs::create_directories(ordner / "Programm");
    // Has to come before the cell changes below, because it puts the default wing into the table.
    // A fatal failure here skips the test body, while TearDown still runs.
    ASSERT_TRUE(NeuerFluegel(z, ui));
    // default wing, y = -0,5 / 0 / 0,5 with the flat plate; the right tip gets chord 0,125 and
    // zero ordinates, the others chord 0,25
    for (int i = 1; i <= 3; ++i) z.fluegelliste.setzeZelle(FL::Tiefe, i, "0,25");
    z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,125");
    for (int k = 0; k < FL::Punkte; ++k) z.fluegelliste.setzeZelle(FL::ErsterPunkt + k, 3, "0");
    // The file does not have to exist: the tests rely on its stem "delta", which starts the
    // expected file names.
    z.fluegelDatei = "/irgendwo/delta.flg";
    z.profilVerzeichnis = ordner / "Profile";
    z.programmVerzeichnis = ordner / "Programm";
  }
  void TearDown() override { fs::remove_all(ordner); }

  // directory_iterator promises no order, so the names are sorted bytewise to be compared with a
  // fixed list. It throws if the folder does not exist.
  std::vector<std::string> dateien(const fs::path& o) const {
    std::vector<std::string> d;
    for (const auto& e : fs::directory_iterator(o)) d.push_back(e.path().filename().string());
    std::sort(d.begin(), d.end());
    return d;
  }

  // a click near the left edge hits the indicator of a check or radio box whatever its width
  static void klicke(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
};

}  // namespace

TEST_F(ProfilkoordinatenTest, SteuerelementeUndVorgaben) {
  app::Profilkoordinatenfenster f(z, ui);
  f.show();
  EXPECT_EQ(f.windowTitle(), "Profil-Koordinaten speichern unter");
  struct Knopf {
    const char* name;
    const char* text;
    bool an;
  };
  const Knopf knoepfe[] = {
      {"RadioButton1", "Das Profil an der aktuellen Balkenposition speichern", true},
      {"RadioButton2", "Die Profil-Koordinaten des gesamten Flügelstraks speichern", false},
      {"RadioButton3", "Profiltiefen des Flügels verwenden", true},
      {"RadioButton4", "Einheitstiefe von 0 bis  1", false},
      {"RadioButton5", "Einheitstiefe von 0 bis 100", false},
      {"CheckBox1", "Speichern als DAT-File", true},
      {"CheckBox2", "Speichern als DXF-File", false},
      {"Button1", "Abbruch", false},
      {"Button2", "Jetzt speichern", false},
  };
  // The controls are looked up by object name, so renaming one in the dialog fails here. A push
  // button that is not checkable reports false, hence the false entries for both buttons.
  for (const Knopf& k : knoepfe) {
    auto* b = f.findChild<QAbstractButton*>(k.name);
    ASSERT_NE(b, nullptr) << k.name;
    EXPECT_EQ(b->text().toStdString(), k.text);
    EXPECT_EQ(b->isChecked(), k.an) << k.name;
  }
  ASSERT_NE(f.findChild<QTreeView*>("ShellTreeView1"), nullptr);

  // the two radio groups are independent of each other
  klicke(f.alleKnickstellenWahl);
  klicke(f.einheitstiefeHundertWahl);
  // If all the radio buttons shared one group, the second click would have cleared
  // alleKnickstellenWahl again.
  EXPECT_TRUE(f.alleKnickstellenWahl->isChecked());
  EXPECT_FALSE(f.balkenProfilWahl->isChecked());
  EXPECT_TRUE(f.einheitstiefeHundertWahl->isChecked());
  EXPECT_FALSE(f.fluegeltiefeWahl->isChecked());
}

TEST_F(ProfilkoordinatenTest, OrdnerbaumStartetImProfilverzeichnis) {
  {
    // The block destroys this dialog before z changes; the next one is built afresh and so starts
    // from the new directory.
    app::Profilkoordinatenfenster f(z, ui);
    f.show();
    EXPECT_EQ(f.gewaehlterOrdner(), ordner / "Profile");
    EXPECT_TRUE(ui.gezeigt.empty());
  }
  // until the directories dialog sets one: the program directory
  z.profilVerzeichnis.clear();
  {
    app::Profilkoordinatenfenster f(z, ui);
    f.show();
    EXPECT_EQ(f.gewaehlterOrdner(), ordner / "Programm");
    EXPECT_TRUE(ui.gezeigt.empty());
  }
  // a folder that does not exist: the message, and the dialog stays open
  z.profilVerzeichnis = ordner / "weg";
  app::Profilkoordinatenfenster f(z, ui);
  f.show();
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_EQ(ui.gezeigt[0].text, "Ordner für die Profile nicht gefunden!!");
  EXPECT_TRUE(f.isVisible());
  // saving without a folder repeats the message and writes nothing
  klicke(f.speichernKnopf);
  // ui.gezeigt is not cleared in between: one message from opening the dialog plus one from the
  // click makes 2.
  EXPECT_EQ(ui.gezeigt.size(), 2u);
  EXPECT_TRUE(f.isVisible());
}

TEST_F(ProfilkoordinatenTest, ProfilAnDerBalkenpositionSpeichern) {
  z.balkenPosition = 0.25f;  // halfway between y = 0 and y = 0,5: chord 0,1875, half the ordinates
  app::Profilkoordinatenfenster f(z, ui);
  f.show();
  klicke(f.speichernKnopf);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // The chord in the name is the mean of the two neighbours, (0,25 + 0,125) / 2 = 0,1875. File
  // names use the decimal comma, the coordinates inside the file the point.
  ASSERT_EQ(dateien(ordner / "Profile"), (std::vector<std::string>{"delta_Y=0,25_T=0,1875.DAT"}));
  auto zeilen = LeseZeilen(ordner / "Profile" / "delta_Y=0,25_T=0,1875.DAT");
  // One name line and 61 points, so index 16 below is the 16th point.
  ASSERT_EQ(zeilen.size(), 62u);
  EXPECT_EQ(zeilen[0], "delta_Y=0,25_T=0,1875");
  EXPECT_EQ(zeilen[16], "0.09375 0.00136");  // x 0,5·0,1875; y 0,0145/2·0,1875 = 0,00135937
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST_F(ProfilkoordinatenTest, GanzerStrakInEinenAnderenOrdnerAlsDatUndDxf) {
  fs::create_directories(ordner / "Ziel");
  app::Profilkoordinatenfenster f(z, ui);
  f.show();
  // choose another folder in the tree, all stations, unit chord 0..1, both formats
  auto* modell = qobject_cast<QFileSystemModel*>(f.ordnerBaum->model());
  ASSERT_NE(modell, nullptr);
  // The target folder was created before this lookup because the model returns an invalid index
  // for a path that does not exist.
  f.ordnerBaum->setCurrentIndex(modell->index(QString::fromStdString((ordner / "Ziel").string())));
  klicke(f.alleKnickstellenWahl);
  klicke(f.einheitstiefeEinsWahl);
  // DAT is checked by default, so this click adds DXF to it instead of replacing it.
  klicke(f.dxfHaken);
  klicke(f.speichernKnopf);
  EXPECT_FALSE(f.isVisible());
  // Three stations in two formats give six files, all with T=1 because the unit chord replaces the
  // real one. In the bytewise order '-' comes before '0' and ',' before '_', so the list runs
  // -0,5, then 0,5, then 0.
  EXPECT_EQ(dateien(ordner / "Ziel"),
            (std::vector<std::string>{"delta_Y=-0,5_T=1.DAT", "delta_Y=-0,5_T=1.DXF", "delta_Y=0,5_T=1.DAT",
                                      "delta_Y=0,5_T=1.DXF", "delta_Y=0_T=1.DAT", "delta_Y=0_T=1.DXF"}));
  EXPECT_TRUE(dateien(ordner / "Profile").empty());
  EXPECT_EQ(LeseZeilen(ordner / "Ziel" / "delta_Y=0_T=1.DAT")[16], "0.50000 0.01450");
  EXPECT_EQ(LeseZeilen(ordner / "Ziel" / "delta_Y=0,5_T=1.DAT")[16], "0.50000 0.00000");
  EXPECT_EQ(LeseZeilen(ordner / "Ziel" / "delta_Y=0_T=1.DXF")[9], " 1.00000");  // unit chord: same numbers
}

TEST_F(ProfilkoordinatenTest, BalkenAnDerRechtenFlaechenspitzeSchreibtNichts) {
  z.balkenPosition = 0.5f;
  app::Profilkoordinatenfenster f(z, ui);
  f.show();
  klicke(f.speichernKnopf);
  EXPECT_FALSE(f.isVisible());
  // With the bar exactly on the right tip the dialog closes without a file or a message. The same
  // station is written when all stations are saved, as delta_Y=0,5 in the test above shows.
  EXPECT_TRUE(dateien(ordner / "Profile").empty());
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST_F(ProfilkoordinatenTest, OhneDateiformatMeldung45JeKnickstelle) {
  app::Profilkoordinatenfenster f(z, ui);
  f.show();
  klicke(f.alleKnickstellenWahl);
  klicke(f.datHaken);  // clears DAT; DXF is clear already
  klicke(f.speichernKnopf);
  // The message comes once for each of the three stations, so the first one does not end the run,
  // and the dialog closes afterwards all the same.
  EXPECT_EQ(ui.nummern(), (std::vector<int>{45, 45, 45}));
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(dateien(ordner / "Profile").empty());
}

TEST_F(ProfilkoordinatenTest, AbbruchUndFehlerhafteTabelle) {
  {
    app::Profilkoordinatenfenster f(z, ui);
    f.show();
    klicke(f.abbruchKnopf);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
  }
  // a kink station without coordinates: a clear message, nothing written, the dialog stays open
  z.fluegelliste.setzeZelle(40, 2, "");
  app::Profilkoordinatenfenster f(z, ui);
  f.show();
  klicke(f.alleKnickstellenWahl);
  klicke(f.speichernKnopf);
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("keine gültige Zahl"), std::string::npos) << ui.gezeigt[0].text;
  EXPECT_TRUE(f.isVisible());
  // One empty cell in the middle row also keeps the two good stations from being written, so no
  // partial set of files is left behind.
  EXPECT_TRUE(dateien(ordner / "Profile").empty());
}

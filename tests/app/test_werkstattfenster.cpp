// The workshop window: preview, save, bad input, settings kept in the settings file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>
#include <random>

#include "app/Werkstattfenster.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app {
namespace {

namespace fs = std::filesystem;

// Drives the workshop window on an example wing, with a scripted interaction in place of the user:
// ui.dateien supplies the file names for saving and ui.gezeigt collects the messages. Each test
// gets its own folder, which holds the settings file and the output and is removed afterwards. One
// test carries the settings through the file into a second window, the other checks that refused
// input leaves neither a changed setting nor a file.
class WerkstattfensterTest : public ::testing::Test {
 protected:
  fs::path ordner;
  Fluegelzustand z;
  SkriptInteraktion ui;

  void SetUp() override {
    std::random_device r;
    // The random number keeps test processes running at the same time out of each other's folder.
    ordner = fs::temp_directory_path() / ("skavio_werkstatt_" + std::to_string(r()));
    fs::create_directories(ordner);
    z.profilVerzeichnis = std::string(SKAVIO_BIN_DIR) + "/Profile";
    ASSERT_TRUE(FluegelLaden(std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg", z, ui, [] {}));
    // Messages from loading are dropped, so the tests count only those of the window.
    ui.gezeigt.clear();
  }
  void TearDown() override { fs::remove_all(ordner); }
};

TEST_F(WerkstattfensterTest, VorschauSpeichernUndEinstellungenBleiben) {
  IniDatei ini(ordner / "SKAVIO.INI");
  {
    Werkstattfenster f(z, ui, ini);
    f.show();
    f.inAbstaenden->setChecked(true);
    f.abstand->setText("150");
    f.beplankung->setText("1,5");
    f.helling->setChecked(true);
    f.hellingFuss->setText("4");
    ASSERT_TRUE(f.RippenZeigen());
    EXPECT_FALSE(f.rippenBild->pixmap().isNull());
    ui.dateien = {ordner / "rippen.svg"};
    ASSERT_TRUE(f.RippenSpeichern());
    EXPECT_TRUE(fs::exists(ordner / "rippen.svg"));

    f.feld->setValue(4);
    f.schnittfuge->setText("0,8");
    ASSERT_TRUE(f.DrahtZeigen());
    EXPECT_FALSE(f.turmBild->pixmap().isNull());
    ui.dateien = {ordner / "kern.txt"};
    ASSERT_TRUE(f.DrahtSpeichern());
    EXPECT_TRUE(fs::exists(ordner / "kern.txt"));
    EXPECT_TRUE(ui.gezeigt.empty());
  }
  // The block above has already destroyed the first window, so whatever it stored up to then is in
  // the file.
  ini.speichern();
  // a new window (as after a restart) shows what was used last
  IniDatei wieder(ordner / "SKAVIO.INI");
  Werkstattfenster f(z, ui, wieder);
  EXPECT_TRUE(f.inAbstaenden->isChecked());
  EXPECT_EQ(f.abstand->text(), "150");
  EXPECT_EQ(f.beplankung->text(), "1,5");
  EXPECT_TRUE(f.helling->isChecked());
  EXPECT_EQ(f.feld->value(), 4);
  EXPECT_EQ(f.schnittfuge->text(), "0,8");
}

TEST_F(WerkstattfensterTest, FalscheEingabenZeigenEineMeldungUndSchreibenNichts) {
  IniDatei ini(ordner / "SKAVIO.INI");
  Werkstattfenster f(z, ui, ini);
  const double vorher = f.einstellungen().beplankung;
  f.beplankung->setText("dick");
  EXPECT_FALSE(f.RippenZeigen());
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("Beplankung"), std::string::npos);
  EXPECT_EQ(f.einstellungen().beplankung, vorher);

  // 12 % of 300 mm is 36 mm, half of it 18 mm, so 40 cannot fit.
  f.beplankung->setText("40");  // thicker than half the root section (300 mm, 12 %)
  ui.dateien = {ordner / "rippen.dxf"};
  EXPECT_FALSE(f.RippenSpeichern());
  // The message about "dick" is still in the list, hence back().
  EXPECT_NE(ui.gezeigt.back().text.find("ist zu dick"), std::string::npos);
  EXPECT_FALSE(fs::exists(ordner / "rippen.dxf"));

  f.feld->setValue(1);
  f.turmabstand->setText("300");  // panel 1 is 700 mm long
  ui.dateien = {ordner / "kern.ngc"};
  EXPECT_FALSE(f.DrahtSpeichern());
  EXPECT_NE(ui.gezeigt.back().text.find("kürzer als das Feld"), std::string::npos);
  EXPECT_FALSE(fs::exists(ordner / "kern.ngc"));
}

}  // namespace
}  // namespace skavio::app

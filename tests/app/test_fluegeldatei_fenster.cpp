// "Flügel laden", "Flügel speichern unter" and the calculation behind them, through the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Fensterhilfe.h"
#include "basis/Zahltext.h"

using namespace skavio;
using namespace skavio::app::test;
namespace fs = std::filesystem;

// Drives the main window's load and save actions with scripted dialog answers and compares the
// wing state and the input fields afterwards. The first test saves a default wing and loads it in
// a second, independent window, so equal tables and an equal CA show that the file carries the
// wing. The second test loads a malformed file over an existing wing. The path has to be in
// ui.dateien before trigger(), because the action takes its answer while it runs.
TEST(HauptfensterDatei, SpeichernUndLadenZeigtDenGetrimmtenFluegel) {
  const fs::path ordner = fs::temp_directory_path() / "skavio_fenster_datei";
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  const fs::path datei = ordner / "flieger.flg";

  Fenster w;
  w.neuerFluegel();
  ASSERT_TRUE(w.f->Fluegelspeichernunter1->isEnabled());
  // default wing at 1 degree: flat plate, no twist -> CA = dCA * 1/57.3 > 0, target field shows 1
  EXPECT_EQ(w.f->eingabe().anstellwinkelFeld->text().toStdString(), "1");
  const float ca = KommaZahl(w.f->eingabe().caFeld->text().toStdString());
  EXPECT_GT(ca, 0.05f);
  // 2 pi / 57.3 is about 0.11 for 1 degree; a wing of finite span has to stay under it.
  EXPECT_LT(ca, 6.2832f / 57.3f);  // below the 2-D slope

  w.ui.dateien = {datei};
  w.f->Fluegelspeichernunter1->trigger();
  ASSERT_TRUE(fs::exists(datei));
  EXPECT_TRUE(w.z().gespeichert);
  EXPECT_EQ(w.f->windowTitle().toStdString(), "Skavio_LAZ   " + datei.string());

  Fenster w2;
  w2.ui.dateien = {datei};
  w2.f->Fluegelladen1->trigger();
  EXPECT_TRUE(w2.z().fluegelVorhanden);
  EXPECT_EQ(w2.z().fluegelliste, w.z().fluegelliste);
  EXPECT_EQ(w2.z().klappenliste, w.z().klappenliste);
  EXPECT_EQ(w2.f->eingabe().caFeld->text(), w.f->eingabe().caFeld->text());
  EXPECT_EQ(w2.f->windowTitle().toStdString(), "Skavio_LAZ   " + datei.string());
  fs::remove_all(ordner);
}

TEST(HauptfensterDatei, BeschaedigteDateiLaesstDenFluegelStehen) {
  const fs::path datei = fs::temp_directory_path() / "skavio_kaputt.flg";
  {
    std::ofstream aus(datei);
    aus << "[Tragflaechengeometrie]\r\nAnzahl Zeilen=abc\r\n";
  }
  Fenster w;
  w.neuerFluegel();
  const Zelltabelle vorher = w.z().fluegelliste;
  w.ui.dateien = {datei};
  w.f->Fluegelladen1->trigger();
  EXPECT_FALSE(w.ui.gezeigt.empty());  // the reason was shown
  EXPECT_EQ(w.z().fluegelliste, vorher);
  EXPECT_EQ(w.z().fluegelDatei, "noname.flg");
  fs::remove(datei);
}

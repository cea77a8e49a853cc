// "Datei - Exportieren - AVL / XFLR5" and "Datei - Importieren - XFLR5" through the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "Fensterhilfe.h"
#include "basis/Zahltext.h"

using namespace skavio;
using namespace skavio::app::test;
namespace fs = std::filesystem;

namespace {

struct Ordner {
  fs::path pfad;
  Ordner() {
    std::random_device r;
    pfad = fs::temp_directory_path() / ("skavio_fenster_austausch_" + std::to_string(r()));
    fs::create_directories(pfad);
  }
  ~Ordner() {
    std::error_code ec;
    fs::remove_all(pfad, ec);
  }
};

}  // namespace

TEST(HauptfensterAustausch, ExportUndImportUeberDasMenue) {
  Ordner o;
  Fenster w;
  w.z().profilVerzeichnis = SKAVIO_AIRFOILS;
  EXPECT_FALSE(w.f->AvlExportieren1->isEnabled());  // no wing yet
  w.neuerFluegel();
  ASSERT_TRUE(w.f->AvlExportieren1->isEnabled());
  ASSERT_TRUE(w.f->Xflr5Exportieren1->isEnabled());

  // AVL without the mass file (answer No), the extension added
  w.ui.dateien = {o.pfad / "neu"};
  w.ui.antworten = {KnopfNein};
  w.f->AvlExportieren1->trigger();
  EXPECT_TRUE(fs::exists(o.pfad / "neu.avl"));
  EXPECT_TRUE(fs::exists(o.pfad / "neu_ebene_platte.dat"));
  EXPECT_FALSE(fs::exists(o.pfad / "neu.mass"));

  w.ui.dateien = {o.pfad / "neu.xml"};
  w.f->Xflr5Exportieren1->trigger();
  ASSERT_TRUE(fs::exists(o.pfad / "neu.xml"));

  // a wing with unsaved changes: "No" to the question keeps it
  Fenster::tippe(w.f->eingabe().spannweiteFeld, "3");
  ASSERT_FALSE(w.z().gespeichert);
  const Zelltabelle vorher = w.z().fluegelliste;
  w.ui.antworten = {KnopfNein};
  w.ui.dateien = {o.pfad / "neu.xml"};
  w.f->Xflr5Importieren1->trigger();
  EXPECT_EQ(w.z().fluegelliste, vorher);

  // "Yes": the default wing comes back from the plane file, unsaved, named after it
  w.ui.gezeigt.clear();
  w.ui.antworten = {KnopfJa};
  w.ui.dateien = {o.pfad / "neu.xml"};
  w.f->Xflr5Importieren1->trigger();
  EXPECT_EQ(w.z().knickAnzahl(), 3);
  EXPECT_EQ(w.z().fluegelliste.zelle(0, 3), "0,5");
  EXPECT_EQ(w.z().fluegelliste.zelle(6, 1), "ebene_platte.dat");
  EXPECT_FALSE(w.z().gespeichert);
  EXPECT_EQ(w.z().fluegelDatei, "neu.flg");
  EXPECT_NE(w.f->windowTitle().toStdString().find("neu.flg"), std::string::npos);
  // the flat plate is an airfoil of the folder: nothing missing, nothing to report but the question
  EXPECT_EQ(w.ui.nummern(), std::vector<int>{5});
}

TEST(HauptfensterAustausch, KaputteDateiLaesstDenFluegelStehen) {
  Ordner o;
  Fenster w;
  w.neuerFluegel();
  const Zelltabelle vorher = w.z().fluegelliste;
  std::ofstream(o.pfad / "kaputt.xml")
      << "<explane version=\"1.0\"><Plane><wing><Type>FIN</Type></wing></Plane></explane>";
  w.ui.dateien = {o.pfad / "kaputt.xml"};
  w.f->Xflr5Importieren1->trigger();
  ASSERT_FALSE(w.ui.gezeigt.empty());
  EXPECT_NE(w.ui.gezeigt.back().text.find("Hauptflügel"), std::string::npos) << w.ui.gezeigt.back().text;
  EXPECT_EQ(w.z().fluegelliste, vorher);
  EXPECT_TRUE(w.z().gespeichert);
}

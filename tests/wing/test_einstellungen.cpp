#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "wing/Einstellungen.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

fs::path TempOrdner(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("skavio_einst_" + std::to_string(::getpid())) / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

}  // namespace

TEST(Einstellungen, ErsterStartOhneDatei) {
  fs::path ordner = TempOrdner("erster");
  IniDatei ini(ordner / EinstellungsDateiName);
  Fluegelzustand z;
  z.balkenAlsKreuz = true;
  BalkenAlsKreuzLesen(ini, z);
  KlappenGruppenFarbenLesen(ini, z);
  std::string fluegel = "alt", profil = "alt";
  VerzeichnisseLesen(ini, fluegel, profil);
  EXPECT_FALSE(z.balkenAlsKreuz);
  for (auto farbe : z.klappenGruppenFarben) EXPECT_EQ(farbe, 0xFFFFFFu);
  EXPECT_EQ(fluegel, "");
  EXPECT_EQ(profil, "");

  EinstellungenSchreiben(ini, z, fluegel, profil);
  ini.speichern();
  IniDatei zurueck(ordner / EinstellungsDateiName);
  for (int g = 0; g < 100; ++g)
    EXPECT_EQ(zurueck.leseText("KlappenGruppenFarben", std::to_string(g), "?"), "16777215") << g;
  EXPECT_TRUE(zurueck.hatSchluessel("Verzeichnisse", "Verzeichnis_Fluegeldaten"));
  EXPECT_EQ(zurueck.leseText("Verzeichnisse", "Verzeichnis_Profildaten", "?"), "");
  EXPECT_EQ(zurueck.leseText("Schaltbuttons", "Mackieungsbalken als Kreuz", "?"), "False");
  // the sections come in the order the program writes them
  const auto& z0 = zurueck.zeilen();
  EXPECT_EQ(z0.front(), "[KlappenGruppenFarben]");
  EXPECT_EQ(z0.back(), "Mackieungsbalken als Kreuz=False");
}

TEST(Einstellungen, FarbenInDerFormDerDatei) {
  fs::path ordner = TempOrdner("farben");
  {
    std::ofstream aus(ordner / EinstellungsDateiName, std::ios::binary);
    aus << "[KlappenGruppenFarben]\r\n5=255\r\n6=0xFF\r\n7=65280\r\n8=16711680\r\n9=-1\r\n10=536870911\r\n"
           "11=blau\r\n";
  }
  IniDatei ini(ordner / EinstellungsDateiName);
  Fluegelzustand z;
  KlappenGruppenFarbenLesen(ini, z);
  // red + 256·green + 65536·blue
  EXPECT_EQ(z.klappenGruppenFarben[5], 0xFF0000u);  // red
  EXPECT_EQ(z.klappenGruppenFarben[6], 0xFF0000u);
  EXPECT_EQ(z.klappenGruppenFarben[7], 0x00FF00u);  // green
  EXPECT_EQ(z.klappenGruppenFarben[8], 0x0000FFu);  // blue
  for (int g : {0, 9, 10, 11}) EXPECT_EQ(z.klappenGruppenFarben[static_cast<size_t>(g)], 0xFFFFFFu) << g;

  z.klappenGruppenFarben[3] = 0x123456;  // r 0x12, g 0x34, b 0x56
  EinstellungenSchreiben(ini, z, "/home/a/Flügel", "/home/a/Profile");
  EXPECT_EQ(ini.leseGanzzahl("KlappenGruppenFarben", "3", 0), 0x12 + 256 * 0x34 + 65536 * 0x56);
  EXPECT_EQ(ini.leseText("KlappenGruppenFarben", "6", ""), "0xFF");  // unchanged value keeps its form
  std::string f, p;
  VerzeichnisseLesen(ini, f, p);
  EXPECT_EQ(f, "/home/a/Flügel");
  EXPECT_EQ(p, "/home/a/Profile");
}

TEST(Einstellungen, OrtDerDateien) {
  fs::path programm = TempOrdner("programm");
  fs::path heim = TempOrdner("heim");
  Programmorte o = ProgrammorteBestimmen(programm, heim / ".config", heim / ".local" / "share");
  EXPECT_TRUE(o.portabel);
  EXPECT_EQ(o.einstellungsDatei, programm / "SKAVIO.INI");
  EXPECT_EQ(o.arbeitsVerzeichnis, programm);

  if (::geteuid() != 0) {  // root may write anywhere
    ::chmod(programm.c_str(), 0555);
    o = ProgrammorteBestimmen(programm, heim / ".config", heim / ".local" / "share");
    ::chmod(programm.c_str(), 0755);
    EXPECT_FALSE(o.portabel);
    EXPECT_EQ(o.einstellungsDatei, heim / ".config" / "skavio" / "SKAVIO.INI");
    EXPECT_EQ(o.arbeitsVerzeichnis, heim / ".local" / "share" / "skavio");
    EXPECT_TRUE(fs::is_directory(heim / ".config" / "skavio"));
  }
  o = ProgrammorteBestimmen(programm / "gibt_es_nicht", heim / ".config", heim / ".local" / "share");
  EXPECT_FALSE(o.portabel);
}

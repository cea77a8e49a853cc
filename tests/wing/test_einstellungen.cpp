/*
 * Checks how settings survive from one start to the next, and which folders are picked for
 * settings, data and the user's own files. The settings tests open an IniDatei in an empty folder,
 * let free functions read it into a Fluegelzustand or strings, and write values back through it.
 * Where the file on disk matters, speichern has to run before a second IniDatei opens the same
 * path. The folder tests build small directory trees and compare the returned paths with them.
 * Subfolder names differ between tests, so they share no files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "wing/Einstellungen.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

// The process id in the path keeps parallel runs apart. Removing the folder before creating it
// means leftovers under the same id cannot turn a first start into a later one.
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
  // Starts as the opposite of the default, like the "alt" strings below, so the checks prove that
  // reading a missing file overwrites the old values.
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
  // A second object reads what reached the disk, not what the first one still holds in memory.
  IniDatei zurueck(ordner / EinstellungsDateiName);
  for (int g = 0; g < 100; ++g)
    EXPECT_EQ(zurueck.leseText("KlappenGruppenFarben", std::to_string(g), "?"), "16777215") << g;
  EXPECT_TRUE(zurueck.hatSchluessel("Verzeichnisse", "Verzeichnis_Fluegeldaten"));
  // The fallback "?" tells a key with an empty value from an absent key, which would return "?".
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
  // White stands in for an absent key (0), a negative number (9), one above 0xFFFFFF (10) and text
  // that is no number (11).
  for (int g : {0, 9, 10, 11}) EXPECT_EQ(z.klappenGruppenFarben[static_cast<size_t>(g)], 0xFFFFFFu) << g;

  z.klappenGruppenFarben[3] = 0x123456;  // r 0x12, g 0x34, b 0x56
  EinstellungenSchreiben(ini, z, "/home/a/Flügel", "/home/a/Profile");
  // The file has red in the lowest byte, memory has it in the highest: 0x123456 becomes 18 + 13312
  // + 5636096 = 5649426.
  EXPECT_EQ(ini.leseGanzzahl("KlappenGruppenFarben", "3", 0), 0x12 + 256 * 0x34 + 65536 * 0x56);
  // Entry 6 was read as red, which is 255 again when written, so the number is the same and the
  // hexadecimal text may stay.
  EXPECT_EQ(ini.leseText("KlappenGruppenFarben", "6", ""), "0xFF");  // unchanged value keeps its form
  std::string f, p;
  VerzeichnisseLesen(ini, f, p);
  EXPECT_EQ(f, "/home/a/Flügel");
  EXPECT_EQ(p, "/home/a/Profile");
}

TEST(Einstellungen, OrtDerDateien) {
  fs::path programm = TempOrdner("programm");
  fs::path heim = TempOrdner("heim");
  // A program folder that can be written to holds both the settings and the work files, and the
  // home paths are ignored.
  Programmorte o = ProgrammorteBestimmen(programm, heim / ".config", heim / ".local" / "share");
  EXPECT_TRUE(o.portabel);
  EXPECT_EQ(o.einstellungsDatei, programm / "SKAVIO.INI");
  EXPECT_EQ(o.arbeitsVerzeichnis, programm);

  if (::geteuid() != 0) {  // root may write anywhere
    ::chmod(programm.c_str(), 0555);
    // With write permission gone the home folders take over. The mode is restored before the
    // checks, so a failing one cannot leave the folder locked.
    o = ProgrammorteBestimmen(programm, heim / ".config", heim / ".local" / "share");
    ::chmod(programm.c_str(), 0755);
    EXPECT_FALSE(o.portabel);
    EXPECT_EQ(o.einstellungsDatei, heim / ".config" / "skavio" / "SKAVIO.INI");
    EXPECT_EQ(o.arbeitsVerzeichnis, heim / ".local" / "share" / "skavio");
    // heim started empty, so the call itself must have created this folder and its parent.
    EXPECT_TRUE(fs::is_directory(heim / ".config" / "skavio"));
  }
  o = ProgrammorteBestimmen(programm / "gibt_es_nicht", heim / ".config", heim / ".local" / "share");
  EXPECT_FALSE(o.portabel);
}

TEST(Einstellungen, DatenEinerInstallation) {
  // <prefix>/bin/skavio with its data in <prefix>/share/skavio, as "cmake --install" lays it out.
  const fs::path prefix = TempOrdner("prefix");
  fs::create_directories(prefix / "bin");
  const fs::path daten = prefix / "share" / "skavio";
  for (const char* d : {"HTML_Hilfe", "Profile", "Beispiele"}) fs::create_directories(daten / d);
  std::ofstream(daten / "Profile" / "naca0012.dat") << "NACA 0012\n1 0\n0 0\n1 0\n";
  std::ofstream(daten / "Beispiele" / "Nurfluegel.flg") << "[Tragflaechengeometrie]\n";
  EXPECT_EQ(Datenverzeichnis(prefix / "bin"), daten);
  EXPECT_TRUE(Installiert(prefix / "bin"));

  // A build tree or portable copy has the data beside the program: that folder is used.
  const fs::path portabel = TempOrdner("portabel");
  fs::create_directories(portabel / "HTML_Hilfe");
  EXPECT_EQ(Datenverzeichnis(portabel), portabel);
  EXPECT_FALSE(Installiert(portabel));
  // Elsewhere the folder fixed at build time, when it holds the data.
  const fs::path woanders = TempOrdner("woanders");
  EXPECT_EQ(Datenverzeichnis(woanders, daten), daten);
  // When the second folder lacks the data too, the program's own folder is the answer.
  EXPECT_EQ(Datenverzeichnis(woanders, woanders / "nichts"), woanders);

  // The user's folders get copies; what the user already has stays untouched.
  const fs::path arbeit = TempOrdner("arbeit");
  fs::create_directories(arbeit / "Profile");
  // Same name as the installed airfoil but other content, so an overwriting copy would show in the
  // first line.
  std::ofstream(arbeit / "Profile" / "naca0012.dat") << "meins\n";
  const Benutzerordner b = BenutzerordnerEinrichten(daten, arbeit);
  EXPECT_EQ(b.profile, arbeit / "Profile");
  EXPECT_EQ(b.fluegel, arbeit / "Beispiele");
  EXPECT_TRUE(fs::exists(arbeit / "Beispiele" / "Nurfluegel.flg"));
  std::ifstream f(arbeit / "Profile" / "naca0012.dat");
  std::string zeile;
  std::getline(f, zeile);
  EXPECT_EQ(zeile, "meins");
}

TEST(Einstellungen, ZuletztGeoeffnet) {
  const fs::path ordner = TempOrdner("zuletzt");
  std::vector<fs::path> liste;
  for (int i = 1; i <= 10; ++i)
    liste = ZuletztGeoeffnetVorne(liste, ordner / ("f" + std::to_string(i) + ".flg"));
  // Eight entries are kept: after f1 to f10 the two oldest, f1 and f2, have dropped out. None of
  // these files exists on disk, so the list does not depend on that.
  ASSERT_EQ(liste.size(), 8u);
  EXPECT_EQ(liste.front(), ordner / "f10.flg");
  EXPECT_EQ(liste.back(), ordner / "f3.flg");
  // Opening a file again moves it to the top instead of adding it twice; "a/../x" is the same file.
  liste = ZuletztGeoeffnetVorne(liste, ordner / "unter" / ".." / "f5.flg");
  ASSERT_EQ(liste.size(), 8u);
  EXPECT_EQ(liste.front(), ordner / "f5.flg");
  EXPECT_EQ(std::count(liste.begin(), liste.end(), ordner / "f5.flg"), 1);

  // The list survives the settings file being written and read again (the next start).
  {
    IniDatei ini(ordner / EinstellungsDateiName);
    ZuletztGeoeffnetSchreiben(ini, liste);
    ini.speichern();
  }
  IniDatei wieder(ordner / EinstellungsDateiName);
  EXPECT_EQ(ZuletztGeoeffnetLesen(wieder), liste);
  // Writing one entry over eight must also clear the seven old ones, or they would come back on
  // reading.
  ZuletztGeoeffnetSchreiben(wieder, {ordner / "nur.flg"});
  EXPECT_EQ(ZuletztGeoeffnetLesen(wieder), std::vector<fs::path>{ordner / "nur.flg"});
}

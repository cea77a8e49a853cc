/*
 * Checks IniDatei by writing small files byte for byte, opening them and comparing the values
 * read, the lines held in memory or the file saved afterwards. Reading falls back to the caller's
 * default wherever a value is missing or malformed. Writing changes the lines in memory and sets
 * geaendert only if a value really differs; the file itself follows on speichern, or when oeffnen
 * is called with changes pending. Sections and keys are matched without regard to case, and lines
 * that are not addressed have to survive unchanged.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "basis/IniDatei.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side apart. Tests within one process share
// the folder, so each needs a file name of its own.
fs::path TempDatei(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("skavio_ini_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d / name;
}

// Binary mode, so that CR LF and LF can be told apart in the comparisons.
std::string Inhalt(const fs::path& p) {
  std::ifstream ein(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), {});
}

// The stream is closed on return, so an IniDatei opened next sees the complete content.
void Schreibe(const fs::path& p, const std::string& s) {
  std::ofstream aus(p, std::ios::binary);
  aus << s;
}

}  // namespace

TEST(IniDatei, LiestWerteMitVorgaben) {
  fs::path p = TempDatei("lesen.ini");
  Schreibe(p,
           "; Kommentar\r\n"
           "[Schaltbuttons]\r\n"
           "Mackieungsbalken als Kreuz = True\r\n"
           "[klappengruppenfarben]\r\n"
           "5=255\r\n"
           "6=0xFF\r\n"
           "7=0X00ff00\r\n"
           "8=-12\r\n"
           "9=12abc\r\n"
           "10=\r\n"
           "11=99999999999999999999\r\n"
           "12=0x\r\n"
           "[Verzeichnisse]\r\n"
           "Verzeichnis_Fluegeldaten=C:\\Flügel\\neu; mit Semikolon, Komma\r\n");
  IniDatei ini(p);
  EXPECT_TRUE(ini.leseWahrheitswert("Schaltbuttons", "Mackieungsbalken als Kreuz", false));
  // Same entry as above in different case: section and key both have to match regardless of it.
  EXPECT_TRUE(ini.leseWahrheitswert("SCHALTBUTTONS", "mackieungsbalken als kreuz", false));
  struct Fall {
    const char* schluessel;
    long long wert;
  };
  // 77 occurs nowhere in the file, so it can only be the default. It is expected for trailing
  // letters (12abc), an empty value, a number too large for long long, "0x" without digits and the
  // missing key 13. Hex is accepted with x or X: 0X00ff00 gives 65280.
  for (const Fall& f : {Fall{"5", 255}, Fall{"6", 255}, Fall{"7", 0xFF00}, Fall{"8", -12}, Fall{"9", 77},
                        Fall{"10", 77}, Fall{"11", 77}, Fall{"12", 77}, Fall{"13", 77}})
    EXPECT_EQ(ini.leseGanzzahl("KlappenGruppenFarben", f.schluessel, 77), f.wert) << f.schluessel;
  // A semicolon starts a comment only at the beginning of a line, not within a value, and
  // backslashes are taken literally.
  EXPECT_EQ(ini.leseText("Verzeichnisse", "Verzeichnis_Fluegeldaten", ""),
            "C:\\Flügel\\neu; mit Semikolon, Komma");
  EXPECT_EQ(ini.leseText("Verzeichnisse", "Verzeichnis_Profildaten", "leer"), "leer");
  EXPECT_EQ(ini.leseText("Fehlt", "x", "v"), "v");
  // Neither reading nor falling back to a default counts as a change.
  EXPECT_FALSE(ini.geaendert());
}

TEST(IniDatei, WahrheitswerteNurTrueUndFalse) {
  fs::path p = TempDatei("bool.ini");
  Schreibe(p, "[S]\na=False\nb=1\nc=ja\nd=true\ne=FALSE\n");
  IniDatei ini(p);
  EXPECT_FALSE(ini.leseWahrheitswert("S", "a", true));
  // Asked with both defaults: the answer follows the default, so "1" counts as unreadable and not
  // as true.
  EXPECT_TRUE(ini.leseWahrheitswert("S", "b", true));
  EXPECT_FALSE(ini.leseWahrheitswert("S", "b", false));
  EXPECT_TRUE(ini.leseWahrheitswert("S", "c", true));
  EXPECT_TRUE(ini.leseWahrheitswert("S", "d", false));
  EXPECT_FALSE(ini.leseWahrheitswert("S", "e", true));
  EXPECT_FALSE(ini.leseWahrheitswert("S", "fehlt", false));
}

TEST(IniDatei, SchreibenBehaeltAllesAndere) {
  fs::path p = TempDatei("behalten.ini");
  const std::string vorher =
      "; von Hand angelegt\r\n"
      "[Eigenes]\r\n"
      "Taste mit Blank = C:\\Temp\\neu\r\n"
      "Faktor=1,5\r\n"
      "\r\n"
      "[Schaltbuttons]\r\n"
      "  Mackieungsbalken als Kreuz=False\r\n"
      "# Kommentar am Ende des Abschnitts\r\n"
      "\r\n"
      "[KlappenGruppenFarben]\r\n"
      "0=0xFF\r\n";
  Schreibe(p, vorher);
  IniDatei ini(p);
  // Only the value is replaced; the indentation and spelling of the key in the file stay.
  ini.schreibeWahrheitswert("Schaltbuttons", "Mackieungsbalken als Kreuz", true);
  ini.schreibeGanzzahl("KlappenGruppenFarben", "0", 255);  // same value, written as hex: kept
  ini.schreibeGanzzahl("KlappenGruppenFarben", "1", 16777215);
  // CR and LF each become a blank, hence two between a and b; otherwise the value would spill onto
  // a line of its own. The new key goes after the section's last key, ahead of its closing
  // comment.
  ini.schreibeText("Schaltbuttons", "Neu", "a\r\nb");
  // The section does not exist yet, so it is appended at the end of the file after a blank line.
  ini.schreibeText("Verzeichnisse", "Verzeichnis_Profildaten", "");
  ini.speichern();
  EXPECT_EQ(Inhalt(p),
            "; von Hand angelegt\r\n"
            "[Eigenes]\r\n"
            "Taste mit Blank = C:\\Temp\\neu\r\n"
            "Faktor=1,5\r\n"
            "\r\n"
            "[Schaltbuttons]\r\n"
            "  Mackieungsbalken als Kreuz=True\r\n"
            "Neu=a  b\r\n"
            "# Kommentar am Ende des Abschnitts\r\n"
            "\r\n"
            "[KlappenGruppenFarben]\r\n"
            "0=0xFF\r\n"
            "1=16777215\r\n"
            "\r\n"
            "[Verzeichnisse]\r\n"
            "Verzeichnis_Profildaten=\r\n");
  EXPECT_FALSE(ini.geaendert());
}

TEST(IniDatei, UnveraendertWirdNichtGeschrieben) {
  fs::path p = TempDatei("gleich.ini");
  Schreibe(p, "[A]\nx=1\n");
  auto zeit = fs::last_write_time(p);
  {
    IniDatei ini(p);
    // The same value set as number and as text: both are recognised as no change, so speichern
    // leaves the content, its LF line ends and the time stamp alone.
    ini.schreibeGanzzahl("A", "x", 1);
    ini.schreibeText("A", "x", "1");
    EXPECT_FALSE(ini.geaendert());
    ini.speichern();
  }
  EXPECT_EQ(Inhalt(p), "[A]\nx=1\n");
  EXPECT_EQ(fs::last_write_time(p), zeit);
}

TEST(IniDatei, FehlendeDateiWirdBeimSpeichernAngelegt) {
  fs::path p = TempDatei("neu.ini");
  fs::remove(p);
  IniDatei ini(p);
  EXPECT_EQ(ini.leseGanzzahl("A", "x", 3), 3);
  EXPECT_FALSE(fs::exists(p));
  ini.schreibeGanzzahl("A", "x", 4);
  EXPECT_FALSE(fs::exists(p));  // only on speichern
  ini.speichern();
  // A new file gets CR LF and no blank line before its first section.
  EXPECT_EQ(Inhalt(p), "[A]\r\nx=4\r\n");
  // opening another file first writes what is pending
  ini.schreibeGanzzahl("A", "x", 5);
  // Opens the same path again: reading 5 and not 4 shows that the pending value was written rather
  // than dropped.
  ini.oeffnen(p);
  EXPECT_EQ(ini.leseGanzzahl("A", "x", 0), 5);
}

TEST(IniDatei, NurDerErsteAbschnittGleichenNamensZaehlt) {
  fs::path p = TempDatei("doppelt.ini");
  Schreibe(p, "[A]\nx=1\n[B]\ny=2\n[A]\nx=3\nz=4\n");
  IniDatei ini(p);
  EXPECT_EQ(ini.leseGanzzahl("A", "x", 0), 1);
  // z exists only in the second [A]. The default 0 shows that sections of the same name are not
  // merged.
  EXPECT_EQ(ini.leseGanzzahl("A", "z", 0), 0);
  EXPECT_EQ(ini.leseGanzzahl("B", "y", 0), 2);
}

// Keys added to a section in front of others move those sections down; every value is found again
// where it stands, before and after writing, and the first section of a name keeps the new keys.
TEST(IniDatei, NeueSchluesselVerschiebenDieFolgendenAbschnitte) {
  fs::path p = TempDatei("wachsend.ini");
  Schreibe(p, "[A]\na=1\n\n; Kommentar\n[b]\nY=2\n[A]\nq=9\n");
  IniDatei ini(p);
  // The section is addressed as "a" but stands as [A]. The 50 keys go in after a=1 and before the
  // blank line, pushing [b] and the second [A] down by 50 lines.
  for (int i = 0; i < 50; ++i) ini.schreibeGanzzahl("a", "k" + std::to_string(i), i);
  ini.schreibeText("C", "c", "3");
  ini.schreibeText("B", "neu", "4");
  ini.schreibeGanzzahl("A", "k7", 70);
  const auto pruefe = [](const IniDatei& d) {
    EXPECT_EQ(d.leseGanzzahl("A", "a", 0), 1);
    EXPECT_EQ(d.leseGanzzahl("A", "K49", 0), 49);
    EXPECT_EQ(d.leseGanzzahl("A", "k7", 0), 70);
    // q belongs to the second [A] and must stay invisible after the shift.
    EXPECT_EQ(d.leseGanzzahl("A", "q", 0), 0);
    EXPECT_EQ(d.leseGanzzahl("B", "y", 0), 2);
    EXPECT_EQ(d.leseGanzzahl("B", "neu", 0), 4);
    EXPECT_EQ(d.leseGanzzahl("c", "C", 0), 3);
  };
  pruefe(ini);
  // [A], a=1, 50 new keys and the blank line make 53 lines, so index 52 is valid below; k49 stands
  // at 2 + 49 = 51.
  ASSERT_GE(ini.zeilen().size(), 53u);
  EXPECT_EQ(ini.zeilen()[1], "a=1");
  EXPECT_EQ(ini.zeilen()[2], "k0=0");
  EXPECT_EQ(ini.zeilen()[51], "k49=49");
  EXPECT_EQ(ini.zeilen()[52], "");
  ini.speichern();
  // A fresh object reads from disk, so the same checks now cover the saved file.
  pruefe(IniDatei(p));
}

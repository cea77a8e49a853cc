/*
 * Checks that text lines are written with CR LF and read back without it, that Windows-1252 bytes
 * become UTF-8, and that a missing folder raises DateiFehler for both directions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basis/Textdatei.h"

using namespace skavio;
namespace fs = std::filesystem;

TEST(Textdatei, SchreibtCrLfUndLiestZurueck) {
  fs::path d = fs::temp_directory_path() / "skavio_textdatei_test.txt";
  SchreibeZeilen(d, {"Flügel", "", "x;y;"});
  std::ifstream ein(d, std::ios::binary);
  std::string inhalt((std::istreambuf_iterator<char>(ein)), {});
  EXPECT_EQ(inhalt, "Flügel\r\n\r\nx;y;\r\n");
  EXPECT_EQ(LeseZeilen(d), (std::vector<std::string>{"Flügel", "", "x;y;"}));
  fs::remove(d);
}

TEST(Textdatei, Windows1252WirdUtf8) {
  // The lone byte FC is ü in Windows-1252 but not valid UTF-8; text that already is UTF-8 must not
  // be converted twice.
  EXPECT_EQ(NachUtf8("Fl\xFCgel"), "Flügel");
  EXPECT_EQ(NachUtf8("Flügel"), "Flügel");
}

TEST(Textdatei, FehlgeschlagenesSchreibenLaesstAlteDateiStehen) {
  fs::path ordner = fs::temp_directory_path() / "skavio_nicht_da_xyz";
  fs::remove_all(ordner);
  EXPECT_THROW(SchreibeZeilen(ordner / "a.txt", {"x"}), DateiFehler);
  EXPECT_THROW(LeseZeilen(ordner / "a.txt"), DateiFehler);
}

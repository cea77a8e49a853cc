/*
 * Checks the conversions between numbers and texts with a decimal comma, and the table of program
 * messages. KommaText rounds to four places for display, while GleitText keeps enough digits for
 * KommaZahl to read the same float back. Input that is not entirely a number must raise
 * KonvertierungsFehler and not give a partial value.
 */
#include <gtest/gtest.h>

#include "basis/Meldungen.h"
#include "basis/Zahltext.h"

using namespace skavio;

TEST(KommaText, RundetAufVierStellenHalbZuGerade) {
  struct Fall {
    float x;
    const char* text;
  };
  // 0.00005: the product is 0.5 in single precision, a tie that goes to the even 0
  // clang-format off
  const Fall faelle[] = {
      {0.5f, "0,5"},        {2.0f, "2"},          {140.0f, "140"},      {0.0f, "0"},
      {1.23456f, "1,2346"}, {-0.00004f, "0"},     {0.00005f, "0"},      {12.5f, "12,5"},
      {0.00015f, "0,0002"}, {0.00025f, "0,0002"}, {-3.14159f, "-3,1416"}, {0.00004f, "0"},
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(KommaText(f.x), f.text) << f.x;
}

TEST(KommaText, GenauEineHalbeWirdZurGeradenZahl) {
  // 0.00025 * 10000 = 2.5 exactly in float? 2.5 is representable; the product of the float
  // nearest 0.00025 times 10000 rounds to 2.5 in single precision -> 2 (even).
  EXPECT_EQ(RundeAufStellen(2.5f, 0), 2.0f);
  EXPECT_EQ(RundeAufStellen(3.5f, 0), 4.0f);
  // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13, and the even last digit
  // wins.
  EXPECT_EQ(RundeAufStellen(0.125f, 2), 0.12f);
}

TEST(GleitText, KuerzesteRundreise) {
  EXPECT_EQ(GleitText(0.2f), "0,2");
  EXPECT_EQ(GleitText(-0.5f), "-0,5");
  EXPECT_EQ(GleitText(75.0f), "75");
  EXPECT_EQ(GleitText(0.99726f), "0,99726");
  // The values include one without a finite binary form, a large one and very small ones; the
  // comparison is exact, so a single lost digit that changes the float fails.
  for (float x : {0.1f, 1.0f / 3.0f, 123456.7f, -0.0001234f, 3.0e-7f})
    EXPECT_EQ(KommaZahl(GleitText(x)), x) << GleitText(x);
}

TEST(KommaZahl, PunktUndKommaGleich) {
  EXPECT_EQ(KommaZahl("1.25"), KommaZahl("1,25"));
  EXPECT_EQ(KommaZahl("1,25"), 1.25f);
  EXPECT_EQ(KommaZahl(" -0,5 "), -0.5f);
  EXPECT_EQ(KommaZahl("1e3"), 1000.0f);
  EXPECT_EQ(KommaZahl("+7"), 7.0f);
}

TEST(KommaZahl, KeineZahlIstEinFehler) {
  // Several of these would pass a plain strtof: it accepts nan, inf and 0x10, reads 12x as 12 and
  // turns 1e999 into infinity.
  for (const char* t : {"", "  ", "abc", "1,2,3", "12x", "nan", "inf", "-", ",", "1e999", "0x10"})
    EXPECT_THROW(KommaZahl(t), KonvertierungsFehler) << '"' << t << '"';
}

TEST(GanzZahl, NurGanzeZahlen) {
  EXPECT_EQ(GanzZahl("31"), 31);
  // 3,5 is a valid number for KommaZahl, but here it is refused and not cut to 3.
  EXPECT_THROW(GanzZahl("3,5"), KonvertierungsFehler);
  EXPECT_THROW(GanzZahl(""), KonvertierungsFehler);
}

TEST(Meldung, TabelleVollstaendig) {
  for (int n = 1; n <= 48; ++n) ASSERT_NE(MeldungText(n), nullptr) << n;
  // The numbers start at 1, and both neighbours of the range give a null pointer, so a caller with
  // an unchecked number has to test the result before using it.
  EXPECT_EQ(MeldungText(0), nullptr);
  EXPECT_EQ(MeldungText(49), nullptr);
  EXPECT_STREQ(MeldungText(33)->text,
               "Falscheingabe: Bitte nur ungerade Zahlen zwischen 3 und 127 eingeben !");
  EXPECT_STREQ(
      MeldungText(4)->text,
      "Achtung Bereichsüberschreitung.\rBitte nur Werte größer -89 Grad und kleiner 89 Grad eingeben.");
  EXPECT_EQ(MeldungText(12)->art, MeldungsArt::Warnung);
  EXPECT_EQ(MeldungText(5)->knoepfe, Knoepfe::SpeichernVerwerfenAbbrechen);
  EXPECT_EQ(MeldungText(6)->knoepfe, Knoepfe::SpeichernVerwerfenAbbrechen);
  EXPECT_EQ(MeldungText(13)->knoepfe, Knoepfe::JaNein);
  EXPECT_EQ(MeldungText(7)->knoepfe, Knoepfe::Ok);
}

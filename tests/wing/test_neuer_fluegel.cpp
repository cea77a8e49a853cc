/*
 * Checks that a default wing is filled into an empty state, that replacing unsaved work depends on
 * the user's answer, and that the cell table sorts and inserts rows. Cells are addressed by column
 * first, then row, with headings in row 0 and data from row 1. A SkriptInteraktion plays the user,
 * supplying queued answers and recording the messages shown.
 */
#include <gtest/gtest.h>

#include "basis/Zahltext.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;

TEST(NeuerFluegel, FuelltDieTabellenMitDemStandardfluegel) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  ASSERT_TRUE(NeuerFluegel(z, ui));
  EXPECT_TRUE(ui.gezeigt.empty());
  const auto& fl = z.fluegelliste;
  ASSERT_EQ(fl.zeilenzahl(), 4);
  EXPECT_EQ(fl.zelle(0, 0), "y in m");
  EXPECT_EQ(fl.zelle(4, 0), "Sehnenw. in °");
  // Columns 9 to 69 hold 61 abscissas, from 1 at k = 0 to 0 at k = 30 (column 39) and back to 1.
  EXPECT_EQ(fl.zelle(9, 0), "1");
  EXPECT_EQ(fl.zelle(39, 0), "0");
  EXPECT_EQ(fl.zelle(69, 0), "1");
  // x/c = (1 + cos 6k°)/2 rounded to 5 decimals: k = 1 -> 0,99726; k = 15 -> 0,5
  EXPECT_EQ(fl.zelle(10, 0), "0,99726");
  EXPECT_EQ(fl.zelle(24, 0), "0,5");
  EXPECT_EQ(fl.zelle(0, 1), "-0,5");
  EXPECT_EQ(fl.zelle(0, 2), "0");
  EXPECT_EQ(fl.zelle(0, 3), "0,5");
  // Column 0, the span position, is left out because the three stations differ only there.
  for (int c = 1; c < 70; ++c) {
    EXPECT_EQ(fl.zelle(c, 1), fl.zelle(c, 2)) << c;
    EXPECT_EQ(fl.zelle(c, 2), fl.zelle(c, 3)) << c;
  }
  EXPECT_EQ(fl.zelle(3, 1), "0,2");
  EXPECT_EQ(fl.zelle(5, 1), "75");
  EXPECT_EQ(fl.zelle(6, 1), "ebene_platte.dat");
  EXPECT_EQ(fl.zelle(20, 1), "0,01445");                   // upper surface k = 11
  // Columns 9 + k and 69 - k share an abscissa, so 20 pairs with 58.
  EXPECT_EQ(fl.zelle(69 - 11, 1), "-" + fl.zelle(20, 1));  // lower surface mirrors the upper

  const auto& kl = z.klappenliste;
  ASSERT_EQ(kl.zeilenzahl(), 3);
  EXPECT_EQ(kl.zeile(0), (std::vector<std::string>{"Nr.", "y-L in m", "t-L in %", "y-R in m", "t-R in %",
                                                   "Nr. Gruppe", "Beta in Grad"}));
  EXPECT_EQ(kl.zeile(1), (std::vector<std::string>{"1", "-0,5", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(kl.zeile(2), (std::vector<std::string>{"2", "0", "0", "0,5", "0", "0", "0"}));

  EXPECT_TRUE(z.fluegelVorhanden);
  EXPECT_TRUE(z.gespeichert);
  EXPECT_EQ(z.fluegelDatei, "noname.flg");
  EXPECT_EQ(z.Wirbelzahl, 31);
  EXPECT_EQ(z.anstellwinkel, 1.0f);
  EXPECT_EQ(z.masse, 1.0f);
  EXPECT_EQ(z.spannBedingung, 5);
  EXPECT_EQ(z.loeschBedingung, 2);
  EXPECT_TRUE(z.anzeige[1]);
}

TEST(NeuerFluegel, FragtBeiUngespeichertenAenderungen) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  z.fluegelliste.setzeZelle(3, 2, "0,3");
  z.gespeichert = false;
  z.anzeige[7] = true;

  // Declining keeps both the edited cell and the unsaved mark; only the later KnopfJa brings the
  // default wing back.
  ui.antworten = {KnopfNein};
  EXPECT_FALSE(NeuerFluegel(z, ui));
  EXPECT_EQ(ui.nummern(), std::vector<int>{5});
  EXPECT_EQ(z.fluegelliste.zelle(3, 2), "0,3");
  EXPECT_FALSE(z.gespeichert);

  ui.antworten = {KnopfJa};
  EXPECT_TRUE(NeuerFluegel(z, ui));
  EXPECT_EQ(z.fluegelliste.zelle(3, 2), "0,2");
  EXPECT_FALSE(z.anzeige[7]);
}

TEST(Zelltabelle, EinfuegenUndSortieren) {
  Zelltabelle t(2, 1);
  t.setzeZelle(0, 0, "Kopf");
  t.setzeZeilenzahl(4);
  // As text, "0,5" would sort before "0.25", since a comma ranks before a point; the expected
  // order needs both separators read as decimal marks.
  t.setzeZelle(0, 1, "0,5");
  t.setzeZelle(0, 2, "-1");
  t.setzeZelle(0, 3, "0.25");
  t.setzeZelle(1, 2, "b");
  t.sortiereZeilen(1, 3, 0);
  EXPECT_EQ(t.zelle(0, 0), "Kopf");
  EXPECT_EQ(t.zelle(0, 1), "-1");
  EXPECT_EQ(t.zelle(1, 1), "b");
  EXPECT_EQ(t.zelle(0, 2), "0.25");
  EXPECT_EQ(t.zelle(0, 3), "0,5");
  t.zeileEinfuegen(2);
  EXPECT_EQ(t.zeilenzahl(), 5);
  EXPECT_EQ(t.zelle(0, 2), "");
  EXPECT_EQ(t.zelle(0, 3), "0.25");
  EXPECT_EQ(t.zelle(5, 5), "");  // outside reads empty
}

// A column outside the table sorts nothing (it used to index past the row).
TEST(Zelltabelle, SortierenNachFehlenderSpalteLaesstDieOrdnung) {
  Zelltabelle t(2, 4);
  // The cells run 3, 2, 1, so a sort that did happen would show.
  for (int r = 1; r <= 3; ++r) t.setzeZelle(0, r, std::to_string(4 - r));
  const Zelltabelle vorher = t;
  for (int spalte : {-1, 2, 1000}) {
    t.sortiereZeilen(1, 3, spalte);
    EXPECT_EQ(t, vorher) << spalte;
  }
  t.sortiereZeilen(1, 3, 0);
  EXPECT_EQ(t.zelle(0, 1), "1");
}

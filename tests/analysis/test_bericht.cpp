// The text report "Berechnete Werte": number formats and the lines of every entry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/Bericht.h"
#include "bericht_beispiel.h"

using namespace skavio;

namespace {

// Checks how a calculated wing result becomes the text report, using the fixed sample from
// BeispielErgebnis, so no wing is calculated here. The number formats are tested first, since the
// lines of the report contain their output. The layout tests then take their own copy of the
// sample, change a few values, choose entries and pass both to Berichtsaufbau, which returns one
// string per line. Text joins those lines for comparison with a whole expected report, while other
// tests pick out lines by index and so depend on the fixed five-line frame around the entries.
std::string Text(const std::vector<std::string>& zeilen) {
  std::string t;
  for (const auto& z : zeilen) t += z + "\n";
  return t;
}

// Builds a selection from entry numbers counted from 0. The empty braces clear every flag first,
// so an entry that is not named stays off. Only flags are stored, so order and duplicates in the
// list make no difference: Nur({12, 13, 14, 15}) switches on those four and nothing else.
Berichtsauswahl Nur(std::initializer_list<int> eintraege) {
  Berichtsauswahl a{};
  for (int i : eintraege) a[static_cast<size_t>(i)] = true;
  return a;
}

}  // namespace

// The formatters run while the table is being built; the loop afterwards only compares strings.
// Every expected text uses the decimal comma.
TEST(BerichtFormate, VierDreiZweiStellenUndFuenfStellenVorrundung) {
  // The text is held as a std::string so that each case owns its result; name only labels a
  // failure.
  struct Fall {
    const char* name;
    std::string text;
    const char* erwartet;
  };
  // Two cases worked through: -0,00016 is -1,6 units of the fourth decimal, which rounds to -2 and
  // prints -0,0002. For F3, 12,34567 is 12345,67 thousandths, which becomes 12346 and prints
  // 12,346.
  const Fall faelle[] = {
      // F4: shortest form, no trailing zeros
      {"0,5", F4(0.5f), "0,5"},
      {"2", F4(2.0f), "2"},
      {"140", F4(140.0f), "140"},
      // below half of the fourth decimal: 0 (also from below zero, never "-0")
      {"0,00004", F4(0.00004f), "0"},
      {"-0,00004", F4(-0.00004f), "0"},
      // more than four decimals: exactly four, the last rounded
      {"1,23456", F4(1.23456f), "1,2346"},
      {"-0,00016", F4(-0.00016f), "-0,0002"},
      // F3 and F2 round first, then print as F4
      {"F3 1,23456", F3(1.23456f), "1,235"},
      {"F3 12,34567", F3(12.34567f), "12,346"},
      {"F2 -5,678", F2(-5.678f), "-5,68"},
      {"F2 2,1372", F2(2.1372f), "2,14"},
      // 0,12354999 to five decimals is 0,12355, whose half at the fourth goes to the even 6;
      // printed directly with four decimals it stays 0,1235
      {"F4R5 0,12354999", F4R5(0.12354999f), "0,1236"},
      {"F4 0,12354999", F4(0.12354999f), "0,1235"},
      {"F4R5 -0,0001", F4R5(-0.0001f), "-0,0001"},
      {"F4R5 0,00004", F4R5(0.00004f), "0"},
      // a value that could not be formed has no text
      {"NaN", F4(std::numeric_limits<float>::quiet_NaN()), ""},
      {"inf", F3(std::numeric_limits<float>::infinity()), ""},
  };
  // EXPECT rather than ASSERT lets the loop go on, so one run shows every format that has changed.
  for (const auto& f : faelle) EXPECT_EQ(f.text, f.erwartet) << f.name;
}

// The position in the list is the entry number that selections use, so inserting or moving an
// entry changes what existing selections mean.
TEST(Berichtsaufbau, CheckListeHatSechzehnEintraegeUndStartetMitEintragNull) {
  EXPECT_EQ(BerichtsEintraege.size(), 16u);
  // EXPECT_STREQ compares characters, not pointers. The double space here and the trailing space
  // of entry 13 are part of the text.
  EXPECT_STREQ(BerichtsEintraege[2], "Zikulation  gamma[v]");
  EXPECT_STREQ(BerichtsEintraege[13], "Profilwiderstände  cwp[v] ");
  // The next test passes StandardAuswahl() and expects the coefficient block alone, which holds
  // only while the default is entry 0.
  EXPECT_EQ(StandardAuswahl(), Nur({0}));
}

// Only entry 0: name line, the coefficient block, the two "Info Normierung" lines, four empty lines
// at the end. Every number worked out by hand from the values of BeispielErgebnis:
// XN 0,0512345 -> 0,0512; SM -5,678 to 2 decimals -> -5,68; A0 -1,23456 to 3 -> -1,235;
// dCA 4,123456 to 5 -> 4,12346, to 4 -> 4,1235; Güte 0,987654 -> 0,9877; CL -0,0001 stays;
// CNI 0,00004 -> 0; v 12,34567 to 3 -> 12,346.
TEST(Berichtsaufbau, NurBeiwerteGanzerText) {
  auto e = test::BeispielErgebnis();
  // The wing loading appears twice in different units: 5 kg / m^2 is 5000 g on 100 dm^2, hence 50
  // g / dm^2. The space after "b! " belongs to the line.
  const std::string erwartet =
      "Name des Flügels = flieger.flg\n"
      "\n"
      "Flächeninhalt (F) = 0,2 m^2\n"
      "Flächenbelastung = 5 kg / m^2  = 50 g / dm^2\n"
      "Streckung (^) = 5\n"
      "Bezugsflügeltiefe (lu) = 0,2 m\n"
      "aktuelle Luftdichte (p) = 1,225 kg / m^3 in 0 m Höhe\n"
      "\n"
      "Rücklage des Geometrischen Neutralpunktes (XC) = 0,05 m\n"
      "Rücklage des Elliptischen Neutralpunktes (XE) = 0,05 m\n"
      "Rücklage des Aerodynamischen Neutralpunktes (XN) = 0,0512 m\n"
      "Rücklage des Druckpunktes=Schwerpunkt (XD) = 0,04 m\n"
      "Stabilitätsmaß (SM) = -5,68 %\n"
      "\n"
      "Nullauftriebswinkel des gesamten Flügels (A0) = -1,235 Grad\n"
      "Nullmomentbeiwert des gesamten Flügels (CM0) = 0,1236\n"
      "Auftriebsanstieg des Flügels (dCA) = 4,1235\n"
      "Momentanstieg des Flügels (dCM) = -0,5\n"
      "\n"
      "Auftriebsbeiwert des gesamten Flügels (CA) = 0,3\n"
      "Momentbeiwert des gesamten Flügels (CM) = 0\n"
      "Induzierter Gesamtwiderstandsbeiwert (CWI) = 0,0057\n"
      "Güte (CWI/CWI ell.) = 0,9877\n"
      "Rollmomentbeiwert des gesamten Flügels (CL) = -0,0001\n"
      "Induzierter Giermomentbeiwert (CNI) = 0\n"
      "Geschwindigkeit für den Stationären Flug (v_einsatz) = 12,346 m/s\n"
      "\n"
      "\n"
      "Info Normierung !\n"
      "Normierter Wert = Orginal Wert * t / 2 / b! \n"
      "\n"
      "\n";
  // The path goes in with its directories, but the name line must show the file name only.
  EXPECT_EQ(Text(Berichtsaufbau(e, "/home/pilot/Flügel/flieger.flg", StandardAuswahl())), erwartet);

  // With profile drags the yawing moment follows CNI.
  e.profilwiderstaendeVorhanden = true;
  // The flag is changed only after the full comparison above, whose text has no CN line. Otherwise
  // the same entry is built again.
  auto zeilen = Berichtsaufbau(e, "flieger.flg", StandardAuswahl());
  // The full text above has 32 lines and the CN line makes 33. ASSERT stops here on a wrong count,
  // before the fixed indices below are used.
  ASSERT_EQ(zeilen.size(), 33u);
  // Indices count from 0, so this is the 25th line and stays where it was. CN takes index 25 and
  // pushes v_einsatz from 25 to 26.
  EXPECT_EQ(zeilen[24], "Induzierter Giermomentbeiwert (CNI) = 0");
  EXPECT_EQ(zeilen[25], "Giermomentbeiwert (CN) = 0,0012");
  EXPECT_EQ(zeilen[26], "Geschwindigkeit für den Stationären Flug (v_einsatz) = 12,346 m/s");
}

// Even an empty selection gives five lines: the name, two normalisation lines and two empty ones.
// Without entry 0, the first chosen entry therefore starts at index 5, which the tests further
// down use.
TEST(Berichtsaufbau, OhneEintraegeNurNameUndNormierung) {
  auto e = test::BeispielErgebnis();
  EXPECT_EQ(Text(Berichtsaufbau(e, "noname.flg", Berichtsauswahl{})),
            "Name des Flügels = noname.flg\n"
            "Info Normierung !\n"
            "Normierter Wert = Orginal Wert * t / 2 / b! \n"
            "\n"
            "\n");
}

// All entries but 0 for three stations with profile drags. Station values by hand:
// eta 0,353553 -> 0,3536; ai 0,02 rad * 57,3 = 1,146 Grad; cwg_geschätzt 0,001 + 0,00664 = 0,00764
// -> 0,0076 and 0,0012 + 0,00664 = 0,00784 -> 0,0078; vs_geschätzt 0,4567 to 3 -> 0,457;
// glide angle 0,0373 * 57,3 = 2,137 -> 2,14 Grad, 0,02666 * 57,3 = 1,5276 -> 1,53 Grad.
TEST(Berichtsaufbau, AlleVerteilungenMitProfilwiderstaendenGanzerText) {
  auto e = test::BeispielErgebnis();
  // This must be set before the report is built; without it entries 12 to 15 shrink to their
  // "nicht verfügbar" lines.
  e.profilwiderstaendeVorhanden = true;
  // Starts from all sixteen entries and drops entry 0, which leaves 1 to 15 in ascending order.
  auto a = VolleAuswahl();
  a[0] = false;
  // The drag figures in this text can be checked against each other: normalised cwp 0,0024 plus
  // cwi 0,001 gives cwg 0,0034 at station 1, and 0,0022 plus 0,0012 gives the same at station 2.
  // For the whole wing CWP 0,0023 plus CWI 0,0057 gives CWG 0,008, and CA 0,3 / 0,008 gives the
  // glide ratio 37,5.
  const std::string erwartet =
      "Name des Flügels = flieger.flg\n"
      "Info Normierung !\n"
      "Normierter Wert = Orginal Wert * t / 2 / b! \n"
      "\n"
      "\n"
      "Zahl der Stützstellen = 3\n"
      "\n"
      "Y-Koordinaten 'eta' der 3 Stützstellen in m \n"
      "eta 1) =0,3536 m\n"
      "eta 2) =0 m\n"
      "eta 3) =-0,3536 m\n"
      "\n"
      "Verteilung der Zirkulation / normiert\n"
      "gamma[v]=ca[v]*t[v]/2/b\n"
      "gamma 1) =0,02\n"
      "gamma 2) =0,03\n"
      "gamma 3) =0,02\n"
      "\n"
      "Verteilung der Auftriebsbeiwerte\n"
      "ca 1) =0,25\n"
      "ca 2) =0,3\n"
      "ca 3) =0,25\n"
      "\n"
      "Verteilung der induzierten Widerstandsbeiwerte / normiert \n"
      "cwi 1) =0,001\n"
      "cwi 2) =0,0012\n"
      "cwi 3) =0,001\n"
      "\n"
      "Verteilung der Momentbeiwerte / normiert\n"
      "mue[v]=cm[v]*t[v]/2/b\n"
      "mue 1) =-0,001\n"
      "mue 2) =-0,0013\n"
      "mue 3) =-0,001\n"
      "\n"
      "Verteilung der induzierten Anstellwinkel in Grad\n"
      "ai 1) =1,146 Grad\n"
      "ai 2) =1,146 Grad\n"
      "ai 3) =1,146 Grad\n"
      "\n"
      "Rücklage der örtlichen Druckpunkte in m\n"
      "xd 1) =0,05 m\n"
      "xd 2) =0,05 m\n"
      "xd 3) =0,05 m\n"
      "\n"
      "Verteilung der Re-Zahlen\n"
      "Re 1) =140000\n"
      "Re 2) =140000\n"
      "Re 3) =140000\n"
      "\n"
      "Erste Abschätzung der Reibungswiderstandsbeiwerte mit Hilfe der Re-Zahl\n"
      "cwr_geschätzt 1) =0,0066\n"
      "cwr_geschätzt 2) =0,0066\n"
      "cwr_geschätzt 3) =0,0066\n"
      "\n"
      "Erste Abschätzung der Gesamtwiderstandsbeiwerte \n"
      "cwg_geschätzt 1) =0,0076\n"
      "cwg_geschätzt 2) =0,0078\n"
      "cwg_geschätzt 3) =0,0076\n"
      "\n"
      "Geschätzte Flügelpolare :\n"
      "Geschätzter Gesamt-Reibungswiderstandsbeiwert (CWR_geschätzt) = 0,0055\n"
      "Geschätzter Gesamt-Widerstandsbeiwert (CWG_geschätzt) = 0,0112\n"
      "Geschätzte Gleitzahl (E_geschätzt) = 26,7857\n"
      "Geschätzte Steigzahl (e_geschätzt) = 14,6713\n"
      "Geschätzte Sinkgeschwindigkeit (vs_geschätzt) = 0,457 m/s\n"
      "Geschätzter Gleitwinkel = 2,14 Grad\n"
      "\n"
      "Verteilung der Profilwiderstandsbeiwerte / nicht normiert!\n"
      "cwp 1) =0,012\n"
      "cwp 2) =0,011\n"
      "cwp 3) =0,012\n"
      "\n"
      "Verteilung der Profilwiderstandsbeiwerte / normiert\n"
      "cwp 1) =0,0024\n"
      "cwp 2) =0,0022\n"
      "cwp 3) =0,0024\n"
      "\n"
      "Verteilung der Gesamtwiderstandsbeiwerte / normiert\n"
      "cwg 1) =0,0034\n"
      "cwg 2) =0,0034\n"
      "cwg 3) =0,0034\n"
      "\n"
      "Mit Hilfe von Eppler berechnete Flügelpolare :\n"
      "Profil-Widerstandsbeiwert (CWP) = 0,0023\n"
      "Induzierter-Gesamtwiderstandsbeiwert (CWI) = 0,0057\n"
      "Gesamt-Widerstandsbeiwert (CWG) = 0,008\n"
      "Gleitzahl (E) = 37,5\n"
      "Steigzahl (e) = 20,5396\n"
      "Sinkgeschwindigkeit (vs) = 0,346 m/s\n"
      "Gleitwinkel = 1,53 Grad\n";
  // Comparing the whole text also fixes the empty lines between entries and the spaces at line
  // ends. With profile drags the report ends on the glide angle, with no empty line after it.
  EXPECT_EQ(Text(Berichtsaufbau(e, "flieger.flg", a)), erwartet);
}

// An entry without data still takes two lines, its message and an empty line, so the reader sees
// that it was asked for.
TEST(Berichtsaufbau, OhneProfilwiderstaendeNichtVerfuegbar) {
  auto e = test::BeispielErgebnis();
  // The expected text holds only for a sample without profile drags. If the sample ever changes,
  // the test stops here with a clear cause.
  ASSERT_FALSE(e.profilwiderstaendeVorhanden);
  // Entries 12 and 13 share one message, which is why it appears twice.
  EXPECT_EQ(Text(Berichtsaufbau(e, "flieger.flg", Nur({12, 13, 14, 15}))),
            "Name des Flügels = flieger.flg\n"
            "Info Normierung !\n"
            "Normierter Wert = Orginal Wert * t / 2 / b! \n"
            "\n"
            "\n"
            "Verteilung der Profilwiderstandsbeiwerte nicht verfügbar !\n"
            "\n"
            "Verteilung der Profilwiderstandsbeiwerte nicht verfügbar !\n"
            "\n"
            "Verteilung der Gesamtwiderstände nicht verfügbar !\n"
            "\n"
            "Berechnet Flügelpolare nicht verfügbar !\n"
            "\n");
  // each entry alone gives its own line
  EXPECT_EQ(Berichtsaufbau(e, "f.flg", Nur({14}))[5], "Verteilung der Gesamtwiderstände nicht verfügbar !");
  // Index 5 is the first line after the five fixed ones, so the message does not depend on entries
  // 12 to 14 being chosen too.
  EXPECT_EQ(Berichtsaufbau(e, "f.flg", Nur({15}))[5], "Berechnet Flügelpolare nicht verfügbar !");
}

TEST(Berichtsaufbau, NichtBestimmbareSchaetzungStattNaN) {
  // A wing trimmed to CA = 0 has no glide ratio; the report says so instead of printing NAN.
  auto e = test::BeispielErgebnis();
  // NaN and infinity are placed in different fields, so both kinds of non-finite value are covered
  // in one report.
  e.gleitzahl_geschaetzt = std::numeric_limits<float>::quiet_NaN();
  e.vs_geschaetzt = std::numeric_limits<float>::infinity();
  auto zeilen = Berichtsaufbau(e, "f.flg", Nur({11}));
  // Five fixed lines, one heading and six values make twelve lines, so the indices up to 10 below
  // exist.
  ASSERT_GE(zeilen.size(), 12u);
  // A finite value in the same block still prints as a number; the replacement works line by line,
  // not for the whole entry.
  EXPECT_EQ(zeilen[7], "Geschätzter Gesamt-Widerstandsbeiwert (CWG_geschätzt) = 0,0112");
  EXPECT_EQ(zeilen[8], "Geschätzte Gleitzahl (E_geschätzt) = nicht verfügbar");
  EXPECT_EQ(zeilen[10], "Geschätzte Sinkgeschwindigkeit (vs_geschätzt) = nicht verfügbar");
}

TEST(Berichtsaufbau, StationszeilenFuerJedeStuetzstelle) {
  // 127 stations: one line each, numbered 1..127, with the value of that station.
  auto e = test::BeispielErgebnis();
  // Only ca is filled for the extra stations, because entry 3 is the only one selected and prints
  // nothing else per station.
  e.Wirbelzahl = 127;
  // Stations count from 1, so element 0 is not written. Each station gets its own value, so a line
  // shifted by one station would show up.
  for (int nu = 1; nu <= 127; ++nu) e.ca[static_cast<size_t>(nu)] = static_cast<float>(nu) / 1000.0f;
  auto zeilen = Berichtsaufbau(e, "f.flg", Nur({3}));
  // Five fixed lines, the heading, 127 stations and the closing empty line: 134 in all.
  ASSERT_EQ(zeilen.size(), 5u + 1u + 127u + 1u);
  EXPECT_EQ(zeilen[5], "Verteilung der Auftriebsbeiwerte");
  EXPECT_EQ(zeilen[6], "ca 1) =0,001");
  // Station nu stands at index 5 + nu, so station 64 is at 69 and shows 64 / 1000 = 0,064.
  EXPECT_EQ(zeilen[6 + 63], "ca 64) =0,064");
  EXPECT_EQ(zeilen[6 + 126], "ca 127) =0,127");
  EXPECT_EQ(zeilen.back(), "");
}

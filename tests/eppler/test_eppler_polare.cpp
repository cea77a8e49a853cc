// Polar driver: checks of the settings, angle batches, the result store, the listing and the
// bubble drag correction.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "EpplerTesthilfe.h"
#include "basis/Interaktion.h"
#include "basis/Zahltext.h"
#include "eppler/EpplerAnalyse.h"
#include "eppler/Polare.h"

using namespace skavio;

namespace {

PolarEinstellungen Einstellungen(const char* erster, const char* letzter, const char* schritt) {
  PolarEinstellungen e;
  e.ersterWinkel = erster;
  e.letzterWinkel = letzter;
  e.schrittweite = schritt;
  return e;
}

}  // namespace

TEST(EpplerPolare, WinkelfolgeAusErstemLetztemUndSchritt) {
  struct Fall {
    const char *erster, *letzter, *schritt;
    size_t anzahl;
    float ersterWert, letzterWert;
  };
  const Fall faelle[] = {
      {"-10", "10", "3", 7, -10.0f, 8.0f},     {"-10", "10", "0,5", 41, -10.0f, 10.0f},
      {"2", "2", "1", 1, 2.0f, 2.0f},          {"-10", "10", "0.1", 201, -10.0f, 10.0f},
      {"-98", "-89", "1", 10, -98.0f, -89.0f}, {"0", "1", "0,3", 4, 0.0f, 0.9f},
  };
  for (const auto& f : faelle) {
    PolarPruefung p = PolarEinstellungenPruefen(Einstellungen(f.erster, f.letzter, f.schritt));
    ASSERT_EQ(p.meldung, 0) << f.erster << " " << f.letzter << " " << f.schritt;
    ASSERT_EQ(p.vorgaben.winkel.size(), f.anzahl) << f.schritt;
    EXPECT_FLOAT_EQ(p.vorgaben.winkel.front(), f.ersterWert);
    EXPECT_NEAR(p.vorgaben.winkel.back(), f.letzterWert, 1e-5f);
  }
  PolarPruefung p = PolarEinstellungenPruefen(Einstellungen("-10", "10", "3"));
  const float erwartet[] = {-10, -7, -4, -1, 2, 5, 8};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(p.vorgaben.winkel[i], erwartet[i]);
}

// Every check in the program's order, with its message and the control that gets the focus.
TEST(EpplerPolare, PruefungenInReihenfolge) {
  struct Fall {
    const char* was;
    std::function<void(PolarEinstellungen&)> setzen;
    int meldung;
    const char* fokus;
  };
  const Fall faelle[] = {
      {"Klappe 101 %", [](auto& e) { e.klappenLaenge = "101"; }, 34, "Edit4"},
      {"Klappe -1 %", [](auto& e) { e.klappenLaenge = "-1"; }, 34, "Edit4"},
      {"Ausschlag 90", [](auto& e) { e.klappenAusschlag = "90"; }, 35, "Edit5"},
      {"Ausschlag -89 geht", [](auto& e) { e.klappenAusschlag = "-89"; }, 0, ""},
      {"Re 500", [](auto& e) { e.reZellen[2] = "500"; }, 43, "Stringgrid1"},
      {"keine Re",
       [](auto& e) {
         e.reZellen = {"", "abc", " ", "x1", ""};
       },
       40, "Stringgrid1"},
      {"nan und inf sind keine Zahlen",
       [](auto& e) {
         e.reZellen = {"nan", "inf", "-inf", "", ""};
       },
       40, "Stringgrid1"},
      // meant as numbers but none a float holds: not dropped silently
      {"Re 1e40", [](auto& e) { e.reZellen[1] = "1e40"; }, 43, "Stringgrid1"},
      {"Re -1e40", [](auto& e) { e.reZellen[4] = "-1e40"; }, 43, "Stringgrid1"},
      {"Re 1,2,3", [](auto& e) { e.reZellen[0] = "1,2,3"; }, 43, "Stringgrid1"},
      {"Re 1000 Ziffern", [](auto& e) { e.reZellen[3] = std::string(1000, '9'); }, 43, "Stringgrid1"},
      {"erster -98 geht", [](auto& e) { e.ersterWinkel = "-98"; }, 0, ""},
      {"erster -99", [](auto& e) { e.ersterWinkel = "-99"; }, 37, "Edit1"},
      {"erster 90", [](auto& e) { e.ersterWinkel = "90"; }, 37, "Edit1"},
      {"letzter -98",
       [](auto& e) {
         e.ersterWinkel = "-98";
         e.letzterWinkel = "-98";
       },
       38, "Edit2"},
      {"letzter vor erstem", [](auto& e) { e.letzterWinkel = "-6"; }, 38, "Edit2"},
      {"letzter 90", [](auto& e) { e.letzterWinkel = "90"; }, 38, "Edit2"},
      {"Schritt 0,05",
       [](auto& e) {
         e.ersterWinkel = "0";
         e.letzterWinkel = "0,2";
         e.schrittweite = "0,05";
       },
       39, "Edit3"},
      {"Schritt 0,1 geht", [](auto& e) { e.schrittweite = "0,1"; }, 0, ""},
      {"zu viele Winkel",
       [](auto& e) {
         e.ersterWinkel = "-89";
         e.letzterWinkel = "89";
         e.schrittweite = "0,5";
       },
       41, "Edit3"},
      {"Klappe vor Re",
       [](auto& e) {
         e.klappenLaenge = "200";
         e.reZellen[0] = "5";
       },
       34, "Edit4"},
      {"Re vor Winkel",
       [](auto& e) {
         e.reZellen[0] = "5";
         e.ersterWinkel = "95";
       },
       43, "Stringgrid1"},
  };
  for (const auto& f : faelle) {
    PolarEinstellungen e;
    f.setzen(e);
    PolarPruefung p = PolarEinstellungenPruefen(e);
    EXPECT_EQ(p.meldung, f.meldung) << f.was;
    EXPECT_EQ(p.fokus, f.fokus) << f.was;
  }

  PolarEinstellungen e;
  e.reZellen = {"100000", "", "abc", "200000", ""};
  PolarPruefung p = PolarEinstellungenPruefen(e);
  ASSERT_EQ(p.vorgaben.reAnzahl, 2);
  EXPECT_EQ(p.vorgaben.re[0], 100000.0f);
  EXPECT_EQ(p.vorgaben.re[1], 200000.0f);

  e.ersterWinkel = "zehn";
  EXPECT_THROW(PolarEinstellungenPruefen(e), KonvertierungsFehler);
}

// Worked by hand from the increment's definition, with T the turbulent length and d = 1 - T:
// limit e(d) = 591836.73 d^2 - 414285.71 d + 272500, f(d) = 0.05625 d^2 + 0.003 up to d = 0.4,
// -0.06 d + 0.036 up to 0.6, then 0; increment f (Re - e) / (100000 - e) for Re <= e.
// T = 0.5: d = 0.5, e = 213316.33, f = 0.006; T = 0.8: d = 0.2, e(0.2) = e(0.5), f = 0.00525.
TEST(EpplerPolare, BlasenZuschlagVonHand) {
  const double e05 = 591836.73 * 0.25 - 414285.71 * 0.5 + 272500;  // 213316.33
  struct Fall {
    float T, re;
    double zuschlag;
  };
  const Fall faelle[] = {
      {0.5f, 100000.0f, 0.006},                                    // exactly f at Re 100000
      {0.5f, 213316.0f, 0.0},                                      // at the limit nothing
      {0.5f, static_cast<float>(e05), 0.0},                        //
      {0.5f, 300000.0f, 0.0},                                      // above it nothing
      {0.8f, 100000.0f, 0.05625 * 0.04 + 0.003},                   // d = 0.2
      {0.8f, 60000.0f, 0.00525 * (60000 - e05) / (100000 - e05)},  // 0.0071032
      {0.8f, 50000.0f, 0.00525 * (50000 - e05) / (100000 - e05)},  //
      {0.3f, 60000.0f, 0.0},                                       // d = 0.7: behind 60 %
      {0.3f, 50000.0f, 0.0},                                       //
      {0.35f, 60000.0f, 0.0},                                      // d = 0.65
      {-0.1f, 60000.0f, 0.0},                                      // d outside 0..1
      {1.1f, 60000.0f, 0.0},                                       //
  };
  for (const Fall& f : faelle) EXPECT_NEAR(BlasenZuschlag(f.T, f.re), f.zuschlag, 2e-7) << f.T << " " << f.re;

  // A rough surface (code 5) turns turbulent at laminar separation: the full increments of both
  // surfaces as soon as either warning is set.
  auto p = std::make_unique<polartype>();
  p->reAnzahl = 1;
  p->re[0] = 100000.0f;
  p->winkelAnzahl = 2;
  p->UT[0] = {0.5f, 0.5f};
  p->LT[0] = {0.8f, 0.8f};
  p->cw[0] = {0.01f, 0.01f};
  p->blaseOben[0][0] = 1;  // only angle 1 has a bubble, on the upper surface
  p->blasenGroesseOben[0] = {0.5f, 0.5f};
  p->blasenGroesseUnten[0] = {0.25f, 1.0f};
  auto rau = std::make_unique<polartype>(*p);
  BlasenKorrektur(*rau, 5.0f);
  const float unten = 0.05625f * 0.04f + 0.003f;  // d = 0.2 at Re 100000: exactly f
  EXPECT_NEAR(rau->cw[0][0], 0.01f + 0.006f + unten, 1e-6f);
  EXPECT_EQ(rau->cw[0][1], 0.01f);

  // On a clean surface each surface's increment is scaled by the size of its own bubble, warning
  // or not.
  BlasenKorrektur(*p, 0.0f);
  EXPECT_NEAR(p->cw[0][0], 0.01f + 0.5f * 0.006f + 0.25f * unten, 1e-6f);
  EXPECT_NEAR(p->cw[0][1], 0.01f + 0.5f * 0.006f + unten, 1e-6f);
}

TEST(EpplerPolare, ListingZahlenWerdenAbgeschnitten) {
  struct Fall {
    float x;
    const char* text;
  };
  const Fall faelle[] = {
      {0.123456f, "0,1234"}, {-0.0987654f, "-0,0987"}, {1.0f, "1"},          {1.5f, "1,5"},
      {100000.0f, "100000"}, {0.00009f, "0"},          {3.14159f, "3,1415"}, {-2.0f, "-2"}};
  for (const auto& f : faelle) EXPECT_EQ(ListingZahl(f.x), f.text) << f.x;
}

TEST(EpplerPolare, ListingAufbau) {
  auto p = std::make_unique<polartype>();
  p->name = "Test";
  p->klappenLaenge = 20;
  p->klappenAusschlag = 5;
  p->nullauftriebswinkel = -2.25f;
  p->reAnzahl = 1;
  p->re[0] = 100000;
  p->winkelAnzahl = 2;
  p->winkel[0] = -2;
  p->winkel[1] = 1.5f;
  p->punktAnzahl = 2;
  p->punktX = {1.0f, 0.123456f};
  p->punktY = {0.0015f, -0.0987654f};
  p->geschwindigkeit[0][0] = 1.23456f;
  p->geschwindigkeit[0][1] = 0.5f;
  p->geschwindigkeit[1][0] = 0.75f;
  p->geschwindigkeit[1][1] = 2.0f;
  p->UT[0] = {0.56789f, 0.25f};
  p->US[0] = {0.0f, 0.125f};
  p->LT[0] = {0.5f, 0.0f};
  p->LS[0] = {0.0f, 0.0f};
  p->blaseOben[0][0] = 1;
  p->blaseUnten[0][1] = 1;
  p->ca[0] = {0.45678f, 0.5f};
  p->cw[0] = {0.0123456f, 0.02f};
  p->cm[0] = {-0.05f, -0.0625f};
  p->AC[0] = {3.14159f, 0.25f};
  PolarKennwerte k;
  k.ca0 = 0.25f;
  k.auftriebsanstieg = 6.5f;
  const std::vector<std::string> erwartet = {
      "Test",
      "Klappentiefe = 20 %",
      "Klappenausschlag = 5 Grad",
      "ca 0 Grad = 0,25",
      "Auftriebsanstieg = 6,5",
      "Nullauftriebswinkel = -2,25 Grad",
      "",
      "Geschwindigkeitsverteilung auf der Profilkontur !",
      "Nr.\tX\tY\t-2°\t1,5°\t",
      "1)\t1\t0,0015\t1,2345\t0,75\t",
      "2)\t0,1234\t-0,0987\t0,5\t2\t",
      "",
      "Polare ! , (*) Kennzeichnet Blasenwarnung oben und unten !",
      "Re-Zahlen\t100000\t\t",
      "",
      "Alfa = -2°",
      "upper\t\t0,5678\t0*\t",
      "lower\t\t0,5\t0 \t",
      "ca\t\t0,4567\t\t",
      "cw\t\t0,0123\t\t",
      "cm\t\t-0,05\t\t",
      "AC\t\t3,1415°\t\t",
      "",
      "Alfa = 1,5°",
      "upper\t\t0,25\t0,125 \t",
      "lower\t\t0\t0*\t",
      "ca\t\t0,5\t\t",
      "cw\t\t0,02\t\t",
      "cm\t\t-0,0625\t\t",
      "AC\t\t0,25°\t\t",
  };
  EXPECT_EQ(EpplerListing(*p, k), erwartet);

  // a point past the stall the analysis can follow: "!" behind its ca, explained under the title
  p->abriss[0][1] = 1;
  std::vector<std::string> mitAbriss = erwartet;
  mitAbriss[mitAbriss.size() - 4] = "ca\t\t0,5!\t\t";
  mitAbriss.insert(mitAbriss.begin() + 13,
                   "(!) hinter ca kennzeichnet Strömungsabriss: dort ist ca nicht verlässlich !");
  EXPECT_EQ(EpplerListing(*p, k), mitAbriss);
}

// A failed check shows its message, names the control, leaves the results of an earlier run in
// place (only the name is new) and keeps them marked as not current.
TEST(EpplerPolare, FehlerLaesstErgebnisStehen) {
  const auto prof = eppler_test::LiesDat("eppler_naca2412_61.dat");
  EpplerPolare polare;
  SkriptInteraktion si;
  PolarEinstellungen e = Einstellungen("0", "4", "2");
  e.reZellen = {"200000", "", "", "", ""};
  ASSERT_TRUE(polare.Berechnen("erstes", prof.x, prof.y, e, si).berechnet);
  EXPECT_TRUE(polare.ErgebnisGueltig);
  const float ca = polare.PolarErgebnis().ca[0][1];

  polare.Zuruecksetzen();
  e.schrittweite = "0,05";
  auto lauf = polare.Berechnen("zweites", prof.x, prof.y, e, si);
  EXPECT_FALSE(lauf.berechnet);
  EXPECT_EQ(lauf.fokus, "Edit3");
  EXPECT_EQ(si.nummern(), std::vector<int>{39});
  EXPECT_FALSE(polare.ErgebnisGueltig);
  EXPECT_EQ(polare.PolarErgebnis().name, "zweites");
  EXPECT_EQ(polare.PolarErgebnis().winkelAnzahl, 3);
  EXPECT_EQ(polare.PolarErgebnis().ca[0][1], ca);

  SkriptInteraktion leer;
  EXPECT_FALSE(polare.Berechnen("nichts", {}, {}, e, leer).berechnet);
  EXPECT_EQ(leer.nummern(), std::vector<int>{42});

  // more points than the store keeps are refused with a message, nothing changes
  std::vector<float> vieleX(201, 0.5f), vieleY(201, 0.0f);
  SkriptInteraktion zuViele;
  e.schrittweite = "2";
  EXPECT_FALSE(polare.Berechnen("viele", vieleX, vieleY, e, zuViele).berechnet);
  EXPECT_EQ(zuViele.gezeigt.size(), 1u);
  EXPECT_EQ(polare.PolarErgebnis().ca[0][1], ca);
}

// An analysis that refuses the contour (here the flap: the lower surface folds back in x where
// the flap should sit) leaves every result of the last computation in place, its name included.
TEST(EpplerPolare, VerweigerteAnalyseLaesstErgebnisStehen) {
  auto prof = eppler_test::LiesDat("eppler_naca2412_61.dat");
  EpplerPolare polare;
  SkriptInteraktion si;
  PolarEinstellungen e = Einstellungen("0", "4", "2");
  e.reZellen = {"200000", "", "", "", ""};
  ASSERT_TRUE(polare.Berechnen("erstes", prof.x, prof.y, e, si).berechnet);
  const polartype& p = polare.PolarErgebnis();
  const float ca = p.ca[0][2], v = p.geschwindigkeit[2][30], x = p.punktX[5];

  const size_t nase = static_cast<size_t>(std::min_element(prof.x.begin(), prof.x.end()) - prof.x.begin());
  for (size_t i = nase + 1; i < prof.x.size(); ++i)
    if (prof.x[i] > 0.65f && prof.x[i] < 0.95f) prof.x[i] = 0.65f - 1.3f * (prof.x[i] - 0.65f);
  e.klappenLaenge = "40";
  e.klappenAusschlag = "20";
  e.ersterWinkel = "-2";
  SkriptInteraktion verweigert;
  EXPECT_FALSE(polare.Berechnen("gefaltet", prof.x, prof.y, e, verweigert).berechnet);
  ASSERT_EQ(verweigert.gezeigt.size(), 1u);
  EXPECT_NE(verweigert.gezeigt[0].text.find("keine Klappe"), std::string::npos);
  EXPECT_EQ(p.name, "erstes");
  EXPECT_EQ(p.winkelAnzahl, 3);
  EXPECT_EQ(p.winkel[0], 0.0f);
  EXPECT_EQ(p.klappenLaenge, 0.0f);
  EXPECT_EQ(p.ca[0][2], ca);
  EXPECT_EQ(p.geschwindigkeit[2][30], v);
  EXPECT_EQ(p.punktX[5], x);
}

// 41 angles go to the analysis in batches of 14, 14 and 13; 7 angles in one. The store holds
// what a direct call of the analysis gives, Reynolds number first, angle second.
TEST(EpplerPolare, StapelUndErgebnisspeicher) {
  const auto prof = eppler_test::LiesDat("eppler_naca2412_61.dat");
  EpplerPolare polare;
  SkriptInteraktion si;
  PolarEinstellungen e = Einstellungen("-10", "10", "0,5");
  e.reZellen = {"100000", "", "1000000", "", ""};
  e.oberflaeche = Oberflaeche::Verschmutzt;
  ASSERT_TRUE(polare.Berechnen("NACA 2412", prof.x, prof.y, e, si).berechnet);
  EXPECT_EQ(polare.stapelGroessen, (std::vector<int>{14, 14, 13}));
  const polartype& p = polare.PolarErgebnis();
  EXPECT_EQ(p.winkelAnzahl, 41);
  EXPECT_EQ(p.reAnzahl, 2);
  EXPECT_EQ(p.punktAnzahl, 61);
  EXPECT_EQ(polare.oberflaeche, Oberflaeche::Verschmutzt);

  // angle 30 (index 29) is 4.5 degrees, the third angle of the third batch
  auto ein = eppler_test::Eingabe(prof, {4.5f, -10.0f}, {1e5f, 1e6f}, 5.0f);
  auto aus = std::make_unique<EpplerAusgabe>();
  ASSERT_TRUE(EpplerAnalyse(ein, *aus));
  EXPECT_EQ(p.winkel[29], 4.5f);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(p.ca[r][29], aus->ca[0][r]);
    EXPECT_EQ(polare.cwListing[r][29], aus->cw[0][r]);
    EXPECT_EQ(p.cm[r][29], aus->cm[0][r]);
    EXPECT_EQ(p.UT[r][29], aus->oben[0][r].turbulenteLaenge);
    EXPECT_EQ(p.LS[r][29], aus->unten[0][r].abgeloesteLaenge);
    EXPECT_EQ(p.blaseOben[r][29], aus->oben[0][r].blase == 1.0f ? 1 : 0);
    EXPECT_EQ(p.ca[r][0], aus->ca[1][r]);
  }
  for (int i = 0; i < 61; ++i) EXPECT_EQ(p.geschwindigkeit[29][i], aus->v[i][0]);
  EXPECT_EQ(p.nullauftriebswinkel, aus->nullauftriebswinkelKlappe);

  polare.Berechnen("NACA 2412", prof.x, prof.y, Einstellungen("-10", "10", "3"), si);
  EXPECT_EQ(polare.stapelGroessen, std::vector<int>{7});
}

// The listing shows cw before the bubble correction, the store after it; without the correction
// both are equal.
TEST(EpplerPolare, ListingZeigtCwVorDerBlasenkorrektur) {
  const auto prof = eppler_test::LiesDat("eppler_naca4412_61.dat");
  EpplerPolare polare;
  SkriptInteraktion si;
  PolarEinstellungen e = Einstellungen("-4", "8", "2");
  e.reZellen = {"60000", "100000", "", "", ""};
  ASSERT_TRUE(polare.Berechnen("NACA 4412", prof.x, prof.y, e, si).berechnet);
  const polartype& p = polare.PolarErgebnis();
  // On the clean surface only points with a held laminar bubble get an increment, and at Re 60000
  // and 100000 every surface with a bubble and transition ahead of 60 % chord gives one: the limit
  // e(d) never falls below 200000, and f(d) is positive for 0 <= d < 0.6.
  int korrigiert = 0;
  for (int r = 0; r < p.reAnzahl; ++r)
    for (int w = 0; w < p.winkelAnzahl; ++w) {
      const bool blase = p.blasenGroesseOben[r][w] > 0.0f || p.blasenGroesseUnten[r][w] > 0.0f;
      auto vorDer60 = [](float T) { return T <= 1.0f && 1.0f - T < 0.6f; };
      const bool vorn = (p.blasenGroesseOben[r][w] > 0.0f && vorDer60(p.UT[r][w])) ||
                        (p.blasenGroesseUnten[r][w] > 0.0f && vorDer60(p.LT[r][w]));
      if (!blase) {
        EXPECT_EQ(p.cw[r][w], polare.cwListing[r][w]) << r << " " << w;
      } else if (vorn) {
        EXPECT_GT(p.cw[r][w], polare.cwListing[r][w]) << r << " " << w;
        ++korrigiert;
      } else {
        EXPECT_GE(p.cw[r][w], polare.cwListing[r][w]) << r << " " << w;
      }
    }
  ASSERT_GT(korrigiert, 0);
  // the cw line of each angle in the listing carries the uncorrected values
  for (int w = 0; w < p.winkelAnzahl; ++w) {
    std::string zeile = "cw\t\t";
    for (int r = 0; r < p.reAnzahl; ++r) zeile += ListingZahl(polare.cwListing[r][w]) + "\t\t";
    EXPECT_NE(std::find(polare.listing.begin(), polare.listing.end(), zeile), polare.listing.end()) << zeile;
  }

  e.blasen = false;
  ASSERT_TRUE(polare.Berechnen("NACA 4412", prof.x, prof.y, e, si).berechnet);
  EXPECT_EQ(polare.PolarErgebnis().cw, polare.cwListing);
}

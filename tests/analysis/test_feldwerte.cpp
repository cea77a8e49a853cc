// Values under the marker bar, the value line, the scratch files and the list export, without a window.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/Balkenwerte.h"
#include "basis/Interaktion.h"
#include "wing/Balkenstelle.h"
#include "wing/Listenexport.h"
#include "wing/NeuerFluegel.h"
#include "xfoil/XFoilReste.h"

namespace skavio {
namespace {

Fluegelzustand standardfluegel() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  return z;
}

TEST(WertAnStelle, LinearZwischenDenStuetzstellen) {
  // N = 3 stations at eta = cos(45 deg), 0, -cos(45 deg) on a half span of 2 m
  Stationswerte w{};
  w[1] = 1.0f;
  w[2] = 2.0f;
  w[3] = 3.0f;
  const float s = 2.0f;
  const float e1 = std::cos(std::numbers::pi_v<float> / 4.0f);
  struct Fall {
    float y;
    float erwartet;
  };
  const Fall faelle[] = {
      {0.0f, 2.0f},                    // centre station
      {s * e1, 1.0f},                  // station 1
      {-s * e1, 3.0f},                 // station 3
      {s * e1 / 2.0f, 1.5f},           // half way between stations 1 and 2
      {-s * e1 / 2.0f, 2.5f},          // half way between stations 2 and 3
      {s, 0.0f},                       // right tip
      {s * (1.0f + e1) / 2.0f, 0.5f},  // half way between the right tip and station 1
      {-s, 0.0f},                      // left tip: entry N+1, which is 0 here
  };
  for (const Fall& f : faelle) EXPECT_NEAR(WertAnStelle(f.y, w, 3, s), f.erwartet, 1e-5f) << f.y;
}

TEST(ReAnBalken, OertlicheTiefeMalGeschwindigkeit) {
  Fluegelzustand z = standardfluegel();
  // chord 0,2 m at 10 m/s: 0,2 * 10 * 70000
  EXPECT_EQ(ReAnBalken(z.fluegelliste, 0.25f, 10.0f), 140000.0f);
  EXPECT_EQ(ReAnBalken(z.fluegelliste, -0.5f, 10.0f), 140000.0f);
  // tapered and swept right half: leading edge 0 -> 0,2, chord 0,3 -> 0,1; at y = 0,25 the
  // leading edge is at 0,1 and the trailing edge at (0,3 + 0,3) / 2 = 0,3, chord 0,2
  z.fluegelliste.setzeZelle(FL::Tiefe, 2, "0,3");
  z.fluegelliste.setzeZelle(FL::X, 3, "0,2");
  z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,1");
  EXPECT_EQ(ReAnBalken(z.fluegelliste, 0.25f, 10.0f), 140000.0f);
  EXPECT_EQ(ReAnBalken(z.fluegelliste, 0.5f, 10.0f), 70000.0f);
  EXPECT_EQ(ReAnBalken(z.fluegelliste, 0.75f, 10.0f), 0.0f);  // outside the wing
}

TEST(Pfeilwinkel, BezugslinieZurSpitze) {
  Fluegelzustand z = standardfluegel();
  Zelltabelle& fl = z.fluegelliste;
  EXPECT_EQ(PfeilwinkelRechts(fl, 2, 0.0f), 0.0f);
  // right tip 0,1 m further back at 0,5 m distance: atan(0,2) = 11,31 deg
  fl.setzeZelle(FL::X, 3, "0,1");
  EXPECT_EQ(PfeilwinkelRechts(fl, 2, 0.0f), 11.3f);
  // the left part: the centre lies 0,1 m before the right tip, seen from the right tip going left
  EXPECT_EQ(PfeilwinkelLinks(fl, 3, 0.0f), -11.3f);
  // at 25 % of the chord with the tip chord halved: (0,1 + 0,025) - 0,05 = 0,075 -> atan(0,15) = 8,53 deg
  fl.setzeZelle(FL::Tiefe, 3, "0,1");
  EXPECT_EQ(PfeilwinkelRechts(fl, 2, 0.25f), 8.5f);
  // forward sweep of the left half is negative
  fl.setzeZelle(FL::X, 1, "-0,1");
  EXPECT_EQ(PfeilwinkelLinks(fl, 2, 0.0f), -11.3f);
  // no neighbour beyond the tips; cells that are not numbers give nothing
  EXPECT_FALSE(PfeilwinkelRechts(fl, 3, 0.0f));
  EXPECT_FALSE(PfeilwinkelLinks(fl, 1, 0.0f));
  fl.setzeZelle(FL::X, 3, "vorn");
  EXPECT_FALSE(PfeilwinkelRechts(fl, 2, 0.0f));
}

TEST(Balken, ZeileUndKlappenfeld) {
  Fluegelzustand z = standardfluegel();
  EXPECT_EQ(BalkenZeile(z.fluegelliste, 0.0f), 2);
  EXPECT_EQ(BalkenZeile(z.fluegelliste, -0.5f), 1);
  EXPECT_EQ(BalkenZeile(z.fluegelliste, 0.25f), 3);  // no match: the last row
  EXPECT_FALSE(AnKnickstelle(z.fluegelliste, 3, 0.25f));
  EXPECT_TRUE(AnKnickstelle(z.fluegelliste, 3, 0.5f));
  EXPECT_EQ(KlappenZeile(z.klappenliste, 0.25f), 2);
  EXPECT_EQ(KlappenZeile(z.klappenliste, -0.1f), 1);
  EXPECT_EQ(KlappenZeile(z.klappenliste, 0.0f), 0);  // a boundary belongs to no field
  EXPECT_EQ(KlappenZeile(z.klappenliste, 0.5f), 0);
  EXPECT_FALSE(HatKlappe(z.klappenliste, 2));
  z.klappenliste.setzeZelle(KL::TR, 2, "10");
  EXPECT_TRUE(HatKlappe(z.klappenliste, 2));  // a triangle flap
}

TEST(Wertzeile, WerteDerGezeigtenKurvenInFesterReihenfolge) {
  Fluegelzustand z = standardfluegel();
  Fluegelergebnis e;
  EXPECT_EQ(Wertezeile(z, e), "");  // nothing calculated yet

  e.berechnet = true;
  e.Wirbelzahl = 3;
  e.halbspannweite = 0.5f;
  e.v_einsatz = 10.0f;
  e.XD = 0.04f;
  e.XN = 0.05f;
  e.gamma[2] = 0.12346f;
  e.ca[2] = 0.5f;
  e.ai[2] = 0.01f;  // radians: 0,573 degrees with 57,3 degrees per radian
  e.xd[2] = 0.05f;
  for (int nr : {17, 14, 11, 7, 6}) z.anzeige[nr] = true;
  EXPECT_EQ(Wertezeile(z, e), "Re=140000 /Gamma=0,1235 /ca=0,5 /ai=0,573 Grad /xd=0,05 m");

  // the pressure point behind the neutral point is unstable, whatever is shown
  for (int nr : {17, 14, 11, 7, 6}) z.anzeige[nr] = false;
  e.XD = 0.06f;
  EXPECT_EQ(Wertezeile(z, e), "   //Instabiler Flug");

  // profile and total drag only while they belong to the state
  z.anzeige[15] = true;
  e.XD = 0.0f;
  EXPECT_EQ(Wertezeile(z, e), "");
  z.profilwiderstaendeVorhanden = true;
  e.cwp[2] = 0.008f;
  EXPECT_EQ(Wertezeile(z, e), " /cwp=0,008");
}

TEST(Spannweite, AusDerLetztenZeile) {
  Fluegelzustand z = standardfluegel();
  z.fluegelliste.setzeZelle(FL::Y, 3, "0,75");
  SpannweiteAusTabelle(z);
  EXPECT_EQ(z.halbspannweite(), 0.75f);
  EXPECT_EQ(z.spannweite, 1.5f);
}

TEST(XFoilReste, NurDieDateienDerKopplung) {
  struct Fall {
    const char* name;
    bool rest;
  };
  const Fall faelle[] = {{"M1.pol", true},      {"M12.dat", true},  {"M0.dat", true},    {"fertig", true},
                         {"xfin.txt", true},    {"M.pol", false},   {"MA.dat", false},   {"m1.pol", false},
                         {"M1.txt", false},     {"M-1.pol", false}, {"M1.pol.x", false}, {"xM1.dat", false},
                         {"fertig.txt", false}, {"M1 .pol", false}};
  for (const Fall& f : faelle) EXPECT_EQ(IstXFoilRest(f.name), f.rest) << f.name;
}

TEST(Listenexport, ZeilenMitSemikolonNachJederZelle) {
  Fluegelzustand z = standardfluegel();
  const auto klappen = ListenZeilen(z.klappenliste);
  ASSERT_EQ(klappen.size(), 3u);
  EXPECT_EQ(klappen[0], "Nr.;y-L in m;t-L in %;y-R in m;t-R in %;Nr. Gruppe;Beta in Grad;");
  EXPECT_EQ(klappen[1], "1;-0,5;0;0;0;0;0;");
  EXPECT_EQ(klappen[2], "2;0;0;0,5;0;0;0;");

  const auto fluegel = ListenZeilen(z.fluegelliste);
  ASSERT_EQ(fluegel.size(), 4u);
  for (const auto& zeile : fluegel) EXPECT_EQ(std::count(zeile.begin(), zeile.end(), ';'), 70);
  EXPECT_EQ(fluegel[1].rfind("-0,5;0;0;0,2;0;75;ebene_platte.dat;0;0;0;0,00016;0,00063;", 0), 0u)
      << fluegel[1];

  // empty cells stay empty fields
  Zelltabelle leer(3, 2);
  EXPECT_EQ(ListenZeilen(leer), (std::vector<std::string>{";;;", ";;;"}));
}

TEST(Listenexport, VorgeschlagenerDateiname) {
  EXPECT_EQ(ListenVorschlag("/w/a.flg", "/anders", "_Fluegelliste.csv"),
            std::filesystem::path("/w/a_Fluegelliste.csv"));
  EXPECT_EQ(ListenVorschlag("noname.flg", "/home/pilot/flg", "_Klappenliste.csv"),
            std::filesystem::path("/home/pilot/flg/noname_Klappenliste.csv"));
  EXPECT_EQ(ListenVorschlag("noname.flg", "", "_Klappenliste.csv"),
            std::filesystem::path("noname_Klappenliste.csv"));
}

}  // namespace
}  // namespace skavio

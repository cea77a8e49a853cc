#include <gtest/gtest.h>

#include <set>

#include "Testfluegel.h"
#include "analysis/Balkenwerte.h"
#include "analysis/Fluegelberechnung.h"
#include "basis/Zahltext.h"
#include "graphics/Hauptgrafik.h"

using namespace skavio;
using namespace skavio::grafik;
using namespace skavio::test;

namespace {

Hauptgrafik GrafikFuer(Fluegelzustand& z, int w = 1000, int h = 500) {
  Hauptgrafik g(w, h);
  g.NeuerMassstab(z);
  return g;
}

// Planform alone on a cleared chart.
QImage Grundriss(Hauptgrafik& g, const Fluegelzustand& z) {
  g.LoescheGrafik(g.bild1(), true);
  g.ZeichneGrundriss(g.bild1(), z);
  return g.bild1();
}

// Lengths of the black runs along one column between two rows (exclusive).
std::multiset<int> SchwarzeLaeufe(const QImage& b, int x, int von, int bis) {
  std::multiset<int> laeufe;
  int lauf = 0;
  for (int y = von + 1; y < bis; ++y) {
    if (IstSchwarz(b, x, y)) {
      ++lauf;
    } else if (lauf > 0) {
      laeufe.insert(lauf);
      lauf = 0;
    }
  }
  if (lauf > 0) laeufe.insert(lauf);
  return laeufe;
}

}  // namespace

// Scale and origin: the planform fills the chart less 30 pixels on each side, in the limiting direction.
TEST(Massstab, PasstDenGrundrissEin) {
  struct Fall {
    int w, h;
    const char* wurzelX;  // x of the root row; the tips stay at 0 with chord 0.2
    float massstab;
    int nullX, nullY;
  } faelle[] = {
      {1000, 500, "0", 940.0f, 500, 156},     // span limits: 940/1 m; (500-188)/2
      {600, 400, "0", 540.0f, 300, 146},      // (400-108)/2
      {1000, 200, "0", 700.0f, 500, 30},      // depth limits: 140/0.2; (200-140)/2
      {1003, 500, "0", 943.0f, 502, 156},     // 501.5 rounds to the even 502
      {1001, 500, "0", 941.0f, 500, 156},     // 500.5 rounds to the even 500
      {1000, 500, "-0,1", 940.0f, 500, 203},  // depth 0.3: (500-282)/2 + 0.1*940
  };
  for (const auto& f : faelle) {
    Fluegelzustand z = Standardfluegel();
    z.fluegelliste.setzeZelle(FL::X, 2, f.wurzelX);
    Hauptgrafik g(f.w, f.h);
    EXPECT_FLOAT_EQ(g.BerechneMassstab(z), f.massstab) << f.w << "x" << f.h;
    EXPECT_EQ(g.nullpunktX, f.nullX) << f.w << "x" << f.h;
    EXPECT_EQ(g.nullpunktY, f.nullY) << f.w << "x" << f.h;
    EXPECT_FLOAT_EQ(z.halbspannweite(), 0.5f);
    EXPECT_FLOAT_EQ(z.spannweite, 1.0f);
  }
}

TEST(Massstab, OhneSpannweiteBleibenDieNullpunkte) {
  Fluegelzustand z = Standardfluegel();
  for (int r = 1; r <= 3; ++r) z.fluegelliste.setzeZelle(FL::Y, r, "0");
  Hauptgrafik g(1000, 500);
  g.nullpunktX = 17;
  g.nullpunktY = 23;
  EXPECT_EQ(g.BerechneMassstab(z), 1.0f);
  EXPECT_EQ(g.nullpunktX, 17);
  EXPECT_EQ(g.nullpunktY, 23);
}

// Default wing at 1000x500: leading edge on row 156, trailing edge on row 344, both from column 30 to 970;
// quarter chord line dotted on row 156 + 47.
TEST(Grundriss, StandardfluegelLiegtWoDerMassstabSagt) {
  Fluegelzustand z = Standardfluegel();
  Hauptgrafik g = GrafikFuer(z);
  const QImage b = Grundriss(g, z);
  for (int x = 30; x <= 970; ++x) {
    ASSERT_TRUE(IstSchwarz(b, x, 156)) << x;
    ASSERT_TRUE(IstSchwarz(b, x, 344)) << x;
    ASSERT_TRUE(IstWeiss(b, x, 155)) << x;
    ASSERT_TRUE(IstWeiss(b, x, 345)) << x;
  }
  for (int y : {156, 344}) {
    EXPECT_TRUE(IstWeiss(b, 29, y));
    EXPECT_TRUE(IstWeiss(b, 971, y));
  }
  // tip chords solid from leading to trailing edge
  for (int y = 156; y <= 344; ++y) {
    ASSERT_TRUE(IstSchwarz(b, 30, y)) << y;
    ASSERT_TRUE(IstSchwarz(b, 970, y)) << y;
  }
  // quarter chord: dotted, so black and white alternate along row 203
  int schwarz = 0;
  for (int x = 100; x < 400; ++x) schwarz += IstSchwarz(b, x, 203);
  EXPECT_GT(schwarz, 50);
  EXPECT_LT(schwarz, 250);
  EXPECT_TRUE(IstWeiss(b, 250, 202));
  EXPECT_TRUE(IstWeiss(b, 250, 204));
}

// The root chord (y = 0) is dash-dot: runs of two lengths with gaps; the tip chords are one solid run.
TEST(Grundriss, WurzelsehneStrichpunktiert) {
  Fluegelzustand z = Standardfluegel();
  Hauptgrafik g = GrafikFuer(z);
  const QImage b = Grundriss(g, z);
  const auto wurzel = SchwarzeLaeufe(b, 500, 156, 344);
  ASSERT_GT(wurzel.size(), 10u);
  EXPECT_EQ(*wurzel.begin(), 1);   // the dots
  EXPECT_GT(*wurzel.rbegin(), 2);  // the dashes
  std::set<int> laengen(wurzel.begin(), wurzel.end());
  EXPECT_LE(laengen.size(), 3u);  // dashes, dots and perhaps one cut run at the end
  EXPECT_EQ(SchwarzeLaeufe(b, 30, 156, 344), std::multiset<int>{344 - 156 - 1});
}

// A flap with depth 0 on its left and 50 % on its right is a triangle in its group colour; a flap with
// both depths 0 is not drawn.
TEST(Grundriss, KlappeAlsDreieckInGruppenfarbe) {
  Fluegelzustand z = Standardfluegel();
  z.klappenGruppenFarben[3] = 0x00C000;
  z.klappenliste.setzeZelle(KL::TR, 2, "50");
  z.klappenliste.setzeZelle(KL::Gruppe, 2, "3");
  Hauptgrafik g = GrafikFuer(z);
  const QImage b = Grundriss(g, z);
  // corners (500, 344), (970, 250), (970, 344): hypotenuse row at column x is 344 - (x - 500) * 94 / 470
  const QRgb gruen = 0x00C000;
  EXPECT_TRUE(IstFarbe(b, 900, 330, gruen));
  EXPECT_TRUE(IstFarbe(b, 960, 260, gruen));
  EXPECT_TRUE(IstFarbe(b, 700, 340, gruen));
  EXPECT_TRUE(IstWeiss(b, 900, 255));    // above the hypotenuse (row 264 there)
  EXPECT_TRUE(IstWeiss(b, 700, 295));    // row 304 there
  EXPECT_TRUE(IstSchwarz(b, 970, 250));  // the flap's front corner on the tip chord
  // left wing half has no flap
  for (int x = 40; x < 490; x += 10) EXPECT_TRUE(IstWeiss(b, x, 340)) << x;
}

// Every curve starts and ends on its zero line at the tips, whatever the station count.
TEST(Verteilung, BeginntUndEndetAnDenSpitzenAufDerNulllinie) {
  Fluegelzustand z = Standardfluegel();
  for (int N : {7, 31, 127}) {
    const Fluegelergebnis e = Handergebnis(N);
    Hauptgrafik g = GrafikFuer(z);
    struct Fall {
      const Stationswerte* werte;
      int modus;
      int nullzeile;  // positive values sit on the lower margin (500 - 20), negative ones on the upper
    } faelle[] = {{&e.gamma, 0, 480}, {&e.ca, 4, 480}, {&e.cwi, 0, 480}, {&e.mue, 0, 20}};
    for (const auto& f : faelle) {
      Stationswerte w = *f.werte;
      w[0] = w[N + 1] = w[N / 2];  // whatever the tip entries hold, the curve ends at zero
      const auto k = g.Verteilungskurve(w, f.modus, e, 1000, 500);
      ASSERT_FALSE(k.punkte.empty());
      EXPECT_EQ(k.nullzeile, f.nullzeile) << N;
      EXPECT_EQ(k.punkte.front(), QPoint(970, f.nullzeile)) << N;
      EXPECT_EQ(k.punkte.back(), QPoint(30, f.nullzeile)) << N;
    }
  }
}

// Sub-steps per interval: 3 * (127 div N), a third of that for the preset; (N+1) intervals.
TEST(Verteilung, StuetzpunktzahlJeIntervall) {
  Fluegelzustand z = Standardfluegel();
  struct Fall {
    int N, modus, proIntervall;
  } faelle[] = {{7, 0, 54}, {127, 0, 3}, {31, 0, 12}, {31, 3, 4}, {7, 3, 18}};
  for (const auto& f : faelle) {
    const Fluegelergebnis e = Handergebnis(f.N);
    Hauptgrafik g = GrafikFuer(z);
    const auto k = g.Verteilungskurve(e.gamma, f.modus, e, 1000, 500);
    EXPECT_EQ(k.punkte.size(), static_cast<size_t>((f.N + 1) * f.proIntervall + 1)) << f.N;
  }
}

// Each curve fills the height between the 20-pixel margins: gamma peaks at 1 in the middle, so its top
// lies on row 20 at the centre column; the same values scaled down give the same picture.
TEST(Verteilung, EigenerMassstabZwischenDenRaendern) {
  Fluegelzustand z = Standardfluegel();
  const Fluegelergebnis e = Handergebnis(31);
  Hauptgrafik g = GrafikFuer(z);
  g.LoescheGrafik(g.bild1(), true);
  g.ZeichneVerteilung(g.bild1(), e.gamma, Farbe::Rot, ModusKurve, e);
  const QImage rot = g.bild1();
  EXPECT_TRUE(IstFarbe(rot, 500, 20, 0xFF0000));
  EXPECT_TRUE(IstWeiss(rot, 500, 19));
  // the zero line is dash-dot across the whole width (here where no curve crosses it)
  int gefaerbt = 0;
  for (int x = 1; x < 29; ++x) gefaerbt += IstFarbe(rot, x, 480, 0xFF0000);
  EXPECT_GT(gefaerbt, 10);
  EXPECT_LT(gefaerbt, 28);

  Stationswerte klein = e.ca;  // 0.5 * gamma
  g.LoescheGrafik(g.bild1(), true);
  g.ZeichneVerteilung(g.bild1(), klein, Farbe::Rot, ModusKurve, e);
  EXPECT_EQ(g.bild1(), rot);
}

// The preset sin^n of the middle circulation; with n = 1 it is gamma itself and, scaled with the range
// of gamma, passes through the same pixels at the stations.
TEST(Verteilung, ZirkulationsvorgabeTeiltDenMassstabMitGamma) {
  Fluegelzustand z = Standardfluegel();
  const Fluegelergebnis e = Handergebnis(31);
  Hauptgrafik g = GrafikFuer(z);
  z.gammaVorgabe = "2";
  g.BerechneGammaVorgabe(z, e);
  EXPECT_NEAR(g.gammaVorgabe[8], 0.5f, 1e-6);   // sin(45°)^2
  EXPECT_NEAR(g.gammaVorgabe[24], 0.5f, 1e-6);  // mirrored
  EXPECT_NEAR(g.gammaVorgabe[16], 1.0f, 1e-6);

  for (const char* n : {"0", "-1", "abc"}) {  // no positive exponent: the preset stays
    z.gammaVorgabe = n;
    g.BerechneGammaVorgabe(z, e);
    EXPECT_NEAR(g.gammaVorgabe[8], 0.5f, 1e-6) << n;
  }

  z.gammaVorgabe = "1";
  g.BerechneGammaVorgabe(z, e);
  const auto vorgabe = g.Verteilungskurve(g.gammaVorgabe, ModusVorgabe, e, 1000, 500);
  const auto gamma = g.Verteilungskurve(e.gamma, ModusKurve, e, 1000, 500);
  EXPECT_EQ(vorgabe.nullzeile, gamma.nullzeile);
  // station nu ends interval nu-1: sample nu*m of the preset (m = 4) and nu*12 of gamma
  for (int nu = 1; nu <= 32; ++nu) EXPECT_EQ(vorgabe.punkte[nu * 4], gamma.punkte[nu * 12]) << nu;
}

// A distribution of zeros has no vertical scale: only its zero line is drawn, on the lower margin.
TEST(Verteilung, NullverteilungZeigtNurDieNulllinie) {
  Fluegelzustand z = Standardfluegel();
  const Fluegelergebnis e = Handergebnis(15);
  Hauptgrafik g = GrafikFuer(z);
  g.LoescheGrafik(g.bild1(), true);
  g.ZeichneVerteilung(g.bild1(), Stationswerte{}, Farbe::Lila, ModusKurve, e);
  int gefaerbt = 0;
  for (int y = 1; y < 499; ++y)
    for (int x = 1; x < 999; ++x) gefaerbt += !IstWeiss(g.bild1(), x, y);
  int aufNulllinie = 0;
  for (int x = 1; x < 999; ++x) aufNulllinie += IstFarbe(g.bild1(), x, 480, 0x800080);
  EXPECT_GT(aufNulllinie, 0);
  EXPECT_EQ(gefaerbt, aufNulllinie);
}

// Reynolds numbers run straight between the stations and use the stored tip values.
TEST(Verteilung, ReZahlenMitSpitzenwerten) {
  Fluegelzustand z = Standardfluegel();
  Fluegelergebnis e = Handergebnis(7);
  for (int j = 0; j <= 8; ++j) e.re[j] = 100000.0f;
  e.re[0] = 200000.0f;  // right tip: top margin; the rest half way down
  Hauptgrafik g = GrafikFuer(z);
  g.LoescheGrafik(g.bild1(), true);
  g.ZeichneReVerteilung(g.bild1(), Farbe::Blau, e);
  const QImage& b = g.bild1();
  EXPECT_TRUE(IstFarbe(b, 970, 20, 0x0000FF));   // 480 - 200000 * 460/200000
  EXPECT_TRUE(IstFarbe(b, 300, 250, 0x0000FF));  // 480 - 230
  EXPECT_TRUE(IstFarbe(b, 30, 250, 0x0000FF));   // left tip
}

// Enabled states set by the redraw.
TEST(Neuzeichnen, FreigabenFolgenDenGedruecktenKnoepfen) {
  struct Fall {
    std::vector<int> gedrueckt;
    bool profil;
    std::vector<int> frei;
  } faelle[] = {
      {{}, false, {}},
      {{1}, false, {2, 3, 4, 5, 10}},
      {{7}, false, {8, 25}},
      {{7, 8, 11, 13, 14, 6}, false, {8, 25, 27, 28, 29, 24}},
      {{12}, false, {30}},
      {{15}, false, {}},
      {{15}, true, {15, 16, 18, 30}},
      {{16, 18}, true, {15, 16, 18, 30}},
      {{}, true, {15, 16, 18}},
  };
  for (const auto& f : faelle) {
    Fluegelzustand z = Standardfluegel();
    for (int i = 0; i < 32; ++i) z.anzeige[i] = false;
    for (int nr : f.gedrueckt) z.anzeige[nr] = true;
    Fluegelergebnis e = Handergebnis(31);
    z.profilwiderstaendeVorhanden = f.profil;
    Hauptgrafik g = GrafikFuer(z);
    g.Neuzeichnen(z, e);
    for (int nr : GesteuerteKnoepfe) {
      const bool erwartet = std::find(f.frei.begin(), f.frei.end(), nr) != f.frei.end();
      EXPECT_EQ(g.freigegeben[nr], erwartet) << "Knopf " << nr << " Fall " << f.gedrueckt.size();
    }
  }
}

// The full redraw: planform, bar at the centre in grey not-xor, axis mark on the strip.
TEST(Neuzeichnen, BalkenUndAchsenmarke) {
  Fluegelzustand z = Standardfluegel();
  const Fluegelergebnis e = Handergebnis(31);
  Hauptgrafik g = GrafikFuer(z);
  g.Neuzeichnen(z, e);
  EXPECT_TRUE(IstFarbe(g.bild1(), 500, 100, 0x808080));  // white under the bar turns grey
  EXPECT_TRUE(IstFarbe(g.bild1(), 500, 156, 0x7F7F7F));  // black leading edge turns dark grey
  EXPECT_TRUE(IstSchwarz(g.bild1(), 0, 250));            // frame
  EXPECT_EQ(g.bild2().size(), QSize(1000, 16));
  EXPECT_TRUE(IstSchwarz(g.bild2(), 5, 8));  // axis mark at column 5
  EXPECT_FALSE(IstSchwarz(g.bild2(), 20, 8));

  // no wing: no planform and no bar
  Fluegelzustand leer;
  Hauptgrafik g2(1000, 500);
  g2.Neuzeichnen(leer, Fluegelergebnis{});
  EXPECT_TRUE(IstWeiss(g2.bild1(), 500, 100));
  EXPECT_TRUE(IstWeiss(g2.bild1(), 300, 156));
}

// Moving the bar draws it at the new place and removes it at the old one; moving back, or twice over
// the same place, leaves the chart exactly as a full redraw draws it.
TEST(Maus, BalkenZiehenIstWieNeuzeichnen) {
  for (bool kreuz : {false, true}) {
    Fluegelzustand z = Standardfluegel();
    z.balkenAlsKreuz = kreuz;
    for (int nr : {1, 7, 11, 6, 19, 2, 4}) z.anzeige[nr] = true;
    const Fluegelergebnis e = Handergebnis(31);
    Hauptgrafik g = GrafikFuer(z);
    g.Neuzeichnen(z, e);
    const QImage vorher = g.bild1();

    ASSERT_TRUE(g.MausAufGrafik(z, 700, 120));
    EXPECT_FLOAT_EQ(z.vorigeBalkenPosition, 0.0f);
    EXPECT_FLOAT_EQ(z.balkenPosition, 0.212765f);
    const QImage verschoben = g.bild1();
    Hauptgrafik frisch = GrafikFuer(z);
    frisch.kreuzY = g.kreuzY;
    frisch.Neuzeichnen(z, e);
    EXPECT_EQ(verschoben, frisch.bild1()) << kreuz;

    g.MausAufGrafik(z, 700, 120);  // same place again
    EXPECT_EQ(g.bild1(), verschoben) << kreuz;
    g.MausAufGrafik(z, 500, 250);  // back to the start
    EXPECT_FLOAT_EQ(z.balkenPosition, 0.0f);
    EXPECT_EQ(g.bild1(), vorher) << kreuz;
  }
}

TEST(Maus, BalkenpositionAufMikrometerAbgeschnittenUndBegrenzt) {
  Fluegelzustand z = Standardfluegel();
  Hauptgrafik g = GrafikFuer(z);
  struct Fall {
    int x;
    float y;
  } faelle[] = {
      {700, 0.212765f},                     // 200/940 = 0.2127659..., cut, not rounded
      {300, -0.212765f},                    // cut towards zero
      {500, 0.0f},       {501, 0.001063f},  // 1/940 = 0.00106382...
      {970, 0.5f},       {990, 0.5f},       // beyond the tips: the tip
      {29, -0.5f},       {-100, -0.5f},
  };
  for (const auto& f : faelle) EXPECT_FLOAT_EQ(g.BalkenAusSpalte(f.x, 0.5f), f.y) << f.x;

  Fluegelzustand ohne;
  Hauptgrafik g2(1000, 500);
  const QImage vorher = g2.bild1();
  EXPECT_FALSE(g2.MausAufGrafik(ohne, 700, 100));
  EXPECT_EQ(g2.bild1(), vorher);
  EXPECT_EQ(ohne.balkenPosition, 0.0f);
}

TEST(Maus, AchseBleibtZwischen5UndBreiteMinus50) {
  Hauptgrafik g(1000, 500);
  struct Fall {
    int x, achse;
  } faelle[] = {{-10, 5}, {0, 5}, {4, 5}, {5, 5}, {6, 6}, {500, 500}, {950, 950}, {951, 950}, {5000, 950}};
  for (const auto& f : faelle) EXPECT_EQ(g.AchseAusSpalte(f.x), f.achse) << f.x;
}

// Value axis for gamma: eleven ticks from row 20 down to 480 every 46 rows, in red not-xor; dragging the
// axis away and back restores the chart, and the strip shows the mark at the new column.
TEST(Maus, WerteAchseZiehen) {
  Fluegelzustand z = Standardfluegel();
  z.anzeige[7] = true;
  z.anzeige[25] = true;
  const Fluegelergebnis e = Handergebnis(31);
  Hauptgrafik g = GrafikFuer(z);
  g.AchseMausDruck(-20, z, e);  // left end: column 5
  EXPECT_EQ(g.achsenPosition, 5);
  const QImage b = g.bild1();
  for (int p = 1; p <= 9; ++p) {
    const int r = p * 46 + 20;
    EXPECT_TRUE(IstFarbe(b, 2, r, 0xFF0000)) << p;
    EXPECT_TRUE(IstFarbe(b, 5, r + 3, 0xFF0000)) << p;  // the axis line itself
    EXPECT_TRUE(IstWeiss(b, 2, r + 3)) << p;
  }
  const QImage streifen = g.bild2();

  g.AchseMausBewegung(300, z, e);
  EXPECT_EQ(g.achsenPosition, 300);
  EXPECT_TRUE(IstWeiss(g.bild1(), 5, 70));  // old axis line gone
  EXPECT_TRUE(IstSchwarz(g.bild2(), 300, 8));
  EXPECT_FALSE(IstSchwarz(g.bild2(), 5, 8));
  g.AchseMausBewegung(2, z, e);
  EXPECT_EQ(g.bild1(), b);
  EXPECT_EQ(g.bild2(), streifen);

  g.AchseMausLos(2, z, e);
  EXPECT_EQ(g.bild1(), b);

  // axis button pressed but its curve not shown: no axis
  z.anzeige[7] = false;
  g.Neuzeichnen(z, e);
  EXPECT_FALSE(g.freigegeben[25]);
  for (int p = 1; p <= 9; ++p) EXPECT_TRUE(IstWeiss(g.bild1(), 2, p * 46 + 20)) << p;
}

// The direction pictures appear only for a moment that does not round to zero at 5 decimals.
TEST(Neuzeichnen, DrehrichtungNurBeiMomentUngleichNull) {
  Fluegelzustand z = Standardfluegel();
  z.anzeige[10] = true;
  Fluegelergebnis e = Handergebnis(31);
  Hauptgrafik g = GrafikFuer(z);
  auto bunt = [&](int x0, int x1) {
    int n = 0;
    for (int y = 230; y < 290; ++y)
      for (int x = x0; x < x1; ++x) {
        const QColor c = g.bild1().pixelColor(x, y);
        n += c.blue() > c.red() + 40;  // the arrows are blue
      }
    return n;
  };
  struct Fall {
    float CL, CN;
    bool roll, gier;
  } faelle[] = {{0.000004f, -0.000004f, false, false},
                {-0.00001f, 0.0f, true, false},
                {0.0f, 0.00002f, false, true},
                {0.001f, -0.001f, true, true}};
  for (const auto& f : faelle) {
    e.CL = f.CL;
    e.CN = f.CN;
    g.Neuzeichnen(z, e);
    EXPECT_EQ(bunt(440, 570) > 0, f.roll) << f.CL;
    EXPECT_EQ(bunt(380, 440) + bunt(600, 670) > 0, f.gier) << f.CN;
  }
}

// The default wing through the real wing calculation: gamma peaks in the middle on the top margin and
// meets its zero line at both tips; the value line at the root shows the middle station's value.
TEST(MitFluegelberechnung, StandardfluegelGamma) {
  Fluegelzustand z = Standardfluegel();
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  ASSERT_TRUE(e.berechnet);
  ASSERT_EQ(e.Wirbelzahl, 31);
  Hauptgrafik g(1000, 500);
  g.NeuerMassstab(z);
  EXPECT_FLOAT_EQ(g.massstab, 940.0f);
  EXPECT_EQ(g.nullpunktY, 156);
  const auto k = g.Verteilungskurve(e.gamma, ModusKurve, e, 1000, 500);
  EXPECT_EQ(k.punkte.front(), QPoint(970, 480));
  EXPECT_EQ(k.punkte.back(), QPoint(30, 480));
  int oben = 500;
  for (QPoint p : k.punkte) oben = std::min(oben, p.y());
  EXPECT_EQ(oben, 20);
  int links = 1000, rechts = 0;  // the top is flat over the middle and lies symmetric about it
  for (QPoint p : k.punkte)
    if (p.y() == 20) links = std::min(links, p.x()), rechts = std::max(rechts, p.x());
  EXPECT_NEAR(links + rechts, 1000, 2);

  z.anzeige[7] = true;
  const std::string zeile = skavio::Wertezeile(z, e);
  EXPECT_EQ(zeile.rfind(" /Gamma=" + KommaText(e.gamma[16]), 0), 0u) << zeile;
}

// A group number typed into the lists window is any number; outside 0..99 (also far beyond int)
// the flap is drawn white instead of reaching a cast without meaning.
TEST(Grundriss, KlappeMitUnmoeglicherGruppeWeiss) {
  for (const char* gruppe : {"1e30", "-1e30", "2147483648", "100", "-1", "3,9"}) {
    Fluegelzustand z = Standardfluegel();
    z.klappenGruppenFarben[3] = 0x00C000;
    z.klappenliste.setzeZelle(KL::TR, 2, "50");
    z.klappenliste.setzeZelle(KL::Gruppe, 2, gruppe);
    Hauptgrafik g = GrafikFuer(z);
    const QImage b = Grundriss(g, z);
    if (std::string(gruppe) == "3,9")
      EXPECT_TRUE(IstFarbe(b, 900, 330, 0x00C000)) << gruppe;  // cut to group 3 as before
    else
      EXPECT_TRUE(IstWeiss(b, 900, 330)) << gruppe;
  }
}

// Axis labels as plain decimals: the small drag values of the cw axis included.
TEST(Achsenzahl, DezimalOhneExponent) {
  struct Fall {
    float wert;
    int stellen;
    const char* text;
  };
  for (const Fall& f : {Fall{8e-05f, 5, "0,00008"}, Fall{0.0123449f, 5, "0,01234"}, Fall{0.5f, 5, "0,5"},
                        Fall{-0.25f, 5, "-0,25"}, Fall{-1e-7f, 5, "0"}, Fall{0.0f, 5, "0"},
                        Fall{123456.75f, 1, "123456,8"}, Fall{250000.0f, 1, "250000"}})
    EXPECT_EQ(skavio::grafik::Achsenzahl(f.wert, f.stellen), f.text) << f.wert;
}

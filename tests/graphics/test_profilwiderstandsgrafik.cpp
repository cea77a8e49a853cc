// Profile drag in the main chart: the bubble-warning bands ("Bl-W"), the cwp and cwg curves and the
// cw axis, with the drags computed for the default wing.
#include <gtest/gtest.h>

#include "Testfluegel.h"
#include "analysis/Balkenwerte.h"
#include "analysis/Fluegelberechnung.h"
#include "analysis/Profilwiderstaende.h"
#include "graphics/Hauptgrafik.h"

using namespace skavio;
using namespace skavio::grafik;
using namespace skavio::test;

namespace {

struct Gerechnet {
  Fluegelzustand z = Standardfluegel();
  Fluegelergebnis e;
  Hauptgrafik g{1000, 500};

  explicit Gerechnet(bool mitProfilwiderstand) {
    SkriptInteraktion ui;
    z.anstellwinkel = 4.0f;
    z.masse = 0.3f;
    Fluegelberechnung(z, e, ui);
    if (mitProfilwiderstand) {
      Profilwiderstaende(z, e, {}, ui);
      z.profilwiderstaendeVorhanden = e.profilwiderstaendeVorhanden;
    }
    g.NeuerMassstab(z);
    for (int i = 0; i < 32; ++i) z.anzeige[i] = false;
    z.balkenPosition = 0.4999f;  // the bar out of the way of the band centres
  }
};

QRgb Bandfarbe(bool blase, bool total) {
  if (total) return qRgb(255, 0, 0);
  return blase ? qRgb(248, 184, 128) : qRgb(0, 128, 0);
}

}  // namespace

TEST(Profilwiderstandsgrafik, BlasenwarnungJeStation) {
  Gerechnet r(true);
  ASSERT_TRUE(r.e.profilwiderstaendeVorhanden);
  // every colour once, whatever the analysis found: station 2 upper bubble, 3 lower, 4 separated
  r.e.blaseOben[2] = true;
  r.e.blaseUnten[2] = false;
  r.e.blaseOben[3] = false;
  r.e.blaseUnten[3] = true;
  r.e.totalAbloesung[4] = true;
  r.z.anzeige[18] = true;
  r.g.Neuzeichnen(r.z, r.e);
  EXPECT_TRUE(r.g.freigegeben[18]);
  const QImage& b = r.g.bild1();
  for (int i = 1; i <= r.e.Wirbelzahl; ++i) {
    const int x = r.g.Spalte(r.e.eta[i]);
    const bool total = r.e.totalAbloesung[i];
    EXPECT_TRUE(IstFarbe(b, x, 5, Bandfarbe(r.e.blaseOben[i], total))) << i;
    EXPECT_TRUE(IstFarbe(b, x, 15, Bandfarbe(r.e.blaseUnten[i], total))) << i;
  }
  // "Bl-W" ends 2 pixels left of the left tip: something dark there, white beyond the tip
  const int spitze = r.g.Spalte(-r.e.halbspannweite);
  bool text = false;
  for (int x = spitze - 30; x < spitze - 2; ++x)
    for (int y = 1; y < 20; ++y) text = text || IstSchwarz(b, x, y);
  EXPECT_TRUE(text);
}

TEST(Profilwiderstandsgrafik, KurvenUndAchseNurMitProfilwiderstaenden) {
  for (const bool mit : {false, true}) {
    Gerechnet r(mit);
    r.z.anzeige[15] = true;
    r.z.anzeige[18] = true;
    r.z.anzeige[30] = true;
    r.g.Neuzeichnen(r.z, r.e);
    EXPECT_EQ(r.g.freigegeben[15], mit);
    EXPECT_EQ(r.g.freigegeben[16], mit);
    EXPECT_EQ(r.g.freigegeben[18], mit);
    EXPECT_EQ(r.g.freigegeben[30], mit);
    const QImage& b = r.g.bild1();
    // the cwp curve in purple where its samples lie (a few away from the tips and the bar)
    const Hauptgrafik::Kurve k = r.g.Verteilungskurve(r.e.cwp, ModusKurve, r.e, b.width(), b.height());
    int lila = 0, geprueft = 0;
    for (size_t s = k.punkte.size() / 4; s < 3 * k.punkte.size() / 4; s += 7) {
      ++geprueft;
      lila += IstFarbe(b, k.punkte[s].x(), k.punkte[s].y(), qRgb(128, 0, 128)) ? 1 : 0;
    }
    if (mit)
      EXPECT_GE(lila, geprueft * 3 / 4);
    else
      EXPECT_EQ(lila, 0);
    // the value line names cwp only with profile drags
    const std::string zeile = Wertezeile(r.z, r.e);
    EXPECT_EQ(zeile.find("/cwp=") != std::string::npos, mit) << zeile;
  }
}

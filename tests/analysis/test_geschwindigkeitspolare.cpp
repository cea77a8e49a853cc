// The speed polar: the row of points, trimmed flight at each, the marked points, threads, cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "Rechteckfluegel.h"
#include "analysis/Geschwindigkeitspolare.h"
#include "analysis/Neuberechnung.h"

using namespace skavio;

namespace {

Fluegelzustand Fluegel() {
  Fluegelzustand z = test::Rechteckfluegel("wing_naca2412_61.dat", 15);  // NACA 2412, 2 m x 0.2 m
  z.masse = 1.5f;
  return z;
}

Polarvorgaben NachCA(float erster, float letzter, float schritt) {
  Polarvorgaben v;
  v.stellen = PolarStellen(erster, letzter, schritt);
  return v;
}

}  // namespace

TEST(Geschwindigkeitspolare, Stellenfolge) {
  const std::vector<float> f = PolarStellen(0.2f, 1.0f, 0.1f);
  ASSERT_EQ(f.size(), 9u);
  EXPECT_FLOAT_EQ(f.front(), 0.2f);
  EXPECT_FLOAT_EQ(f[4], 0.6f);
  EXPECT_FLOAT_EQ(f.back(), 1.0f);
  EXPECT_EQ(PolarStellen(8, 20, 4).size(), 4u);
  EXPECT_EQ(PolarStellen(8, 21, 4).size(), 4u);  // 20 is the last one not beyond 21
  EXPECT_EQ(PolarStellen(5, 5, 1).size(), 1u);
  EXPECT_TRUE(PolarStellen(1, 0, 0.1f).empty());
  EXPECT_TRUE(PolarStellen(0, 1, 0).empty());
  EXPECT_TRUE(PolarStellen(0, 1, -0.1f).empty());
  EXPECT_TRUE(PolarStellen(0, 1000, 1).empty());  // more than MaxPolarpunkte
}

TEST(Geschwindigkeitspolare, VorgabenFehler) {
  const Fluegelzustand z = Fluegel();
  EXPECT_EQ(PolarvorgabenFehler(z, NachCA(0.2f, 0.8f, 0.2f)), "");
  Polarvorgaben v = NachCA(0.0f, 0.8f, 0.2f);
  EXPECT_NE(PolarvorgabenFehler(z, v), "");  // CA 0 carries no weight
  v = NachCA(0.2f, 0.8f, 0.2f);
  v.masse = 0.0f;
  EXPECT_NE(PolarvorgabenFehler(z, v), "");
  v.masse.reset();
  v.Wirbelzahl = 16;
  EXPECT_NE(PolarvorgabenFehler(z, v), "");
  EXPECT_NE(PolarvorgabenFehler(z, Polarvorgaben{}), "");
}

TEST(Geschwindigkeitspolare, PunkteSindGetrimmteFluege) {
  const Fluegelzustand z = Fluegel();
  Polarvorgaben v = NachCA(0.1f, 0.9f, 0.1f);
  const Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(z, v);
  ASSERT_EQ(p.punkte.size(), 9u);
  EXPECT_FALSE(p.abgebrochen);
  const double m = 1.5, g = 9.81, rho = 1.225;
  int ok = 0;
  for (size_t i = 0; i < p.punkte.size(); ++i) {
    const Polarpunkt& q = p.punkte[i];
    EXPECT_NEAR(q.CA, v.stellen[i], 1e-5);
    if (q.status != Punktstatus::Ok) continue;
    ++ok;
    // the weight is carried: 1/2 rho v^2 F CA = m g with F = 2 m * 0.2 m
    const double F = 0.4;
    EXPECT_NEAR(q.v, std::sqrt(2 * m * g / (rho * F * q.CA)), 1e-4 * q.v) << i;
    EXPECT_NEAR(q.CWG - q.CWP, q.CWI, 1e-5) << i;
    EXPECT_NEAR(q.gleitzahl, q.CA / q.CWG, 1e-4 * q.gleitzahl) << i;
    EXPECT_NEAR(q.vs, q.v / q.gleitzahl, 1e-4 * q.vs) << i;
  }
  EXPECT_GE(ok, 5);
  // the marks: largest glide ratio and least sink among the points of steady flight
  ASSERT_GE(p.besteGleitzahl, 0);
  ASSERT_GE(p.geringstesSinken, 0);
  for (const Polarpunkt& q : p.punkte) {
    if (q.status != Punktstatus::Ok) continue;
    EXPECT_LE(q.gleitzahl, p.punkte[size_t(p.besteGleitzahl)].gleitzahl);
    EXPECT_GE(q.vs, p.punkte[size_t(p.geringstesSinken)].vs);
  }
  // least sink flies slower (at higher lift) than best glide
  EXPECT_GE(p.punkte[size_t(p.geringstesSinken)].CA, p.punkte[size_t(p.besteGleitzahl)].CA);

  // the same points one by one on one thread, bit for bit
  v.faeden = 1;
  const Geschwindigkeitspolare s = GeschwindigkeitspolareBerechnen(z, v);
  ASSERT_EQ(s.punkte.size(), p.punkte.size());
  for (size_t i = 0; i < p.punkte.size(); ++i) {
    EXPECT_EQ(std::memcmp(&s.punkte[i], &p.punkte[i], sizeof(Polarpunkt)), 0) << i;
  }
  EXPECT_EQ(s.besteGleitzahl, p.besteGleitzahl);
}

// Each point is the wing recomputed on its own at that lift, bit for bit, whatever the points
// share: the panel solutions of a store given from outside (here one already filled, as the main
// window's) and the untrimmed lifting-line solves.
TEST(Geschwindigkeitspolare, PunktGleichEinzelnerNeuberechnung) {
  const Fluegelzustand z = Fluegel();
  Polarvorgaben v = NachCA(0.2f, 0.8f, 0.3f);
  Panelvorrat fenster;
  for (int lauf = 0; lauf < 2; ++lauf) {
    if (lauf == 1) v.vorrat = &fenster;
    const Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(z, v);
    ASSERT_EQ(p.punkte.size(), 3u);
    for (size_t i = 0; i < p.punkte.size(); ++i) {
      Fluegelzustand einzeln = z;
      Fluegelergebnis e;
      Neuberechnungsvorgaben n;
      n.flugwerte.emplace_back(Flugfeld::CA, v.stellen[i]);
      n.profilwiderstand = true;
      SkriptInteraktion ui;
      Neuberechnen(einzeln, e, n, ui);
      ASSERT_TRUE(e.profilwiderstaendeVorhanden);
      const Polarpunkt& q = p.punkte[i];
      EXPECT_EQ(std::memcmp(&q.anstellwinkel, &e.anstellwinkel, sizeof(float)), 0) << lauf << i;
      EXPECT_EQ(std::memcmp(&q.CWI, &e.CWI, sizeof(float)), 0) << lauf << i;
      EXPECT_EQ(std::memcmp(&q.CWP, &e.CWP, sizeof(float)), 0) << lauf << i;
      EXPECT_EQ(std::memcmp(&q.CWG, &e.CWG, sizeof(float)), 0) << lauf << i;
    }
    if (lauf == 1) {
      EXPECT_GT(fenster.groesse(), 0u);  // the contours are kept for the window
    }
  }
}

TEST(Geschwindigkeitspolare, NichtTrimmbarUndAbbruch) {
  const Fluegelzustand z = Fluegel();
  // a lift coefficient the wing reaches only beyond 89 degrees
  Polarvorgaben v;
  v.stellen = {0.4f, 40.0f};
  Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(z, v);
  EXPECT_EQ(p.punkte[0].status, Punktstatus::Ok);
  EXPECT_EQ(p.punkte[1].status, Punktstatus::NichtTrimmbar);
  EXPECT_TRUE(std::isnan(p.punkte[1].CWG));
  EXPECT_EQ(p.besteGleitzahl, 0);
  const std::vector<std::string> zeilen = Polarzeilen(p);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_NE(zeilen[2].find(";nicht trimmbar;"), std::string::npos);
  EXPECT_NE(zeilen[1].find("beste Gleitzahl, geringstes Sinken"), std::string::npos);

  // cancelled before the start: nothing computed, nothing marked, progress still ends
  std::atomic<bool> abbruch{true};
  v.abbruch = &abbruch;
  int letzte = -1;
  p = GeschwindigkeitspolareBerechnen(z, v, [&](int fertig, int gesamt) {
    EXPECT_EQ(gesamt, 2);
    letzte = fertig;
  });
  EXPECT_TRUE(p.abgebrochen);
  EXPECT_EQ(letzte, 0);
  EXPECT_EQ(p.punkte[0].status, Punktstatus::NichtBerechnet);
  EXPECT_EQ(p.besteGleitzahl, -1);
  EXPECT_EQ(Polarzeilen(p).size(), 1u);  // the header only
  EXPECT_EQ(PolarZustandText(p), "abgebrochen: 0 von 2 Punkten berechnet, 2 ausgelassen");
}

// After a cancel only computed points are counted and exported; the rest is named as left out.
TEST(Geschwindigkeitspolare, AbgebrochenZaehltNurBerechnetePunkte) {
  Geschwindigkeitspolare p;
  p.abgebrochen = true;
  p.punkte.resize(5);
  p.punkte[0].status = Punktstatus::Ok;
  p.punkte[0].v = 10.0f;
  p.punkte[1].status = Punktstatus::NichtTrimmbar;
  p.punkte[1].v = 11.0f;
  p.punkte[2].status = Punktstatus::Totalabloesung;
  p.punkte[2].v = 12.0f;
  // punkte[3], [4]: never started
  const Polarbilanz b = PolarBilanz(p);
  EXPECT_EQ(b.berechnet, 3);
  EXPECT_EQ(b.ausgelassen, 2);
  EXPECT_EQ(b.ohneStationaerenFlug, 2);
  EXPECT_EQ(PolarZustandText(p),
            "abgebrochen: 3 von 5 Punkten berechnet, 2 ausgelassen, Punkte ohne stationären Flug: 2");
  const std::vector<std::string> zeilen = Polarzeilen(p);
  ASSERT_EQ(zeilen.size(), 4u);
  EXPECT_EQ(zeilen[1].rfind("10;", 0), 0u);
  EXPECT_EQ(zeilen[3].rfind("12;", 0), 0u);
  for (const std::string& z : zeilen) EXPECT_EQ(z.find("nicht berechnet"), std::string::npos) << z;

  p.abgebrochen = false;
  p.punkte.resize(3);
  EXPECT_EQ(PolarZustandText(p), "fertig, Punkte ohne stationären Flug: 2");
}

TEST(Geschwindigkeitspolare, NachGeschwindigkeit) {
  const Fluegelzustand z = Fluegel();
  Polarvorgaben v;
  v.nachGeschwindigkeit = true;
  v.stellen = PolarStellen(8, 20, 4);
  v.masse = 2.0f;
  v.flughoehe = 1000.0f;
  const Geschwindigkeitspolare p = GeschwindigkeitspolareBerechnen(z, v);
  ASSERT_EQ(p.punkte.size(), 4u);
  EXPECT_EQ(p.masse, 2.0f);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(p.punkte[i].v, v.stellen[i], 1e-4) << i;
    // CA from the weight at this speed, air density at 1000 m 1.112
    EXPECT_NEAR(p.punkte[i].CA, 2 * 2.0 * 9.81 / (1.112 * v.stellen[i] * v.stellen[i] * 0.4), 1e-4) << i;
  }
}

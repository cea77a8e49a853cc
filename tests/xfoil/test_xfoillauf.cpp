// Whole runs: the real XFoil on the example wing, and stand-ins that fail in the ways XFoil can.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "../analysis/Testfluegel.h"
#include "analysis/Fluegelberechnung.h"
#include "wing/Fluegeldatei.h"
#include "xfoil/XFoilLauf.h"

namespace skavio {
namespace {

namespace fs = std::filesystem;

// Gone, or a zombie waiting for whoever adopted it.
bool Beendet(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string nr, name, zustand;
  if (!(stat >> nr >> name >> zustand)) return true;
  return zustand == "Z";
}

// XFoil's reference polar of the NACA 2412 at one Reynolds number (tests/data, a copy of
// ../shared/airfoils/naca2412_xfoil_polars.csv): the lift at an angle, linear between its whole
// degrees; NaN outside them or next to a point XFoil did not converge.
std::function<double(double)> ReferenzAuftrieb(int re) {
  std::ifstream f(std::string(SKAVIO_TEST_DATA) + "/eppler_naca2412_xfoil_polars.csv");
  std::string zeile;
  std::getline(f, zeile);  // airfoil,Re,ncrit,alpha,CL,...
  std::map<int, double> cl;
  while (std::getline(f, zeile)) {
    std::stringstream s(zeile);
    std::string feld[5];
    for (auto& t : feld) std::getline(s, t, ',');
    if (std::stoi(feld[1]) == re) cl[static_cast<int>(std::lround(std::stod(feld[3])))] = std::stod(feld[4]);
  }
  return [cl](double alpha) {
    const int u = static_cast<int>(std::floor(alpha));
    const auto a = cl.find(u), b = cl.find(u + 1);
    if (a == cl.end() || b == cl.end()) return std::nan("");
    return a->second + (b->second - a->second) * (alpha - u);
  };
}

class XFoilLaufTest : public ::testing::Test {
 protected:
  fs::path ordner;
  Fluegelzustand z;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  XFoilOptionen o;

  void SetUp() override {
    std::random_device r;
    ordner = fs::temp_directory_path() / ("skavio_xfoil_" + std::to_string(r()));
    fs::create_directories(ordner);
    z.profilVerzeichnis = SKAVIO_AIRFOILS;
    ASSERT_TRUE(FluegelLaden(fs::path(SKAVIO_BIN_DIR) / "Beispiele" / "Nurfluegel.flg", z, ui, [] {}));
    z.profilVerzeichnis = SKAVIO_AIRFOILS;
    Fluegelberechnung(z, e, ui);
    ASSERT_TRUE(e.berechnet);
    ui.gezeigt.clear();
    o.arbeitsordner = ordner / "arbeit";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }

  // A stand-in for xfoil: a shell script with the given body.
  std::string Attrappe(const std::string& name, const std::string& rumpf) {
    const fs::path p = ordner / name;
    std::ofstream(p) << "#!/bin/sh\n" << rumpf << "\n";
    fs::permissions(p, fs::perms::owner_all);
    return p.string();
  }

  bool ArbeitsordnerLeer() const { return !fs::exists(o.arbeitsordner) || fs::is_empty(o.arbeitsordner); }
};

TEST_F(XFoilLaufTest, EchtesXFoilBerechnetAlleKnickstellen) {
  if (FindeProgramm("xfoil").empty()) GTEST_SKIP() << "xfoil ist nicht installiert";
  ::unsetenv("DISPLAY");  // it has to run without a screen
  if (const char* k = std::getenv("SKAVIO_TEST_BEHALTEN")) o.aufbewahren = k;
  XFoilRechnung r(z, e, ui);
  const auto liste = MarkierungenAnKnickstellen(z.klappenliste);
  ASSERT_EQ(liste.size(), 7u);
  ASSERT_TRUE(r.starte(liste, o)) << (ui.gezeigt.empty() ? "" : ui.gezeigt[0].text);
  ASSERT_EQ(XFoilRechnen(r), XFoilZustand::Fertig) << (ui.gezeigt.empty() ? "" : ui.gezeigt[0].text);
  ASSERT_EQ(r.runden().size(), 1u);
  const XFoilRunde& runde = r.runden()[0];
  ASSERT_EQ(runde.ergebnisse.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const auto& m = runde.ergebnisse[i];
    EXPECT_EQ(m.statusZeile, "Berechnung Nullauftriebswinkel möglich" + std::to_string(i + 1));
    EXPECT_GE(m.polare.size(), 3u) << i;
    // The other markers carry blended sections and deflected flaps, for which no reference polar
    // exists, so only a range can be asked for: laminar bubbles bend the curve near zero lift at
    // these Reynolds numbers. XFoil's own polars of the 0012 and the 2412 at Re 1e5 to 5e5
    // (../shared/airfoils) have one-degree slopes between 0.081 and 0.258 per degree from -4 to 4°.
    const float steigung = (m.caOben - m.caUnten) / (m.alphaOben - m.alphaUnten);
    EXPECT_GT(steigung, 0.07f) << i;
    EXPECT_LT(steigung, 0.27f) << i;
    EXPECT_GT(runde.daten[i].re, 50000.0f);
  }
  // The marker at the root is the plain NACA 2412 (no flap there), at a Reynolds number between
  // those of two of XFoil's reference polars of that section (Ncrit 9 as here). Its lift at each
  // polar point must lie between the two polars, and its slope between their slopes over the same
  // angles. Allowance 0.012 in lift: the wing keeps the section as 61 smoothed points, whose camber
  // line may move by 1.45e-4 of the chord (test_profilgeometrie), 0.1° of zero-lift angle at
  // 0.11 per degree; it shifts the lift alike at both ends of the bracket, so 0.003 in the slope.
  const auto& wurzel = runde.ergebnisse[3];
  ASSERT_NEAR(runde.daten[3].y, 0.0f, 1e-6f);
  ASSERT_EQ(runde.daten[3].klappenTiefe, 0.0f);
  ASSERT_GT(runde.daten[3].re, 2e5f);
  ASSERT_LT(runde.daten[3].re, 5e5f);
  const auto niedrig = ReferenzAuftrieb(200000), hoch = ReferenzAuftrieb(500000);
  auto zwischen = [](double wert, double a, double b, double toleranz) {
    return wert >= std::min(a, b) - toleranz && wert <= std::max(a, b) + toleranz;
  };
  for (const XFoilPolarpunkt& p : wurzel.polare) {
    const double a = niedrig(p.alpha), b = hoch(p.alpha);
    EXPECT_TRUE(zwischen(p.ca, a, b, 0.012)) << p.alpha << ": " << p.ca << " against " << a << ", " << b;
  }
  const double du = wurzel.alphaOben - wurzel.alphaUnten;
  const double steigung = (wurzel.caOben - wurzel.caUnten) / du;
  const double sNiedrig = (niedrig(wurzel.alphaOben) - niedrig(wurzel.alphaUnten)) / du;
  const double sHoch = (hoch(wurzel.alphaOben) - hoch(wurzel.alphaUnten)) / du;
  EXPECT_TRUE(zwischen(steigung, sNiedrig, sHoch, 0.003))
      << steigung << " against " << sNiedrig << ", " << sHoch;
  // symmetric wing, mirror markers alike
  EXPECT_NEAR(runde.ergebnisse[0].caOben, runde.ergebnisse[6].caOben, 1e-3);
  EXPECT_TRUE(ui.gezeigt.empty());
  EXPECT_TRUE(ArbeitsordnerLeer());
}

TEST_F(XFoilLaufTest, XFoilEndetOhneFertigMeldung27) {
  o.programm = Attrappe("xfoil_sofort", "exit 0");
  XFoilRechnung r(z, e, ui);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(r.starte({0.0f}, o));
  EXPECT_EQ(XFoilRechnen(r), XFoilZustand::Fehler);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(ui.nummern(), std::vector<int>{27});
  EXPECT_TRUE(ArbeitsordnerLeer());
}

TEST_F(XFoilLaufTest, ZeitlimitBeendetDieGanzeProzessgruppe) {
  // the stand-in leaves a child behind and never ends; both must go
  o.programm = Attrappe("xfoil_endlos", "sleep 1000 &\necho $! > kind.txt\nwhile :; do sleep 1; done");
  o.zeitlimit = 2;
  o.aufbewahren = ordner / "behalten";
  XFoilRechnung r(z, e, ui);
  ASSERT_TRUE(r.starte({0.0f}, o));
  EXPECT_EQ(XFoilRechnen(r), XFoilZustand::Fehler);
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("Zeitlimit von 2 s"), std::string::npos);
  std::ifstream kind(o.aufbewahren / "kind.txt");
  pid_t pid = 0;
  ASSERT_TRUE(kind >> pid);
  EXPECT_TRUE(Beendet(pid));
  EXPECT_TRUE(ArbeitsordnerLeer());
}

TEST_F(XFoilLaufTest, AbbruchUndFehlendesProgramm) {
  o.programm = Attrappe("xfoil_endlos", "while :; do sleep 1; done");
  XFoilRechnung r(z, e, ui);
  ASSERT_TRUE(r.starte({0.5f, -0.5f}, o));
  EXPECT_EQ(r.takt(), XFoilZustand::Laeuft);
  r.abbrechen();
  EXPECT_EQ(r.zustand(), XFoilZustand::Abgebrochen);
  EXPECT_TRUE(ui.gezeigt.empty());
  EXPECT_TRUE(ArbeitsordnerLeer());

  o.programm = "skavio-gibt-es-nicht-xfoil";
  XFoilRechnung fehlt(z, e, ui);
  EXPECT_FALSE(fehlt.starte({0.0f}, o));
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("XFoil ist nicht installiert"), std::string::npos);
}

TEST_F(XFoilLaufTest, UnladbaresProfilStartetNichts) {
  o.programm = Attrappe("xfoil_darf_nicht", "touch gestartet.txt");
  z.profilVerzeichnis = ordner / "leer";
  const Zelltabelle vorher = z.fluegelliste;
  XFoilRechnung r(z, e, ui);
  EXPECT_FALSE(r.starte({0.0f, 1.0f}, o));
  EXPECT_EQ(ui.nummern(), std::vector<int>{25});
  EXPECT_TRUE(ArbeitsordnerLeer());
  EXPECT_EQ(z.fluegelliste, vorher);
}

}  // namespace
}  // namespace skavio

namespace skavio {
namespace {

class IterationTest : public XFoilLaufTest {
 protected:
  void SetUp() override {
    XFoilLaufTest::SetUp();
    if (FindeProgramm("xfoil").empty()) GTEST_SKIP() << "xfoil ist nicht installiert";
    // trimmed for a lift coefficient, so the angle of attack follows the sections' zero-lift angles
    z.ziel = Auslegungsziel::CA;
    z.CA = 0.3f;
    Fluegelberechnung(z, e, ui);
    ohneKorrektur = e.anstellwinkel;
    o.iteration = true;
  }
  float ohneKorrektur = 0;
};

TEST_F(IterationTest, KonvergiertUndLaesstSichZuruecknehmen) {
  o.naeherung = 5.0f;
  XFoilRechnung r(z, e, ui);
  ASSERT_TRUE(r.starte(MarkierungenAnKnickstellen(z.klappenliste), o));
  ASSERT_EQ(XFoilRechnen(r), XFoilZustand::Fertig) << (ui.gezeigt.empty() ? "" : ui.gezeigt[0].text);
  EXPECT_TRUE(r.konvergiert());
  const auto& runden = r.runden();
  ASSERT_GE(runden.size(), 2u);
  EXPECT_FLOAT_EQ(runden.front().anstellwinkel, ohneKorrektur);
  const float letzte = runden.back().anstellwinkelNeu;
  EXPECT_LE(std::fabs(letzte - runden.back().anstellwinkel), 0.05f * std::fabs(runden.back().anstellwinkel));
  EXPECT_FLOAT_EQ(e.anstellwinkel, letzte);
  EXPECT_GT(std::fabs(letzte - ohneKorrektur), 0.05f);  // the viscous sections do change the trim
  EXPECT_NEAR(e.CA, 0.3f, 1e-4);

  // the corrected state holds through a new calculation, and only for this wing
  ASSERT_TRUE(z.viskoseKorrektur.giltFuer(z.fluegelliste, z.klappenliste));
  Fluegelberechnung(z, e, ui);
  EXPECT_FLOAT_EQ(e.anstellwinkel, letzte);
  Fluegelzustand geaendert = z;
  geaendert.fluegelliste.setzeZelle(FL::Winkel, 1, "-2");
  EXPECT_FALSE(geaendert.viskoseKorrektur.giltFuer(geaendert.fluegelliste, geaendert.klappenliste));
  z.viskoseKorrektur = ViskoseKorrektur();
  Fluegelberechnung(z, e, ui);
  EXPECT_FLOAT_EQ(e.anstellwinkel, ohneKorrektur);
}

// The viscous correction worked out by hand. A flat rectangle (2 m x 0,2 m, no twist, no flaps)
// whose sections all carry alpha 0 = -2,1 degrees and cm 0 = -0,04 in the table, trimmed to CA 0,4;
// a stand-in XFoil answers every section with the straight polar ca = 0,1 (alpha + 1,5),
// cm = -0,04. Every station then gets alpha 0 = -1,5 and the same cm 0: a uniform shift of +0,6
// degrees enters the right-hand sides exactly as 0,6 degrees more angle of attack would, so the
// wing's zero-lift angle rises by 0,6 degrees, its lift slope and zero-lift moment stay, and the
// trimmed angle alpha = CA / dCA + A0 rises by 0,6 degrees.
TEST_F(XFoilLaufTest, ViskoseKorrekturVonHand) {
  z = test::BaueFluegel({{-1, 0, 0.2f, 0, StandardprofilName, -2.1f, -0.04f},
                         {0, 0, 0.2f, 0, StandardprofilName, -2.1f, -0.04f},
                         {1, 0, 0.2f, 0, StandardprofilName, -2.1f, -0.04f}});
  z.profilVerzeichnis = SKAVIO_AIRFOILS;
  z.Wirbelzahl = 31;
  z.masse = 1.0f;
  z.ziel = Auslegungsziel::CA;
  z.CA = 0.4f;
  Fluegelberechnung(z, e, ui);
  const float vorher = e.anstellwinkel, dCA = e.dCA, A0 = e.A0, CM0 = e.CM0;
  o.programm = Attrappe("xfoil_gerade",
                        "awk '{ sub(/\\r$/, \"\") } vor==\"pacc\" && ($0 ~ /\\.pol$/ || $0==\"fertig\") {"
                        " for (k = 0; k < 12; k++) print \"Kopf\" > $0;"
                        " for (a = -10; a <= 12; a += 0.5)"
                        " printf \"%.3f %.4f 0.0100 0.0050 -0.0400\\n\", a, 0.1 * (a + 1.5) > $0;"
                        " close($0) } { vor = $0 }'");
  o.iteration = true;
  o.naeherung = 1.0f;
  XFoilRechnung r(z, e, ui);
  ASSERT_TRUE(r.starte({-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}, o));
  ASSERT_EQ(XFoilRechnen(r), XFoilZustand::Fertig) << (ui.gezeigt.empty() ? "" : ui.gezeigt[0].text);
  const XFoilRunde& erste = r.runden().front();
  for (size_t i = 0; i < erste.alpha0Viskos.size(); ++i) {
    EXPECT_NEAR(erste.alpha0Viskos[i], -1.5f, 1e-4f) << i;
    EXPECT_NEAR(erste.cm0Viskos[i], -0.04f, 1e-4f) << i;
  }
  EXPECT_FLOAT_EQ(erste.anstellwinkel, vorher);
  EXPECT_NEAR(erste.anstellwinkelNeu, vorher + 0.6f, 2e-3f);
  EXPECT_NEAR(e.A0, A0 + 0.6f, 2e-3f);
  EXPECT_NEAR(e.dCA, dCA, 1e-5f);
  EXPECT_NEAR(e.CM0, CM0, 1e-5f);
  EXPECT_NEAR(e.CA, 0.4f, 1e-4f);
}

TEST_F(IterationTest, OhneNaeherungNachZehnRundenMeldung31) {
  // A stand-in whose sections swap their zero-lift angle between +1 and -1 degrees on every run
  // (lift slope 0.1 per degree): the trim angle jumps each round and never settles.
  const fs::path zaehler = ordner / "laeufe.txt";
  o.programm = Attrappe(
      "xfoil_springt",
      "n=$(cat '" + zaehler.string() + "' 2>/dev/null || echo 0)\nn=$((n+1))\necho $n > '" +
          zaehler.string() +
          "'\na0=$(( (n % 2) * 2 - 1 ))\n"
          "awk -v a0=$a0 '{ sub(/\\r$/, \"\") } vor==\"pacc\" && ($0 ~ /\\.pol$/ || $0==\"fertig\") {"
          " for (k = 0; k < 12; k++) print \"Kopf\" > $0;"
          " for (a = -10; a <= 10; a += 0.5)"
          " printf \"%.3f %.4f 0.0100 0.0050 -0.0500\\n\", a, 0.1 * (a - a0) > $0;"
          " close($0) } { vor = $0 }'");
  o.naeherung = 5.0f;
  XFoilRechnung r(z, e, ui);
  ASSERT_TRUE(r.starte({0.0f, 0.9f, -0.9f}, o));
  EXPECT_EQ(XFoilRechnen(r), XFoilZustand::Fehler);
  EXPECT_EQ(ui.nummern(), std::vector<int>{31});
  EXPECT_EQ(r.runden().size(), 10u);
  EXPECT_TRUE(z.viskoseKorrektur.y.empty());  // as before the start
  EXPECT_FLOAT_EQ(e.anstellwinkel, ohneKorrektur);
}

}  // namespace
}  // namespace skavio

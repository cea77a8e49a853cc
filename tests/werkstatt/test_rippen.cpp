// Rib templates: the section at a kink, the normal offset, slots, the jig foot, the bad-input messages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Werkstattfluegel.h"
#include "werkstatt/Rippen.h"

namespace skavio::werkstatt {
namespace {

using test::Fluegelliste;
using test::LiesProfil61;

constexpr const char* N0012 = "eppler_naca0012_61.dat";
constexpr const char* N2412 = "wing_naca2412_61.dat";

// Root 300 mm NACA 2412 at y = 0, tips 200 mm NACA 0012 at +-0,5 m swept back by 50 mm, washout -3 deg.
Zelltabelle Trapezfluegel() {
  return Fluegelliste(
      {{-0.5, 0.05, 0.2, -3, 25, N0012}, {0, 0, 0.3, 0, 25, N2412}, {0.5, 0.05, 0.2, -3, 25, N0012}});
}

TEST(Rippen, RippeAnEinemKnickIstDessenProfilMalDerTiefe) {
  const auto fl = Trapezfluegel();
  for (const auto& [y, datei, tiefe] : {std::tuple{0.0f, N2412, 300.0}, std::tuple{0.5f, N0012, 200.0}}) {
    const auto rippen = RippenErzeugen(fl, {y}, {});
    ASSERT_EQ(rippen.size(), 1u);
    const Linie& k = rippen[0].kontur;
    const auto p = LiesProfil61(datei);  // open trailing edge: all 61 points stay
    ASSERT_EQ(k.size(), 61u);
    for (int j = 0; j < 61; ++j) {
      EXPECT_NEAR(k[j].x, p.x[j] * tiefe, 1e-4 * tiefe) << j;
      EXPECT_NEAR(k[j].y, p.y[j] * tiefe, 1e-4 * tiefe) << j;
    }
    EXPECT_NEAR(rippen[0].schnitt.tiefeMm(), tiefe, 1e-4);  // the table holds single precision
  }
}

TEST(Rippen, ZwischenDenKnickenIstDieTiefeLinearInY) {
  // at y = 0,25 m: chord (300 + 200) / 2, leading edge (0 + 50) / 2 mm, twist -1,5 deg
  const auto s = SchnittAnStelle(Trapezfluegel(), 0.25f);
  EXPECT_NEAR(s.tiefeMm(), 250.0, 1e-3);
  EXPECT_NEAR(s.xNase * 1000.0, 25.0, 1e-3);
  EXPECT_NEAR(s.verwindung, -1.5, 1e-6);
}

TEST(Rippen, NormalversatzEinerKreiskonturVerkleinertDenRadiusUmDieDicke) {
  const double R = 50, t = 3;
  Linie kreis;
  for (int i = 0; i < 200; ++i) {
    const double w = 2 * std::numbers::pi * i / 200;
    kreis.push_back({20 + R * std::cos(w), -7 + R * std::sin(w)});  // counter-clockwise
  }
  for (const auto& [abstand, radius] : {std::pair{t, R - t}, std::pair{-t, R + t}}) {
    for (const Punkt& p : NormalVersatz(kreis, abstand, true))
      EXPECT_NEAR(std::hypot(p.x - 20, p.y + 7), radius, 1e-9);
  }
}

TEST(Rippen, BeplankungVerschiebtDieKonturUmIhreDickeNachInnen) {
  // NACA 0012, 300 mm, sheeting 1,5 mm: at 30 % the rib is 3 mm thinner than the section (the sides
  // there are nearly parallel to the chord); the nose moves back by the sheeting
  const auto fl =
      Fluegelliste({{-0.5, 0, 0.3, 0, 25, N0012}, {0, 0, 0.3, 0, 25, N0012}, {0.5, 0, 0.3, 0, 25, N0012}});
  const Rippe ohne = RippenErzeugen(fl, {0.0f}, {}).front();
  Rippenvorgaben v;
  v.beplankung = 1.5;
  const Rippe mit = RippenErzeugen(fl, {0.0f}, v).front();
  double o0, u0, o1, u1;
  ASSERT_TRUE(HoeheBei(ohne.oben, 90, o0) && HoeheBei(ohne.unten, 90, u0));
  ASSERT_TRUE(HoeheBei(mit.oben, 90, o1) && HoeheBei(mit.unten, 90, u1));
  EXPECT_NEAR((o0 - u0) - (o1 - u1), 3.0, 0.01);
  EXPECT_NEAR(mit.oben.back().x, 1.5, 1e-9);
  // the two offset sides meet ahead of the trailing edge; the outline is closed there
  EXPECT_LT(mit.oben.front().x, 300.0 - 1.5);
  EXPECT_EQ(mit.oben.front(), mit.unten.back());
}

TEST(Rippen, HolmschlitzHinterkantenschnittUndMarken) {
  const auto fl = Trapezfluegel();
  Rippenvorgaben v;
  v.holme = {{30, 6, 5, Holmseite::beide}};
  v.hinterkanteAb = 10;
  const Rippe r = RippenErzeugen(fl, {0.0f}, v).front();
  double xmax = 0;
  for (const auto& p : r.kontur) xmax = std::max(xmax, p.x);
  EXPECT_NEAR(xmax, 290.0, 1e-4);
  // the slot floors lie 5 mm inside the lower of the two slot edges of each side
  const auto p = LiesProfil61(N2412);
  Linie oben, unten;
  for (int k = 0; k <= 30; ++k) oben.push_back({p.x[k] * 300, p.y[k] * 300});
  for (int k = 30; k <= 60; ++k) unten.push_back({p.x[k] * 300, p.y[k] * 300});
  double o1, o2, u1, u2;
  ASSERT_TRUE(HoeheBei(oben, 87, o1) && HoeheBei(oben, 93, o2));
  ASSERT_TRUE(HoeheBei(unten, 87, u1) && HoeheBei(unten, 93, u2));
  bool boden = false, decke = false;
  for (const auto& q : r.kontur) {
    if (std::fabs(q.x - 87) < 1e-4 || std::fabs(q.x - 93) < 1e-4) {
      boden |= std::fabs(q.y - (std::min(o1, o2) - 5)) < 1e-4;
      decke |= std::fabs(q.y - (std::max(u1, u2) + 5)) < 1e-4;
    }
  }
  EXPECT_TRUE(boden);
  EXPECT_TRUE(decke);
  // the 25 % mark stands at 75 mm
  bool marke = false;
  for (const auto& l : r.zeichnung.linien)
    marke |= l.ebene == EbeneMarkierung && l.punkte.size() == 2 && std::fabs(l.punkte[0].x - 75) < 1e-4 &&
             std::fabs(l.punkte[1].x - 75) < 1e-4;
  EXPECT_TRUE(marke);
}

TEST(Rippen, HellingfussFolgtAusDerVerwindung) {
  // foot heights below the chord at the leading and trailing edge differ by chord x tan(twist)
  const auto fl = Trapezfluegel();
  Rippenvorgaben v;
  v.helling = 5;
  const auto rippen = RippenErzeugen(fl, {0.0f, 0.25f, 0.5f}, v);
  for (const auto& r : rippen) {
    const double c = r.schnitt.tiefeMm(), w = r.schnitt.verwindung * std::numbers::pi / 180.0;
    EXPECT_TRUE(r.mitFuss);
    EXPECT_NEAR(r.fussVorn - r.fussHinten, c * std::tan(w), 2e-3) << r.nummer;
    EXPECT_GT(r.fussHinten, 0.0);
  }
  // the untwisted root rib: both heights equal; the twisted ribs stand on the same board, so the
  // pivot (25 %) of every rib is at the same height above it
  EXPECT_NEAR(rippen[0].fussVorn, rippen[0].fussHinten, 1e-9);
  for (const auto& r : rippen) {
    const double w = r.schnitt.verwindung * std::numbers::pi / 180.0;
    const double fussAmDrehpunkt = r.fussVorn + (r.fussHinten - r.fussVorn) * 0.25;
    EXPECT_NEAR(fussAmDrehpunkt * std::cos(w), rippen[0].fussVorn, 2e-3) << r.nummer;
  }
}

TEST(Rippen, FalscheEingabenGebenEineMeldung) {
  const auto fl = Trapezfluegel();  // tip: NACA 0012, 200 mm, 24 mm thick
  struct Fall {
    const char* name;
    std::vector<float> stellen;
    Rippenvorgaben v;
    const char* text;
  };
  Rippenvorgaben dick, aussen, tief, hinten;
  dick.beplankung = 12.5;
  aussen.holme = {{99.5, 6, 2, Holmseite::oben}};
  tief.holme = {{30, 6, 20, Holmseite::beide}};
  hinten.hinterkanteAb = 400;
  const std::vector<Fall> faelle = {
      {"Beplankung halb so dick wie das Profil", {0.5f}, dick, "ist zu dick"},
      {"Holm hinter der Hinterkante", {0.0f}, aussen, "liegt nicht innerhalb"},
      {"Holmschlitze treffen sich", {0.5f}, tief, "liegt nicht innerhalb"},
      {"Hinterkantenschnitt länger als die Rippe", {0.0f}, hinten, "länger als die"},
      {"Stelle neben dem Flügel", {0.7f}, {}, "liegt nicht auf dem Flügel"},
      {"keine Stelle", {}, {}, "keine Rippenstelle"},
  };
  for (const auto& f : faelle) {
    try {
      RippenErzeugen(fl, f.stellen, f.v);
      ADD_FAILURE() << f.name;
    } catch (const WerkstattFehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.text), std::string::npos) << f.name << ": " << e.what();
    }
  }
  // just under half the thickness still makes a rib
  dick.beplankung = 11.5;
  EXPECT_NO_THROW(RippenErzeugen(fl, {0.5f}, dick));
}

TEST(Rippen, StellenAnKnickenUndInAbstaenden) {
  const auto fl = Trapezfluegel();
  EXPECT_EQ(RippenstellenKnicke(fl), (std::vector<float>{0.0f, 0.5f}));
  const auto alle = RippenstellenAbstand(fl, 120);
  ASSERT_EQ(alle.size(), 6u);  // 0, 120, 240, 360, 480 and the tip at 500 mm
  EXPECT_FLOAT_EQ(alle[4], 0.48f);
  EXPECT_FLOAT_EQ(alle[5], 0.5f);
  EXPECT_THROW(RippenstellenAbstand(fl, 0), WerkstattFehler);
}

}  // namespace
}  // namespace skavio::werkstatt

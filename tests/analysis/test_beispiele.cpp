// The example wings that ship with the program: each loads without questions, trims stable at a
// flying speed a model flies, and keeps its reflexed sections and washout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "analysis/Fluegelberechnung.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

const fs::path kBeispiele = fs::path(SKAVIO_AIRFOILS) / ".." / "Beispiele";

struct Geladen {
  Fluegelzustand z;
  Fluegelergebnis e;
};

Geladen Lade(const std::string& name) {
  Geladen g;
  g.z.profilVerzeichnis = SKAVIO_AIRFOILS;
  SkriptInteraktion ui;
  EXPECT_TRUE(FluegelLaden(kBeispiele / name, g.z, ui, [&] { Fluegelberechnung(g.z, g.e, ui); })) << name;
  EXPECT_TRUE(ui.gezeigt.empty()) << name << ": " << (ui.gezeigt.empty() ? "" : ui.gezeigt[0].text);
  EXPECT_TRUE(g.z.gespeichert) << name << " is not of the current format";
  return g;
}

}  // namespace

TEST(Beispiele, TrimmenStabilBeiFluggeschwindigkeit) {
  for (const char* name : {"Nurfluegel.flg", "Pfeilnurfluegel.flg", "Brettnurfluegel.flg"}) {
    SCOPED_TRACE(name);
    const Geladen g = Lade(name);
    EXPECT_GT(g.e.SM, 3.0f);  // cg ahead of the neutral point by a margin builders fly with
    EXPECT_LT(g.e.SM, 15.0f);
    EXPECT_FALSE(InstabilerFlug(g.e));
    EXPECT_GT(g.z.v_einsatz, 7.0f);
    EXPECT_LT(g.z.v_einsatz, 16.0f);
    EXPECT_GT(g.e.CA, 0.15f);
  }
}

TEST(Beispiele, WasSieZeigen) {
  // Swept flying wing: reflexed NACA 231 and 221 sections, washout towards the tips, sweep.
  const Geladen pfeil = Lade("Pfeilnurfluegel.flg");
  const Zelltabelle& fl = pfeil.z.fluegelliste;
  const int n = pfeil.z.knickAnzahl();
  EXPECT_EQ(fl.zelle(FL::Profil, (n + 1) / 2), "naca23112.dat");
  EXPECT_EQ(fl.zelle(FL::Profil, n), "naca22109.dat");
  EXPECT_LT(fl.zahl(FL::Winkel, n), -2.0f);  // washout
  EXPECT_GT(fl.zahl(FL::X, n), 0.3f);        // sweep

  // Plank: straight, one reflexed section, trailing-edge flaps set slightly up for the positive
  // zero moment a straight wing needs.
  const Geladen brett = Lade("Brettnurfluegel.flg");
  for (int r = 1; r <= brett.z.knickAnzahl(); ++r) {
    EXPECT_EQ(brett.z.fluegelliste.zelle(FL::Profil, r), "naca23112.dat");
    EXPECT_LT(std::abs(brett.z.fluegelliste.zahl(FL::X, r)), 0.02f);
  }
  for (int k = 1; k <= brett.z.klappenAnzahl(); ++k) EXPECT_LT(brett.z.klappenliste.zahl(KL::Beta, k), 0.0f);
  EXPECT_GT(brett.e.CM0, 0.0f);
}

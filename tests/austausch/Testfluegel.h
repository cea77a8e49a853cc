// A two-kink tapered swept wing for the exchange tests, built cell by cell, and a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "airfoil/Profilform.h"
#include "analysis/Fluegelberechnung.h"
#include "basis/Interaktion.h"
#include "basis/Zahltext.h"
#include "wing/Knickstellenprofil.h"
#include "wing/NeuerFluegel.h"

namespace skavio::test {

// Half wing: root y 0 (x 0, chord 0,3, twist 0, NACA 2412), kink y 0,4 (x 0,1, chord 0,22,
// twist -1, NACA 2412), tip y 1 (x 0,3, chord 0,12, twist -3, NACA 0012); the left half mirrored.
// Flap on the outer panels: depth 25 % inside, 30 % outside, group 1, deflection 5.
struct Knickwerte {
  const char *y, *x, *t, *winkel, *profil;
};
// Rows 1 and 5 and rows 2 and 4 differ only in the sign of y, so the two halves match until a test
// changes a cell. The values are text with a decimal comma because they go into the table cells
// unchanged.
inline constexpr Knickwerte Testknicke[5] = {{"-1", "0,3", "0,12", "-3", "naca0012.dat"},
                                             {"-0,4", "0,1", "0,22", "-1", "naca2412.dat"},
                                             {"0", "0", "0,3", "0", "naca2412.dat"},
                                             {"0,4", "0,1", "0,22", "-1", "naca2412.dat"},
                                             {"1", "0,3", "0,12", "-3", "naca0012.dat"}};

// A file that fails to load is reported through EXPECT_TRUE, which does not stop the calling test;
// the airfoil is then still smoothed to 61 points and returned.
inline TAirfoil Profil61(const std::string& name) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(std::filesystem::path(SKAVIO_AIRFOILS) / name)) << name;
  return ProfilGlaetten61(a);
}

inline Fluegelzustand Testfluegel() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  // Row 0 counts too: 6 rows give the five kinks rows 1 to 5, and 5 rows give the four flap fields
  // rows 1 to 4.
  z.fluegelliste.setzeZeilenzahl(6);
  z.klappenliste.setzeZeilenzahl(5);
  for (int r = 1; r <= 5; ++r) {
    const Knickwerte& k = Testknicke[r - 1];
    Zelltabelle& fl = z.fluegelliste;
    fl.setzeZelle(FL::Y, r, k.y);
    fl.setzeZelle(FL::X, r, k.x);
    fl.setzeZelle(FL::Z, r, "0");
    fl.setzeZelle(FL::Tiefe, r, k.t);
    fl.setzeZelle(FL::Winkel, r, k.winkel);
    fl.setzeZelle(FL::Ruecklage, r, "75");
    fl.setzeZelle(FL::Profil, r, k.profil);
    // The ordinates must belong to the name just set in FL::Profil, since the tests compare
    // exported and imported airfoils with these cells.
    ProfilpunkteSchreiben(fl, r, Profil61(k.profil));
  }
  // The inner index is the KL column: number, left y, left depth, right y, right depth, group,
  // deflection. Neighbouring fields share a y, e.g. field 1 ends at -0,4 where field 2 begins.
  const char* felder[4][7] = {{"1", "-1", "30", "-0,4", "25", "1", "5"},
                              {"2", "-0,4", "0", "0", "0", "0", "0"},
                              {"3", "0", "0", "0,4", "0", "0", "0"},
                              {"4", "0,4", "25", "1", "30", "1", "5"}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 0; c < KL::Spalten; ++c) z.klappenliste.setzeZelle(c, r, felder[r - 1][c]);
  z.fluegelDatei = "/tmp/pfeil.flg";
  return z;
}

// The result belongs to the tables as they are at this call; a cell changed afterwards is not
// reflected in it.
inline Fluegelergebnis Berechnet(Fluegelzustand& z) {
  Fluegelergebnis e;
  SkriptInteraktion ui;
  Fluegelberechnung(z, e, ui);
  return e;
}

class Austauschordner : public ::testing::Test {
 protected:
  std::filesystem::path ordner;
  void SetUp() override {
    std::random_device r;
    ordner = std::filesystem::temp_directory_path() / ("skavio_austausch_" + std::to_string(r()));
    std::filesystem::create_directories(ordner);
  }
  void TearDown() override {
    std::error_code ec;
    // With the error_code overload a failed removal does not throw out of TearDown.
    std::filesystem::remove_all(ordner, ec);
  }
  // Counts direct entries only: a subfolder counts as one, whatever it holds.
  size_t Dateizahl() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& d : std::filesystem::directory_iterator(ordner)) ++n;
    return n;
  }
};

}  // namespace skavio::test

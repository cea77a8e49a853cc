// The limits of the flight inputs and the messages that refuse them.
#include <gtest/gtest.h>

#include <limits>

#include "wing/Flugeingaben.h"

namespace skavio {
namespace {

TEST(Flugeingaben, GrenzenUndMeldungen) {
  // NaN fails every ordered comparison, so a speed check that only refused x <= 0 would let it
  // through; its row expects message 9.
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    Flugfeld feld;
    float x;
    int meldung;
  };
  // An expected 0 means the value is accepted, anything else is the number of the message. Limits
  // themselves are tested beside values past them: 89 passes and 89.01 gives 4, 25000 passes and
  // 25001 gives 24. Speed and mass share message 9, but zero is refused for speed and accepted for
  // mass. CA refuses zero and accepts -0.1.
  const Fall faelle[] = {
      {Flugfeld::Anstellwinkel, -89.0f, 0},
      {Flugfeld::Anstellwinkel, 89.0f, 0},
      {Flugfeld::Anstellwinkel, 89.01f, 4},
      {Flugfeld::Anstellwinkel, -90.0f, 4},
      {Flugfeld::CA, 0.0f, 22},
      {Flugfeld::CA, -0.1f, 0},
      {Flugfeld::Stabilitaetsmass, 0.0f, 23},
      {Flugfeld::Stabilitaetsmass, -4.0f, 0},
      {Flugfeld::Schwerpunkt, 0.0f, 0},
      {Flugfeld::Schwerpunkt, -1e6f, 0},
      {Flugfeld::Geschwindigkeit, 0.0f, 9},
      {Flugfeld::Geschwindigkeit, -5.0f, 9},
      {Flugfeld::Geschwindigkeit, nan, 9},
      {Flugfeld::Geschwindigkeit, 0.1f, 0},
      {Flugfeld::Masse, 0.0f, 0},
      {Flugfeld::Masse, -0.001f, 9},
      {Flugfeld::Flughoehe, 0.0f, 0},
      {Flugfeld::Flughoehe, 25000.0f, 0},
      {Flugfeld::Flughoehe, 25001.0f, 24},
      {Flugfeld::Flughoehe, -1.0f, 24},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(FlugwertFehler(f.feld, f.x), f.meldung) << static_cast<int>(f.feld) << " " << f.x;
}

TEST(Flugeingaben, WirbelzahlUngeradeVonDreiBis127) {
  for (int a : {3, 5, 63, 127}) EXPECT_EQ(WirbelzahlFehler(a), 0) << a;
  // Even counts inside the range and odd ones outside it, such as 129, give the same message.
  for (int a : {-3, 0, 1, 2, 4, 126, 128, 129}) EXPECT_EQ(WirbelzahlFehler(a), 33) << a;
}

TEST(Flugeingaben, MasseUndHoeheSindKeinAuslegungsziel) {
  EXPECT_FALSE(IstAuslegungsfeld(Flugfeld::Masse));
  EXPECT_FALSE(IstAuslegungsfeld(Flugfeld::Flughoehe));
  EXPECT_TRUE(IstAuslegungsfeld(Flugfeld::Schwerpunkt));
  EXPECT_EQ(ZielVonFeld(Flugfeld::Geschwindigkeit), Auslegungsziel::Geschwindigkeit);
}

}  // namespace
}  // namespace skavio

// The airfoil of a kink station read from and written into the wing table.
#include <gtest/gtest.h>

#include "airfoil/Profilform.h"
#include "basis/Interaktion.h"
#include "basis/Zahltext.h"
#include "wing/Knickstellenprofil.h"
#include "wing/NeuerFluegel.h"
#include "wing/Standardprofil.h"

using namespace skavio;

namespace {

TAirfoil Datei(const std::string& pfad) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(pfad));
  return a;
}

}  // namespace

TEST(Profilform, KnickstelleLesenUndSchreiben) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  ASSERT_TRUE(NeuerFluegel(z, ui));

  // the default wing carries the flat plate of the built-in table
  TAirfoil platte = KnickstellenProfil(z.fluegelliste, 2);
  EXPECT_EQ(platte.Name, "ebene_platte.dat");
  ASSERT_EQ(platte.Count(), 61);
  for (int k = 0; k < 61; ++k) {
    EXPECT_EQ(platte.Coord(k)->X, Standardprofil()[k].x);
    EXPECT_EQ(platte.Coord(k)->Y, Standardprofil()[k].y);
  }
  EXPECT_NEAR(platte.Characteristic(Kennwert::d), 2.9, 1e-5);  // "a flat plate of 2.9 % thickness"

  TAirfoil r = ProfilGlaetten61(Datei(std::string(SKAVIO_TEST_DATA) + "/airfoil_naca2412.dat"));
  ProfilpunkteSchreiben(z.fluegelliste, 2, r);
  EXPECT_EQ(z.fluegelliste.zelle(FL::Profil, 2), "ebene_platte.dat");  // left to the caller
  EXPECT_EQ(z.fluegelliste.zelle(FL::Alpha0, 2), GleitText(static_cast<float>(r.Characteristic(4))));
  EXPECT_EQ(z.fluegelliste.zelle(FL::Cm0, 2), GleitText(static_cast<float>(r.Characteristic(5))));
  TAirfoil zurueck = KnickstellenProfil(z.fluegelliste, 2);
  for (int k = 0; k < 61; ++k) EXPECT_EQ(zurueck.Coord(k)->Y, static_cast<float>(r.Coord(k)->Y)) << k;
  // the other rows keep the plate
  for (int c = FL::Alpha0; c < FL::Spalten; ++c)
    EXPECT_EQ(z.fluegelliste.zelle(c, 1), z.fluegelliste.zelle(c, 3));

  TAirfoil kurz;
  kurz.Add({1, 0});
  EXPECT_THROW(ProfilpunkteSchreiben(z.fluegelliste, 2, kurz), std::invalid_argument);

  // a row of an old file without coordinates is not an airfoil
  z.fluegelliste.setzeZelle(30, 1, "");
  EXPECT_THROW(KnickstellenProfil(z.fluegelliste, 1), KonvertierungsFehler);
}

// Preview of a generated section: the contour where its ordinates say, filled inside.
#include <gtest/gtest.h>

#include "airfoil/Naca.h"
#include "graphics/Profilvorschau.h"

using namespace skavio;

TEST(Profilvorschau, UmrissAnDerRichtigenStelle) {
  const TAirfoil a = NacaProfil("0012", 121);
  const QSize groesse(420, 150);
  const QImage bild = grafik::ZeichneProfilvorschau(a, {}, groesse);
  ASSERT_EQ(bild.size(), groesse);
  const grafik::Vorschaurahmen r = grafik::VorschauRahmen(a, groesse);
  EXPECT_NEAR(r.massstab, 400.0, 1.0);  // the chord spans the width less 10 px on each side
  EXPECT_NEAR(r.x0, 10.0, 1.0);
  // Inside the contour at 30 % (half thickness 6 % = 24 px) filled, above it white.
  const int x = static_cast<int>(r.x0 + 0.3 * r.massstab);
  const int innen = static_cast<int>(r.y0 - 0.03 * r.massstab);
  const int aussen = static_cast<int>(r.y0 - 0.08 * r.massstab);
  EXPECT_NE(bild.pixel(x, innen), qRgb(255, 255, 255));
  EXPECT_EQ(bild.pixel(x, aussen), qRgb(255, 255, 255));
  EXPECT_EQ(bild.pixel(x, static_cast<int>(r.y0 + 0.08 * r.massstab)), qRgb(255, 255, 255));
  // The contour line itself: the upper surface at 30 % lies 24 px above the chord.
  bool linie = false;
  for (int dy = -2; dy <= 2; ++dy)
    linie |= qRed(bild.pixel(x, static_cast<int>(r.y0 - 0.06 * r.massstab) + dy)) < 120;
  EXPECT_TRUE(linie);
}

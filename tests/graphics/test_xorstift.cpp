#include <gtest/gtest.h>

#include "Testfluegel.h"
#include "graphics/XorStift.h"

using namespace skavio::grafik;
using skavio::test::IstFarbe;
using skavio::test::IstWeiss;

namespace {
QImage Weiss(int w = 40, int h = 30) {
  QImage b(w, h, QImage::Format_RGB32);
  b.fill(Qt::white);
  return b;
}
}  // namespace

// White under the pen shows the pen colour, black shows its complement; twice restores the picture.
TEST(XorStift, NichtXorUndZweimalZurueck) {
  QImage b = Weiss();
  b.setPixel(10, 5, 0xFF000000);
  const QImage vorher = b;
  XorStift(b, QColor(255, 0, 0)).linie({0, 5}, {39, 5});
  EXPECT_TRUE(IstFarbe(b, 3, 5, 0xFF0000));
  EXPECT_TRUE(IstFarbe(b, 10, 5, 0x00FFFF));
  EXPECT_TRUE(IstFarbe(b, 39, 5, 0xFF0000));  // both ends included
  EXPECT_TRUE(IstWeiss(b, 3, 4));
  XorStift(b, QColor(255, 0, 0)).linie({39, 5}, {0, 5});
  EXPECT_EQ(b, vorher);
}

// A polyline draws its corners once, so they keep the colour.
TEST(XorStift, PolylinieEckenEinmal) {
  QImage b = Weiss();
  const QPoint p[] = {{2, 2}, {20, 2}, {20, 20}, {5, 25}, {5, 25}};
  XorStift(b, Qt::black).polylinie(p, 5);
  for (QPoint q : {QPoint(2, 2), QPoint(20, 2), QPoint(20, 20), QPoint(5, 25), QPoint(12, 2), QPoint(20, 11)})
    EXPECT_TRUE(IstFarbe(b, q.x(), q.y(), 0x000000)) << q.x() << "," << q.y();
}

// Patterns: dotted 1 on 2 off, dash-dot 4 on 2 off 1 on 2 off.
TEST(XorStift, Linienarten) {
  QImage b = Weiss();
  XorStift(b, Qt::black, Linienart::Punkt).linie({0, 1}, {17, 1});
  XorStift(b, Qt::black, Linienart::StrichPunkt).linie({0, 3}, {17, 3});
  std::string punkt, strich;
  for (int x = 0; x < 18; ++x) {
    punkt += IstWeiss(b, x, 1) ? '.' : '#';
    strich += IstWeiss(b, x, 3) ? '.' : '#';
  }
  EXPECT_EQ(punkt, "#..#..#..#..#..#..");
  EXPECT_EQ(strich, "####..#..####..#..");
}

// End points far outside (a degenerate wing gives such values) are cut to the image.
TEST(XorStift, WeitAussenWirdZugeschnitten) {
  QImage b = Weiss();
  XorStift(b, Qt::black).linie({-10000000, 7}, {10000000, 7});
  for (int x = 0; x < 40; ++x) ASSERT_TRUE(IstFarbe(b, x, 7, 0x000000)) << x;
  XorStift(b, Qt::black).linie({-10000000, -10000000}, {-10000000, 10000000});  // entirely outside
  for (int x = 0; x < 40; ++x) ASSERT_TRUE(IstFarbe(b, x, 7, 0x000000)) << x;
}

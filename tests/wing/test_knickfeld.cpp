// The field between two kink stations around a span position, on a wing with stations at
// y = -1, -0.25, 0, 0.5 and 1: inside a field, on a station, at and beyond the tips.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "wing/Knickfeld.h"

using namespace skavio;

TEST(Knickfeld, FeldUmEineStelle) {
  const std::vector<float> y = {0.0f, -1.0f, -0.25f, 0.0f, 0.5f, 1.0f};  // index = row, 0 unused
  const int n = 5;
  auto yAn = [&](int r) { return y[static_cast<size_t>(r)]; };
  struct Fall {
    float stelle;
    int links, rechts;
  };
  const Fall faelle[] = {
      {-0.6f, 1, 2},  {0.2f, 3, 4}, {0.9f, 4, 5},  // inside a field
      {-0.25f, 1, 2}, {0.0f, 2, 3}, {0.5f, 3, 4},  // on a station: the field on its left
      {-1.0f, 1, 2},  {1.0f, 4, 5},                // on the tips
      {-3.0f, 1, 2},  {3.0f, 4, 5}, {NAN, 1, 2},   // beyond the tips, not a number
  };
  for (const Fall& f : faelle) {
    const Knickfeld k = KnickfeldUm(n, f.stelle, yAn);
    EXPECT_EQ(k.links, f.links) << "y = " << f.stelle;
    EXPECT_EQ(k.rechts, f.rechts) << "y = " << f.stelle;
  }
}

TEST(Knickfeld, OhneZweiKnickstellenNurDieErsteZeile) {
  for (int n : {0, 1}) {
    const Knickfeld k = KnickfeldUm(n, 0.3f, [](int) -> float {
      ADD_FAILURE() << "no row to read";
      return 0.0f;
    });
    EXPECT_EQ(k.links, 1);
    EXPECT_EQ(k.rechts, 1);
  }
}

// Numbers in the workshop files: fixed decimals with a point, and no "-0.000" for a value that
// rounds to zero from below.
#include <gtest/gtest.h>

#include "werkstatt/Zahlformat.h"

using skavio::werkstatt::FestText;

TEST(Zahlformat, FesteStellenOhneNegativeNull) {
  struct Fall {
    double v;
    int stellen;
    const char* text;
  };
  const Fall faelle[] = {
      {12.5, 3, "12.500"},   {-12.5, 3, "-12.500"},  {0.0, 4, "0.0000"}, {-0.0, 4, "0.0000"},
      {-0.0004, 3, "0.000"}, {-0.0006, 3, "-0.001"}, {-0.04, 1, "0.0"},  {-0.4, 0, "0"},
      {-10.04, 1, "-10.0"},  {-100.0, 0, "-100"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(FestText(f.v, f.stellen), f.text) << f.v << " / " << f.stellen;
}

// Reading table cells as numbers in tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "basis/Zahltext.h"
#include "wing/Zelltabelle.h"

namespace skavio::test {

inline float W(const Zelltabelle& t, int spalte, int zeile) {
  return KommaZahl(t.zelle(spalte, zeile));
}

// One column over the rows 1..n.
inline std::vector<float> Spalte(const Zelltabelle& t, int spalte) {
  std::vector<float> v;
  for (int r = 1; r < t.zeilenzahl(); ++r) v.push_back(W(t, spalte, r));
  return v;
}

inline void ErwarteNahe(const std::vector<float>& ist, const std::vector<float>& soll, float tol = 1e-6f) {
  ASSERT_EQ(ist.size(), soll.size());
  for (size_t i = 0; i < ist.size(); ++i) EXPECT_NEAR(ist[i], soll[i], tol) << "index " << i;
}

}  // namespace skavio::test

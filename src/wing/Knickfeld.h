// The field of the wing between two neighbouring kink stations that encloses a span position.
//
//   KnickfeldUm(n, y, yAnZeile)
//     Rows are counted from 1 as in the wing table, n is the number of kink rows and yAnZeile(r)
//     gives the y of row r (the rows run from the left tip to the right). The right row is the first
//     of 2..n whose y is not below y, the last row when none is; the left row is the one before it.
//     So a position on a kink station belongs to the field on its left (the first field at the left
//     tip), and a position beyond the tips to the outermost field. With fewer than two rows both
//     are row 1. y = NaN gives the first field.
#pragma once

namespace skavio {

struct Knickfeld {
  int links = 1, rechts = 1;
};

template <class YAnZeile>
Knickfeld KnickfeldUm(int n, float y, YAnZeile yAnZeile) {
  if (n < 2) return {};
  int r = 2;
  while (r < n && yAnZeile(r) < y) ++r;
  return {r - 1, r};
}

}  // namespace skavio

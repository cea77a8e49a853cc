// The surface table: codes, list places and the texts built from it.
#include <gtest/gtest.h>

#include "basis/Oberflaeche.h"

using namespace skavio;

// Each row ties one surface to its code and its list place, and the loop checks the lookups in
// both directions.
TEST(Oberflaeche, CodesUndListenplaetze) {
  struct Fall {
    Oberflaeche art;
    int code, index;
  };
  for (const Fall& f :
       {Fall{Oberflaeche::Sauber, 0, 0}, Fall{Oberflaeche::Verschmutzt, 5, 1},
        Fall{Oberflaeche::LeichteVereisung, 7, 2}, Fall{Oberflaeche::StarkeVereisung, 9, 3}}) {
    EXPECT_EQ(OberflaecheAusCode(f.code), f.art) << f.code;
    EXPECT_EQ(OberflaecheAusIndex(f.index), f.art) << f.index;
    EXPECT_EQ(OberflaechenIndex(f.art), f.index);
    EXPECT_EQ(EpplerOberflaechenCode(f.art), static_cast<float>(f.code));
  }
  // The valid codes have gaps, so the neighbours of 0, 5, 7 and 9 are probed. A lookup that took
  // the list place 1 for a code, or went to the nearest code, would fail here.
  for (int keiner : {-1, 1, 4, 6, 8, 10}) EXPECT_FALSE(OberflaecheAusCode(keiner)) << keiner;
  for (int keiner : {-1, 4}) EXPECT_FALSE(OberflaecheAusIndex(keiner)) << keiner;
}

TEST(Oberflaeche, TexteDerKommandozeile) {
  EXPECT_EQ(OberflaechenCodeListe(), "0, 5, 7 oder 9");
  EXPECT_EQ(OberflaechenHilfe(), "0 sauber, 5 verschmutzt, 7 leichte Vereisung, 9 starke Vereisung");
}

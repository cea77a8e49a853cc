// Marker list and bar movements of the XFoil window.
#include <gtest/gtest.h>

#include "../analysis/Testfluegel.h"
#include "xfoil/Markierungen.h"

namespace skavio {
namespace {

using L = Markierungsliste;

// The exact list comparisons rely on both halves of a pair being stored at the same four-decimal
// rounding. Zero is its own mirror, so it may stand only once.
TEST(Markierungen, EinzelnSetzenInSpiegelpaarenUndNullNurEinmal) {
  L l;
  EinzelnSetzen(l, 0.3f);
  EXPECT_EQ(l, (L{0.3f, -0.3f}));
  EinzelnSetzen(l, 0.3f);   // present
  EinzelnSetzen(l, -0.3f);  // its mirror is present
  EXPECT_EQ(l, (L{0.3f, -0.3f}));
  EinzelnSetzen(l, 0.0f);
  EinzelnSetzen(l, 0.0f);
  EXPECT_EQ(l, (L{0.3f, 0.0f, -0.3f}));
  EinzelnSetzen(l, -0.71234f);  // rounded to 4 decimals, sorted descending
  EXPECT_EQ(l, (L{0.7123f, 0.3f, 0.0f, -0.3f, -0.7123f}));
  // 0.71231 is 0.00001 from the marker and counts as on it; 0.7125 is 0.0002 away and does not.
  EXPECT_TRUE(MarkierungAnPosition(l, 0.71231f));
  EXPECT_FALSE(MarkierungAnPosition(l, 0.7125f));
}

TEST(Markierungen, EinzelnLoeschenNimmtDasPaarUndGehtZurMitte) {
  L l{0.5f, 0.3f, -0.3f, -0.5f};
  // The result is the bar's new position, the next remaining marker towards the centre: deleting
  // -0.5 also removes 0.5 and leads to -0.3.
  EXPECT_FLOAT_EQ(EinzelnLoeschen(l, -0.5f), -0.3f);
  EXPECT_EQ(l, (L{0.3f, -0.3f}));
  L m{0.5f, 0.3f, -0.3f, -0.5f};
  EXPECT_FLOAT_EQ(EinzelnLoeschen(m, 0.5f), 0.3f);
  L n{0.3f, -0.3f};
  EXPECT_FLOAT_EQ(EinzelnLoeschen(n, 0.3f), 0.0f);  // list empty: back to the centre
  EXPECT_TRUE(n.empty());
}

TEST(Markierungen, SpruengeZwischenMarkierungen) {
  const L l{0.5f, 0.3f, 0.0f, -0.5f};
  EXPECT_FLOAT_EQ(VorigeMarkierung(l, 0.3f), 0.0f);
  EXPECT_FLOAT_EQ(NaechsteMarkierung(l, 0.3f), 0.5f);
  EXPECT_FLOAT_EQ(NaechsteMarkierung(l, 0.5f), 0.5f);  // none beyond: unchanged
  EXPECT_FLOAT_EQ(VorigeMarkierung(l, -0.5f), -0.5f);
  // The starting position need not be a marker itself.
  EXPECT_FLOAT_EQ(VorigeMarkierung(l, 0.1f), 0.0f);
}

TEST(Markierungen, KnickstellenLiegenInAusgeschlagenenKlappen) {
  // flaps of -3 degrees on the outer fields, none inside
  const Fluegelzustand z = test::Nurfluegel();
  // At 0.5 the flap begins, so the kink is marked twice: on the boundary and 0.0001 m inside the
  // deflected field. The tips move inwards by the same amount.
  EXPECT_EQ(MarkierungenAnKnickstellen(z.klappenliste),
            (L{1.1999f, 0.5001f, 0.5f, 0.0f, -0.5f, -0.5001f, -1.1999f}));
}

TEST(Markierungen, Stuetzstellen) {
  // 1.2 cos(36°) = 0.970820, 1.2 cos(72°) = 0.370820
  EXPECT_EQ(MarkierungenAnStuetzstellen(4, 1.2f), (L{0.9708f, 0.3708f, -0.3708f, -0.9708f}));
  // Only the range 3 to 127 is checked here; an even count such as the 4 above passes.
  for (int n : {2, 128, 0, -5}) EXPECT_FALSE(MarkierungenAnStuetzstellen(n, 1.2f)) << n;
  EXPECT_EQ(MarkierungenAnStuetzstellen(3, 1.0f)->size(), 3u);
  EXPECT_EQ(MarkierungenAnStuetzstellen(127, 1.0f)->size(), 127u);
}

TEST(Balken, KnickstellenSchritteUndMaus) {
  const Fluegelzustand z = test::Nurfluegel();  // kinks at -1.2, -0.5, 0, 0.5, 1.2
  const auto& fl = z.fluegelliste;
  struct Fall {
    float von, links, rechts;
  } faelle[] = {
      {0.3f, 0.0f, 0.5f}, {0.0f, -0.5f, 0.5f}, {0.5f, 0.0f, 1.2f}, {-1.2f, -1.2f, -0.5f}, {1.2f, 0.5f, 1.2f}};
  // A bar already on a kink moves on to the next one, and at a tip it stays.
  for (const Fall& f : faelle) {
    EXPECT_FLOAT_EQ(BalkenKnickLinks(fl, f.von, 1.2f), f.links) << f.von;
    EXPECT_FLOAT_EQ(BalkenKnickRechts(fl, f.von, 1.2f), f.rechts) << f.von;
  }
  // The snap to 0 judges the result, not the start: 0.0015 stays, while -0.0005 + 0.001 = 0.0005
  // becomes 0.
  EXPECT_FLOAT_EQ(BalkenSchritt(0.0005f, 0.001f, 1.2f), 0.0015f);
  EXPECT_FLOAT_EQ(BalkenSchritt(-0.0005f, 0.001f, 1.2f), 0.0f);  // within 0.001 of 0
  EXPECT_FLOAT_EQ(BalkenSchritt(-1.2f, -0.001f, 1.2f), -1.2f);
  // Pixel distance from the centre over pixels per metre: (150 - 100) / 200 = 0.25.
  EXPECT_FLOAT_EQ(BalkenAusMaus(150, 100, 200.0f, 1.2f), 0.25f);
  EXPECT_FLOAT_EQ(BalkenAusMaus(101, 100, 3.0f, 1.2f), 0.3333f);  // truncated, not rounded
  EXPECT_FLOAT_EQ(BalkenAusMaus(99, 100, 3.0f, 1.2f), -0.3333f);
  // 800 / 200 = 4 m lies beyond the wing and is limited to the half span.
  EXPECT_FLOAT_EQ(BalkenAusMaus(900, 100, 200.0f, 1.2f), 1.2f);
}

}  // namespace
}  // namespace skavio

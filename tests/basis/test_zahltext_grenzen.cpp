// Number texts at the edges of single precision, the accepted magnitudes and the int casts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "basis/Textdatei.h"
#include "basis/Zahltext.h"

using namespace skavio;

// Every finite value gives a text that reads back; beyond 1e5 no decimals are left to round, so
// the value itself comes back (the x*10^4 of the rounding overflowed above 3.4e34 and gave "inf").
TEST(KommaText, JederEndlicheWertLiestSichZurueck) {
  for (float x : {FLT_MAX, -FLT_MAX, 3.4e38f, -3.4e38f, 3.5e34f, -3.5e34f, 1e30f, 8388608.5f, 1.0e-30f,
                  -1.0e-30f, FLT_MIN, std::numeric_limits<float>::denorm_min(), -0.0f}) {
    const std::string text = KommaText(x);
    float zurueck = 0.0f;
    ASSERT_NO_THROW(zurueck = KommaZahl(text)) << x << " -> " << text;
    if (std::fabs(x) >= 1e5f)
      EXPECT_EQ(zurueck, x) << text;
    else
      EXPECT_EQ(zurueck, RundeAufStellen(x, 4)) << text;
  }
}

TEST(EingabeZahl, BetragBisZurGrenze) {
  EXPECT_EQ(EingabeZahl("1000000"), 1.0e6f);
  EXPECT_EQ(EingabeZahl("-1e6"), -1.0e6f);
  EXPECT_EQ(EingabeZahl("-0"), 0.0f);
  EXPECT_EQ(EingabeZahl("2,5e8", GroessterDateiwert), 2.5e8f);
  struct Fall {
    const char* text;
    bool bereich;  // out of range (BereichsFehler), else not a number at all
  };
  for (const Fall& f : {Fall{"1000001", true}, Fall{"-2e6", true}, Fall{"1e30", true}, Fall{"1e40", false},
                        Fall{"-1e40", false}, Fall{"nan", false}, Fall{"inf", false}, Fall{"1,2,3", false},
                        Fall{"", false}, Fall{"abc", false}}) {
    try {
      EingabeZahl(f.text);
      ADD_FAILURE() << f.text << " angenommen";
    } catch (const BereichsFehler& e) {
      EXPECT_TRUE(f.bereich) << f.text;
      EXPECT_NE(std::string(e.what()).find("Bereichsüberschreitung"), std::string::npos) << e.what();
    } catch (const KonvertierungsFehler&) {
      EXPECT_FALSE(f.bereich) << f.text;
    }
  }
}

TEST(KonvertierungsFehler, ZeigtEineLangeEingabeGekuerztUndOhneSteuerzeichen) {
  try {
    KommaZahl(std::string(1000, '7') + "x\x1b[2J");
    FAIL();
  } catch (const KonvertierungsFehler& e) {
    const std::string m = e.what();
    EXPECT_LT(m.size(), 120u);
    EXPECT_EQ(m.find('\x1b'), std::string::npos);
  }
}

// A cell's value becomes an int only inside the range asked for; outside it (also NaN and values
// far beyond int) there is no int, so no cast with undefined behaviour.
TEST(GanzImBereich, NurZahlenImBereich) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    float x;
    bool ganz;
    std::optional<int> erwartet;
  };
  for (const Fall& f :
       {Fall{0.0f, true, 0}, Fall{99.0f, true, 99}, Fall{-0.0f, true, 0}, Fall{100.0f, true, {}},
        Fall{-1.0f, true, {}}, Fall{2.5f, true, {}}, Fall{2.5f, false, 2}, Fall{99.9f, false, 99},
        Fall{-0.5f, false, 0}, Fall{2147483648.0f, true, {}}, Fall{1e30f, false, {}}, Fall{-1e30f, false, {}},
        Fall{nan, false, {}}, Fall{std::numeric_limits<float>::infinity(), false, {}}})
    EXPECT_EQ(GanzImBereich(f.x, 0, 99, f.ganz), f.erwartet) << f.x << " ganz=" << f.ganz;
}

TEST(Druckbar, SteuerzeichenWerdenFragezeichenLangeTexteGekuerzt) {
  EXPECT_EQ(Druckbar("a\x01"
                     "b\x1b[0m\x7f"),
            "a?b?[0m?");
  EXPECT_EQ(Druckbar("Flügel\tÄ"), "Flügel?Ä");
  EXPECT_EQ(Druckbar("\x81x"), "?x");  // Windows-1252 byte without a character
  EXPECT_EQ(Druckbar("üüüüü", 3), "üüü...");
  EXPECT_EQ(Druckbar("abc", 3), "abc");
}

// Texts typed straight into a cell of the wing or flap table: which ones may stand there.
#include <gtest/gtest.h>

#include <string>

#include "basis/Interaktion.h"
#include "basis/Zahltext.h"
#include "wing/NeuerFluegel.h"
#include "wing/Zelleingabe.h"
#include "wing/Zelltabelle.h"

namespace skavio {
namespace {

constexpr int Keine = -1;  // KonvertierungsFehler: no usable number

int Pruefe(bool klappen, int spalte, std::string text) {
  try {
    return ZelleingabePruefen(klappen, spalte, text);
  } catch (const KonvertierungsFehler&) {
    return Keine;
  }
}

TEST(Zelleingabe, SpaltenUndGrenzen) {
  struct Fall {
    bool klappen;
    int spalte;
    std::string text;
    int erwartet;  // message number, 0 = taken, Keine = not a number
  };
  const std::string lang(1000, '9');
  const Fall faelle[] = {
      // every numeric column refuses what no field takes
      {false, FL::Y, "abc", Keine},
      {false, FL::Y, "", Keine},
      {false, FL::X, "1e40", Keine},
      {false, FL::Z, "nan", Keine},
      {false, FL::Alpha0, "inf", Keine},
      {false, FL::Cm0, "1,2,3", Keine},
      {false, FL::ErsterPunkt, lang, Keine},
      {false, 69, "-1e40", Keine},
      {false, FL::Y, "1000001", Keine},
      {false, FL::Y, "-0", 0},
      {false, FL::X, "0,25", 0},
      {false, 40, "-0.0145", 0},
      // the ranges of the station fields
      {false, FL::Tiefe, "0,001", 0},
      {false, FL::Tiefe, "0", 2},
      {false, FL::Tiefe, "-0", 2},
      {false, FL::Winkel, "-89", 0},
      {false, FL::Winkel, "89,5", 4},
      {false, FL::Ruecklage, "100", 0},
      {false, FL::Ruecklage, "-1", 8},
      // the airfoil name is text
      {false, FL::Profil, "abc", 0},
      {false, FL::Profil, "1e40", 0},
      // flap table: whole numbers for number and group
      {true, KL::Nr, "2", 0},
      {true, KL::Nr, "0", 9},
      {true, KL::Nr, "1,5", Keine},
      {true, KL::Gruppe, "99", 0},
      {true, KL::Gruppe, "100", 16},
      {true, KL::Gruppe, "-1", 16},
      {true, KL::Gruppe, lang, Keine},
      {true, KL::TL, "100", 0},
      {true, KL::TR, "100,5", 8},
      {true, KL::Beta, "-89", 0},
      {true, KL::Beta, "-90", 4},
      {true, KL::YL, "1e40", Keine},
      {true, KL::YR, "-0,5", 0},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Pruefe(f.klappen, f.spalte, f.text), f.erwartet)
        << (f.klappen ? "KL " : "FL ") << f.spalte << " '" << f.text.substr(0, 20) << "'";
}

TEST(Zelleingabe, GanzeZahlenAlsZiffern) {
  for (const auto& [getippt, steht] :
       {std::pair<std::string, std::string>{"-0", "0"}, {"+5", "5"}, {" 7 ", "7"}}) {
    std::string text = getippt;
    EXPECT_EQ(ZelleingabePruefen(true, KL::Gruppe, text), 0) << getippt;
    EXPECT_EQ(text, steht);
  }
  std::string komma = " 0,5 ";  // other numbers stand as typed
  EXPECT_EQ(ZelleingabePruefen(false, FL::X, komma), 0);
  EXPECT_EQ(komma, " 0,5 ");
}

// The new wing spans 1 m (y from -0,5 to 0,5) with chords of 0,2 m: a chord may reach 100 m, and a
// span station that shrinks the span to 1 mm leaves the 0,2 m chords at 200 times the span.
TEST(Zelleingabe, TiefeUndSpannweitePassenZusammen) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  ASSERT_TRUE(NeuerFluegel(z, ui));
  const Zelltabelle& fl = z.fluegelliste;
  EXPECT_EQ(ZellePasstZumFluegel(fl, FL::Tiefe, 2, "100"), "");
  EXPECT_EQ(ZellePasstZumFluegel(fl, FL::Tiefe, 2, "100,5"),
            "Die Flügeltiefe 100,5 m ist größer als das Hundertfache der Spannweite (1 m).");
  EXPECT_EQ(ZellePasstZumFluegel(fl, FL::Y, 3, "0,1"), "");  // 0,6 m span, limit 60 m
  EXPECT_NE(ZellePasstZumFluegel(fl, FL::Y, 3, "-0,499").find("Die Flügeltiefe 0,2 m ist größer"),
            std::string::npos);
  // other columns, and rows whose chord is not yet a number, are left to the other checks
  EXPECT_EQ(ZellePasstZumFluegel(fl, FL::X, 2, "1000"), "");
  Zelltabelle halb = fl;
  halb.setzeZelle(FL::Tiefe, 1, "");
  EXPECT_EQ(ZellePasstZumFluegel(halb, FL::Y, 3, "0,2"), "");
  EXPECT_EQ(fl, z.fluegelliste);  // the table itself is never touched
}

}  // namespace
}  // namespace skavio

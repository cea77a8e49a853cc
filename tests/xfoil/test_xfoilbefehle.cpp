// Command file for XFoil and the evaluation of its polar files.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "analysis/ViskoseKorrektur.h"
#include "xfoil/XFoilBefehle.h"
#include "xfoil/XFoilLauf.h"

namespace skavio {
namespace {

// Two markers pin down what is sent once and what is repeated. The oper settings (n, vacc, iter)
// and visc appear only in the first block; the second marker changes just the Reynolds number with
// re. A pacc without a file name closes each polar, and pdel 1 with init clears the stored polar
// and the boundary layer, so M2 does not start from M1's solution.
TEST(XFoilBefehle, ZweiMarkierungenZeileFuerZeile) {
  Markierungsdaten a, b;
  // The hinge position is 1 minus the flap depth in percent: 25 gives 0.75 and 0 gives 1. The
  // sweep runs from one degree below alphaM to one above in steps of 0.5, so 0.75 becomes -0.25 to
  // 1.75.
  a.klappenTiefe = 25, a.beta = -3, a.re = 133000, a.alphaM = 0.75f;
  b.klappenTiefe = 0, b.beta = 0, b.re = 210000, b.alphaM = 1.5f;
  XFoilParameter p;  // Ncrit 9, Iter 50, Vacc 0,001
  // Empty strings are bare Enter presses that leave a menu or decline a prompt, so their position
  // matters as much as the commands. The file fertig is opened only after both polars, which makes
  // it a sign that the commands ran to the end.
  const std::vector<std::string> soll = {
      "norm", "load M1.dat", "pane",   "oper", "vpar",        "n",    "9",
      "vacc", "0.001",       "",       "iter", "50",          "",     "gdes",
      "flap", "0.75",        "999",    ".5",   "-3",          "exec", "",
      "oper", "visc",        "133000", "pacc", "M1.pol",      "",     "aseq -0.25 1.75 0.5",
      "pacc", "pdel 1",      "init",   "",     "load M2.dat", "pane", "gdes",
      "flap", "1",           "999",    ".5",   "0",           "exec", "",
      "oper", "re",          "210000", "pacc", "M2.pol",      "",     "aseq 0.5 2.5 0.5",
      "pacc", "pdel 1",      "init",   "pacc", "fertig",      "",     "pacc",
      "",     "quit",        ""};
  EXPECT_EQ(ErzeugeXFoilBefehle({a, b}, p), soll);
}

TEST(XFoilBefehle, DezimalpunktAuchBeiKommaEinstellung) {
  // whatever the C locale says, the files for XFoil carry points
  const char* alt = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  Markierungsdaten a;
  a.klappenTiefe = 22.5f, a.beta = -2.25f, a.re = 99000, a.alphaM = 0.3f;
  XFoilParameter p;
  p.ncrit = 7.5f;
  p.vacc = 0.0025f;
  const auto z = ErzeugeXFoilBefehle({a}, p);
  // Reset before the checks, so that later tests in this process do not inherit the comma setting.
  // If the German locale is not installed, alt is null and the checks run under the unchanged
  // locale.
  if (alt) std::setlocale(LC_NUMERIC, "C");
  for (const auto& zeile : z) EXPECT_EQ(zeile.find(','), std::string::npos) << zeile;
  // The indices follow the command order of the test above: 6 is Ncrit, 8 vacc, 15 the hinge (1 -
  // 22.5 / 100 = 0.775) and 18 the flap angle.
  EXPECT_EQ(z[6], "7.5");
  EXPECT_EQ(z[8], "0.0025");
  EXPECT_EQ(z[15], "0.775");
  EXPECT_EQ(z[18], "-2.25");
}

// Builds a polar file as lines: twelve header lines, the last being the row of dashes, then the
// given points. In a point, CDp stands between CD and CM, so the moment is the fifth column.
std::vector<std::string> Polardatei(const std::vector<std::string>& punkte) {
  std::vector<std::string> z = {"",
                                "       XFOIL         Version 6.99",
                                "",
                                " Calculated polar for: Markierungsprofil M1  y= 0 m",
                                "",
                                " 1 1 Reynolds number fixed          Mach number fixed",
                                "",
                                " xtrf =   1.000 (top)        1.000 (bottom)",
                                " Mach =   0.000     Re =     0.210 e 6     Ncrit =   9.000  9.000",
                                "",
                                "   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr",
                                "  ------ -------- --------- --------- -------- -------- --------"};
  z.insert(z.end(), punkte.begin(), punkte.end());
  return z;
}

// A bracket needs a point on both sides. In Luecke 1.5 has no partner at 2.5, so 1.0 and 3.0 are
// taken, and the missing centre value does not spoil the status. In Abriss the lift drops from
// 0.40 to 0.30 after 2.0, which changes the status but keeps the bracket.
TEST(Auswertung, TabelleDerFaelle) {
  const std::string p10 = "   1.000   0.3000   0.01000   0.00400  -0.0500   0.7  0.9";
  const std::string p15 = "   1.500   0.3500   0.01050   0.00400  -0.0510   0.7  0.9";
  const std::string p20 = "   2.000   0.4000   0.01100   0.00400  -0.0520   0.7  0.9";
  const std::string p25 = "   2.500   0.4500   0.01150   0.00400  -0.0530   0.7  0.9";
  const std::string p30 = "   3.000   0.5000   0.01200   0.00400  -0.0540   0.7  0.9";
  const std::string abriss25 = "   2.500   0.3000   0.03000   0.02000  -0.0600   0.1  0.9";
  struct Fall {
    const char* name;
    float alphaM;
    std::vector<std::string> punkte;
    float caM, unten, oben;
    std::string status;
  } faelle[] = {
      {"Treffer",
       2.0f,
       {p10, p15, p20, p25, p30},
       0.4f,
       1.5f,
       2.5f,
       "Berechnung Nullauftriebswinkel möglich1"},
      // more than 3 decimals still meet the point printed with 3; the later bracket wins
      {"vierStellen",
       2.0004f,
       {p10, p15, p20, p25, p30},
       0.4f,
       2.0f,
       3.0f,
       "Berechnung Nullauftriebswinkel möglich1"},
      {"Luecke", 2.0f, {p10, p15, p30}, NichtGefunden, 1.0f, 3.0f, "Berechnung Nullauftriebswinkel möglich1"},
      {"nurOben", 2.0f, {p25, p30}, NichtGefunden, NichtGefunden, NichtGefunden, "Fehler 1"},
      {"leer", 2.0f, {}, NichtGefunden, NichtGefunden, NichtGefunden, "Fehler 1"},
      {"Abriss", 2.0f, {p15, p20, abriss25}, 0.4f, 1.5f, 2.5f, "Strömunsabriss 1"},
  };
  for (const Fall& f : faelle) {
    std::vector<XFoilPolarpunkt> polare;
    ASSERT_TRUE(LiesPolare(Polardatei(f.punkte), polare)) << f.name;
    EXPECT_EQ(polare.size(), f.punkte.size()) << f.name;
    Markierungsergebnis r;
    Auswerten(f.alphaM, polare, 1, r);
    // NichtGefunden is compared like any other value here, so it cannot be NaN, which never equals
    // itself.
    EXPECT_FLOAT_EQ(r.caM, f.caM) << f.name;
    EXPECT_FLOAT_EQ(r.alphaUnten, f.unten) << f.name;
    EXPECT_FLOAT_EQ(r.alphaOben, f.oben) << f.name;
    EXPECT_EQ(r.statusZeile, f.status) << f.name;
  }
  // the values at the centre angle and both bracket points
  std::vector<XFoilPolarpunkt> polare;
  LiesPolare(Polardatei({p10, p15, p20, p25, p30}), polare);
  Markierungsergebnis r;
  // The third argument is the marker's number, which ends up at the end of the status line.
  Auswerten(2.0f, polare, 4, r);
  EXPECT_FLOAT_EQ(r.cwM, 0.011f);
  EXPECT_FLOAT_EQ(r.cmM, -0.052f);
  EXPECT_FLOAT_EQ(r.caUnten, 0.35f);
  EXPECT_FLOAT_EQ(r.cwOben, 0.0115f);
  EXPECT_FLOAT_EQ(r.cmOben, -0.053f);
  EXPECT_TRUE(r.originalAlfa);
  EXPECT_EQ(r.statusZeile, "Berechnung Nullauftriebswinkel möglich4");
}

TEST(Auswertung, UnlesbareZeilen) {
  std::vector<XFoilPolarpunkt> polare;
  // In turn: a word in place of the drag, a row that stops before the moment, and the asterisks
  // Fortran prints when a number does not fit its field.
  for (const char* schlecht : {"   2.000   0.4000   abc   0.00400  -0.0520", "   2.000   0.4000   0.011",
                               " ********  0.4000   0.01100   0.00400  -0.0520"})
    EXPECT_FALSE(LiesPolare(Polardatei({schlecht}), polare)) << schlecht;
  // A header without points is a valid, empty polar. The vector is the one used for the failed
  // reads, so nothing from them may be left in it.
  EXPECT_TRUE(LiesPolare(Polardatei({}), polare));
  EXPECT_TRUE(polare.empty());
}

TEST(Auswertung, ViskoseNullwerteAusDerGeraden) {
  // ca = 0.1 (alpha + 2), cm = -0.05 + 0.001 alpha: zero lift at -2°, cm there -0.052
  std::vector<XFoilPolarpunkt> p;
  // The points span 1 to 2.5 degrees, so the zero at -2 is found by extending the line beyond
  // them.
  for (float a : {1.0f, 1.5f, 2.0f, 2.5f}) p.push_back({a, 0.1f * (a + 2.0f), 0.01f, -0.05f + 0.001f * a});
  float a0 = 0, cm0 = 0;
  ASSERT_TRUE(ViskoseNullwerte(p, a0, cm0));
  EXPECT_NEAR(a0, -2.0f, 1e-5);
  EXPECT_NEAR(cm0, -0.052f, 1e-6);
  // This line would cross zero at +10 degrees, yet it has to be refused because its slope is
  // negative.
  for (auto& q : p) q.ca = 1.0f - 0.1f * q.alpha;  // falling lift: no zero-lift angle
  EXPECT_FALSE(ViskoseNullwerte(p, a0, cm0));
  // a slope of 1.19e-7 / 2e32 puts the zero-lift angle at -1.7e39 degrees, beyond a float: none,
  // and the previous values stay
  a0 = 1.0f, cm0 = 2.0f;
  // 1.0000001f is the next float above 1, so the slope is tiny but still positive, and the case
  // differs from the falling lift above.
  const std::vector<XFoilPolarpunkt> fern{{-1e32f, 1.0f, 0.01f, 0.0f}, {1e32f, 1.0000001f, 0.01f, 0.0f}};
  EXPECT_FALSE(ViskoseNullwerte(fern, a0, cm0));
  EXPECT_EQ(a0, 1.0f);
  EXPECT_EQ(cm0, 2.0f);
}

TEST(Auswertung, KorrekturLinearZwischenDenMarkierungen) {
  // The positions run in descending order. At 0.5, halfway between -1 and -3, the result is -2; at
  // -0.25 it is -3 + 0.25 * 2 = -2.5.
  const std::vector<float> y{1.0f, 0.0f, -1.0f}, w{-1.0f, -3.0f, -1.0f};
  EXPECT_FLOAT_EQ(KorrekturAnStelle(y, w, 0.5f), -2.0f);
  EXPECT_FLOAT_EQ(KorrekturAnStelle(y, w, -0.25f), -2.5f);
  EXPECT_FLOAT_EQ(KorrekturAnStelle(y, w, 1.1f), -1.0f);  // beyond: the outermost value
  EXPECT_FLOAT_EQ(KorrekturAnStelle(y, w, -2.0f), -1.0f);
}

}  // namespace
}  // namespace skavio

// NACA generator against the published symmetric ordinates (Abbott & von Doenhoff, "Theory of Wing
// Sections", Appendix I), against values evaluated independently from the defining equations, and
// against thin-airfoil theory for the mean lines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "airfoil/Naca.h"

using namespace skavio;

namespace {

// One row of a published table: station and ordinates of both surfaces, percent of the chord.
struct Tabellenzeile {
  double x, oben, unten;
};

// NACA 0012, Abbott & von Doenhoff Appendix I (three decimals): the thickness law alone.
const std::vector<Tabellenzeile> kNaca0012 = {
    {1.25, 1.894, -1.894}, {2.5, 2.615, -2.615}, {5.0, 3.555, -3.555}, {7.5, 4.200, -4.200},
    {10, 4.683, -4.683},   {15, 5.345, -5.345},  {20, 5.737, -5.737},  {25, 5.941, -5.941},
    {30, 6.002, -6.002},   {40, 5.803, -5.803},  {50, 5.294, -5.294},  {60, 4.563, -4.563},
    {70, 3.664, -3.664},   {80, 2.623, -2.623},  {90, 1.448, -1.448},  {95, 0.807, -0.807},
    {100, 0.126, -0.126}};

// Reference values evaluated independently of the program, with 30-digit arithmetic from the
// defining equations of NACA Reports 460 and 610 (Abbott & von Doenhoff, sections 6.4 and 6.6) and
// the published mean-line constants; tests/airfoil/naca_referenz.py prints them.
// Surface ordinates at chord stations (x in percent, ordinates as fractions of the chord).
struct Flaechenzeile {
  double x, oben, unten;
};
const std::vector<Flaechenzeile> kNaca2412 = {
    {1.25, 0.021599696, -0.016516292}, {2.5, 0.029861913, -0.022681085}, {5, 0.041305998, -0.030050476},
    {7.5, 0.049676938, -0.034579936},  {10, 0.056290169, -0.037608107},  {15, 0.066073906, -0.041021467},
    {20, 0.072606769, -0.042277560},   {25, 0.076695161, -0.042208838},  {30, 0.078785134, -0.041285898},
    {40, 0.078030108, -0.038030108},   {50, 0.072424840, -0.033461740},  {60, 0.063505634, -0.027783569},
    {70, 0.051777947, -0.021540482},   {80, 0.037497407, -0.015017080},  {90, 0.020711203, -0.008288759},
    {95, 0.011340606, -0.004821564},
};
const std::vector<Flaechenzeile> kNaca4412 = {
    {1.25, 0.024480638, -0.014338791}, {2.5, 0.033810406, -0.019471136}, {5, 0.047314669, -0.024824768},
    {7.5, 0.057601456, -0.027427713},  {10, 0.065984428, -0.028639320},  {15, 0.078879863, -0.028790442},
    {20, 0.087965727, -0.027318411},   {25, 0.094053611, -0.025087735},  {30, 0.097587927, -0.022592629},
    {40, 0.098030108, -0.018030108},   {50, 0.091915395, -0.013989412},  {60, 0.081399046, -0.009955595},
    {70, 0.066956555, -0.006482634},   {80, 0.048815148, -0.003855415},  {90, 0.026990429, -0.002145955},
    {95, 0.014646367, -0.001608412},
};
const std::vector<Flaechenzeile> kNaca23012 = {
    {1.25, 0.026732964, -0.012599141}, {2.5, 0.036173435, -0.017282612}, {5, 0.049156954, -0.022616685},
    {7.5, 0.058055227, -0.026257726},  {10, 0.064373478, -0.029382007},  {15, 0.071837565, -0.035065686},
    {20, 0.074983130, -0.039794902},   {25, 0.075956223, -0.042896652},  {30, 0.075490311, -0.044572695},
    {40, 0.071342098, -0.044745994},   {50, 0.064068829, -0.041837397},  {60, 0.054561221, -0.036728544},
    {70, 0.043352001, -0.029944246},   {80, 0.030718646, -0.021756774},  {90, 0.016729000, -0.012232609},
    {95, 0.009195338, -0.006939910},
};

// Surface points that belong to mean-line stations x: (x, y) of the upper and the lower point.
struct Punktzeile {
  double x, xo, yo, xu, yu;
};
struct Punkttabelle {
  const char* code;
  bool geschlossen;
  std::vector<Punktzeile> zeilen;
};
// clang-format off
const Punkttabelle kPunkte[] = {
  {"0012", true, {
      {0.0125, 0.012500000, 0.018939027, 0.012500000, -0.018939027},
      {0.05, 0.050000000, 0.035546849, 0.050000000, -0.035546849},
      {0.1, 0.100000000, 0.046827578, 0.100000000, -0.046827578},
      {0.15, 0.150000000, 0.053450964, 0.150000000, -0.053450964},
      {0.2, 0.200000000, 0.057373414, 0.200000000, -0.057373414},
      {0.3, 0.300000000, 0.060007060, 0.300000000, -0.060007060},
      {0.4, 0.400000000, 0.057997852, 0.400000000, -0.057997852},
      {0.5, 0.500000000, 0.052861502, 0.500000000, -0.052861502},
      {0.7, 0.700000000, 0.036336541, 0.700000000, -0.036336541},
      {0.9, 0.900000000, 0.013650487, 0.900000000, -0.013650487},
      {1, 1.000000000, -0.000000000, 1.000000000, 0.000000000},
  }},
  {"2412", false, {
      {0.0125, 0.010673831, 0.020081247, 0.014326169, -0.017620309},
      {0.05, 0.046901489, 0.040099055, 0.053098511, -0.030724055},
      {0.1, 0.096497758, 0.055446554, 0.103502242, -0.037946554},
      {0.15, 0.146665781, 0.065535009, 0.153334219, -0.041160009},
      {0.2, 0.197134808, 0.072303845, 0.202865192, -0.042303845},
      {0.3, 0.298500037, 0.078748520, 0.301499963, -0.041248520},
      {0.4, 0.400000000, 0.078030108, 0.400000000, -0.038030108},
      {0.5, 0.500588189, 0.072381429, 0.499411811, -0.033492540},
      {0.7, 0.701220624, 0.051618729, 0.698779376, -0.021618729},
      {0.9, 0.900803049, 0.020565994, 0.899196951, -0.008343772},
      {1, 1.000083814, 0.001257209, 0.999916186, -0.001257209},
  }},
  {"4412", false, {
      {0.0125, 0.008897557, 0.021054193, 0.016102443, -0.016132318},
      {0.05, 0.043872421, 0.044389737, 0.056127579, -0.025639737},
      {0.1, 0.093053557, 0.063809619, 0.106946443, -0.028809619},
      {0.15, 0.143370145, 0.077413842, 0.156629855, -0.028663842},
      {0.2, 0.194290931, 0.087090687, 0.205709069, -0.027090687},
      {0.3, 0.297002881, 0.097442385, 0.302997119, -0.022442385},
      {0.4, 0.400000000, 0.098030108, 0.400000000, -0.018030108},
      {0.5, 0.501176160, 0.091816074, 0.498823840, -0.014038296},
      {0.7, 0.702437194, 0.066557917, 0.697562806, -0.006557917},
      {0.9, 0.901598736, 0.026610849, 0.898401264, -0.002166404},
      {1, 1.000166526, 0.001248947, 0.999833474, -0.001248947},
  }},
  {"6409", false, {
      {0.0125, 0.008535901, 0.017331318, 0.016464099, -0.009948506},
      {0.05, 0.043231040, 0.039849015, 0.056768960, -0.011724015},
      {0.1, 0.092290561, 0.060514174, 0.107709439, -0.008014174},
      {0.15, 0.142612112, 0.075964570, 0.157387888, -0.002839570},
      {0.2, 0.193616677, 0.087555486, 0.206383323, 0.002444514},
      {0.3, 0.296633484, 0.101136882, 0.303366516, 0.011363118},
      {0.4, 0.400000000, 0.103522581, 0.400000000, 0.016477419},
      {0.5, 0.501322772, 0.098016482, 0.498677228, 0.018650184},
      {0.7, 0.702734293, 0.072342926, 0.697265707, 0.017657074},
      {0.9, 0.901785024, 0.029043480, 0.898214976, 0.007623187},
      {1, 1.000185330, 0.000926649, 0.999814670, -0.000926649},
  }},
  {"23012", false, {
      {0.0125, 0.007632539, 0.021869162, 0.017367461, -0.014736550},
      {0.05, 0.044265405, 0.046628788, 0.055734595, -0.023533694},
      {0.1, 0.097114340, 0.063750196, 0.102885660, -0.029727221},
      {0.15, 0.150004978, 0.071838049, 0.149995022, -0.035065155},
      {0.2, 0.201263903, 0.075028557, 0.198736097, -0.039694457},
      {0.3, 0.301325090, 0.075461342, 0.298674910, -0.044543931},
      {0.4, 0.401281217, 0.071266282, 0.398718783, -0.044765644},
      {0.5, 0.501168840, 0.063969280, 0.498831160, -0.041885415},
      {0.7, 0.700808935, 0.043255295, 0.699191065, -0.030004977},
      {0.9, 0.900319634, 0.016682030, 0.899680366, -0.012265257},
      {1, 1.000027819, 0.001259693, 0.999972181, -0.001259693},
  }},
  {"23112", false, {
      {0.0125, 0.007144922, 0.022108419, 0.017855078, -0.014223928},
      {0.05, 0.043541168, 0.047819701, 0.056458832, -0.022090599},
      {0.1, 0.096607164, 0.065840156, 0.103392836, -0.027569106},
      {0.15, 0.150000175, 0.074238648, 0.149999825, -0.032664557},
      {0.2, 0.201902015, 0.077137134, 0.198097985, -0.037550656},
      {0.3, 0.302104254, 0.076251661, 0.297895746, -0.043709072},
      {0.4, 0.401952209, 0.070822509, 0.398047791, -0.045172014},
      {0.5, 0.501649302, 0.062489416, 0.498350698, -0.043339693},
      {0.7, 0.700841714, 0.040718145, 0.699158286, -0.032540650},
      {0.9, 0.900152183, 0.015144674, 0.899847817, -0.013808071},
      {1, 1.000003371, 0.001259995, 0.999996629, -0.001259995},
  }},
  {"44112", false, {
      {0.0125, 0.003792425, 0.023605750, 0.021207575, -0.010031424},
      {0.05, 0.037445385, 0.056771776, 0.062554615, -0.009740198},
      {0.1, 0.089978728, 0.084037624, 0.110021272, -0.007448068},
      {0.15, 0.145037567, 0.099187715, 0.154962433, -0.007253781},
      {0.2, 0.199999630, 0.105537786, 0.200000370, -0.009213074},
      {0.3, 0.305300669, 0.102425467, 0.294699331, -0.017139999},
      {0.4, 0.405170131, 0.091413250, 0.394829869, -0.024185421},
      {0.5, 0.504443642, 0.077650225, 0.495556358, -0.027856634},
      {0.7, 0.702265442, 0.046583944, 0.697734558, -0.026553980},
      {0.9, 0.900345343, 0.015643533, 0.899654657, -0.013302574},
      {1, 0.999998601, 0.001259999, 1.000001399, -0.001259999},
  }},
  {"21012", false, {
      {0.0125, 0.006048080, 0.023737745, 0.018951920, -0.011874582},
      {0.05, 0.050006663, 0.046680651, 0.049993337, -0.024413062},
      {0.1, 0.100550293, 0.057401492, 0.099449707, -0.036247449},
      {0.15, 0.150628133, 0.063437321, 0.149371867, -0.043458502},
      {0.2, 0.200674244, 0.066773265, 0.199325756, -0.047969671},
      {0.3, 0.300705289, 0.068239694, 0.299294711, -0.051786550},
      {0.4, 0.400681937, 0.065077449, 0.399318063, -0.050974754},
      {0.5, 0.500622124, 0.058812720, 0.499377876, -0.047060473},
      {0.7, 0.700430562, 0.040162211, 0.699569438, -0.033110863},
      {0.9, 0.900170128, 0.015651398, 0.899829872, -0.013300948},
      {1, 1.000014807, 0.001259913, 0.999985193, -0.001259913},
  }},
  {"25112", false, {
      {0.0125, 0.008171685, 0.021480064, 0.016828315, -0.015395533},
      {0.05, 0.043509210, 0.045861337, 0.056490790, -0.024037123},
      {0.1, 0.094085401, 0.065157692, 0.105914599, -0.027747667},
      {0.15, 0.145901278, 0.077071813, 0.154098722, -0.029516634},
      {0.2, 0.198023607, 0.083870095, 0.201976393, -0.030812665},
      {0.3, 0.301588758, 0.086658341, 0.298411242, -0.033334127},
      {0.4, 0.403216823, 0.080237069, 0.396783177, -0.035644690},
      {0.5, 0.503036334, 0.069380642, 0.496963666, -0.036325572},
      {0.7, 0.701599558, 0.042728678, 0.698400442, -0.030479590},
      {0.9, 0.900183178, 0.014677029, 0.899816822, -0.014274999},
      {1, 0.999988214, 0.001259945, 1.000011786, -0.001259945},
  }},
};
// clang-format on

// Ordinate of the exact surface at chord station x: the mean-line station whose surface point
// lies at x is found by bisection.
double OrdinateBei(const NacaKennung& k, double x, bool oben) {
  double a = 0.0, b = 1.0;
  for (int i = 0; i < 80; ++i) {
    const double m = 0.5 * (a + b);
    (NacaPunkt(k, m, oben, false).X < x ? a : b) = m;
  }
  return NacaPunkt(k, 0.5 * (a + b), oben, false).Y;
}

// The generated contour, read where the table has its stations (fine spacing, so the linear
// interpolation adds far less than a published table's own rounding).
void VergleicheMitFlaeche(const std::string& code, const std::vector<Flaechenzeile>& tabelle) {
  const NacaKennung k = NacaLesen(code);
  TAirfoil profil = NacaProfil(code, 2001);
  for (const Flaechenzeile& z : tabelle) {
    SCOPED_TRACE(code + " x=" + std::to_string(z.x));
    const double x = z.x / 100.0;
    for (bool oben : {true, false}) {
      const double genau = OrdinateBei(k, x, oben);
      EXPECT_NEAR(genau, oben ? z.oben : z.unten, 2e-9) << (oben ? "oben" : "unten");
      EXPECT_NEAR(profil.YAt(x, oben), genau, 2e-5);
    }
  }
}

// Thin-airfoil theory: with the mean-line slope expanded in x = (1 − cos θ)/2, the ideal lift
// coefficient is π·A1 and the moment about the quarter chord π/4·(A2 − A1).
struct Duenneprofil {
  double ca, cm;
};
Duenneprofil DuenneProfilTheorie(const NacaKennung& k) {
  const int n = 200000;
  double a1 = 0.0, a2 = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) * std::numbers::pi / n;
    const double s = NacaMittellinie(k, 0.5 * (1 - std::cos(t))).steigung;
    a1 += s * std::cos(t);
    a2 += s * std::cos(2 * t);
  }
  a1 *= 2.0 / n;
  a2 *= 2.0 / n;
  return {std::numbers::pi * a1, std::numbers::pi / 4 * (a2 - a1)};
}

}  // namespace

TEST(Naca, DickenverteilungWieVeroeffentlicht) {
  // The published symmetric ordinates are the thickness law itself; their last of three decimals
  // differs from it by up to 0.0005 % of the chord (5.737 at 20 %, where the law gives 5.7375).
  const NacaKennung k = NacaLesen("0012");
  TAirfoil profil = NacaProfil("0012", 2001);
  for (const Tabellenzeile& z : kNaca0012) {
    SCOPED_TRACE(z.x);
    EXPECT_NEAR(NacaPunkt(k, z.x / 100.0, true, false).Y, z.oben / 100.0, 6e-6);
    EXPECT_NEAR(NacaPunkt(k, z.x / 100.0, false, false).Y, z.unten / 100.0, 6e-6);
    EXPECT_NEAR(profil.YAt(z.x / 100.0, true), z.oben / 100.0, 2.5e-5);
  }
}

TEST(Naca, PunkteDerMittellinienstationen) {
  // Mean line, thickness law and the thickness laid off normal to the mean line, for the four-digit,
  // plain five-digit and reflexed five-digit lines, both sides of the camber maximum.
  for (const Punkttabelle& t : kPunkte) {
    const NacaKennung k = NacaLesen(t.code);
    for (const Punktzeile& z : t.zeilen) {
      SCOPED_TRACE(std::string(t.code) + " x=" + std::to_string(z.x));
      const TCoord o = NacaPunkt(k, z.x, true, t.geschlossen), u = NacaPunkt(k, z.x, false, t.geschlossen);
      EXPECT_NEAR(o.X, z.xo, 1e-9);
      EXPECT_NEAR(o.Y, z.yo, 1e-9);
      EXPECT_NEAR(u.X, z.xu, 1e-9);
      EXPECT_NEAR(u.Y, z.yu, 1e-9);
    }
  }
}

TEST(Naca, FlaechenordinatenAnDenTabellenstationen) {
  VergleicheMitFlaeche("2412", kNaca2412);
  VergleicheMitFlaeche("4412", kNaca4412);
  VergleicheMitFlaeche("NACA 23012", kNaca23012);
}

TEST(Naca, MittellinienDerFuenferReihe) {
  // Design lift 0.15·L; the maximum camber lies at P·5 %; reflexed lines carry no moment.
  struct Fall {
    const char* code;
    double ca, lage;
    bool ohneMoment;
  };
  for (const Fall& f :
       {Fall{"23012", 0.3, 0.15, false}, Fall{"23112", 0.3, 0.15, true}, Fall{"44112", 0.6, 0.20, true},
        Fall{"25112", 0.3, 0.25, true}, Fall{"22012", 0.3, 0.10, false}, Fall{"21012", 0.3, 0.05, false}}) {
    SCOPED_TRACE(f.code);
    const NacaKennung k = NacaLesen(f.code);
    const Duenneprofil d = DuenneProfilTheorie(k);
    EXPECT_NEAR(d.ca, f.ca, 0.01 * f.ca / 0.3);  // the tabulated constants carry 4-5 digits
    if (f.ohneMoment) {
      EXPECT_NEAR(d.cm, 0.0, 0.002);
    } else {
      EXPECT_LT(d.cm, -0.003);  // the plain lines pitch nose-down
    }
    EXPECT_NEAR(NacaMittellinie(k, f.lage).steigung, 0.0, 1e-3);
    EXPECT_NEAR(NacaMittellinie(k, 0.0).y, 0.0, 1e-12);
    EXPECT_NEAR(NacaMittellinie(k, 1.0).y, 0.0, 1e-12);
  }
  // Behind the maximum the plain line is straight; the reflexed one bends up towards the trailing
  // edge (its slope grows again).
  const NacaKennung r = NacaLesen("23112"), g = NacaLesen("23012");
  EXPECT_GT(NacaMittellinie(r, 0.98).steigung, NacaMittellinie(r, 0.6).steigung + 0.005);
  EXPECT_DOUBLE_EQ(NacaMittellinie(g, 0.98).steigung, NacaMittellinie(g, 0.6).steigung);
}

TEST(Naca, PunkteUndHinterkante) {
  for (int n : {11, 121, 161}) {
    const TAirfoil a = NacaProfil("4412", n, false);
    ASSERT_EQ(a.Count(), n);
    const int nase = n / 2;
    EXPECT_EQ(*a.Coord(nase), (TCoord{0, 0}));
    // Both surfaces end at the mean-line station 1 (the open edge stands normal to the mean line).
    EXPECT_EQ(*a.Coord(0), NacaPunkt(NacaLesen("4412"), 1.0, true, false));
    EXPECT_EQ(*a.Coord(n - 1), NacaPunkt(NacaLesen("4412"), 1.0, false, false));
    // Cosine spacing: the first step behind the nose is (1 − cos(π/h))/2 on the mean line.
    const double h = nase;
    const double x1 = 0.5 * (1 - std::cos(std::numbers::pi / h));
    EXPECT_NEAR(NacaPunkt(NacaLesen("4412"), x1, false, false).X, a.Coord(nase + 1)->X, 1e-15);
  }
  // Open trailing edge: 0.252 % of the chord for 12 % thickness (5·0.12·0.0021 on each side);
  // closed: both surfaces end in one point.
  const TAirfoil offen = NacaProfil("0012", 51, false);
  EXPECT_NEAR(offen.Coord(0)->Y - offen.Coord(50)->Y, 0.00252, 1e-6);
  const TAirfoil zu = NacaProfil("0012", 51, true);
  EXPECT_NEAR(zu.Coord(0)->Y, zu.Coord(50)->Y, 1e-12);
  EXPECT_NEAR(zu.Coord(0)->Y, 0.0, 1e-12);
  // Symmetric: the lower surface mirrors the upper one; maximum thickness 12 % at 30 %.
  EXPECT_NEAR(2 * NacaHalbeDicke(0.12, 0.2998, false), 0.12, 2e-4);
}

TEST(Naca, DickeSenkrechtZurMittellinie) {
  // At a point where the mean line climbs, the upper point lies ahead of the station and the
  // lower behind it, both at the half thickness from the mean line, along its normal.
  const NacaKennung k = NacaLesen("6409");
  const double x = 0.1;
  const TCoord o = NacaPunkt(k, x, true, false), u = NacaPunkt(k, x, false, false);
  const MittelliniePunkt c = NacaMittellinie(k, x);
  const double yt = NacaHalbeDicke(0.09, x, false);
  EXPECT_LT(o.X, x);
  EXPECT_GT(u.X, x);
  EXPECT_NEAR(std::hypot(o.X - x, o.Y - c.y), yt, 1e-14);
  EXPECT_NEAR((o.X - x) + c.steigung * (o.Y - c.y), 0.0, 1e-14);  // perpendicular to the tangent
  EXPECT_NEAR(0.5 * (o.X + u.X), x, 1e-14);
}

TEST(Naca, FalscheEingaben) {
  for (const char* code :
       {"", "241", "241234", "24x2", "2012", "0412", "2400", "23212", "21112", "03012", "26012", "NACA"}) {
    SCOPED_TRACE(code);
    EXPECT_THROW(NacaLesen(code), NacaFehler);
  }
  for (int n : {10, 9, 122, 2501, 0, -5}) EXPECT_THROW(NacaProfil("2412", n), NacaFehler);
  EXPECT_EQ(NacaLesen("naca 2412").bezeichnung, "2412");
  EXPECT_EQ(NacaLesen("NACA23112").bezeichnung, "23112");
  EXPECT_EQ(NacaDateiname(NacaLesen("NACA 23112")), "naca23112.dat");
  EXPECT_EQ(NacaProfil("0012").Name, "NACA 0012");
}

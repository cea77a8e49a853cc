// The viscous polar against XFoil 6.99 on real sections (tests/data/eppler_naca*_xfoil_polars.csv:
// free transition, Ncrit 9, the same 160-point contours) in the attached range, -2 to 4 degrees,
// at Reynolds numbers 200000 to 1000000. Eppler's method and XFoil differ in their transition
// criteria and in how the boundary layer feeds back on the lift, so the bands are those of two
// methods, not of one method twice:
//   lift        0.07 at Re >= 500000 (about 0.6 degrees of angle: the viscous decambering of the two
//               methods); 0.13 at 200000, where XFoil's long laminar bubbles bend its own lift curve
//               by +-0.1 around zero lift
//   drag        -15 % .. +30 %: the Eppler criterion puts transition earlier, so more of the surface
//               is turbulent and the drag is higher, never lower by much; at Re 200000 down to
//               -20 %: there the laminar separation bubbles of both methods are long, and the
//               bubble model here (laminar part at the separation pressure, transition by e^9 or
//               after Horton's length) and XFoil's coupled bubble lose different amounts of momentum
//   transition  on the upper surface at Re >= 500000, ahead of XFoil's e^9 point by no more than
//               0.3 of the chord and never more than 0.05 behind it; moving forward as the angle
//               grows, as XFoil's does
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

#include "EpplerTesthilfe.h"
#include "airfoil/Airfoils.h"
#include "basis/Interaktion.h"
#include "eppler/Polare.h"

using namespace skavio;

namespace {

struct XFoilPunkt {
  double cl, cd, obenUmschlag;
};

// (Re, alpha) -> XFoil's point; points XFoil did not converge are missing.
std::map<std::pair<int, int>, XFoilPunkt> XFoilPolare(const std::string& datei) {
  std::ifstream f(eppler_test::Datenpfad(datei));
  std::string zeile;
  std::getline(f, zeile);  // airfoil,Re,ncrit,alpha,CL,CD,CM,top_xtr,bot_xtr,...
  std::map<std::pair<int, int>, XFoilPunkt> m;
  while (std::getline(f, zeile)) {
    std::stringstream s(zeile);
    std::string feld[9];
    for (auto& t : feld) std::getline(s, t, ',');
    const int re = static_cast<int>(std::stod(feld[1]));
    const int alpha = static_cast<int>(std::lround(std::stod(feld[3])));
    m[{re, alpha}] = {std::stod(feld[4]), std::stod(feld[5]), std::stod(feld[7])};
  }
  return m;
}

// The polar driver on the unsmoothed contour with the nose point, as "polar --no-smooth" runs it.
std::unique_ptr<EpplerPolare> Polare(const std::string& datei) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(eppler_test::Datenpfad(datei)));
  TAirfoil r = a.Clone();
  r.InsertLeadingEdge();
  std::vector<float> x, y;
  for (const TCoord& c : r.Coords()) {
    x.push_back(static_cast<float>(c.X));
    y.push_back(static_cast<float>(c.Y));
  }
  PolarEinstellungen e;
  e.reZellen = {"200000", "500000", "1000000", "", ""};
  e.ersterWinkel = "-2";
  e.letzterWinkel = "4";
  e.schrittweite = "1";
  auto p = std::make_unique<EpplerPolare>();
  SkriptInteraktion ui;
  EXPECT_TRUE(p->Berechnen(r.Name, x, y, e, ui).berechnet);
  return p;
}

}  // namespace

TEST(EpplerGegenXFoil, AnliegendeStroemungDreierProfile) {
  for (const char* profil : {"naca0012", "naca2412", "naca4412"}) {
    const auto xfoil = XFoilPolare(std::string("eppler_") + profil + "_xfoil_polars.csv");
    const auto polare = Polare(std::string("eppler_") + profil + ".dat");
    const polartype& p = polare->PolarErgebnis();
    ASSERT_EQ(p.reAnzahl, 3);
    ASSERT_EQ(p.winkelAnzahl, 7);
    int verglichen = 0;
    for (int r = 0; r < 3; ++r) {
      const int re = static_cast<int>(p.re[static_cast<size_t>(r)]);
      const auto& ca = p.ca[static_cast<size_t>(r)];
      const auto& cw = p.cw[static_cast<size_t>(r)];
      const auto& UT = p.UT[static_cast<size_t>(r)];
      for (int w = 0; w < 7; ++w) {
        const int alpha = static_cast<int>(std::lround(p.winkel[static_cast<size_t>(w)]));
        const auto x = xfoil.find({re, alpha});
        if (x == xfoil.end()) continue;
        SCOPED_TRACE(std::string(profil) + " Re " + std::to_string(re) + " alpha " + std::to_string(alpha));
        const auto i = static_cast<size_t>(w);
        EXPECT_NEAR(ca[i], x->second.cl, re >= 500000 ? 0.07 : 0.13);
        EXPECT_GT(cw[i], (re >= 500000 ? 0.85 : 0.80) * x->second.cd);
        EXPECT_LT(cw[i], 1.30 * x->second.cd);
        if (re >= 500000) {
          const double umschlag = 1.0 - UT[i];  // UT: turbulent length of the upper surface
          EXPECT_GT(umschlag, x->second.obenUmschlag - 0.3);
          EXPECT_LT(umschlag, x->second.obenUmschlag + 0.05);
          if (w > 0) {
            EXPECT_LE(umschlag, 1.0 - UT[i - 1] + 1e-6);  // forward with the angle
          }
        }
        ++verglichen;
      }
    }
    EXPECT_GE(verglichen, 20) << profil;
  }
}

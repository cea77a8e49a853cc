// The airfoil analysis at model Reynolds numbers: the E387 against the NASA Langley low-turbulence
// tunnel (McGhee, Walker, Millard 1988, NASA TM-4062, Table B1) and smooth polars of the E387 and
// the NACA 2412, as the polar window computes them (smoothed to 61 points, bubble correction on).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "EpplerTesthilfe.h"
#include "airfoil/Airfoils.h"
#include "basis/Interaktion.h"
#include "eppler/Polare.h"

using namespace skavio;

namespace {

struct Messpunkt {
  double alpha = 0, cl = 0, cd = 0;
};

// The tunnel table per Reynolds number, repeated angles averaged, sorted by angle.
std::map<int, std::vector<Messpunkt>> LiesKanal() {
  std::ifstream f(eppler_test::Datenpfad("eppler_e387_langley.csv"));
  std::map<int, std::map<double, std::vector<Messpunkt>>> roh;
  std::string zeile;
  while (std::getline(f, zeile)) {
    if (zeile.empty() || zeile[0] == '#' || zeile[0] == 'R') continue;
    std::stringstream ss(zeile);
    std::string feld[4];
    for (auto& t : feld) std::getline(ss, t, ',');
    Messpunkt m{std::stod(feld[1]), std::stod(feld[2]), std::stod(feld[3])};
    // angles set twice to a hundredth of a degree apart are one setting
    roh[std::stoi(feld[0])][std::round(m.alpha * 10.0) / 10.0].push_back(m);
  }
  std::map<int, std::vector<Messpunkt>> kanal;
  for (auto& [re, winkel] : roh)
    for (auto& [a, punkte] : winkel) {
      Messpunkt mittel;
      for (const Messpunkt& m : punkte) {
        mittel.alpha += m.alpha / static_cast<double>(punkte.size());
        mittel.cl += m.cl / static_cast<double>(punkte.size());
        mittel.cd += m.cd / static_cast<double>(punkte.size());
      }
      kanal[re].push_back(mittel);
    }
  return kanal;
}

// Linear interpolation of the tunnel's cl (or cd) at alpha.
double Kanalwert(const std::vector<Messpunkt>& k, double alpha, double Messpunkt::*wert) {
  for (size_t i = 0; i + 1 < k.size(); ++i)
    if (k[i].alpha <= alpha && alpha <= k[i + 1].alpha) {
      const double t = (alpha - k[i].alpha) / (k[i + 1].alpha - k[i].alpha);
      return k[i].*wert + t * (k[i + 1].*wert - k[i].*wert);
    }
  ADD_FAILURE() << "alpha " << alpha << " outside the table";
  return 0;
}

// The angle at which the tunnel's cl first reaches the given share of its maximum.
double WinkelBeiAnteilVonClMax(const std::vector<Messpunkt>& k, double anteil) {
  double clMax = 0;
  for (const Messpunkt& m : k) clMax = std::max(clMax, m.cl);
  for (size_t i = 0; i + 1 < k.size(); ++i)
    if (k[i].cl < anteil * clMax && k[i + 1].cl >= anteil * clMax)
      return k[i].alpha +
             (anteil * clMax - k[i].cl) / (k[i + 1].cl - k[i].cl) * (k[i + 1].alpha - k[i].alpha);
  return k.back().alpha;
}

// The polar of a data file at one Reynolds number, as the polar window computes it.
std::unique_ptr<EpplerPolare> Polare(const std::string& datei, const std::string& re, const std::string& von,
                                     const std::string& bis) {
  TAirfoil a;
  EXPECT_TRUE(a.LoadFromDat(eppler_test::Datenpfad(datei)));
  TAirfoil r = a.Smooth(60);
  r.InsertLeadingEdge();
  std::vector<float> x, y;
  for (const TCoord& c : r.Coords()) {
    x.push_back(static_cast<float>(c.X));
    y.push_back(static_cast<float>(c.Y));
  }
  PolarEinstellungen e;
  e.reZellen = {re, "", "", "", ""};
  e.ersterWinkel = von;
  e.letzterWinkel = bis;
  e.schrittweite = "0.25";
  auto p = std::make_unique<EpplerPolare>();
  SkriptInteraktion si;
  EXPECT_TRUE(p->Berechnen(r.Name, x, y, e, si).berechnet);
  return p;
}

// No drag step of more than a quarter between neighbouring angles 0.25 degrees apart.
void KeineStufen(const polartype& p, const std::string& fall) {
  for (int w = 1; w < p.winkelAnzahl; ++w) {
    const float vorher = p.cw[0][w - 1], jetzt = p.cw[0][w];
    EXPECT_LE(std::max(vorher, jetzt) / std::min(vorher, jetzt), 1.25f)
        << fall << ": cd " << vorher << " -> " << jetzt << " between " << p.winkel[w - 1] << " and "
        << p.winkel[w] << " deg";
  }
}

}  // namespace

// From 0 degrees to the angle where the tunnel's cl reaches 0.9 of its maximum, the drag stays
// within 0.75 to 1.25 of the measured one and has no steps the measurement does not show; the lift
// does not collapse there (within a fifth of the measured one: at Re 1e5 the long bubble takes lift).
TEST(EpplerNiedrigeRe, E387WieImWindkanal) {
  const auto kanal = LiesKanal();
  for (int re : {100000, 200000, 300000}) {
    const std::vector<Messpunkt>& k = kanal.at(re);
    const double bis = WinkelBeiAnteilVonClMax(k, 0.9);
    auto polare = Polare("eppler_e387.dat", std::to_string(re), "0", "11");
    const polartype& p = polare->PolarErgebnis();
    int geprueft = 0;
    for (int w = 0; w < p.winkelAnzahl && p.winkel[w] <= bis; ++w, ++geprueft) {
      const double cd = Kanalwert(k, p.winkel[w], &Messpunkt::cd);
      const double cl = Kanalwert(k, p.winkel[w], &Messpunkt::cl);
      EXPECT_GE(p.cw[0][w] / cd, 0.75) << "Re " << re << " alpha " << p.winkel[w];
      EXPECT_LE(p.cw[0][w] / cd, 1.25) << "Re " << re << " alpha " << p.winkel[w];
      EXPECT_NEAR(p.ca[0][w], cl, 0.2 * cl) << "Re " << re << " alpha " << p.winkel[w];
      if (w > 0) {
        const float a = p.cw[0][w - 1], b = p.cw[0][w];
        EXPECT_LE(std::max(a, b) / std::min(a, b), 1.25f) << "Re " << re << " alpha " << p.winkel[w];
      }
    }
    EXPECT_GE(geprueft, 27) << re;  // up to about 7 degrees at every Reynolds number
  }
}

// NACA 2412 from -2 to 8 degrees at Re 1e5 and 2e5: the drag changes smoothly with the angle, also
// where the bubble warning of a surface switches on or off between two angles.
TEST(EpplerNiedrigeRe, Naca2412OhneStufen) {
  for (const char* re : {"100000", "200000"}) {
    auto polare = Polare("eppler_naca2412.dat", re, "-2", "8");
    const polartype& p = polare->PolarErgebnis();
    ASSERT_EQ(p.winkelAnzahl, 41);
    KeineStufen(p, std::string("NACA 2412 Re ") + re);
  }
}

// Past maximum lift the method's lift keeps rising (E387 at 10 degrees: about 1.32 against the
// tunnel's 1.20). Those points are marked as stalled: none up to the angle where the tunnel's cl
// reaches 0.9 of its maximum, every one from the tunnel's maximum on, and no point left unmarked
// whose lift is more than a tenth above the measured one.
TEST(EpplerNiedrigeRe, E387AbrissWieImWindkanal) {
  const auto kanal = LiesKanal();
  for (int re : {100000, 200000, 300000}) {
    const std::vector<Messpunkt>& k = kanal.at(re);
    const double bis = WinkelBeiAnteilVonClMax(k, 0.9);
    const auto maximum = std::max_element(k.begin(), k.end(),
                                          [](const Messpunkt& a, const Messpunkt& b) { return a.cl < b.cl; });
    auto polare = Polare("eppler_e387.dat", std::to_string(re), "0", "11");
    const polartype& p = polare->PolarErgebnis();
    int markiert = 0;
    for (int w = 0; w < p.winkelAnzahl; ++w) {
      const double a = p.winkel[w];
      const bool abriss = p.abriss[0][w] == 1;
      markiert += abriss ? 1 : 0;
      if (a <= bis) {
        EXPECT_FALSE(abriss) << "Re " << re << " alpha " << a;
      }
      if (a >= maximum->alpha) {
        EXPECT_TRUE(abriss) << "Re " << re << " alpha " << a;
      }
      if (!abriss) {
        EXPECT_LE(p.ca[0][w], 1.1 * Kanalwert(k, a, &Messpunkt::cl)) << "Re " << re << " alpha " << a;
      }
    }
    EXPECT_GE(markiert, 5) << re;  // 10 to 11 degrees at least
  }
}

/*
 * Solves the lifting-line equations for gamma and mue at N stations, three times on one system, by
 * Gauss-Seidel sweeps. The solve at unit angle gives the slopes and the neutral point, the one
 * with twist and airfoil moments the zero-lift values; Trimmwinkel needs both to find the angle
 * for the third, so the order is fixed. Each solve starts from the distributions the previous one
 * left. The system and the first two solves do not depend on the trim target and form a Vorlauf,
 * which a Rechenvorrat can share between calls whose inputs are the same byte for byte.
 */
#include "analysis/MulthoppLoeser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "analysis/MulthoppSystem.h"
#include "basis/Winkel.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace {

constexpr int Dim = MulthoppSystem::Dim;
constexpr int Halb = MulthoppSystem::Halb;
constexpr float Pi = std::numbers::pi_v<float>;

// State of the Gauss-Seidel iteration, beside the system it solves.
struct Iteration {
  float R1[Dim], R2[Dim];  // right-hand sides
  // The part of gamma and mue that stays fixed during a solve, already divided by the diagonal.
  float rg[Dim], rm[Dim];
  float gammaTeil[2][Halb], mueTeil[2][Halb];  // gamma and mue by parity: [0] odd, [1] even stations
  float gammaAlt[Dim];
  int fortschritt = 0;  // sweeps of this call so far
  int sweeps = 0;
  bool abgebrochen = false;
};

// Where a station is kept in the parity arrays.
int paritaet(int n) {
  return Ungerade(n) ? 0 : 1;
}
// Stations 1, 3, 5 get the places 0, 1, 2 in their array, and so do stations 2, 4, 6 in theirs.
int teilIndex(int n) {
  return (n - 1) / 2;
}

// trunc(x * 10^7) in double, so that the product is exact and NaN stays NaN.
double gekappt7(float x) {
  return std::trunc(static_cast<double>(x) * 1e7);
}

// Settled when all truncated gammas stay, or when nearly all stay for long enough.
bool Eingeschwungen(const float* gammaAlt, const float* gamma, int N, int& zaehler) {
  // Only gamma is tested. NaN never equals itself, so a solve that contains it runs on to
  // MaxSweeps.
  int gleich = 0;
  double summe = 0.0;
  for (int nu = 1; nu <= N; ++nu) {
    double alt = gekappt7(gammaAlt[nu]), neu = gekappt7(gamma[nu]);
    if (alt == neu) ++gleich;
    summe += std::fabs(alt - neu);
  }
  if (gleich == N) return true;
  // Up to four stations may still flicker in the last digit. The sixth sweep with a total change
  // below 5e-7 ends the solve; these sweeps need not follow one another, as zaehler is not reset
  // in between.
  if (gleich >= N - 4) {
    if (summe < 5.0) ++zaehler;
    if (zaehler > 5) return true;
  }
  return false;
}

// One Gauss-Seidel sweep over all stations.
void Sweep(const MulthoppSystem& sys, Iteration& it, float* gamma, float* mue) {
  const int N = sys.N;
  for (int nu = 1; nu <= N; ++nu) {
    // the coupled stations have the other parity and do not change while nu is updated
    const int p = paritaet(ErsteKopplung(nu));
    // For N = 7 a first coupled station 2 gives (7 - 2) / 2 + 1 = 3 terms (2, 4, 6), a first
    // station 1 gives 4 (1, 3, 5, 7).
    const int anzahl = (N - ErsteKopplung(nu)) / 2 + 1;
    const float* g = it.gammaTeil[p];
    const float* m = it.mueTeil[p];
    // Entry i of the row belongs to the same station as g[i] and m[i], so all three run without
    // gaps.
    const MulthoppSystem::Kopplung* k = sys.M[nu];
    float summeGM = 0.0f, summeGG = 0.0f, summeMG = 0.0f, summeMM = 0.0f;
    for (int i = 0; i < anzahl; ++i) {
      summeGM += k[i].gm * m[i];
      summeGG += k[i].gg * g[i];
      summeMG += k[i].mg * g[i];
      summeMM += k[i].mm * m[i];
    }
    gamma[nu] = it.rg[nu] + summeGM + summeGG;
    mue[nu] = it.rm[nu] + summeMG + summeMM;
    // The parity arrays must follow at once: later stations of this sweep already read the new
    // values.
    it.gammaTeil[paritaet(nu)][teilIndex(nu)] = gamma[nu];
    it.mueTeil[paritaet(nu)][teilIndex(nu)] = mue[nu];
  }
}

// One solve for the right-hand sides in it.R1, it.R2, starting from aus.gamma and aus.mue.
void Loese(const MulthoppSystem& sys, Iteration& it, MulthoppErgebnis& aus, Interaktion& ui) {
  const int N = sys.N;
  for (int nu = 1; nu <= N; ++nu) {
    // Eliminates the two unknowns of a station against each other, so that a sweep only has to add
    // the coupling sums.
    it.rg[nu] = (sys.a1[nu] * it.R1[nu] + sys.a2[nu] * it.R2[nu]) / sys.bDiag[nu];
    it.rm[nu] = (sys.a3[nu] * it.R2[nu] - sys.a4[nu] * it.R1[nu]) / sys.bDiag[nu];
  }
  float* gamma = aus.gamma.data();
  float* mue = aus.mue.data();
  // The first sweep reads the start values from the parity arrays, not from gamma and mue.
  for (int n = 1; n <= N; ++n) {
    it.gammaTeil[paritaet(n)][teilIndex(n)] = gamma[n];
    it.mueTeil[paritaet(n)][teilIndex(n)] = mue[n];
  }
  int zaehler = 0;
  int sweeps = 0;
  while (true) {
    // Sweep overwrites gamma in place, so the old values have to be saved first.
    std::copy(gamma + 1, gamma + N + 1, it.gammaAlt + 1);
    Sweep(sys, it, gamma, mue);
    ++sweeps;
    // 3 * N only scales the progress display; it does not limit the sweeps.
    ui.fortschritt(FortschrittsText, ++it.fortschritt, 3 * N);
    if (Eingeschwungen(it.gammaAlt, gamma, N, zaehler)) break;
    if (sweeps >= MaxSweeps) {
      // The last iterate is kept and used further. The flag stays set through later solves.
      it.abgebrochen = true;
      break;
    }
  }
  for (int nu = 1; nu <= N; ++nu) {
    // Cuts to the seven decimals that the test for settling compares: 0.12345678 becomes
    // 0.1234567.
    gamma[nu] = static_cast<float>(gekappt7(gamma[nu]) / 1e7);
    mue[nu] = static_cast<float>(gekappt7(mue[nu]) / 1e7);
  }
  it.sweeps += sweeps;
}

// Multhopp's quadrature of the lift and the moment over the span.
void Integrale(const MulthoppSystem& sys, const MulthoppEingabe& ein, const MulthoppErgebnis& aus, float& Ig,
               float& Im) {
  const int N = sys.N;
  const float f = Pi * ein.AR / static_cast<float>(N + 1);
  float summeG = 0.0f, summeM = 0.0f;
  for (int nu = 1; nu <= N; ++nu) {
    summeG += aus.gamma[nu] * sys.s[nu];
    // The lever is measured from XC. Together with the minus sign below, lift behind XC gives a
    // negative moment.
    summeM += sys.s[nu] * ((sys.x25[nu] - ein.XC) * aus.gamma[nu] - aus.mue[nu] * sys.t[nu]) / ein.lu;
  }
  Ig = f * summeG;
  Im = -f * summeM;
}

// Right-hand sides for the angle of attack alphaRad with twist and airfoil moments.
void RechteSeiten(const MulthoppEingabe& ein, float alphaRad, Iteration& it) {
  const float zweiDurchPi = 2.0f / Pi, vierDurchPi = 4.0f / Pi;
  for (int nu = 1; nu <= ein.N; ++nu) {
    // Both sides differ only in the airfoil moment: cm0 = -0.05 adds 0.0318 to R1 and takes 0.0637
    // from R2.
    it.R1[nu] = alphaRad + ein.epsEff[nu] / GradProRad - zweiDurchPi * ein.cm0[nu];
    it.R2[nu] = alphaRad + ein.epsEff[nu] / GradProRad + vierDurchPi * ein.cm0[nu];
  }
}

// Unit angle of attack: slopes and neutral point.
void Einheitsloesung(const MulthoppSystem& sys, const MulthoppEingabe& ein, Iteration& it,
                     MulthoppErgebnis& aus, Interaktion& ui) {
  // One radian without twist: the equations are linear, so the integrals are directly the slopes
  // per radian.
  for (int nu = 1; nu <= sys.N; ++nu) it.R1[nu] = it.R2[nu] = 1.0f;
  Loese(sys, it, aus, ui);
  Integrale(sys, ein, aus, aus.dCA, aus.dCM);
  aus.XN = ein.XC - ein.lu * aus.dCM / aus.dCA;
}

// Unit angle with twist and airfoil moments: zero-lift angle and moment.
void Nullauftriebsloesung(const MulthoppSystem& sys, const MulthoppEingabe& ein, Iteration& it,
                          MulthoppErgebnis& aus, Interaktion& ui) {
  RechteSeiten(ein, 1.0f, it);
  Loese(sys, it, aus, ui);
  float CA1 = 0.0f, CM1 = 0.0f;
  Integrale(sys, ein, aus, CA1, CM1);
  // Lift is linear in the angle, CA1 = dCA * (1 - A0) in radians. With dCA = 5 and CA1 = 5.1, A0
  // is -0.02 rad or -1.146 degrees. dCA must therefore come from Einheitsloesung first.
  aus.A0 = (1.0f - CA1 / aus.dCA) * GradProRad;
  // Subtracts the moment that comes from the lift, leaving the moment at CA = 0.
  aus.CM0 = CM1 - aus.dCM * CA1 / aus.dCA;
}

// The trimmed state: coefficients, induced angle, induced drag and local lift per station.
void Endwerte(const MulthoppSystem& sys, const MulthoppEingabe& ein, MulthoppErgebnis& aus) {
  const int N = sys.N;
  const float n1 = static_cast<float>(N + 1);
  const float AR = ein.AR;
  float Ig = 0.0f, Im = 0.0f;
  Integrale(sys, ein, aus, Ig, Im);
  // A prescribed value is returned exactly, not with the rounding of the integral; the same holds
  // for XD and SM below.
  aus.CA = ein.trimModus == TrimModus::CA ? ein.ziel : Ig;
  aus.CM = Im;
  float summeCL = 0.0f;
  for (int nu = 1; nu <= N; ++nu) summeCL += aus.gamma[nu] * std::sin(2.0f * sys.phi[nu]);
  aus.CL = -(Pi * AR / (4.0f * n1)) * summeCL;
  aus.XD = ein.trimModus == TrimModus::Schwerpunkt ? ein.ziel : ein.XC - ein.lu * aus.CM / aus.CA;
  // Positive with the cg ahead of the neutral point: XN = 0.40, XD = 0.35 and lu = 1 give 5 %. XD
  // has to be set before.
  aus.SM = ein.trimModus == TrimModus::Stabilitaetsmass ? ein.ziel : (aus.XN - aus.XD) / ein.lu * 100.0f;

  float summeCWI = 0.0f, summeCNI = 0.0f;
  for (int nu = 1; nu <= N; ++nu) {
    float summe = 0.0f;
    for (int n = ErsteKopplung(nu); n <= N; n += 2) summe += sys.b[nu][n] * aus.gamma[n];
    // Uses the settled gamma of all coupled stations, so it cannot be done during the sweeps.
    aus.ai[nu] = sys.bDiag[nu] * aus.gamma[nu] - summe;
    aus.cwi[nu] = aus.ai[nu] * aus.gamma[nu];
    aus.ca[nu] = 2.0f * ein.b * aus.gamma[nu] / sys.t[nu];
    summeCWI += sys.s[nu] * aus.gamma[nu] * aus.ai[nu];
    summeCNI += std::sin(2.0f * sys.phi[nu]) * aus.gamma[nu] * aus.ai[nu];
  }
  aus.CWI = Pi * AR / n1 * summeCWI;
  // Induced drag of an elliptic lift distribution, the reference for guete: 0.00796 at CA = 0.5
  // and AR = 10.
  const float cwiElliptisch = aus.CA * aus.CA / (Pi * AR);
  aus.guete = aus.CWI / cwiElliptisch;
  aus.CNI = Pi * AR / (4.0f * n1) * summeCNI;
}

// What the system and the first two solves leave for the trimmed solve.
struct Vorlauf {
  MulthoppSystem sys;
  Stationswerte gamma{}, mue{};
  float dCA = 0, dCM = 0, XN = 0, A0 = 0, CM0 = 0;
  int rombergFehler = 0;
  // Kept so that a reused Vorlauf reports the same sweeps and the same failures as a fresh one.
  int fortschritt = 0, sweeps = 0;
  bool abgebrochen = false;
};

std::shared_ptr<const Vorlauf> VorlaufRechnen(const MulthoppEingabe& ein, const MulthoppErgebnis& start,
                                              Interaktion& ui) {
  auto v = std::make_shared<Vorlauf>();
  // The arrays are sized for the largest station count, so they go on the heap and not on the
  // stack.
  auto it = std::make_unique<Iteration>();
  MulthoppErgebnis aus;
  aus.gamma = start.gamma;
  aus.mue = start.mue;
  SystemAufbauen(ein, v->sys, v->rombergFehler);
  Einheitsloesung(v->sys, ein, *it, aus, ui);
  Nullauftriebsloesung(v->sys, ein, *it, aus, ui);
  v->gamma = aus.gamma;
  v->mue = aus.mue;
  v->dCA = aus.dCA;
  v->dCM = aus.dCM;
  v->XN = aus.XN;
  v->A0 = aus.A0;
  v->CM0 = aus.CM0;
  v->fortschritt = it->fortschritt;
  v->sweeps = it->sweeps;
  v->abgebrochen = it->abgebrochen;
  return v;
}

// The bytes of everything the system and the first two solves read.
std::string Vorlaufschluessel(const MulthoppEingabe& ein, const MulthoppErgebnis& start) {
  // The trim mode and target are left out, which is what lets different polar points share an
  // entry. Whatever else VorlaufRechnen comes to read must be added here, or a stored result for
  // other input would be returned. The start distributions belong to the key because the iteration
  // stops at a tolerance and its last digits depend on them.
  std::string s = "Multhopp";
  const auto feld = [&s](const Stationswerte& w) {
    s.append(reinterpret_cast<const char*>(w.data()), sizeof(Stationswerte));
  };
  const auto zahl = [&s](const auto& x) { s.append(reinterpret_cast<const char*>(&x), sizeof(x)); };
  zahl(ein.N);
  zahl(ein.AR);
  zahl(ein.b);
  zahl(ein.XC);
  zahl(ein.lu);
  feld(ein.xNase);
  feld(ein.xEnde);
  feld(ein.epsEff);
  feld(ein.cm0);
  feld(start.gamma);
  feld(start.mue);
  return s;
}

}  // namespace

std::size_t MulthoppArbeitsspeicher() {
  // One Iteration is enough: VorlaufRechnen frees its own before MulthoppLoeser creates the next.
  return sizeof(Vorlauf) + sizeof(Iteration);
}

float MulthoppKoeffizient(int N, int nu, int n) {
  const float phiNu = static_cast<float>(nu) * Pi / static_cast<float>(N + 1);
  const float phiN = static_cast<float>(n) * Pi / static_cast<float>(N + 1);
  if (nu == n) return static_cast<float>(N + 1) / (4.0f * std::sin(phiNu));
  if (!Ungerade(nu - n)) return 0.0f;
  // The cosine of pi/2 is not exactly 0 in float, so the middle station gets its zero by hand.
  const float cN = 2 * n == N + 1 ? 0.0f : std::cos(phiN);
  const float cNu = 2 * nu == N + 1 ? 0.0f : std::cos(phiNu);
  const float d = cN - cNu;
  return std::sin(phiN) / (static_cast<float>(N + 1) * d * d);
}

float Trimmwinkel(const MulthoppEingabe& ein, const MulthoppErgebnis& aus) {
  const float ziel = ein.ziel;
  float alpha = ziel;
  switch (ein.trimModus) {
    case TrimModus::CA:
      // Solves CA = dCA * (alpha - A0) for alpha in degrees: CA = 0.5, dCA = 5 and A0 = -1.146
      // give 5.730 - 1.146 = 4.584.
      alpha = 360.0f * ziel / (2.0f * Pi * aus.dCA) + aus.A0;
      break;
    case TrimModus::Stabilitaetsmass:
      // The margin fixes the lift, CA = CM0 / (ziel / 100): CM0 = 0.02 and 5 % need CA = 0.4.
      alpha = 360.0f * aus.CM0 / ((ziel / 100.0f) * 2.0f * Pi * aus.dCA) + aus.A0;
      break;
    case TrimModus::Schwerpunkt:
      // Here CA = lu * CM0 / (XN - ziel): with lu = 1, CM0 = 0.02, XN = 0.40 and a cg at 0.35
      // again 0.4.
      alpha = 360.0f * ein.lu * aus.CM0 / (2.0f * Pi * aus.dCA * (aus.XN - ziel)) + aus.A0;
      break;
    case TrimModus::Anstellwinkel:
      break;
  }
  // Applies to a prescribed angle as well: an input of 0 is solved and reported as 0.001 degrees.
  if (RundeAufStellen(alpha, 3) == 0.0f) alpha = 0.001f;
  return alpha;
}

MulthoppStatus MulthoppLoeser(const MulthoppEingabe& eingabe, MulthoppErgebnis& aus, Interaktion& ui,
                              Rechenvorrat* vorrat) {
  // The copy takes the limited N, so that the key and all solves see the same value.
  MulthoppEingabe ein = eingabe;
  ein.N = std::clamp(ein.N, 3, MaxWirbelzahl);
  const int N = ein.N;
  MulthoppStatus status;
  ui.fortschritt(FortschrittsText, 0, 3 * N);
  // aus is input here as well: its gamma and mue start the iteration. Non-finite values could
  // spread through the coupling, so such a station starts from zero.
  for (int nu = 1; nu <= N; ++nu)
    if (!std::isfinite(aus.gamma[nu]) || !std::isfinite(aus.mue[nu])) aus.gamma[nu] = aus.mue[nu] = 0.0f;

  const std::shared_ptr<const Vorlauf> vorlauf =
      vorrat ? std::static_pointer_cast<const Vorlauf>(
                   vorrat->hole(Vorlaufschluessel(ein, aus),
                                [&] { return std::shared_ptr<const void>(VorlaufRechnen(ein, aus, ui)); }))
             : VorlaufRechnen(ein, aus, ui);
  const MulthoppSystem& sys = vorlauf->sys;
  status.rombergFehler = vorlauf->rombergFehler;
  // Copied because the third solve overwrites them, while the Vorlauf may be shared.
  aus.gamma = vorlauf->gamma;
  aus.mue = vorlauf->mue;
  aus.dCA = vorlauf->dCA;
  aus.dCM = vorlauf->dCM;
  aus.XN = vorlauf->XN;
  aus.A0 = vorlauf->A0;
  aus.CM0 = vorlauf->CM0;
  auto iteration = std::make_unique<Iteration>();
  Iteration& it = *iteration;
  it.fortschritt = vorlauf->fortschritt;
  it.sweeps = vorlauf->sweeps;
  it.abgebrochen = vorlauf->abgebrochen;

  aus.anstellwinkel = Trimmwinkel(ein, aus);
  RechteSeiten(ein, aus.anstellwinkel / GradProRad, it);
  Loese(sys, it, aus, ui);
  Endwerte(sys, ein, aus);

  status.sweeps = it.sweeps;
  status.abgebrochen = it.abgebrochen;
  if (status.rombergFehler > 0) ui.hinweis(RombergMeldung, MeldungsArt::Information, Knoepfe::Ok);
  if (status.abgebrochen) ui.hinweis(IterationsMeldung, MeldungsArt::Information, Knoepfe::Ok);
  return status;
}

// The start distributions are not part of the input; the solver takes them from the
// MulthoppErgebnis passed to it.
MulthoppEingabe MulthoppEingabeAus(const Fluegelergebnis& e, TrimModus modus, float ziel) {
  MulthoppEingabe ein;
  ein.N = e.Wirbelzahl;
  ein.xNase = e.xNase;
  ein.xEnde = e.xEnde;
  ein.epsEff = e.epsEff;
  ein.cm0 = e.cm0;
  ein.AR = e.streckung;
  ein.b = e.spannweite;
  ein.XC = e.XC;
  ein.lu = e.lu;
  ein.trimModus = modus;
  ein.ziel = ziel;
  return ein;
}

void Uebernehme(const MulthoppErgebnis& aus, Fluegelergebnis& e) {
  e.anstellwinkel = aus.anstellwinkel;
  e.dCA = aus.dCA;
  e.dCM = aus.dCM;
  e.XN = aus.XN;
  e.A0 = aus.A0;
  e.CM0 = aus.CM0;
  e.CA = aus.CA;
  e.CM = aus.CM;
  e.XD = aus.XD;
  e.SM = aus.SM;
  e.CL = aus.CL;
  e.CWI = aus.CWI;
  e.guete = aus.guete;
  e.CNI = aus.CNI;
  e.gamma = aus.gamma;
  e.mue = aus.mue;
  e.ca = aus.ca;
  e.cwi = aus.cwi;
  e.ai = aus.ai;
}

}  // namespace skavio

#include "analysis/Profilwiderstaende.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "analysis/Fluegelberechnung.h"
#include "basis/Oberflaeche.h"
#include "basis/Parallel.h"
#include "basis/Winkel.h"
#include "eppler/EpplerAnalyse.h"
#include "eppler/Polare.h"
#include "wing/Knickfeld.h"

namespace skavio {

namespace {

// What one station needs, read from the tables and the results before the threads start.
struct Stationsauftrag {
  Stationsprofil profil;
  float alpha = 0, re = 0, klappenTiefe = 0, klappenAusschlag = 0;
};

// Wing sums and the polar point from the station values (steps 5 to 7).
void Fluegelsummen(Fluegelergebnis& e) {
  const int N = e.Wirbelzahl;
  const float pi = std::numbers::pi_v<float>;
  const float faktor = pi * e.streckung / static_cast<float>(N + 1);
  float summeG = 0.0f, summeP = 0.0f, summeN = 0.0f;
  for (int nu = 1; nu <= N; ++nu) {
    e.cwp[nu] = e.cwpRoh[nu] * e.tiefe[nu] / 2.0f / e.spannweite;
    e.cwg[nu] = e.cwi[nu] + e.cwp[nu];
    const float phi = static_cast<float>(nu) * pi / static_cast<float>(N + 1);
    summeG += e.cwg[nu] * std::sin(phi);
    summeP += e.cwp[nu] * std::sin(phi);
    summeN += e.cwg[nu] * std::sin(2.0f * phi);
  }
  e.CWG = faktor * summeG;
  e.CWP = faktor * summeP;
  e.CN = faktor * 0.25f * summeN;

  const float absCA = std::fabs(e.CA);
  e.gleitzahl = e.CA / e.CWG;
  e.steigzahl = std::pow(absCA, 1.5f) / e.CWG;
  e.vs = std::sqrt(2.0f * Erdbeschleunigung * e.masse / e.rho / e.F / absCA) * e.CWG / absCA;
  e.gleitwinkel = std::atan(e.CWG / e.CA);
}

bool KorrekturSpiegelgleich(const ViskoseKorrektur& k) {
  const size_t m = k.y.size();
  if (k.alpha0.size() != m || k.cm0.size() != m) return false;
  for (size_t i = 0; i < m; ++i) {
    const size_t j = m - 1 - i;
    if (k.y[i] != -k.y[j] || k.alpha0[i] != k.alpha0[j] || k.cm0[i] != k.cm0[j]) return false;
  }
  return true;
}

}  // namespace

bool SpiegelgleicherFluegel(const Fluegelzustand& z) {
  const Zelltabelle& fl = z.fluegelliste;
  const int n = fl.zeilenzahl() - 1;
  if (n < 2) return false;
  for (int k = 1; k <= n; ++k) {
    const int s = n + 1 - k;
    if (fl.zahl(FL::Y, k) != -fl.zahl(FL::Y, s)) return false;
    for (int spalte = 0; spalte < FL::Spalten; ++spalte)
      if (spalte != FL::Y && fl.zelle(spalte, k) != fl.zelle(spalte, s)) return false;
  }
  // every flap field has its mirror image (itself when it spans the middle)
  const Zelltabelle& kl = z.klappenliste;
  const int m = kl.zeilenzahl() - 1;
  for (int r = 1; r <= m; ++r) {
    bool gefunden = false;
    for (int q = 1; q <= m && !gefunden; ++q)
      gefunden = kl.zahl(KL::YL, r) == -kl.zahl(KL::YR, q) && kl.zahl(KL::YR, r) == -kl.zahl(KL::YL, q) &&
                 kl.zelle(KL::TL, r) == kl.zelle(KL::TR, q) && kl.zelle(KL::TR, r) == kl.zelle(KL::TL, q) &&
                 kl.zelle(KL::Beta, r) == kl.zelle(KL::Beta, q);
    if (!gefunden) return false;
  }
  if (z.viskoseKorrektur.giltFuer(fl, kl) && !KorrekturSpiegelgleich(z.viskoseKorrektur)) return false;
  return true;
}

std::string ProfilwiderstandStationsText(int nu) {
  return "Profilwiderstand Wirbelstelle " + std::to_string(nu) + " wird berechnet !";
}

Stationsprofil StationsProfil(const Zelltabelle& fl, float y) {
  Stationsprofil p;
  // on a kink station its own row alone; outside the table: keep to the first row
  const Knickfeld feld = KnickfeldUm(fl.zeilenzahl() - 1, y, [&](int r) { return fl.zahl(FL::Y, r); });
  const float yl = fl.zahl(FL::Y, feld.links), yr = fl.zahl(FL::Y, feld.rechts);
  if (yr == y) {
    p.zeileA = p.zeileB = feld.rechts;
  } else if (yl == y) {
    p.zeileA = p.zeileB = feld.links;
  } else if (yl < y && y < yr) {
    p.zeileA = feld.links;
    p.zeileB = feld.rechts;
  } else {
    p.zeileA = p.zeileB = 1;
  }
  const float yA = fl.zahl(FL::Y, p.zeileA), yB = fl.zahl(FL::Y, p.zeileB);
  for (int j = 0; j < FL::Punkte; ++j) {
    const int spalte = FL::ErsterPunkt + j;
    p.x[j] = fl.zahl(spalte, 0);
    const float a = fl.zahl(spalte, p.zeileA);
    if (p.zeileA == p.zeileB) {
      p.y[j] = a;
    } else {
      const float b = fl.zahl(spalte, p.zeileB);
      p.y[j] = a + (b - a) * (y - yA) / (yB - yA);
    }
  }
  return p;
}

Stationsergebnis StationsWiderstand(const Stationsprofil& p, float alpha, float re, float klappenTiefe,
                                    float klappenAusschlag, float oberflaeche, bool blasenKorrektur,
                                    Panelvorrat* vorrat) {
  auto ein = std::make_unique<EpplerEingabe>();
  ein->n = FL::Punkte;
  for (int j = 0; j < FL::Punkte; ++j) {
    ein->x[j] = p.x[j];
    ein->y[j] = p.y[j];
  }
  ein->klappenLaenge = klappenTiefe;
  ein->klappenAusschlag = klappenAusschlag;
  ein->winkelAnzahl = 1;
  ein->winkelBezug = 1;
  ein->winkel[0] = alpha;
  ein->reAnzahl = 1;
  ein->re[0] = re;
  ein->oberflaeche[0] = oberflaeche;
  ein->werteOhneKlappe = false;  // only the drag and the flags are taken

  auto aus = std::make_unique<EpplerAusgabe>();
  Stationsergebnis s;
  if (!EpplerAnalyse(*ein, *aus, nullptr, vorrat)) {
    s.verweigert = true;
    s.cw = std::numeric_limits<float>::quiet_NaN();
    return s;
  }
  const Oberflaechenwerte& o = aus->oben[0][0];
  const Oberflaechenwerte& u = aus->unten[0][0];
  s.singulaer = aus->singulaer;
  s.cw = aus->cw[0][0];
  s.blaseOben = o.blase == 1.0f;
  s.blaseUnten = u.blase == 1.0f;
  if (blasenKorrektur) s.cw += BlasenZuschlaege(o, u, re, oberflaeche);
  s.totalAbloesung =
      o.abgeloesteLaenge >= TotalAbloesungsGrenze || u.abgeloesteLaenge >= TotalAbloesungsGrenze;
  return s;
}

ProfilwiderstandsStatus Profilwiderstaende(const Fluegelzustand& z, Fluegelergebnis& e,
                                           const ProfilwiderstandsVorgaben& v, Interaktion& ui) {
  ProfilwiderstandsStatus status;
  if (!e.berechnet) return status;
  const int N = e.Wirbelzahl;

  // everything read first: a bad cell throws before anything has changed. On a wing that is its
  // own mirror image the flow is too, so a station of the left half takes the inputs of its mirror
  // station on the right (they differ from its own in rounding only) and with them its result:
  // mirrored stations are bit-equal, and only the right half and the middle are calculated.
  const bool spiegel = N % 2 == 1 && SpiegelgleicherFluegel(z);
  const int gerechnet = spiegel ? (N + 1) / 2 : N;
  std::vector<Stationsauftrag> auftraege(static_cast<size_t>(gerechnet) + 1);
  for (int nu = 1; nu <= gerechnet; ++nu) {
    Stationsauftrag& a = auftraege[static_cast<size_t>(nu)];
    a.profil = StationsProfil(z.fluegelliste, e.eta[nu]);
    a.alpha = e.anstellwinkel + e.verwindung[nu] - GradProRad * e.ai[nu];
    a.re = e.re[nu];
    a.klappenTiefe = e.klappenTiefe[nu];
    a.klappenAusschlag = e.beta[nu];
  }
  const float oberflaeche = EpplerOberflaechenCode(z.oberflaeche);

  Panelvorrat* vorrat = v.vorrat;

  ui.fortschritt(ProfilwiderstandStartText, 0, N);
  std::vector<Stationsergebnis> ergebnisse(static_cast<size_t>(N) + 1);
  const int gelaufen = ParallelAusfuehren(
      gerechnet, v.faeden,
      [&](int i) {
        const Stationsauftrag& a = auftraege[static_cast<size_t>(i) + 1];
        ergebnisse[static_cast<size_t>(i) + 1] =
            StationsWiderstand(a.profil, a.alpha, a.re, a.klappenTiefe, a.klappenAusschlag, oberflaeche,
                               v.blasenKorrektur, vorrat);
      },
      [&](int i) { ui.fortschritt(ProfilwiderstandStationsText(i + 1), i + 1, N); }, v.abbruch);
  if (gelaufen < gerechnet) {
    ui.fortschrittEnde();
    status.abgebrochen = true;
    return status;
  }
  for (int nu = gerechnet + 1; nu <= N; ++nu) {
    ergebnisse[static_cast<size_t>(nu)] = ergebnisse[static_cast<size_t>(N + 1 - nu)];
    ui.fortschritt(ProfilwiderstandStationsText(nu), nu, N);
  }
  ui.fortschrittEnde();

  for (int nu = 1; nu <= N; ++nu) {
    const Stationsergebnis& s = ergebnisse[static_cast<size_t>(nu)];
    e.cwpRoh[nu] = s.cw;
    e.blaseOben[nu] = s.blaseOben;
    e.blaseUnten[nu] = s.blaseUnten;
    e.totalAbloesung[nu] = s.totalAbloesung;
    status.verweigert += s.verweigert ? 1 : 0;
    status.singulaer += s.singulaer ? 1 : 0;
  }
  // the analysis warns of a singular panel system; once for the whole wing, from this thread
  if (status.singulaer > 0)
    ui.hinweis("SINGULARITY ALARM IN SUBROUTINE GAUSS", MeldungsArt::Warnung, Knoepfe::Ok);
  Fluegelsummen(e);
  e.profilwiderstaendeVorhanden = true;
  status.berechnet = true;
  return status;
}

}  // namespace skavio

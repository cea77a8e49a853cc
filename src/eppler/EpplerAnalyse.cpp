/*
 * Turns one checked request into lift, drag and moment coefficients. The contour is smoothed and
 * its panel system solved, a second time for the contour with its flap; that result depends on
 * neither angle nor Reynolds number, so it is read-only afterwards and can come from a shared
 * store. For each angle the velocities are then formed, split at the stagnation point and marched
 * along both surfaces, and the separated lengths correct the inviscid lift and moment. The angles
 * must run in order, because one step-control memory passes through all the marches.
 */
#include "eppler/EpplerAnalyse.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "basis/Interaktion.h"
#include "eppler/Grenzschicht.h"
#include "eppler/Potentialstroemung.h"

namespace skavio {

using namespace eppler;

namespace {

// The limits, the key and the solver all ask this one test, so a length without a deflection
// counts as no flap everywhere.
bool KlappeGesetzt(const EpplerEingabe& ein) {
  return ein.klappenLaenge > 0.0f && ein.klappenAusschlag != 0.0f;
}

// Surface angles at the trailing edge in degrees (slope over 0.94 ... 1 of the chord).
void Hinterkantenwinkel(const Kontur& k, float& oben, float& unten) {
  oben = 0.0f;
  unten = 0.0f;
  const int n = k.n;
  // Each hit overwrites the one before, so the point farthest from the trailing edge that still
  // passes the 0.94 test decides. Below 8 points n / 4 is less than 2, the loop does not run and
  // both angles stay 0.
  for (int i = 2; i <= n / 4; ++i) {
    if (k.x[i] > 0.94f * k.x[1]) oben = (k.y[i] - k.y[1]) / ((k.x[1] - k.x[i]) * RadProGrad);
    const int j = n - i + 1;
    if (k.x[j] > 0.94f * k.x[n]) unten = (k.y[n] - k.y[j]) / ((k.x[n] - k.x[j]) * RadProGrad);
  }
}

// All work storage of one call, allocated once per call.
struct Arbeitsfeld {
  Gleichungsspeicher gleichungen;
  Feld v{};
  Marschpunkte oben, unten;
  Schrittgedaechtnis gedaechtnis;
};

// The key of a contour with its flap: the bytes of the numbers the solution depends on, and
// whether the solution without the flap is wanted as well.
std::string Konturschluessel(const EpplerEingabe& ein) {
  const bool klappe = KlappeGesetzt(ein);
  // Zeros for an unset flap give a leftover length the same key as no length at all.
  const float klappenwerte[2] = {klappe ? ein.klappenLaenge : 0.0f, klappe ? ein.klappenAusschlag : 0.0f};
  // Without a flap the plain solution is computed whatever werteOhneKlappe says, so the flag must
  // not split the key there.
  const char ohne = (!klappe || ein.werteOhneKlappe) ? 1 : 0;
  std::string s = "Panel";
  s.reserve(s.size() + 1 + sizeof(int) + sizeof(klappenwerte) +
            2 * sizeof(float) * static_cast<size_t>(ein.n));
  s.push_back(ohne);
  s.append(reinterpret_cast<const char*>(&ein.n), sizeof(int));
  s.append(reinterpret_cast<const char*>(klappenwerte), sizeof(klappenwerte));
  // Raw bytes make the match exact: a coordinate that differs in its last bit gets its own
  // solution.
  s.append(reinterpret_cast<const char*>(ein.x.data()), sizeof(float) * static_cast<size_t>(ein.n));
  s.append(reinterpret_cast<const char*>(ein.y.data()), sizeof(float) * static_cast<size_t>(ein.n));
  return s;
}

// The smoothed contour and its panel solution, without and with the flap.
struct Panelsatz {
  Kontur ohne, mit;
  Panelloesung loesungOhne, loesungMit;
  int glaettungsDurchlaeufe = 0;
  bool mitKlappe = false;
  Klappenergebnis klappe = Klappenergebnis::Gesetzt;
};

std::shared_ptr<const Panelsatz> PotentialstroemungLoesen(const EpplerEingabe& ein,
                                                          Gleichungsspeicher& gleichungen,
                                                          Interaktion* interaktion) {
  auto e = std::make_shared<Panelsatz>();
  Kontur& k0 = e->ohne;
  k0.n = ein.n;
  for (int i = 0; i < ein.n; ++i) {
    k0.x[i + 1] = ein.x[i];
    k0.y[i + 1] = ein.y[i];
  }
  // Has to come before the copy into mit, so that the flap is set on the contour as this call
  // leaves it.
  e->glaettungsDurchlaeufe = Konturneigungen(k0);
  const bool klappe = KlappeGesetzt(ein);
  if (!klappe || ein.werteOhneKlappe) PanelsystemLoesen(k0, e->loesungOhne, gleichungen, interaktion);
  if (klappe) {
    e->mitKlappe = true;
    e->mit = k0;
    // A refused flap is kept as part of the result, with loesungMit left at its defaults; the
    // caller must look at klappe before using mit.
    e->klappe = KlappeAnsetzen(e->mit, ein.klappenLaenge, ein.klappenAusschlag);
    if (e->klappe == Klappenergebnis::Gesetzt)
      PanelsystemLoesen(e->mit, e->loesungMit, gleichungen, interaktion);
  }
  return e;
}

}  // namespace

std::string EpplerEingabeFehler(const EpplerEingabe& ein) {
  const bool klappe = KlappeGesetzt(ein);
  // The counts are checked before the loops below use them as bounds for the fixed arrays.
  if (ein.n < 4) return "Die Profilkontur braucht mindestens 4 Punkte.";
  if (ein.n > MaxPunkte) return "Die Profilkontur darf höchstens 500 Punkte haben.";
  if (klappe && ein.n > MaxPunkteKlappe)
    return "Mit Klappe darf die Profilkontur höchstens 490 Punkte haben.";
  if (ein.winkelAnzahl < 1 || ein.winkelAnzahl > MaxWinkel)
    return "Es können 1 bis 14 Anstellwinkel je Aufruf berechnet werden.";
  if (ein.winkelBezug != 1) return "Die Anstellwinkel müssen auf die Profilsehne bezogen sein.";
  if (ein.reAnzahl < 1 || ein.reAnzahl > MaxRe)
    return "Es können 1 bis 5 Re-Zahlen je Aufruf berechnet werden.";
  for (int i = 0; i < ein.n; ++i)
    if (!std::isfinite(ein.x[i]) || !std::isfinite(ein.y[i]))
      return "Die Profilkontur enthält ungültige Zahlen.";
  // The negated comparison also refuses NaN, which a plain re <= 0 would let through.
  for (int r = 0; r < ein.reAnzahl; ++r)
    if (!(ein.re[r] > 0.0f) || !std::isfinite(ein.re[r])) return "Die Re-Zahlen müssen größer als 0 sein.";
  if (ein.schrittgrund > static_cast<std::uint8_t>(Grund::H32Ende))
    return "Die Schrittsteuerung kennt diesen Grund nicht.";
  return {};
}

bool EpplerAnalyse(const EpplerEingabe& ein, EpplerAusgabe& aus, Interaktion* interaktion,
                   Panelvorrat* vorrat) {
  aus.fehler = EpplerEingabeFehler(ein);
  if (!aus.fehler.empty()) return false;

  auto arbeit = std::make_unique<Arbeitsfeld>();
  Arbeitsfeld& af = *arbeit;

  // a contour another thread is solving right now is waited for, not solved twice
  const std::shared_ptr<const Panelsatz> loesung =
      vorrat ? std::static_pointer_cast<const Panelsatz>(
                   vorrat->hole(Konturschluessel(ein),
                                [&] {
                                  // The store hands back untyped pointers; the cast to Panelsatz
                                  // relies on the "Panel" prefix of the key to mark entries made
                                  // here.
                                  return std::shared_ptr<const void>(
                                      PotentialstroemungLoesen(ein, af.gleichungen, interaktion));
                                }))
             : PotentialstroemungLoesen(ein, af.gleichungen, interaktion);
  // k and p below point into this object, so loesung has to stay alive until the end of the call.
  const Panelsatz& pl = *loesung;

  // contour without flap
  const Kontur& k0 = pl.ohne;
  aus.glaettungsDurchlaeufe = pl.glaettungsDurchlaeufe;
  aus.ca0 = pl.loesungOhne.ca0;
  aus.auftriebsanstieg = pl.loesungOhne.anstieg;
  aus.nullauftriebswinkel = pl.loesungOhne.nullwinkel;
  bool singulaer = pl.loesungOhne.singulaer;

  float Eo = 0.0f, Eu = 0.0f;
  Hinterkantenwinkel(k0, Eo, Eu);
  const float bezugslaenge = k0.x[1];

  // contour with flap
  const Kontur* k = &k0;
  const Panelloesung* p = &pl.loesungOhne;
  if (pl.mitKlappe) {
    if (pl.klappe != Klappenergebnis::Gesetzt) {
      aus.fehler = pl.klappe == Klappenergebnis::ZuVielePunkte
                       ? "Die Klappe ergibt mehr als 500 Konturpunkte."
                       : "An dieser Kontur lässt sich keine Klappe ansetzen: Ober- und Unterseite liegen "
                         "im Bereich der Klappe nicht hintereinander.";
      return false;
    }
    singulaer = singulaer || pl.loesungMit.singulaer;
    k = &pl.mit;
    p = &pl.loesungMit;
    // A downward deflection steepens the upper side and flattens the lower: 8 and 5 degrees become
    // 18 and -5 with a flap of 10.
    Eo += ein.klappenAusschlag;
    Eu -= ein.klappenAusschlag;
  }
  aus.ca0Klappe = p->ca0;
  aus.auftriebsanstiegKlappe = p->anstieg;
  aus.nullauftriebswinkelKlappe = p->nullwinkel;
  aus.hinterkanteOffen = p->offen;
  aus.singulaer = singulaer;

  const int n = k->n;
  aus.m = n;
  for (int i = 1; i <= n; ++i) {
    aus.x[i - 1] = k->x[i];
    aus.y[i - 1] = k->y[i];
  }

  // The memory of the march goes from one angle to the next; of it only the reason of the last
  // rejected sub-step reaches past the first segment of an angle, which starts at the stagnation
  // point and sets everything else.
  af.gedaechtnis.grund = static_cast<Grund>(ein.schrittgrund);
  af.gedaechtnis.grundUebernommen = true;
  for (int w = 0; w < ein.winkelAnzahl; ++w) {
    const float alpha = ein.winkel[w];
    Geschwindigkeiten(*p, alpha, af.v);
    // Only the output loses the sign; StaupunktSuchen needs the signed values in af.v to find
    // where the flow divides.
    for (int i = 1; i <= n; ++i) aus.v[i - 1][w] = std::fabs(af.v[i]);
    const float cmReibungsfrei = ReibungsfreiesMoment(*k, af.v);

    const Staupunkt st = StaupunktSuchen(af.v, n);
    MarschpunkteBilden(af.v, p->l, n, st, af.oben, af.unten);
    // Upper before lower is part of the result, since the rejection reason left by the first march
    // steers the step doubling in the second.
    Marsch(af.oben, ein.reAnzahl, ein.re, ein.oberflaeche, af.gedaechtnis, aus.oben[w]);
    Marsch(af.unten, ein.reAnzahl, ein.re, ein.oberflaeche, af.gedaechtnis, aus.unten[w]);

    const float alphaNull = alpha - p->nullwinkel;
    for (int r = 0; r < ein.reAnzahl; ++r) {
      const Oberflaechenwerte& o = aus.oben[w][r];
      const Oberflaechenwerte& u = aus.unten[w][r];
      const float dPlus = std::max(0.0f, alpha + Eo);
      const float dMinus = std::min(0.0f, alpha - Eu);
      // The angle lost to separation, in degrees. With alpha 4, Eo 6 and an upper separated length
      // of 0.1, dPlus is 10 and f is 0.5; if the zero-lift angle is -2 and the chord 1, ca is 0.11
      // * (6 - 0.5) = 0.605.
      const float f = 0.5f * (dMinus * u.abgeloesteLaenge + dPlus * o.abgeloesteLaenge);
      aus.ca[w][r] = 0.11f * bezugslaenge * (alphaNull - f);
      aus.cw[w][r] = o.widerstand + u.widerstand;
      // fabs keeps the base of the power from going negative when the two separated lengths add up
      // to more than 1, where an exponent of 1.5 would give NaN.
      aus.cm[w][r] = cmReibungsfrei +
                     0.0275f * f * std::pow(std::fabs(1.0f - o.abgeloesteLaenge - u.abgeloesteLaenge), 1.5f);
      aus.AC[w][r] = alphaNull;
    }
  }
  aus.schrittgrund = static_cast<std::uint8_t>(af.gedaechtnis.grund);
  aus.schrittgrundGebraucht = af.gedaechtnis.grundGebraucht;
  return true;
}

}  // namespace skavio

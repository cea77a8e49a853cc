/*
 * Searches for the deflection of one flap group at which the pitching moment about a fixed cg
 * vanishes, using a full wing calculation for each trial. KlappenTrimmen calculates both range
 * limits first: a limit already within tolerance is taken, moments of opposite sign are closed in
 * on by Einschachteln, and otherwise the limit with the smaller moment is the answer. Every trial
 * works on its own copies, so the caller's state and results change only at the end, when the
 * chosen trial replaces them. KlappenTrimmen does not check its input; KlappentrimmFehler has to
 * be asked first.
 */
#include "analysis/Klappentrimm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "analysis/Fluegelberechnung.h"
#include "analysis/MulthoppLoeser.h"
#include "basis/Eingabegrenzen.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace {

// The two range limits count too, which leaves at most 38 steps inside the bracket.
constexpr int MaxRechnungen = 40;        // wing calculations of one search
constexpr float KleinsteBreite = 1e-4f;  // degrees: the bracket is then narrow enough
constexpr float MomentToleranz = 1e-5f;  // moment per unit CA: the cg misses by 1e-5 lu

// One wing calculation at a deflection of the group: its state and results.
struct Stand {
  float beta = 0.0f;
  float moment = std::numeric_limits<float>::quiet_NaN();
  Fluegelzustand z;
  std::unique_ptr<Fluegelergebnis> e;
  // Messages are collected per trial, so that those of rejected trials can be dropped.
  SkriptInteraktion meldungen;
  MulthoppStatus status;
};

class Suche {
 public:
  Suche(const Fluegelzustand& z, const Fluegelergebnis& e, const KlappentrimmVorgaben& v, Interaktion& ui)
      : basis_(z), anfang_(e), v_(v), ui_(ui) {}

  std::unique_ptr<Stand> Rechne(float beta) {
    auto s = std::make_unique<Stand>();
    s->beta = beta;
    s->z = basis_;
    GruppeAusschlagSetzen(s->z.klappenliste, v_.gruppe, beta);
    if (v_.nachGeschwindigkeit) {
      s->z.ziel = Auslegungsziel::Geschwindigkeit;
      s->z.v_einsatz = v_.ziel;
    } else {
      s->z.ziel = Auslegungsziel::CA;
      s->z.CA = v_.ziel;
    }
    s->e = std::make_unique<Fluegelergebnis>(anfang_);  // the same start for every evaluation
    s->status = Fluegelberechnung(s->z, *s->e, s->meldungen);
    s->moment = MomentUm(*s->e, v_.XD);
    ++rechnungen_;
    ui_.fortschritt(FortschrittsText, std::min(rechnungen_, MaxRechnungen), MaxRechnungen);
    return s;
  }

  int rechnungen() const { return rechnungen_; }

 private:
  // References, not copies: the caller's objects must stay unchanged until the last call of
  // Rechne.
  const Fluegelzustand& basis_;
  const Fluegelergebnis& anfang_;
  const KlappentrimmVorgaben& v_;
  Interaktion& ui_;
  int rechnungen_ = 0;
};

// Orders trials by how close they are to trim. A NaN moment loses against a number; with two NaN
// the result is false, and the callers then take b.
bool Kleiner(const Stand& a, const Stand& b) {
  if (std::isnan(b.moment)) return !std::isnan(a.moment);
  if (std::isnan(a.moment)) return false;
  const float ma = std::fabs(a.moment), mb = std::fabs(b.moment);
  if (ma != mb) return ma < mb;
  return std::fabs(a.beta) < std::fabs(b.beta);  // no effect at all: the smaller deflection
}

// Regula falsi with the Illinois rule inside the bracket a..b (moments of opposite sign).
// eng: the bracket has closed to KleinsteBreite around the sign change.
std::unique_ptr<Stand> Einschachteln(Suche& suche, std::unique_ptr<Stand> a, std::unique_ptr<Stand> b,
                                     float toleranz, bool& eng) {
  float fa = a->moment, fb = b->moment;  // halved by the Illinois rule, not the true moments
  int seite = 0;
  while (suche.rechnungen() < MaxRechnungen && std::fabs(b->beta - a->beta) > KleinsteBreite) {
    // Zero of the straight line through both ends. With 0.02 at -25 degrees and -0.03 at 25
    // degrees, c = (0.75 - 0.5) / -0.05 = -5 degrees.
    float c = (a->beta * fb - b->beta * fa) / (fb - fa);
    const float lo = std::min(a->beta, b->beta), hi = std::max(a->beta, b->beta);
    // The negated test also catches NaN and a step rounded onto an end, which would not shrink the
    // bracket.
    if (!(c > lo && c < hi)) c = 0.5f * (a->beta + b->beta);
    std::unique_ptr<Stand> m = suche.Rechne(c);
    // The bracket is still wider than KleinsteBreite here and both ends miss the tolerance, so the
    // caller reports the wing as not trimmable.
    if (std::isnan(m->moment)) break;
    if (std::fabs(m->moment) <= toleranz) return m;
    // m replaces the end whose moment has the same sign, so the sign change stays enclosed.
    // Halving fa or fb keeps their signs.
    if ((m->moment > 0.0f) == (fb > 0.0f)) {
      fb = m->moment;
      b = std::move(m);
      // b was replaced twice running: halving the value kept for a pulls the next step towards a,
      // which might otherwise never move and keep the bracket wide.
      if (seite == -1) fa *= 0.5f;
      seite = -1;
    } else {
      fa = m->moment;
      a = std::move(m);
      if (seite == 1) fb *= 0.5f;
      seite = 1;
    }
  }
  // Tested again because the loop can also end on the calculation limit. The early return above
  // leaves eng as the caller set it.
  eng = std::fabs(b->beta - a->beta) <= KleinsteBreite;
  return Kleiner(*a, *b) ? std::move(a) : std::move(b);
}

float Zahl(const Zelltabelle& t, int spalte, int zeile, float sonst) {
  float w = sonst;
  t.lies(spalte, zeile, w);
  return w;
}

}  // namespace

// Moves the moment from XC to x. With CM = -0.02, CA = 0.5, lu = 1 and XC = 0.3 it vanishes at x =
// 0.34.
float MomentUm(const Fluegelergebnis& e, float x) {
  return e.CM + e.CA * (x - e.XC) / e.lu;
}

bool GruppeVorhanden(const Zelltabelle& kl, int gruppe) {
  for (int r = 1; r < kl.zeilenzahl(); ++r) {
    float g = 0.0f;
    if (kl.lies(KL::Gruppe, r, g) && g == static_cast<float>(gruppe)) return true;
  }
  return false;
}

std::vector<int> KlappentrimmGruppen(const Zelltabelle& kl) {
  std::set<int> gruppen;
  for (int r = 1; r < kl.zeilenzahl(); ++r) {
    float g = 0.0f, tL = 0.0f, tR = 0.0f;
    kl.lies(KL::TL, r, tL);
    kl.lies(KL::TR, r, tR);
    const bool klappe = tL >= 1.0f || tR >= 1.0f;  // a depth below 1 % counts as none
    // A group of 2.5 is passed over instead of being cut to 2, and the range is checked before the
    // cast to int.
    if (klappe && kl.lies(KL::Gruppe, r, g) && g == std::trunc(g) && !GruppenGrenze.pruefe(g))
      gruppen.insert(static_cast<int>(g));
  }
  return {gruppen.begin(), gruppen.end()};
}

void GruppeAusschlagSetzen(Zelltabelle& kl, int gruppe, float beta) {
  const std::string text = GleitText(beta);
  for (int r = 1; r < kl.zeilenzahl(); ++r) {
    float g = 0.0f;
    if (kl.lies(KL::Gruppe, r, g) && g == static_cast<float>(gruppe)) kl.setzeZelle(KL::Beta, r, text);
  }
}

std::string KlappentrimmFehler(const Fluegelzustand& z, const KlappentrimmVorgaben& v) {
  if (!z.fluegelVorhanden || z.knickAnzahl() < 2) return "Es ist kein Flügel vorhanden.";
  if (GruppenGrenze.pruefe(static_cast<float>(v.gruppe)))
    return "Die Klappengruppe " + std::to_string(v.gruppe) + " liegt nicht zwischen 0 und 99.";
  if (!GruppeVorhanden(z.klappenliste, v.gruppe))
    return "Die Klappengruppe " + std::to_string(v.gruppe) + " gehört zu keinem Klappenfeld des Flügels.";
  // Needed before the position test below, which NaN would pass because both comparisons are
  // false.
  if (!std::isfinite(v.XD)) return "Die Schwerpunktlage ist keine Zahl.";
  const Zelltabelle& fl = z.fluegelliste;
  float vorn = std::numeric_limits<float>::max(), hinten = std::numeric_limits<float>::lowest();
  for (int r = 1; r <= z.knickAnzahl(); ++r) {
    const float x = Zahl(fl, FL::X, r, 0.0f), t = Zahl(fl, FL::Tiefe, r, 0.0f);
    vorn = std::min(vorn, x);
    hinten = std::max(hinten, x + t);
  }
  // Full span from the last kink. A wing from x = 0 to 1.5 with Y = 5 there allows a cg from -10
  // to 11.5.
  const float b = 2.0f * std::fabs(Zahl(fl, FL::Y, z.knickAnzahl(), 0.0f));
  if (v.XD < vorn - b || v.XD > hinten + b)
    return "Die Schwerpunktlage " + KommaText(v.XD) + " m liegt mehr als eine Spannweite (" + KommaText(b) +
           " m) außerhalb des Flügels (x von " + KommaText(vorn) + " bis " + KommaText(hinten) + " m).";
  if (!(v.betaMin < v.betaMax))
    return "Der Ausschlagbereich " + KommaText(v.betaMin) + " bis " + KommaText(v.betaMax) +
           " Grad ist leer: MIN muss kleiner als MAX sein.";
  if (WinkelGrenze.pruefe(v.betaMin) || WinkelGrenze.pruefe(v.betaMax))
    return "Der Ausschlagbereich " + KommaText(v.betaMin) + " bis " + KommaText(v.betaMax) +
           " Grad reicht über " + GrenzenUnd(WinkelGrenze, " bis ") + " Grad hinaus.";
  if (!std::isfinite(v.ziel)) return "Der Zielwert ist keine Zahl.";
  if (v.nachGeschwindigkeit && !(v.ziel > 0.0f)) return "Die Geschwindigkeit muss größer als 0 sein.";
  // Without lift the moment no longer depends on the cg: the x term of MomentUm drops out.
  if (!v.nachGeschwindigkeit && v.ziel == 0.0f) return "Der Auftriebsbeiwert darf nicht 0 sein.";
  return {};
}

Klappentrimm KlappenTrimmen(Fluegelzustand& z, Fluegelergebnis& e, const KlappentrimmVorgaben& v,
                            Interaktion& ui) {
  Klappentrimm k;
  Suche suche(z, e, v, ui);
  std::unique_ptr<Stand> a = suche.Rechne(v.betaMin);
  std::unique_ptr<Stand> b = suche.Rechne(v.betaMax);
  // the CA the target asks for, also in speed mode (as the calculation derived it)
  const float ca = std::fabs(a->e->CA);
  // The floor of 0.01 keeps the tolerance from shrinking to nothing at small CA: 5e-6 at CA = 0.5,
  // but never below 1e-7.
  const float toleranz = MomentToleranz * std::max(ca, 0.01f);

  std::unique_ptr<Stand> ende;
  const bool gueltig = !std::isnan(a->moment) && !std::isnan(b->moment);
  if (gueltig && std::min(std::fabs(a->moment), std::fabs(b->moment)) <= toleranz) {
    ende = Kleiner(*a, *b) ? std::move(a) : std::move(b);
    k.trimmbar = true;
  } else if (gueltig && (a->moment > 0.0f) != (b->moment > 0.0f)) {
    bool eng = false;
    ende = Einschachteln(suche, std::move(a), std::move(b), toleranz, eng);
    // A closed bracket counts as trimmed even if the remaining moment is above the tolerance.
    k.trimmbar = eng || std::fabs(ende->moment) <= toleranz;
  } else {
    // both limits leave a moment of the same sign: the nearer limit, reported as such
    ende = Kleiner(*a, *b) ? std::move(a) : std::move(b);
  }

  for (const auto& m : ende->meldungen.gezeigt) {
    if (m.nummer > 0)
      ui.meldung(m.nummer);
    else
      ui.hinweis(m.text);
  }
  ui.fortschrittEnde();
  k.beta = ende->beta;
  k.restmoment = ende->moment;
  k.rechnungen = suche.rechnungen();
  k.status = ende->status;
  // Done even when trimming failed, and only after the last trial, because suche reads z and e by
  // reference.
  z = std::move(ende->z);
  e = *ende->e;
  return k;
}

}  // namespace skavio

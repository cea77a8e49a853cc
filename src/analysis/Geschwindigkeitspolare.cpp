/*
 * Computes a polar point by point: for a list of speeds or lift coefficients the wing is trimmed,
 * its profile drag found and the outcome classed by a status. PolarStellen makes the list and
 * PolarvorgabenFehler judges the request; GeschwindigkeitspolareBerechnen does not repeat that
 * check, so it has to be asked first. The points run in parallel on copies of the wing and share
 * two stores of partial solutions. Marks for the best points are set once the threads are done,
 * and the remaining functions turn the result into table lines and a closing message.
 */
#include "analysis/Geschwindigkeitspolare.h"

#include <cmath>
#include <memory>

#include "analysis/Klappentrimm.h"
#include "analysis/Neuberechnung.h"
#include "basis/Meldungen.h"
#include "basis/Parallel.h"
#include "basis/Zahltext.h"
#include "wing/Flugeingaben.h"

namespace skavio {

namespace {

// Used by the check of the request as well as by the calculation, so both see the same flap
// settings; stelle is a speed or a CA, depending on nachGeschwindigkeit.
KlappentrimmVorgaben Trimmvorgaben(const Polartrimmung& t, const Polarvorgaben& v, float stelle) {
  KlappentrimmVorgaben k;
  k.gruppe = t.gruppe;
  k.XD = t.XD;
  k.betaMin = t.betaMin;
  k.betaMax = t.betaMax;
  k.nachGeschwindigkeit = v.nachGeschwindigkeit;
  k.ziel = stelle;
  return k;
}

// What the points share: the panel solutions of the station contours (the same at every point)
// and the untrimmed lifting-line solves (every point starts from a fresh result).
struct Geteilt {
  // References only: the stores must outlive the calculation of all points. The panel store may
  // belong to the caller.
  Panelvorrat& panele;
  Rechenvorrat& auftrieb;
};

// One point: a copy of the wing trimmed to the value, then the profile drag of its stations on
// `faeden` threads.
Polarpunkt PunktRechnen(const Fluegelzustand& basis, const Polarvorgaben& v, float stelle, const Geteilt& g,
                        int faeden) {
  // Trimming writes its results back into the wing, so each point works on its own copy and the
  // shared original stays unchanged for the other threads.
  Fluegelzustand z = basis;
  Neuberechnungsvorgaben n;
  // Mass and altitude replace the wing's own values only if the request names them.
  if (v.masse) n.flugwerte.emplace_back(Flugfeld::Masse, *v.masse);
  if (v.flughoehe) n.flugwerte.emplace_back(Flugfeld::Flughoehe, *v.flughoehe);
  n.flugwerte.emplace_back(v.nachGeschwindigkeit ? Flugfeld::Geschwindigkeit : Flugfeld::CA, stelle);
  n.Wirbelzahl = v.Wirbelzahl;
  n.oberflaeche = v.oberflaeche;
  n.profilwiderstand = true;
  n.nurGetrimmt = true;
  n.widerstand.blasenKorrektur = v.blasenKorrektur;
  n.widerstand.faeden = faeden;
  n.widerstand.vorrat = &g.panele;
  n.auftrieb = &g.auftrieb;

  // The record holds two dozen station arrays, about 12 KB, and is kept off the stack of the
  // worker thread.
  auto e = std::make_unique<Fluegelergebnis>();
  SkriptInteraktion still;
  Polarpunkt p;
  bool getrimmt = false;
  if (v.klappentrimm) {
    // the flap group holds the moment at the fixed cg; the drags follow only a trimmed point
    VorgabenUebernehmen(z, n);
    const Klappentrimm k = KlappenTrimmen(z, *e, Trimmvorgaben(*v.klappentrimm, v, stelle), still);
    p.klappenausschlag = k.beta;
    // Both must hold: the flap search found a deflection and the lifting-line solution behind it
    // is trimmed.
    getrimmt = k.trimmbar && Getrimmt(k.status, *e);
    if (getrimmt) Profilwiderstaende(z, *e, n.widerstand, still);
  } else {
    // With nurGetrimmt set, a missing drag result is the sign that the point could not be trimmed.
    getrimmt = Neuberechnen(z, *e, n, still).widerstand.has_value();
  }
  // Copied before the trim check, so a point that cannot be trimmed still shows the values
  // reached.
  p.v = e->v_einsatz;
  p.CA = e->CA;
  p.anstellwinkel = e->anstellwinkel;
  p.CWI = e->CWI;
  p.SM = e->SM;
  p.XD = e->XD;
  if (!getrimmt) {
    p.status = Punktstatus::NichtTrimmbar;
    // NaN appears as an empty cell in Polarzeilen, so these are not mistaken for a drag of 0.
    p.CWP = p.CWG = p.gleitzahl = p.vs = std::nanf("");
    return p;
  }

  p.CWP = e->CWP;
  p.CWG = e->CWG;
  p.gleitzahl = e->gleitzahl;
  p.vs = e->vs;
  bool abgeloest = false;
  for (int nu = 1; nu <= e->Wirbelzahl; ++nu) abgeloest = abgeloest || e->totalAbloesung[nu];
  // Missing drag takes precedence over separation, because without a usable CWG the performance
  // values mean nothing. A point with total separation keeps its numbers but cannot be marked as
  // best.
  if (!std::isfinite(p.CWG) || !(p.CWG > 0.0f))
    p.status = Punktstatus::KeinWiderstand;
  else if (abgeloest)
    p.status = Punktstatus::Totalabloesung;
  else
    p.status = Punktstatus::Ok;
  return p;
}

// Stores indices into punkte, with a negative index meaning none yet. Points with a status other
// than Ok are passed over, and a tie keeps the earlier point because the comparisons are strict.
void MarkenSetzen(Geschwindigkeitspolare& p) {
  for (size_t i = 0; i < p.punkte.size(); ++i) {
    const Polarpunkt& q = p.punkte[i];
    if (q.status != Punktstatus::Ok) continue;
    const int k = static_cast<int>(i);
    if (p.besteGleitzahl < 0 || q.gleitzahl > p.punkte[static_cast<size_t>(p.besteGleitzahl)].gleitzahl)
      p.besteGleitzahl = k;
    if (p.geringstesSinken < 0 || q.vs < p.punkte[static_cast<size_t>(p.geringstesSinken)].vs)
      p.geringstesSinken = k;
  }
}

}  // namespace

const char* PunktstatusText(Punktstatus s) {
  switch (s) {
    case Punktstatus::Ok:
      return "ok";
    case Punktstatus::NichtTrimmbar:
      return "nicht trimmbar";
    case Punktstatus::Totalabloesung:
      return "Totalablösung";
    case Punktstatus::KeinWiderstand:
      return "kein Profilwiderstand";
    case Punktstatus::NichtBerechnet:
    default:
      return "nicht berechnet";
  }
}

// Returns an empty list for a step that is not positive, a reversed or non-finite range, or too
// many points; PolarvorgabenFehler turns that into a message. The last value is met only if the
// step fits: 10 to 30 by 7 gives 10, 17, 24.
std::vector<float> PolarStellen(float erster, float letzter, float schritt) {
  std::vector<float> s;
  if (!(schritt > 0.0f) || !(letzter >= erster) || !std::isfinite(erster) || !std::isfinite(letzter))
    return s;
  // The small addition absorbs float error: 0.5 to 1.0 by 0.1 divides to 4.9999999, which would be
  // cut to 4 and lose the end point; with it the count is 6. The count stays a double until it has
  // passed the limit, so a tiny step cannot overflow the int.
  const double anzahl = std::floor((static_cast<double>(letzter) - erster) / schritt + 1e-3) + 1.0;
  if (anzahl > MaxPolarpunkte) return s;
  // Each value is computed from the first one, so rounding errors do not add up along the list.
  for (int i = 0; i < static_cast<int>(anzahl); ++i)
    s.push_back(static_cast<float>(static_cast<double>(erster) + i * static_cast<double>(schritt)));
  return s;
}

// Returns the text of the first problem found, or an empty string if the request can be
// calculated. Values missing from the request are taken from the wing, as in the calculation
// itself.
std::string PolarvorgabenFehler(const Fluegelzustand& z, const Polarvorgaben& v) {
  if (!z.fluegelVorhanden) return "Es ist kein Flügel vorhanden.";
  if (v.stellen.empty())
    return "Die Polarpunkte ergeben keine Folge: ERSTER <= LETZTER, SCHRITT > 0, höchstens " +
           std::to_string(MaxPolarpunkte) + " Punkte.";
  // Written as a negated comparison so that NaN is refused as well.
  for (float s : v.stellen)
    if (!(s > 0.0f))
      return v.nachGeschwindigkeit ? "Die Geschwindigkeiten müssen größer als 0 sein."
                                   : "Die Auftriebsbeiwerte müssen größer als 0 sein.";
  // mass and altitude as the main window takes them; a polar needs a weight to fly, so 0 kg (which
  // the main window accepts for a wing looked at without flying it) is refused here as well
  const float masse = v.masse.value_or(z.masse);
  if (FlugwertFehler(Flugfeld::Masse, masse) || masse == 0.0f) return "Die Masse muss größer als 0 sein.";
  const float hoehe = v.flughoehe.value_or(z.flughoehe);
  if (int m = FlugwertFehler(Flugfeld::Flughoehe, hoehe)) return MeldungZeilen(MeldungText(m)->text);
  const int N = v.Wirbelzahl.value_or(z.Wirbelzahl);
  if (int m = WirbelzahlFehler(N)) return MeldungZeilen(MeldungText(m)->text);
  // One value is enough here: flap group, deflection limits and cg are the same for every point.
  if (v.klappentrimm) return KlappentrimmFehler(z, Trimmvorgaben(*v.klappentrimm, v, v.stellen.front()));
  return {};
}

Geschwindigkeitspolare GeschwindigkeitspolareBerechnen(const Fluegelzustand& z, const Polarvorgaben& v,
                                                       const std::function<void(int, int)>& fortschritt) {
  Geschwindigkeitspolare p;
  p.masse = v.masse.value_or(z.masse);
  p.flughoehe = v.flughoehe.value_or(z.flughoehe);
  p.Wirbelzahl = v.Wirbelzahl.value_or(z.Wirbelzahl);
  p.klappentrimm = v.klappentrimm;
  const int n = static_cast<int>(v.stellen.size());
  // Sized before the threads start: each one writes its own element, so no lock is needed and no
  // element moves. A point not reached keeps its initial state.
  p.punkte.resize(static_cast<size_t>(n));
  std::atomic<int> fertig{0};
  Panelvorrat eigener;
  Rechenvorrat auftrieb(4);
  const Geteilt geteilt{v.vorrat ? *v.vorrat : eigener, auftrieb};
  // The first point alone, its stations spread over the cores: it lays down what the others
  // share. Then the points share the cores, one thread each.
  int gelaufen = 0;
  if (n > 0 && !(v.abbruch && v.abbruch->load())) {
    if (fortschritt) fortschritt(0, n);
    p.punkte[0] = PunktRechnen(z, v, v.stellen[0], geteilt, v.faeden);
    fertig = 1;
    // The parallel index i stands for point i + 1, since point 0 is already done; the leading 1
    // counts it in the total.
    gelaufen = 1 + ParallelAusfuehren(
                       n - 1, v.faeden,
                       [&](int i) {
                         const size_t k = static_cast<size_t>(i) + 1;
                         p.punkte[k] = PunktRechnen(z, v, v.stellen[k], geteilt, 1);
                         fertig.fetch_add(1);
                       },
                       [&](int) {
                         if (fortschritt) fortschritt(fertig.load(), n);
                       },
                       v.abbruch);
  }
  // An empty list is not an abort (0 < 0 is false), while a stop before the first point is.
  p.abgebrochen = gelaufen < n;
  if (fortschritt) fortschritt(gelaufen, n);
  MarkenSetzen(p);
  return p;
}

// Heading and rows must keep the same columns; the flap column appears in both or in neither.
std::vector<std::string> Polarzeilen(const Geschwindigkeitspolare& p) {
  std::vector<std::string> z;
  const bool mitKlappe = p.klappentrimm.has_value();
  z.push_back(
      std::string("v in m/s;CA;Anstellwinkel in Grad;CWI;CWP;CWG;Gleitzahl;vs in m/s;SM in %;XD in m;") +
      (mitKlappe ? "Klappenausschlag in Grad;" : "") + "Status;Markierung");
  auto zahl = [](float x) { return std::isfinite(x) ? GleitText(RundeAufStellen(x, 5)) : std::string(); };
  for (size_t i = 0; i < p.punkte.size(); ++i) {
    const Polarpunkt& q = p.punkte[i];
    if (q.status == Punktstatus::NichtBerechnet) continue;
    std::string marke;
    // The marks refer to positions in punkte, not to output lines, so skipped points do not shift
    // them. One point can carry both marks, joined by a comma because the semicolon separates
    // columns.
    if (static_cast<int>(i) == p.besteGleitzahl) marke = "beste Gleitzahl";
    if (static_cast<int>(i) == p.geringstesSinken)
      marke += std::string(marke.empty() ? "" : ", ") + "geringstes Sinken";
    z.push_back(zahl(q.v) + ";" + zahl(q.CA) + ";" + zahl(q.anstellwinkel) + ";" + zahl(q.CWI) + ";" +
                zahl(q.CWP) + ";" + zahl(q.CWG) + ";" + zahl(q.gleitzahl) + ";" + zahl(q.vs) + ";" +
                zahl(q.SM) + ";" + zahl(q.XD) + ";" + (mitKlappe ? zahl(q.klappenausschlag) + ";" : "") +
                PunktstatusText(q.status) + ";" + marke);
  }
  return z;
}

// Calculated and omitted points add up to the size of the list; the third count is a part of the
// calculated ones and takes in separation and missing drag besides failed trim.
Polarbilanz PolarBilanz(const Geschwindigkeitspolare& p) {
  Polarbilanz b;
  for (const Polarpunkt& q : p.punkte) {
    if (q.status == Punktstatus::NichtBerechnet) {
      ++b.ausgelassen;
      continue;
    }
    ++b.berechnet;
    if (q.status != Punktstatus::Ok) ++b.ohneStationaerenFlug;
  }
  return b;
}

// For 20 points with 8 omitted and 2 without steady flight the text reads "abgebrochen: 12 von 20
// Punkten berechnet, 8 ausgelassen, Punkte ohne stationären Flug: 2".
std::string PolarZustandText(const Geschwindigkeitspolare& p) {
  const Polarbilanz b = PolarBilanz(p);
  std::string text = "fertig";
  if (p.abgebrochen || b.ausgelassen > 0)
    text = "abgebrochen: " + std::to_string(b.berechnet) + " von " + std::to_string(p.punkte.size()) +
           " Punkten berechnet, " + std::to_string(b.ausgelassen) + " ausgelassen";
  if (b.ohneStationaerenFlug > 0)
    text += ", Punkte ohne stationären Flug: " + std::to_string(b.ohneStationaerenFlug);
  return text;
}

}  // namespace skavio

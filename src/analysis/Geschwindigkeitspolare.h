// The speed polar of the trimmed wing: the wing trimmed to a row of lift coefficients or speeds,
// with the profile drag of every station at each point.
//
// API for the window "Geschwindigkeitspolare" and the command line
//   PolarStellen(erster, letzter, schritt)
//     first, first + step, ... up to last (within a thousandth of a step); empty when the step is
//     not positive, last < first or more than MaxPolarpunkte points would result.
//   PolarvorgabenFehler(z, v)   why the input cannot be computed (empty text when it can).
//   GeschwindigkeitspolareBerechnen(z, v, fortschritt)
//     For every value of v.stellen a copy of the wing is trimmed (target CA, or the speed, with
//     mass and altitude of v or of z) and its profile drag computed. The first point runs alone
//     with its stations on v.faeden threads, the others then on v.faeden threads (0: one per core)
//     a point each; they share the panel solutions of the station contours (in v.vorrat when
//     given) and the untrimmed lifting-line solves. The result does not depend on the thread count
//     nor on what the store held. fortschritt(fertig,
//     gesamt) is called from the calling thread only. When *v.abbruch becomes true no new point is
//     started; the polar is then marked abgebrochen and the points not reached keep status
//     NichtBerechnet. The best glide ratio and the least sink are picked among the points with
//     status Ok only.
//     With v.klappentrimm every point is trimmed by that flap group at its fixed cg instead of by
//     moving the cg (KlappenTrimmen): SM and XD are then the results at the group's deflection,
//     klappenausschlag the deflection, and a point the range cannot trim is NichtTrimmbar with the
//     deflection at the nearer limit.
//   Polarzeilen(p)   the polar as CSV lines (semicolons, decimal comma, header line first); points
//                    never computed (cancelled) have no line. With a flap group the column
//                    "Klappenausschlag in Grad" follows "XD in m".
//   PolarBilanz(p), PolarZustandText(p)   how many points were computed, left out by a cancel, or
//                    computed without steady trimmed flight; "fertig" or "abgebrochen: 163 von 500
//                    Punkten berechnet, 337 ausgelassen", then ", Punkte ohne stationären Flug: 2".
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Klappentrimm.h"
#include "basis/Oberflaeche.h"
#include "eppler/EpplerDaten.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

constexpr int MaxPolarpunkte = 500;

enum class Punktstatus {
  Ok,              // trimmed, every section attached
  NichtTrimmbar,   // no steady trimmed flight at this point (no finite angle, or beyond +-89 degrees)
  Totalabloesung,  // trimmed, but a section is totally separated
  KeinWiderstand,  // the airfoil analysis gave no drag for a station
  NichtBerechnet,  // cancelled before this point
};

// "ok", "nicht trimmbar", "Totalablösung", "kein Profilwiderstand", "nicht berechnet"
const char* PunktstatusText(Punktstatus s);

struct Polarpunkt {
  float v = 0, CA = 0, anstellwinkel = 0, CWI = 0, CWP = 0, CWG = 0, gleitzahl = 0, vs = 0, SM = 0, XD = 0;
  float klappenausschlag = 0;  // degrees, trim by a flap group only
  Punktstatus status = Punktstatus::NichtBerechnet;
};

// Trim by a flap group at a fixed cg (see Klappentrimm.h).
struct Polartrimmung {
  int gruppe = 1;
  float XD = 0;
  float betaMin = -KlappentrimmBereich, betaMax = KlappentrimmBereich;
};

struct Polarvorgaben {
  bool nachGeschwindigkeit = false;  // stellen are speeds in m/s, else lift coefficients
  std::vector<float> stellen;
  std::optional<float> masse, flughoehe;  // override the wing's values
  std::optional<int> Wirbelzahl;
  Oberflaeche oberflaeche = Oberflaeche::Sauber;
  bool blasenKorrektur = true;
  int faeden = 0;
  const std::atomic<bool>* abbruch = nullptr;
  std::optional<Polartrimmung> klappentrimm;  // none: the cg moves to trim each point
  // The station contours are the same at every point: their panel solutions are taken from and
  // kept in this store (the main window's, which already holds those of the wing it shows);
  // none: a store for this polar only.
  Panelvorrat* vorrat = nullptr;
};

struct Geschwindigkeitspolare {
  std::vector<Polarpunkt> punkte;
  int besteGleitzahl = -1;    // index of the point with the largest glide ratio, -1 none
  int geringstesSinken = -1;  // index of the point with the least sink speed, -1 none
  bool abgebrochen = false;
  float masse = 0, flughoehe = 0;
  int Wirbelzahl = 0;
  std::optional<Polartrimmung> klappentrimm;
};

std::vector<float> PolarStellen(float erster, float letzter, float schritt);

std::string PolarvorgabenFehler(const Fluegelzustand& z, const Polarvorgaben& v);

Geschwindigkeitspolare GeschwindigkeitspolareBerechnen(const Fluegelzustand& z, const Polarvorgaben& v,
                                                       const std::function<void(int, int)>& fortschritt = {});

std::vector<std::string> Polarzeilen(const Geschwindigkeitspolare& p);

struct Polarbilanz {
  int berechnet = 0;             // every status but NichtBerechnet
  int ausgelassen = 0;           // NichtBerechnet
  int ohneStationaerenFlug = 0;  // computed, status other than Ok
};
Polarbilanz PolarBilanz(const Geschwindigkeitspolare& p);
std::string PolarZustandText(const Geschwindigkeitspolare& p);

}  // namespace skavio

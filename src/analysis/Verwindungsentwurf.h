// Twist design: the chord angles of the kink stations that give, at a design lift coefficient, a
// circulation as close as possible to the preset shape sin^n and trim the wing at a chosen
// stability margin (or cg position).
//
// The lifting line is linear in the twist: the kink angles enter the solution only through the
// right-hand sides (epsEff, linear in y between the kinks). One run of the lifting line with all
// kink angles 0 and one run per unknown give the circulation, lift and moment each unknown adds;
// an extra degree at every kink is the same as an extra degree of angle of attack. Mirrored kinks of
// a wing whose kink stations lie in mirrored pairs share one unknown.
//
// With these influences the design is a small least-squares problem: the distance of the station
// circulations to c·sin^n(phi) (c such that the preset carries the design CA) is made smallest,
// subject to
//   - lift:  CA = design CA (the angle of attack follows from it),
//   - trim:  moment about the cg = 0, with the cg at XN - SM·lu/100 or given; met within
//            VerwindungsTrimmToleranz % of lu,
//   - reference: the root twist, or the span-weighted mean twist, keeps a chosen value (the
//            twists and the angle of attack trade off one for one, so one of them must be fixed),
//   - bounds on every kink twist.
// A margin that no twist within the bounds can reach is refused with the reachable range.
// The result is checked by one more run of the lifting line with the designed twists; e, the
// residual and the ca distribution come from that run.
//
// API
//   VerwindungsvorgabeFehler(v)   the message for bad design values (empty: accepted)
//   VerwindungEntwerfen(z, v)     the design for the wing in z (z is not changed). r.fehler holds
//                                 the message when it cannot be done (bad values, too few kinks, a
//                                 margin out of reach); a cell that is not a number throws
//                                 KonvertierungsFehler.
//   VerwindungUebernehmen(z, r)   writes the designed twists into column 4 of the kink rows and
//                                 sets the angle-of-attack target to the design angle, so that the
//                                 next calculation shows the design state; marks the wing changed.
//   Verwindungsbezugswert(z, b)   the wing's present root twist or span-weighted mean twist.
#pragma once

#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

enum class Verwindungsbezug { Wurzel, Mittel };

inline constexpr float VerwindungsTrimmToleranz = 0.002f;  // % of lu
inline constexpr float VerwindungsStandardgrenze = 15.0f;  // degrees, both ways

struct Verwindungsvorgabe {
  float CA = 0.5f;        // design lift coefficient
  float exponent = 1.0f;  // preset shape sin^n: 1 elliptic, 3 bell
  bool schwerpunktVorgegeben = false;
  float SM = 5.0f;  // stability margin, % of lu (when no cg is given)
  float XD = 0.0f;  // cg position, m (when schwerpunktVorgegeben)
  Verwindungsbezug bezug = Verwindungsbezug::Mittel;
  float bezugswert = 0.0f;  // degrees
  float untereGrenze = -VerwindungsStandardgrenze, obereGrenze = VerwindungsStandardgrenze;
};

struct Verwindungsentwurf {
  std::string fehler;  // empty when designed

  // per kink row 1..n (index 0 unused)
  std::vector<float> knickY, verwindung;
  std::vector<bool> anGrenze;  // the twist sits on a bound
  bool symmetrisch = false;    // mirrored kinks share one unknown
  int unbekannte = 0;          // twist unknowns (before the reference fixes one degree)

  // reachable stability margin (% of lu) and cg range within the bounds
  float smMin = 0, smMax = 0, xdMin = 0, xdMax = 0;
  // the margin at which the preset shape alone (without the trim condition) would trim
  float smFrei = 0;

  // the designed wing, from the check run at the design angle
  float anstellwinkel = 0;  // degrees
  float CA = 0, CM = 0, XN = 0, XD = 0, SM = 0, lu = 0, CWI = 0;
  float e = 0;         // span efficiency CA^2/(pi AR CWI)
  float residuum = 0;  // rms of gamma - preset over the stations, relative to the preset's peak
  int N = 0;
  Stationswerte eta{}, gamma{}, gammaVorgabe{}, ca{};
  float caMax = 0, caMaxStelle = 0;  // highest local lift coefficient and its y (m)
  int rombergFehler = 0;
  bool abgebrochen = false;  // a lifting-line solve did not settle
};

std::string VerwindungsvorgabeFehler(const Verwindungsvorgabe& v);
Verwindungsentwurf VerwindungEntwerfen(const Fluegelzustand& z, const Verwindungsvorgabe& v);
void VerwindungUebernehmen(Fluegelzustand& z, const Verwindungsentwurf& r);
float Verwindungsbezugswert(const Fluegelzustand& z, Verwindungsbezug b);

}  // namespace skavio

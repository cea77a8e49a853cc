/*
 * Ties each flight input to its permitted range, its place in the wing state and its design
 * target. A caller asks FlugwertFehler first and goes on to SetzeFlugwert only on 0, because the
 * setter stores whatever it is given.
 */
#include "wing/Flugeingaben.h"

namespace skavio {

const Eingabegrenze& FlugwertGrenze(Flugfeld feld) {
  switch (feld) {
    case Flugfeld::Anstellwinkel:
      return AnstellwinkelGrenze;
    case Flugfeld::CA:
      return CAGrenze;
    case Flugfeld::Stabilitaetsmass:
      return SMGrenze;
    case Flugfeld::Schwerpunkt:
      return SchwerpunktGrenze;
    case Flugfeld::Geschwindigkeit:
      return GeschwindigkeitGrenze;  // the trim squares it: -5 would be flown as 5 m/s
    case Flugfeld::Masse:
      return MasseGrenze;
    case Flugfeld::Flughoehe:
      break;
  }
  // Altitude leaves the switch by break, so every path returns a valid reference.
  return FlughoeheGrenze;
}

int FlugwertFehler(Flugfeld feld, float x) {
  return FlugwertGrenze(feld).pruefe(x);
}

// Changes just the one number; the design target and the saved flag keep their values.
void SetzeFlugwert(Fluegelzustand& z, Flugfeld feld, float x) {
  switch (feld) {
    case Flugfeld::Anstellwinkel:
      z.anstellwinkel = x;
      break;
    case Flugfeld::CA:
      z.CA = x;
      break;
    case Flugfeld::Stabilitaetsmass:
      z.SM = x;
      break;
    case Flugfeld::Schwerpunkt:
      z.XD = x;
      break;
    case Flugfeld::Geschwindigkeit:
      z.v_einsatz = x;
      break;
    case Flugfeld::Masse:
      z.masse = x;
      break;
    case Flugfeld::Flughoehe:
      z.flughoehe = x;
      break;
  }
}

int WirbelzahlFehler(int a) {
  // 16 fails on parity; -3 passes it, since -3 % 2 is -1, and is stopped by the lower bound.
  return (a % 2 != 0 && a >= KleinsteWirbelzahl && a <= GroessteWirbelzahl) ? 0 : WirbelzahlMeldung;
}

bool IstAuslegungsfeld(Flugfeld feld) {
  return feld != Flugfeld::Masse && feld != Flugfeld::Flughoehe;
}

Auslegungsziel ZielVonFeld(Flugfeld feld) {
  switch (feld) {
    case Flugfeld::CA:
      return Auslegungsziel::CA;
    case Flugfeld::Stabilitaetsmass:
      return Auslegungsziel::Stabilitaetsmass;
    case Flugfeld::Schwerpunkt:
      return Auslegungsziel::Schwerpunkt;
    case Flugfeld::Geschwindigkeit:
      return Auslegungsziel::Geschwindigkeit;
    // Mass and altitude land here too, so only IstAuslegungsfeld tells them from a real
    // angle-of-attack target.
    default:
      return Auslegungsziel::Anstellwinkel;
  }
}

}  // namespace skavio

#include "wing/Flugeingaben.h"

namespace skavio {

int FlugwertFehler(Flugfeld feld, float x) {
  switch (feld) {
    case Flugfeld::Anstellwinkel:
      return (x >= -89.0f && x <= 89.0f) ? 0 : 4;
    case Flugfeld::CA:
      return x != 0.0f ? 0 : 22;
    case Flugfeld::Stabilitaetsmass:
      return x != 0.0f ? 0 : 23;
    case Flugfeld::Schwerpunkt:
      return 0;
    case Flugfeld::Geschwindigkeit:
      return x > 0.0f ? 0 : 9;  // the trim squares it: -5 would be flown as 5 m/s
    case Flugfeld::Masse:
      return x >= 0.0f ? 0 : 9;
    case Flugfeld::Flughoehe:
      return (x >= 0.0f && x <= 25000.0f) ? 0 : 24;
  }
  return 0;
}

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
  return (a % 2 != 0 && a > 2 && a < 128) ? 0 : 33;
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
    default:
      return Auslegungsziel::Anstellwinkel;
  }
}

}  // namespace skavio

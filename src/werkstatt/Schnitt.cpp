/*
 * Cuts the wing at a span position and expresses the section in millimetres. SchnittAnStelle fills
 * a Fluegelschnitt from the table rows around y, and the other functions only read that record.
 * Contour points stay in the untwisted chord frame until Verwunden turns them.
 */
#include "werkstatt/Schnitt.h"

#include <algorithm>

#include "basis/Zahltext.h"
#include "wing/Schnittdrehung.h"

namespace skavio::werkstatt {

Fluegelschnitt SchnittAnStelle(const Zelltabelle& fl, float y) {
  const int n = fl.zeilenzahl() - 1;
  if (n < 2) throw WerkstattFehler("Der Flügel hat keine Knickstellen.");
  const float links = fl.zahl(FL::Y, 1), rechts = fl.zahl(FL::Y, n);
  // Written as a negated range test so that a NaN position is refused too.
  if (!(y >= links && y <= rechts))
    throw WerkstattFehler("Die Stelle y = " + KommaText(y * 1000.0f) + " mm liegt nicht auf dem Flügel (" +
                          KommaText(links * 1000.0f) + " bis " + KommaText(rechts * 1000.0f) + " mm).");
  Fluegelschnitt s;
  s.y = y;
  s.profil = StationsProfil(fl, y);
  const int a = s.profil.zeileA, b = s.profil.zeileB;
  const float ya = fl.zahl(FL::Y, a), yb = fl.zahl(FL::Y, b);
  // On a kink row both indices are equal and the quotient would be 0/0, so the fraction is fixed
  // at 0.
  const float f = a == b ? 0.0f : (y - ya) / (yb - ya);
  auto linear = [&](int spalte) {
    const float va = fl.zahl(spalte, a);
    return a == b ? va : va + (fl.zahl(spalte, b) - va) * f;
  };
  s.xNase = linear(FL::X);
  // The trailing edge is interpolated and the chord follows from it: rows with x 0, chord 0.2 and
  // x 0.1, chord 0.1 give x 0.05 and chord 0.15 midway.
  const float ea = fl.zahl(FL::X, a) + fl.zahl(FL::Tiefe, a);
  const float ende = a == b ? ea : ea + (fl.zahl(FL::X, b) + fl.zahl(FL::Tiefe, b) - ea) * f;
  s.tiefe = ende - s.xNase;
  s.verwindung = linear(FL::Winkel);
  s.drehpunkt = linear(FL::Ruecklage) / 100.0f;
  return s;
}

Linie SchnittKontur(const Fluegelschnitt& s) {
  Linie k;
  const double t = s.tiefeMm();
  for (int j = 0; j < FL::Punkte; ++j)
    k.push_back({static_cast<double>(s.profil.x[j]) * t, static_cast<double>(s.profil.y[j]) * t});
  return k;
}

Punkt Verwunden(const Fluegelschnitt& s, const Punkt& p) {
  // Leaving here keeps full double precision; turned points pass through float.
  if (s.verwindung == 0.0f) return p;
  const double t = s.tiefeMm();
  const float px = static_cast<float>(p.x / t), py = static_cast<float>(p.y / t);
  const float d = s.drehpunkt;
  if (px == d && py == 0.0f) return p;  // the pivot itself
  const Gedrehterpunkt q = SchnittDrehung(px, py, d, s.verwindung, 0.0f, px <= d);
  // The minus sign restores y upwards after the rotation.
  return {static_cast<double>(q.x) * t, -static_cast<double>(q.y) * t};
}

double GroessteDicke(const Fluegelschnitt& s) {
  double d = 0;
  // Point k pairs with point 60 - k of the 61; at k = 30 the nose meets itself.
  for (int k = 0; k <= FL::Punkte / 2; ++k)
    d = std::max(d, static_cast<double>(s.profil.y[k]) - static_cast<double>(s.profil.y[FL::Punkte - 1 - k]));
  return d * s.tiefeMm();
}

}  // namespace skavio::werkstatt

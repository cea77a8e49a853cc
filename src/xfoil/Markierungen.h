// The markers of the XFoil window: spanwise positions where a wing section is computed by XFoil,
// and the movements of the window's own bar.
//
// A marker list holds positions rounded to 4 decimals, no two alike, sorted descending (right tip
// first); the list index + 1 is the marker number of the files ("M1.dat" is the rightmost).
// At most MaxMarkierungen entries.
//
//   MarkierungHinzufuegen(l, v)    v rounded to 4 decimals is added unless present.
//   EinzelnSetzen(l, pos)          "einzeln setzen": v and -v (mirror pair; only one marker at 0);
//                                  nothing when v or -v is already present.
//   EinzelnLoeschen(l, pos)        "einzeln löschen": removes -v and v, returns the new bar position
//                                  (the neighbouring marker towards the centre, 0 when none left).
//   VorigeMarkierung / NaechsteMarkierung   "<" and ">" of the marker group: the largest marker below,
//                                  the smallest marker above the position; the position when none.
//   MarkierungenAnKnickstellen(kl)  both ends of every flap field, 0.0001 m inside a deflected flap.
//   MarkierungenAnStuetzstellen(n, s)  s*cos(i*pi/(n+1)), i = 1..n; empty optional for n outside
//                                  3..127 (the caller shows message 33).
//   MarkierungAnPosition(l, pos)   some marker equals the position at 4 decimals ("einzeln löschen"
//                                  enabled, "einzeln setzen" disabled).
//
// Bar of the window (s = half span):
//   BalkenAusMaus(x, nullpunktX, massstab, s)   position under the mouse, truncated to 4 decimals.
//   BalkenKnickLinks / BalkenKnickRechts(fl, pos, s)   "<" and ">" of "Balkenpos. Y": the kink station
//                                  to the left / right.
//   BalkenSchritt(pos, schritt, s) "+" (0.001) and "-" (-0.001); a result within 0.001 of 0 becomes 0.
#pragma once

#include <optional>
#include <vector>

#include "wing/Zelltabelle.h"

namespace skavio {

constexpr int MaxMarkierungen = 127;

using Markierungsliste = std::vector<float>;

float AufVierStellen(float v);

bool MarkierungHinzufuegen(Markierungsliste& liste, float v);
void EinzelnSetzen(Markierungsliste& liste, float position);
float EinzelnLoeschen(Markierungsliste& liste, float position);
float VorigeMarkierung(const Markierungsliste& liste, float position);
float NaechsteMarkierung(const Markierungsliste& liste, float position);
bool MarkierungAnPosition(const Markierungsliste& liste, float position);
Markierungsliste MarkierungenAnKnickstellen(const Zelltabelle& klappenliste);
std::optional<Markierungsliste> MarkierungenAnStuetzstellen(int n, float halbspannweite);

float BalkenAusMaus(int x, int nullpunktX, float massstab, float halbspannweite);
float BalkenKnickLinks(const Zelltabelle& fluegelliste, float position, float halbspannweite);
float BalkenKnickRechts(const Zelltabelle& fluegelliste, float position, float halbspannweite);
float BalkenSchritt(float position, float schritt, float halbspannweite);

}  // namespace skavio

/*
 * Edits and searches a descending list of rounded positions, and moves a bar along the span.
 * Values enter the list through AufVierStellen, and searches round the position the same way, so
 * floats can be compared exactly. The list builders for flap ends and cosine stations both go
 * through MarkierungHinzufuegen, which drops duplicates and keeps the order. The bar functions do
 * not touch the list; they work on a position and the half span s.
 */
#include "xfoil/Markierungen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "basis/Eingabegrenzen.h"
#include "basis/Zahltext.h"

namespace skavio {

float AufVierStellen(float v) {
  const float r = RundeAufStellen(v, 4);
  return r == 0.0f ? 0.0f : r;  // no "-0" in the list
}

namespace {

bool Enthaelt(const Markierungsliste& liste, float v) {
  return std::find(liste.begin(), liste.end(), v) != liste.end();
}

void Sortiere(Markierungsliste& liste) {
  std::sort(liste.begin(), liste.end(), std::greater<float>());
}

void Entferne(Markierungsliste& liste, float v) {
  auto it = std::find(liste.begin(), liste.end(), v);
  if (it != liste.end()) liste.erase(it);
}

}  // namespace

bool MarkierungHinzufuegen(Markierungsliste& liste, float v) {
  v = AufVierStellen(v);
  // A duplicate and a full list both give false and leave the list unchanged.
  if (Enthaelt(liste, v) || static_cast<int>(liste.size()) >= MaxMarkierungen) return false;
  liste.push_back(v);
  Sortiere(liste);
  return true;
}

void EinzelnSetzen(Markierungsliste& liste, float position) {
  const float v = AufVierStellen(position);
  const float gespiegelt = v == 0.0f ? 0.0f : -v;
  if (Enthaelt(liste, v) || Enthaelt(liste, gespiegelt)) return;
  // A pair needs two free places: at 126 entries it is refused whole, while a single marker at 0
  // still fits as the 127th.
  if (static_cast<int>(liste.size()) + (v != 0.0f ? 2 : 1) > MaxMarkierungen) return;
  liste.push_back(v);
  if (v != 0.0f) liste.push_back(gespiegelt);
  Sortiere(liste);
}

float EinzelnLoeschen(Markierungsliste& liste, float position) {
  const float v = AufVierStellen(position);
  Entferne(liste, v == 0.0f ? 0.0f : -v);
  Entferne(liste, v);
  // Both entries must be gone before the search, or the bar could land on a marker just deleted.
  // From {5, 3, -3, -5}, deleting at 5 moves the bar to 3, and deleting at -5 moves it to -3.
  if (liste.empty()) return 0.0f;
  if (position < 0.0f) return NaechsteMarkierung(liste, position);
  if (position > 0.0f) return VorigeMarkierung(liste, position);
  return position;
}

float VorigeMarkierung(const Markierungsliste& liste, float position) {
  const float p = AufVierStellen(position);
  float beste = position;
  // beste starts as the position itself, which no marker below it can exceed, so the flag lets the
  // first match in.
  bool gefunden = false;
  for (float m : liste)
    if (m < p && (!gefunden || m > beste)) beste = m, gefunden = true;
  return beste;
}

float NaechsteMarkierung(const Markierungsliste& liste, float position) {
  const float p = AufVierStellen(position);
  float beste = position;
  bool gefunden = false;
  for (float m : liste)
    if (m > p && (!gefunden || m < beste)) beste = m, gefunden = true;
  return beste;
}

bool MarkierungAnPosition(const Markierungsliste& liste, float position) {
  return Enthaelt(liste, AufVierStellen(position));
}

Markierungsliste MarkierungenAnKnickstellen(const Zelltabelle& kl) {
  Markierungsliste liste;
  for (int r = 1; r < kl.zeilenzahl(); ++r) {
    float yL = 0, yR = 0, beta = 0;
    if (!kl.lies(KL::YL, r, yL) || !kl.lies(KL::YR, r, yR)) continue;
    // An unreadable deflection leaves beta at 0, so the field counts as not deflected.
    kl.lies(KL::Beta, r, beta);
    if (beta != 0.0f) {
      // inside the deflected flap, so its section carries the flap
      MarkierungHinzufuegen(liste, yL + 0.0001f);
      MarkierungHinzufuegen(liste, yR - 0.0001f);
    } else {
      // Neighbouring fields that share an end give one marker here, since the second add is
      // refused as a duplicate.
      MarkierungHinzufuegen(liste, yL);
      MarkierungHinzufuegen(liste, yR);
    }
  }
  return liste;
}

// The ends -s and s are never included: n = 3 with s = 10 gives 7.0711, 0 and -7.0711.
std::optional<Markierungsliste> MarkierungenAnStuetzstellen(int n, float s) {
  if (n < KleinsteWirbelzahl || n > GroessteWirbelzahl) return std::nullopt;
  Markierungsliste liste;
  const float pi = std::numbers::pi_v<float>;
  for (int i = 1; i <= n; ++i)
    MarkierungHinzufuegen(liste, s * std::cos(static_cast<float>(i) * pi / static_cast<float>(n + 1)));
  return liste;
}

float BalkenAusMaus(int x, int nullpunktX, float massstab, float s) {
  // Written as a negation so that a NaN scale is caught along with zero and negative ones.
  if (!(massstab > 0.0f)) return 0.0f;
  const float roh = static_cast<float>(x - nullpunktX) / massstab * 10000.0f;
  const float v = std::trunc(roh) / 10000.0f;
  return std::clamp(v, -s, s);
}

float BalkenKnickLinks(const Zelltabelle& fl, float position, float s) {
  if (!(position > -s)) return position;
  for (int i = 1; i + 1 < fl.zeilenzahl(); ++i) {
    float a = 0, b = 0;
    if (!fl.lies(FL::Y, i, a) || !fl.lies(FL::Y, i + 1, b)) continue;
    // The interval is open on the left, so a bar standing on a station moves on to the one before:
    // with stations -5, 0 and 5, position 0 gives -5 and position 2 gives 0.
    if (a < position && position <= b) return a;
  }
  return position;
}

float BalkenKnickRechts(const Zelltabelle& fl, float position, float s) {
  if (!(position < s)) return position;
  for (int i = 1; i + 1 < fl.zeilenzahl(); ++i) {
    float a = 0, b = 0;
    if (!fl.lies(FL::Y, i, a) || !fl.lies(FL::Y, i + 1, b)) continue;
    // Open on the right for the same reason: from 0 the bar goes to 5.
    if (a <= position && position < b) return b;
  }
  return position;
}

float BalkenSchritt(float position, float schritt, float s) {
  if ((schritt > 0.0f && position < s) || (schritt < 0.0f && position > -s)) position += schritt;
  // Brings a bar with an odd offset back to the centre: 0.0015 less 0.001 is 0.0005 and becomes 0.
  // The bounds are strict, so a step of 0.001 away from 0 is kept.
  if (position > -0.001f && position < 0.001f) position = 0.0f;
  return std::clamp(position, -s, s);
}

}  // namespace skavio

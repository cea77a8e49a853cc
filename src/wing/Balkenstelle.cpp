/*
 * Works out what lies under the bar at a span position: the kink row, the sweep on either side,
 * the flap and whether a kink may be set or deleted. BalkenlageBestimmen gathers this from the
 * wing and flap tables through the small lookups above it. Unreadable cells travel as empty
 * optionals, so a half-filled table gives missing results instead of errors.
 */
#include "wing/Balkenstelle.h"

#include <cmath>
#include <numbers>

#include "basis/Winkel.h"
#include "basis/Zahltext.h"
#include "wing/Bearbeitung.h"

namespace skavio {

std::optional<float> ZellWert(const Zelltabelle& t, int spalte, int zeile) {
  float wert = 0.0f;
  if (!t.lies(spalte, zeile, wert)) return std::nullopt;
  return wert;
}

// The last row is returned both for a match there and for no match at all, so callers must confirm
// the hit with AnKnickstelle. The comparison is exact: a bar slightly beside a kink is not on it.
int BalkenZeile(const Zelltabelle& fl, float y) {
  const int letzte = fl.zeilenzahl() - 1;
  for (int i = 1; i < letzte; ++i) {
    auto yi = ZellWert(fl, FL::Y, i);
    if (yi && *yi == y) return i;
  }
  return letzte;
}

bool AnKnickstelle(const Zelltabelle& fl, int zeile, float y) {
  auto yi = ZellWert(fl, FL::Y, zeile);
  return yi && *yi == y;
}

namespace {

// Reference point x + f*t of row i.
std::optional<float> Bezugspunkt(const Zelltabelle& fl, int i, float f) {
  auto x = ZellWert(fl, FL::X, i);
  auto t = ZellWert(fl, FL::Tiefe, i);
  if (!x || !t) return std::nullopt;
  return f * *t + *x;
}

std::optional<float> Pfeil(const Zelltabelle& fl, int i, int nachbar, float f) {
  if (i < 1 || nachbar < 1 || i >= fl.zeilenzahl() || nachbar >= fl.zeilenzahl()) return std::nullopt;
  auto ri = Bezugspunkt(fl, i, f);
  auto rn = Bezugspunkt(fl, nachbar, f);
  auto yi = ZellWert(fl, FL::Y, i);
  auto yn = ZellWert(fl, FL::Y, nachbar);
  if (!ri || !rn || !yi || !yn) return std::nullopt;
  float winkel = 0.0f;
  // The two forms make the angle positive whenever the neighbour's reference point lies further
  // aft, on either side. From y = 0, a neighbour 0.1 aft at y = 1 or at y = -1 gives 5.7 degrees
  // both times.
  if (nachbar > i)
    winkel = std::atan((*rn - *ri) / (*yn - *yi)) * GradProRadGenau;
  else
    winkel = std::atan((*ri - *rn) / (*yn - *yi)) * GradProRadGenau;
  return RundeAufStellen(winkel, 1);
}

}  // namespace

std::optional<float> PfeilwinkelRechts(const Zelltabelle& fl, int i, float f) {
  return Pfeil(fl, i, i + 1, f);
}
std::optional<float> PfeilwinkelLinks(const Zelltabelle& fl, int i, float f) {
  return Pfeil(fl, i, i - 1, f);
}

int KlappenZeile(const Zelltabelle& kl, float y) {
  for (int k = 1; k < kl.zeilenzahl(); ++k) {
    auto yl = ZellWert(kl, KL::YL, k);
    auto yr = ZellWert(kl, KL::YR, k);
    // Both limits are exclusive, so a bar exactly on the border between two flaps belongs to
    // neither and the result is 0.
    if (yl && yr && *yl < y && y < *yr) return k;
  }
  return 0;
}

// One end with depth is enough, so a flap tapering to zero still counts.
bool HatKlappe(const Zelltabelle& kl, int k) {
  auto tl = ZellWert(kl, KL::TL, k);
  auto tr = ZellWert(kl, KL::TR, k);
  return (tl && *tl > 0.0f) || (tr && *tr > 0.0f);
}

void SpannweiteAusTabelle(Fluegelzustand& z) {
  if (z.fluegelliste.zeilenzahl() < 2) return;
  const float s = Halbspannweite(z);
  // An unusable half span leaves the previous spanweite in place.
  if (std::isnan(s)) return;
  z.spannweite = 2.0f * s;
}

Balkenlage BalkenlageBestimmen(const Fluegelzustand& z, float pfeilBezug) {
  const Zelltabelle& fl = z.fluegelliste;
  const float y = z.balkenPosition;
  const float s = z.halbspannweite();
  Balkenlage b;
  b.zeile = BalkenZeile(fl, y);
  b.anStation = AnKnickstelle(fl, b.zeile, y);
  // True between kinks and also at the tips and the centre, whose rows must not be deleted. The
  // next line excludes tips and centre again: with s = 1, y = 0.3 without a row can be set, a kink
  // at 0.5 can be deleted, and y = 0 allows neither.
  const bool nurSetzen = !b.anStation || std::fabs(y) >= s || y == 0.0f;
  b.knickSetzbar = nurSetzen && std::fabs(y) != s && y != 0.0f;
  b.knickLoeschbar = !nurSetzen;
  // At a tip there is no neighbour further out, so that side stays empty.
  if (b.anStation && y < s) b.pfeilRechts = PfeilwinkelRechts(fl, b.zeile, pfeilBezug);
  if (b.anStation && y > -s) b.pfeilLinks = PfeilwinkelLinks(fl, b.zeile, pfeilBezug);
  b.klappenZeile = KlappenZeile(z.klappenliste, y);
  b.klappe = b.klappenZeile > 0 && HatKlappe(z.klappenliste, b.klappenZeile);
  return b;
}

}  // namespace skavio

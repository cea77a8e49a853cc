/*
 * Finds the kink station and flap field under the marker bar, moves the bar and stores two
 * choices, the span-change condition and the circulation preset. Row searches start at 1 and
 * return 0 for "not found". They read cells through WertOderNaN, so a broken cell does not stop a
 * search. Bar moves read with zahl(), which throws; they work on a copy of the state that replaces
 * the original when the move succeeds. Stationen and Klappenfelder add the mirrored row in
 * symmetric mode, so an edit can treat both halves alike.
 */
#include "wing/Bearbeitung.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "basis/Eingabegrenzen.h"
#include "wing/BearbeitungIntern.h"

namespace skavio {

// The position in this list is the value SpannBedingungWaehlen stores in spannBedingung, and
// BedienfreigabenBestimmen tests entries 1 to 3 by number. Reordering the texts therefore changes
// behaviour as well as the display.
const char* const SpannBedingungen[6] = {
    "Ansetzen / Abschneiden", "Nasenwinkel erhalten",           "t/4 Winkel erhalten",
    "Endwinkel erhalten",     "X-Koordinaten & Tiefe erhalten", "Varia"};
const char* const LoeschBedingungen[3] = {"linke Kl. übernehmen", "rechte Kl übernehmen",
                                          "beide Kl. löschen"};
const char* const Eingabemodi[2] = {"symmetrisch", "asymmetrisch"};

namespace bearbeitung {

// Comparing NaN with ==, < or > gives false, so a search that tests a cell this way passes over a
// broken row instead of aborting.
float WertOderNaN(const Zelltabelle& t, int spalte, int zeile) {
  try {
    return t.zahl(spalte, zeile);
  } catch (const KonvertierungsFehler&) {
    return std::numeric_limits<float>::quiet_NaN();
  }
}

int ZeileMitY(const Zelltabelle& fl, float y) {
  for (int i = 1; i < fl.zeilenzahl(); ++i)
    if (WertOderNaN(fl, FL::Y, i) == y) return i;
  return 0;
}

void Nummerieren(Zelltabelle& kl) {
  for (int k = 1; k < kl.zeilenzahl(); ++k) kl.setzeZelle(KL::Nr, k, std::to_string(k));
}

std::vector<int> Stationen(const Fluegelzustand& z) {
  std::vector<int> zeilen;
  int i = AktuelleKnickstelle(z);
  if (i == 0) return zeilen;
  zeilen.push_back(i);
  if (z.symmetrisch) {
    int j = Spiegelknickstelle(z);
    // At the centre the mirrored position is the same station, because -0 equals 0. Without j != i
    // the edit would be applied to that row twice.
    if (j != 0 && j != i) zeilen.push_back(j);
  }
  return zeilen;
}

std::vector<int> Klappenfelder(const Fluegelzustand& z) {
  std::vector<int> zeilen;
  int k = AktuellesKlappenfeld(z);
  if (k == 0) return zeilen;
  zeilen.push_back(k);
  if (z.symmetrisch) {
    int j = Spiegelklappenfeld(z, k);
    // A field reaching across the centre evenly, for example from -1 to 1, is its own mirror and
    // must be listed once.
    if (j != 0 && j != k) zeilen.push_back(j);
  }
  return zeilen;
}

void SpringeKnickLinks(Fluegelzustand& z) {
  const Zelltabelle& fl = z.fluegelliste;
  // Written as a negated comparison so that a half span of NaN also ends the jump here and leaves
  // the bar in place.
  if (!(z.balkenPosition > -Halbspannweite(z))) return;
  for (int i = 1; i + 1 < fl.zeilenzahl(); ++i) {
    float a = fl.zahl(FL::Y, i), b = fl.zahl(FL::Y, i + 1);
    // The interval is open on the left and closed on the right, so a bar standing on a station
    // leaves it. With stations at -5, 0 and 5, a bar at 2 goes to 0, and from 0 the next jump goes
    // to -5.
    if (a < z.balkenPosition && z.balkenPosition <= b) {
      z.vorigeBalkenPosition = z.balkenPosition;
      z.balkenPosition = a;
      return;
    }
  }
}

void SpringeKnickRechts(Fluegelzustand& z) {
  const Zelltabelle& fl = z.fluegelliste;
  if (!(z.balkenPosition < Halbspannweite(z))) return;
  for (int i = 1; i + 1 < fl.zeilenzahl(); ++i) {
    float a = fl.zahl(FL::Y, i), b = fl.zahl(FL::Y, i + 1);
    // Closed on the left and open on the right, the reverse of SpringeKnickLinks: with stations at
    // -5, 0 and 5, a bar at 0 goes to 5.
    if (a <= z.balkenPosition && z.balkenPosition < b) {
      z.vorigeBalkenPosition = z.balkenPosition;
      z.balkenPosition = b;
      return;
    }
  }
}

float Spannweite(const Zelltabelle& fl) {
  const int n = fl.zeilenzahl() - 1;
  return n < 1 ? 0.0f : WertOderNaN(fl, FL::Y, n) - WertOderNaN(fl, FL::Y, 1);
}

int TiefeZuGross(const Zelltabelle& fl) {
  const float spannweite = Spannweite(fl);
  for (int r = 1; r < fl.zeilenzahl(); ++r)
    if (!TiefePasstZurSpannweite(WertOderNaN(fl, FL::Tiefe, r), spannweite)) return r;
  return 0;
}

}  // namespace bearbeitung

using namespace bearbeitung;

float Halbspannweite(const Fluegelzustand& z) {
  const Zelltabelle& fl = z.fluegelliste;
  if (fl.zeilenzahl() < 2) return 1.0f;
  return WertOderNaN(fl, FL::Y, fl.zeilenzahl() - 1);
}

// Exact comparison works after a jump because SpringeKnickLinks and SpringeKnickRechts copy the
// station's own cell value into balkenPosition.
int AktuelleKnickstelle(const Fluegelzustand& z) {
  return ZeileMitY(z.fluegelliste, z.balkenPosition);
}

int Spiegelknickstelle(const Fluegelzustand& z) {
  return ZeileMitY(z.fluegelliste, -z.balkenPosition);
}

int AktuellesKlappenfeld(const Fluegelzustand& z) {
  const Zelltabelle& kl = z.klappenliste;
  // Both bounds are strict, so a bar on the border between two fields belongs to neither, and
  // Klappenfelder then returns an empty list.
  for (int k = 1; k < kl.zeilenzahl(); ++k)
    if (WertOderNaN(kl, KL::YL, k) < z.balkenPosition && z.balkenPosition < WertOderNaN(kl, KL::YR, k))
      return k;
  return 0;
}

int Spiegelklappenfeld(const Fluegelzustand& z, int k) {
  const Zelltabelle& kl = z.klappenliste;
  if (k < 1 || k >= kl.zeilenzahl()) return 0;
  float yl = WertOderNaN(kl, KL::YL, k), yr = WertOderNaN(kl, KL::YR, k);
  for (int j = 1; j < kl.zeilenzahl(); ++j)
    if (WertOderNaN(kl, KL::YR, j) == -yl && WertOderNaN(kl, KL::YL, j) == -yr) return j;
  return 0;
}

bool HatKlappe(const Fluegelzustand& z, int k) {
  if (k < 1 || k >= z.klappenliste.zeilenzahl()) return false;
  return WertOderNaN(z.klappenliste, KL::TL, k) > 0.0f || WertOderNaN(z.klappenliste, KL::TR, k) > 0.0f;
}

bool KnickstelleSetzbar(const Fluegelzustand& z) {
  if (!z.fluegelVorhanden) return false;
  float s = Halbspannweite(z), b = z.balkenPosition;
  return AktuelleKnickstelle(z) == 0 && b != 0.0f && std::fabs(b) != s;
}

bool KnickstelleLoeschbar(const Fluegelzustand& z) {
  if (!z.fluegelVorhanden) return false;
  int i = AktuelleKnickstelle(z);
  int n = z.knickAnzahl();
  return i > 1 && i < n && z.balkenPosition != 0.0f && std::fabs(z.balkenPosition) < Halbspannweite(z);
}

// Does nothing when no station lies at y = 0. Otherwise the centre's x is subtracted from each
// row: with 0.2 at the centre, a tip at 0.5 moves to 0.3. An x cell that is not a number throws in
// the reading loop, while the table is still untouched.
void Zentrieren(Zelltabelle& fl) {
  int mitte = ZeileMitY(fl, 0.0f);
  if (mitte == 0) return;
  float x0 = fl.zahl(FL::X, mitte);
  std::vector<float> x;
  for (int i = 1; i < fl.zeilenzahl(); ++i) x.push_back(fl.zahl(FL::X, i));  // all read before any write
  for (int i = 1; i < fl.zeilenzahl(); ++i)
    fl.setzeZelle(FL::X, i, KommaText(x[static_cast<size_t>(i - 1)] - x0));
}

// ---------------------------------------------------------------- marker bar

Folge BalkenSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return Transaktion(z, ui, [&](Fluegelzustand& n) {
    float y = EingabeZahl(text);
    float s = Halbspannweite(n);
    // A position beyond a tip is moved to that tip instead of being refused: with a half span of
    // 5, typing 7 gives 5.
    y = std::clamp(y, -s, s);
    n.vorigeBalkenPosition = n.balkenPosition;
    n.balkenPosition = y;
    return Folge::Zeichnen;
  });
}

namespace {

// Bar moves need no messages; a broken table simply leaves the bar where it is.
template <class Bewegung>
Folge Bewege(Fluegelzustand& z, Bewegung&& b) {
  if (!z.fluegelVorhanden) return Folge::Nichts;
  // The move runs on a copy because it may throw halfway through its reads. On success the result
  // is Balken even if the bar had nowhere to go.
  Fluegelzustand neu = z;
  try {
    b(neu);
  } catch (const KonvertierungsFehler&) {
    return Folge::Felder;
  }
  z = std::move(neu);
  return Folge::Balken;
}

}  // namespace

Folge BalkenKnickLinks(Fluegelzustand& z) {
  return Bewege(z, SpringeKnickLinks);
}

Folge BalkenKnickRechts(Fluegelzustand& z) {
  return Bewege(z, SpringeKnickRechts);
}

Folge BalkenMinus(Fluegelzustand& z) {
  return Bewege(z, [](Fluegelzustand& n) {
    float s = Halbspannweite(n);
    if (!(n.balkenPosition > -s)) return;
    float b = n.balkenPosition - 0.001f;
    if (b < -s) b = -s;
    // Repeated steps of 0.001 gather rounding errors and would miss the centre, where the station
    // is found by exact comparison. Anything strictly within 0.001 of zero therefore becomes
    // exactly 0, for example 0.0015 - 0.001. The strict bounds still let the bar leave 0, since
    // the next step gives -0.001 itself.
    if (b > -0.001f && b < 0.001f) b = 0.0f;
    n.vorigeBalkenPosition = n.balkenPosition;
    n.balkenPosition = b;
  });
}

Folge BalkenPlus(Fluegelzustand& z) {
  return Bewege(z, [](Fluegelzustand& n) {
    float s = Halbspannweite(n);
    if (!(n.balkenPosition < s)) return;
    float b = n.balkenPosition + 0.001f;
    if (b > s) b = s;
    if (b > -0.001f && b < 0.001f) b = 0.0f;
    n.vorigeBalkenPosition = n.balkenPosition;
    n.balkenPosition = b;
  });
}

Folge KlappenfeldRechts(Fluegelzustand& z) {
  return Bewege(z, [](Fluegelzustand& n) {
    const Zelltabelle& kl = n.klappenliste;
    const int m = kl.zeilenzahl() - 1;
    const float b = n.balkenPosition;
    for (int k = 1; k <= m; ++k) {
      float yl = kl.zahl(KL::YL, k), yr = kl.zahl(KL::YR, k);
      // The left border counts as part of the field, so a bar on a border is handled with the
      // field to its right.
      if (!(yl <= b && b < yr)) continue;
      float ziel = b;
      // From inside a field the bar goes to the middle of the next one; from a left border it goes
      // to the middle of the field starting there. With fields 0 to 2 and 2 to 6, both 1 and 2
      // lead to 4, while 0 leads to 1. Inside the last field the bar stays.
      if (yl < b && k < m)
        ziel = (kl.zahl(KL::YL, k + 1) + kl.zahl(KL::YR, k + 1)) / 2.0f;
      else if (b == yl)
        ziel = (yl + yr) / 2.0f;
      n.vorigeBalkenPosition = b;
      n.balkenPosition = ziel;
      return;
    }
  });
}

Folge KlappenfeldLinks(Fluegelzustand& z) {
  return Bewege(z, [](Fluegelzustand& n) {
    const Zelltabelle& kl = n.klappenliste;
    const int m = kl.zeilenzahl() - 1;
    const float b = n.balkenPosition;
    for (int k = 1; k <= m; ++k) {
      float yl = kl.zahl(KL::YL, k), yr = kl.zahl(KL::YR, k);
      if (!(yl < b && b <= yr)) continue;
      float ziel = b;
      // The reverse of KlappenfeldRechts, with the right border counted as part of the field. With
      // fields 0 to 2 and 2 to 6, both 5 and 2 lead to 1, and 6 leads to 4. Inside the first field
      // the bar stays.
      if (b < yr && k > 1)
        ziel = (kl.zahl(KL::YL, k - 1) + kl.zahl(KL::YR, k - 1)) / 2.0f;
      else if (b == yr)
        ziel = (yl + yr) / 2.0f;
      n.vorigeBalkenPosition = b;
      n.balkenPosition = ziel;
      return;
    }
  });
}

// Handles conversion errors itself instead of using Transaktion, which returns at once when there
// is no wing; the preset can be set before one exists.
Folge GammaVorgabeSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  float n = 0.0f;
  try {
    n = EingabeZahl(text);
  } catch (const KonvertierungsFehler& e) {
    ui.hinweis(e.what());
    return Folge::Nichts;
  }
  if (n < 0.0f) {
    ui.meldung(32);
    return Folge::Nichts;
  }
  // the exponent travels with the wing file: a new value is an unsaved change
  bool neu = true;
  try {
    // Compares numbers, not texts, so the same exponent written differently is not a change. If
    // the old preset cannot be read, neu stays true and the new one counts as a change.
    neu = KommaZahl(z.gammaVorgabe) != n;
  } catch (const KonvertierungsFehler&) {
  }
  z.gammaVorgabe = text;
  if (neu && z.fluegelVorhanden) z.gespeichert = false;
  return Folge::Zeichnen;
}

Folge SpannBedingungWaehlen(Fluegelzustand& z, int eintrag) {
  if (eintrag < 0 || eintrag > 5) return Folge::Nichts;
  z.spannBedingung = eintrag;
  z.gespeichert = false;
  return Folge::Felder;
}

}  // namespace skavio

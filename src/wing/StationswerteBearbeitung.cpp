// Values of the kink station under the marker bar: x, chord, twist, pivot, sweep, airfoil copy.
#include <cmath>
#include <numbers>

#include "basis/Eingabegrenzen.h"
#include "wing/Bearbeitung.h"
#include "wing/BearbeitungIntern.h"

namespace skavio {

using namespace bearbeitung;

namespace {

// Runs an edit of the station at the bar; without a station there is nothing to edit.
template <class Operation>
Folge Stationsbearbeitung(Fluegelzustand& z, Interaktion& ui, Operation&& op) {
  // Row 0 is the header, so 0 can stand for "no station". The test comes before Transaktion, which
  // means that without a station the input text is not even converted.
  if (AktuelleKnickstelle(z) == 0) return Folge::Nichts;
  return Transaktion(z, ui, std::forward<Operation>(op));
}

// A value of a station column within limits; outside them the message, and the wing stays.
template <class Setzen>
Folge Stationswert(Fluegelzustand& z, Interaktion& ui, const std::string& text, float min, float max,
                   int meldung, Setzen&& setzen) {
  // The edit works on n, the state passed in by Transaktion, and not on the outer z.
  return Stationsbearbeitung(z, ui, [&](Fluegelzustand& n) {
    const float v = EingabeZahl(text);
    // Both limits are themselves allowed. A rejected value leaves the cells and the saved flag of
    // n alone, yet still returns Folge::Rechnen.
    if (v < min || v > max) {
      ui.meldung(meldung);
      return Folge::Rechnen;
    }
    for (int i : Stationen(n)) setzen(n, i, v);
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

// Position of the reference line at station i, with f as a fraction of the chord: x = 0.1, chord
// 0.2 and f = 0.25 give 0.15.
float BezugsPunkt(const Zelltabelle& fl, int i, float f) {
  return fl.zahl(FL::X, i) + f * fl.zahl(FL::Tiefe, i);
}

// Moves every row right of station i so that the reference line runs at phi towards the right tip.
void PfeilRechts(Zelltabelle& fl, int i, float phi, float f) {
  const int n = fl.zeilenzahl() - 1;
  // The last row has no neighbour to its right, so there is no panel whose sweep could be set.
  if (i < 1 || i >= n) return;
  // Present offset of the reference line across the panel minus the wanted one. If both stations
  // have it at 0.05, lie 0.5 apart and phi is 45 degrees, delta is 0 - 0.5 = -0.5 and the outer
  // rows move by +0.5. It must be worked out before the loop, which overwrites the x of row i + 1.
  const float delta =
      (BezugsPunkt(fl, i + 1, f) - BezugsPunkt(fl, i, f)) -
      (fl.zahl(FL::Y, i + 1) - fl.zahl(FL::Y, i)) * std::tan(phi * std::numbers::pi_v<float> / 180.0f);
  // All outer rows get the same shift, so the sweep of the panels further out is kept.
  for (int r = i + 1; r <= n; ++r) fl.setzeZelle(FL::X, r, GleitText(fl.zahl(FL::X, r) - delta));
}

// The same for the rows left of station i, towards the left tip.
void PfeilLinks(Zelltabelle& fl, int i, float phi, float f) {
  const int n = fl.zeilenzahl() - 1;
  // Row 1 is the left tip and has no neighbour further left.
  if (i <= 1 || i > n) return;
  // The y difference is taken as inner minus outer and is therefore positive for ascending rows,
  // so a positive phi moves the outer rows towards larger x on this side as well.
  const float delta =
      (BezugsPunkt(fl, i - 1, f) - BezugsPunkt(fl, i, f)) -
      (fl.zahl(FL::Y, i) - fl.zahl(FL::Y, i - 1)) * std::tan(phi * std::numbers::pi_v<float> / 180.0f);
  for (int r = 1; r < i; ++r) fl.setzeZelle(FL::X, r, GleitText(fl.zahl(FL::X, r) - delta));
}

Folge Pfeil(Fluegelzustand& z, Interaktion& ui, const std::string& text, const std::string& bezug,
            bool rechts) {
  return Stationsbearbeitung(z, ui, [&](Fluegelzustand& n) {
    const float phi = EingabeZahl(text);
    const float f = EingabeZahl(bezug) / 100.0f;
    if (const int m = WinkelGrenze.pruefe(phi)) {
      ui.meldung(m);
      return Folge::Rechnen;
    }
    Zelltabelle& fl = n.fluegelliste;
    const int i = AktuelleKnickstelle(n);
    // On a wing that is not symmetric j stays 0 and only the chosen side is changed.
    const int j = n.symmetrisch ? Spiegelknickstelle(n) : 0;
    if (rechts) {
      PfeilRechts(fl, i, phi, f);
      // The mirrored station needs the opposite direction with the same angle, so that both halves
      // keep the same shape.
      if (j != 0) PfeilLinks(fl, ZeileMitY(fl, -n.balkenPosition), phi, f);
    } else {
      PfeilLinks(fl, i, phi, f);
      if (j != 0) PfeilRechts(fl, ZeileMitY(fl, -n.balkenPosition), phi, f);
    }
    // Runs once, after both sides have been moved, so that it sees the final x values.
    Zentrieren(fl);
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

}  // namespace

Folge XSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return Stationsbearbeitung(z, ui, [&](Fluegelzustand& n) {
    const float x = EingabeZahl(text);
    // The station at y = 0 does not accept a new x; a message is shown and no cell is written.
    if (n.balkenPosition == 0.0f) {
      ui.meldung(14);
      return Folge::Rechnen;
    }
    for (int i : Stationen(n)) n.fluegelliste.setzeZelle(FL::X, i, GleitText(x));
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

// bezug is input and output: a percentage outside its limits does not stop the edit but counts as
// 0, and the text is then set to "0" for the caller.
Folge TiefeSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text, std::string& bezug) {
  bool bezugAufNull = false;
  Folge f = Stationsbearbeitung(z, ui, [&](Fluegelzustand& n) {
    const float t = EingabeZahl(text);
    float prozent = EingabeZahl(bezug);
    if (const int m = TiefeGrenze.pruefe(t)) {
      ui.meldung(m);
      return Folge::Rechnen;
    }
    const float spannweite = Spannweite(n.fluegelliste);
    // A chord that does not suit the span gives a warning and Folge::Nichts, unlike the limit
    // check above, which returns Folge::Rechnen.
    if (!TiefePasstZurSpannweite(t, spannweite)) {
      ui.hinweis(TiefeZuGrossText(t, spannweite), MeldungsArt::Warnung);
      return Folge::Nichts;
    }
    if (ProzentGrenze.pruefe(prozent)) {
      prozent = 0.0f;
      bezugAufNull = true;
    }
    Zelltabelle& fl = n.fluegelliste;
    for (int i : Stationen(n)) {
      const float x = fl.zahl(FL::X, i), tAlt = fl.zahl(FL::Tiefe, i);
      // Keeps the point at the given percentage of the chord in place. With x = 0, old chord 0.2,
      // new chord 0.1 and 25 percent, x becomes 0.025; the point lies at 0.05 before and at 0.025
      // + 0.025 = 0.05 after. Both old values are read before either cell is overwritten.
      fl.setzeZelle(FL::X, i, GleitText(x + (tAlt - t) * prozent / 100.0f));
      fl.setzeZelle(FL::Tiefe, i, GleitText(t));
    }
    Zentrieren(fl);
    n.gespeichert = false;
    return Folge::Rechnen;
  });
  // Done only after the transaction has returned, so the text stays as typed when the result is
  // Folge::Nichts.
  if (f != Folge::Nichts && bezugAufNull) bezug = std::string(1, '0');
  return f;
}

// Only checks the percentage and stores nothing in the wing; TiefeSetzen receives the reference
// text again with its own call. No station is needed at the bar.
Folge TiefenBezugSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& bezug) {
  return Transaktion(z, ui, [&](Fluegelzustand&) {
    const float f = EingabeZahl(bezug);
    if (const int m = ProzentGrenze.pruefe(f)) ui.meldung(m);
    return Folge::Rechnen;
  });
}

Folge VerwindungSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return Stationswert(
      z, ui, text, WinkelGrenze.min, WinkelGrenze.max, WinkelGrenze.meldung,
      [](Fluegelzustand& n, int i, float w) { n.fluegelliste.setzeZelle(FL::Winkel, i, GleitText(w)); });
}

Folge RuecklageSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return Stationswert(
      z, ui, text, ProzentGrenze.min, ProzentGrenze.max, ProzentGrenze.meldung,
      [](Fluegelzustand& n, int i, float p) { n.fluegelliste.setzeZelle(FL::Ruecklage, i, GleitText(p)); });
}

Folge PfeilBezugSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& bezug) {
  return Transaktion(z, ui, [&](Fluegelzustand&) {
    const float f = EingabeZahl(bezug);
    if (const int m = ProzentGrenze.pruefe(f)) ui.meldung(m);
    // The reference alone moves no row, so this asks for a redraw instead of a recompute.
    return Folge::Zeichnen;
  });
}

Folge PfeilRechtsSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text,
                        const std::string& bezug) {
  return Pfeil(z, ui, text, bezug, true);
}

Folge PfeilLinksSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text,
                       const std::string& bezug) {
  return Pfeil(z, ui, text, bezug, false);
}

Folge ProfilSpiegeln(Fluegelzustand& z, Interaktion& ui) {
  return Stationsbearbeitung(z, ui, [&](Fluegelzustand& n) {
    Zelltabelle& fl = n.fluegelliste;
    const int i = AktuelleKnickstelle(n), j = Spiegelknickstelle(n);
    // Copying needs a mirrored station that is a different row; otherwise the table stays as it
    // is.
    if (n.symmetrisch && j != 0 && j != i) {
      const bool spitze = j == 1 || j == fl.zeilenzahl() - 1;
      if (spitze && fl.zelle(FL::Profil, i) == "strak") {
        ui.meldung(10);  // a tip cannot take a blended airfoil
        return Folge::Rechnen;
      }
      // Copies name, zero-lift values and ordinates as cell text, so nothing is lost by rounding.
      // The columns before FL::Profil, with position and chord, keep their own values.
      for (int c = FL::Profil; c < FL::Spalten; ++c) fl.setzeZelle(c, j, fl.zelle(c, i));
    }
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

}  // namespace skavio

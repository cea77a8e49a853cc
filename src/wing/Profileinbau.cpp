/*
 * Reads and replaces the airfoil of the wing table rows that lie at the marker bar. ProfilAmBalken
 * only reads, while ProfilEinbauen and StrakEinbauen collect their rows through
 * KnickstellenZeilen, write the cells, clear the saved flag and then let StrakAnKnickstellen
 * recompute the blended rows. Their result Folge::Nichts means that no cell was changed.
 */
#include "wing/Profileinbau.h"

#include <algorithm>

#include "airfoil/Profilform.h"
#include "basis/Interaktion.h"
#include "basis/Zahltext.h"
#include "wing/Knickstellenprofil.h"
#include "wing/Strak.h"

namespace skavio {

namespace {

// The comparison is exact, so a bar that is only close to a station does not match. A y cell that
// cannot be read matches no position.
bool ZeileBei(const Fluegelzustand& z, int zeile, float y) {
  float wert = 0;
  return z.fluegelliste.lies(FL::Y, zeile, wert) && wert == y;
}

}  // namespace

TAirfoil ProfilAmBalken(const Fluegelzustand& z) {
  const Zelltabelle& t = z.fluegelliste;
  if (t.zeilenzahl() < 2) return {};
  int zeile = t.zeilenzahl() - 1;
  for (int r = 1; r < t.zeilenzahl(); ++r)
    if (ZeileBei(z, r, z.balkenPosition)) {
      zeile = r;
      break;
    }
  try {
    return KnickstellenProfil(t, zeile);
  } catch (const KonvertierungsFehler&) {
    // The row lacks usable numbers, so the caller still gets the name to show, with a point count
    // of zero.
    TAirfoil nurName;
    nurName.Name = t.zelle(FL::Profil, zeile);
    return nurName;
  }
}

std::vector<int> KnickstellenZeilen(const Fluegelzustand& z) {
  std::vector<int> zeilen;
  const std::vector<float> positionen = z.symmetrisch
                                            ? std::vector<float>{z.balkenPosition, -z.balkenPosition}
                                            : std::vector<float>{z.balkenPosition};
  for (float y : positionen)
    for (int r = 1; r < z.fluegelliste.zeilenzahl(); ++r)
      if (ZeileBei(z, r, y)) {
        // With the bar at 0 on a symmetric wing both positions find the same row, because 0 equals
        // -0; it must be listed once only.
        if (std::find(zeilen.begin(), zeilen.end(), r) == zeilen.end()) zeilen.push_back(r);
        break;
      }
  return zeilen;
}

Folge ProfilEinbauen(Fluegelzustand& z, const TAirfoil& gewaehlt, const std::string& dateiname, bool linear) {
  if (gewaehlt.Count() <= 1) return Folge::Nichts;
  const std::vector<int> zeilen = KnickstellenZeilen(z);
  if (zeilen.empty()) return Folge::Nichts;
  const TAirfoil r = linear ? ProfilLinearInterpolieren61(gewaehlt) : ProfilGlaetten61(gewaehlt);
  // Checked before the first write, so that a row never ends up with a mixture of old and new
  // ordinates.
  if (r.Count() != FL::Punkte) return Folge::Nichts;
  for (int zeile : zeilen) {
    ProfilpunkteSchreiben(z.fluegelliste, zeile, r);
    z.fluegelliste.setzeZelle(FL::Profil, zeile, dateiname);
  }
  z.gespeichert = false;
  // Must come after the new ordinates are in place: blended neighbours interpolate from exactly
  // these rows.
  StrakAnKnickstellen(z);
  return Folge::Rechnen;
}

Folge StrakEinbauen(Fluegelzustand& z, Interaktion& ui) {
  // The half span is the y of the outermost row; the stored value may predate the last edit.
  float halbspannweite = z.halbspannweite();
  z.fluegelliste.lies(FL::Y, z.fluegelliste.zeilenzahl() - 1, halbspannweite);
  if (z.balkenPosition == halbspannweite || z.balkenPosition == -halbspannweite) {
    ui.meldung(10);
    return Folge::Nichts;
  }
  if (!z.fluegelVorhanden) return Folge::Nichts;
  const std::vector<int> zeilen = KnickstellenZeilen(z);
  if (zeilen.empty()) return Folge::Nichts;
  for (int zeile : zeilen) {
    z.fluegelliste.setzeZelle(FL::Profil, zeile, "strak");
    // If the partners hold no coordinates, the blend leaves the row as it is; emptying the cells
    // keeps the values of the former airfoil from standing beside "strak".
    z.fluegelliste.setzeZelle(FL::Alpha0, zeile, "");
    z.fluegelliste.setzeZelle(FL::Cm0, zeile, "");
  }
  z.gespeichert = false;
  StrakAnKnickstellen(z);
  return Folge::Rechnen;
}

}  // namespace skavio

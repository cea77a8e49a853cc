/*
 * Applies overrides to the wing state and recomputes what follows from it. The lifting line runs
 * before the profile drags because these take angle of attack and Reynolds number from its
 * results.
 */
#include "analysis/Neuberechnung.h"

#include <cmath>

#include "analysis/Fluegelberechnung.h"
#include "basis/Eingabegrenzen.h"
#include "wing/Balkenstelle.h"

namespace skavio {

void VorgabenUebernehmen(Fluegelzustand& z, const Neuberechnungsvorgaben& v) {
  for (const auto& [feld, wert] : v.flugwerte) {
    SetzeFlugwert(z, feld, wert);
    // With several design-target fields in the list, the last one decides.
    if (IstAuslegungsfeld(feld)) z.ziel = ZielVonFeld(feld);
  }
  if (v.Wirbelzahl) z.Wirbelzahl = *v.Wirbelzahl;
  if (v.oberflaeche) z.oberflaeche = *v.oberflaeche;
}

Neuberechnungsstatus Neuberechnen(Fluegelzustand& z, Fluegelergebnis& e, const Neuberechnungsvorgaben& v,
                                  Interaktion& ui) {
  VorgabenUebernehmen(z, v);

  Neuberechnungsstatus s;
  // Cleared in both records before any return, so drags of the previous state cannot pass as
  // current.
  z.profilwiderstaendeVorhanden = false;
  e.profilwiderstaendeVorhanden = false;
  if (!z.fluegelVorhanden) return s;
  SpannweiteAusTabelle(z);
  s.fluegel = Fluegelberechnung(z, e, ui, v.auftrieb);
  if (!v.profilwiderstand || !e.berechnet) return s;
  if (v.nurGetrimmt && !Getrimmt(s.fluegel, e)) return s;
  s.widerstand = Profilwiderstaende(z, e, v.widerstand, ui);
  z.profilwiderstaendeVorhanden = e.profilwiderstaendeVorhanden;
  return s;
}

bool Getrimmt(const MulthoppStatus& status, const Fluegelergebnis& e) {
  // A NaN in CA fails the comparison with 0 and so counts as untrimmed.
  return !status.abgebrochen && std::isfinite(e.anstellwinkel) &&
         std::fabs(e.anstellwinkel) <= WinkelGrenze.max && e.CA > 0.0f && std::isfinite(e.v_einsatz);
}

}  // namespace skavio

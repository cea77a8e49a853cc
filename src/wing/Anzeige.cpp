/*
 * Keeps the display toggles consistent. SchalterSetzen changes the pressed state and clears rivals
 * in the same group, while SchalterRegeln only derives from that state which toggles are usable
 * and changes nothing in it.
 */
#include "wing/Anzeige.h"

#include <algorithm>
#include <span>

namespace skavio {

void SchalterSetzen(Anzeige& an, Schalter s, bool gedrueckt) {
  an[s] = gedrueckt;
  // Releasing touches no other toggle, so a group may end up with none pressed.
  if (!gedrueckt) return;
  for (std::span<const Schalter> gruppe :
       {std::span<const Schalter>(WiderstandsSchalter), std::span<const Schalter>(AchsenSchalter)}) {
    if (std::find(gruppe.begin(), gruppe.end(), s) == gruppe.end()) continue;
    for (Schalter andere : gruppe)
      if (andere != s) an[andere] = false;
  }
}

std::array<bool, SchalterAnzahl> SchalterRegeln(const Anzeige& an, bool profil) {
  std::array<bool, SchalterAnzahl> frei;
  frei.fill(true);
  auto setze = [&frei](Schalter s, bool wert) { frei[static_cast<size_t>(Nummer(s))] = wert; };
  using S = Schalter;
  for (S s : {S::XC, S::XE, S::XN, S::XD, S::Drehrichtungen}) setze(s, an[S::Grundriss]);
  setze(S::GammaVorgabe, an[S::Gamma]);
  setze(S::GammaAchse, an[S::Gamma]);
  setze(S::CaAchse, an[S::CaVerteilung]);
  for (S s : {S::Profilwiderstand, S::Gesamtwiderstand, S::Blasenwarnung}) setze(s, profil);
  // A profile or total drag toggle that is still pressed counts only while profile drags exist;
  // otherwise the axis would have no curve.
  setze(S::CwAchse, an[S::InduzierterWiderstand] || (profil && an[S::Profilwiderstand]) ||
                        (profil && an[S::Gesamtwiderstand]));
  setze(S::MueAchse, an[S::Nickmoment]);
  setze(S::AiAchse, an[S::InduzierterWinkel]);
  setze(S::ReAchse, an[S::ReVerteilung]);
  return frei;
}

}  // namespace skavio

/*
 * Works out which controls and switches of the main window are usable. BedienfreigabenBestimmen
 * starts with everything off, handles the switches, and then enables controls in groups: those
 * that need a calculation, those that need just a wing, and those that depend on the station or
 * flap field under the bar. The bar's situation is returned with the result, so the panel shows
 * the same data the rules used.
 */
#include "wing/Bedienfreigaben.h"

namespace skavio {

namespace {

void Schalterfreigaben(const Fluegelzustand& z, const Bedienlage& lage, Bedienfreigaben& f) {
  using S = Schalter;
  if (!z.fluegelVorhanden) return;  // all off
  f.schalter = SchalterRegeln(z.anzeige, z.profilwiderstaendeVorhanden);
  // the curves, the dialogs and the views need a calculation
  for (S s : {S::Grundriss, S::ReVerteilung, S::Gamma, S::CaVerteilung, S::InduzierterWiderstand,
              S::Nickmoment, S::InduzierterWinkel, S::OertlicheDruckpunkte, S::Stuetzstellen,
              S::ZirkulationsVorgabe, S::Profilschnitt, S::Ansicht3D})
    f.schalter[static_cast<size_t>(Nummer(s))] = lage.gerechnet;
  // Must stay last: these switches end up off whatever SchalterRegeln or the loop above gave them.
  for (int nr : {0, Nummer(S::Feinrechnung), 22, 23, 26}) f.schalter[static_cast<size_t>(nr)] = false;
}

}  // namespace

Bedienfreigaben BedienfreigabenBestimmen(const Fluegelzustand& z, const Bedienlage& lage) {
  using E = Bedienelement;
  Bedienfreigaben f;
  auto setze = [&f](E e, bool an) { f.element[static_cast<size_t>(e)] = an; };
  // the number of stations is chosen before a wing exists
  setze(E::Wirbelzahl, true);
  Schalterfreigaben(z, lage, f);
  // Without a wing the result has Wirbelzahl as its one enabled control, and balken keeps its
  // default values.
  if (!z.fluegelVorhanden) return f;

  const bool g = lage.gerechnet;
  for (E e :
       {E::FluegelSpeichern, E::ProfilKoordinaten, E::GrafikSpeichern, E::AusgabeStatik, E::Fluegelliste,
        E::ZirkulationsVorgabe, E::BalkenSchritte, E::Eingabemodus, E::Oberflaeche, E::KlappenfeldWahl,
        E::WiderstandAutomatisch, E::Auslegung, E::NichtRechnen, E::Fluegelwerkzeuge})
    setze(e, g);
  setze(E::WiderstandManuell, g && !lage.widerstandAutomatisch);
  setze(E::BerechneteWerte, g && !lage.nichtRechnen);

  for (E e : {E::Balkenposition, E::Spannweite, E::Masse, E::Flughoehe}) setze(e, true);
  // Entries 1 to 3 of SpannBedingungen are the ones that keep a sweep angle.
  setze(E::FlaecheErhalten, z.spannBedingung >= 1 && z.spannBedingung <= 3);

  f.balken = BalkenlageBestimmen(z, lage.pfeilBezug);
  const Balkenlage& b = f.balken;
  setze(E::Stationswerte, b.anStation);
  // The angle is missing when it does not apply, so its presence alone decides whether the field
  // can be used.
  setze(E::PfeilLinks, b.pfeilLinks.has_value());
  setze(E::PfeilRechts, b.pfeilRechts.has_value());
  setze(E::KnickSetzen, b.knickSetzbar);
  setze(E::KnickLoeschen, b.knickLoeschbar);
  setze(E::KlappenNummer, false);
  setze(E::Klappenwerte, b.klappe);
  setze(E::KlappeSetzen, !b.klappe);
  return f;
}

}  // namespace skavio

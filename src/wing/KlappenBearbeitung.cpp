// The flap field under the marker bar: set, delete, depths, group, deflection.
#include <cmath>

#include "basis/Eingabegrenzen.h"
#include "wing/Bearbeitung.h"
#include "wing/BearbeitungIntern.h"

namespace skavio {

using namespace bearbeitung;

namespace {

// Runs an edit of the flap under the bar; without a flap there is nothing to edit.
template <class Operation>
Folge Klappenbearbeitung(Fluegelzustand& z, Interaktion& ui, Operation&& op) {
  if (!HatKlappe(z, AktuellesKlappenfeld(z))) return Folge::Nichts;
  return Transaktion(z, ui, std::forward<Operation>(op));
}

// Whole-number input: the value cut toward zero; outside min..max the message and no change.
bool GanzerWert(Interaktion& ui, const std::string& text, int min, int max, int meldung, int& wert) {
  const float v = std::trunc(EingabeZahl(text));
  if (v < static_cast<float>(min) || v > static_cast<float>(max)) {
    ui.meldung(meldung);
    return false;
  }
  wert = static_cast<int>(v);
  return true;
}

// Field k joins group g and takes the deflection of the other flaps of that group (the last one
// in row order wins). Group 0 is no group: the field keeps its own deflection.
void GruppeZuordnen(Zelltabelle& kl, int k, int g) {
  const std::string gruppe = std::to_string(g);
  kl.setzeZelle(KL::Gruppe, k, gruppe);
  if (g == 0) return;
  for (int r = 1; r < kl.zeilenzahl(); ++r)
    if (r != k && kl.zelle(KL::Gruppe, r) == gruppe) kl.setzeZelle(KL::Beta, k, kl.zelle(KL::Beta, r));
}

Folge KlappenTiefe(Fluegelzustand& z, Interaktion& ui, const std::string& text, bool links) {
  return Klappenbearbeitung(z, ui, [&](Fluegelzustand& n) {
    int d = 0;
    if (!GanzerWert(ui, text, 0, 100, 8, d)) return Folge::Nichts;
    const auto felder = Klappenfelder(n);
    // the mirror field's ends are exchanged: its right end mirrors the current left end
    n.klappenliste.setzeZelle(links ? KL::TL : KL::TR, felder[0], std::to_string(d));
    if (felder.size() > 1) n.klappenliste.setzeZelle(links ? KL::TR : KL::TL, felder[1], std::to_string(d));
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

}  // namespace

Folge KlappeSetzen(Fluegelzustand& z, Interaktion& ui) {
  const int k = AktuellesKlappenfeld(z);
  if (k == 0 || HatKlappe(z, k)) return Folge::Nichts;
  return Transaktion(z, ui, [&](Fluegelzustand& n) {
    for (int j : Klappenfelder(n)) {
      const char* werte[] = {"25", "25", "0", "0"};
      const int spalten[] = {KL::TL, KL::TR, KL::Gruppe, KL::Beta};
      for (int c = 0; c < 4; ++c) n.klappenliste.setzeZelle(spalten[c], j, werte[c]);
    }
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

Folge KlappeLoeschen(Fluegelzustand& z, Interaktion& ui) {
  return Klappenbearbeitung(z, ui, [&](Fluegelzustand& n) {
    for (int j : Klappenfelder(n))
      for (int c : {KL::TL, KL::TR, KL::Gruppe, KL::Beta}) n.klappenliste.setzeZelle(c, j, "0");
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

Folge KlappenTiefeLinksSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return KlappenTiefe(z, ui, text, true);
}

Folge KlappenTiefeRechtsSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return KlappenTiefe(z, ui, text, false);
}

Folge KlappenGruppeSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return Klappenbearbeitung(z, ui, [&](Fluegelzustand& n) {
    int g = 0;
    if (!GanzerWert(ui, text, 0, 99, 16, g)) return Folge::Nichts;
    for (int j : Klappenfelder(n)) GruppeZuordnen(n.klappenliste, j, g);
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

Folge KlappenGruppeZuordnen(Fluegelzustand& z, int gruppe) {
  if (GruppenGrenze.pruefe(static_cast<float>(gruppe)) || !z.fluegelVorhanden) return Folge::Nichts;
  if (!HatKlappe(z, AktuellesKlappenfeld(z))) return Folge::Nichts;
  for (int j : Klappenfelder(z)) GruppeZuordnen(z.klappenliste, j, gruppe);
  z.gespeichert = false;
  return Folge::Rechnen;
}

Folge KlappenAusschlagSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return Klappenbearbeitung(z, ui, [&](Fluegelzustand& n) {
    const float beta = EingabeZahl(text);
    if (const int m = WinkelGrenze.pruefe(beta)) {
      ui.meldung(m);
      return Folge::Nichts;
    }
    Zelltabelle& kl = n.klappenliste;
    const int k = AktuellesKlappenfeld(n);
    const std::string gruppe = kl.zelle(KL::Gruppe, k);
    if (gruppe > "0") {  // a real group: all its flaps move together
      for (int r = 1; r < kl.zeilenzahl(); ++r)
        if (kl.zelle(KL::Gruppe, r) == gruppe) kl.setzeZelle(KL::Beta, r, GleitText(beta));
    } else {
      kl.setzeZelle(KL::Beta, k, GleitText(beta));
    }
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

}  // namespace skavio

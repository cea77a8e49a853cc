// Setting and deleting kink stations, changing the span.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "basis/Eingabegrenzen.h"
#include "wing/Bearbeitung.h"
#include "wing/BearbeitungIntern.h"
#include "wing/Knickfeld.h"
#include "wing/Standardprofil.h"

namespace skavio {

namespace bearbeitung {

bool KnickstelleEinfuegen(Zelltabelle& fl, Zelltabelle& kl, float Y) {
  // only strictly inside a field: not on a station, not beyond the tips
  const auto [L, R] = KnickfeldUm(fl.zeilenzahl() - 1, Y, [&](int r) { return fl.zahl(FL::Y, r); });
  if (L == R || !(fl.zahl(FL::Y, L) < Y && Y < fl.zahl(FL::Y, R))) return false;

  // Interpolation between the neighbours; the trailing edge is interpolated, not the chord.
  const float yL = fl.zahl(FL::Y, L), yR = fl.zahl(FL::Y, R);
  const float xL = fl.zahl(FL::X, L), xR = fl.zahl(FL::X, R);
  const float tL = fl.zahl(FL::Tiefe, L), tR = fl.zahl(FL::Tiefe, R);
  const float wL = fl.zahl(FL::Winkel, L), wR = fl.zahl(FL::Winkel, R);
  const float pL = fl.zahl(FL::Ruecklage, L), pR = fl.zahl(FL::Ruecklage, R);
  const float lambda = (Y - yL) / (yR - yL);
  const float x = xL + lambda * (xR - xL);
  const float e = (xL + tL) + lambda * ((xR + tR) - (xL + tL));
  const float t = e - x;
  const float w = wL + lambda * (wR - wL);
  const float p = pL + lambda * (pR - pL);

  // Hinge of the flap field being split, read before any row changes.
  const bool klappenfeld = L < kl.zeilenzahl();
  float dL = 0.0f, dR = 0.0f;
  if (klappenfeld) {
    dL = kl.zahl(KL::TL, L);
    dR = kl.zahl(KL::TR, L);
  }

  fl.zeileEinfuegen(R);  // the old right neighbour is now row R + 1
  fl.setzeZelle(FL::Y, R, GleitText(Y));
  fl.setzeZelle(FL::X, R, GleitText(x));
  fl.setzeZelle(FL::Z, R, "0");
  fl.setzeZelle(FL::Tiefe, R, GleitText(t));
  fl.setzeZelle(FL::Winkel, R, GleitText(w));
  fl.setzeZelle(FL::Ruecklage, R, GleitText(p));
  const std::string& profilL = fl.zelle(FL::Profil, L);
  const std::string& profilR = fl.zelle(FL::Profil, R + 1);
  if (profilL == profilR && profilR != "strak") {
    for (int c = FL::Profil; c < FL::Spalten; ++c) fl.setzeZelle(c, R, fl.zelle(c, R + 1));
  } else {
    fl.setzeZelle(FL::Profil, R, "strak");
    for (int c = FL::Alpha0; c < FL::Spalten; ++c) fl.setzeZelle(c, R, "");
  }

  if (!klappenfeld) return true;
  // Depth at the new station so that the hinge line stays straight.
  float d = 0.0f;
  if (dL > 0.0f || dR > 0.0f) {
    const float hL = xL + tL * (100.0f - dL) / 100.0f;
    const float hR = xR + tR * (100.0f - dR) / 100.0f;
    const float h = hL + lambda * (hR - hL);
    d = (x + t - h) / t * 100.0f;
  }
  const std::string altYR = kl.zelle(KL::YR, L);
  const std::string altTR = kl.zelle(KL::TR, L);
  kl.setzeZelle(KL::YR, L, GleitText(Y));
  kl.setzeZelle(KL::TR, L, GleitText(d));
  kl.zeileEinfuegen(L + 1);
  kl.setzeZelle(KL::YL, L + 1, GleitText(Y));
  kl.setzeZelle(KL::TL, L + 1, GleitText(d));
  kl.setzeZelle(KL::YR, L + 1, altYR);
  kl.setzeZelle(KL::TR, L + 1, altTR);
  kl.setzeZelle(KL::Gruppe, L + 1, kl.zelle(KL::Gruppe, L));
  kl.setzeZelle(KL::Beta, L + 1, kl.zelle(KL::Beta, L));
  Nummerieren(kl);
  return true;
}

}  // namespace bearbeitung

using namespace bearbeitung;

Folge KnickstelleSetzen(Fluegelzustand& z, Interaktion& ui) {
  if (!KnickstelleSetzbar(z)) return Folge::Nichts;
  return Transaktion(z, ui, [&](Fluegelzustand& n) {
    bool gesetzt = KnickstelleEinfuegen(n.fluegelliste, n.klappenliste, n.balkenPosition);
    if (n.symmetrisch)
      gesetzt = KnickstelleEinfuegen(n.fluegelliste, n.klappenliste, -n.balkenPosition) || gesetzt;
    if (gesetzt) n.gespeichert = false;
    StrakFuellen(n);
    return Folge::Rechnen;
  });
}

namespace {

// Removes the station at y = Y and merges the two flap fields beside it. bedingung: 0 keeps the
// flap settings of one field, 1 of the other, 2 clears them; on the mirrored side the roles of
// the left and right field are exchanged so that both halves stay mirror images.
void KnickstelleEntfernen(Zelltabelle& fl, Zelltabelle& kl, float Y, int bedingung, bool gespiegelt) {
  const int n = fl.zeilenzahl() - 1;
  const int s = ZeileMitY(fl, Y);
  if (s <= 1 || s >= n) return;  // tips are never removed
  fl.zeileLoeschen(s);
  const int links = s - 1, rechts = s;
  if (rechts >= kl.zeilenzahl()) return;
  kl.setzeZelle(KL::YR, links, kl.zelle(KL::YR, rechts));
  kl.setzeZelle(KL::TR, links, kl.zelle(KL::TR, rechts));
  const bool vonRechts = gespiegelt ? bedingung == 0 : bedingung == 1;
  if (bedingung == 2) {
    for (int c : {KL::TL, KL::TR, KL::Gruppe, KL::Beta}) kl.setzeZelle(c, links, "0");
  } else if (vonRechts) {
    kl.setzeZelle(KL::Gruppe, links, kl.zelle(KL::Gruppe, rechts));
    kl.setzeZelle(KL::Beta, links, kl.zelle(KL::Beta, rechts));
  }
  kl.zeileLoeschen(rechts);
  Nummerieren(kl);
}

}  // namespace

Folge KnickstelleLoeschen(Fluegelzustand& z, Interaktion& ui) {
  if (!KnickstelleLoeschbar(z)) return Folge::Nichts;
  return Transaktion(z, ui, [&](Fluegelzustand& n) {
    const float b = n.balkenPosition;
    const int bedingung = std::clamp(n.loeschBedingung, 0, 2);
    KnickstelleEntfernen(n.fluegelliste, n.klappenliste, b, bedingung, false);
    if (n.symmetrisch) KnickstelleEntfernen(n.fluegelliste, n.klappenliste, -b, bedingung, true);
    n.gespeichert = false;
    Zentrieren(n.fluegelliste);
    const float s = Halbspannweite(n);
    if (0.0f < b && b < s)
      SpringeKnickLinks(n);
    else if (-s < b && b < 0.0f)
      SpringeKnickRechts(n);
    return Folge::Rechnen;
  });
}

namespace {

// "Ansetzen / Abschneiden" with a longer span: new tips outside the old ones.
void Ansetzen(Zelltabelle& fl, Zelltabelle& kl, float a) {
  const int n = fl.zeilenzahl() - 1;
  const std::string spitzeRechts = fl.zelle(FL::Y, n), spitzeLinks = fl.zelle(FL::Y, 1);
  const std::string rechts = GleitText(a / 2.0f), links = GleitText(-(a / 2.0f));

  fl.zeileEinfuegen(n + 1);
  for (int c = 1; c < FL::Spalten; ++c) fl.setzeZelle(c, n + 1, fl.zelle(c, n));
  fl.setzeZelle(FL::Y, n + 1, rechts);
  fl.zeileEinfuegen(1);
  for (int c = 1; c < FL::Spalten; ++c) fl.setzeZelle(c, 1, fl.zelle(c, 2));
  fl.setzeZelle(FL::Y, 1, links);

  auto leeresFeld = [&kl](int zeile, const std::string& yl, const std::string& yr) {
    kl.zeileEinfuegen(zeile);
    const std::string werte[KL::Spalten] = {"", yl, "0", yr, "0", "0", "0"};
    for (int c = 0; c < KL::Spalten; ++c) kl.setzeZelle(c, zeile, werte[c]);
  };
  leeresFeld(kl.zeilenzahl(), spitzeRechts, rechts);
  leeresFeld(1, links, spitzeLinks);
  Nummerieren(kl);
}

// "Ansetzen / Abschneiden" with a shorter span: stations at the new tips, everything outside goes.
void Abschneiden(Fluegelzustand& z, float a) {
  Zelltabelle& fl = z.fluegelliste;
  Zelltabelle& kl = z.klappenliste;
  const float h = a / 2.0f;
  z.balkenPosition = h;
  KnickstelleEinfuegen(fl, kl, h);
  KnickstelleEinfuegen(fl, kl, -h);
  StrakFuellen(z);

  for (int i = fl.zeilenzahl() - 1; i >= 1; --i)
    if (std::fabs(fl.zahl(FL::Y, i)) > h) fl.zeileLoeschen(i);
  for (int k = kl.zeilenzahl() - 1; k >= 1; --k) {
    float yl = kl.zahl(KL::YL, k), yr = kl.zahl(KL::YR, k);
    if (yl < -h || yl > h || yr < -h || yr > h) kl.zeileLoeschen(k);
  }
  Nummerieren(kl);

  // The new tips carry the flat plate, with its coordinates, so that name and shape agree.
  const auto& platte = Standardprofil();
  for (int i : {1, fl.zeilenzahl() - 1}) {
    fl.setzeZelle(FL::Profil, i, StandardprofilName);
    fl.setzeZelle(FL::Alpha0, i, "0");
    fl.setzeZelle(FL::Cm0, i, "0");
    for (int k = 0; k < FL::Punkte; ++k) fl.setzeZelle(FL::ErsterPunkt + k, i, GleitText(platte[k].y));
  }
}

// The five scaling conditions: every y times k, x and t as the condition says.
void Skalieren(Fluegelzustand& z, float k) {
  Zelltabelle& fl = z.fluegelliste;
  Zelltabelle& kl = z.klappenliste;
  const int bedingung = z.spannBedingung;
  const bool flaeche = z.flaecheErhalten && bedingung >= 1 && bedingung <= 3;
  struct Zeile {
    float y, x, t;
  };
  std::vector<Zeile> alt;
  for (int i = 1; i < fl.zeilenzahl(); ++i)
    alt.push_back({fl.zahl(FL::Y, i), fl.zahl(FL::X, i), fl.zahl(FL::Tiefe, i)});
  std::vector<std::pair<float, float>> felder;
  for (int j = 1; j < kl.zeilenzahl(); ++j) felder.emplace_back(kl.zahl(KL::YL, j), kl.zahl(KL::YR, j));

  for (int i = 1; i < fl.zeilenzahl(); ++i) {
    const Zeile& r = alt[static_cast<size_t>(i - 1)];
    float x = r.x, t = r.t;
    const float tNeu = flaeche ? t / k : t;
    switch (bedingung) {
      case 1:
        x = x * k;
        t = tNeu;
        break;
      case 2:
        x = (x + t / 4.0f) * k - tNeu / 4.0f;
        t = tNeu;
        break;
      case 3:
        x = (x + t) * k - tNeu;
        t = tNeu;
        break;
      case 4:
        break;
      default:
        x = x * k;
        t = t * k;
        break;  // "Varia"
    }
    fl.setzeZelle(FL::Y, i, GleitText(r.y * k));
    if (bedingung != 4) {
      fl.setzeZelle(FL::X, i, GleitText(x));
      fl.setzeZelle(FL::Tiefe, i, GleitText(t));
    }
  }
  for (int j = 1; j < kl.zeilenzahl(); ++j) {
    kl.setzeZelle(KL::YL, j, GleitText(felder[static_cast<size_t>(j - 1)].first * k));
    kl.setzeZelle(KL::YR, j, GleitText(felder[static_cast<size_t>(j - 1)].second * k));
  }
}

}  // namespace

Folge SpannweiteAendern(Fluegelzustand& z, Interaktion& ui, const std::string& text) {
  return Transaktion(z, ui, [&](Fluegelzustand& n) {
    // the span's own range (0.01 .. 100 m) is named, also for numbers beyond the general input limit
    const float a = EingabeZahl(text, std::numeric_limits<float>::max());
    if (a > 100.0f) {
      ui.meldung(1);
    } else if (a < 0.01f) {
      ui.meldung(2);
    } else {
      const float b = 2.0f * Halbspannweite(n);
      if (n.spannBedingung == 0) {
        if (a > b)
          Ansetzen(n.fluegelliste, n.klappenliste, a);
        else if (a < b)
          Abschneiden(n, a);
      } else {
        Skalieren(n, a / b);
      }
      if (const int r = TiefeZuGross(n.fluegelliste)) {
        ui.hinweis(TiefeZuGrossText(n.fluegelliste.zahl(FL::Tiefe, r), Spannweite(n.fluegelliste)),
                   MeldungsArt::Warnung);
        return Folge::Nichts;
      }
    }
    n.vorigeBalkenPosition = z.balkenPosition;
    n.balkenPosition = 0.0f;
    Zentrieren(n.fluegelliste);
    n.gespeichert = false;
    return Folge::Rechnen;
  });
}

}  // namespace skavio

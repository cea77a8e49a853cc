#include "wing/Strak.h"

#include <array>
#include <string>

#include "basis/Zahltext.h"
#include "wing/Knickstellenprofil.h"

namespace skavio {

namespace {

bool IstStrak(const Zelltabelle& fl, int r) {
  return fl.zelle(FL::Profil, r) == "strak";
}

// Blends row i from its partners l and u; throws KonvertierungsFehler when a partner lacks numbers.
void Mische(Zelltabelle& fl, int i, int l, int u) {
  const float yi = fl.zahl(FL::Y, i), yl = fl.zahl(FL::Y, l), yu = fl.zahl(FL::Y, u);
  const float f = (yi - yl) / (yu - yl);
  std::array<std::string, FL::Punkte> werte;
  for (int k = 0; k < FL::Punkte; ++k) {
    const int c = FL::ErsterPunkt + k;
    const float vl = fl.zahl(c, l), vu = fl.zahl(c, u);
    werte[static_cast<size_t>(k)] = KommaText(vl + (vu - vl) * f);
  }
  for (int k = 0; k < FL::Punkte; ++k) fl.setzeZelle(FL::ErsterPunkt + k, i, werte[static_cast<size_t>(k)]);
  // zero-lift angle and moment of the blended section from its own contour
  const TAirfoil profil = KnickstellenProfil(fl, i);
  fl.setzeZelle(FL::Alpha0, i, KommaText(static_cast<float>(profil.Characteristic(Kennwert::Alfa0))));
  fl.setzeZelle(FL::Cm0, i, KommaText(static_cast<float>(profil.Characteristic(Kennwert::Cm025))));
}

}  // namespace

void StrakAnKnickstellen(Fluegelzustand& z) {
  Zelltabelle& fl = z.fluegelliste;
  const int n = fl.zeilenzahl() - 1;
  for (int i = 1; i <= n; ++i) {
    if (!IstStrak(fl, i)) continue;
    int l = i - 1;
    while (l > 1 && IstStrak(fl, l)) --l;
    int u = i + 1;
    while (u < n && IstStrak(fl, u)) ++u;
    if (l < 1 || u > n) continue;  // a tip marked "strak" has no partner on one side
    try {
      Mische(fl, i, l, u);
    } catch (const KonvertierungsFehler&) {
      // partners without coordinates (old wing file, airfoil file missing): row stays as it is
    }
  }
}

}  // namespace skavio

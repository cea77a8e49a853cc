// Wings for the analysis tests, written into the tables as the editing operations would.
#pragma once

#include <string>
#include <vector>

#include "basis/Zahltext.h"
#include "wing/NeuerFluegel.h"
#include "wing/Standardprofil.h"

namespace skavio::test {

struct Knick {
  float y, x, t, winkel = 0;
  std::string profil = StandardprofilName;
  float alpha0 = 0, cm0 = 0;
};

struct Klappe {
  float tL = 0, tR = 0, beta = 0;
};

// Kink rows from left to right; flap field k between rows k and k+1 (none given: no flaps).
inline Fluegelzustand BaueFluegel(const std::vector<Knick>& knicke, const std::vector<Klappe>& klappen = {}) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  const int n = static_cast<int>(knicke.size());
  z.fluegelliste.setzeZeilenzahl(n + 1);
  z.klappenliste.setzeZeilenzahl(n);
  const auto& p = Standardprofil();
  for (int r = 1; r <= n; ++r) {
    const Knick& k = knicke[static_cast<size_t>(r - 1)];
    auto& fl = z.fluegelliste;
    fl.setzeZelle(FL::Y, r, GleitText(k.y));
    fl.setzeZelle(FL::X, r, GleitText(k.x));
    fl.setzeZelle(FL::Z, r, "0");
    fl.setzeZelle(FL::Tiefe, r, GleitText(k.t));
    fl.setzeZelle(FL::Winkel, r, GleitText(k.winkel));
    fl.setzeZelle(FL::Ruecklage, r, "75");
    fl.setzeZelle(FL::Profil, r, k.profil);
    fl.setzeZelle(FL::Alpha0, r, GleitText(k.alpha0));
    fl.setzeZelle(FL::Cm0, r, GleitText(k.cm0));
    for (int c = 0; c < FL::Punkte; ++c) fl.setzeZelle(FL::ErsterPunkt + c, r, GleitText(p[c].y));
  }
  for (int r = 1; r < n; ++r) {
    Klappe k = r - 1 < static_cast<int>(klappen.size()) ? klappen[static_cast<size_t>(r - 1)] : Klappe{};
    auto& kl = z.klappenliste;
    kl.setzeZelle(KL::Nr, r, std::to_string(r));
    kl.setzeZelle(KL::YL, r, GleitText(knicke[static_cast<size_t>(r - 1)].y));
    kl.setzeZelle(KL::TL, r, GleitText(k.tL));
    kl.setzeZelle(KL::YR, r, GleitText(knicke[static_cast<size_t>(r)].y));
    kl.setzeZelle(KL::TR, r, GleitText(k.tR));
    kl.setzeZelle(KL::Gruppe, r, "0");
    kl.setzeZelle(KL::Beta, r, GleitText(k.beta));
  }
  return z;
}

// A swept, tapered, twisted flying wing with reflexed flaps on the outer panels: positive
// zero-lift moment, so it trims at positive lift with the cg ahead of the neutral point.
inline Fluegelzustand Nurfluegel() {
  return BaueFluegel(
      {
          {-1.2f, 0.45f, 0.14f, -4.0f, "naca0012.dat", 0.0f, 0.0f},
          {-0.5f, 0.18f, 0.24f, -1.0f, "strak"},
          {0.0f, 0.0f, 0.30f, 0.0f, "naca2412.dat", -2.0f, -0.05f},
          {0.5f, 0.18f, 0.24f, -1.0f, "strak"},
          {1.2f, 0.45f, 0.14f, -4.0f, "naca0012.dat", 0.0f, 0.0f},
      },
      {{20, 25, -3}, {}, {}, {25, 20, -3}});
}

}  // namespace skavio::test

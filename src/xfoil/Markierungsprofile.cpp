#include "xfoil/Markierungsprofile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "analysis/WertAnStelle.h"
#include "basis/Textdatei.h"
#include "basis/Winkel.h"
#include "basis/Zahltext.h"
#include "wing/Fluegeldatei.h"
#include "wing/Knickfeld.h"

namespace skavio {

namespace {

struct Punkt {
  float x = 0, y = 0;
};

// One line "x y" of an airfoil file; false when it is not two numbers.
bool LiesPunkt(const std::string& zeile, Punkt& p) {
  const size_t a = zeile.find_first_not_of(" \t");
  if (a == std::string::npos) return false;
  const size_t b = zeile.find_first_of(" \t", a);
  if (b == std::string::npos) return false;
  try {
    p.x = KommaZahl(zeile.substr(a, b - a));
    p.y = KommaZahl(zeile.substr(b));
  } catch (const KonvertierungsFehler&) {
    return false;
  }
  return true;
}

bool Leer(const std::string& zeile) {
  return zeile.find_first_not_of(" \t\r") == std::string::npos;
}

float CatmullRom(float p0, float p1, float p2, float p3, float u) {
  const float A = 3 * p1 - p0 - 3 * p2 + p3, B = 2 * p0 - 5 * p1 + 4 * p2 - p3, C = p2 - p0, D = 2 * p1;
  return (((A * u + B) * u + C) * u + D) / 2.0f;
}

float Linear(float a, float b, float f) {
  return a + (b - a) * f;
}

}  // namespace

const XFoilProfil& XFoilStationen() {
  static const XFoilProfil x = [] {
    XFoilProfil s{};
    const float pi = std::numbers::pi_v<float>;
    for (int k = 0; k < XFoilPunkte; ++k) s[k] = (1.0f + std::cos(static_cast<float>(k) * pi / 31.0f)) / 2.0f;
    return s;
  }();
  return x;
}

bool ProfilAufStationen(const std::vector<std::string>& zeilen, XFoilProfil& y, Interaktion& ui) {
  // points P_0..P_m+1 with the end points doubled for the curve ends
  std::vector<Punkt> p(1);
  for (size_t i = 1; i < zeilen.size() && p.size() <= 1000; ++i) {
    if (Leer(zeilen[i])) continue;
    Punkt q;
    if (!LiesPunkt(zeilen[i], q)) {
      ui.meldung(17);
      return false;
    }
    p.push_back(q);
  }
  const int m = static_cast<int>(p.size()) - 1;
  if (m < 2) {
    ui.meldung(17);
    return false;
  }
  p[0] = p[1];
  p.push_back(p[static_cast<size_t>(m)]);

  const XFoilProfil& xs = XFoilStationen();
  int j = 1;
  for (int k = 0; k < XFoilPunkte; ++k) {
    const float xt = xs[k];
    auto dient = [&](int s) {
      const float a = p[s].x, b = p[s + 1].x;
      return (a >= xt && xt > b) || (a <= xt && xt < b);
    };
    int s = j;
    while (s < m && !dient(s)) ++s;
    float u = 0.0f;
    if (s < m) {
      j = s;
      u = (p[j].x - xt) / (p[j].x - p[j + 1].x);
    } else {
      // No segment reaches the target: the nose of a file without a point at x = 0 (often two
      // points at the same small x), or the trailing edge itself. Take the nearest segment, a
      // vertical one first, and stay on it.
      float besteWeite = std::numeric_limits<float>::infinity();
      for (int t = j; t < m; ++t) {
        const float lo = std::min(p[t].x, p[t + 1].x), hi = std::max(p[t].x, p[t + 1].x);
        float weite = xt < lo ? lo - xt : (xt > hi ? xt - hi : 0.0f);
        if (p[t].x == p[t + 1].x) weite = std::nextafter(weite, -1.0f);
        if (weite < besteWeite) besteWeite = weite, s = t;
      }
      j = s;
      u = p[j].x == p[j + 1].x ? 0.5f : std::clamp((p[j].x - xt) / (p[j].x - p[j + 1].x), 0.0f, 1.0f);
    }
    y[k] = CatmullRom(p[j - 1].y, p[j].y, p[j + 1].y, p[j + 2].y, u);
  }
  return true;
}

Profilwahl Profilzeilen(const Zelltabelle& fl, float yM) {
  Profilwahl w;
  yM = AufVierStellen(yM);
  for (int j = 1; j < fl.zeilenzahl(); ++j) {
    float y = 0;
    if (fl.zelle(FL::Profil, j) == "strak" || !fl.lies(FL::Y, j, y)) continue;
    y = AufVierStellen(y);
    if (y == yM) {
      w.exakt = j;
      return w;
    }
    if (y < yM) {
      w.links = j;
    } else {
      w.rechts = j;  // rows run from the left tip: the first one beyond yM is the nearest
      break;
    }
  }
  // a tip row with a blended airfoil: the nearest real airfoil stands for the section
  if (w.links == 0 || w.rechts == 0) {
    w.exakt = w.links + w.rechts;
    w.links = w.rechts = 0;
  }
  return w;
}

std::vector<std::string> MarkierungsprofilZeilen(int nummer, float yM, const XFoilProfil& y) {
  std::vector<std::string> z;
  z.reserve(XFoilPunkte + 1);
  z.push_back(MitPunkt("Markierungsprofil M" + std::to_string(nummer) + "  y= " + GleitText(yM) + " m"));
  const XFoilProfil& x = XFoilStationen();
  for (int k = 0; k < XFoilPunkte; ++k) z.push_back(MitPunkt(GleitText(x[k]) + " " + GleitText(y[k])));
  return z;
}

std::optional<std::vector<Dateizeilen>> ErzeugeMarkierungsprofile(const Zelltabelle& fl,
                                                                  const std::filesystem::path& verzeichnis,
                                                                  const Markierungsliste& liste,
                                                                  Interaktion& ui) {
  const int n = static_cast<int>(liste.size());
  ui.fortschritt("Die Profildateien an den markierten \rStellen werden erzeugt !", 0, n);
  std::map<int, XFoilProfil> geladen;  // each airfoil of a row is read once
  auto profilDerZeile = [&](int zeile) -> const XFoilProfil* {
    if (auto it = geladen.find(zeile); it != geladen.end()) return &it->second;
    const auto pfad = ProfilPfad(verzeichnis, fl.zelle(FL::Profil, zeile));
    std::vector<std::string> zeilen;
    try {
      if (!pfad || !std::filesystem::is_regular_file(*pfad)) throw DateiFehler("fehlt");
      zeilen = LeseZeilen(*pfad);
    } catch (const DateiFehler&) {
      ui.meldung(25);
      return nullptr;
    }
    XFoilProfil y{};
    if (!ProfilAufStationen(zeilen, y, ui)) return nullptr;
    return &geladen.emplace(zeile, y).first->second;
  };

  std::vector<Dateizeilen> dateien;
  for (int i = 1; i <= n; ++i) {
    ui.fortschritt("Die Profildateien an den markierten \rStellen werden erzeugt !", i, n);
    const float yM = AufVierStellen(liste[static_cast<size_t>(i - 1)]);
    const Profilwahl w = Profilzeilen(fl, yM);
    XFoilProfil y{};
    if (w.exakt > 0) {
      const XFoilProfil* p = profilDerZeile(w.exakt);
      if (!p) return std::nullopt;
      y = *p;
    } else if (w.links > 0) {
      const XFoilProfil* l = profilDerZeile(w.links);
      const XFoilProfil* r = l ? profilDerZeile(w.rechts) : nullptr;
      if (!l || !r) return std::nullopt;
      const float yl = AufVierStellen(fl.zahl(FL::Y, w.links)), yr = AufVierStellen(fl.zahl(FL::Y, w.rechts));
      for (int k = 0; k < XFoilPunkte; ++k) y[k] = ((*l)[k] - (*r)[k]) * (yM - yr) / (yl - yr) + (*r)[k];
    } else {
      ui.meldung(25);  // no kink station has an airfoil of its own
      return std::nullopt;
    }
    dateien.push_back(MarkierungsprofilZeilen(i, yM, y));
  }
  return dateien;
}

Ausgangswerte SichereAusgangswerte(const Fluegelergebnis& e) {
  Ausgangswerte a;
  a.v_einsatz = e.v_einsatz;
  a.anstellwinkel = e.anstellwinkel;
  a.ai = e.ai;
  a.Wirbelzahl = e.Wirbelzahl;
  a.halbspannweite = e.halbspannweite;
  return a;
}

namespace {

// Chord and twist: linear in y between the kink stations around yM (every kink, blended or not).
void Planform(const Zelltabelle& fl, float yM, Markierungsdaten& d) {
  const int n = fl.zeilenzahl() - 1;
  if (n < 1) return;
  const auto [a, b] = KnickfeldUm(n, yM, [&](int r) { return fl.zahl(FL::Y, r); });
  const float ya = fl.zahl(FL::Y, a), yb = fl.zahl(FL::Y, b);
  const float f = yb != ya ? std::clamp((yM - ya) / (yb - ya), 0.0f, 1.0f) : 0.0f;
  d.tiefe = Linear(fl.zahl(FL::Tiefe, a), fl.zahl(FL::Tiefe, b), f);
  d.verwindung = Linear(fl.zahl(FL::Winkel, a), fl.zahl(FL::Winkel, b), f);
}

// On a field boundary the field towards the root wins on both halves, so mirror markers of a
// symmetric wing get mirror flaps: on the right half (and at the centre) the first field that holds
// yM, on the left half the last one.
void Klappe(const Zelltabelle& kl, float yM, Markierungsdaten& d) {
  const int m = kl.zeilenzahl() - 1;
  for (int k = 1; k <= m; ++k) {
    const int r = yM < 0.0f ? m + 1 - k : k;
    const float yL = AufVierStellen(kl.zahl(KL::YL, r)), yR = AufVierStellen(kl.zahl(KL::YR, r));
    if (!(yL <= yM && yM <= yR)) continue;
    const float tL = kl.zahl(KL::TL, r), tR = kl.zahl(KL::TR, r);
    d.klappenTiefe = yR != yL ? tL + (tR - tL) * (yM - yL) / (yR - yL) : tL;
    d.beta = kl.zahl(KL::Beta, r);
    break;
  }
  const float t = d.klappenTiefe, b = d.beta / GradProRad;
  d.delta = std::atan(t * std::sin(b) / (t * std::cos(b) + (100.0f - t))) * GradProRad;
}

}  // namespace

std::vector<Markierungsdaten> BerechneMarkierungsdaten(const Fluegelzustand& z, const Markierungsliste& liste,
                                                       const Ausgangswerte& a) {
  std::vector<Markierungsdaten> daten;
  for (float v : liste) {
    Markierungsdaten d;
    d.y = AufVierStellen(v);
    Planform(z.fluegelliste, d.y, d);
    d.re = std::nearbyint(a.v_einsatz * d.tiefe * 70000.0f);
    Klappe(z.klappenliste, d.y, d);
    d.ai = WertAnStelle(d.y, a.ai, a.Wirbelzahl, a.halbspannweite);
    d.alphaM = a.anstellwinkel + d.verwindung + d.delta - d.ai * GradProRad;
    daten.push_back(d);
  }
  return daten;
}

}  // namespace skavio

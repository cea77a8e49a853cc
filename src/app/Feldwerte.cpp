#include "app/Feldwerte.h"

#include <cmath>
#include <numbers>

#include "basis/Zahltext.h"

namespace skavio::app {

std::optional<float> ZellWert(const Zelltabelle& t, int spalte, int zeile) {
  try {
    return t.zahl(spalte, zeile);
  } catch (const KonvertierungsFehler&) {
    return std::nullopt;
  }
}

int BalkenZeile(const Zelltabelle& fl, float y) {
  const int letzte = fl.zeilenzahl() - 1;
  for (int i = 1; i < letzte; ++i) {
    auto yi = ZellWert(fl, FL::Y, i);
    if (yi && *yi == y) return i;
  }
  return letzte;
}

bool AnKnickstelle(const Zelltabelle& fl, int zeile, float y) {
  auto yi = ZellWert(fl, FL::Y, zeile);
  return yi && *yi == y;
}

namespace {

constexpr float GradProRad = static_cast<float>(180.0 / std::numbers::pi);

// Reference point x + f*t of row i.
std::optional<float> Bezugspunkt(const Zelltabelle& fl, int i, float f) {
  auto x = ZellWert(fl, FL::X, i);
  auto t = ZellWert(fl, FL::Tiefe, i);
  if (!x || !t) return std::nullopt;
  return f * *t + *x;
}

std::optional<float> Pfeil(const Zelltabelle& fl, int i, int nachbar, float f) {
  if (i < 1 || nachbar < 1 || i >= fl.zeilenzahl() || nachbar >= fl.zeilenzahl()) return std::nullopt;
  auto ri = Bezugspunkt(fl, i, f);
  auto rn = Bezugspunkt(fl, nachbar, f);
  auto yi = ZellWert(fl, FL::Y, i);
  auto yn = ZellWert(fl, FL::Y, nachbar);
  if (!ri || !rn || !yi || !yn) return std::nullopt;
  float winkel = 0.0f;
  if (nachbar > i)
    winkel = std::atan((*rn - *ri) / (*yn - *yi)) * GradProRad;
  else
    winkel = std::atan((*ri - *rn) / (*yn - *yi)) * GradProRad;
  return RundeAufStellen(winkel, 1);
}

}  // namespace

std::optional<float> PfeilwinkelRechts(const Zelltabelle& fl, int i, float f) {
  return Pfeil(fl, i, i + 1, f);
}
std::optional<float> PfeilwinkelLinks(const Zelltabelle& fl, int i, float f) {
  return Pfeil(fl, i, i - 1, f);
}

int KlappenZeile(const Zelltabelle& kl, float y) {
  for (int k = 1; k < kl.zeilenzahl(); ++k) {
    auto yl = ZellWert(kl, KL::YL, k);
    auto yr = ZellWert(kl, KL::YR, k);
    if (yl && yr && *yl < y && y < *yr) return k;
  }
  return 0;
}

bool HatKlappe(const Zelltabelle& kl, int k) {
  auto tl = ZellWert(kl, KL::TL, k);
  auto tr = ZellWert(kl, KL::TR, k);
  return (tl && *tl > 0.0f) || (tr && *tr > 0.0f);
}

void SpannweiteAusTabelle(Fluegelzustand& z) {
  const int letzte = z.fluegelliste.zeilenzahl() - 1;
  if (letzte < 1) return;
  if (auto s = ZellWert(z.fluegelliste, FL::Y, letzte)) {
    z.halbspannweite = *s;
    z.spannweite = 2.0f * *s;
  }
}

float WertAnStelle(float y, const Stationswerte& werte, int N, float halbspannweite) {
  if (N < 1 || N + 1 >= MaxStationen || halbspannweite == 0.0f) return 0.0f;
  const float eta = y / halbspannweite;
  const float pi = std::numbers::pi_v<float>;
  auto etaK = [&](int k) { return std::cos(static_cast<float>(k) * pi / static_cast<float>(N + 1)); };
  int k = 0;
  if (eta >= 1.0f)
    k = 0;
  else if (eta <= -1.0f)
    k = N;
  else {
    float grad = std::asin(eta) * GradProRad;
    k = (N + 1) / 2 - static_cast<int>(std::nearbyint(grad / (180.0f / static_cast<float>(N + 1)) + 0.5f));
    if (k < 0) k = 0;
    if (k > N) k = N;
  }
  if (k == 0) {
    // from 0 at the right tip to the first station
    float e1 = etaK(1);
    return werte[1] * (1.0f - eta) / (1.0f - e1);
  }
  float ek = etaK(k), ek1 = etaK(k + 1);
  return werte[k] + (eta - ek) * (werte[k + 1] - werte[k]) / (ek1 - ek);
}

float ReAnBalken(const Zelltabelle& fl, float balken, float v) {
  for (int i = 1; i + 1 < fl.zeilenzahl(); ++i) {
    auto y0 = ZellWert(fl, FL::Y, i), y1 = ZellWert(fl, FL::Y, i + 1);
    auto x0 = ZellWert(fl, FL::X, i), x1 = ZellWert(fl, FL::X, i + 1);
    auto t0 = ZellWert(fl, FL::Tiefe, i), t1 = ZellWert(fl, FL::Tiefe, i + 1);
    if (!y0 || !y1 || !x0 || !x1 || !t0 || !t1) continue;
    if (!(*y0 <= balken && balken <= *y1) || *y1 == *y0) continue;
    float l = (balken - *y0) / (*y1 - *y0);
    float nase = *x0 + l * (*x1 - *x0);
    float ende = (*x0 + *t0) + l * ((*x1 + *t1) - (*x0 + *t0));
    return std::nearbyint(v * (ende - nase) * 70000.0f);
  }
  return 0.0f;
}

std::string Wertzeile(const Fluegelzustand& z, const Fluegelergebnis& e) {
  if (!e.berechnet) return {};
  const auto& a = z.anzeige;
  const int N = e.Wirbelzahl;
  const float y = z.balkenPosition;
  auto wert = [&](const Stationswerte& w) { return WertAnStelle(y, w, N, e.halbspannweite); };

  std::string s;
  if (a[6]) s += "Re=" + GleitText(std::fabs(ReAnBalken(z.fluegelliste, y, e.v_einsatz)));
  if (a[7]) s += " /Gamma=" + KommaText(wert(e.gamma));
  if (a[11]) s += " /ca=" + KommaText(wert(e.ca));
  if (a[12]) s += " /cwi=" + KommaText(wert(e.cwi));
  // profile and total drag only while they belong to the current state
  if (a[15] && z.profilwiderstaendeVorhanden) s += " /cwp=" + KommaText(wert(e.cwp));
  if (a[16] && z.profilwiderstaendeVorhanden) s += " /cwg=" + KommaText(wert(e.cwg));
  if (a[13]) s += " /Mü=" + KommaText(wert(e.mue));
  if (a[14]) s += " /ai=" + KommaText(wert(e.ai) * 57.3f) + " Grad";
  if (a[17]) s += " /xd=" + KommaText(wert(e.xd)) + " m";
  if (e.XD > e.XN) s += "   //Instabiler Flug";
  return s;
}

}  // namespace skavio::app

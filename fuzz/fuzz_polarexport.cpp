// Polar export: whatever the analysis leaves in the result store, the polar files in XFoil's layout
// read back with the XFoil polar reader to the same points (to the printed decimals), and every
// number of the CSV table reads back as the value it stands for.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Fuzzhilfe.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "eppler/Polarexport.h"
#include "xfoil/XFoilBefehle.h"

using namespace skavio;

namespace {

struct Leser {
  const uint8_t* p;
  size_t rest;
  uint8_t byte() {
    if (rest == 0) return 0;
    --rest;
    return *p++;
  }
  float zahl() {  // raw single-precision bits
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | byte();
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
  }
  float bereich(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(byte()) / 255.0f; }
  // mostly values an analysis gives, sometimes any bit pattern
  float wert(float lo, float hi) { return byte() < 32 ? zahl() : bereich(lo, hi); }
};

bool Vollstaendig(const polartype& p, int i, int j) {
  for (float v : {p.winkel[j], p.ca[i][j], p.cw[i][j], p.cm[i][j], p.UT[i][j], p.LT[i][j]})
    if (!std::isfinite(v)) return false;
  return true;
}

// The value printed with `stellen` decimals reads back within half a unit of the last decimal.
bool Gedruckt(float gelesen, float wert, int stellen) {
  const double grenze = 0.5 * std::pow(10.0, -stellen) * (1.0 + 1e-6) + 1e-6 * std::fabs(wert);
  return std::fabs(static_cast<double>(gelesen) - wert) <= grenze;
}

std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> f(1);
  for (char c : zeile) {
    if (c == ';')
      f.emplace_back();
    else
      f.back() += c;
  }
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const auto praefix = fuzz::Arbeitsdatei("polare").string();
  static auto speicher = std::make_unique<polartype>();
  polartype& p = *speicher;  // cleared by hand: the velocity table alone is a quarter megabyte
  p.name.clear();
  p.re = {};
  p.winkel = {};
  for (polartype::Tabelle* t : {&p.ca, &p.cw, &p.cm, &p.UT, &p.LT}) *t = {};
  p.blaseOben = {};
  p.blaseUnten = {};
  p.abriss = {};
  Leser l{daten, groesse};

  for (int n = l.byte() % 40; n > 0; --n) {  // the airfoil's name: one line of its file
    const char c = static_cast<char>(l.byte());
    p.name += (c == '\r' || c == '\n') ? ' ' : c;
  }
  // Reynolds numbers and angles as the checked settings allow them
  p.reAnzahl = 1 + l.byte() % polare::MaxRe;
  for (int i = 0; i < p.reAnzahl; ++i) p.re[i] = std::pow(10.0f, l.bereich(3.0f, 9.0f));
  // a few angles keep the runs quick; now and then the full store
  const uint8_t winkel = l.byte();
  p.winkelAnzahl = winkel == 255 ? polare::MaxWinkel : 1 + winkel % 24;
  for (int j = 0; j < p.winkelAnzahl; ++j) p.winkel[j] = l.wert(-98.0f, 89.0f);
  for (int i = 0; i < p.reAnzahl; ++i)
    for (int j = 0; j < p.winkelAnzahl && l.rest > 0; ++j) {
      p.ca[i][j] = l.wert(-3.0f, 3.0f);
      p.cw[i][j] = l.wert(0.0f, 0.5f);
      p.cm[i][j] = l.wert(-0.5f, 0.5f);
      p.UT[i][j] = l.wert(0.0f, 1.0f);
      p.LT[i][j] = l.wert(0.0f, 1.0f);
      p.blaseOben[i][j] = l.byte() & 1;
      p.blaseUnten[i][j] = l.byte() & 1;
      p.abriss[i][j] = l.byte() & 1;
    }
  const Oberflaeche oberflaeche = Oberflaechenarten[static_cast<size_t>(l.byte() % 4)].art;

  // the polar files, each read back as the XFoil coupling reads its own
  const auto dateien = XfoilPolarenSpeichern(p, oberflaeche, praefix);
  FUZZ_PRUEFE(static_cast<int>(dateien.size()) == p.reAnzahl);
  for (int i = 0; i < p.reAnzahl; ++i) {
    std::vector<XFoilPolarpunkt> polare;
    FUZZ_PRUEFE(LiesPolare(LeseZeilen(dateien[i]), polare));
    std::error_code ec;
    std::filesystem::remove(dateien[i], ec);
    size_t k = 0;
    for (int j = 0; j < p.winkelAnzahl; ++j) {
      if (!Vollstaendig(p, i, j) || p.abriss[i][j]) continue;  // a stalled point is left out
      FUZZ_PRUEFE(k < polare.size());
      const XFoilPolarpunkt& q = polare[k++];
      FUZZ_PRUEFE(Gedruckt(q.alpha, p.winkel[j], 3));
      FUZZ_PRUEFE(Gedruckt(q.ca, p.ca[i][j], 4));
      FUZZ_PRUEFE(Gedruckt(q.cw, p.cw[i][j], 5));
      FUZZ_PRUEFE(Gedruckt(q.cm, p.cm[i][j], 4));
    }
    FUZZ_PRUEFE(k == polare.size());
  }

  // the table: one row per complete point, every number as it is stored
  const auto zeilen = PolarCsvZeilen(p);
  size_t zeile = 1;
  for (int i = 0; i < p.reAnzahl; ++i)
    for (int j = 0; j < p.winkelAnzahl; ++j) {
      if (!Vollstaendig(p, i, j)) continue;
      FUZZ_PRUEFE(zeile < zeilen.size());
      const auto f = Felder(zeilen[zeile++]);
      FUZZ_PRUEFE(f.size() == 10);
      const float erwartet[7] = {std::trunc(p.re[i]), p.winkel[j],       p.ca[i][j],       p.cw[i][j],
                                 p.cm[i][j],          1.0f - p.UT[i][j], 1.0f - p.LT[i][j]};
      for (int s = 0; s < 7; ++s) FUZZ_PRUEFE(KommaZahl(f[s]) == erwartet[s]);
      FUZZ_PRUEFE(GanzZahl(f[7]) == p.blaseOben[i][j] && GanzZahl(f[8]) == p.blaseUnten[i][j]);
      FUZZ_PRUEFE(GanzZahl(f[9]) == p.abriss[i][j]);  // kept in the table, marked
    }
  FUZZ_PRUEFE(zeile == zeilen.size());
  return 0;
}

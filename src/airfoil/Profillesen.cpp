// Reading airfoil coordinate files in the two forms of the public collections:
//   Selig:    name line, then the contour from the trailing edge over the upper surface to the
//             nose and back over the lower surface, one "x y" per line;
//   Lednicer: name line, a line with the point counts of the upper and lower surface, then the
//             upper surface from the nose to the trailing edge and the lower surface likewise.
// Blank lines and comment lines (first character "#") are skipped everywhere. A contour that runs
// the other way round (lower surface first) is turned, so every airfoil comes out in Selig order.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "airfoil/Airfoils.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

// A finite number in the form the standard text reader takes: optional sign, digits with a
// decimal point, optional exponent. Anything else (comma, letters, "nan", "inf") is refused.
bool LiesZahl(std::string_view text, double& wert) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const char* ende = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), ende, wert, std::chars_format::general);
  if (ec != std::errc() || ptr != ende) return false;
  return std::isfinite(wert);  // from_chars also takes "inf" and "nan"
}

bool IstTrenner(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Splits a line at blanks and tabs into at most `max` tokens.
std::vector<std::string_view> Woerter(std::string_view zeile, size_t max) {
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < zeile.size() && w.size() < max) {
    while (i < zeile.size() && IstTrenner(zeile[i])) ++i;
    size_t a = i;
    while (i < zeile.size() && !IstTrenner(zeile[i])) ++i;
    if (i > a) w.push_back(zeile.substr(a, i - a));
  }
  return w;
}

// Blank lines and comment lines carry nothing.
bool IstLeerOderKommentar(std::string_view zeile) {
  size_t i = 0;
  while (i < zeile.size() && IstTrenner(zeile[i])) ++i;
  return i == zeile.size() || zeile[i] == '#';
}

struct Datenzeile {
  int nummer;  // 1-based line number in the file
  TCoord p;
};

// The point-count line of the Lednicer form: two whole numbers of at least 2, which no point of
// an airfoil on a chord of about 1 can be.
bool SiehtAusWiePunktzahlen(const TCoord& p) {
  auto ganz = [](double v) { return v >= 2 && v <= TAirfoil::MaxDateiPunkte && v == std::floor(v); };
  return ganz(p.X) && ganz(p.Y);
}

// Lednicer blocks run from the nose to the trailing edge; a block written the other way is turned.
std::vector<TCoord> VonDerNase(std::vector<Datenzeile>::const_iterator a,
                               std::vector<Datenzeile>::const_iterator b) {
  std::vector<TCoord> block;
  for (auto i = a; i != b; ++i) block.push_back(i->p);
  if (block.size() > 1 && block.front().X > block.back().X) std::reverse(block.begin(), block.end());
  return block;
}

// Twice the signed area of the closed contour: positive for Selig order (upper surface first).
double DoppelteFlaeche(const std::vector<TCoord>& k) {
  double a = 0.0;
  for (size_t i = 0; i < k.size(); ++i) {
    const TCoord& p = k[i];
    const TCoord& q = k[(i + 1) % k.size()];
    a += p.X * q.Y - q.X * p.Y;
  }
  return a;
}

}  // namespace

bool TAirfoil::LoadFromDat(const fs::path& datei) {
  std::error_code ec;
  if (!fs::exists(datei, ec)) return false;
  const std::string name = "\"" + datei.string() + "\"";
  // a coordinate file of MaxDateiPunkte lines is far below this
  constexpr std::uintmax_t GroessteProfildatei = 1024 * 1024;
  const std::vector<std::string> zeilen = LeseZeilen(datei, GroessteProfildatei);
  auto zuViele = [&] {
    return ProfilFormatFehler(
        "Die Profildatei " + name + " enthält mehr als " + std::to_string(MaxDateiPunkte) + " Koordinaten.",
        0);
  };

  // The name is the first line with something in it, whatever it looks like ("2412" too).
  size_t z = 0;
  while (z < zeilen.size() && IstLeerOderKommentar(zeilen[z])) ++z;
  if (z == zeilen.size())
    throw ProfilFormatFehler("Die Profildatei " + name + " enthält keine Koordinaten.", 0);
  const size_t namenszeile = z;

  std::vector<Datenzeile> daten;
  for (++z; z < zeilen.size(); ++z) {
    const std::string& zeile = zeilen[z];
    if (IstLeerOderKommentar(zeile)) continue;
    auto w = Woerter(zeile, 2);
    Datenzeile d{static_cast<int>(z + 1), {}};
    if (w.size() < 2 || !LiesZahl(w[0], d.p.X) || !LiesZahl(w[1], d.p.Y))
      throw ProfilFormatFehler("Die Profildatei " + name + " hat nicht das nötige Format:\rZeile " +
                                   std::to_string(z + 1) + " (\"" + Druckbar(zeile, 40) +
                                   "\") enthält nicht zwei Zahlen.",
                               d.nummer);
    if (static_cast<int>(daten.size()) > MaxDateiPunkte + 1)
      throw zuViele();  // a count line and a nose twice
    daten.push_back(d);
  }
  if (daten.empty()) throw ProfilFormatFehler("Die Profildatei " + name + " enthält keine Koordinaten.", 0);

  std::vector<TCoord> kontur;
  const Datenzeile& erste = daten.front();
  const bool normiert =
      std::all_of(daten.begin() + 1, daten.end(), [](const Datenzeile& d) { return std::abs(d.p.X) <= 1.5; });
  if (SiehtAusWiePunktzahlen(erste.p) && (daten.size() - 1 == erste.p.X + erste.p.Y || normiert)) {
    const size_t oben = static_cast<size_t>(erste.p.X), unten = static_cast<size_t>(erste.p.Y);
    if (daten.size() - 1 != oben + unten)
      throw ProfilFormatFehler("Die Profildatei " + name + " hat nicht das nötige Format:\rZeile " +
                                   std::to_string(erste.nummer) + " nennt " + std::to_string(oben) + " + " +
                                   std::to_string(unten) + " Punkte, die Datei enthält " +
                                   std::to_string(daten.size() - 1) + ".",
                               erste.nummer);
    std::vector<TCoord> o = VonDerNase(daten.begin() + 1, daten.begin() + 1 + static_cast<long>(oben));
    std::vector<TCoord> u = VonDerNase(daten.begin() + 1 + static_cast<long>(oben), daten.end());
    kontur.assign(o.rbegin(), o.rend());
    // the nose stands at the head of both blocks; it is one point of the contour
    kontur.insert(kontur.end(), u.begin() + (u.front() == o.front() ? 1 : 0), u.end());
  } else {
    for (const Datenzeile& d : daten) kontur.push_back(d.p);
  }
  if (static_cast<int>(kontur.size()) > MaxDateiPunkte) throw zuViele();
  if (DoppelteFlaeche(kontur) < 0.0) std::reverse(kontur.begin(), kontur.end());

  Name = zeilen[namenszeile];
  coords_ = std::move(kontur);
  return true;
}

}  // namespace skavio

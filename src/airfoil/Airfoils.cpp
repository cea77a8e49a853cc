// TAirfoil: the point list, the characteristics and the two file formats.
#include "airfoil/Airfoils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

const TCoord* TAirfoil::Coord(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &coords_[static_cast<size_t>(index)];
}

TCoord* TAirfoil::Coord(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &coords_[static_cast<size_t>(index)];
}

void TAirfoil::Insert(int index, TCoord c) {
  if (index < 0 || index > Count())
    throw std::out_of_range("TAirfoil::Insert: Index " + std::to_string(index) + " außerhalb 0.." +
                            std::to_string(Count()));
  coords_.insert(coords_.begin() + index, c);
}

double TAirfoil::Characteristic(int index) const {
  if (index < 0 || index >= Kennwert::Anzahl) return 0.0;
  return characteristic_[static_cast<size_t>(index)];
}

void TAirfoil::SetCharacteristic(int index, double wert) {
  if (index < 0 || index >= Kennwert::Anzahl) return;
  characteristic_[static_cast<size_t>(index)] = wert;
}

// ------------------------------------------------------------------ reading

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

std::string Gekuerzt(const std::string& zeile) {
  return Druckbar(zeile, 40);
}

}  // namespace

bool TAirfoil::LoadFromDat(const fs::path& datei) {
  std::error_code ec;
  if (!fs::exists(datei, ec)) return false;
  const std::string name = "\"" + datei.string() + "\"";
  // a coordinate file of MaxDateiPunkte lines is far below this
  constexpr std::uintmax_t GroessteProfildatei = 1024 * 1024;
  std::vector<std::string> zeilen = LeseZeilen(datei, GroessteProfildatei);
  std::vector<TCoord> punkte;
  for (size_t z = 1; z < zeilen.size(); ++z) {
    const std::string& zeile = zeilen[z];
    auto w = Woerter(zeile, 2);
    if (w.empty()) continue;  // blank line
    TCoord p;
    if (w.size() < 2 || !LiesZahl(w[0], p.X) || !LiesZahl(w[1], p.Y))
      throw ProfilFormatFehler("Die Profildatei " + name + " hat nicht das nötige Format:\rZeile " +
                                   std::to_string(z + 1) + " (\"" + Gekuerzt(zeile) +
                                   "\") enthält nicht zwei Zahlen.",
                               static_cast<int>(z + 1));
    if (static_cast<int>(punkte.size()) == MaxDateiPunkte)
      throw ProfilFormatFehler(
          "Die Profildatei " + name + " enthält mehr als " + std::to_string(MaxDateiPunkte) + " Koordinaten.",
          0);
    punkte.push_back(p);
  }
  if (punkte.empty()) throw ProfilFormatFehler("Die Profildatei " + name + " enthält keine Koordinaten.", 0);

  Name = zeilen.front();
  coords_ = std::move(punkte);
  return true;
}

// ------------------------------------------------------------------ writing

namespace {

// Fixed point with the given decimals and a decimal point, right-aligned in a field of `breite`.
std::string Fest(double wert, int stellen, size_t breite) {
  char puffer[64];
  auto [ptr, ec] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
  std::string s = ec == std::errc() ? std::string(puffer, ptr) : std::string("*");
  if (s.size() < breite) s.insert(0, breite - s.size(), ' ');
  return s;
}

}  // namespace

std::vector<std::string> TAirfoil::DatZeilen() const {
  std::vector<std::string> z;
  z.reserve(coords_.size() + 1);
  z.push_back(Name);
  for (const TCoord& p : coords_) z.push_back(Fest(p.X, 5, 6) + " " + Fest(p.Y, 5, 6));
  return z;
}

std::vector<std::string> TAirfoil::DxfZeilen() const {
  std::vector<std::string> z = {"0", "SECTION", "2", "ENTITIES"};
  for (size_t i = 0; i + 1 < coords_.size(); ++i) {
    const TCoord& a = coords_[i];
    const TCoord& b = coords_[i + 1];
    z.insert(z.end(), {"0", "LINE", "8", "0",                                                  //
                       "10", Fest(100 * a.X, 5, 8), "20", Fest(100 * a.Y, 5, 8), "30", "0.0",  //
                       "11", Fest(100 * b.X, 5, 8), "21", Fest(100 * b.Y, 5, 8), "31", "0.0"});
  }
  z.insert(z.end(), {"0", "ENDSEC", "0", "EOF"});
  return z;
}

void TAirfoil::SaveAsDat(const fs::path& datei) const {
  SchreibeZeilen(datei, DatZeilen());
}

void TAirfoil::SaveAsDxf(const fs::path& datei) const {
  SchreibeZeilen(datei, DxfZeilen());
}

}  // namespace skavio

#include "basis/IniDatei.h"

#include <charconv>
#include <system_error>

#include "basis/Textdatei.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

std::string beschnitten(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

bool gleichOhneGross(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool istKommentar(const std::string& zeile) {
  std::string t = beschnitten(zeile);
  return !t.empty() && (t[0] == ';' || t[0] == '#');
}

// Name of the section if the line is a section header.
bool abschnittsName(const std::string& zeile, std::string& name) {
  std::string t = beschnitten(zeile);
  if (t.size() < 2 || t[0] != '[') return false;
  size_t zu = t.find(']');
  if (zu == std::string::npos) return false;
  name = beschnitten(t.substr(1, zu - 1));
  return true;
}

// Key and value if the line is a "key=value" line.
bool schluesselZeile(const std::string& zeile, std::string& schluessel, std::string* wert = nullptr) {
  if (istKommentar(zeile)) return false;
  size_t gleich = zeile.find('=');
  if (gleich == std::string::npos) return false;
  schluessel = beschnitten(zeile.substr(0, gleich));
  if (schluessel.empty()) return false;
  if (wert) *wert = beschnitten(zeile.substr(gleich + 1));
  return true;
}

std::string einzeilig(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

}  // namespace

IniDatei::IniDatei(const fs::path& datei) {
  oeffnen(datei);
}

void IniDatei::oeffnen(const fs::path& datei) {
  speichern();
  datei_ = datei;
  zeilen_.clear();
  geaendert_ = false;
  std::error_code ec;
  if (!fs::is_regular_file(datei_, ec)) return;
  try {
    zeilen_ = LeseZeilen(datei_);
  } catch (const DateiFehler&) {
    zeilen_.clear();  // an unreadable file reads as empty
  }
  if (!zeilen_.empty() && zeilen_.front().rfind("\xEF\xBB\xBF", 0) == 0) zeilen_.front().erase(0, 3);
}

IniDatei::Fundstelle IniDatei::suche(const std::string& abschnitt, const std::string& schluessel) const {
  Fundstelle f;
  bool drin = false;
  for (int i = 0; i < static_cast<int>(zeilen_.size()); ++i) {
    std::string name;
    if (abschnittsName(zeilen_[i], name)) {
      if (drin) break;  // only the first section of that name counts
      if (gleichOhneGross(name, abschnitt)) {
        drin = true;
        f.abschnitt = i;
      }
      continue;
    }
    if (!drin) continue;
    std::string s;
    if (schluesselZeile(zeilen_[i], s) && gleichOhneGross(s, schluessel)) {
      f.zeile = i;
      break;
    }
  }
  return f;
}

int IniDatei::abschnittsEnde(int kopfzeile) const {
  int ende = kopfzeile + 1;
  for (int i = kopfzeile + 1; i < static_cast<int>(zeilen_.size()); ++i) {
    std::string name, s;
    if (abschnittsName(zeilen_[i], name)) break;
    if (schluesselZeile(zeilen_[i], s)) ende = i + 1;
  }
  return ende;
}

bool IniDatei::hatSchluessel(const std::string& abschnitt, const std::string& schluessel) const {
  return suche(abschnitt, schluessel).zeile >= 0;
}

std::string IniDatei::leseText(const std::string& abschnitt, const std::string& schluessel,
                               const std::string& vorgabe) const {
  Fundstelle f = suche(abschnitt, schluessel);
  if (f.zeile < 0) return vorgabe;
  std::string s, wert;
  schluesselZeile(zeilen_[f.zeile], s, &wert);
  return wert;
}

long long IniDatei::leseGanzzahl(const std::string& abschnitt, const std::string& schluessel,
                                 long long vorgabe) const {
  if (!hatSchluessel(abschnitt, schluessel)) return vorgabe;
  std::string t = leseText(abschnitt, schluessel, "");
  bool negativ = false;
  size_t pos = 0;
  if (pos < t.size() && (t[pos] == '-' || t[pos] == '+')) negativ = t[pos++] == '-';
  int basis = 10;
  if (t.size() >= pos + 2 && t[pos] == '0' && (t[pos + 1] == 'x' || t[pos + 1] == 'X')) {
    basis = 16;
    pos += 2;
  }
  if (pos >= t.size() || t[pos] == '-' || t[pos] == '+') return vorgabe;
  unsigned long long betrag = 0;
  const char* ende = t.data() + t.size();
  auto res = std::from_chars(t.data() + pos, ende, betrag, basis);
  if (res.ec != std::errc() || res.ptr != ende) return vorgabe;
  constexpr unsigned long long grenze = 9223372036854775807ULL;
  if (betrag > grenze) return vorgabe;
  long long wert = static_cast<long long>(betrag);
  return negativ ? -wert : wert;
}

bool IniDatei::leseWahrheitswert(const std::string& abschnitt, const std::string& schluessel,
                                 bool vorgabe) const {
  std::string t = leseText(abschnitt, schluessel, "");
  if (gleichOhneGross(t, "True")) return true;
  if (gleichOhneGross(t, "False")) return false;
  return vorgabe;
}

void IniDatei::schreibeText(const std::string& abschnitt, const std::string& schluessel,
                            const std::string& wert) {
  const std::string neu = einzeilig(wert);
  Fundstelle f = suche(abschnitt, schluessel);
  if (f.zeile >= 0) {
    std::string& zeile = zeilen_[f.zeile];
    size_t gleich = zeile.find('=');
    std::string alt;
    std::string s;
    schluesselZeile(zeile, s, &alt);
    if (alt == neu) return;
    zeile = zeile.substr(0, gleich + 1) + neu;  // the key keeps its spelling
  } else if (f.abschnitt >= 0) {
    int ende = abschnittsEnde(f.abschnitt);
    zeilen_.insert(zeilen_.begin() + ende, schluessel + "=" + neu);
  } else {
    if (!zeilen_.empty() && !beschnitten(zeilen_.back()).empty()) zeilen_.push_back("");
    zeilen_.push_back("[" + abschnitt + "]");
    zeilen_.push_back(schluessel + "=" + neu);
  }
  geaendert_ = true;
}

void IniDatei::schreibeGanzzahl(const std::string& abschnitt, const std::string& schluessel, long long wert) {
  // a value written in another form ("0xFF" for 255) stays as it is
  if (hatSchluessel(abschnitt, schluessel) && leseGanzzahl(abschnitt, schluessel, ~wert) == wert) return;
  schreibeText(abschnitt, schluessel, std::to_string(wert));
}

void IniDatei::schreibeWahrheitswert(const std::string& abschnitt, const std::string& schluessel, bool wert) {
  schreibeText(abschnitt, schluessel, wert ? "True" : "False");
}

void IniDatei::speichern() {
  if (!geaendert_ || datei_.empty()) return;
  SchreibeZeilen(datei_, zeilen_);
  geaendert_ = false;
}

}  // namespace skavio

/*
 * Keeps an INI file in memory as its lines and changes only the lines it must, so comments, blank
 * lines and order survive. Lookups go through an index of line numbers built at the first need;
 * the writing methods either keep it in step with the lines or drop it. Changes stay in memory
 * until speichern runs, which oeffnen also calls before it turns to another file. Names of
 * sections and keys match regardless of the case of A to Z.
 */
#include "basis/IniDatei.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "basis/Textdatei.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

// Views into the line: looking a key up reads every line, so nothing is copied on the way.
std::string_view beschnitten(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// Folds only A to Z, so the result does not depend on the locale and bytes of other letters must
// match exactly.
bool gleichOhneGross(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool istKommentar(std::string_view zeile) {
  const std::string_view t = beschnitten(zeile);
  return !t.empty() && (t[0] == ';' || t[0] == '#');
}

// Name of the section if the line is a section header.
bool abschnittsName(std::string_view zeile, std::string_view& name) {
  const std::string_view t = beschnitten(zeile);
  if (t.size() < 2 || t[0] != '[') return false;
  // Whatever follows the first "]" is ignored: "[Polar] x" gives the name "Polar".
  const size_t zu = t.find(']');
  if (zu == std::string_view::npos) return false;
  name = beschnitten(t.substr(1, zu - 1));
  return true;
}

// Key and value if the line is a "key=value" line.
bool schluesselZeile(std::string_view zeile, std::string_view& schluessel, std::string_view* wert = nullptr) {
  if (istKommentar(zeile)) return false;
  // Only the first "=" separates, so "a=b=c" gives the value "b=c". Both results are views into
  // the line and are valid only until it changes.
  const size_t gleich = zeile.find('=');
  if (gleich == std::string_view::npos) return false;
  schluessel = beschnitten(zeile.substr(0, gleich));
  if (schluessel.empty()) return false;
  if (wert) *wert = beschnitten(zeile.substr(gleich + 1));
  return true;
}

std::string klein(std::string_view s) {
  std::string k(s);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

// A line break inside a value would become a further line of the file and could be read as a key
// of its own.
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
  // Pending changes belong to the old path, so they are written before datei_ is replaced.
  speichern();
  datei_ = datei;
  zeilen_.clear();
  verzeichnis_.reset();
  geaendert_ = false;
  std::error_code ec;
  // A missing file leaves no lines but keeps the path, so a later speichern writes to it.
  if (!fs::is_regular_file(datei_, ec)) return;
  try {
    zeilen_ = LeseZeilen(datei_);
  } catch (const DateiFehler&) {
    zeilen_.clear();  // an unreadable file reads as empty
  }
  if (!zeilen_.empty() && zeilen_.front().rfind("\xEF\xBB\xBF", 0) == 0) zeilen_.front().erase(0, 3);
}

// Maps lower-case names to line numbers: kopf to the header, ende to the line where a new key
// goes, schluessel to the key's line. The line break between section and key keeps "ab" with "c"
// apart from "a" with "bc".
const IniDatei::Verzeichnis& IniDatei::verzeichnis() const {
  if (verzeichnis_) return *verzeichnis_;
  Verzeichnis& v = verzeichnis_.emplace();
  std::string abschnitt;
  bool erster = false;  // only the first section of a name counts
  for (int i = 0; i < static_cast<int>(zeilen_.size()); ++i) {
    std::string_view name, s;
    if (abschnittsName(zeilen_[i], name)) {
      abschnitt = klein(name);
      // emplace fails for a repeated section, whose keys are then skipped. Keys before the first
      // header are skipped too, as erster starts out false.
      erster = v.kopf.emplace(abschnitt, i).second;
      if (erster) v.ende.emplace(abschnitt, i + 1);
    } else if (erster && schluesselZeile(zeilen_[i], s)) {
      v.schluessel.emplace(abschnitt + '\n' + klein(s), i);  // the first key of a name counts
      v.ende[abschnitt] = i + 1;
    }
  }
  return v;
}

// Callers test both numbers for >= 0, which tells a missing section from a missing key in an
// existing one.
IniDatei::Fundstelle IniDatei::suche(const std::string& abschnitt, const std::string& schluessel) const {
  const Verzeichnis& v = verzeichnis();
  Fundstelle f;
  const std::string a = klein(abschnitt);
  const auto kopf = v.kopf.find(a);
  if (kopf == v.kopf.end()) return f;
  f.abschnitt = kopf->second;
  const auto zeile = v.schluessel.find(a + '\n' + klein(schluessel));
  if (zeile != v.schluessel.end()) f.zeile = zeile->second;
  return f;
}

// Expects the new line to be in zeilen_ already. If that line does not read as a key, the index is
// dropped instead of updated.
void IniDatei::schluesselEingefuegt(const std::string& abschnitt, int zeile) {
  std::string_view s;
  if (!verzeichnis_ || !schluesselZeile(zeilen_[zeile], s)) {
    verzeichnis_.reset();  // found again at the next lookup
    return;
  }
  // Everything at or behind the new line has moved down by one: after an insertion at 7, a header
  // noted at 7 now stands at 8.
  for (auto* karte : {&verzeichnis_->kopf, &verzeichnis_->ende, &verzeichnis_->schluessel})
    for (auto& [name, z] : *karte)
      if (z >= zeile) ++z;
  const std::string a = klein(abschnitt);
  verzeichnis_->schluessel.emplace(a + '\n' + klein(s), zeile);
  verzeichnis_->ende[a] = zeile + 1;
}

bool IniDatei::hatSchluessel(const std::string& abschnitt, const std::string& schluessel) const {
  return suche(abschnitt, schluessel).zeile >= 0;
}

std::string IniDatei::leseText(const std::string& abschnitt, const std::string& schluessel,
                               const std::string& vorgabe) const {
  Fundstelle f = suche(abschnitt, schluessel);
  if (f.zeile < 0) return vorgabe;
  std::string_view s, wert;
  schluesselZeile(zeilen_[f.zeile], s, &wert);
  return std::string(wert);
}

// Takes an optional sign and decimal digits, or hex digits after "0x": "-0x10" gives -16. The
// whole text must fit, so "12 m", a lone "0x" or a second sign gives vorgabe.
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
  // The largest long long; a greater magnitude gives vorgabe, so the cast and the negation below
  // stay in range.
  constexpr unsigned long long grenze = 9223372036854775807ULL;
  if (betrag > grenze) return vorgabe;
  long long wert = static_cast<long long>(betrag);
  return negativ ? -wert : wert;
}

// A missing key reads as empty text and gives vorgabe, as do other texts such as "1" or "yes".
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
    std::string_view s, alt;
    schluesselZeile(zeile, s, &alt);
    // An equal value leaves geaendert_ alone, so writing the same settings again does not rewrite
    // the file.
    if (alt == neu) return;
    zeile = zeile.substr(0, gleich + 1) + neu;  // the key keeps its spelling
    std::string_view k;
    if (!schluesselZeile(zeile, k)) verzeichnis_.reset();  // a value that made it another kind of line
  } else if (f.abschnitt >= 0) {
    // Taken before the insertion, while the index still fits the lines; schluesselEingefuegt then
    // brings it up to date.
    const int ende = verzeichnis().ende.at(klein(abschnitt));
    zeilen_.insert(zeilen_.begin() + ende, schluessel + "=" + neu);
    schluesselEingefuegt(abschnitt, ende);
  } else {
    // Sets a new section off with one blank line, unless the file is empty or already ends with
    // one.
    if (!zeilen_.empty() && !beschnitten(zeilen_.back()).empty()) zeilen_.push_back("");
    zeilen_.push_back("[" + abschnitt + "]");
    zeilen_.push_back(schluessel + "=" + neu);
    verzeichnis_.reset();
  }
  geaendert_ = true;
}

// The default ~wert always differs from wert, so a text that is not a number never passes as equal
// and gets replaced.
void IniDatei::schreibeGanzzahl(const std::string& abschnitt, const std::string& schluessel, long long wert) {
  // a value written in another form ("0xFF" for 255) stays as it is
  if (hatSchluessel(abschnitt, schluessel) && leseGanzzahl(abschnitt, schluessel, ~wert) == wert) return;
  schreibeText(abschnitt, schluessel, std::to_string(wert));
}

// Goes by spelling, unlike schreibeGanzzahl: an existing "true" is rewritten as "True".
void IniDatei::schreibeWahrheitswert(const std::string& abschnitt, const std::string& schluessel, bool wert) {
  schreibeText(abschnitt, schluessel, wert ? "True" : "False");
}

void IniDatei::speichern() {
  if (!geaendert_ || datei_.empty()) return;
  SchreibeZeilen(datei_, zeilen_);
  // Cleared only after the write, so an exception from it leaves the changes marked as pending.
  geaendert_ = false;
}

}  // namespace skavio

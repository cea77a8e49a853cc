// A small INI file that keeps what it does not understand.
//
// The file is held as its list of lines. Reading looks values up in those lines; writing changes
// only the value part of the line concerned, or adds a key or a section at the end of its place.
// Comments, blank lines, the order of sections and keys, the spelling of keys (blanks included)
// and every section the program does not know survive a rewrite unchanged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace skavio {

class IniDatei {
 public:
  IniDatei() = default;
  // Same as oeffnen(datei).
  explicit IniDatei(const std::filesystem::path& datei);

  // Writes pending changes of the file held so far, then reads the named file. A missing or
  // unreadable file reads as empty. Throws DateiFehler only when the pending changes cannot be
  // written.
  void oeffnen(const std::filesystem::path& datei);
  const std::filesystem::path& datei() const { return datei_; }

  // Section and key names compare without regard to ASCII case; blanks around keys and values
  // are ignored. The first matching section and key count.
  std::string leseText(const std::string& abschnitt, const std::string& schluessel,
                       const std::string& vorgabe) const;
  // A decimal integer, or a hexadecimal one written with "0x". Anything else gives the default.
  long long leseGanzzahl(const std::string& abschnitt, const std::string& schluessel,
                         long long vorgabe) const;
  // "True" or "False" (any case); anything else gives the default.
  bool leseWahrheitswert(const std::string& abschnitt, const std::string& schluessel, bool vorgabe) const;
  bool hatSchluessel(const std::string& abschnitt, const std::string& schluessel) const;

  // Line breaks inside a value are replaced by blanks: a value is one line.
  void schreibeText(const std::string& abschnitt, const std::string& schluessel, const std::string& wert);
  void schreibeGanzzahl(const std::string& abschnitt, const std::string& schluessel, long long wert);
  void schreibeWahrheitswert(const std::string& abschnitt, const std::string& schluessel, bool wert);

  // True when a value was changed or added since the file was read or last written.
  bool geaendert() const { return geaendert_; }
  // Writes the lines to the file when something changed (atomic, CR LF, UTF-8). Throws DateiFehler.
  void speichern();

  const std::vector<std::string>& zeilen() const { return zeilen_; }

 private:
  struct Fundstelle {
    int abschnitt = -1;  // line of the section header, -1 if missing
    int zeile = -1;      // line of the key, -1 if missing
  };
  // Where the sections and keys stand, found in one pass over the lines at the first lookup and
  // kept up to date while keys are added; names in ASCII lower case.
  struct Verzeichnis {
    std::unordered_map<std::string, int> kopf;        // section -> its (first) header line
    std::unordered_map<std::string, int> ende;        // section -> line after its last key line
    std::unordered_map<std::string, int> schluessel;  // section '\n' key -> line
  };
  const Verzeichnis& verzeichnis() const;
  Fundstelle suche(const std::string& abschnitt, const std::string& schluessel) const;
  // A key line was inserted at `zeile` at the end of its section.
  void schluesselEingefuegt(const std::string& abschnitt, int zeile);

  std::filesystem::path datei_;
  std::vector<std::string> zeilen_;
  bool geaendert_ = false;
  mutable std::optional<Verzeichnis> verzeichnis_;
};

}  // namespace skavio

/*
 * Decides where settings, working files and bundled data live, and moves preferences between the
 * INI file and the program. Datenverzeichnis looks for the data folder; if it lies away from the
 * program, Installiert reports an installed program, and ProgrammorteBestimmen then chooses the
 * user's own folders. Standardordner builds on this and fills those folders with the bundled
 * examples and profiles. The remaining functions read and write recent files, directories, flap
 * group colours and the shape of the bar through an IniDatei supplied by the caller.
 */
#include "wing/Einstellungen.h"

#include <pwd.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

namespace {

constexpr const char* Farben = "KlappenGruppenFarben";
constexpr const char* Verzeichnisse = "Verzeichnisse";
constexpr const char* SchaltAbschnitt = "Schaltbuttons";
constexpr const char* FluegelSchluessel = "Verzeichnis_Fluegeldaten";
constexpr const char* ProfilSchluessel = "Verzeichnis_Profildaten";
constexpr const char* PolarSchluessel = "Polarordner";
constexpr const char* KreuzSchluessel = "Mackieungsbalken als Kreuz";

// An empty path counts as not writable. The short form of ProgrammorteBestimmen relies on this to
// rule out the program directory.
bool beschreibbar(const fs::path& ordner) {
  std::error_code ec;
  return !ordner.empty() && fs::is_directory(ordner, ec) && ::access(ordner.c_str(), W_OK) == 0;
}

// Tries HOME first, then the user's entry in the password database, and finally the temporary
// directory, so the result does not depend on the environment being set.
fs::path heimVerzeichnis() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}

fs::path benutzerOrdner(const char* variable, const fs::path& ersatz) {
  // A variable that is set but empty is treated like one that is not set, as the XDG base
  // directory rules require.
  if (const char* v = std::getenv(variable); v && *v) return v;
  return heimVerzeichnis() / ersatz;
}

}  // namespace

Programmorte ProgrammorteBestimmen(const fs::path& programmVerzeichnis, const fs::path& konfiguration,
                                   const fs::path& daten) {
  Programmorte o;
  // A writable program directory makes the program portable: settings and working files stay
  // beside it and no folder is created in the user's home.
  if (beschreibbar(programmVerzeichnis)) {
    o.einstellungsDatei = programmVerzeichnis / EinstellungsDateiName;
    o.arbeitsVerzeichnis = programmVerzeichnis;
    o.portabel = true;
    return o;
  }
  o.portabel = false;
  std::error_code ec;
  // An error while creating the folders is not reported here; the paths are returned in either
  // case.
  fs::create_directories(konfiguration / "skavio", ec);
  fs::create_directories(daten / "skavio", ec);
  o.einstellungsDatei = konfiguration / "skavio" / EinstellungsDateiName;
  o.arbeitsVerzeichnis = daten / "skavio";
  return o;
}

namespace {

// The subfolder HTML_Hilfe is the mark by which a data directory is recognised. A directory
// without it is passed over, even if it holds examples or profiles.
bool HatDaten(const fs::path& ordner) {
  std::error_code ec;
  return !ordner.empty() && fs::is_directory(ordner / "HTML_Hilfe", ec);
}

fs::path Vorgabe(const fs::path& datenVorgabe) {
#ifdef SKAVIO_DATENVERZEICHNIS
  // The directory fixed at build time steps in when the caller names none; a path given by the
  // caller takes precedence.
  if (datenVorgabe.empty()) return SKAVIO_DATENVERZEICHNIS;
#endif
  return datenVorgabe;
}

void FehlendeKopieren(const fs::path& von, const fs::path& nach) {
  std::error_code ec;
  fs::create_directories(nach, ec);
  // If the source folder cannot be opened, ec is set and the loop does not start. A single file
  // that fails to copy does not end it, because increment sets ec anew before the next test.
  // Subfolders are not copied.
  for (fs::directory_iterator it(von, ec), ende; !ec && it != ende; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // skip_existing keeps files the user has changed under the same name.
    fs::copy_file(it->path(), nach / it->path().filename(), fs::copy_options::skip_existing, ec);
  }
}

}  // namespace

fs::path Datenverzeichnis(const fs::path& programmVerzeichnis, const fs::path& datenVorgabe) {
  if (HatDaten(programmVerzeichnis)) return programmVerzeichnis;
  fs::path bin = programmVerzeichnis;
  if (!bin.has_filename()) bin = bin.parent_path();  // "/usr/bin/" as well as "/usr/bin"
  // For a program in /usr/bin this gives /usr/share/skavio.
  const fs::path nebenan = bin.parent_path() / "share" / "skavio";
  if (HatDaten(nebenan)) return nebenan;
  if (const fs::path v = Vorgabe(datenVorgabe); HatDaten(v)) return v;
  // With no data found, the program directory itself is the answer, which makes Installiert return
  // false.
  return programmVerzeichnis;
}

bool Installiert(const fs::path& programmVerzeichnis, const fs::path& datenVorgabe) {
  return Datenverzeichnis(programmVerzeichnis, datenVorgabe) != programmVerzeichnis;
}

// Can be called at each start: files already present are kept. A bundled file the user has deleted
// is copied again on the next call.
Benutzerordner BenutzerordnerEinrichten(const fs::path& datenverzeichnis,
                                        const fs::path& arbeitsVerzeichnis) {
  Benutzerordner b{arbeitsVerzeichnis / "Beispiele", arbeitsVerzeichnis / "Profile"};
  FehlendeKopieren(datenverzeichnis / "Beispiele", b.fluegel);
  FehlendeKopieren(datenverzeichnis / "Profile", b.profile);
  return b;
}

Benutzerordner Standardordner(const fs::path& programmVerzeichnis) {
  const fs::path daten = Datenverzeichnis(programmVerzeichnis);
  if (Installiert(programmVerzeichnis))
    return BenutzerordnerEinrichten(daten, Arbeitsordner(programmVerzeichnis));
  // A program that is not installed uses the bundled folders in place, without copying. A folder
  // that does not exist leaves its path empty.
  Benutzerordner b;
  std::error_code ec;
  if (fs::is_directory(daten / "Beispiele", ec)) b.fluegel = daten / "Beispiele";
  if (fs::is_directory(daten / "Profile", ec)) b.profile = daten / "Profile";
  return b;
}

Programmorte ProgrammorteBestimmen(const fs::path& programmVerzeichnis) {
  // An installed program passes an empty path and so gets the user's folders even where its own
  // directory happens to be writable, for example when run as root.
  return ProgrammorteBestimmen(Installiert(programmVerzeichnis) ? fs::path{} : programmVerzeichnis,
                               benutzerOrdner("XDG_CONFIG_HOME", ".config"),
                               benutzerOrdner("XDG_DATA_HOME", fs::path(".local") / "share"));
}

// More than a look-up: unless the program is portable, the call also creates the user's
// configuration and data folders.
fs::path Arbeitsordner(const fs::path& programmVerzeichnis) {
  return ProgrammorteBestimmen(programmVerzeichnis).arbeitsVerzeichnis;
}

namespace {
constexpr const char* Zuletzt = "ZuletztGeoeffnet";
}  // namespace

std::vector<fs::path> ZuletztGeoeffnetLesen(const IniDatei& ini) {
  std::vector<fs::path> liste;
  for (int i = 1; i <= ZuletztAnzahl; ++i) {
    const std::string datei = ini.leseText(Zuletzt, std::to_string(i), "");
    // Empty slots and repeated paths are dropped while the order is kept, so the list may be
    // shorter than ZuletztAnzahl.
    if (!datei.empty() && std::find(liste.begin(), liste.end(), fs::path(datei)) == liste.end())
      liste.push_back(datei);
  }
  return liste;
}

std::vector<fs::path> ZuletztGeoeffnetVorne(std::vector<fs::path> liste, const fs::path& datei) {
  std::error_code ec;
  // Made absolute and normalised so that different spellings of one path compare equal, for
  // example "a/../b" and "b".
  fs::path voll = fs::absolute(datei, ec).lexically_normal();
  if (ec) voll = datei;
  // Removing the old entry before inserting moves a known file to the front instead of listing it
  // twice. The list is cut to length afterwards, which drops the oldest entry.
  std::erase(liste, voll);
  liste.insert(liste.begin(), voll);
  if (liste.size() > static_cast<size_t>(ZuletztAnzahl)) liste.resize(ZuletztAnzahl);
  return liste;
}

void ZuletztGeoeffnetSchreiben(IniDatei& ini, const std::vector<fs::path>& liste) {
  for (int i = 1; i <= ZuletztAnzahl; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    // Slots beyond the end of the list are written as empty text; otherwise entries of an earlier,
    // longer list would remain in the file.
    ini.schreibeText(Zuletzt, std::to_string(i), k < liste.size() ? liste[k].string() : "");
  }
}

fs::path PolarordnerLesen(const IniDatei& ini) {
  return ini.leseText(Verzeichnisse, PolarSchluessel, "");
}

void PolarordnerSchreiben(IniDatei& ini, const fs::path& ordner) {
  ini.schreibeText(Verzeichnisse, PolarSchluessel, ordner.string());
}

// Swaps the lowest and third bytes and keeps the middle one, so 0x112233 becomes 0x332211. Bits
// above the lower 24 are dropped.
std::uint32_t FarbeAusDatei(std::uint32_t v) {
  return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

std::uint32_t FarbeFuerDatei(std::uint32_t rgb) {
  return FarbeAusDatei(rgb);
}  // the swap is its own inverse

void BalkenAlsKreuzLesen(const IniDatei& ini, Fluegelzustand& z) {
  z.balkenAlsKreuz = ini.leseWahrheitswert(SchaltAbschnitt, KreuzSchluessel, false);
}

void KlappenGruppenFarbenLesen(const IniDatei& ini, Fluegelzustand& z) {
  for (int g = 0; g < 100; ++g) {
    // Read as long long so that negative and oversized numbers can be recognised before the cast
    // to 32 bits.
    long long v = ini.leseGanzzahl(Farben, std::to_string(g), WeisseGruppe);
    if (v < 0 || v > 0xFFFFFF) v = WeisseGruppe;  // system colours and the like have no RGB value
    z.klappenGruppenFarben[static_cast<size_t>(g)] = FarbeAusDatei(static_cast<std::uint32_t>(v));
  }
}

void VerzeichnisseLesen(const IniDatei& ini, std::string& fluegelVerzeichnis,
                        std::string& profilVerzeichnis) {
  fluegelVerzeichnis = ini.leseText(Verzeichnisse, FluegelSchluessel, "");
  profilVerzeichnis = ini.leseText(Verzeichnisse, ProfilSchluessel, "");
}

// Leaves out the polar folder and the recent files, which have their own write functions. Colours
// are masked to 24 bits, which keeps them inside the range KlappenGruppenFarbenLesen accepts, and
// are swapped back to the byte order of the file.
void EinstellungenSchreiben(IniDatei& ini, const Fluegelzustand& z, const std::string& fluegelVerzeichnis,
                            const std::string& profilVerzeichnis) {
  for (int g = 0; g < 100; ++g)
    ini.schreibeGanzzahl(Farben, std::to_string(g),
                         FarbeFuerDatei(z.klappenGruppenFarben[static_cast<size_t>(g)] & 0xFFFFFFu));
  ini.schreibeText(Verzeichnisse, FluegelSchluessel, fluegelVerzeichnis);
  ini.schreibeText(Verzeichnisse, ProfilSchluessel, profilVerzeichnis);
  ini.schreibeWahrheitswert(SchaltAbschnitt, KreuzSchluessel, z.balkenAlsKreuz);
}

}  // namespace skavio

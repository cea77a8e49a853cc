#include "wing/Einstellungen.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

namespace {

constexpr const char* Farben = "KlappenGruppenFarben";
constexpr const char* Verzeichnisse = "Verzeichnisse";
constexpr const char* Schalter = "Schaltbuttons";
constexpr const char* FluegelSchluessel = "Verzeichnis_Fluegeldaten";
constexpr const char* ProfilSchluessel = "Verzeichnis_Profildaten";
constexpr const char* KreuzSchluessel = "Mackieungsbalken als Kreuz";

bool beschreibbar(const fs::path& ordner) {
  std::error_code ec;
  return !ordner.empty() && fs::is_directory(ordner, ec) && ::access(ordner.c_str(), W_OK) == 0;
}

fs::path heimVerzeichnis() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}

fs::path benutzerOrdner(const char* variable, const fs::path& ersatz) {
  if (const char* v = std::getenv(variable); v && *v) return v;
  return heimVerzeichnis() / ersatz;
}

}  // namespace

Programmorte ProgrammorteBestimmen(const fs::path& programmVerzeichnis, const fs::path& konfiguration,
                                   const fs::path& daten) {
  Programmorte o;
  if (beschreibbar(programmVerzeichnis)) {
    o.einstellungsDatei = programmVerzeichnis / EinstellungsDateiName;
    o.arbeitsVerzeichnis = programmVerzeichnis;
    o.portabel = true;
    return o;
  }
  o.portabel = false;
  std::error_code ec;
  fs::create_directories(konfiguration / "skavio", ec);
  fs::create_directories(daten / "skavio", ec);
  o.einstellungsDatei = konfiguration / "skavio" / EinstellungsDateiName;
  o.arbeitsVerzeichnis = daten / "skavio";
  return o;
}

Programmorte ProgrammorteBestimmen(const fs::path& programmVerzeichnis) {
  return ProgrammorteBestimmen(programmVerzeichnis, benutzerOrdner("XDG_CONFIG_HOME", ".config"),
                               benutzerOrdner("XDG_DATA_HOME", fs::path(".local") / "share"));
}

std::uint32_t FarbeAusDatei(std::uint32_t v) {
  return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

std::uint32_t FarbeFuerDatei(std::uint32_t rgb) {
  return FarbeAusDatei(rgb);
}  // the swap is its own inverse

void BalkenAlsKreuzLesen(const IniDatei& ini, Fluegelzustand& z) {
  z.balkenAlsKreuz = ini.leseWahrheitswert(Schalter, KreuzSchluessel, false);
}

void KlappenGruppenFarbenLesen(const IniDatei& ini, Fluegelzustand& z) {
  for (int g = 0; g < 100; ++g) {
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

void EinstellungenSchreiben(IniDatei& ini, const Fluegelzustand& z, const std::string& fluegelVerzeichnis,
                            const std::string& profilVerzeichnis) {
  for (int g = 0; g < 100; ++g)
    ini.schreibeGanzzahl(Farben, std::to_string(g),
                         FarbeFuerDatei(z.klappenGruppenFarben[static_cast<size_t>(g)] & 0xFFFFFFu));
  ini.schreibeText(Verzeichnisse, FluegelSchluessel, fluegelVerzeichnis);
  ini.schreibeText(Verzeichnisse, ProfilSchluessel, profilVerzeichnis);
  ini.schreibeWahrheitswert(Schalter, KreuzSchluessel, z.balkenAlsKreuz);
}

}  // namespace skavio

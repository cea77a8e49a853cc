// The program settings file SKAVIO.INI: flap-group colours, the two working directories and the
// marker-cross option. Everything else in the file is kept as it is.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "basis/IniDatei.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

inline constexpr const char* EinstellungsDateiName = "SKAVIO.INI";
inline constexpr std::uint32_t WeisseGruppe = 16777215;  // white in the file's colour form

// Where the program keeps its files. The program folder when it is writable (portable use);
// otherwise the settings go to ~/.config/skavio/ and the scratch and XFoil files to
// ~/.local/share/skavio/.
struct Programmorte {
  std::filesystem::path einstellungsDatei;   // full path of SKAVIO.INI
  std::filesystem::path arbeitsVerzeichnis;  // scratch and XFoil exchange files
  bool portabel = true;                      // both live in the program folder
};

// programmVerzeichnis: folder of the executable; konfiguration and daten: the user's folders for
// settings and data (~/.config and ~/.local/share), "skavio" is added to them.
Programmorte ProgrammorteBestimmen(const std::filesystem::path& programmVerzeichnis,
                                   const std::filesystem::path& konfiguration,
                                   const std::filesystem::path& daten);
// Same with the folders of the user running the program ($XDG_CONFIG_HOME and $XDG_DATA_HOME when
// set, else below the home folder).
Programmorte ProgrammorteBestimmen(const std::filesystem::path& programmVerzeichnis);

// The scratch folder (XFoil runs among its files) as ProgrammorteBestimmen chooses it: the program
// folder in portable use, else ~/.local/share/skavio (created when missing).
std::filesystem::path Arbeitsordner(const std::filesystem::path& programmVerzeichnis);

// Folder of the shipped data (HTML_Hilfe, Profile, Beispiele): the program folder itself when it
// holds them (build tree, portable copy), else <prefix>/share/skavio beside the program's bin
// folder, else the folder fixed at build time (datenVorgabe), else the program folder.
std::filesystem::path Datenverzeichnis(const std::filesystem::path& programmVerzeichnis,
                                       const std::filesystem::path& datenVorgabe = {});
// True when the program runs from an installation (its data lies elsewhere): then settings and
// scratch files always go to the user's folders, even where the program folder is writable.
bool Installiert(const std::filesystem::path& programmVerzeichnis,
                 const std::filesystem::path& datenVorgabe = {});

// The user's own airfoil and wing folders of an installed program (below the scratch folder),
// filled on first use with copies of the shipped airfoils and example wings; files the user
// already has are never overwritten. Returns {wing folder, airfoil folder}.
struct Benutzerordner {
  std::filesystem::path fluegel;
  std::filesystem::path profile;
};
Benutzerordner BenutzerordnerEinrichten(const std::filesystem::path& datenverzeichnis,
                                        const std::filesystem::path& arbeitsVerzeichnis);

// The wing and airfoil folders the settings start with when they name none: on an installed
// program the user's own copies (BenutzerordnerEinrichten), otherwise (a build tree, a portable
// copy) the shipped "Beispiele" and "Profile" folders of the program. Empty where there is none.
Benutzerordner Standardordner(const std::filesystem::path& programmVerzeichnis);

// "Zuletzt geöffnete Flügel": the last wing files, newest first, in the section
// "ZuletztGeoeffnet" under the keys "1".."8".
inline constexpr int ZuletztAnzahl = 8;
std::vector<std::filesystem::path> ZuletztGeoeffnetLesen(const IniDatei& ini);
// Puts datei at the top (an older entry of the same file goes), keeps at most ZuletztAnzahl.
std::vector<std::filesystem::path> ZuletztGeoeffnetVorne(std::vector<std::filesystem::path> liste,
                                                         const std::filesystem::path& datei);
void ZuletztGeoeffnetSchreiben(IniDatei& ini, const std::vector<std::filesystem::path>& liste);

// The folder the polar window's file browser showed last ("Polarordner" in "Verzeichnisse"; empty
// when none was kept).
std::filesystem::path PolarordnerLesen(const IniDatei& ini);
void PolarordnerSchreiben(IniDatei& ini, const std::filesystem::path& ordner);

// Colour forms: the file stores red + 256·green + 65536·blue, the program 0xRRGGBB.
std::uint32_t FarbeAusDatei(std::uint32_t rotGruenBlau);
std::uint32_t FarbeFuerDatei(std::uint32_t rgb);

// Main window creation: the check mark of "Markierungsbalken als Kreuz" (default false).
void BalkenAlsKreuzLesen(const IniDatei& ini, Fluegelzustand& z);
// Colour dialog creation: all 100 group colours; a group without a valid entry is white.
void KlappenGruppenFarbenLesen(const IniDatei& ini, Fluegelzustand& z);
// Directories dialog creation: the two directory texts (default empty).
void VerzeichnisseLesen(const IniDatei& ini, std::string& fluegelVerzeichnis, std::string& profilVerzeichnis);
// Main window closing: colours, the two directory texts and the marker-cross option.
// Only sets the values; IniDatei::speichern() puts them on disk.
void EinstellungenSchreiben(IniDatei& ini, const Fluegelzustand& z, const std::string& fluegelVerzeichnis,
                            const std::string& profilVerzeichnis);

}  // namespace skavio

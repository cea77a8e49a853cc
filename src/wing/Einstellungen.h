// The program settings file SKAVIO.INI: flap-group colours, the two working directories and the
// marker-cross option. Everything else in the file is kept as it is.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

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

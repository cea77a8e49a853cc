// Text files as the program writes them: UTF-8, CR LF after every line, written in one go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace skavio {

class DateiFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the lines to a temporary file beside the target and renames it over the target,
// so a failure never leaves a half-written file. Throws DateiFehler.
void SchreibeZeilen(const std::filesystem::path& datei, const std::vector<std::string>& zeilen);

// Same for raw bytes (DXF, images). The data reach the disk before the rename and the folder's
// entry after it, so a crash or power cut leaves either the old or the new file. An existing target
// keeps its permissions; a symbolic link stays a link and the file it points to is replaced.
// Temporary files left by an interrupted save of the same file are removed.
void SchreibeDatei(const std::filesystem::path& datei, const std::string& inhalt);

// Largest file the readers accept; wing, airfoil and settings files are far smaller.
inline constexpr std::uintmax_t GroessteLesedatei = 16u * 1024u * 1024u;

// Reads all lines; accepts CR LF, LF and CR. Text that is not valid UTF-8 is taken as
// Windows-1252 and converted. Throws DateiFehler when the file cannot be read, is a folder or
// something other than a regular file (a device, a pipe), or is larger than `hoechstens` bytes.
std::vector<std::string> LeseZeilen(const std::filesystem::path& datei,
                                    std::uintmax_t hoechstens = GroessteLesedatei);

// Text from a file made fit for a message: control characters become "?", at most `laenge`
// characters (then "...").
std::string Druckbar(const std::string& text, size_t laenge = 60);

// Converts Windows-1252 text to UTF-8 unless it already is valid UTF-8.
std::string NachUtf8(const std::string& text);

}  // namespace skavio

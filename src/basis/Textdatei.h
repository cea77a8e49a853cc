// Text files as the program writes them: UTF-8, CR LF after every line, written in one go.
#pragma once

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

// Same for raw bytes (DXF, images).
void SchreibeDatei(const std::filesystem::path& datei, const std::string& inhalt);

// Reads all lines; accepts CR LF, LF and CR. Text that is not valid UTF-8 is taken as
// Windows-1252 and converted. Throws DateiFehler when the file cannot be read.
std::vector<std::string> LeseZeilen(const std::filesystem::path& datei);

// Converts Windows-1252 text to UTF-8 unless it already is valid UTF-8.
std::string NachUtf8(const std::string& text);

} // namespace skavio

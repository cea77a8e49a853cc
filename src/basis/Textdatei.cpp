#include "basis/Textdatei.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

void SchreibeDatei(const fs::path& datei, const std::string& inhalt) {
  fs::path ziel = datei;
  fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  std::random_device zufall;
  fs::path temp = ordner / ("." + ziel.filename().string() + ".tmp" + std::to_string(zufall() % 1000000));
  {
    std::ofstream aus(temp, std::ios::binary | std::ios::trunc);
    if (!aus) throw DateiFehler("Die Datei \"" + datei.string() + "\" kann nicht geschrieben werden.");
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    aus.flush();
    if (!aus) {
      aus.close();
      std::error_code ec;
      fs::remove(temp, ec);
      throw DateiFehler("Die Datei \"" + datei.string() + "\" kann nicht geschrieben werden.");
    }
  }
  std::error_code ec;
  fs::rename(temp, ziel, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw DateiFehler("Die Datei \"" + datei.string() + "\" kann nicht geschrieben werden.");
  }
}

void SchreibeZeilen(const fs::path& datei, const std::vector<std::string>& zeilen) {
  std::string inhalt;
  for (const auto& z : zeilen) {
    inhalt += z;
    inhalt += "\r\n";
  }
  SchreibeDatei(datei, inhalt);
}

namespace {

bool istUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int folge = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (folge < 0 || i + folge >= s.size()) return false;
    for (int k = 1; k <= folge; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += folge + 1;
  }
  return true;
}

void haengeAn(std::string& aus, unsigned code) {
  if (code < 0x80) {
    aus += static_cast<char>(code);
  } else if (code < 0x800) {
    aus += static_cast<char>(0xC0 | (code >> 6));
    aus += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    aus += static_cast<char>(0xE0 | (code >> 12));
    aus += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (code & 0x3F));
  }
}

} // namespace

std::string NachUtf8(const std::string& text) {
  if (istUtf8(text)) return text;
  static const unsigned cp1252[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                      0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  std::string aus;
  for (unsigned char c : text) {
    unsigned code = c;
    if (c >= 0x80 && c < 0xA0) code = cp1252[c - 0x80];
    haengeAn(aus, code);
  }
  return aus;
}

std::vector<std::string> LeseZeilen(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) throw DateiFehler("Die Datei \"" + datei.string() + "\" kann nicht gelesen werden.");
  std::ostringstream puffer;
  puffer << ein.rdbuf();
  std::string inhalt = NachUtf8(puffer.str());
  if (inhalt.size() >= 3 && inhalt.compare(0, 3, "\xEF\xBB\xBF") == 0) inhalt.erase(0, 3);
  std::vector<std::string> zeilen;
  std::string zeile;
  for (size_t i = 0; i < inhalt.size(); ++i) {
    char c = inhalt[i];
    if (c == '\r' || c == '\n') {
      zeilen.push_back(zeile);
      zeile.clear();
      if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
    } else {
      zeile += c;
    }
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

} // namespace skavio

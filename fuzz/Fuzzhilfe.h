// What the fuzz targets share: a scratch file for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace skavio::fuzz {

// A file of this process in a scratch folder (memory-backed where there is one).
inline std::filesystem::path Arbeitsdatei(const std::string& name) {
  const std::filesystem::path ordner = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  return ordner / ("skavio_fuzz_" + std::to_string(::getpid()) + "_" + name);
}

inline void Schreibe(const std::filesystem::path& datei, const uint8_t* daten, size_t groesse) {
  std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
  aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
}

// A broken promise of the code under test: report and stop, so libFuzzer keeps the input.
#define FUZZ_PRUEFE(bedingung)                                                      \
  do {                                                                              \
    if (!(bedingung)) {                                                             \
      std::fprintf(stderr, "%s:%d: %s verletzt\n", __FILE__, __LINE__, #bedingung); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

}  // namespace skavio::fuzz

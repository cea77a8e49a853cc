// Interaction for the benchmarks: shows nothing, answers OK, keeps nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "basis/Interaktion.h"

namespace skavio {

// Lets a calculation that expects a user run unattended: both message calls return KnopfOk at once
// whatever text and buttons they are given, and both file dialogs return an empty optional.
struct StilleInteraktion : Interaktion {
  int meldung(int) override { return KnopfOk; }
  int hinweis(const std::string&, MeldungsArt, Knoepfe) override { return KnopfOk; }
  std::optional<std::filesystem::path> dateiOeffnen(const std::string&, const std::string&,
                                                    const std::filesystem::path&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> dateiSpeichern(const std::string&, const std::string&,
                                                      const std::filesystem::path&) override {
    return std::nullopt;
  }
  // Does no work, so a progress report adds only the call to a measured time.
  void fortschritt(const std::string&, int, int) override {}
  void fortschrittEnde() override {}
};

}  // namespace skavio

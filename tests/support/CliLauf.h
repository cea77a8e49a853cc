// Running skavio-cli from a test as a user runs it, in a fresh folder that is removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace skavio::test {

struct Ablauf {
  int code = -1;
  std::string aus, fehler;
};

inline std::string DateiInhalt(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class CliOrdner : public ::testing::Test {
 protected:
  std::filesystem::path ordner;

  void SetUp() override {
    std::random_device r;
    ordner = std::filesystem::temp_directory_path() / ("skavio_cli_" + std::to_string(r()));
    std::filesystem::create_directories(ordner);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
  }

  static std::string Lies(const std::filesystem::path& p) { return DateiInhalt(p); }

  // argumente are shell words as typed; the C number settings make the decimal point predictable.
  Ablauf Starte(const std::string& argumente) {
    const auto aus = ordner / "aus.txt", fehler = ordner / "fehler.txt";
    const std::string befehl = "LC_ALL=C " + std::string(SKAVIO_BIN_DIR) + "/skavio-cli " + argumente + " >" +
                               aus.string() + " 2>" + fehler.string();
    const int status = std::system(befehl.c_str());
    Ablauf a;
    a.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    a.aus = Lies(aus);
    a.fehler = Lies(fehler);
    return a;
  }
  // Each argument quoted as one word.
  Ablauf Starte(const std::vector<std::string>& argumente) {
    std::string text;
    for (const auto& a : argumente) text += " '" + a + "'";
    return Starte(text);
  }
};

}  // namespace skavio::test

// Sub-commands of skavio-cli register themselves here, one file per command.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skavio::cli {

// Bad input: the message goes to standard error, the exit code is 1.
class Fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Einrichtung = std::function<void(CLI::App&)>;

// A command: the name of the subcommand it sets up, and how.
struct Befehlseintrag {
  std::string name;
  Einrichtung einrichten;
};

std::vector<Befehlseintrag>& Befehlsliste();

// The commands to set up for a command line: the one it names, when it names one and no other
// (setting up every subcommand costs more than the work of many a command), else all of them in
// the order they registered, so that the help lists them and a line with two is refused as ever.
std::vector<const Befehlseintrag*> EinzurichtendeBefehle(int argc, const char* const* argv);

// A command that is going to draw (picture output) calls this before it writes anything. In
// skavio-cli, which loads no Qt, the whole command line goes on to skavio-cli-grafik beside it and
// the call does not return; in skavio-cli-grafik it does nothing. Drawing code lives in
// src/cli/grafik and is called under #ifdef SKAVIO_CLI_GRAFIK.
void GrafikWeitergeben();

// The command line as main received it (for GrafikWeitergeben).
void BefehlszeileMerken(int argc, char** argv);

// Refuses (Fehler) an output file that is one of the command's input files, also when reached
// through a link: writing it would destroy the input.
void AusgabeNichtEingabe(const std::string& ausgabe, const std::vector<std::string>& eingaben);

struct Befehl {
  Befehl(std::string name, Einrichtung e) { Befehlsliste().push_back({std::move(name), std::move(e)}); }
};

}  // namespace skavio::cli

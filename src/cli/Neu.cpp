// "new": writes the default wing of "Neuer Flügel" as a wing file.
#include <filesystem>
#include <iostream>

#include "cli/Befehle.h"
#include "wing/Fluegeldatei.h"
#include "wing/NeuerFluegel.h"

namespace {

namespace fs = std::filesystem;

skavio::cli::Befehl neu("new", [](CLI::App& app) {
  struct Optionen {
    std::string datei;
    bool ueberschreiben = false;
  };
  // The callback keeps a share, so the options still exist when CLI11 parses into them.
  auto opt = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("new", "Schreibt den Standardflügel von \"Neuer Flügel\" als Flügeldatei");
  sub->add_option("FILE", opt->datei, "Flügeldatei (*.flg)")->required();
  sub->add_flag("--force", opt->ueberschreiben, "eine vorhandene Datei überschreiben");
  sub->callback([opt] {
    fs::path datei = opt->datei;
    // Has to come before the existence test, so that the test looks at the name really written:
    // "wing" becomes "wing.flg", while "wing.txt" stays as it is.
    if (!datei.has_extension()) datei += ".flg";
    std::error_code ec;
    // If the query itself fails, exists() returns false through the error code, and the file is
    // written without asking for --force.
    if (fs::exists(datei, ec) && !opt->ueberschreiben)
      throw skavio::cli::Fehler("Die Datei \"" + datei.string() +
                                "\" gibt es schon; --force überschreibt sie.");
    skavio::Fluegelzustand z;
    skavio::SkriptInteraktion ui;
    skavio::NeuerFluegel(z, ui);
    skavio::SchreibeFluegeldatei(datei, z);
  });
});

}  // namespace

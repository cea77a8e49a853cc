// skavio-cli: the wing and airfoil calculations of Skavio without a window.
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "basis/Meldungen.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"

namespace skavio::cli {

// A function-local static exists from the first call on, so commands can be entered during static
// initialisation, whatever the order of the source files.
std::vector<Befehlseintrag>& Befehlsliste() {
  static std::vector<Befehlseintrag> liste;
  return liste;
}

// Picks the commands to set up. If the first word is a command and no later word is one, that
// command is enough: "ribs a.flg b.dxf" sets up "ribs" alone. Otherwise, as for "--help" or a file
// that is named like a command, the whole list is set up.
std::vector<const Befehlseintrag*> EinzurichtendeBefehle(int argc, const char* const* argv) {
  const std::vector<Befehlseintrag>& liste = Befehlsliste();
  auto befehl = [&](const char* wort) -> const Befehlseintrag* {
    for (const Befehlseintrag& b : liste)
      if (b.name == wort) return &b;
    return nullptr;
  };
  const Befehlseintrag* genannt = argc > 1 ? befehl(argv[1]) : nullptr;
  bool allein = genannt != nullptr;
  for (int i = 2; allein && i < argc; ++i) allein = befehl(argv[i]) == nullptr;
  std::vector<const Befehlseintrag*> auswahl;
  if (allein) {
    auswahl.push_back(genannt);
  } else {
    for (const Befehlseintrag& b : liste) auswahl.push_back(&b);
  }
  return auswahl;
}

// Compares the files themselves, not the spelling, so a link or another path to the input is
// caught too. An output that does not exist yet sets ec and passes.
void AusgabeNichtEingabe(const std::string& ausgabe, const std::vector<std::string>& eingaben) {
  for (const std::string& eingabe : eingaben) {
    std::error_code ec;
    if (std::filesystem::equivalent(ausgabe, eingabe, ec) && !ec)
      throw Fehler("Die Ausgabe \"" + ausgabe + "\" ist die Eingabedatei \"" + eingabe +
                   "\" und würde sie überschreiben.\rBitte einen anderen Dateinamen angeben.");
  }
}

namespace {
char** befehlszeile = nullptr;
}

void BefehlszeileMerken(int, char** argv) {
  befehlszeile = argv;
}

#ifdef SKAVIO_CLI_GRAFIK
void GrafikWeitergeben() {}
#else
// Replaces this process with the drawing program from the same folder, giving it the same
// arguments. On success it never returns. BefehlszeileMerken must have run before.
void GrafikWeitergeben() {
  std::error_code ec;
  const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path grafik = selbst.parent_path() / "skavio-cli-grafik";
  if (ec || !std::filesystem::is_regular_file(grafik, ec) || !befehlszeile)
    throw Fehler(
        "Diese Ausgabe braucht den Grafikteil von skavio-cli (skavio-cli-grafik), der neben "
        "dem Programm nicht zu finden ist.");
  // execv discards what is still in the stream buffers, so they are written out first.
  std::cout.flush();
  std::cerr.flush();
  std::vector<char*> argumente;
  std::string pfad = grafik.string();
  argumente.push_back(pfad.data());
  // Skips the old program name, whose place the new path takes, and stops at the null pointer that
  // ends argv.
  for (char** a = befehlszeile + 1; *a; ++a) argumente.push_back(*a);
  argumente.push_back(nullptr);
  ::execv(pfad.c_str(), argumente.data());
  // Reached only when execv failed, with errno still telling why.
  throw Fehler("Der Grafikteil von skavio-cli (" + pfad +
               ") lässt sich nicht starten: " + std::strerror(errno));
}
#endif

}  // namespace skavio::cli

// Returns 0 on success, 1 when a command fails and 2 for wrong usage or a call without a command.
// The command line is remembered first, because a command may hand it on while parsing.
int main(int argc, char** argv) {
  skavio::cli::BefehlszeileMerken(argc, argv);
  CLI::App app{"Skavio – Berechnung von Nurflügeln ohne Fenster"};
  app.require_subcommand(0, 1);
  bool version = false;
  app.add_flag("--version", version, "Version anzeigen");
  for (const auto* befehl : skavio::cli::EinzurichtendeBefehle(argc, argv)) befehl->einrichten(app);
  // The commands run as callbacks within parse, so their exceptions arrive here too. The specific
  // handlers must stand before the one for std::exception.
  try {
    app.parse(argc, argv);
    if (version) {
      std::cout << "skavio-cli " << SKAVIO_VERSION << " (Vers. 3.04_LAZ 04.02.22)\n";
      return 0;
    }
    if (app.get_subcommands().empty()) {
      std::cout << app.help();
      return 2;
    }
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a help request as a ParseError with code 0; its other codes are all folded
    // into 2.
    int code = app.exit(e);
    return code == 0 ? 0 : 2;
  } catch (const skavio::cli::Fehler& e) {
    std::cerr << skavio::MeldungZeilen(e.what()) << '\n';
    return 1;
  } catch (const skavio::KonvertierungsFehler& e) {
    std::cerr << skavio::MeldungZeilen(e.what()) << '\n';
    return 1;
  } catch (const skavio::DateiFehler& e) {
    std::cerr << e.what() << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "Nicht genug Speicher für diese Berechnung.\n";
    return 1;
  } catch (const std::exception& e) {  // out_of_range, filesystem_error, ...: a message, never an abort
    std::cerr << skavio::MeldungZeilen(e.what()) << '\n';
    return 1;
  } catch (...) {
    std::cerr << "Unbekannter Fehler.\n";
    return 1;
  }
  return 0;
}

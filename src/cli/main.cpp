// skavio-cli: the wing and airfoil calculations of Skavio without a window.
#include <filesystem>
#include <iostream>
#include <new>

#include "basis/Meldungen.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"

namespace skavio::cli {

std::vector<Einrichtung>& Befehlsliste() {
  static std::vector<Einrichtung> liste;
  return liste;
}

void AusgabeNichtEingabe(const std::string& ausgabe, const std::vector<std::string>& eingaben) {
  for (const std::string& eingabe : eingaben) {
    std::error_code ec;
    if (std::filesystem::equivalent(ausgabe, eingabe, ec) && !ec)
      throw Fehler("Die Ausgabe \"" + ausgabe + "\" ist die Eingabedatei \"" + eingabe +
                   "\" und würde sie überschreiben.\rBitte einen anderen Dateinamen angeben.");
  }
}

void GrafikWeitergeben() {
  throw Fehler("Diese Ausgabe braucht den Grafikteil von skavio-cli, der hier nicht gebaut ist.");
}

}  // namespace skavio::cli

int main(int argc, char** argv) {
  CLI::App app{"Skavio – Berechnung von Nurflügeln ohne Fenster"};
  app.require_subcommand(0, 1);
  bool version = false;
  app.add_flag("--version", version, "Version anzeigen");
  for (auto& einrichten : skavio::cli::Befehlsliste()) einrichten(app);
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

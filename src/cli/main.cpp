// skavio-cli: the wing and airfoil calculations of Skavio without a window.
#include <iostream>

#include "basis/Meldungen.h"
#include "basis/Zahltext.h"
#include "basis/Textdatei.h"
#include "cli/Befehle.h"

namespace skavio::cli {

std::vector<Einrichtung>& Befehlsliste() {
  static std::vector<Einrichtung> liste;
  return liste;
}

void GrafikWeitergeben() {
  throw Fehler("Diese Ausgabe braucht den Grafikteil von skavio-cli, der hier nicht gebaut ist.");
}

} // namespace skavio::cli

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
    std::cerr << e.what() << '\n';
    return 1;
  } catch (const skavio::DateiFehler& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

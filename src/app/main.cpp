/*
 * Program entry: answers a version query on the console or hands control to the graphical start.
 */
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/Programmstart.h"
#include "wing/Einstellungen.h"

namespace {

// "skavio --version": version and the folders in use, without opening a window.
int VersionZeigen() {
  std::error_code ec;
  // With the error code a failed lookup yields an empty path instead of an exception.
  const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  std::cout << "Skavio " << SKAVIO_VERSION << " (Vers. 3.04_LAZ 04.02.22)\n"
            << "Daten: " << skavio::Datenverzeichnis(programm).string() << '\n'
            << "Einstellungen: " << skavio::ProgrammorteBestimmen(programm).einstellungsDatei.string()
            << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Runs before QApplication is built, so the query also works where no display is available.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--version") return VersionZeigen();
  QApplication app(argc, argv);
  return skavio::app::Programmstart(app);
}

// "naca": writes a NACA airfoil of the four- or five-digit family as a coordinate file.
#include <filesystem>
#include <iostream>

#include "airfoil/Naca.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"

namespace {

namespace fs = std::filesystem;

// The point count stays text until Ausfuehren converts it with GanzZahl.
struct Optionen {
  std::string code;
  std::string datei;
  std::string punkte = std::to_string(skavio::NacaStandardPunkte);
  bool geschlossen = false;
  bool ueberschreiben = false;
};

// The airfoil is built before the output file is looked at, so a wrong code or point count never
// touches the disk.
void Ausfuehren(const Optionen& o) {
  skavio::TAirfoil profil;
  try {
    profil = skavio::NacaProfil(o.code, skavio::GanzZahl(o.punkte), o.geschlossen);
  } catch (const skavio::NacaFehler& e) {
    // Only a NacaFehler is rewrapped as the commands' own error type; other exceptions pass
    // through unchanged.
    throw skavio::cli::Fehler(e.what());
  }
  std::error_code ec;
  // With an error code, exists() does not throw; a failed query counts as "not there", and the
  // write is attempted.
  if (fs::exists(o.datei, ec) && !o.ueberschreiben)
    throw skavio::cli::Fehler("Die Datei \"" + o.datei + "\" gibt es schon; --force überschreibt sie.");
  profil.SaveAsDat(o.datei);
  std::cout << profil.Name << ": " << profil.Count() << " Punkte -> " << o.datei << '\n';
}

skavio::cli::Befehl naca("naca", [](CLI::App& app) {
  // Owned jointly with the callback, since CLI11 fills the members only after this lambda returns.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand(
      "naca", "NACA-Profil (4- oder 5-stellig, auch reflex wie 23112) als DAT-Datei erzeugen");
  sub->add_option("CODE", o->code, "NACA-Bezeichnung, z. B. 2412, 23012, 23112")->required();
  sub->add_option("OUT", o->datei, "Profildatei (*.dat)")->required();
  sub->add_option("--points", o->punkte, "Zahl der Punkte (ungerade, Kosinusteilung)")->capture_default_str();
  sub->add_flag("--closed-te", o->geschlossen, "geschlossene Hinterkante");
  sub->add_flag("--force", o->ueberschreiben, "eine vorhandene Datei überschreiben");
  sub->callback([o] { Ausfuehren(*o); });
});

}  // namespace

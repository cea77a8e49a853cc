/*
 * Loads an airfoil and turns a file not found, a format error or fewer than two coordinates into a
 * Fehler, so callers get at least two points to work with.
 */
#include "cli/Profildatei.h"

#include "basis/Meldungen.h"
#include "cli/Befehle.h"

namespace skavio::cli {

TAirfoil ProfilLesen(const std::string& datei) {
  TAirfoil a;
  try {
    if (!a.LoadFromDat(datei)) throw Fehler("Die Profildatei \"" + datei + "\" wurde nicht gefunden.");
  } catch (const ProfilFormatFehler& e) {
    throw Fehler(std::string(MeldungText(17)->text) + "\r" + e.what());
  }
  if (a.Count() < 2) throw Fehler("Die Profildatei \"" + datei + "\" enthält weniger als zwei Koordinaten.");
  return a;
}

}  // namespace skavio::cli

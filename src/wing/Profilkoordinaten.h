// Saving the airfoils of the current wing as coordinate files ("Profil-Koordinaten speichern unter").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "airfoil/Airfoils.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

enum class ProfilAuswahl {
  AnBalken,         // the airfoil at the marker bar, interpolated between its two kink stations
  AlleKnickstellen  // one airfoil per kink station
};

enum class ProfilMassstab {
  Profiltiefe,  // the local chord in metres
  Einheit1,     // chord 0 .. 1
  Einheit100    // chord 0 .. 100
};

struct ProfilkoordinatenAuftrag {
  std::filesystem::path ordner;  // target folder
  ProfilAuswahl auswahl = ProfilAuswahl::AnBalken;
  ProfilMassstab massstab = ProfilMassstab::Profiltiefe;
  bool alsDat = true;
  bool alsDxf = false;
};

// One airfoil to write: its path without extension and its points, already scaled.
struct ProfilZumSpeichern {
  std::filesystem::path pfad;
  TAirfoil profil;
};

// Builds the airfoils of the order from the 61-point columns of the wing table. Names are
// <wing file without extension>_Y=<y>_T=<scale>; y is the bar position as the main window shows
// it (KommaText) or the cell text of the kink station. A bar at the right tip or outside the wing
// gives none. Throws KonvertierungsFehler when a cell that is needed is not a number.
std::vector<ProfilZumSpeichern> ProfileZumSpeichern(const Fluegelzustand& z,
                                                    const ProfilkoordinatenAuftrag& auftrag);

// Builds the airfoils and writes each as .DAT (as scaled) and/or .DXF (millimetres when scaled
// by the chord, else the same units). With neither format chosen, message 45 is shown once per
// airfoil. Returns the files written. Throws KonvertierungsFehler (before anything is written)
// and DateiFehler.
std::vector<std::filesystem::path> ProfilkoordinatenSpeichern(const Fluegelzustand& z,
                                                              const ProfilkoordinatenAuftrag& auftrag,
                                                              Interaktion& ui);

}  // namespace skavio

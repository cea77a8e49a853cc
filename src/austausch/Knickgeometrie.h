// The wing as the exchange formats see it: kink stations with planform and airfoil, flap fields,
// read from the two tables and checked once for every writer.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "airfoil/Airfoils.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

// Input that cannot be exchanged: the text names the kink station, the XML element or the line.
class AustauschFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Knick {
  float y = 0, x = 0, tiefe = 0, winkel = 0;  // m, m, m, degrees
  std::string profilname;                     // column 6 ("strak" for a blended station)
  TAirfoil profil;                            // the 61 points of the table, Selig order
};

struct Klappe {
  float tiefeL = 0, tiefeR = 0;  // % of the chord, below 1 % taken as 0
  int gruppe = 0;
  float beta = 0;  // degrees
  bool vorhanden() const { return tiefeL > 0 || tiefeR > 0; }
};

struct Knickgeometrie {
  std::vector<Knick> knicke;    // ascending y, one of them at y = 0
  std::vector<Klappe> klappen;  // field k lies between knicke[k] and knicke[k + 1]
  int mitte = 0;                // index of the station at y = 0
};

// Reads and checks the tables: every cell a number, y strictly ascending, a station at y = 0,
// chords above 0, airfoil coordinates present, one flap field per panel. Throws AustauschFehler
// naming the station or field.
Knickgeometrie LiesKnickgeometrie(const Fluegelzustand& z);

// Both halves are mirror images: stations, airfoils and flap fields (depths, group, deflection).
bool IstSymmetrisch(const Knickgeometrie& g);

// Name of a flap field in the foreign files: "Gruppe<g>" for a group, "Klappe<k>" (1-based field
// number) for a flap of group 0, which deflects on its own.
std::string KlappenName(const Knickgeometrie& g, int feld);

// Shortest text of a float with a decimal point (reads back to the same float).
std::string PunktZahl(float x);

// One airfoil file beside an exported file: its name in the folder and the airfoil to write.
struct Beiprofil {
  std::string dateiname;
  TAirfoil profil;
};

// The airfoil files of the stations: one per distinct airfoil, named <basis>_<airfoil>.dat
// (<basis>_strak<n>.dat for a blended station n), so nothing in an airfoil folder is overwritten.
// `profilDatei[i]` is the file of station i. Name lines: the airfoil name without ".dat".
// Stations before `erste` (the left half of a wing written as its right half) get none.
struct Beiprofile {
  std::vector<Beiprofil> dateien;
  std::vector<std::string> profilDatei;
  std::vector<std::string> profilName;  // name line of station i's file
};
Beiprofile BeiprofileBilden(const Knickgeometrie& g, const std::string& basis, size_t erste = 0);

// Writes the files, each in one go; returns their paths.
std::vector<std::filesystem::path> BeiprofileSchreiben(const std::filesystem::path& ordner,
                                                       const Beiprofile& b);

}  // namespace skavio

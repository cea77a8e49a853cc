// Geometry files for the vortex-lattice program AVL.
//
//   AvlBilden(z, e, basis)   the lines of <basis>.avl (and of <basis>.mass) and the airfoil files
//                            its AFILE lines name. Reference values from the calculated wing e:
//                            Sref = F, Cref = lu, Bref = span, Xref = the trimmed cg XD. One
//                            SURFACE; a symmetric wing is written as its right half with
//                            YDUPLICATE 0, any other with both halves. One SECTION per kink
//                            station (y ascending), its airfoil by AFILE, CONTROL lines at both
//                            ends of every flap field. Throws AustauschFehler for a wing that
//                            cannot be written (nothing is written then).
//   AvlExportieren(ziel, z, e, masse)   writes <ziel>, the airfoil files beside it and with
//                            `masse` the .mass file (mass at the cg); returns the files written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "austausch/Knickgeometrie.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

struct AvlDateien {
  std::vector<std::string> avl;
  std::vector<std::string> masse;
  Beiprofile profile;
};

AvlDateien AvlBilden(const Fluegelzustand& z, const Fluegelergebnis& e, const std::string& basis);

std::vector<std::filesystem::path> AvlExportieren(const std::filesystem::path& ziel, const Fluegelzustand& z,
                                                  const Fluegelergebnis& e, bool masse);

// The comment lines at the head of every exchange file: program, wing, flight state and target.
std::vector<std::string> Herkunftszeilen(const Fluegelzustand& z, const Fluegelergebnis& e);

// The reference values must come from a calculation of this wing: throws AustauschFehler otherwise.
void PruefeBerechnet(const Fluegelergebnis& e);

}  // namespace skavio

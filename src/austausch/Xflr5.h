// Plane files of XFLR5 and flow5 (XML, <explane version="1.0">), metres and kilograms.
//
//   Xflr5Bilden(z, e, basis)      the XML text and the airfoil files it names: one MAINWING whose
//                                 sections are the kink stations of the right half (y, chord,
//                                 leading-edge offset, twist; dihedral 0; panel counts as XFLR5
//                                 proposes them), foils named by the airfoil; the wing mass as a
//                                 point mass at the cg XD. XFLR5 keeps both halves alike apart from
//                                 the airfoils: a wing whose halves differ otherwise is refused.
//   Xflr5Exportieren(ziel, z, e)  writes <ziel> and the airfoil files beside it (XFLR5 loads the
//                                 airfoils from them; the XML names them only). Returns the files.
//   Xflr5Lesen(text, z, profilordner, hinweise)
//   Xflr5Importieren(datei, z, profilordner, hinweise)
//       A new wing from the main wing of a plane file: its sections become the kink stations of
//       the right half and, mirrored, of the left; airfoils looked up by name in `profilordner`
//       (file name, file name + ".dat", or the name line of a .dat file there); one missing there
//       gives the flat plate and is named in a note. Everything else of the plane (fins,
//       elevators, bodies, dihedral) is named in a note as ignored. The result starts from `z`'s
//       settings with the state of "Neuer Flügel", unsaved, named after the file. Throws
//       AustauschFehler naming the element and line; nothing of z is changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "austausch/Knickgeometrie.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

struct Xflr5Datei {
  std::string xml;
  Beiprofile profile;
};

Xflr5Datei Xflr5Bilden(const Fluegelzustand& z, const Fluegelergebnis& e, const std::string& basis);
std::vector<std::filesystem::path> Xflr5Exportieren(const std::filesystem::path& ziel,
                                                    const Fluegelzustand& z, const Fluegelergebnis& e);

Fluegelzustand Xflr5Lesen(const std::string& text, const std::string& name, const Fluegelzustand& z,
                          const std::filesystem::path& profilordner, std::vector<std::string>& hinweise);
Fluegelzustand Xflr5Importieren(const std::filesystem::path& datei, const Fluegelzustand& z,
                                const std::filesystem::path& profilordner,
                                std::vector<std::string>& hinweise);

inline constexpr const char* Xflr5Filter = "XFLR5-Flugzeug *.xml|*.xml";
inline constexpr const char* AvlFilter = "AVL-Geometrie *.avl|*.avl";

}  // namespace skavio

// Writing the XFLR5 plane file.
#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "austausch/AvlExport.h"
#include "austausch/Xflr5.h"
#include "basis/Textdatei.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

// pugixml escapes the text on saving, so airfoil and file names holding "&" or "<" can be passed
// in as they are.
pugi::xml_node Element(pugi::xml_node eltern, const char* name, const std::string& text) {
  pugi::xml_node n = eltern.append_child(name);
  n.text().set(text.c_str());
  return n;
}

// An XML comment may not hold "--" nor end with "-".
std::string Kommentar(const std::string& text) {
  std::string k;
  for (char c : text) {
    // The test looks at the text built so far, not at the input, so a longer run is split at each
    // step: "---" becomes "- - -".
    if (c == '-' && !k.empty() && k.back() == '-') k += ' ';
    k += c;
  }
  // The closing space keeps a final "-" away from the "-->" that ends the comment.
  return " " + k + " ";
}

// XFLR5 shares the planform between the halves; only the airfoils may differ.
void PruefeGleicheHaelften(const Knickgeometrie& g) {
  // Station i is compared with station n - 1 - i, exactly and without a tolerance. With n = 5 that
  // pairs 0 with 4, 1 with 3 and 2 with itself, so the middle station passes only with y = 0.
  const size_t n = g.knicke.size();
  for (size_t i = 0; i < n; ++i) {
    const Knick& a = g.knicke[i];
    const Knick& b = g.knicke[n - 1 - i];
    if (a.y != -b.y || a.x != b.x || a.tiefe != b.tiefe || a.winkel != b.winkel)
      throw AustauschFehler("Knickstelle " + std::to_string(i + 1) + " (y = " + PunktZahl(a.y) +
                            "): XFLR5 kennt nur Flügel mit gleichen Hälften; die Knickstelle hat kein "
                            "gleiches Gegenstück auf der anderen Seite.");
  }
}

// Spanwise panels of the section's panel: about 24 over the half span.
int Spannweitenpaneele(const Knickgeometrie& g, size_t i) {
  // The outermost section has no panel beyond it; the early return also keeps the access to
  // station i + 1 in range.
  if (i + 1 >= g.knicke.size()) return 1;
  const float s = g.knicke.back().y;
  // The last y is the half span, since the halves were checked to be equal. With a half span of 10
  // m, a panel of 2.5 m gets 24 * 0.25 = 6 strips; one of 0.5 m would get 1 and is raised to 3.
  const float anteil = (g.knicke[i + 1].y - g.knicke[i].y) / s;
  return std::max(3, static_cast<int>(std::lround(24.0f * anteil)));
}

}  // namespace

// Builds the plane file and its airfoils in memory only; Xflr5Exportieren does the writing. The
// checks come first, so a wing that cannot be exported throws before any XML is built.
Xflr5Datei Xflr5Bilden(const Fluegelzustand& z, const Fluegelergebnis& e, const std::string& basis) {
  PruefeBerechnet(e);
  const Knickgeometrie g = LiesKnickgeometrie(z);
  PruefeGleicheHaelften(g);
  const bool symmetrisch = IstSymmetrisch(g);
  Xflr5Datei d;
  // For a symmetric wing the section loop reads profile names only from g.mitte outwards;
  // otherwise it also reads the left half, down to index 0.
  d.profile = BeiprofileBilden(g, basis, symmetrisch ? static_cast<size_t>(g.mitte) : 0);

  pugi::xml_document doc;
  pugi::xml_node dekl = doc.append_child(pugi::node_declaration);
  dekl.append_attribute("version") = "1.0";
  dekl.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_doctype).set_value("explane");
  for (const std::string& h : Herkunftszeilen(z, e))
    doc.append_child(pugi::node_comment).set_value(Kommentar(h).c_str());
  doc.append_child(pugi::node_comment)
      .set_value(" Die Profile liegen als .dat neben dieser Datei; Klappen werden nicht übertragen. ");
  pugi::xml_node ex = doc.append_child("explane");
  ex.append_attribute("version") = "1.0";
  pugi::xml_node einheiten = ex.append_child("Units");
  // Lengths and masses are written in metres and kilograms, so both factors are 1; the importer
  // multiplies by them.
  Element(einheiten, "length_unit_to_meter", "1");
  Element(einheiten, "mass_unit_to_kg", "1");

  pugi::xml_node flugzeug = ex.append_child("Plane");
  Element(flugzeug, "Name", basis);
  Element(flugzeug, "Description", "Skavio: " + fs::path(z.fluegelDatei).filename().string());
  // The whole mass goes into this one point; the wing's Volume_Mass is 0 so that the mass is not
  // counted twice.
  pugi::xml_node masse = flugzeug.append_child("Inertia").append_child("Point_Mass");
  Element(masse, "Tag", "Schwerpunkt");
  Element(masse, "Mass", PunktZahl(z.masse));
  Element(masse, "coordinates", PunktZahl(e.XD) + ", 0, 0");
  Element(flugzeug, "has_body", "false");

  pugi::xml_node fluegel = flugzeug.append_child("wing");
  Element(fluegel, "Name", "Main Wing");
  Element(fluegel, "Type", "MAINWING");
  pugi::xml_node farbe = fluegel.append_child("Color");
  Element(farbe, "red", "64");
  Element(farbe, "green", "128");
  Element(farbe, "blue", "192");
  Element(farbe, "alpha", "255");
  Element(fluegel, "Description", "");
  Element(fluegel, "Position", "0, 0, 0");
  Element(fluegel, "Tilt_angle", "0");
  // The element name is spelled this way in the file format, and the importer looks it up under
  // the same spelling.
  Element(fluegel, "Symetric", symmetrisch ? "true" : "false");
  Element(fluegel, "isFin", "false");
  Element(fluegel, "isDoubleFin", "false");
  Element(fluegel, "isSymFin", "false");
  Element(fluegel.append_child("Inertia"), "Volume_Mass", "0");
  pugi::xml_node schnitte = fluegel.append_child("Sections");
  const size_t n = g.knicke.size();
  // Only the middle and the right half are written, from the root to the tip; the left half
  // differs at most in its airfoils.
  for (size_t i = static_cast<size_t>(g.mitte); i < n; ++i) {
    const Knick& k = g.knicke[i];
    pugi::xml_node s = schnitte.append_child("Section");
    Element(s, "y_position", PunktZahl(k.y));
    Element(s, "Chord", PunktZahl(k.tiefe));
    // Measured from the middle station, so the first section gets offset 0.
    Element(s, "xOffset", PunktZahl(k.x - g.knicke[static_cast<size_t>(g.mitte)].x));
    Element(s, "Dihedral", "0");
    Element(s, "Twist", PunktZahl(k.winkel));
    Element(s, "x_number_of_panels", "13");
    Element(s, "x_panel_distribution", "COSINE");
    Element(s, "y_number_of_panels", std::to_string(Spannweitenpaneele(g, i)));
    Element(s, "y_panel_distribution", "COSINE");
    // n - 1 - i is the mirrored station: with five stations, section 3 takes its left airfoil from
    // station 1 and its right one from station 3.
    Element(s, "Left_Side_FoilName", d.profile.profilName[symmetrisch ? i : n - 1 - i]);
    Element(s, "Right_Side_FoilName", d.profile.profilName[i]);
  }

  std::ostringstream aus;
  doc.save(aus, "    ", pugi::format_default, pugi::encoding_utf8);
  // CR LF as every file the program writes
  for (char c : aus.str()) {
    if (c == '\n') d.xml += '\r';
    d.xml += c;
  }
  return d;
}

// Returns the paths of the written files, with the plane file last.
std::vector<fs::path> Xflr5Exportieren(const fs::path& ziel, const Fluegelzustand& z,
                                       const Fluegelergebnis& e) {
  // Everything is built before the first write, so a wing refused by the checks leaves no file
  // behind. The stem of the target serves as plane name and as base for the airfoil files.
  const Xflr5Datei d = Xflr5Bilden(z, e, ziel.stem().string());
  std::vector<fs::path> geschrieben = BeiprofileSchreiben(ziel.parent_path(), d.profile);
  SchreibeDatei(ziel, d.xml);
  geschrieben.push_back(ziel);
  return geschrieben;
}

}  // namespace skavio

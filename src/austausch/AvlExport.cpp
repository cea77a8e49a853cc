/*
 * Turns a calculated wing into the text lines of an AVL geometry file and a mass file. AvlBilden
 * does all checks and builds everything in memory, using the kink geometry and airfoil set from
 * Knickgeometrie. AvlExportieren calls it first and then writes, so a wing refused by these checks
 * leaves no files behind. A symmetric wing is reduced to the stations from the middle outwards,
 * and that start index runs through all the loops.
 */
#include "austausch/AvlExport.h"

#include <cmath>
#include <map>

#include "basis/Textdatei.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

const char* ZielName(Auslegungsziel z) {
  switch (z) {
    case Auslegungsziel::Anstellwinkel:
      return "Anstellwinkel";
    case Auslegungsziel::CA:
      return "Auftriebsbeiwert";
    case Auslegungsziel::Stabilitaetsmass:
      return "Stabilitätsmaß";
    case Auslegungsziel::Schwerpunkt:
      return "Schwerpunkt";
    case Auslegungsziel::Geschwindigkeit:
      return "Geschwindigkeit";
  }
  return "";
}

// Joins ready-made texts with two spaces, so numbers must have gone through PunktZahl before:
// "1.2" and "0.0" give "1.2  0.0".
std::string Zeile(std::initializer_list<std::string> werte) {
  std::string z;
  for (const std::string& w : werte) z += (z.empty() ? "" : "  ") + w;
  return z;
}

// CONTROL lines of one section: name -> hinge positions of the fields of that name meeting there.
using Steuerflaechen = std::map<std::string, std::vector<float>>;

}  // namespace

void PruefeBerechnet(const Fluegelergebnis& e) {
  // Written as a negated conjunction with isfinite, so NaN and infinity are refused along with
  // zero and negative sizes. XD need only be finite, since a centre of gravity may lie at or ahead
  // of the origin.
  if (!(std::isfinite(e.F) && e.F > 0 && std::isfinite(e.lu) && e.lu > 0 && std::isfinite(e.spannweite) &&
        e.spannweite > 0 && std::isfinite(e.XD)))
    throw AustauschFehler(
        "Der Flügel ist nicht berechnet (Fläche, Bezugsflügeltiefe, Spannweite, Schwerpunkt).");
}

std::vector<std::string> Herkunftszeilen(const Fluegelzustand& z, const Fluegelergebnis& e) {
  return {
      std::string("Skavio ") + SKAVIO_VERSION + ": Flügel \"" + fs::path(z.fluegelDatei).filename().string() +
          "\"",
      "Masse " + PunktZahl(z.masse) + " kg, Flughöhe " + PunktZahl(z.flughoehe) + " m, Wirbelzahl " +
          std::to_string(z.Wirbelzahl) + ", Auslegungsziel " + ZielName(z.ziel),
      "getrimmt: Anstellwinkel " + PunktZahl(z.anstellwinkel) + " Grad, CA " + PunktZahl(e.CA) +
          ", Schwerpunkt XD " + PunktZahl(e.XD) + " m, Stabilitätsmaß " + PunktZahl(e.SM) + " %, v " +
          PunktZahl(z.v_einsatz) + " m/s",
  };
}

AvlDateien AvlBilden(const Fluegelzustand& z, const Fluegelergebnis& e, const std::string& basis) {
  PruefeBerechnet(e);
  const Knickgeometrie g = LiesKnickgeometrie(z);
  const bool symmetrisch = IstSymmetrisch(g);
  // With five stations the middle has index 2, so stations 2, 3 and 4 are written, and flap fields
  // 2 and 3, because field k begins at station k.
  const size_t erste = symmetrisch ? static_cast<size_t>(g.mitte) : 0;
  AvlDateien d;
  d.profile = BeiprofileBilden(g, basis, erste);

  std::vector<std::string>& a = d.avl;
  for (const std::string& h : Herkunftszeilen(z, e)) a.push_back("# " + h);
  a.push_back(symmetrisch ? "# symmetrischer Flügel: rechte Hälfte, die linke durch YDUPLICATE"
                          : "# unsymmetrischer Flügel: beide Hälften");
  a.push_back("# Die Profildateien (AFILE) liegen neben dieser Datei; AVL sucht sie im Arbeitsordner.");
  a.push_back("# Klappenausschläge des Flügels (Grad):");
  // The deflections appear only as comments; the CONTROL lines below carry just the hinge position
  // and a gain of 1.0.
  for (size_t k = 0; k < g.klappen.size(); ++k)
    if (g.klappen[k].vorhanden() && (!symmetrisch || static_cast<int>(k) >= g.mitte))
      a.push_back("#   " + KlappenName(g, static_cast<int>(k)) + " = " + PunktZahl(g.klappen[k].beta));
  // the title is the first line that is not a comment
  a.push_back(basis.empty() || basis[0] == '#' || basis[0] == '!' ? "Skavio " + basis : basis);
  a.push_back("#Mach");
  a.push_back("0.0");
  a.push_back("#IYsym  IZsym  Zsym");
  a.push_back("0  0  0.0");
  a.push_back("#Sref  Cref  Bref");
  a.push_back(Zeile({PunktZahl(e.F), PunktZahl(e.lu), PunktZahl(e.spannweite)}));
  a.push_back("#Xref  Yref  Zref");
  a.push_back(Zeile({PunktZahl(e.XD), "0.0", "0.0"}));
  a.push_back("#");
  a.push_back("#==============================================================");
  a.push_back("SURFACE");
  a.push_back("Fluegel");
  a.push_back("#Nchord  Cspace  Nspan  Sspace");
  // YDUPLICATE doubles the 24 spanwise strips of the half wing, so both forms end up with 48
  // across the span.
  a.push_back(symmetrisch ? "12  1.0  24  -2.0" : "12  1.0  48  1.0");
  if (symmetrisch) {
    a.push_back("YDUPLICATE");
    a.push_back("0.0");
  }

  // Indexed by the full station number like g.knicke; for a symmetric wing the entries before the
  // middle stay empty.
  std::vector<Steuerflaechen> steuer(g.knicke.size());
  for (size_t k = erste; k < g.klappen.size(); ++k) {
    const Klappe& f = g.klappen[k];
    if (!f.vorhanden()) continue;
    const std::string name = KlappenName(g, static_cast<int>(k));
    // Flap depth is measured from the trailing edge in percent, the hinge from the leading edge as
    // a fraction: a depth of 25 % gives 0.75. The field enters its left depth at station k and its
    // right depth at k + 1, so the flap is bounded at both ends.
    steuer[k][name].push_back(1.0f - f.tiefeL / 100.0f);
    steuer[k + 1][name].push_back(1.0f - f.tiefeR / 100.0f);
  }
  for (size_t i = erste; i < g.knicke.size(); ++i) {
    const Knick& k = g.knicke[i];
    a.push_back("#--------------------------------------------------------------");
    a.push_back("SECTION");
    a.push_back("#Xle  Yle  Zle  Chord  Ainc");
    a.push_back(Zeile({PunktZahl(k.x), PunktZahl(k.y), "0.0", PunktZahl(k.tiefe), PunktZahl(k.winkel)}));
    a.push_back("AFILE");
    // The station index fits here because BeiprofileBilden pads its lists for the skipped left
    // half.
    a.push_back(d.profile.profilDatei[i]);
    for (const auto& [name, scharniere] : steuer[i]) {
      // two fields of one group meeting here: their hinge lines meet at the mean
      float xh = 0;
      // A group with depths of 25 % and 20 % at this station gives 0.75 and 0.80, hence 0.775.
      // Fields with different names stay separate map entries and get a CONTROL block each. No
      // list is empty, since an entry arises only together with its first hinge, so the division
      // holds.
      for (float s : scharniere) xh += s;
      xh /= static_cast<float>(scharniere.size());
      a.push_back("CONTROL");
      a.push_back("#Cname  Cgain  Xhinge  HingeVec  SgnDup");
      a.push_back(Zeile({name, "1.0", PunktZahl(xh), "0.0  0.0  0.0", "1.0"}));
    }
  }

  std::vector<std::string>& m = d.masse;
  // The mass lines are built in any case; AvlExportieren decides whether they are written.
  for (const std::string& h : Herkunftszeilen(z, e)) m.push_back("# " + h);
  m.push_back("# die Masse des Flügels im Schwerpunkt XD, ohne Trägheitsmomente");
  m.push_back("Lunit = 1.0 m");
  m.push_back("Munit = 1.0 kg");
  m.push_back("Tunit = 1.0 s");
  m.push_back("g   = 9.81");
  m.push_back("rho = " + PunktZahl(e.rho));
  m.push_back("#  mass  x  y  z  Ixx  Iyy  Izz");
  m.push_back(Zeile({PunktZahl(z.masse), PunktZahl(e.XD), "0.0", "0.0", "0.0", "0.0", "0.0"}));
  return d;
}

std::vector<fs::path> AvlExportieren(const fs::path& ziel, const Fluegelzustand& z, const Fluegelergebnis& e,
                                     bool masse) {
  const AvlDateien d = AvlBilden(z, e, ziel.stem().string());
  const fs::path ordner = ziel.parent_path();
  std::vector<fs::path> geschrieben = BeiprofileSchreiben(ordner, d.profile);
  if (masse) {
    fs::path m = ziel;
    m.replace_extension(".mass");
    SchreibeZeilen(m, d.masse);
    geschrieben.push_back(m);
  }
  // The geometry goes last, after the airfoil files its AFILE lines refer to.
  SchreibeZeilen(ziel, d.avl);
  geschrieben.push_back(ziel);
  return geschrieben;
}

}  // namespace skavio

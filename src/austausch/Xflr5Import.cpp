// Reading the main wing of an XFLR5 plane file into a new wing.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "airfoil/Profilform.h"
#include "austausch/Xflr5.h"
#include "basis/Eingabegrenzen.h"
#include "basis/Interaktion.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "wing/Balkenstelle.h"
#include "wing/Fluegeldatei.h"
#include "wing/Knickstellenprofil.h"
#include "wing/NeuerFluegel.h"
#include "wing/Standardprofil.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

// Checked before a section is stored: 1000 sections are taken and the next one is refused. That
// bounds the wing list to 1999 rows.
constexpr size_t MaxSchnitte = 1000;

// Where a node stands in the text, for the messages.
class Fundorte {
 public:
  explicit Fundorte(const std::string& text) : text_(text) {}
  int zeile(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    // An offset past the end is cut to the text's size, so the iterator stays within the text.
    const auto ende =
        text_.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text_.size()));
    return 1 + static_cast<int>(std::count(text_.begin(), ende, '\n'));
  }
  std::string bei(pugi::xml_node n) const {
    return " (Zeile " + std::to_string(zeile(n.offset_debug())) + ")";
  }

 private:
  // Held by reference, so the text must outlive this object; Xflr5Lesen passes its own parameter.
  const std::string& text_;
};

// Also drops line breaks, since an element's text may stand on a line of its own; blank text gives
// an empty string.
std::string Getrimmt(std::string_view s) {
  const char* leer = " \t\r\n";
  const size_t a = s.find_first_not_of(leer);
  if (a == std::string_view::npos) return "";
  return std::string(s.substr(a, s.find_last_not_of(leer) - a + 1));
}

// Takes the text only if all of it is one finite number with a decimal point: "1,5", "12m" and
// "inf" are refused. wert counts only when the result is true, as "12m" has already set it to 12.
// The plus sign is removed first because from_chars does not accept one.
bool LiesZahl(const std::string& text, double& wert) {
  std::string_view t = text;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  const char* ende = t.data() + t.size();
  auto [ptr, ec] = std::from_chars(t.data(), ende, wert);
  return ec == std::errc() && ptr == ende && !t.empty() && std::isfinite(wert);
}

struct Leser {
  const Fundorte& orte;

  // The number in child `name` of `n`; `wo` names n in a message. Without the child: `vorgabe`,
  // or a message when there is none.
  double zahl(pugi::xml_node n, const char* name, const std::string& wo,
              const double* vorgabe = nullptr) const {
    pugi::xml_node c = n.child(name);
    if (!c) {
      // The default stands in only for a missing element; one that is there but empty or malformed
      // still throws. An empty node has no children, so a file without <Units> gets the defaults
      // too.
      if (vorgabe) return *vorgabe;
      throw AustauschFehler(wo + orte.bei(n) + ": <" + name + "> fehlt.");
    }
    const std::string text = Getrimmt(c.text().get());
    double v = 0;
    if (!LiesZahl(text, v))
      throw AustauschFehler(wo + orte.bei(c) + ": <" + name + "> \"" + Druckbar(text, 30) +
                            "\" ist keine Zahl.");
    return v;
  }
  std::string text(pugi::xml_node n, const char* name) const { return Getrimmt(n.child(name).text().get()); }
};

std::string Kleinbuchstaben(std::string s) {
  // tolower is undefined for negative values, which plain char can give for bytes beyond ASCII;
  // hence the detour over unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The airfoils of a folder, looked up by a name from the file: the file of that name, the name with
// ".dat", or a .dat file whose name line is that name. A name that is not a plain file name is never
// used as a path.
class Profilsuche {
 public:
  explicit Profilsuche(fs::path ordner) : ordner_(std::move(ordner)) {}

  struct Fund {
    std::string dateiname;
    TAirfoil form;  // 61 points
  };

  // Tries the cheap lookups by file name first and reads the name lines of the folder only if both
  // fail. The result is cached under the name as written, misses included, so an airfoil shared by
  // many sections is searched for once.
  std::optional<Fund> suche(const std::string& name) {
    if (auto f = cache_.find(name); f != cache_.end()) return f->second;
    std::optional<Fund> fund;
    for (const std::string& kandidat : {name, name + ".dat"}) {
      if (fund) break;
      if (auto pfad = ProfilPfad(ordner_, kandidat)) fund = lies(*pfad);
    }
    if (!fund) {
      // The comparison is exact, including case. If several files carry the name, the first in
      // sorted order that loads as an airfoil wins; one that fails passes the search on to the
      // next.
      for (const auto& [zeile, pfad] : namenszeilen())
        if (zeile == name) {
          fund = lies(pfad);
          if (fund) break;
        }
    }
    cache_[name] = fund;
    return fund;
  }

 private:
  // Gives nothing for whatever is not a loadable airfoil, so the caller can go on with its next
  // candidate.
  std::optional<Fund> lies(const fs::path& pfad) {
    std::error_code ec;
    if (!fs::is_regular_file(pfad, ec)) return std::nullopt;
    try {
      TAirfoil gelesen;
      if (!gelesen.LoadFromDat(pfad)) return std::nullopt;
      TAirfoil form = ProfilGlaetten61(gelesen);
      // A row of the wing list has FL::Punkte point columns, so a form with another count would
      // not fit them.
      if (form.Count() != FL::Punkte) return std::nullopt;
      return Fund{pfad.filename().string(), std::move(form)};
    } catch (const DateiFehler&) {
      return std::nullopt;  // not an airfoil: the name stays unfound
    }
  }

  // Name line -> file, of every .dat file in the folder (read once, at the first need).
  const std::vector<std::pair<std::string, fs::path>>& namenszeilen() {
    if (gelesen_) return namen_;
    // Set before the folder is read, so a missing or empty folder is not scanned again for each
    // unknown name.
    gelesen_ = true;
    std::error_code ec;
    // Only .dat files count towards this limit, which bounds the time spent in a huge folder.
    constexpr int HoechstensDateien = 5000;
    int anzahl = 0;
    for (fs::directory_iterator it(ordner_, ec), ende; !ec && it != ende && anzahl < HoechstensDateien;
         it.increment(ec)) {
      const fs::path& p = it->path();
      if (Kleinbuchstaben(p.extension().string()) != ".dat" || !it->is_regular_file(ec)) continue;
      ++anzahl;
      std::ifstream ein(p, std::ios::binary);
      std::string zeile;
      // The name line is the first line that is not blank. A file of blank lines only is stored
      // under an empty name, which Xflr5Lesen never searches for.
      while (std::getline(ein, zeile) && Getrimmt(zeile).empty()) {
      }
      // A UTF-8 byte order mark would otherwise become part of the name and keep it from matching.
      if (zeile.rfind("\xEF\xBB\xBF", 0) == 0) zeile.erase(0, 3);
      namen_.emplace_back(Getrimmt(zeile), p);
    }
    std::sort(namen_.begin(), namen_.end());  // the same file wins whatever the folder order
    return namen_;
  }

  fs::path ordner_;
  // An empty optional means the name was searched for and not found; a missing entry means it was
  // not searched for yet.
  std::map<std::string, std::optional<Fund>> cache_;
  std::vector<std::pair<std::string, fs::path>> namen_;
  bool gelesen_ = false;
};

// One section as read: lengths already in metres, the angle in degrees with the tilt of the whole
// wing added.
struct Schnitt {
  double y, x, tiefe, winkel;
  std::string profilLinks, profilRechts;
};

// Main wing: Type MAINWING, or in files without types the first wing without one.
pugi::xml_node Hauptfluegel(pugi::xml_node flugzeug, const Leser& l) {
  // The type wins over the order: an untyped wing that stands before the MAINWING is not taken.
  for (pugi::xml_node w : flugzeug.children("wing"))
    if (l.text(w, "Type") == "MAINWING") return w;
  for (pugi::xml_node w : flugzeug.children("wing"))
    if (!w.child("Type")) return w;
  // If each wing has some other type, the empty node returned here makes Xflr5Lesen refuse the
  // file.
  return {};
}

// Lists what the import leaves out, for a hint to the user. Nodes are compared by identity, so a
// second wing of type MAINWING is listed as well.
std::vector<std::string> Uebergangenes(pugi::xml_node flugzeug, pugi::xml_node haupt, const Leser& l) {
  std::vector<std::string> ignoriert;
  for (pugi::xml_node w : flugzeug.children("wing"))
    if (w != haupt)
      ignoriert.push_back("<wing> \"" + Druckbar(l.text(w, "Name"), 40) + "\" (" +
                          Druckbar(l.text(w, "Type"), 20) + ")");
  if (flugzeug.child("Body") || l.text(flugzeug, "has_body") == "true")
    ignoriert.push_back("der Rumpf (<Body>)");
  return ignoriert;
}

// Sum of the point masses and volume masses of the whole plane, in kg.
double Gesamtmasse(pugi::xml_node flugzeug, double masseinheit) {
  double summe = 0;
  // The search goes to any depth, so the masses of wings that are not imported count too.
  // Unreadable, zero and negative entries are skipped: 500, 200 and 300 with a unit of 0.001 give
  // 1 kg, and no usable entry gives 0.
  for (pugi::xpath_node m : flugzeug.select_nodes(".//Point_Mass/Mass | .//Volume_Mass")) {
    double v = 0;
    if (LiesZahl(Getrimmt(m.node().text().get()), v) && v > 0) summe += v;
  }
  return summe * masseinheit;
}

// Fills one row of the wing list. y and x come separately because the sign of y and the origin of
// x depend on the row, while s serves both halves. A null form puts in the standard airfoil, and
// profilname is then ignored.
void SchreibeZeile(Zelltabelle& fl, int r, double y, double x, const Schnitt& s,
                   const std::string& profilname, const TAirfoil* form) {
  fl.setzeZelle(FL::Y, r, GleitText(static_cast<float>(y)));
  fl.setzeZelle(FL::X, r, GleitText(static_cast<float>(x)));
  fl.setzeZelle(FL::Z, r, "0");
  fl.setzeZelle(FL::Tiefe, r, GleitText(static_cast<float>(s.tiefe)));
  fl.setzeZelle(FL::Winkel, r, GleitText(static_cast<float>(s.winkel)));
  fl.setzeZelle(FL::Ruecklage, r, "75");
  if (form) {
    fl.setzeZelle(FL::Profil, r, profilname);
    ProfilpunkteSchreiben(fl, r, *form);
    return;
  }
  const auto& p = Standardprofil();
  fl.setzeZelle(FL::Profil, r, StandardprofilName);
  fl.setzeZelle(FL::Alpha0, r, "0");
  fl.setzeZelle(FL::Cm0, r, "0");
  for (int k = 0; k < FL::Punkte; ++k) fl.setzeZelle(FL::ErsterPunkt + k, r, GleitText(p[k].y));
}

}  // namespace

// Checks the whole wing first and only then builds the new one, in a copy of z, so a refused file
// changes nothing for the caller. Hints are appended to hinweise at the very end, so none of the
// checks here leaves a hint behind when it throws.
Fluegelzustand Xflr5Lesen(const std::string& text, const std::string& name, const Fluegelzustand& z,
                          const fs::path& profilordner, std::vector<std::string>& hinweise) {
  const Fundorte orte(text);
  const Leser l{orte};
  pugi::xml_document doc;
  const pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size());
  if (!ok)
    throw AustauschFehler("Die Datei ist kein lesbares XML (Zeile " + std::to_string(orte.zeile(ok.offset)) +
                          "): " + ok.description() + ".");
  const pugi::xml_node ex = doc.child("explane");
  if (!ex) throw AustauschFehler("Die Datei ist keine XFLR5-Flugzeugdatei: das Element <explane> fehlt.");
  const double eins = 1.0;
  const pugi::xml_node einheiten = ex.child("Units");
  const double laenge = l.zahl(einheiten, "length_unit_to_meter", "<Units>", &eins);
  const double masse = l.zahl(einheiten, "mass_unit_to_kg", "<Units>", &eins);
  if (!(laenge > 0) || !(masse > 0))
    throw AustauschFehler("<Units>" + orte.bei(einheiten) + ": die Einheiten müssen größer 0 sein.");
  const pugi::xml_node flugzeug = ex.child("Plane");
  if (!flugzeug) throw AustauschFehler("<explane>" + orte.bei(ex) + ": das Element <Plane> fehlt.");
  const pugi::xml_node haupt = Hauptfluegel(flugzeug, l);
  if (!haupt)
    throw AustauschFehler("<Plane>" + orte.bei(flugzeug) +
                          ": die Datei enthält keinen Hauptflügel (<wing> mit <Type>MAINWING</Type>).");
  // Only the exact text "false" makes the wing unsymmetrical; a missing element counts as
  // symmetric, and the left airfoil names are then ignored.
  const bool symmetrisch = l.text(haupt, "Symetric") != "false";
  const double null = 0.0;
  const double anstellung = l.zahl(haupt, "Tilt_angle", "<wing>", &null);

  // sections
  std::vector<Schnitt> schnitte;
  bool vForm = false;
  int nr = 0;
  for (pugi::xml_node s : haupt.child("Sections").children("Section")) {
    // Counted from 1 and raised before the checks, so messages name the section as a reader of the
    // file would count it.
    const std::string wo = "<Section> " + std::to_string(++nr);
    if (schnitte.size() == MaxSchnitte)
      throw AustauschFehler(wo + orte.bei(s) + ": mehr als " + std::to_string(MaxSchnitte) + " Schnitte.");
    Schnitt k;
    k.y = l.zahl(s, "y_position", wo) * laenge;
    k.tiefe = l.zahl(s, "Chord", wo) * laenge;
    k.x = l.zahl(s, "xOffset", wo) * laenge;
    // The new wing gets no tilt of its own, so it goes into each section: a tilt of 2 and a twist
    // of -1.5 give 0.5 degrees. The range check below applies to this sum.
    k.winkel = l.zahl(s, "Twist", wo, &null) + anstellung;
    // Only remembered for the hint at the end; after the first angle other than 0 the element is
    // not read any more.
    vForm = vForm || l.zahl(s, "Dihedral", wo, &null) != 0.0;
    k.profilRechts = l.text(s, "Right_Side_FoilName");
    k.profilLinks = symmetrisch ? k.profilRechts : l.text(s, "Left_Side_FoilName");
    // Stands before the casts to float below, which need values within the range of float.
    for (double v : {k.y, k.tiefe, k.x, k.winkel})
      if (!std::isfinite(v) || std::abs(v) > 1e6)
        throw AustauschFehler(wo + orte.bei(s) + ": ein Wert ist zu groß.");
    // Both halves share this section as the middle row of the wing list, so it has to lie in the
    // plane of symmetry.
    if (schnitte.empty() && k.y != 0.0)
      throw AustauschFehler(wo + orte.bei(s) + ": der erste Schnitt muss bei y_position 0 liegen.");
    // Compared as float because the wing list is filled from floats: 1.0 and 1.00000001 differ as
    // double but would give two rows at the same y. Equal positions are refused as well.
    if (!schnitte.empty() && !(static_cast<float>(k.y) > static_cast<float>(schnitte.back().y)))
      throw AustauschFehler(wo + orte.bei(s) + ": die Schnitte sind nicht nach y_position geordnet.");
    if (TiefeGrenze.pruefe(static_cast<float>(k.tiefe)))
      throw AustauschFehler(wo + orte.bei(s) + ": <Chord> " + PunktZahl(static_cast<float>(k.tiefe)) +
                            " m ist nicht größer als " + KommaText(TiefeGrenze.min) + " m.");
    if (WinkelGrenze.pruefe(static_cast<float>(k.winkel)))
      throw AustauschFehler(wo + orte.bei(s) + ": <Twist> " + PunktZahl(static_cast<float>(k.winkel)) +
                            " Grad liegt nicht zwischen " + GrenzenUnd(WinkelGrenze) + " Grad.");
    schnitte.push_back(std::move(k));
  }
  if (schnitte.size() < 2)
    throw AustauschFehler("<wing>" + orte.bei(haupt) +
                          ": der Hauptflügel braucht mindestens zwei <Section>.");
  // the wing file refuses such chords: refused here already
  const float spannweite = 2.0f * static_cast<float>(schnitte.back().y);
  nr = 0;
  // A second pass is needed because the span is known only after the last section. nr is the index
  // into schnitte before the increment and the number for the message after it.
  for (pugi::xml_node s : haupt.child("Sections").children("Section")) {
    const float tiefe = static_cast<float>(schnitte[static_cast<size_t>(nr++)].tiefe);
    if (!TiefePasstZurSpannweite(tiefe, spannweite))
      throw AustauschFehler("<Section> " + std::to_string(nr) + orte.bei(s) + ": " +
                            TiefeZuGrossText(tiefe, spannweite));
  }

  // the new wing, from the state of "Neuer Flügel"
  Fluegelzustand neu = z;
  neu.gespeichert = true;
  SkriptInteraktion still;
  NeuerFluegel(neu, still);
  const int n = static_cast<int>(schnitte.size());
  // The halves share the root section: three sections give five rows. Rows are filled from 1,
  // hence one more in the row count.
  const int zeilen = 2 * n - 1;
  Zelltabelle& fl = neu.fluegelliste;
  fl.setzeZeilenzahl(zeilen + 1);
  Profilsuche suche(profilordner);
  std::vector<std::string> fehlend;
  const double x0 = schnitte.front().x;
  for (int r = 1; r <= zeilen; ++r) {
    // With n = 3, rows 1 to 5 use sections 2, 1, 0, 1, 2, so the list runs from the left tip to
    // the right one. The middle row counts as right and takes the right airfoil.
    const int i = std::abs(r - n);  // section of the row
    const bool links = r < n;
    const Schnitt& s = schnitte[static_cast<size_t>(i)];
    const std::string& profil = links ? s.profilLinks : s.profilRechts;
    std::optional<Profilsuche::Fund> fund;
    // An empty name is not searched for but goes straight to the missing ones, shown as a pair of
    // quotes.
    if (!profil.empty()) fund = suche.suche(profil);
    if (!fund) {
      const std::string eintrag = "\"" + Druckbar(profil, 40) + "\"";
      // Each missing airfoil is listed once, in the order of its first row.
      if (std::find(fehlend.begin(), fehlend.end(), eintrag) == fehlend.end()) fehlend.push_back(eintrag);
    }
    SchreibeZeile(fl, r, links ? -s.y : s.y, s.x - x0, s, fund ? fund->dateiname : "",
                  fund ? &fund->form : nullptr);
  }
  Zelltabelle& kl = neu.klappenliste;
  kl.setzeZeilenzahl(zeilen);
  // One flap row for each panel between neighbouring wing rows, so five wing rows give four. The y
  // texts are copied from the wing list so that both lists agree exactly, and each flap has depth,
  // group and deflection 0.
  for (int k = 1; k < zeilen; ++k) {
    kl.setzeZelle(KL::Nr, k, std::to_string(k));
    kl.setzeZelle(KL::YL, k, fl.zelle(FL::Y, k));
    kl.setzeZelle(KL::TL, k, "0");
    kl.setzeZelle(KL::YR, k, fl.zelle(FL::Y, k + 1));
    kl.setzeZelle(KL::TR, k, "0");
    kl.setzeZelle(KL::Gruppe, k, "0");
    kl.setzeZelle(KL::Beta, k, "0");
  }
  const double kg = Gesamtmasse(flugzeug, masse);
  // Without a usable mass in the file, the new wing keeps the one it already has.
  if (kg > 0 && kg < 1e6) neu.masse = static_cast<float>(kg);
  neu.symmetrisch = symmetrisch;
  SpannweiteAusTabelle(neu);
  neu.fluegelDatei = name + ".flg";
  // The name set above belongs to a file that is not written here, so the wing counts as unsaved.
  neu.gespeichert = false;

  if (!fehlend.empty()) {
    std::string liste;
    for (const std::string& f : fehlend) liste += (liste.empty() ? "" : ", ") + f;
    hinweise.push_back(
        "Diese Profile wurden im Profilordner \"" + profilordner.string() +
        "\" nicht gefunden; bis sie dort liegen, steht an ihrer Stelle die ebene Platte: " + liste + ".");
  }
  std::vector<std::string> ignoriert = Uebergangenes(flugzeug, haupt, l);
  if (vForm) ignoriert.push_back("die V-Form (<Dihedral>) der Schnitte");
  if (!ignoriert.empty()) {
    std::string liste;
    for (const std::string& f : ignoriert) liste += "\r  " + f;
    hinweise.push_back("Übernommen wird nur der Hauptflügel; nicht übernommen:" + liste);
  }
  return neu;
}

// Reads the file and puts its name in front of any AustauschFehler from Xflr5Lesen; other
// exceptions pass unchanged. The stem names the wing: "adler.xml" becomes "adler.flg".
Fluegelzustand Xflr5Importieren(const fs::path& datei, const Fluegelzustand& z, const fs::path& profilordner,
                                std::vector<std::string>& hinweise) {
  const std::string name = "\"" + datei.string() + "\"";
  std::error_code ec;
  if (!fs::exists(datei, ec)) throw AustauschFehler("Die Datei " + name + " wurde nicht gefunden.");
  if (!fs::is_regular_file(datei, ec)) throw AustauschFehler("Die Datei " + name + " ist keine Datei.");
  // Asked before reading, so an oversized file never gets into memory; a size that cannot be
  // determined is refused the same way.
  const auto groesse = fs::file_size(datei, ec);
  if (ec || groesse > GroessteLesedatei)
    throw AustauschFehler("Die Datei " + name + " ist zu groß für eine Flugzeugdatei.");
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  // Reading an empty file sets the fail bit of inhalt, not of ein, so it passes here and is
  // refused by the XML parser.
  if (!ein) throw AustauschFehler("Die Datei " + name + " kann nicht gelesen werden.");
  try {
    return Xflr5Lesen(inhalt.str(), datei.stem().string(), z, profilordner, hinweise);
  } catch (const AustauschFehler& f) {
    throw AustauschFehler("Die Datei " + name + " kann nicht übernommen werden:\r" + f.what());
  }
}

}  // namespace skavio

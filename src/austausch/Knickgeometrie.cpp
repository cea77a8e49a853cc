/*
 * Reads the wing tables into plain stations and flap fields and prepares what the exchange writers
 * need from them. LiesKnickgeometrie refuses bad input with an AustauschFehler; the later
 * functions rely on its order and counts and do not check them again. IstSymmetrisch tells a
 * writer whether one half is enough, and BeiprofileBilden then settles names and airfoil files in
 * memory before BeiprofileSchreiben puts them on disk.
 */
#include "austausch/Knickgeometrie.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "wing/Knickstellenprofil.h"

namespace skavio {

namespace {

std::string Station(int zeile, const std::string& y) {
  return "Knickstelle " + std::to_string(zeile) + " (y = " + Druckbar(y, 20) + ")";
}

float Zahl(const Zelltabelle& t, int spalte, int zeile, const std::string& wo, const char* was) {
  float v = 0;
  // Text such as "nan" may parse as a number, so finiteness is tested too; the comparisons in the
  // callers can then rely on ordinary values.
  if (!t.lies(spalte, zeile, v) || !std::isfinite(v))
    throw AustauschFehler(wo + ": " + was + " \"" + Druckbar(t.zelle(spalte, zeile), 20) +
                          "\" ist keine Zahl.");
  return v;
}

// Flap depths below 1 % count as no flap, as in the wing calculation.
float Klappentiefe(float t) {
  return t < 1.0f ? 0.0f : t;
}

}  // namespace

Knickgeometrie LiesKnickgeometrie(const Fluegelzustand& z) {
  const Zelltabelle& fl = z.fluegelliste;
  const Zelltabelle& kl = z.klappenliste;
  Knickgeometrie g;
  const int n = z.knickAnzahl();
  if (n < 2) throw AustauschFehler("Der Flügel hat keine Knickstellen.");
  g.mitte = -1;
  for (int r = 1; r <= n; ++r) {
    const std::string wo = Station(r, fl.zelle(FL::Y, r));
    Knick k;
    k.y = Zahl(fl, FL::Y, r, wo, "y");
    k.x = Zahl(fl, FL::X, r, wo, "x");
    k.tiefe = Zahl(fl, FL::Tiefe, r, wo, "die Flügeltiefe");
    k.winkel = Zahl(fl, FL::Winkel, r, wo, "der Sehnenwinkel");
    if (!(k.tiefe > 0)) throw AustauschFehler(wo + ": die Flügeltiefe muss größer 0 sein.");
    // Equal y is refused as well, so each panel has a width above 0. Negating the comparison keeps
    // the test strict.
    if (!g.knicke.empty() && !(k.y > g.knicke.back().y))
      throw AustauschFehler(wo + ": die Knickstellen sind nicht nach y geordnet.");
    // Rows count from 1, stations from 0. As y rises strictly, at most one station can match.
    if (k.y == 0.0f) g.mitte = r - 1;
    k.profilname = fl.zelle(FL::Profil, r);
    for (int c = FL::ErsterPunkt; c < FL::Spalten; ++c) {
      // Row 0 holds the x/c values shared by all stations; both they and the station's own
      // coordinates must be numbers before KnickstellenProfil builds the airfoil from them.
      Zahl(fl, c, 0, "Kopfzeile", "x/c");
      Zahl(fl, c, r, wo, "die Profilkoordinate");
    }
    k.profil = KnickstellenProfil(fl, r);
    g.knicke.push_back(std::move(k));
  }
  if (g.mitte < 0) throw AustauschFehler("Der Flügel hat keine Knickstelle bei y = 0.");
  // One field lies between each pair of neighbouring stations: five stations need four fields.
  // Writers access station k + 1 for field k on the strength of this.
  if (z.klappenAnzahl() != n - 1)
    throw AustauschFehler("Die Klappentabelle hat " + std::to_string(z.klappenAnzahl()) + " statt " +
                          std::to_string(n - 1) + " Klappenfelder.");
  for (int r = 1; r < n; ++r) {
    const std::string wo = "Klappenfeld " + std::to_string(r);
    Klappe k;
    k.tiefeL = Klappentiefe(Zahl(kl, KL::TL, r, wo, "die Tiefe links"));
    k.tiefeR = Klappentiefe(Zahl(kl, KL::TR, r, wo, "die Tiefe rechts"));
    k.beta = Zahl(kl, KL::Beta, r, wo, "der Ausschlag");
    const float gruppe = Zahl(kl, KL::Gruppe, r, wo, "die Gruppe");
    // The group is read as a float so that 1.5 is refused here instead of being cut to 1 by the
    // cast below.
    if (gruppe < 0 || gruppe > 99 || gruppe != std::floor(gruppe))
      throw AustauschFehler(wo + ": die Gruppe muss eine ganze Zahl von 0 bis 99 sein.");
    if (k.tiefeL > 100 || k.tiefeR > 100 || k.tiefeL < 0 || k.tiefeR < 0)
      throw AustauschFehler(wo + ": die Klappentiefe muss zwischen 0 und 100 % liegen.");
    k.gruppe = static_cast<int>(gruppe);
    g.klappen.push_back(k);
  }
  return g;
}

// Compares station i with its mirror n - 1 - i, exactly and without tolerance, so a difference in
// the last digit already makes the wing unsymmetric. The middle station meets itself, which holds
// only for y = 0.
bool IstSymmetrisch(const Knickgeometrie& g) {
  const size_t n = g.knicke.size();
  for (size_t i = 0; i < n; ++i) {
    const Knick& a = g.knicke[i];
    const Knick& b = g.knicke[n - 1 - i];
    if (a.y != -b.y || a.x != b.x || a.tiefe != b.tiefe || a.winkel != b.winkel ||
        a.profilname != b.profilname || a.profil.Coords() != b.profil.Coords())
      return false;
  }
  const size_t m = g.klappen.size();
  for (size_t k = 0; k < m; ++k) {
    const Klappe& a = g.klappen[k];
    const Klappe& b = g.klappen[m - 1 - k];
    if (a.vorhanden() != b.vorhanden()) return false;
    // Where both fields have no flap, leftover group or deflection values do not count.
    if (!a.vorhanden()) continue;
    // Left and right swap under mirroring: depths 20/25 on one side must face 25/20 on the other.
    if (a.tiefeL != b.tiefeR || a.tiefeR != b.tiefeL || a.gruppe != b.gruppe || a.beta != b.beta)
      return false;
  }
  return true;
}

std::string KlappenName(const Knickgeometrie& g, int feld) {
  // Field index 3 gives "Klappe4" in group 0 and "Gruppe2" in group 2. Fields of one group share a
  // name on purpose, which lets a writer join them into one control. An index outside the list
  // throws.
  const Klappe& k = g.klappen.at(static_cast<size_t>(feld));
  return k.gruppe > 0 ? "Gruppe" + std::to_string(k.gruppe) : "Klappe" + std::to_string(feld + 1);
}

std::string PunktZahl(float x) {
  char puffer[32];
  // to_chars ignores the locale, so a German setting cannot bring in a decimal comma.
  auto [ptr, ec] = std::to_chars(puffer, puffer + sizeof puffer, x);
  return ec == std::errc() ? std::string(puffer, ptr) : std::string("0");
}

namespace {

// A name fit for a file name: letters, digits and ".-_+" stay, everything else becomes "_".
std::string Dateitauglich(const std::string& s) {
  std::string r;
  // The unsigned type matters: isalnum is undefined for negative char values, which bytes of
  // umlauts can be.
  for (unsigned char c : s)
    r += (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '+') ? static_cast<char>(c) : '_';
  return r.empty() ? "_" : r;
}

std::string OhneDat(const std::string& name) {
  // A name that is just ".dat" is left as it is, so stripping never produces an empty name.
  if (name.size() > 4) {
    std::string endung = name.substr(name.size() - 4);
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (endung == ".dat") return name.substr(0, name.size() - 4);
  }
  return name;
}

}  // namespace

Beiprofile BeiprofileBilden(const Knickgeometrie& g, const std::string& basis, size_t erste) {
  Beiprofile b;
  // Empty entries for the skipped stations keep both lists addressable by station index.
  b.profilDatei.resize(erste);
  b.profilName.resize(erste);
  std::map<std::string, size_t> schonDa;  // name line -> index in b.dateien
  for (size_t i = erste; i < g.knicke.size(); ++i) {
    const Knick& k = g.knicke[i];
    // a blended station has no airfoil of its own: its name carries the wing's
    const bool eigenes = k.profilname != "strak" && !OhneDat(k.profilname).empty();
    std::string name = eigenes ? OhneDat(k.profilname) : basis + "_strak" + std::to_string(i + 1);
    auto gefunden = schonDa.find(name);
    // Points decide, not just the name: if station 1 has "e205" and station 3 the same name with
    // edited points, station 3 becomes "e205_3" and gets its own file.
    if (gefunden != schonDa.end() && b.dateien[gefunden->second].profil.Coords() != k.profil.Coords()) {
      name += "_" + std::to_string(i + 1);  // same name, other points (edited cells)
      gefunden = schonDa.find(name);
    }
    if (gefunden == schonDa.end()) {
      Beiprofil p;
      // The name of a blended station already begins with the basis, so only real airfoils get the
      // prefix: "wing_e205.dat" beside "wing_strak2.dat".
      p.dateiname = Dateitauglich(eigenes ? basis + "_" + name : name) + ".dat";
      p.profil = k.profil;
      p.profil.Name = name;
      // The size before push_back is the index the new file will have. Indices stay valid when the
      // vector grows, pointers would not.
      gefunden = schonDa.emplace(name, b.dateien.size()).first;
      b.dateien.push_back(std::move(p));
    }
    b.profilDatei.push_back(b.dateien[gefunden->second].dateiname);
    b.profilName.push_back(name);
  }
  return b;
}

std::vector<std::filesystem::path> BeiprofileSchreiben(const std::filesystem::path& ordner,
                                                       const Beiprofile& b) {
  std::vector<std::filesystem::path> geschrieben;
  for (const Beiprofil& p : b.dateien) {
    p.profil.SaveAsDat(ordner / p.dateiname);
    geschrieben.push_back(ordner / p.dateiname);
  }
  return geschrieben;
}

}  // namespace skavio

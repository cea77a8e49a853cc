// "ribs" and "hotwire": rib templates (DXF, SVG, PDF) and hot-wire cutting files (G-code, x y u v) of a
// wing file. The PDF goes through the drawing part.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>

#include "basis/Interaktion.h"
#include "basis/Meldungen.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"
#include "cli/Teile.h"
#include "werkstatt/Heissdraht.h"
#include "werkstatt/Rippen.h"
#include "wing/Fluegeldatei.h"
#ifdef SKAVIO_CLI_GRAFIK
#include "cli/grafik/QtBereit.h"
#include "graphics/Rippenbogen.h"
#endif

namespace {

namespace fs = std::filesystem;
namespace ws = skavio::werkstatt;
using skavio::cli::Fehler;
using skavio::cli::Teile;

// Lower-cases the extension, dot included, so "Rippe.DXF" gives ".dxf" and the callers compare
// with one spelling only. A name without an extension gives an empty string, which no format check
// accepts. The cast to unsigned char is needed because std::tolower is undefined for negative char
// values, such as the bytes of an umlaut.
std::string Endung(const std::string& datei) {
  std::string e = fs::path(datei).extension().string();
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

// A number of an option (decimal point or comma), finite.
double Zahl(const std::string& text, const std::string& option) {
  // Text that KommaZahl refuses with an exception and values that are not finite both end at the
  // throw below, so the user sees one message naming the option. The number is read as float and
  // only then widened, so it has no more than float precision.
  try {
    const float w = skavio::KommaZahl(text);
    if (std::isfinite(w)) return static_cast<double>(w);
  } catch (const std::exception&) {
  }
  throw Fehler("Ungültiger Wert \"" + skavio::Druckbar(text) + "\" für " + option +
               ": erwartet wird eine Zahl.");
}

// Reads one --spar text. "30,5,6,top" gives lage 30, breite 5, tiefe 6 and the upper side. Since
// the comma separates the parts, fractions need a decimal point here: "30,5,5,6" has four parts,
// and its last one is then refused as a side.
ws::Holmschlitz Holm(const std::string& text) {
  const auto t = Teile(text, ',');
  if (t.size() != 3 && t.size() != 4)
    throw Fehler("Ungültiger Holmschlitz \"" + skavio::Druckbar(text) +
                 "\" für --spar: erwartet wird LAGE,BREITE,TIEFE[,top|bottom|both], z. B. 30,5,6,top.");
  ws::Holmschlitz h;
  h.lage = Zahl(t[0], "--spar");
  h.breite = Zahl(t[1], "--spar");
  h.tiefe = Zahl(t[2], "--spar");
  // With three parts h.seite keeps the default that Holmschlitz gives it.
  if (t.size() == 4) {
    if (t[3] == "top")
      h.seite = ws::Holmseite::oben;
    else if (t[3] == "bottom")
      h.seite = ws::Holmseite::unten;
    else if (t[3] == "both")
      h.seite = ws::Holmseite::beide;
    else
      throw Fehler("Ungültige Seite \"" + skavio::Druckbar(t[3]) + "\" für --spar: top, bottom oder both.");
  }
  // Both ends are excluded, so a slot at exactly 0 or 100 % is refused. The check comes after all
  // parts are read, so a bad number or side is reported before a bad range.
  if (!(h.lage > 0 && h.lage < 100 && h.breite > 0 && h.tiefe > 0))
    throw Fehler("Ungültiger Holmschlitz \"" + skavio::Druckbar(text) +
                 "\": die Lage liegt zwischen 0 und 100 % der Tiefe, Breite und Tiefe sind größer als 0 mm.");
  return h;
}

// Follows the link to the running executable, so the folder does not depend on where the command
// is called from. If the link cannot be read, the current directory stands in. Laden looks for
// "Profile" below this folder when --airfoils is not given.
fs::path Programmordner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// The wing file without a calculation (the workshop needs the tables only).
skavio::Fluegelzustand Laden(const std::string& datei, const std::string& profile) {
  // Messages shown during loading gather in ui. If loading fails, the last of them becomes the
  // text of the exception; if it succeeds, they go to std::cerr, which keeps them apart from the
  // result lines on std::cout.
  skavio::Fluegelzustand z;
  z.profilVerzeichnis = profile.empty() ? Programmordner() / "Profile" : fs::path(profile);
  skavio::SkriptInteraktion ui;
  if (!skavio::FluegelLaden(datei, z, ui, [] {}))
    throw Fehler(ui.gezeigt.empty() ? "Die Flügeldatei kann nicht gelesen werden." : ui.gezeigt.back().text);
  for (const auto& m : ui.gezeigt) std::cerr << skavio::MeldungZeilen(m.text) << '\n';
  return z;
}

// The optional members tell "not given" from a given value. This matters most for an: a given but
// empty --at means no rib at all, while a missing one selects the default stations.
struct RippenOptionen {
  std::string datei, aus, profile, seite = "a4";
  std::optional<std::string> an;
  std::optional<double> abstand, beplankung, helling, hinterkante;
  std::vector<std::string> holme;
};

// Checks the options first, then loads the file, computes the ribs once and writes them in the
// format that the extension names. Everything that can be refused from the command line alone is
// refused before the wing file is read or the output is touched.
void Rippen(const RippenOptionen& o) {
  skavio::cli::AusgabeNichtEingabe(o.aus, {o.datei});
  const std::string endung = Endung(o.aus);
  if (endung != ".dxf" && endung != ".svg" && endung != ".pdf")
    throw Fehler("Unbekanntes Format \"" + fs::path(o.aus).filename().string() +
                 "\": die Ausgabe muss auf .dxf, .svg oder .pdf enden.");
  if (o.seite != "a4" && o.seite != "a3")
    throw Fehler("Ungültiges Blatt \"" + o.seite + "\" für --page: a4 oder a3.");
  if (o.an && o.abstand) throw Fehler("--at und --every schließen einander aus.");
  ws::Rippenvorgaben v;
  // An unset sheeting or trailing edge cut counts as 0 mm. The jig height is passed on as an
  // optional instead, so the rib code can tell an absent jig from one of height 0.
  v.beplankung = o.beplankung.value_or(0.0);
  v.hinterkanteAb = o.hinterkante.value_or(0.0);
  v.helling = o.helling;
  for (const auto& h : o.holme) v.holme.push_back(Holm(h));
  std::vector<float> stellen;
  // Stations are typed in millimetres and handed on in metres: "250,500" gives 0.25 and 0.5.
  if (o.an && !o.an->empty())  // an empty list leaves no rib, as RippenErzeugen says
    for (const auto& t : Teile(*o.an, ',')) stellen.push_back(static_cast<float>(Zahl(t, "--at") / 1000.0));
  // In the build without the drawing part this call does not return: it either replaces the
  // process or throws. It therefore stands before loading, so that nothing is loaded or reported
  // twice, and the PDF branch below can stay empty in that build. In the drawing build it does
  // nothing.
  if (endung == ".pdf") skavio::cli::GrafikWeitergeben();

  const skavio::Fluegelzustand z = Laden(o.datei, o.profile);
  v.name = fs::path(o.datei).stem().string();
  // Asks whether --at was given, not whether stellen is empty; otherwise an empty list would fall
  // back to the kinks. The --every distance goes in as typed, in millimetres, without the division
  // used for --at.
  if (!o.an)
    stellen = o.abstand ? ws::RippenstellenAbstand(z.fluegelliste, *o.abstand)
                        : ws::RippenstellenKnicke(z.fluegelliste);
  const std::vector<ws::Rippe> rippen = ws::RippenErzeugen(z.fluegelliste, stellen, v);
  if (endung == ".dxf") {
    skavio::SchreibeDatei(o.aus, ws::DxfText(ws::Rippenblatt(rippen)));
  } else if (endung == ".svg") {
    skavio::SchreibeDatei(o.aus, ws::SvgText(ws::Rippenblatt(rippen)));
  } else {
#ifdef SKAVIO_CLI_GRAFIK
    // The Qt application must exist before the sheets are drawn, because text needs it.
    skavio::cli::QtBereit();
    const auto format = o.seite == "a3" ? skavio::grafik::Blattformat::A3 : skavio::grafik::Blattformat::A4;
    const int seiten = skavio::grafik::RippenbogenPdf(rippen, format, o.aus);
    std::cout << seiten << (seiten == 1 ? " Seite" : " Seiten") << '\n';
#endif
  }
  std::cout << rippen.size() << (rippen.size() == 1 ? " Rippe" : " Rippen") << " geschrieben: " << o.aus
            << '\n';
}

// The defaults of the plain members are repeated in the help texts of "hotwire" (feed 200, 151
// points), so change both together. The optional members are handed on unset, which leaves their
// defaults to the cutting code.
struct DrahtOptionen {
  std::string datei, aus, profile;
  int feld = 0;
  std::optional<double> blocklage, turmabstand, vorheizen;
  double schnittfuge = 0, vorschub = 200, beplankung = 0;
  int punkte = 151;
  bool draht = false;
};

// Both formats come from the same cutting path, so the extension changes only how it is written.
// The G-code writer also receives the settings in v, while the x y u v writer gets the path alone.
void Heissdraht(const DrahtOptionen& o) {
  skavio::cli::AusgabeNichtEingabe(o.aus, {o.datei});
  const std::string endung = Endung(o.aus);
  if (endung != ".ngc" && endung != ".txt")
    throw Fehler("Unbekanntes Format \"" + fs::path(o.aus).filename().string() +
                 "\": die Ausgabe muss auf .ngc (G-Code) oder .txt (x y u v) enden.");
  const skavio::Fluegelzustand z = Laden(o.datei, o.profile);
  ws::Schneidevorgaben v;
  v.feld = o.feld;
  v.blocklage = o.blocklage;
  v.turmabstand = o.turmabstand;
  v.vorheizen = o.vorheizen;
  v.schnittfuge = o.schnittfuge;
  v.vorschub = o.vorschub;
  v.beplankung = o.beplankung;
  v.punkte = o.punkte;
  v.drahtSchalten = o.draht;
  v.name = fs::path(o.datei).stem().string();
  const ws::Schneidepfad p = ws::HeissdrahtPfad(z.fluegelliste, v);
  skavio::SchreibeDatei(o.aus, endung == ".ngc" ? ws::GCodeText(p, v) : ws::XyuvText(p));
  // The count is taken from the left tower and reported for each of the two.
  std::cout << "Feld " << o.feld << ": " << p.links.size() << " Punkte je Turm geschrieben: " << o.aus
            << '\n';
}

// CLI11 writes into the options during parsing, after this lambda has returned. They therefore
// live in a shared_ptr, and the copy held by the callback keeps them alive until the command runs.
skavio::cli::Befehl rippen("ribs", [](CLI::App& app) {
  auto o = std::make_shared<RippenOptionen>();
  auto* sub = app.add_subcommand("ribs", "Rippen-Schablonen einer Flügeldatei als DXF, SVG oder PDF (1:1)");
  sub->add_option("FILE", o->datei, "Flügeldatei (*.flg)")->required();
  sub->add_option("OUT", o->aus, "Ausgabe: .dxf, .svg oder .pdf")->required();
  // Bound as text, not as a list of numbers, so that Rippen can split it itself and still see a
  // given but empty value.
  sub->add_option("--at", o->an, "Rippen an diesen Spannweitenstellen y in mm, durch Kommas getrennt");
  sub->add_option("--every", o->abstand,
                  "Rippen alle MM Millimeter von der Mitte bis zur Spitze (Vorgabe: an den Knickstellen der "
                  "rechten Hälfte)");
  sub->add_option("--sheeting", o->beplankung, "Beplankungsdicke in mm (senkrecht zur Kontur abgezogen)");
  // Each text is kept whole as one element, since no delimiter is set for the option; Holm splits
  // it at the commas later.
  sub->add_option("--spar", o->holme,
                  "Holmschlitz LAGE(% Tiefe),BREITE,TIEFE[,top|bottom|both] in mm; mehrfach möglich");
  sub->add_option("--jig", o->helling, "Hellingfuß: Höhe des tiefsten Rippenpunkts über dem Baubrett in mm");
  sub->add_option("--te-cut", o->hinterkante, "Hinterkante um MM Millimeter kürzen");
  sub->add_option("--page", o->seite, "Blattgröße der PDF-Ausgabe: a4 oder a3 (Vorgabe a4)");
  sub->add_option("--airfoils", o->profile, "Ordner der Profildateien (für alte Flügeldateien)");
  // Runs inside app.parse, so a Fehler thrown by Rippen reaches the handlers in main.
  sub->callback([o] { Rippen(*o); });
});

// Holds its options in a shared_ptr for the same reason as "ribs". --panel is required, because
// the cut covers one panel only and there is no default for it.
skavio::cli::Befehl heissdraht("hotwire", [](CLI::App& app) {
  auto o = std::make_shared<DrahtOptionen>();
  auto* sub = app.add_subcommand("hotwire",
                                 "Schneidedaten für einen Styroporkern eines Feldes (G-Code oder x y u v)");
  sub->add_option("FILE", o->datei, "Flügeldatei (*.flg)")->required();
  sub->add_option("OUT", o->aus, "Ausgabe: .ngc (G-Code) oder .txt (x y u v)")->required();
  sub->add_option("--panel", o->feld, "Feld K zwischen den Knickstellen K und K+1")->required();
  sub->add_option("--span-block", o->blocklage,
                  "Abstand des linken Turms von der inneren Blockseite in mm (Vorgabe: Block in der Mitte)");
  sub->add_option("--tower-distance", o->turmabstand,
                  "Abstand der beiden Türme in mm (Vorgabe: Feld + 200 mm)");
  sub->add_option("--kerf", o->schnittfuge, "Breite der Schnittfuge in mm (Vorgabe 0)");
  sub->add_option("--feed", o->vorschub, "Vorschub in mm/min (Vorgabe 200)");
  sub->add_option("--points", o->punkte, "Punkte je Schnitt, ungerade (Vorgabe 151)");
  sub->add_option("--sheeting", o->beplankung, "Beplankungsdicke in mm (Vorgabe 0)");
  sub->add_option("--preheat", o->vorheizen, "Vorheizen: Wartezeit in s nach dem Einschalten des Drahts");
  sub->add_flag("--wire-switch", o->draht, "Draht mit M3 ein- und M5 ausschalten");
  sub->add_option("--airfoils", o->profile, "Ordner der Profildateien (für alte Flügeldateien)");
  sub->callback([o] { Heissdraht(*o); });
});

}  // namespace

// "3d": the wing as the 3D window shows it, as a PNG, JPEG or BMP picture.
#include <cmath>
#include <memory>
#include <sstream>

#include "basis/Zahltext.h"
#include "cli/Befehle.h"
#include "cli/Rechenoptionen.h"
#include "cli/grafik/DreiD.h"

namespace {

namespace fs = std::filesystem;
using skavio::cli::Fehler;

// Options as typed. The optional members tell "not given" from any text, so Auftrag leaves the
// defaults of DreiDAuftrag alone for options missing from the command line.
struct Optionen {
  std::string datei, bild, profile;
  std::string groesse = "1000x700";
  std::optional<std::string> drehung, verschiebung, abstand, fluegelFarbe, hintergrund;
  bool gitter = false;
};

// The format follows from the extension alone, in any letter case: "Bild.JPG" gives "JPEG". A name
// without an extension matches nothing and throws.
std::string Format(const fs::path& bild) {
  std::string e = bild.extension().string();
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes, hence the cast to unsigned char.
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (e == ".png") return "PNG";
  if (e == ".bmp") return "BMP";
  if (e == ".jpg" || e == ".jpeg") return "JPEG";
  throw Fehler("Unbekanntes Bildformat \"" + bild.filename().string() +
               "\": die Bilddatei muss auf .png, .jpg, .jpeg oder .bmp enden.");
}

// n numbers separated by commas (a decimal point inside a number), each finite.
template <size_t n>
std::array<float, n> Zahlen(const std::string& text, const char* option, const char* beispiel) {
  std::array<float, n> w{};
  std::stringstream s(text);
  std::string teil;
  size_t i = 0;
  try {
    while (std::getline(s, teil, ',')) {
      // A surplus number must be caught before the next line, which would otherwise write past the
      // end of w.
      if (i == n) throw std::invalid_argument(text);
      w[i++] = skavio::KommaZahl(teil);
      if (!std::isfinite(w[i - 1])) throw std::invalid_argument(text);
    }
  } catch (const std::exception&) {
    // With i at 0 the count test below fails for every n used here (1 to 3), so unreadable,
    // non-finite and surplus numbers all end in the same message.
    i = 0;
  }
  // getline yields no empty part after a final comma, so "20,20,0," would count as three numbers;
  // the look at the last character refuses it.
  if (i != n || text.empty() || text.back() == ',')
    throw Fehler(std::string("Ungültiger Wert \"") + text + "\" für " + option + ": erwartet wird " +
                 std::to_string(n) + " Zahlen, durch Kommas getrennt, z. B. " + beispiel + ".");
  return w;
}

// Reads the three values as floats through Zahlen and accepts only whole ones from 0 to 255, so
// the conversion to int below loses nothing: "120,120,120" passes, "12.5,0,0" throws.
std::array<int, 3> Farbe(const std::string& text, const char* option) {
  const auto w = Zahlen<3>(text, option, "120,120,120");
  std::array<int, 3> c{};
  for (size_t i = 0; i < 3; ++i) {
    if (w[i] < 0 || w[i] > 255 || w[i] != std::floor(w[i]))
      throw Fehler(std::string("Ungültige Farbe \"") + text + "\" für " + option +
                   ": Rot, Grün und Blau sind ganze Zahlen von 0 bis 255.");
    c[i] = static_cast<int>(w[i]);
  }
  return c;
}

// Everything checked before the wing file is read.
skavio::cli::DreiDAuftrag Auftrag(const Optionen& o) {
  skavio::cli::DreiDAuftrag a;
  a.bild = o.bild;
  a.format = Format(a.bild);
  std::tie(a.breite, a.hoehe) = skavio::cli::Bildgroesse(o.groesse, 16, 8192, "1000x700");
  if (o.drehung) a.drehung = Zahlen<3>(*o.drehung, "--rotation", "20,20,0");
  if (o.verschiebung) a.verschiebung = Zahlen<2>(*o.verschiebung, "--shift", "0.1,-0.2");
  if (o.abstand) {
    // The comma separates numbers here too, so "1,5" counts as two values and is refused, while
    // "1.5" is one distance.
    const float d = Zahlen<1>(*o.abstand, "--distance", "3")[0];
    // Both bounds are excluded. NaN would pass both comparisons, but Zahlen has already refused
    // everything that is not finite.
    if (d <= 0.01f || d >= 32768.0f)
      throw Fehler("Ungültiger Abstand \"" + *o.abstand +
                   "\": er muss größer als 0,01 und kleiner als 32768 m sein.");
    a.abstand = d;
  }
  a.gitter = o.gitter;
  if (o.fluegelFarbe) a.fluegelFarbe = Farbe(*o.fluegelFarbe, "--wing-colour");
  if (o.hintergrund) a.hintergrund = Farbe(*o.hintergrund, "--background");
  return a;
}

skavio::cli::Befehl dreiD("3d", [](CLI::App& app) {
  // CLI11 writes the parsed values into these members after this lambda has returned. The callback
  // holds a copy of the shared pointer, which keeps them alive until then.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand(
      "3d", "Zeichnet den Flügel wie die 3D-Grafik als PNG-, JPEG- oder BMP-Bild (braucht OpenGL)");
  sub->add_option("FILE", o->datei, "Flügeldatei (*.flg)")->required();
  sub->add_option("OUT", o->bild, "Bilddatei (*.png, *.jpg, *.bmp)")->required();
  sub->add_option("--size", o->groesse, "Bildgröße Breite x Höhe in Pixeln (Vorgabe 1000x700)");
  sub->add_option("--rotation", o->drehung, "Drehung um X, Y, Z in Grad (Vorgabe 20,20,0)");
  sub->add_option("--shift", o->verschiebung, "Verschiebung nach rechts und oben in m (Vorgabe 0,0)");
  sub->add_option("--distance", o->abstand, "Abstand vom Betrachter in m (Vorgabe 1,5 Spannweiten)");
  sub->add_flag("--wireframe", o->gitter, "Als Gittergrafik statt mit gefüllten Flächen");
  sub->add_option("--wing-colour", o->fluegelFarbe, "Grundfarbe des Flügels R,G,B (Vorgabe 120,120,120)");
  sub->add_option("--background", o->hintergrund, "Hintergrundfarbe R,G,B (Vorgabe 255,255,255)");
  sub->add_option("--airfoils", o->profile, "Ordner der Profildateien (für alte Flügeldateien)");
  sub->callback([o] {
    skavio::cli::AusgabeNichtEingabe(o->bild, {o->datei});
    // Comes before FluegelRechnen, so a wrong colour, distance or file extension ends the command
    // without the wing calculation.
    const skavio::cli::DreiDAuftrag a = Auftrag(*o);
    skavio::cli::GrafikWeitergeben();
    skavio::cli::Rechenoptionen r;
    r.datei = o->datei;
    // Assigned only when a folder was named; otherwise r keeps its own default.
    if (!o->profile.empty()) r.profile = o->profile;
    skavio::Fluegelzustand z;
    skavio::Fluegelergebnis e;
    skavio::cli::FluegelRechnen(r, z, e);
#ifdef SKAVIO_CLI_GRAFIK
    skavio::cli::DreiDZeichnen(z, a);
#else
    (void)a;
#endif
  });
});

}  // namespace

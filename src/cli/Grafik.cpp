// "chart": draws the main chart of a wing file after the wing calculation, as a PNG file.
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "analysis/Neuberechnung.h"
#include "analysis/Profilwiderstaende.h"
#include "basis/Meldungen.h"
#include "cli/Befehle.h"
#include "cli/Rechenoptionen.h"
#ifdef SKAVIO_CLI_GRAFIK
#include "cli/grafik/QtBereit.h"
#include "graphics/Bildexport.h"
#include "graphics/Hauptgrafik.h"
#endif
#include "wing/Fluegeldatei.h"

namespace {

namespace fs = std::filesystem;
using skavio::cli::Fehler;

// Names of the shown elements and their toggle buttons.
const std::map<std::string, skavio::Schalter>& Anzeigenamen() {
  using S = skavio::Schalter;
  // Built once, on the first call. The map sorts by name, so the list of permitted names in
  // Zeige's error message comes out alphabetically and not in the order written here.
  static const std::map<std::string, S> namen{
      {"planform", S::Grundriss},
      {"xc", S::XC},
      {"xe", S::XE},
      {"xn", S::XN},
      {"xd", S::XD},
      {"rotation", S::Drehrichtungen},
      {"re", S::ReVerteilung},
      {"gamma", S::Gamma},
      {"preset", S::GammaVorgabe},
      {"ca", S::CaVerteilung},
      {"cwi", S::InduzierterWiderstand},
      {"mue", S::Nickmoment},
      {"ai", S::InduzierterWinkel},
      {"xdlocal", S::OertlicheDruckpunkte},
      {"stations", S::Stuetzstellen},
      {"cwp", S::Profilwiderstand},
      {"cwg", S::Gesamtwiderstand},
      {"blw", S::Blasenwarnung},
  };
  return namen;
}

struct Optionen {
  std::string datei, bild;
  std::string groesse = "1000x500";
  std::string anzeige = "planform";
  std::string profile;
};

// Sets the toggles to exactly the listed elements: all are released first, so "ca,gamma" leaves
// these two pressed whatever was pressed before. An unknown name throws a Fehler that lists the
// permitted ones.
void Zeige(const std::string& liste, skavio::Anzeige& anzeige) {
  anzeige.gedrueckt.fill(false);
  std::stringstream s(liste);
  std::string name;
  while (std::getline(s, name, ',')) {
    // Empty parts are passed over, so "ca,,re" equals "ca,re", and an empty list shows none of the
    // elements.
    if (name.empty()) continue;
    auto it = Anzeigenamen().find(name);
    if (it == Anzeigenamen().end()) {
      std::string erlaubt;
      for (const auto& [n, nr] : Anzeigenamen()) erlaubt += (erlaubt.empty() ? "" : ", ") + n;
      throw Fehler("Unbekannte Anzeige \"" + name + "\"; möglich sind: " + erlaubt + ".");
    }
    anzeige[it->second] = true;
  }
}

// On Linux /proc/self/exe is a link to the running program, so this finds its folder whatever the
// current directory is. If the link cannot be read, the error code is set instead of an exception
// thrown, and the current directory is used.
fs::path Programmordner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

skavio::cli::Befehl grafik("chart", [](CLI::App& app) {
  // The callback shares ownership, so the option texts outlive this lambda and are there when
  // CLI11 parses into them.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("chart", "Zeichnet die Flügelgrafik einer Flügeldatei als PNG-Bild");
  sub->add_option("FILE", o->datei, "Flügeldatei (*.flg)")->required();
  sub->add_option("OUT", o->bild, "PNG-Datei")->required();
  sub->add_option("--size", o->groesse, "Bildgröße Breite x Höhe in Pixeln (Vorgabe 1000x500)");
  sub->add_option(
      "--show", o->anzeige,
      "Angezeigtes, durch Kommas getrennt: planform, xc, xe, xn, xd, rotation, re, gamma, preset, "
      "ca, cwi, cwp, cwg, blw, mue, ai, xdlocal, stations (Vorgabe planform); cwp, cwg und blw "
      "berechnen die Profilwiderstände");
  sub->add_option("--airfoils", o->profile, "Ordner der Profildateien (für alte Flügeldateien)");
  sub->callback([o] {
    skavio::cli::AusgabeNichtEingabe(o->bild, {o->datei});
    const auto [w, h] = skavio::cli::Bildgroesse(o->groesse);
    skavio::Fluegelzustand z;
    Zeige(o->anzeige, z.anzeige);  // checked before anything is read
    skavio::cli::GrafikWeitergeben();
    // Without --airfoils the folder "Profile" beside the program is used. It has to be set before
    // FluegelLaden, which gets it through z.
    z.profilVerzeichnis = o->profile.empty() ? Programmordner() / "Profile" : fs::path(o->profile);
    skavio::Fluegelergebnis e;
    skavio::SkriptInteraktion ui;
    // The recalculation is handed over as a function for FluegelLaden to call. If loading fails,
    // the last message gathered in ui becomes the error text, or a general sentence if there was
    // none.
    if (!skavio::FluegelLaden(o->datei, z, ui, [&] { skavio::Neuberechnen(z, e, {}, ui); }))
      throw Fehler(ui.gezeigt.empty() ? "Die Flügeldatei kann nicht gelesen werden."
                                      : ui.gezeigt.back().text);
    for (const auto& m : ui.gezeigt) std::cerr << skavio::MeldungZeilen(m.text) << '\n';
    Zeige(o->anzeige, z.anzeige);  // the file brought its own toggles
    z.balkenPosition = 0.0f;
    // The profile drag is calculated only if one of the three elements that show it is on. This
    // has to follow the second Zeige call, since before it the toggles need not be those of
    // --show, and it has to precede the drawing, which reads e.
    if (z.anzeige[skavio::Schalter::Profilwiderstand] || z.anzeige[skavio::Schalter::Gesamtwiderstand] ||
        z.anzeige[skavio::Schalter::Blasenwarnung])
      skavio::cli::ProfilwiderstaendeRechnen(z.oberflaeche, true, z, e);

#ifdef SKAVIO_CLI_GRAFIK
    skavio::cli::QtBereit();
    skavio::grafik::Hauptgrafik g(w, h);
    g.NeuerMassstab(z);
    g.Neuzeichnen(z, e);
    skavio::grafik::SpeicherePng(g.bild1(), o->bild);
#else
    (void)w;
    (void)h;
#endif
  });
});

}  // namespace

// "table": the whole table of computed values ("Gesamttabelle") of a wing file as a CSV file.
#include <iostream>
#include <optional>

#include "analysis/Export.h"
#include "basis/Textdatei.h"
#include "cli/Rechenoptionen.h"

namespace {

skavio::cli::Befehl tabelle("table", [](CLI::App& app) {
  struct Optionen {
    skavio::cli::Rechenoptionen rechnung;
    std::string ziel;
    bool profilwiderstand = false;
    std::optional<std::string> oberflaeche;  // none: the wing's own
    bool ohneBlasen = false;
  };
  // Shared with the callback, since parsing fills these fields after this lambda has ended.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("table", "Schreibt die Gesamttabelle der berechneten Werte (CSV)");
  skavio::cli::RechenoptionenAnmelden(sub, o->rechnung);
  sub->add_option("OUT", o->ziel, "Zieldatei (*.csv)")->required();
  auto* profil = sub->add_flag("--profile-drag", o->profilwiderstand,
                               "Profilwiderstände der Stützstellen nach Eppler berechnen (füllt die "
                               "Widerstandsspalten)");
  // Both this option and --no-bubbles are refused by the parser unless --profile-drag is given
  // too.
  sub->add_option("--surface", o->oberflaeche, skavio::cli::OberflaechenHilfetext(true))->needs(profil);
  sub->add_flag("--no-bubbles", o->ohneBlasen, "ohne Blasenberücksichtigung")->needs(profil);
  sub->callback([o] {
    skavio::cli::AusgabeNichtEingabe(o->ziel, {o->rechnung.datei});
    // The returned surface is dropped; the call is made for its exception, so a bad code is
    // reported before the wing is computed.
    if (o->oberflaeche) skavio::cli::OberflaecheLesen(*o->oberflaeche);  // checked before loading
    skavio::Fluegelzustand z;
    skavio::Fluegelergebnis e;
    skavio::cli::FluegelRechnen(o->rechnung, z, e);
    // Profile drag needs the calculated wing and must be in e before Gesamttabelle reads it. The
    // code is converted a second time here because the fallback, the wing's own surface, is known
    // only after loading. The flag says "without bubbles", so it is negated for the parameter.
    if (o->profilwiderstand)
      skavio::cli::ProfilwiderstaendeRechnen(skavio::cli::OberflaechenWahl(o->oberflaeche, z), !o->ohneBlasen,
                                             z, e);
    skavio::SchreibeZeilen(o->ziel, skavio::Gesamttabelle(e, z.fluegelDatei));
    std::cout << o->ziel << '\n';
  });
});

}  // namespace

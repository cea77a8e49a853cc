// "export" and "import": the wing as an AVL geometry or an XFLR5 plane file, and a wing from the
// main wing of an XFLR5 plane file.
#include <cctype>
#include <filesystem>
#include <iostream>

#include "austausch/AvlExport.h"
#include "austausch/Xflr5.h"
#include "basis/Meldungen.h"
#include "cli/Rechenoptionen.h"
#include "wing/Fluegeldatei.h"

namespace {

namespace fs = std::filesystem;
using skavio::cli::Fehler;

// Follows the Linux link to the running executable and returns its folder; if the link cannot be
// read, the current folder stands in.
fs::path Programmordner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

std::string Endung(const fs::path& p) {
  std::string e = p.extension().string();
  // The detour through unsigned char is needed because tolower is undefined for negative char
  // values, which bytes of UTF-8 names can be.
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

// Constructing this object at program start puts the command on the list. The setup function
// returns before the command line is parsed, so the options live in a shared_ptr that the callback
// captures by value.
skavio::cli::Befehl exportieren("export", [](CLI::App& app) {
  struct Optionen {
    skavio::cli::Rechenoptionen rechnung;
    std::string ziel;
    bool masse = false;
  };
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand(
      "export",
      "Schreibt den berechneten Flügel als AVL-Geometrie (.avl) oder XFLR5-Flugzeug (.xml), "
      "die Profildateien daneben");
  skavio::cli::RechenoptionenAnmelden(sub, o->rechnung);
  sub->add_option("OUT", o->ziel, "Zieldatei *.avl oder *.xml")->required();
  sub->add_flag("--mass-file", o->masse, "AVL: auch die Massendatei (.mass) mit der Masse im Schwerpunkt");
  sub->callback([o] {
    const fs::path ziel = o->ziel;
    const std::string endung = Endung(ziel);
    // The ending picks the format, compared in lower case, so "Wing.AVL" counts as ".avl". All
    // checks on the target come before the calculation, so a wrong name costs no computing time
    // and writes nothing.
    if (endung != ".avl" && endung != ".xml")
      throw Fehler("Die Zieldatei \"" + o->ziel + "\" muss auf .avl (AVL) oder .xml (XFLR5) enden.");
    if (o->masse && endung != ".avl") throw Fehler("--mass-file gilt nur für AVL-Dateien.");
    skavio::cli::AusgabeNichtEingabe(o->ziel, {o->rechnung.datei});
    skavio::Fluegelzustand z;
    skavio::Fluegelergebnis e;
    skavio::cli::FluegelRechnen(o->rechnung, z, e);
    try {
      const auto dateien = endung == ".avl" ? skavio::AvlExportieren(ziel, z, e, o->masse)
                                            : skavio::Xflr5Exportieren(ziel, z, e);
      // Prints each path the exporter returned on a line of its own.
      for (const fs::path& d : dateien) std::cout << d.string() << '\n';
    } catch (const skavio::AustauschFehler& f) {
      // Turned into the command-line error type, whose message goes to standard error with exit
      // code 1.
      throw Fehler(f.what());
    }
  });
});

skavio::cli::Befehl importieren("import", [](CLI::App& app) {
  struct Optionen {
    std::string quelle, ziel, profile;
    bool ueberschreiben = false;
  };
  auto o = std::make_shared<Optionen>();
  auto* sub =
      app.add_subcommand("import", "Schreibt den Hauptflügel eines XFLR5-Flugzeugs (.xml) als Flügeldatei");
  sub->add_option("IN", o->quelle, "XFLR5-Flugzeugdatei *.xml")->required();
  sub->add_option("OUT", o->ziel, "Flügeldatei *.flg")->required();
  sub->add_option("--airfoils", o->profile, "Ordner, in dem die Profile nach Namen gesucht werden");
  sub->add_flag("--force", o->ueberschreiben, "eine vorhandene Flügeldatei überschreiben");
  sub->callback([o] {
    fs::path ziel = o->ziel;
    // "wing" becomes "wing.flg", while "wing.txt" stays as typed. This comes first so that the
    // checks below look at the name that is really written.
    if (!ziel.has_extension()) ziel += ".flg";
    skavio::cli::AusgabeNichtEingabe(ziel.string(), {o->quelle});
    std::error_code ec;
    // With the error code overload a failed query does not throw but counts as "does not exist".
    if (fs::exists(ziel, ec) && !o->ueberschreiben)
      throw Fehler("Die Datei \"" + ziel.string() + "\" gibt es schon; --force überschreibt sie.");
    skavio::Fluegelzustand z;
    // Without --airfoils the airfoils are looked up in "Profile" beside the executable.
    const fs::path profile = o->profile.empty() ? Programmordner() / "Profile" : fs::path(o->profile);
    std::vector<std::string> hinweise;
    skavio::Fluegelzustand neu;
    try {
      neu = skavio::Xflr5Importieren(o->quelle, z, profile, hinweise);
    } catch (const skavio::AustauschFehler& f) {
      throw Fehler(f.what());
    }
    // Notes go to standard error, so standard output holds just the path of the written file.
    for (const std::string& h : hinweise) std::cerr << skavio::MeldungZeilen(h) << '\n';
    skavio::SchreibeFluegeldatei(ziel, neu);
    std::cout << ziel.string() << '\n';
  });
});

}  // namespace

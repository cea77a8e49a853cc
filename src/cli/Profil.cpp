// "airfoil": reads a coordinate file, brings it into the 61-point form of the wing and shows its
// coefficient list; optionally writes the 61-point airfoil as DAT and DXF.
#include <iostream>
#include <nlohmann/json.hpp>

#include "airfoil/Profilform.h"
#include "basis/Meldungen.h"
#include "cli/Befehle.h"
#include "cli/Profildatei.h"

namespace {

struct Optionen {
  std::string datei;
  bool linear = false;
  bool json = false;
  std::string datAus;
  std::string dxfAus;
};

// Names are matched to the Kennwert numbers by position, so a new or moved Kennwert needs the same
// change in this list. The ordered JSON type keeps insertion order, which puts name and count
// first, then the coefficients, then the coordinates.
void AlsJson(const skavio::TAirfoil& p) {
  static const char* const namen[skavio::Kennwert::Anzahl] = {"d",       "xd",  "f",   "xf",     "Alfa_0",
                                                              "Cm_0.25", "dca", "xNp", "Alfa_e", "Ca_e"};
  nlohmann::ordered_json j;
  j["name"] = p.Name;
  j["count"] = p.Count();
  for (int k = 0; k < skavio::Kennwert::Anzahl; ++k) j[namen[k]] = p.Characteristic(k);
  auto& x = j["x"] = nlohmann::ordered_json::array();
  auto& y = j["y"] = nlohmann::ordered_json::array();
  for (const skavio::TCoord& c : p.Coords()) {
    x.push_back(c.X);
    y.push_back(c.Y);
  }
  std::cout << j.dump(2) << '\n';
}

void Ausfuehren(const Optionen& o) {
  // Both targets are checked against the input file before it is read or anything is written. An
  // empty string means the option was not given.
  for (const std::string& aus : {o.datAus, o.dxfAus})
    if (!aus.empty()) skavio::cli::AusgabeNichtEingabe(aus, {o.datei});
  skavio::TAirfoil gelesen = skavio::cli::ProfilLesen(o.datei);
  // Files and listing both come from this 61-point result, not from the airfoil as read. Saving
  // comes first, so an exception while saving leaves standard output empty.
  skavio::TAirfoil r =
      o.linear ? skavio::ProfilLinearInterpolieren61(gelesen) : skavio::ProfilGlaetten61(gelesen);
  if (!o.datAus.empty()) r.SaveAsDat(o.datAus);
  if (!o.dxfAus.empty()) r.SaveAsDxf(o.dxfAus);
  if (o.json) {
    AlsJson(r);
  } else {
    for (const std::string& zeile : skavio::Beiwertliste(r)) std::cout << zeile << '\n';
  }
}

skavio::cli::Befehl profil("airfoil", [](CLI::App& app) {
  // The options are bound by reference and filled during parsing, after this lambda has returned.
  // The callback's copy of the shared pointer keeps them alive until then.
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("airfoil", "Profil auf 61 Koordinaten bringen und seine Beiwerte zeigen");
  sub->add_option("datei", o->datei, "Profildatei (*.dat)")->required();
  sub->add_flag("--linear", o->linear, "Profil linear interpolieren auf 61 Koordinaten (sonst glätten)");
  sub->add_flag("--json", o->json, "Ausgabe als JSON");
  sub->add_option("--save-dat", o->datAus, "das 61-Punkte-Profil als DAT-Datei speichern");
  sub->add_option("--save-dxf", o->dxfAus, "das 61-Punkte-Profil als DXF-Datei speichern");
  sub->callback([o] { Ausfuehren(*o); });
});

}  // namespace

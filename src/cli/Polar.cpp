// "polar": the polars of one airfoil file with the Eppler analysis, as the polar window computes
// them; the Eppler listing as text or all results as JSON, a chart as PNG, XFoil polar files, CSV.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <tuple>

#include "airfoil/Profilform.h"
#include "basis/Interaktion.h"
#include "basis/Meldungen.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "cli/Befehle.h"
#include "cli/Json.h"
#include "cli/Profildatei.h"
#include "cli/Rechenoptionen.h"
#include "cli/Teile.h"
#include "eppler/Polare.h"
#include "eppler/Polarexport.h"
#ifdef SKAVIO_CLI_GRAFIK
#include "cli/grafik/EpplerDiagramm.h"
#endif

namespace {

using skavio::cli::JsonZahl;
using skavio::cli::Teile;

struct Optionen {
  std::string datei;
  std::string re;
  std::string alpha;
  std::string klappe = "0,0";
  std::string oberflaeche = "0";
  bool ohneGlaetten = false;
  bool ohneBlasen = false;
  bool json = false;
  // outputs besides the listing
  std::string diagramm, png, groesse = "1000x500", gitter = "none";
  std::string cdMax = "4";
  bool abgeloesteZeigen = false;
  std::string polarPraefix, csv;
};

// Chart options are checked before anything is computed.
void BildoptionenPruefen(const Optionen& o, int& breite, int& hoehe, int& cdMax) {
  using skavio::cli::Fehler;
  if (o.diagramm.empty() != o.png.empty()) throw Fehler("--chart und --png werden nur zusammen angegeben.");
  static const std::vector<std::string> arten{"v", "cd-ca", "alfa-ca", "alfa-cm", "ut-lt"};
  if (!o.diagramm.empty() && std::find(arten.begin(), arten.end(), o.diagramm) == arten.end())
    throw Fehler("Unbekanntes Diagramm \"" + o.diagramm +
                 "\"; möglich sind: v, cd-ca, alfa-ca, alfa-cm, ut-lt.");
  if (o.gitter != "none" && o.gitter != "punkte" && o.gitter != "linien")
    throw Fehler("Unbekanntes Gitter \"" + o.gitter + "\"; möglich sind: none, punkte, linien.");
  cdMax = 0;
  try {
    cdMax = skavio::GanzZahl(o.cdMax);
  } catch (const skavio::KonvertierungsFehler&) {
  }
  if (cdMax < 4 || cdMax > 100) throw Fehler("--cd-max liegt zwischen 4 und 100 (Prozent).");
  std::tie(breite, hoehe) = skavio::cli::Bildgroesse(o.groesse);
}

void Ausgaben(const Optionen& o, const skavio::EpplerPolare& polare, int breite, int hoehe, int cdMax) {
  const skavio::polartype& p = polare.PolarErgebnis();
  if (!o.polarPraefix.empty())
    for (const auto& datei : skavio::XfoilPolarenSpeichern(p, polare.oberflaechenCode, o.polarPraefix))
      std::cout << datei.string() << '\n';
  if (!o.csv.empty()) skavio::SchreibeZeilen(o.csv, skavio::PolarCsvZeilen(p));
  if (o.png.empty()) return;
#ifdef SKAVIO_CLI_GRAFIK
  skavio::cli::PolarBildSpeichern(
      polare, {o.diagramm, o.png, breite, hoehe, o.gitter, cdMax, o.abgeloesteZeigen}, !o.ohneBlasen);
#else
  (void)breite;
  (void)hoehe;
  (void)cdMax;
#endif
}

skavio::PolarEinstellungen Einstellungen(const Optionen& o) {
  skavio::PolarEinstellungen e;
  const std::vector<std::string> re = Teile(o.re, ',');
  if (re.size() > e.reZellen.size())
    throw skavio::cli::Fehler("Es können höchstens fünf Re-Zahlen berechnet werden.");
  for (size_t i = 0; i < e.reZellen.size(); ++i) e.reZellen[i] = i < re.size() ? re[i] : "";

  const std::vector<std::string> winkel = Teile(o.alpha, ':');
  if (winkel.size() != 3)
    throw skavio::cli::Fehler("Die Anstellwinkel werden als ERSTER:LETZTER:SCHRITT angegeben.");
  e.ersterWinkel = winkel[0];
  e.letzterWinkel = winkel[1];
  e.schrittweite = winkel[2];

  const std::vector<std::string> klappe = Teile(o.klappe, ',');
  if (klappe.size() != 2)
    throw skavio::cli::Fehler("Die Klappe wird als LÄNGE,AUSSCHLAG angegeben (Prozent, Grad).");
  e.klappenLaenge = klappe[0];
  e.klappenAusschlag = klappe[1];

  int oberflaeche = -1;
  try {
    oberflaeche = skavio::GanzZahl(o.oberflaeche);
  } catch (const skavio::KonvertierungsFehler&) {
  }
  if (oberflaeche != 0 && oberflaeche != 5 && oberflaeche != 7 && oberflaeche != 9)
    throw skavio::cli::Fehler("Die Oberflächen-Beschaffenheit ist 0, 5, 7 oder 9.");
  e.oberflaeche = static_cast<float>(oberflaeche);
  e.blasen = !o.ohneBlasen;
  return e;
}

nlohmann::ordered_json Tabelle(const skavio::polartype::Tabelle& t, const skavio::polartype& p) {
  auto j = nlohmann::ordered_json::array();
  for (int r = 0; r < p.reAnzahl; ++r) {
    auto zeile = nlohmann::ordered_json::array();
    for (int w = 0; w < p.winkelAnzahl; ++w) zeile.push_back(JsonZahl(t[r][w]));
    j.push_back(zeile);
  }
  return j;
}

void AlsJson(const skavio::EpplerPolare& polare) {
  const skavio::polartype& p = polare.PolarErgebnis();
  const skavio::PolarKennwerte& k = polare.kennwerte;
  nlohmann::ordered_json j;
  j["name"] = p.name;
  j["nullauftriebswinkel"] = JsonZahl(k.nullauftriebswinkel);
  j["ca0"] = JsonZahl(k.ca0);
  j["auftriebsanstieg"] = JsonZahl(k.auftriebsanstieg);
  j["nullauftriebswinkel_ohne_klappe"] = JsonZahl(k.nullauftriebswinkelOhneKlappe);
  j["ca0_ohne_klappe"] = JsonZahl(k.ca0OhneKlappe);
  j["auftriebsanstieg_ohne_klappe"] = JsonZahl(k.auftriebsanstiegOhneKlappe);
  auto& re = j["re"] = nlohmann::ordered_json::array();
  for (int r = 0; r < p.reAnzahl; ++r) re.push_back(JsonZahl(p.re[r]));
  auto& alpha = j["alpha"] = nlohmann::ordered_json::array();
  for (int w = 0; w < p.winkelAnzahl; ++w) alpha.push_back(JsonZahl(p.winkel[w]));
  j["ca"] = Tabelle(p.ca, p);
  j["cw"] = Tabelle(p.cw, p);
  j["cw_listing"] = Tabelle(polare.cwListing, p);
  j["cm"] = Tabelle(p.cm, p);
  j["AC"] = Tabelle(p.AC, p);
  j["UT"] = Tabelle(p.UT, p);
  j["US"] = Tabelle(p.US, p);
  j["LT"] = Tabelle(p.LT, p);
  j["LS"] = Tabelle(p.LS, p);
  j["blasen_groesse_oben"] = Tabelle(p.blasenGroesseOben, p);
  j["blasen_groesse_unten"] = Tabelle(p.blasenGroesseUnten, p);
  for (auto [name, flags] : {std::pair{"blase_oben", &p.blaseOben}, std::pair{"blase_unten", &p.blaseUnten},
                             std::pair{"abriss", &p.abriss}}) {
    auto& t = j[name] = nlohmann::ordered_json::array();
    for (int r = 0; r < p.reAnzahl; ++r) {
      auto zeile = nlohmann::ordered_json::array();
      for (int w = 0; w < p.winkelAnzahl; ++w) zeile.push_back(static_cast<int>((*flags)[r][w]));
      t.push_back(zeile);
    }
  }
  auto& x = j["x"] = nlohmann::ordered_json::array();
  auto& y = j["y"] = nlohmann::ordered_json::array();
  for (int i = 0; i < p.punktAnzahl; ++i) {
    x.push_back(JsonZahl(p.punktX[i]));
    y.push_back(JsonZahl(p.punktY[i]));
  }
  auto& v = j["v"] = nlohmann::ordered_json::array();
  for (int w = 0; w < p.winkelAnzahl; ++w) {
    auto zeile = nlohmann::ordered_json::array();
    for (int i = 0; i < p.punktAnzahl; ++i) zeile.push_back(JsonZahl(p.geschwindigkeit[w][i]));
    v.push_back(zeile);
  }
  std::cout << j.dump(2) << '\n';
}

void Ausfuehren(const Optionen& o) {
  int breite = 0, hoehe = 0, cdMax = 4;
  BildoptionenPruefen(o, breite, hoehe, cdMax);
  if (!o.png.empty()) skavio::cli::GrafikWeitergeben();
  const skavio::PolarEinstellungen einstellungen = Einstellungen(o);
  if (!o.csv.empty()) skavio::cli::AusgabeNichtEingabe(o.csv, {o.datei});
  const skavio::EpplerProfilkontur kontur =
      skavio::EpplerKontur(skavio::cli::ProfilLesen(o.datei), !o.ohneGlaetten);

  skavio::EpplerPolare polare;
  skavio::SkriptInteraktion interaktion;
  const auto lauf = polare.Berechnen(kontur.name, kontur.x, kontur.y, einstellungen, interaktion);
  std::string meldungen;
  for (const auto& m : interaktion.gezeigt) meldungen += (meldungen.empty() ? "" : "\r") + m.text;
  if (!lauf.berechnet) throw skavio::cli::Fehler(meldungen);
  if (!meldungen.empty()) std::cerr << skavio::MeldungZeilen(meldungen) << '\n';

  Ausgaben(o, polare, breite, hoehe, cdMax);
  if (o.json) {
    AlsJson(polare);
  } else if (o.png.empty() && o.polarPraefix.empty() && o.csv.empty()) {
    for (const std::string& zeile : polare.listing) std::cout << zeile << '\n';
  }
}

skavio::cli::Befehl polar([](CLI::App& app) {
  auto o = std::make_shared<Optionen>();
  auto* sub = app.add_subcommand("polar", "Polaren eines Profils nach Eppler berechnen");
  sub->add_option("datei", o->datei, "Profildatei (*.dat)")->required();
  sub->add_option("--re", o->re, "bis zu fünf Re-Zahlen, durch Kommas getrennt")->required();
  sub->add_option("--alpha", o->alpha, "erster:letzter:Schrittweite der Anstellwinkel (Grad)")->required();
  sub->add_option("--flap", o->klappe, "Klappenlänge (%),Ausschlagwinkel (Grad)");
  sub->add_option("--surface", o->oberflaeche,
                  "Oberfläche: 0 sauber, 5 verschmutzt, 7 leichte Vereisung, 9 starke Vereisung");
  sub->add_flag("--no-smooth", o->ohneGlaetten, "Profil nicht auf 61 Stellen glätten");
  sub->add_flag("--no-bubbles", o->ohneBlasen, "Ablösungen (Blasen) nicht berücksichtigen");
  sub->add_flag("--json", o->json, "alle Ergebnisse als JSON");
  sub->add_option("--chart", o->diagramm, "Diagramm als Bild: v, cd-ca, alfa-ca, alfa-cm, ut-lt");
  sub->add_option("--png", o->png, "PNG-Datei des Diagramms");
  sub->add_option("--size", o->groesse, "Bildgröße Breite x Höhe in Pixeln (Vorgabe 1000x500)");
  sub->add_option("--grid", o->gitter, "Gitter: none, punkte, linien (Vorgabe none)");
  sub->add_option("--cd-max", o->cdMax, "Cd-Bereich des Cd-Ca-Diagramms in Prozent, 4 bis 100 (Vorgabe 4)");
  sub->add_flag("--separated", o->abgeloesteZeigen,
                "Bereiche mit Totalablösungen und Strömungsabriss zeigen");
  sub->add_option("--save-polar", o->polarPraefix, "Polaren im XFoil-Format: PRÄFIX_Re<Re>.pol");
  sub->add_option("--save-csv", o->csv, "Polaren als CSV-Datei (Semikolon, Dezimalkomma)");
  sub->callback([o] { Ausfuehren(*o); });
});

}  // namespace

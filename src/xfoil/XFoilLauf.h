// A whole XFoil calculation of the marked wing sections, and the viscous iteration with the lifting
// line. Used by the XFoil window (driven by its timer) and by "skavio-cli xfoil" (XFoilRechnen).
//
//   XFoilRechnung r(z, e, ui);
//   r.starte(liste, optionen)   section airfoils (message 25 or 17 and nothing starts), marker data,
//                               then XFoil in a folder of its own below optionen.arbeitsordner, fed
//                               with "xfin.txt", on a virtual display of its own (Xvfb). False when
//                               nothing started (the reason was shown through ui).
//   r.takt()                    polls; progress = number of polar files written. When XFoil has
//                               written "fertig" the polars are evaluated. XFoil ending without
//                               "fertig", an unreadable polar: message 27. Beyond the time limit
//                               XFoil is ended with a message of its own.
//   r.abbrechen()               ends XFoil at once.
// On every failure and on abort the wing's XFoil correction is what it was before the start.
//
// With optionen.iteration, after a round in which every marker has a bracket, the viscous zero-lift
// angle and moment of every section (a straight line through its polar points) replace alpha0 and
// cm0 of the lifting line (z.viskoseKorrektur), the wing is calculated again and XFoil runs again at
// the new centre angles, until the trimmed angle of attack changes by no more than
// optionen.naeherung percent. A round with a marker that has no usable polar, or ten rounds without
// that, show message 31.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"
#include "xfoil/Markierungsprofile.h"
#include "xfoil/Prozess.h"
#include "xfoil/XFoilBefehle.h"

namespace skavio {

inline constexpr const char* TextProfile = "Die Profildateien an den markierten \rStellen werden erzeugt !";
inline constexpr const char* TextBefehle = "Die XFoil-Befehsdatei wird erzeugt! ";
inline constexpr const char* TextXFoil =
    "XFoil berechnet nun die Stützstellen .\rDies kann einige Minuten dauern . ";
inline constexpr const char* TextAuswertung = "Die XFoil-Polare werden ausgewertet .";
constexpr int MaxRunden = 10;

struct XFoilOptionen {
  XFoilParameter parameter;
  int zeitlimit = 300;  // seconds per XFoil run
  bool iteration = false;
  float naeherung = 5.0f;               // percent
  std::filesystem::path arbeitsordner;  // every run gets a folder of its own below it
  std::filesystem::path aufbewahren;    // the last run's files are copied here; empty: none
  std::string programm = "xfoil";
};

struct XFoilRunde {
  float anstellwinkel = 0;  // trimmed angle of the wing calculation it started from
  std::vector<Markierungsdaten> daten;
  std::vector<Markierungsergebnis> ergebnisse;
  std::vector<float> alpha0Viskos, cm0Viskos;  // per marker, from its polar (NaN: none)
  std::vector<std::string> befehle;            // "xfin.txt"
  std::vector<std::string> statuszeilen;
  float anstellwinkelNeu = 0;  // after the correction (iteration only)
};

enum class XFoilZustand { Bereit, Laeuft, Fertig, Fehler, Abgebrochen };

// Straight line through the polar points: the angle of zero lift and the moment there. False when the
// lift does not rise with the angle.
bool ViskoseNullwerte(const std::vector<XFoilPolarpunkt>& polare, float& alpha0, float& cm0);

class XFoilRechnung {
 public:
  XFoilRechnung(Fluegelzustand& z, Fluegelergebnis& e, Interaktion& ui) : z_(z), e_(e), ui_(ui) {}
  ~XFoilRechnung();

  bool starte(const Markierungsliste& liste, const XFoilOptionen& optionen);
  XFoilZustand takt();
  void abbrechen();

  XFoilZustand zustand() const { return zustand_; }
  const std::vector<XFoilRunde>& runden() const { return runden_; }
  bool konvergiert() const { return konvergiert_; }
  int fortschritt() const { return fortschritt_; }

 private:
  bool starteRunde();
  bool starteProzess(const std::filesystem::path& ordner);
  XFoilZustand auswerten();
  XFoilZustand naechsteRunde();
  XFoilZustand fehler(int meldung, const std::string& text = {});
  void ordnerAufraeumen();
  void zuruecksetzen();  // the wing's correction as before the start (iteration only)

  Fluegelzustand& z_;
  Fluegelergebnis& e_;
  Interaktion& ui_;
  XFoilOptionen o_;
  Markierungsliste liste_;
  std::vector<Dateizeilen> profile_;
  std::vector<XFoilRunde> runden_;
  ViskoseKorrektur vorher_;
  XFoilZustand zustand_ = XFoilZustand::Bereit;
  bool konvergiert_ = false;
  int fortschritt_ = 0;

  std::filesystem::path ordner_;
  Kindprozess xfoil_, bildschirm_;
  std::chrono::steady_clock::time_point start_, fertigGesehen_;
  bool fertigDa_ = false;
};

// Runs the calculation to its end, polling every 100 ms. For the command line and tests.
XFoilZustand XFoilRechnen(XFoilRechnung& r);

}  // namespace skavio

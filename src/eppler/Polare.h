// Polars of one airfoil with the Eppler analysis: checked settings, angles in batches of 14,
// the result store, the text listing and the drag correction for laminar bubbles.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "basis/Nullfeld.h"
#include "basis/Oberflaeche.h"

namespace skavio {

class Interaktion;
struct Oberflaechenwerte;

namespace polare {
constexpr int MaxRe = 5;
constexpr int MaxWinkel = 255;
constexpr int MaxPunkte = 200;        // velocity points the store keeps
constexpr int MaxPunkteKlappe = 190;  // contour points when a flap adds up to ten
constexpr int Stapel = 14;            // angles per analysis call
}  // namespace polare

// Result store. Arrays are 0-based: entry i holds what the program numbers i + 1.
struct polartype {
  std::string name;
  float nullauftriebswinkel = 0;  // degrees, from the last analysis call
  float klappenLaenge = 0;        // percent, as entered
  float klappenAusschlag = 0;     // degrees, as entered
  int reAnzahl = 0;
  std::array<float, polare::MaxRe> re{};
  int winkelAnzahl = 0;
  std::array<float, polare::MaxWinkel> winkel{};  // degrees to the chord line
  int punktAnzahl = 0;
  std::array<float, polare::MaxPunkte> punktX{}, punktY{};
  // [angle][point]; on the heap, where only the rows of computed angles take memory
  Nullfeld<std::array<float, polare::MaxWinkel>, polare::MaxWinkel> geschwindigkeit;
  using Tabelle = std::array<std::array<float, polare::MaxWinkel>, polare::MaxRe>;  // [Re][angle]
  Tabelle ca{}, cw{}, cm{}, AC{};
  Tabelle UT{}, US{}, LT{}, LS{};
  std::array<std::array<std::uint8_t, polare::MaxWinkel>, polare::MaxRe> blaseOben{}, blaseUnten{};
  Tabelle blasenGroesseOben{}, blasenGroesseUnten{};  // size of the held laminar bubble, 0 ... 1
  // 1 = stall the method cannot follow (Stroemungsabriss): its ca is not to be trusted there
  std::array<std::array<std::uint8_t, polare::MaxWinkel>, polare::MaxRe> abriss{};
};

// The settings as the polar window holds them: texts of the edit fields and grid cells.
struct PolarEinstellungen {
  std::string klappenLaenge = "0";     // klappenLaengeFeld "Klappenlänge (%)"
  std::string klappenAusschlag = "0";  // klappenAusschlagFeld "Ausschlagwinkel (°)"
  std::array<std::string, polare::MaxRe> reZellen{"60000", "100000", "200000", "400000", "800000"};
  std::string ersterWinkel = "-5";                // ersterWinkelFeld
  std::string letzterWinkel = "15";               // letzterWinkelFeld
  std::string schrittweite = "1";                 // schrittweiteFeld
  Oberflaeche oberflaeche = Oberflaeche::Sauber;  // GroupBox5
  bool blasen = true;                             // blasenHaken "Ablösungen (Blasen) berücksichtigen"
};

// Settings after the checks.
struct PolarVorgaben {
  float klappenLaenge = 0, klappenAusschlag = 0;
  int reAnzahl = 0;
  std::array<float, polare::MaxRe> re{};
  float ersterWinkel = 0, letzterWinkel = 0, schrittweite = 0;
  std::vector<float> winkel;  // first, first + step, ... up to the last one not beyond the last angle
};

struct PolarPruefung {
  int meldung = 0;    // message number of the first failed check, 0 when all passed
  std::string fokus;  // control to focus on failure ("Edit4", "Stringgrid1", ...)
  PolarVorgaben vorgaben;
};

// Checks the settings in the program's order. A text in an edit field that is not a number
// raises KonvertierungsFehler; a Reynolds cell that is not a number is skipped, one meant as a number
// that reads as none (beyond single precision, two separators) fails like a number out of range.
PolarPruefung PolarEinstellungenPruefen(const PolarEinstellungen& e);

// Lift and zero-lift values of the last analysis call, with and without flap.
struct PolarKennwerte {
  float ca0 = 0, auftriebsanstieg = 0, nullauftriebswinkel = 0;
  float ca0OhneKlappe = 0, auftriebsanstiegOhneKlappe = 0, nullauftriebswinkelOhneKlappe = 0;
};

// Drag increment of one surface for a laminar bubble: T the turbulent length of the surface.
float BlasenZuschlag(float T, float re);

// The bubble increments of both surfaces of one analysed point for the surface code. On a clean
// surface (code 0) the analysis follows the separated laminar layer of a bubble, and each surface's
// increment grows with the size of its own bubble (Oberflaechenwerte::blasenGroesse), from nothing
// without one to the full increment at the length of Horton's bubble. On a rough surface (5, 7, 9)
// the layer turns turbulent at laminar separation and the full increments of both surfaces apply
// when either bubble warning is set.
float BlasenZuschlaege(const Oberflaechenwerte& oben, const Oberflaechenwerte& unten, float re,
                       float oberflaeche);

// Stall the method cannot follow, judged on one surface from its turbulent length T (1 - T is the
// transition position) and its separated length S. The method's lift, the thin-airfoil slope less
// an angle that grows with the separated lengths, holds for small separations at the trailing edge;
// near maximum lift, where the real section stops lifting, it keeps rising. A surface counts as
// stalled when its layer turned turbulent in the front quarter of the chord and that turbulent
// layer separates ahead of 90 % chord.
constexpr float AbrissTurbulenteLaenge = 0.75f;
constexpr float AbrissAbgeloesteLaenge = 0.1f;
bool Stroemungsabriss(float T, float S);

// Adds the bubble increments of both surfaces to cw, for the surface code of the computation.
void BlasenKorrektur(polartype& p, float oberflaeche);

// The text of the "Eppler-Listing" page, one entry per line.
std::vector<std::string> EpplerListing(const polartype& p, const PolarKennwerte& k);

// Number as the listing tables show it: cut (not rounded) to 4 decimals, decimal comma.
std::string ListingZahl(float x);

// The polar computation of the window, without the window.
class EpplerPolare {
 public:
  EpplerPolare();

  polartype& PolarErgebnis() { return *ergebnis_; }
  const polartype& PolarErgebnis() const { return *ergebnis_; }

  bool ErgebnisGueltig = false;                   // results in PolarErgebnis are current
  Oberflaeche oberflaeche = Oberflaeche::Sauber;  // surface of the last computation
  PolarKennwerte kennwerte;                       // from the last analysis call
  bool listingBauen = true;                       // the listing is built (not needed where it is not shown)
  std::vector<std::string> listing;
  polartype::Tabelle cwListing{};   // cw before the bubble correction
  std::vector<int> stapelGroessen;  // angles per analysis call of the last computation

  void Zuruecksetzen() { ErgebnisGueltig = false; }

  struct Lauf {
    bool berechnet = false;
    std::string fokus;  // control to focus when a check failed
  };

  // Computes the polars of the prepared contour (smoothed or copied, nose point inserted) with
  // its name. Failed checks show their message, leave the store as it was except the name and
  // return the control to focus.
  Lauf Berechnen(const std::string& name, const std::vector<float>& x, const std::vector<float>& y,
                 const PolarEinstellungen& einstellungen, Interaktion& interaktion);

 private:
  std::unique_ptr<polartype> ergebnis_;
};

}  // namespace skavio

// Profile drag at the lifting-line stations with the Eppler analysis.
//
// API for the main window, the command line and the speed polar
//   Profilwiderstaende(z, e, v, ui)
//     Needs a calculated wing (e.berechnet). For every station nu = 1..N: the station airfoil from
//     the two kink rows that bracket eta[nu] (strak rows with the ordinates stored in them), the
//     local angle anstellwinkel + verwindung[nu] - 57.3 ai[nu] to the chord, re[nu], the flap of the
//     station and the surface code of z.oberflaeche; one EpplerAnalyse call each, with the bubble
//     correction when v.blasenKorrektur. Fills cwpRoh, cwp, cwg, blaseOben, blaseUnten,
//     totalAbloesung, CWP, CWG, CN, gleitzahl, steigzahl, vs, gleitwinkel and sets
//     profilwiderstaendeVorhanden.
//     The stations run on v.faeden threads (0: one per core, 1: serial); the result does not depend
//     on the thread count. Progress: ui.fortschritt(StartText, 0, N), then per station
//     ui.fortschritt(StationsText(nu), nu, N), always from the calling thread; ui.fortschrittEnde().
//     A kink cell that is not a number throws KonvertierungsFehler before anything is changed; when
//     v.abbruch becomes true the calculation stops and e stays as it was.
//     On a wing that is its own mirror image (SpiegelgleicherFluegel) the stations of the left half
//     take the inputs, and so the results, of their mirror stations: half the work, and mirrored
//     stations bit-equal.
//     A station the analysis refuses (Reynolds number 0, a contour it cannot take) gets NaN as its
//     drag, and so do the wing sums: "not available" rather than a made-up number.
//
// Building blocks, exposed for tests and the speed polar
//   StationsProfil(fluegelliste, y)   the 61-point airfoil at span position y
//   StationsWiderstand(...)           one station: drag, bubble flags, total separation
//   SpiegelgleicherFluegel(z)         kink rows, flap fields (and a viscous correction in force)
//                                     mirror each other exactly about y = 0
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "analysis/Fluegelergebnis.h"
#include "basis/Interaktion.h"
#include "eppler/EpplerDaten.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

inline constexpr const char* ProfilwiderstandStartText = "Die Profilwiderstände werden berechnet !";
std::string ProfilwiderstandStationsText(int nu);  // "Profilwiderstand Wirbelstelle 7 wird berechnet !"

constexpr float TotalAbloesungsGrenze = 0.94f;  // separated share of a surface that counts as total

struct ProfilwiderstandsVorgaben {
  bool blasenKorrektur = true;                 // blasenKorrekturHaken "mit Blasenber."
  int faeden = 0;                              // threads: 0 one per core, 1 serial
  const std::atomic<bool>* abbruch = nullptr;  // set from outside to stop
  // Panel solutions of station contours kept from one calculation to the next by whoever holds
  // the wing (the main window): a mass, speed or CA edit changes only angles and Reynolds numbers,
  // so a recalculation solves no contour again. Whatever it holds, the results are bit for bit
  // those of a fresh solution. None: every contour is solved for this call.
  Panelvorrat* vorrat = nullptr;
};

struct ProfilwiderstandsStatus {
  bool berechnet = false;    // the results were written
  bool abgebrochen = false;  // stopped from outside, nothing written
  int verweigert = 0;        // stations the analysis refused (drag NaN)
  int singulaer = 0;         // stations whose panel system was singular
};

struct Stationsprofil {
  std::array<float, FL::Punkte> x{}, y{};
  int zeileA = 0, zeileB = 0;  // the bracketing kink rows (equal at a kink)
};

Stationsprofil StationsProfil(const Zelltabelle& fluegelliste, float y);

bool SpiegelgleicherFluegel(const Fluegelzustand& z);

struct Stationsergebnis {
  float cw = 0;  // with the bubble increments when asked for
  bool blaseOben = false, blaseUnten = false, totalAbloesung = false;
  bool verweigert = false, singulaer = false;
};

Stationsergebnis StationsWiderstand(const Stationsprofil& p, float alpha, float re, float klappenTiefe,
                                    float klappenAusschlag, float oberflaeche, bool blasenKorrektur,
                                    Panelvorrat* vorrat = nullptr);

ProfilwiderstandsStatus Profilwiderstaende(const Fluegelzustand& z, Fluegelergebnis& e,
                                           const ProfilwiderstandsVorgaben& v, Interaktion& ui);

}  // namespace skavio

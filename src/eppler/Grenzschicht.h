// Integral boundary layer after Eppler: momentum thickness d2 and energy shape factor
// H32 = d3/d2 marched along one surface. The sign of H32 carries the state:
// positive laminar, negative turbulent.
#pragma once

#include <array>

#include "eppler/EpplerDaten.h"
#include "eppler/Potentialstroemung.h"

namespace skavio::eppler {

// Constants of the march.
constexpr float StauH32 = 1.619977f;
constexpr float StauDelta2 = 0.290043f;
constexpr float PlatteH32 = 1.572584f;
constexpr float PlatteDelta2 = 0.664108f;
constexpr float LaminareAbloesung = 1.515095f;
constexpr float TurbulenteAbloesung = 1.46f;
constexpr float AbloeseToleranz = 5e-6f;
constexpr float MargenToleranz = 1e-4f;
constexpr int ZaehlerGrenze = 11;

// Closure values at one station: H12, cf/2 and 2*cD.
struct Schliessung {
  float H12 = 0, cf2 = 0, cD2 = 0;
};

float H12Laminar(float H32);
float H12Turbulent(float h);  // h = abs(H32)
Schliessung LaminareSchliessung(float H32, float Rd2);
Schliessung TurbulenteSchliessung(float h, float Rd2);

// ln(Rd2) + 21.74 + 0.36 (k - 3) - 18.4 H32; fixed at -18.4 without a criterion (k <= 0).
float Umschlagsmarge(float Rd2, float H32, float k);

// Amplification of Tollmien-Schlichting waves in the laminar layer, after the envelope method of
// Drela and Giles (AIAA J. 25 (1987) 1347-1355): the growth rate dn/ds of the most amplified
// frequency for the shape factor H12 and the momentum thickness d2 (Rd2 = Re U d2); 0 below the
// critical Rd2 of that shape factor.
float Anfachungsrate(float H12, float Rd2, float d2);
// Critical momentum-thickness Reynolds number of the envelope method.
float KritischesRd2(float H12);
// Amplification exponent at which a separated laminar shear layer turns turbulent (e^9, the
// usual value for a low-turbulence free stream).
constexpr float KritischeAnfachung = 9.0f;
// Length of the laminar part of a separation bubble at low free-stream turbulence, after Horton
// (1968): U_s l / nu = 4e4 with the velocity U_s at separation. A separated laminar layer amplifies
// its disturbances at least at the rate that reaches e^9 over this length.
float BlasenLaenge(float Re, float Us);
// The Reynolds number U_s l of Horton's laminar bubble part.
constexpr float HortonBlasenRe = 4.0e4f;

// Why the last sub-step was rejected; decides whether the next one may grow.
enum class Grund { Keiner, Delta2, ZweiteDifferenz, H32Mitte, DeltaH32, H32Ende };

// What one call of the step integration leaves for the next: the rejection reason and, for the
// laminar shortcut, the segment and result of the call.
struct Schrittgedaechtnis {
  Grund grund = Grund::Keiner;
  bool vorhanden = false;
  float ds = 0, U1 = 0, U2 = 0, H32Anfang = 0, d2WurzelReAnfang = 0;
  float d2Ende = 0, H32Ende = 0, wurzelRe = 0;
  float nAnfang = 0, nEnde = 0;  // amplification at the start and the end
  float re = 0;
  bool gehalten = false;         // the layer was held separated in the segment
  int angefacht = 0, ruhig = 0;  // sub-steps with and without amplification
  bool laminarEnde = false;
  long teilschritte = 0;  // accepted and rejected sub-steps of the whole call (diagnostics)
  // The reason may be handed in from an earlier call: uebernommen until a sub-step of this call is
  // rejected, gebraucht once the step control went by the reason handed in.
  bool grundUebernommen = false;
  bool grundGebraucht = false;
};

struct Zustand {
  float d2 = 0;
  float H32 = 0;  // 0 before the start of the march
  float n = 0;    // amplification exponent of the laminar layer (clean surface)
  float Us = 0;   // velocity where the laminar layer separated (0: attached)
};

struct Schrittergebnis {
  float laminareLaenge = 0;
  float anliegendeLaenge = 0;
  bool umschlag = false;
  float UT = 0;  // velocity at transition
  bool abloesung = false;
  float abgeloestLaminar = 0;    // length of the laminar layer held separated (bubble), in laminareLaenge
  float abgeloestMalUs = 0;      // that length times the velocity where the layer separated
  int angefacht = 0, ruhig = 0;  // laminar sub-steps with and without amplification
};

// One contour segment from velocity U1 to U2 over the length ds, for one Reynolds number.
Schrittergebnis Schritt(float U1, float U2, float ds, Zustand& z, float Re, float wurzelRe, float k,
                        Schrittgedaechtnis& g);

// The march of one surface for all Reynolds numbers of the call.
struct Marschpunkte {
  int anzahl = 0;                        // points of the march, the first one next to the stagnation point
  std::array<float, MaxPunkte + 1> U{};  // abs velocity at each point
  std::array<float, MaxPunkte + 1>
      ds{};  // segment length ending at each point (0: from the stagnation point)
};

void Marsch(const Marschpunkte& mp, int reAnzahl, const std::array<float, MaxRe>& re,
            const std::array<float, MaxRe>& oberflaeche, Schrittgedaechtnis& g,
            std::array<Oberflaechenwerte, MaxRe>& ergebnis);

// Stagnation point search on the signed velocities v(1..n): the upper march starts at S, the
// lower one at O.
struct Staupunkt {
  int S = 1, O = 2;
};
Staupunkt StaupunktSuchen(const Feld& v, int n);

// Points and segment lengths of both marches from the signed velocities and panel lengths.
void MarschpunkteBilden(const Feld& v, const Feld& l, int n, const Staupunkt& st, Marschpunkte& oben,
                        Marschpunkte& unten);

}  // namespace skavio::eppler

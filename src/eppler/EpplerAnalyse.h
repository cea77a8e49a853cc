// Airfoil analysis after Eppler: potential flow with curved panels and a quadratic vortex
// distribution, then an integral boundary layer with transition, separation and drag.
// One call analyses one contour for up to 14 angles and up to 5 Reynolds numbers.
#pragma once

#include <string>

#include "eppler/EpplerDaten.h"

namespace skavio {

class Interaktion;

// Checks the limits of the call; an empty text when the input is acceptable.
std::string EpplerEingabeFehler(const EpplerEingabe& ein);

// Runs the analysis. Refused input returns false with aus.fehler set and nothing computed.
// A singular panel system is reported through the interaction (when given; once per contour when
// a vorrat is shared) and the call carries on with whatever the elimination left.
bool EpplerAnalyse(const EpplerEingabe& ein, EpplerAusgabe& aus, Interaktion* interaktion = nullptr,
                   Panelvorrat* vorrat = nullptr);

}  // namespace skavio

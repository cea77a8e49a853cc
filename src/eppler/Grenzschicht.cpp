#include "eppler/Grenzschicht.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace skavio::eppler {

namespace {

// The closure relations, inlined into the step integration.
inline float H12LaminarIntern(float H32) {
  if (H32 >= 1.57258f) return 79.87084472f - 89.58214201f * H32 + 25.71578574f * H32 * H32;
  return 4.02922f - (583.60182f - 724.55916f * H32 + 227.1822f * H32 * H32) * std::sqrt(H32 - 1.51509f);
}

inline float H12TurbulentIntern(float h) {
  return (h + 1.36364f) / (4.36364f * h - 5.36364f);
}

inline Schliessung LaminarIntern(float H32, float Rd2) {
  Schliessung s;
  s.H12 = H12LaminarIntern(H32);
  float reibung;
  if (H32 >= 1.57258f) {
    reibung = 1.372390703f - 4.226252829f * H32 + 2.221687229f * H32 * H32;
  } else {
    const float H = s.H12;
    reibung = 2.512588652f - 1.686094798f * H + 0.3915405523f * H * H - 0.03172850655f * H * H * H;
  }
  const float kehrwert = 1.0f / Rd2;
  s.cf2 = reibung * kehrwert;
  s.cD2 = (15.707952f - 20.521103f * H32 + 6.8377961f * H32 * H32) * kehrwert;
  return s;
}

inline Schliessung TurbulentIntern(float h, float Rd2) {
  Schliessung s;
  s.H12 = H12TurbulentIntern(h);
  const float lnR = std::log((s.H12 - 1.0f) * Rd2);
  s.cf2 = 0.045716f * std::exp(-1.26f * s.H12 - 0.232f * lnR);
  s.cD2 = 0.01f * std::exp(-0.166692f * lnR);
  return s;
}

}  // namespace

float H12Laminar(float H32) {
  return H12LaminarIntern(H32);
}
float H12Turbulent(float h) {
  return H12TurbulentIntern(h);
}
Schliessung LaminareSchliessung(float H32, float Rd2) {
  return LaminarIntern(H32, Rd2);
}
Schliessung TurbulenteSchliessung(float h, float Rd2) {
  return TurbulentIntern(h, Rd2);
}

float Umschlagsmarge(float Rd2, float H32, float k) {
  if (k <= 0.0f) return -18.4f;
  return std::log(Rd2) + 21.74f + 0.36f * (k - 3.0f) - 18.4f * H32;
}

float KritischesRd2(float H12) {
  const float r = 1.0f / (H12 - 1.0f);
  return std::pow(10.0f, (1.415f * r - 0.489f) * std::tanh(20.0f * r - 12.9f) + 3.295f * r + 0.44f);
}

namespace {

// Growth of the amplification per unit Rd2 times the length scale of the envelope, d2 dn/ds for an
// unstable layer: a function of H12 only.
float AnfachungMalDelta2(float H12) {
  const float a = 2.4f * H12 - 3.7f + 2.5f * std::tanh(1.5f * H12 - 4.65f);
  const float dnDRd2 = 0.01f * std::sqrt(a * a + 0.25f);
  const float l = (6.54f * H12 - 14.07f) / (H12 * H12);
  const float m = (0.058f * (H12 - 4.0f) * (H12 - 4.0f) / (H12 - 1.0f) - 0.068f) / l;
  return dnDRd2 * 0.5f * (m + 1.0f) * l;
}

// Both functions of H12 tabulated over the range of the laminar closure (H12 2.0 ... 4.2), linear
// between the entries; the march asks for them at every laminar sub-step.
struct Anfachungstafel {
  static constexpr int N = 1024;
  static constexpr float Hmin = 2.0f, Hmax = 4.2f;
  std::array<float, N + 1> kritisch{}, rate{};
  Anfachungstafel() {
    for (int i = 0; i <= N; ++i) {
      const float H = Hmin + (Hmax - Hmin) * static_cast<float>(i) / N;
      kritisch[i] = KritischesRd2(H);
      rate[i] = AnfachungMalDelta2(H);
    }
  }
};

}  // namespace

namespace {

// What the envelope needs of the shape factor: the critical Rd2 and d2 dn/ds of an unstable layer,
// from the table (or directly outside it).
struct Huellkurve {
  float kritisch = 0, rateMalDelta2 = 0;
  bool direkt = false;  // outside the table: the critical Rd2 is at least 8.5
};

Huellkurve HuellkurveFuer(float H12) {
  static const Anfachungstafel tafel;
  Huellkurve h;
  const float t =
      (H12 - Anfachungstafel::Hmin) * (Anfachungstafel::N / (Anfachungstafel::Hmax - Anfachungstafel::Hmin));
  if (!(t >= 0.0f && t < static_cast<float>(Anfachungstafel::N))) {
    // outside the table: directly (below 8.5 no shape factor has an unstable layer)
    h.direkt = true;
    h.kritisch = KritischesRd2(H12);
    h.rateMalDelta2 = AnfachungMalDelta2(H12);
    return h;
  }
  const int i = static_cast<int>(t);
  const float u = t - static_cast<float>(i);
  h.kritisch = tafel.kritisch[i] + u * (tafel.kritisch[i + 1] - tafel.kritisch[i]);
  h.rateMalDelta2 = tafel.rate[i] + u * (tafel.rate[i + 1] - tafel.rate[i]);
  return h;
}

inline float HuellkurvenRate(const Huellkurve& h, float Rd2, float d2) {
  if (h.direkt ? (!(Rd2 > 8.5f) || !(Rd2 > h.kritisch)) : !(Rd2 > h.kritisch)) return 0.0f;
  return h.rateMalDelta2 / d2;
}

}  // namespace

float Anfachungsrate(float H12, float Rd2, float d2) {
  return HuellkurvenRate(HuellkurveFuer(H12), Rd2, d2);
}

float BlasenLaenge(float Re, float Us) {
  return HortonBlasenRe / (Re * Us);
}

namespace {

struct Ableitung {
  float d2 = 0, d3 = 0;
  float H12 = 0, Rd2 = 0;  // of the state the derivatives belong to
};

// Right-hand sides of the momentum and energy integral equations; h = abs(H32).
inline Ableitung Ableiten(float U, float Up, float d2, float h, bool laminar, float Re) {
  const float Rd2 = Re * U * d2;
  const Schliessung s = laminar ? LaminarIntern(h, Rd2) : TurbulentIntern(h, Rd2);
  const float d2UpU = d2 * Up / U;
  Ableitung a;
  a.d2 = s.cf2 - (s.H12 + 2.0f) * d2UpU;
  a.d3 = s.cD2 - 3.0f * h * d2UpU;
  a.H12 = s.H12;
  a.Rd2 = Rd2;
  return a;
}

// Hard limit of trial sub-steps in one segment; the step control ends far earlier.
constexpr int MaxVersucheJeSegment = 20000;

// One segment of one call: the velocities at both ends, its length and velocity gradient, and
// the Reynolds number it is marched for.
struct Segment {
  float U1 = 0, U2 = 0, ds = 0, Up = 0;
  float Re = 0, wurzelRe = 0, k = 0;
};

// Step control inside a segment.
struct Schrittsteuerung {
  float x = 0;           // length integrated so far
  float c = 0;           // length of the next sub-step
  int zaehler = 0;       // halvings not yet won back
  int versuche = 0;      // trial sub-steps of the segment
  bool letzter = false;  // the sub-step reaches the segment end
};

// The state every trial of one sub-step starts from.
struct Teilschrittanfang {
  float U = 0, d2 = 0, d3 = 0, h0 = 0;
  float n = 0;             // amplification at the start
  bool anfachung = false;  // the amplification is followed (clean surface)
  float margeAnfang = 0;   // transition margin at the start (laminar)
  float grenze = 0;        // separation limit of abs(H32)
  bool laminar = false, grenzeAktiv = false;
  Ableitung f0;
};

// What a trial sub-step comes to: accepted, rejected for a reason, or to be shortened to c.
enum class Urteil { Angenommen, Verworfen, Verkuerzt };
struct Versuch {
  Urteil urteil = Urteil::Angenommen;
  Grund grund = Grund::Keiner;
  float c = 0;
  float hm = 0, he = 0, d2e = 0;  // H32 at the middle and the end, d2 at the end
  float ne = 0;                   // amplification at the end
  bool angefacht = false;         // the layer amplified disturbances in the sub-step
};

void Merken(const Segment& s, const Zustand& anfang, const Zustand& ende, const Schrittergebnis& e,
            Schrittgedaechtnis& g) {
  g.vorhanden = true;
  g.ds = s.ds;
  g.U1 = s.U1;
  g.U2 = s.U2;
  g.H32Anfang = anfang.H32;
  g.d2WurzelReAnfang = anfang.d2 * s.wurzelRe;
  g.d2Ende = ende.d2;
  g.H32Ende = ende.H32;
  g.wurzelRe = s.wurzelRe;
  g.nAnfang = anfang.n;
  g.nEnde = ende.n;
  g.re = s.Re;
  g.gehalten = e.abgeloestLaminar > 0.0f;
  g.angefacht = e.angefacht;
  g.ruhig = e.ruhig;
  g.laminarEnde = ende.H32 > 0.0f;
}

// Start of a march: stagnation flow, or a flat plate when no layer exists yet. True when the
// segment is done with it.
bool Anlauf(const Segment& s, Zustand& z, Schrittergebnis& e) {
  if (s.U1 == 0.0f || s.U2 > 2.0f * s.U1) {
    z.H32 = StauH32;
    z.d2 = StauDelta2 / (std::sqrt(s.Up) * s.wurzelRe);
  } else if (!(z.d2 > 0.0f)) {
    z.H32 = PlatteH32;
    z.d2 = PlatteDelta2 * std::sqrt(2.0f * s.ds / (s.U1 + s.U2)) / s.wurzelRe;
  } else {
    return false;
  }
  e.laminareLaenge = s.ds;
  return true;
}

// The same segment and the same scaled state as the call before, which stayed laminar: the
// laminar equations are similar in sqrt(Re), so its result is taken over scaled. True when it was.
bool LaminareAbkuerzung(const Segment& s, const Schrittgedaechtnis& g, Zustand& z, Schrittergebnis& e) {
  if (!(g.vorhanden && g.laminarEnde && s.U1 > 0.0f)) return false;
  const float unterschied = std::fabs(s.ds - g.ds) + std::fabs(s.U1 - g.U1) + std::fabs(s.U2 - g.U2) +
                            std::fabs(z.H32 - g.H32Anfang);
  if (!(unterschied <= 1e-7f && std::fabs(z.d2 * s.wurzelRe - g.d2WurzelReAnfang) <= 1e-7f)) return false;
  Zustand neu{g.d2Ende * g.wurzelRe / s.wurzelRe, g.H32Ende, 0.0f};
  const float marge = Umschlagsmarge(s.Re * s.U2 * neu.d2, neu.H32, s.k);
  if (marge > MargenToleranz) return false;
  // The amplification rate grows with sqrt(Re) where the layer is unstable and is 0 below the
  // critical Rd2, which does not scale: taken over when the call before amplified at every sub-step
  // and this Reynolds number is not lower, or when it never amplified and this one does not at
  // either end. A layer held separated is never taken over.
  if (s.k <= 0.0f) {
    if (g.gehalten) return false;
    if (g.ruhig == 0 && g.angefacht > 0 && s.Re >= g.re) {
      neu.n = z.n + (g.nEnde - g.nAnfang) * s.wurzelRe / g.wurzelRe;
    } else if (g.angefacht == 0) {
      const float h0 = std::max(z.H32, LaminareAbloesung), h1 = std::max(neu.H32, LaminareAbloesung);
      if (Anfachungsrate(H12Laminar(h0), s.Re * s.U1 * z.d2, z.d2) > 0.0f ||
          Anfachungsrate(H12Laminar(h1), s.Re * s.U2 * neu.d2, neu.d2) > 0.0f)
        return false;
      neu.n = z.n;
    } else {
      return false;
    }
  }
  z = neu;
  e.laminareLaenge = s.ds;
  return true;
}

// Transition check at the start of a laminar sub-step. On transition the layer turns turbulent
// here and the rest of the segment starts like a segment of its own. Returns the margin at the
// start (0 when it was not computed).
float UmschlagPruefen(float U, const Segment& s, Zustand& z, bool& laminar, Schrittsteuerung& st,
                      Schrittergebnis& e) {
  float margeAnfang = 0.0f;
  bool umschlag = true;
  if (z.H32 > LaminareAbloesung + AbloeseToleranz) {
    margeAnfang = Umschlagsmarge(s.Re * U * z.d2, z.H32, s.k);
    umschlag = !(margeAnfang < -MargenToleranz);
  } else if (s.k <= 0.0f) {
    // laminar separation on a clean surface: transition once the separated layer has amplified
    // its disturbances to e^9, not before (see Festhalten)
    umschlag = !(z.n < KritischeAnfachung - MargenToleranz);
  }
  if (umschlag) {
    e.umschlag = true;
    e.UT = U;
    e.laminareLaenge = st.x;
    if (z.Us > U) {
      // the pressure the bubble recovered up to its transition point is recovered by the layer:
      // d2 U^((H12+5)/2) with the shape factor of the separated laminar layer is carried over, as
      // behind a separation
      const float H12 = H12Laminar(z.H32);
      z.d2 *= std::pow(z.Us / U, (H12 + 5.0f) / 2.0f);
    }
    z.Us = 0.0f;
    z.H32 = -z.H32;
    laminar = false;
    st.zaehler = 0;
    st.c = s.ds - st.x;
    st.letzter = true;
  }
  return margeAnfang;
}

// Turbulent separation at the start of a sub-step in decelerating flow: the wake carries
// d2 * U^((H12+5)/2) to the segment end. True when the layer separated.
bool TurbulentAbgeloest(float U, float h0, const Segment& s, float x, Zustand& z, Schrittergebnis& e) {
  if (!(h0 < TurbulenteAbloesung + AbloeseToleranz && s.U2 < U)) return false;
  e.abloesung = true;
  e.anliegendeLaenge = x;
  const float H12 = H12Turbulent(h0);
  z.d2 = z.d2 * std::pow(U / s.U2, (H12 + 5.0f) / 2.0f);
  return true;
}

// One trial sub-step of length c by the midpoint rule, with its checks in order.
Versuch Versuchen(const Teilschrittanfang& a, const Segment& s, float c) {
  Versuch v;
  auto verworfen = [&v](Grund grund) {
    v.urteil = Urteil::Verworfen;
    v.grund = grund;
    return v;
  };
  auto verkuerzt = [&v](float neu) {
    v.urteil = Urteil::Verkuerzt;
    v.c = neu;
    return v;
  };
  const float c2 = 0.5f * c;
  const float d2m = a.d2 + c2 * a.f0.d2;
  const float d3m = a.d3 + c2 * a.f0.d3;
  if (!(d2m > 0.0f)) return verworfen(Grund::Delta2);
  v.hm = d3m / d2m;
  if (!(std::fabs(v.hm) < 2.0f)) return verworfen(Grund::H32Mitte);
  if (a.grenzeAktiv && v.hm < a.grenze) return verkuerzt(c2 * (a.h0 - a.grenze) / (a.h0 - v.hm));
  const Ableitung fm = Ableiten(a.U + s.Up * c2, s.Up, d2m, v.hm, a.laminar, s.Re);
  v.d2e = a.d2 + c * fm.d2;
  const float d3e = a.d3 + c * fm.d3;
  if (!(v.d2e > 0.0f)) return verworfen(Grund::Delta2);
  v.he = d3e / v.d2e;
  if (!(std::fabs(v.he) < 2.0f)) return verworfen(Grund::H32Ende);
  if (std::fabs(v.he - a.h0) > 0.01f) return verworfen(Grund::DeltaH32);
  if (std::fabs(a.h0 - 2.0f * v.hm + v.he) > 0.002f) return verworfen(Grund::ZweiteDifferenz);
  if (a.grenzeAktiv && v.he < a.grenze) return verkuerzt(c * (a.h0 - a.grenze) / (a.h0 - v.he));
  if (a.laminar) {
    const float margeEnde = Umschlagsmarge(s.Re * (a.U + s.Up * c) * v.d2e, v.he, s.k);
    if (margeEnde > MargenToleranz) return verkuerzt(c * (-a.margeAnfang) / (margeEnde - a.margeAnfang));
  }
  if (a.anfachung) {
    const float rate = Anfachungsrate(fm.H12, fm.Rd2, d2m);
    v.angefacht = rate > 0.0f;
    v.ne = a.n + c * rate;
  }
  return v;
}

// A rejected trial halves the sub-step; after ZaehlerGrenze halvings not won back the segment
// ends instead (true).
bool Verwerfen(Grund grund, Schrittsteuerung& st, Schrittgedaechtnis& g) {
  g.grund = grund;
  g.grundUebernommen = false;
  if (st.zaehler > ZaehlerGrenze) return true;
  ++st.zaehler;
  st.c *= 0.5f;
  st.letzter = false;
  return false;
}

// Trials from the start of a sub-step until one is accepted; none when the segment ends here.
std::optional<Versuch> Teilschritt(const Teilschrittanfang& a, const Segment& s, Schrittsteuerung& st,
                                   Schrittgedaechtnis& g) {
  for (;;) {
    ++g.teilschritte;
    if (++st.versuche > MaxVersucheJeSegment) return std::nullopt;
    const Versuch v = Versuchen(a, s, st.c);
    switch (v.urteil) {
      case Urteil::Angenommen:
        return v;
      case Urteil::Verkuerzt:
        st.c = v.c;
        st.letzter = false;
        break;
      case Urteil::Verworfen:
        if (Verwerfen(v.grund, st, g)) return std::nullopt;
        break;
    }
  }
}

// After an accepted sub-step the next one doubles when the curvature of H32 allows it; the
// reason of the last rejection decides which test applies.
void SchrittweiteAnpassen(Grund letzterGrund, float h0, const Versuch& v, Schrittsteuerung& st) {
  bool verdoppeln = false;
  switch (letzterGrund) {
    case Grund::Keiner:
    case Grund::Delta2:
    case Grund::ZweiteDifferenz:
      verdoppeln = std::fabs(h0 - 2.0f * v.hm + v.he) < 0.0002f;
      break;
    case Grund::H32Mitte:
    case Grund::DeltaH32:
      break;
    case Grund::H32Ende:
      verdoppeln = std::fabs(v.he) < h0;
      break;
  }
  if (verdoppeln) {
    st.c *= 2.0f;
    --st.zaehler;
  }
}

// A laminar layer that has reached separation on a clean surface does not turn turbulent at
// once: it lifts off as a free shear layer under a pressure plateau, so its momentum thickness
// stays as it was at separation, while the disturbances in it keep being amplified. The separated
// stretch ends when the deceleration of the outer flow eases enough for the layer to reattach
// laminar (its energy shape factor would rise again), or when the amplification reaches e^9 and
// the layer turns turbulent - the transition in a laminar separation bubble of the e^n treatment
// (Drela and Giles 1987), at the latest after the laminar bubble length of Horton (1968). A layer
// that separates right behind the nose, where it is far too thin to be unstable, thus reattaches
// laminar instead of turning the whole surface turbulent.
enum class Halten { Gehalten, Frei, Ende };

Halten Festhalten(float U, const Segment& s, Zustand& z, Schrittsteuerung& st, Schrittergebnis& e) {
  // The held layer keeps d2 and H32, so its closure and its envelope depend on the velocity only:
  // what depends on the shape factor is evaluated once, and the sub-steps of the held stretch run
  // here, one after the other as the sub-step loop would run them, until the layer reattaches,
  // reaches e^9 or the segment ends. The numbers are those of Ableiten and Anfachungsrate.
  const float h = LaminareAbloesung;
  z.H32 = h;
  const float H12 = H12LaminarIntern(h);
  const float reibung =
      2.512588652f - 1.686094798f * H12 + 0.3915405523f * H12 * H12 - 0.03172850655f * H12 * H12 * H12;
  const float dissipation = 15.707952f - 20.521103f * h + 6.8377961f * h * h;
  const Huellkurve huelle = HuellkurveFuer(H12);
  const float d2 = z.d2;
  const float d2Up = d2 * s.Up;
  for (;;) {
    const float Rd2 = s.Re * U * d2;
    const float kehrwert = 1.0f / Rd2;
    const float d2UpU = d2Up / U;
    const float dd2 = reibung * kehrwert - (H12 + 2.0f) * d2UpU;
    const float dd3 = dissipation * kehrwert - 3.0f * h * d2UpU;
    if (dd3 - h * dd2 > 0.0f) {  // the shape factor rises again
      z.Us = 0.0f;
      return Halten::Frei;
    }
    if (z.Us == 0.0f) z.Us = U;
    const float rate = std::max(HuellkurvenRate(huelle, Rd2, d2), KritischeAnfachung / BlasenLaenge(s.Re, U));
    float c = st.c;
    const float ne = z.n + c * rate;
    if (ne > KritischeAnfachung) {
      c = (KritischeAnfachung - z.n) / rate;  // end where the layer turns turbulent
      st.letzter = false;
      z.n = KritischeAnfachung;
    } else {
      z.n = ne;
    }
    e.abgeloestLaminar += c;
    e.abgeloestMalUs += c * z.Us;
    st.x += c;
    st.c = c;
    if (st.letzter) return Halten::Ende;
    // the next sub-step: transition first, when the amplification has reached e^9
    if (!(z.n < KritischeAnfachung - MargenToleranz)) return Halten::Gehalten;
    st.letzter = false;
    if (st.c >= s.ds - st.x) {
      st.c = s.ds - st.x;
      st.letzter = true;
    }
    U = s.U1 + s.Up * st.x;
  }
}

// The sub-steps of one segment: transition and separation checks at each start, then the trials.
void Integrieren(const Segment& s, Zustand& z, Schrittgedaechtnis& g, Schrittergebnis& e) {
  bool laminar = z.H32 > 0.0f;
  Schrittsteuerung st;
  st.c = s.ds;
  for (;;) {
    st.letzter = false;
    if (st.c >= s.ds - st.x) {
      st.c = s.ds - st.x;
      st.letzter = true;
    }
    const float U = s.U1 + s.Up * st.x;
    const float margeAnfang = laminar ? UmschlagPruefen(U, s, z, laminar, st, e) : 0.0f;
    bool frei = false;  // leaves the held separation this sub-step
    if (laminar && z.H32 <= LaminareAbloesung + AbloeseToleranz) {
      const Halten halten = Festhalten(U, s, z, st, e);
      if (halten == Halten::Ende) return;
      if (halten == Halten::Gehalten) continue;
      frei = true;
    }
    const float h0 = std::fabs(z.H32);
    if (!laminar && TurbulentAbgeloest(U, h0, s, st.x, z, e)) return;

    Teilschrittanfang a;
    a.U = U;
    a.d2 = z.d2;
    a.d3 = h0 * z.d2;
    a.h0 = h0;
    a.margeAnfang = margeAnfang;
    a.laminar = laminar;
    a.grenze = laminar ? LaminareAbloesung : TurbulenteAbloesung;
    a.grenzeAktiv = (laminar && !frei) || (!laminar && h0 >= TurbulenteAbloesung + AbloeseToleranz);
    a.n = z.n;
    a.anfachung = laminar && s.k <= 0.0f;
    a.f0 = Ableiten(U, s.Up, z.d2, h0, laminar, s.Re);
    const std::optional<Versuch> v = Teilschritt(a, s, st, g);
    if (!v) return;  // the state of the last accepted sub-step goes on

    z.d2 = v->d2e;
    z.H32 = laminar ? v->he : -v->he;
    if (a.anfachung) {
      z.n = v->ne;
      ++(v->angefacht ? e.angefacht : e.ruhig);
    }
    st.x += st.c;
    if (st.letzter) return;
    if (g.grundUebernommen) g.grundGebraucht = true;
    SchrittweiteAnpassen(g.grund, h0, *v, st);
  }
}

}  // namespace

Schrittergebnis Schritt(float U1, float U2, float ds, Zustand& z, float Re, float wurzelRe, float k,
                        Schrittgedaechtnis& g) {
  const Zustand anfang = z;
  Schrittergebnis e;
  e.laminareLaenge = (z.H32 >= 0.0f) ? ds : 0.0f;
  e.anliegendeLaenge = ds;
  Segment s{U1, U2, ds, 0.0f, Re, wurzelRe, k};
  if (ds != 0.0f) {
    s.Up = (U2 - U1) / ds;
    if (!Anlauf(s, z, e) && !LaminareAbkuerzung(s, g, z, e)) Integrieren(s, z, g, e);
  }
  Merken(s, anfang, z, e, g);
  return e;
}

Staupunkt StaupunktSuchen(const Feld& v, int n) {
  Staupunkt st;
  int O = 2;
  while (O < n - 1 && !(v[O] <= -0.1f)) ++O;
  st.O = O;
  st.S = (v[O - 1] < 0.1f) ? O - 2 : O - 1;
  st.S = std::max(st.S, 1);
  return st;
}

namespace {

// Length from the zero of the linearly interpolated velocity to the first march point.
float ErsteStrecke(float vo, float vNachbar, float l) {
  float laenge = vo * l / (vo - vNachbar);
  if (!(laenge >= 0.0f) || !std::isfinite(laenge)) laenge = l;
  return laenge;
}

}  // namespace

void MarschpunkteBilden(const Feld& v, const Feld& l, int n, const Staupunkt& st, Marschpunkte& oben,
                        Marschpunkte& unten) {
  const int S = st.S, O = st.O;
  oben.anzahl = S;
  oben.U[0] = std::fabs(v[S]);
  oben.ds[0] = ErsteStrecke(v[S], v[S + 1], l[S + 1]);
  for (int i = 1; i < S; ++i) {
    oben.U[i] = std::fabs(v[S - i]);
    oben.ds[i] = l[S - i + 1];
  }
  unten.anzahl = n - O + 1;
  unten.U[0] = std::fabs(v[O]);
  unten.ds[0] = ErsteStrecke(v[O], v[O - 1], l[O]);
  for (int i = 1; i < unten.anzahl; ++i) {
    unten.U[i] = std::fabs(v[O + i]);
    unten.ds[i] = l[O + i];
  }
}

void Marsch(const Marschpunkte& mp, int reAnzahl, const std::array<float, MaxRe>& re,
            const std::array<float, MaxRe>& oberflaeche, Schrittgedaechtnis& g,
            std::array<Oberflaechenwerte, MaxRe>& ergebnis) {
  std::array<Zustand, MaxRe> z{};
  std::array<float, MaxRe> wurzelRe{}, s{}, laminar{}, anliegend{}, einsMinusUT2{}, UB{}, blasenUsL{};
  std::array<bool, MaxRe> abgeloest{};
  for (int r = 0; r < reAnzahl; ++r) {
    wurzelRe[r] = std::sqrt(re[r]);
    einsMinusUT2[r] = 0.99f;  // as for UT = 0.1: no transition yet
    UB[r] = 0.1f;             // unset
  }

  for (int i = 0; i < mp.anzahl; ++i) {
    const float U1 = (i == 0) ? 0.0f : mp.U[i - 1];
    const float U2 = mp.U[i];
    const float ds = mp.ds[i];
    for (int r = 0; r < reAnzahl; ++r) {
      float hVorher = z[r].H32;
      const Schrittergebnis e = Schritt(U1, U2, ds, z[r], re[r], wurzelRe[r], oberflaeche[r], g);
      s[r] += ds;
      laminar[r] += e.laminareLaenge - e.abgeloestLaminar;  // a bubble counts from its start
      blasenUsL[r] += e.abgeloestMalUs;
      if (!abgeloest[r]) anliegend[r] += e.anliegendeLaenge;
      if (e.abloesung) abgeloest[r] = true;
      if (e.umschlag) {
        einsMinusUT2[r] = 1.0f - e.UT * e.UT;
        hVorher = -1.51509f;
      }
      // the turbulent layer has recovered to abs(H32) = 1.6: bubble reference velocity
      if (hVorher > -1.6f && z[r].H32 <= -1.6f && UB[r] <= 0.11f)
        UB[r] = U1 + (U2 - U1) * (-1.6f - hVorher) / (z[r].H32 - hVorher);
    }
  }

  const float Uhk = mp.anzahl > 0 ? mp.U[mp.anzahl - 1] : 0.0f;
  for (int r = 0; r < reAnzahl; ++r) {
    const float H32 = z[r].H32;
    float H12 = (H32 > 0.0f) ? H12Laminar(H32) : H12Turbulent(std::fabs(H32));
    H12 = std::min(H12, 2.5f);
    if (H32 < 0.0f && UB[r] <= 0.1f) UB[r] = Uhk;
    const bool blase = UB[r] * UB[r] / (1.0f - einsMinusUT2[r]) < 0.958f * 0.958f;
    float D = 2.0f * z[r].d2 * std::pow(Uhk, (H12 + 5.0f) / 2.0f);
    if (blase) D = -D;
    Oberflaechenwerte& w = ergebnis[r];
    w.turbulenteLaenge = s[r] - laminar[r];
    w.abgeloesteLaenge = s[r] - anliegend[r];
    w.widerstand = std::fabs(D);
    w.blase = (D < 0.0f) ? 1.0f : 0.0f;
    w.blasenGroesse = std::min(1.0f, re[r] * blasenUsL[r] / HortonBlasenRe);
  }
}

}  // namespace skavio::eppler

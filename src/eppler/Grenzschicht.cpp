#include "eppler/Grenzschicht.h"

#include <algorithm>
#include <cmath>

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

namespace {

struct Ableitung {
  float d2 = 0, d3 = 0;
};

// Right-hand sides of the momentum and energy integral equations; h = abs(H32).
inline Ableitung Ableiten(float U, float Up, float d2, float h, bool laminar, float Re) {
  const float Rd2 = Re * U * d2;
  const Schliessung s = laminar ? LaminarIntern(h, Rd2) : TurbulentIntern(h, Rd2);
  const float d2UpU = d2 * Up / U;
  Ableitung a;
  a.d2 = s.cf2 - (s.H12 + 2.0f) * d2UpU;
  a.d3 = s.cD2 - 3.0f * h * d2UpU;
  return a;
}

// Hard limit of trial sub-steps in one segment; the step control ends far earlier.
constexpr int MaxVersucheJeSegment = 20000;

}  // namespace

Schrittergebnis Schritt(float U1, float U2, float ds, Zustand& z, float Re, float wurzelRe, float k,
                        Schrittgedaechtnis& g) {
  const Zustand anfang = z;
  Schrittergebnis e;
  e.laminareLaenge = (z.H32 >= 0.0f) ? ds : 0.0f;
  e.anliegendeLaenge = ds;
  auto merken = [&]() {
    g.vorhanden = true;
    g.ds = ds;
    g.U1 = U1;
    g.U2 = U2;
    g.H32Anfang = anfang.H32;
    g.d2WurzelReAnfang = anfang.d2 * wurzelRe;
    g.d2Ende = z.d2;
    g.H32Ende = z.H32;
    g.wurzelRe = wurzelRe;
    g.laminarEnde = z.H32 > 0.0f;
  };

  if (ds == 0.0f) {
    merken();
    return e;
  }
  const float Up = (U2 - U1) / ds;

  // start of a march: stagnation flow, or a flat plate when no layer exists yet
  if (U1 == 0.0f || U2 > 2.0f * U1) {
    z.H32 = StauH32;
    z.d2 = StauDelta2 / (std::sqrt(Up) * wurzelRe);
    e.laminareLaenge = ds;
    merken();
    return e;
  }
  if (!(z.d2 > 0.0f)) {
    z.H32 = PlatteH32;
    z.d2 = PlatteDelta2 * std::sqrt(2.0f * ds / (U1 + U2)) / wurzelRe;
    e.laminareLaenge = ds;
    merken();
    return e;
  }

  // laminar shortcut: the same segment and the same scaled state as the call before, which
  // stayed laminar; the laminar equations are similar in sqrt(Re)
  if (g.vorhanden && g.laminarEnde && U1 > 0.0f) {
    const float unterschied =
        std::fabs(ds - g.ds) + std::fabs(U1 - g.U1) + std::fabs(U2 - g.U2) + std::fabs(z.H32 - g.H32Anfang);
    if (unterschied <= 1e-7f && std::fabs(z.d2 * wurzelRe - g.d2WurzelReAnfang) <= 1e-7f) {
      Zustand neu{g.d2Ende * g.wurzelRe / wurzelRe, g.H32Ende};
      const float marge = Umschlagsmarge(Re * U2 * neu.d2, neu.H32, k);
      if (!(marge > MargenToleranz)) {
        z = neu;
        e.laminareLaenge = ds;
        merken();
        return e;
      }
    }
  }

  bool laminar = z.H32 > 0.0f;
  float x = 0.0f;
  float c = ds;
  int zaehler = 0;
  int versuche = 0;
  bool letzter = false;
  auto verwerfen = [&](Grund grund) {
    g.grund = grund;
    if (zaehler > ZaehlerGrenze) return true;  // the segment ends here
    ++zaehler;
    c *= 0.5f;
    letzter = false;
    return false;
  };

  for (;;) {
    letzter = false;
    if (c >= ds - x) {
      c = ds - x;
      letzter = true;
    }
    const float U = U1 + Up * x;

    float margeAnfang = 0.0f;
    if (laminar) {
      bool umschlag = true;
      if (z.H32 > LaminareAbloesung + AbloeseToleranz) {
        margeAnfang = Umschlagsmarge(Re * U * z.d2, z.H32, k);
        umschlag = !(margeAnfang < -MargenToleranz);
      }
      if (umschlag) {
        e.umschlag = true;
        e.UT = U;
        e.laminareLaenge = x;
        z.H32 = -z.H32;
        laminar = false;
        // the turbulent part starts like a segment of its own
        zaehler = 0;
        c = ds - x;
        letzter = true;
      }
    }
    const float h0 = std::fabs(z.H32);
    if (!laminar && h0 < TurbulenteAbloesung + AbloeseToleranz && U2 < U) {
      // turbulent separation: the wake carries d2 * U^((H12+5)/2) to the segment end
      e.abloesung = true;
      e.anliegendeLaenge = x;
      const float H12 = H12Turbulent(h0);
      z.d2 = z.d2 * std::pow(U / U2, (H12 + 5.0f) / 2.0f);
      break;
    }

    const Ableitung f0 = Ableiten(U, Up, z.d2, h0, laminar, Re);
    const float d3 = h0 * z.d2;
    const float grenze = laminar ? LaminareAbloesung : TurbulenteAbloesung;
    const bool grenzeAktiv = laminar || h0 >= TurbulenteAbloesung + AbloeseToleranz;

    bool ende = false;
    float hm = 0, he = 0, d2e = 0;
    for (;;) {
      ++g.teilschritte;
      if (++versuche > MaxVersucheJeSegment) {
        ende = true;
        break;
      }
      const float c2 = 0.5f * c;
      const float d2m = z.d2 + c2 * f0.d2;
      const float d3m = d3 + c2 * f0.d3;
      if (!(d2m > 0.0f)) {
        if (verwerfen(Grund::Delta2)) ende = true;
        if (ende) break;
        continue;
      }
      hm = d3m / d2m;
      if (!(std::fabs(hm) < 2.0f)) {
        if (verwerfen(Grund::H32Mitte)) ende = true;
        if (ende) break;
        continue;
      }
      if (grenzeAktiv && hm < grenze) {
        c = c2 * (h0 - grenze) / (h0 - hm);
        letzter = false;
        continue;
      }
      const Ableitung fm = Ableiten(U + Up * c2, Up, d2m, hm, laminar, Re);
      d2e = z.d2 + c * fm.d2;
      const float d3e = d3 + c * fm.d3;
      if (!(d2e > 0.0f)) {
        if (verwerfen(Grund::Delta2)) ende = true;
        if (ende) break;
        continue;
      }
      he = d3e / d2e;
      if (!(std::fabs(he) < 2.0f)) {
        if (verwerfen(Grund::H32Ende)) ende = true;
        if (ende) break;
        continue;
      }
      if (std::fabs(he - h0) > 0.01f) {
        if (verwerfen(Grund::DeltaH32)) ende = true;
        if (ende) break;
        continue;
      }
      if (std::fabs(h0 - 2.0f * hm + he) > 0.002f) {
        if (verwerfen(Grund::ZweiteDifferenz)) ende = true;
        if (ende) break;
        continue;
      }
      if (grenzeAktiv && he < grenze) {
        c = c * (h0 - grenze) / (h0 - he);
        letzter = false;
        continue;
      }
      if (laminar) {
        const float margeEnde = Umschlagsmarge(Re * (U + Up * c) * d2e, he, k);
        if (margeEnde > MargenToleranz) {
          c = c * (-margeAnfang) / (margeEnde - margeAnfang);
          letzter = false;
          continue;
        }
      }
      break;  // accepted
    }
    if (ende) break;  // the state of the last accepted sub-step goes on

    z.d2 = d2e;
    z.H32 = laminar ? he : -he;
    x += c;
    if (letzter) break;

    bool verdoppeln = false;
    switch (g.grund) {
      case Grund::Keiner:
      case Grund::Delta2:
      case Grund::ZweiteDifferenz:
        verdoppeln = std::fabs(h0 - 2.0f * hm + he) < 0.0002f;
        break;
      case Grund::H32Mitte:
      case Grund::DeltaH32:
        break;
      case Grund::H32Ende:
        verdoppeln = std::fabs(he) < h0;
        break;
    }
    if (verdoppeln) {
      c *= 2.0f;
      --zaehler;
    }
  }
  merken();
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
  std::array<float, MaxRe> wurzelRe{}, s{}, laminar{}, anliegend{}, einsMinusUT2{}, UB{};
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
      laminar[r] += e.laminareLaenge;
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
  }
}

}  // namespace skavio::eppler

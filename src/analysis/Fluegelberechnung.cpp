/*
 * Runs the whole wing calculation on the wing state and the result record. Control goes from the
 * tables to station geometry, design target, lifting-line solution, speed and finally the drag
 * estimates, and each stage reads what earlier ones left in the record, so their order matters. At
 * the end the trimmed values are written back into the wing state, where the next calculation and
 * the input fields find them.
 */
#include "analysis/Fluegelberechnung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/MulthoppLoeser.h"
#include "analysis/Stationsgeometrie.h"
#include "analysis/ViskoseKorrektur.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace {

// Standard atmosphere, altitude in steps of 1000 m -> density in kg/m^3.
constexpr float Dichtetabelle[26] = {1.225f, 1.112f, 1.007f, 0.909f, 0.819f, 0.736f, 0.660f, 0.590f, 0.526f,
                                     0.467f, 0.414f, 0.365f, 0.312f, 0.267f, 0.228f, 0.195f, 0.166f, 0.142f,
                                     0.122f, 0.104f, 0.089f, 0.076f, 0.065f, 0.055f, 0.047f, 0.040f};

// What the solver holds fixed and the value it must reach; the unit of ziel follows from modus.
struct Trimmung {
  TrimModus modus;
  float ziel;
};

// Needs density and wing area, so it runs after the station geometry. A speed target is turned
// into a lift coefficient, which also replaces z.CA: 10 kg, 2 m^2, 1.225 kg/m^3 and 10 m/s give
// 196.2 / 245 = 0.80.
Trimmung TrimmungAusZiel(Fluegelzustand& z, float rho, float F) {
  switch (z.ziel) {
    case Auslegungsziel::CA:
      return {TrimModus::CA, z.CA};
    case Auslegungsziel::Stabilitaetsmass:
      return {TrimModus::Stabilitaetsmass, z.SM};
    case Auslegungsziel::Schwerpunkt:
      return {TrimModus::Schwerpunkt, z.XD};
    case Auslegungsziel::Geschwindigkeit:
      // the lift coefficient that carries the mass at the entered speed
      z.CA = 2.0f * z.masse * Erdbeschleunigung / (rho * z.v_einsatz * z.v_einsatz * F);
      return {TrimModus::CA, z.CA};
    case Auslegungsziel::Anstellwinkel:
    default:
      return {TrimModus::Anstellwinkel, z.anstellwinkel};
  }
}

// Expects speed, CA, CWI and the station values of the record to be set. The sum over sin(nu pi /
// (N+1)) integrates the friction drag along the span, the stations being spaced evenly in angle;
// the factor in front of it is applied at CWR_geschaetzt.
void Schaetzungen(const Fluegelzustand& z, Fluegelergebnis& e) {
  const int N = z.Wirbelzahl;
  const float pi = std::numbers::pi_v<float>;
  for (int nu = 0; nu <= N + 1; ++nu) e.re[nu] = std::nearbyint(e.v_einsatz * e.tiefe[nu] * ReynoldsFaktor);
  float summe = 0.0f;
  for (int nu = 1; nu <= N; ++nu) {
    e.cwr_geschaetzt[nu] = 0.455f / std::pow(std::log10(e.re[nu]), 2.58f);  // turbulent flat plate
    e.cwg_geschaetzt[nu] = e.cwi[nu] + e.cwr_geschaetzt[nu];
    summe += std::sin(static_cast<float>(nu) * pi / static_cast<float>(N + 1)) * e.cwr_geschaetzt[nu] *
             e.tiefe[nu] / (2.0f * e.spannweite);
  }
  // Tested after the station loop, so the estimates per station are filled even without lift.
  if (e.CA == 0.0f) {
    // no lift: no speed of steady flight, so no drag or polar estimate either
    const float nv = std::numeric_limits<float>::quiet_NaN();
    e.CWR_geschaetzt = e.CWG_geschaetzt = e.gleitzahl_geschaetzt = e.steigzahl_geschaetzt = nv;
    e.vs_geschaetzt = e.gleitwinkel_geschaetzt = nv;
    return;
  }
  // Climb figure and sink speed use the magnitude, as a root or power of a negative CA would be
  // NaN; glide ratio and glide angle keep the sign of CA.
  const float absCA = std::fabs(e.CA);
  e.CWR_geschaetzt = e.streckung * pi / static_cast<float>(N + 1) * summe;
  e.CWG_geschaetzt = e.CWI + e.CWR_geschaetzt;
  e.gleitzahl_geschaetzt = e.CA / e.CWG_geschaetzt;
  e.steigzahl_geschaetzt = std::pow(absCA, 1.5f) / e.CWG_geschaetzt;
  e.vs_geschaetzt =
      std::sqrt(2.0f * z.masse * Erdbeschleunigung / (e.rho * e.F * absCA)) * e.CWG_geschaetzt / absCA;
  e.gleitwinkel_geschaetzt = std::atan(e.CWG_geschaetzt / e.CA);
}

}  // namespace

// Interpolates linearly between table rows: 1500 m gives 1.112 + (1.007 - 1.112) * 0.5 = 1.0595.
// The intervals exclude their upper end, so 25000 m needs its own line.
float Luftdichte(float h, float vorher) {
  for (int i = 0; i < 25; ++i) {
    const float h0 = 1000.0f * static_cast<float>(i), h1 = h0 + 1000.0f;
    if (h0 <= h && h < h1)
      return Dichtetabelle[i] + (Dichtetabelle[i + 1] - Dichtetabelle[i]) * (h - h0) / (h1 - h0);
  }
  if (h == 25000.0f) return 0.04f;
  return vorher;
}

MulthoppStatus Fluegelberechnung(Fluegelzustand& z, Fluegelergebnis& e, Interaktion& ui,
                                 Rechenvorrat* vorrat) {
  MulthoppStatus status;
  if (!z.fluegelVorhanden) return status;
  const Fluegelgeometrie geometrie = LeseGeometrie(z);  // may throw; nothing changed yet
  if (geometrie.knickAnzahl() < 2) return status;
  const int N = std::clamp(z.Wirbelzahl, 3, MaxWirbelzahl);
  z.Wirbelzahl = N;

  ui.fortschritt(FortschrittsText, 0, 3 * N);
  // Earlier profile drags belong to the previous solution and are declared void before anything is
  // recomputed.
  e.profilwiderstaendeVorhanden = false;
  z.profilwiderstaendeVorhanden = false;
  e.Wirbelzahl = N;
  e.masse = z.masse;
  e.flughoehe = z.flughoehe;

  e.rho = Luftdichte(z.flughoehe, e.rho);
  Stationsgeometrie(geometrie, N, z.masse, e);
  // The correction is applied only if it still matches the current wing and flap tables, and
  // before the solver takes its input from the record.
  if (z.viskoseKorrektur.giltFuer(z.fluegelliste, z.klappenliste))
    ViskoseKorrekturAnwenden(z.viskoseKorrektur, e);
  z.spannweite = e.spannweite;

  const Trimmung t = TrimmungAusZiel(z, e.rho, e.F);
  z.trimModus = static_cast<int>(t.modus);
  MulthoppErgebnis loesung;
  loesung.gamma = e.gamma;  // each solve starts from the previous solution
  loesung.mue = e.mue;
  status = MulthoppLoeser(MulthoppEingabeAus(e, t.modus, t.ziel), loesung, ui, vorrat);
  Uebernehme(loesung, e);

  // Shifts the quarter-chord point by the ratio of moment to circulation: xViertel = 0.30, chord
  // 0.5 and mue/gamma = 0.1 give 0.25.
  for (int nu = 1; nu <= N; ++nu) e.xd[nu] = e.xViertel[nu] - e.tiefe[nu] * e.mue[nu] / e.gamma[nu];

  // The previous speed stands when there is no lift. It must be set before the estimates, whose
  // Reynolds numbers depend on it.
  e.v_einsatz = z.v_einsatz;
  if (std::fabs(e.CA) > 0.0f)
    e.v_einsatz = std::sqrt(2.0f * z.masse * Erdbeschleunigung / (std::fabs(e.CA) * e.rho * e.F));
  Schaetzungen(z, e);
  e.CN = e.CNI;
  e.berechnet = true;

  // the trimmed state becomes the state of the wing
  z.anstellwinkel = e.anstellwinkel;
  // Written back whatever the solver status says, so a caller has to look at the returned status
  // before relying on these values.
  z.CA = e.CA;
  z.SM = e.SM;
  z.XD = e.XD;
  z.v_einsatz = e.v_einsatz;
  ui.fortschrittEnde();
  return status;
}

// Rounds only the texts; the wing state keeps its full precision for the next calculation.
Zielfelder ZielfeldTexte(const Fluegelzustand& z) {
  Zielfelder f;
  f.anstellwinkel = KommaText(RundeAufStellen(z.anstellwinkel, 6));  // four decimals show
  f.CA = KommaText(RundeAufStellen(z.CA, 3));
  f.SM = KommaText(RundeAufStellen(z.SM, 2));
  f.XD = KommaText(RundeAufStellen(z.XD, 4));
  f.v_einsatz = KommaText(RundeAufStellen(z.v_einsatz, 3));
  return f;
}

}  // namespace skavio

// The wing as the user designs it: both tables and the wing-level values an edit can change. This
// is exactly what undo and redo restore; the open document, the display and the program settings
// live beside it in Fluegelzustand.
#pragma once

#include <string>
#include <tuple>

#include "basis/Oberflaeche.h"
#include "wing/Zelltabelle.h"

namespace skavio {

// Design target chosen by the radio buttons of "Auslegungseinstellungen".
enum class Auslegungsziel {
  Anstellwinkel = 1,
  CA = 2,
  Stabilitaetsmass = 3,
  Schwerpunkt = 4,
  Geschwindigkeit = 5
};

struct Fluegelentwurf {
  Zelltabelle fluegelliste{FL::Spalten, 4};
  Zelltabelle klappenliste{KL::Spalten, 2};

  float balkenPosition = 0.0f;
  float vorigeBalkenPosition = 0.0f;
  bool flaecheErhalten = false;

  int Wirbelzahl = 15;
  float anstellwinkel = 0.0f;
  float masse = 0.0f;
  float flughoehe = 0.0f;
  float CA = 0.0f;
  float SM = 0.0f;
  float XD = 0.0f;
  float v_einsatz = 0.0f;
  float spannweite = 0.0f;  // m, as last taken from the wing table (calculation, new wing)
  Auslegungsziel ziel = Auslegungsziel::Anstellwinkel;
  int trimModus = 1;

  // Controls that travel with the wing file.
  int spannBedingung = 5;                         // spannBedingungAuswahl index ("Varia")
  int loeschBedingung = 2;                        // loeschBedingungAuswahl index ("beide Kl. löschen")
  Oberflaeche oberflaeche = Oberflaeche::Sauber;  // oberflaecheAuswahl
  std::string gammaVorgabe =
      "1";  // exponent of the circulation preset (Zirkulationsvorgabefenster.exponentFeld)

  float halbspannweite() const { return spannweite / 2.0f; }

  // Number of kink stations (rows 1..n) and flap fields.
  int knickAnzahl() const { return fluegelliste.zeilenzahl() - 1; }
  int klappenAnzahl() const { return klappenliste.zeilenzahl() - 1; }

  // The fields that make two designs different. Left out: where the marker bar stands (moving it
  // is no edit) and the span, which follows from the wing table.
  auto Felder() const {
    return std::tie(fluegelliste, klappenliste, flaecheErhalten, Wirbelzahl, anstellwinkel, masse, flughoehe,
                    CA, SM, XD, v_einsatz, ziel, trimModus, spannBedingung, loeschBedingung, oberflaeche,
                    gammaVorgabe);
  }
  // Same design by Felder(); floats compared bit for bit, so a NaN result does not count as a
  // change.
  bool GleicherInhalt(const Fluegelentwurf& b) const;
};

}  // namespace skavio

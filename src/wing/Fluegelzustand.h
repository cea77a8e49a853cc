// Everything the program keeps about the current wing: the two tables and the wing-level values.
// Owned by the main window (or the command line) and passed by reference to the operations.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "basis/Oberflaeche.h"
#include "wing/Anzeige.h"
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

// Zero-lift angles (degrees) and zero-lift moments of the wing sections as XFoil computed them, at
// spanwise positions (m); between them linear in y, beyond them constant. They replace the airfoil
// values of the table in the wing calculation, but only while both tables are exactly the ones they
// were computed for: any change of the wing makes the calculation use the table again.
struct ViskoseKorrektur {
  std::vector<float> y, alpha0, cm0;
  Zelltabelle fluegelliste, klappenliste;  // the wing they belong to
  bool giltFuer(const Zelltabelle& fl, const Zelltabelle& kl) const {
    return !y.empty() && fl == fluegelliste && kl == klappenliste;
  }
};

struct Fluegelzustand {
  Zelltabelle fluegelliste{FL::Spalten, 4};
  Zelltabelle klappenliste{KL::Spalten, 2};

  bool fluegelVorhanden = false;
  bool gespeichert = true;
  std::string fluegelDatei = "noname.flg";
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
  float spannweite = 0.0f;
  float halbspannweite = 0.0f;
  Auslegungsziel ziel = Auslegungsziel::Anstellwinkel;
  int trimModus = 1;
  bool profilwiderstaendeVorhanden = false;

  // Controls that travel with the wing file.
  int spannBedingung = 5;                         // spannBedingungAuswahl index ("Varia")
  int loeschBedingung = 2;                        // loeschBedingungAuswahl index ("beide Kl. löschen")
  Oberflaeche oberflaeche = Oberflaeche::Sauber;  // oberflaecheAuswahl
  bool symmetrisch = true;                        // eingabemodusAuswahl
  std::string gammaVorgabe =
      "1";  // exponent of the circulation preset (Zirkulationsvorgabefenster.exponentFeld)
  Anzeige anzeige;
  ViskoseKorrektur viskoseKorrektur;  // from the XFoil iteration; empty: none

  // Program settings.
  std::array<std::uint32_t, 100> klappenGruppenFarben{};  // 0xRRGGBB
  bool balkenAlsKreuz = false;
  std::filesystem::path programmVerzeichnis;
  std::filesystem::path fluegelVerzeichnis;  // start folder of the wing file dialogs
  std::filesystem::path profilVerzeichnis;   // where airfoil files are looked up
  std::string hilfeThema;
  int dialogModus = 0;

  Fluegelzustand();

  // Number of kink stations (rows 1..n) and flap fields.
  int knickAnzahl() const { return fluegelliste.zeilenzahl() - 1; }
  int klappenAnzahl() const { return klappenliste.zeilenzahl() - 1; }
};

// Header texts of the two tables.
extern const char* const FluegellistenKopf[9];
extern const char* const KlappenlistenKopf[7];

}  // namespace skavio

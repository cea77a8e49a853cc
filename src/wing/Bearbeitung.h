// Editing the wing at the marker bar: kink stations, span, station values and flaps.
//
// Every operation works on the tables of a Fluegelzustand and keeps their invariants. It reads
// the text the user typed, checks it, shows refusals through the Interaktion and tells the
// window what to refresh afterwards. An operation either completes or leaves the state exactly as
// it was: text that is not a number (also a table cell that is not one) shows its conversion
// message and changes nothing.
#pragma once

#include <string>

#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

namespace skavio {

// What the window does after an operation.
enum class Folge {
  Nichts,    // nothing to do: no wing, input was not a number, or the control does not apply here
  Balken,    // the bar moved: FelderAktualisieren and the bar redrawn at its old and new place
  Felder,    // FelderAktualisieren
  Zeichnen,  // Neuberechnung(false)
  Rechnen,   // Neuberechnung(true)
};

// Entries of the span-change condition (spannBedingungAuswahl) and the delete condition
// (loeschBedingungAuswahl).
extern const char* const SpannBedingungen[6];
extern const char* const LoeschBedingungen[3];
// Entries of the input mode (eingabemodusAuswahl).
extern const char* const Eingabemodi[2];

// ---------------------------------------------------------------- where the bar is
// Half span as the table gives it: y of the last row (1 when there is no station).
float Halbspannweite(const Fluegelzustand& z);
// Row of the wing table with y = balkenPosition exactly, 0 if none.
int AktuelleKnickstelle(const Fluegelzustand& z);
// Row with y = −balkenPosition exactly, 0 if none.
int Spiegelknickstelle(const Fluegelzustand& z);
// Flap row k with y-L < balkenPosition < y-R, 0 if none.
int AktuellesKlappenfeld(const Fluegelzustand& z);
// Flap row whose ends mirror those of row k exactly, 0 if none.
int Spiegelklappenfeld(const Fluegelzustand& z, int k);
// Row k carries a flap (a depth above 0).
bool HatKlappe(const Fluegelzustand& z, int k);
// "setzen" of the kink station applies: the bar is not at a station, not at a tip, not at 0.
bool KnickstelleSetzbar(const Fluegelzustand& z);
// "löschen" applies: the bar is at an inner station other than the centre.
bool KnickstelleLoeschbar(const Fluegelzustand& z);

// Shifts all rows in x so that the centre station has x = 0 (texts with 4 decimals).
void Zentrieren(Zelltabelle& fluegelliste);

// ---------------------------------------------------------------- marker bar
Folge BalkenSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text);  // balkenpositionFeld
Folge BalkenKnickLinks(Fluegelzustand& z);                                        // balkenKnickLinksKnopf "<"
Folge BalkenKnickRechts(Fluegelzustand& z);  // balkenKnickRechtsKnopf ">"
Folge BalkenMinus(Fluegelzustand& z);        // balkenMinusKnopf "-"
Folge BalkenPlus(Fluegelzustand& z);         // balkenPlusKnopf "+"
Folge KlappenfeldLinks(Fluegelzustand& z);   // klappenfeldLinksKnopf "<"
Folge KlappenfeldRechts(Fluegelzustand& z);  // klappenfeldRechtsKnopf ">"

// ---------------------------------------------------------------- kink stations and span
Folge KnickstelleSetzen(Fluegelzustand& z, Interaktion& ui);    // knickSetzenKnopf "setzen"
Folge KnickstelleLoeschen(Fluegelzustand& z, Interaktion& ui);  // knickLoeschenKnopf "löschen"
Folge SpannweiteAendern(Fluegelzustand& z, Interaktion& ui, const std::string& text);  // spannweiteFeld
// spannBedingungAuswahl: a new span-change condition marks the wing as changed.
Folge SpannBedingungWaehlen(Fluegelzustand& z, int eintrag);

// ---------------------------------------------------------------- values of the station at the bar
Folge XSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text);  // xKoordinateFeld
// tiefeFeld; bezug is the text of tiefenBezugAuswahl and becomes "0" when it lies outside 0..100.
Folge TiefeSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text, std::string& bezug);
Folge TiefenBezugSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& bezug);  // tiefenBezugAuswahl
Folge VerwindungSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text);    // verwindungFeld
Folge RuecklageSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text);     // ruecklageAuswahl
Folge PfeilBezugSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& bezug);   // pfeilBezugAuswahl
// pfeilRechtsFeld and pfeilLinksFeld; bezug is the text of pfeilBezugAuswahl.
Folge PfeilRechtsSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text,
                        const std::string& bezug);
Folge PfeilLinksSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text, const std::string& bezug);
Folge ProfilSpiegeln(Fluegelzustand& z, Interaktion& ui);  // Enter in profilFeld

// ---------------------------------------------------------------- flap field at the bar
Folge KlappeSetzen(Fluegelzustand& z, Interaktion& ui);    // klappeSetzenKnopf
Folge KlappeLoeschen(Fluegelzustand& z, Interaktion& ui);  // klappeLoeschenKnopf
Folge KlappenTiefeLinksSetzen(Fluegelzustand& z, Interaktion& ui,
                              const std::string& text);  // klappenTiefeLinksFeld
Folge KlappenTiefeRechtsSetzen(Fluegelzustand& z, Interaktion& ui,
                               const std::string& text);  // klappenTiefeRechtsFeld
Folge KlappenGruppeSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text);  // klappenGruppeFeld
// Group chosen by a click in the colour dialog (0..99).
Folge KlappenGruppeZuordnen(Fluegelzustand& z, int gruppe);
Folge KlappenAusschlagSetzen(Fluegelzustand& z, Interaktion& ui,
                             const std::string& text);  // klappenAusschlagFeld

// ---------------------------------------------------------------- circulation preset
// "ok" of the preset dialog: an exponent n >= 0 of sin^n becomes the preset (Zeichnen); a negative
// one shows message 32 and the dialog stays open (Nichts), as it does for text that is no number.
Folge GammaVorgabeSetzen(Fluegelzustand& z, Interaktion& ui, const std::string& text);

}  // namespace skavio

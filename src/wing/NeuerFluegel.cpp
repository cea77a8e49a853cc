/*
 * Fills the wing and flap tables held in Fluegelzustand, either with the default wing or with the
 * empty start state. NeuerFluegel asks AenderungenSichern first and touches nothing if that
 * refuses; it then sizes both tables, has SchreibeKopfzeilen fill row 0, writes the data rows and
 * resets the flight and design values. LeereTabellen writes the flap titles only and leaves the
 * file name and flight values alone.
 */
#include "wing/NeuerFluegel.h"

#include "basis/Zahltext.h"
#include "wing/Balkenstelle.h"
#include "wing/Fluegeldatei.h"
#include "wing/Standardprofil.h"

namespace skavio {

void SchreibeKopfzeilen(Fluegelzustand& z) {
  for (int c = 0; c < 9; ++c) z.fluegelliste.setzeZelle(c, 0, FluegellistenKopf[c]);
  const auto& p = Standardprofil();
  // The ordinate columns carry their chord station x in row 0. The export of airfoil coordinates
  // reads these cells back as numbers, so they are data and not mere titles.
  for (int k = 0; k < FL::Punkte; ++k) z.fluegelliste.setzeZelle(FL::ErsterPunkt + k, 0, GleitText(p[k].x));
  for (int c = 0; c < KL::Spalten; ++c) z.klappenliste.setzeZelle(c, 0, KlappenlistenKopf[c]);
}

void LeereTabellen(Fluegelzustand& z) {
  z.fluegelliste.setzeZeilenzahl(4);
  z.fluegelliste.leeren();
  z.klappenliste.setzeZeilenzahl(2);
  z.klappenliste.leeren();
  for (int c = 0; c < KL::Spalten; ++c) z.klappenliste.setzeZelle(c, 0, KlappenlistenKopf[c]);
  z.gespeichert = true;
}

bool NeuerFluegel(Fluegelzustand& z, Interaktion& ui) {
  if (!AenderungenSichern(z, ui, 5)) return false;

  Zelltabelle& fl = z.fluegelliste;
  fl.leeren();
  fl.setzeZeilenzahl(4);
  Zelltabelle& kl = z.klappenliste;
  kl.leeren();
  kl.setzeZeilenzahl(3);
  SchreibeKopfzeilen(z);

  const auto& p = Standardprofil();
  const char* ys[3] = {"-0,5", "0", "0,5"};
  for (int r = 1; r <= 3; ++r) {
    fl.setzeZelle(FL::Y, r, ys[r - 1]);
    fl.setzeZelle(FL::X, r, "0");
    fl.setzeZelle(FL::Z, r, "0");
    fl.setzeZelle(FL::Tiefe, r, "0,2");
    fl.setzeZelle(FL::Winkel, r, "0");
    fl.setzeZelle(FL::Ruecklage, r, "75");
    fl.setzeZelle(FL::Profil, r, StandardprofilName);
    fl.setzeZelle(FL::Alpha0, r, "0");
    fl.setzeZelle(FL::Cm0, r, "0");
    // Ordinate k belongs to the x written into row 0 of the same column, so both loops must run
    // over the same table in the same order.
    for (int k = 0; k < FL::Punkte; ++k) fl.setzeZelle(FL::ErsterPunkt + k, r, GleitText(p[k].y));
  }
  const char* zeile1[7] = {"1", "-0,5", "0", "0", "0", "0", "0"};
  const char* zeile2[7] = {"2", "0", "0", "0,5", "0", "0", "0"};
  for (int c = 0; c < KL::Spalten; ++c) {
    kl.setzeZelle(c, 1, zeile1[c]);
    kl.setzeZelle(c, 2, zeile2[c]);
  }

  z.fluegelDatei = "noname.flg";
  z.gespeichert = true;
  z.fluegelVorhanden = true;

  // Toggles that are not named here keep the state they had with the old wing.
  for (int nr : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 19}) z.anzeige[nr] = false;
  z.anzeige[Schalter::Grundriss] = true;

  // Has to follow the y cells above, since the span is taken from the table, here from -0,5 to
  // 0,5.
  SpannweiteAusTabelle(z);
  z.balkenPosition = 0.0f;
  z.spannBedingung = 5;
  z.loeschBedingung = 2;
  z.anstellwinkel = 1.0f;
  z.ziel = Auslegungsziel::Anstellwinkel;
  z.masse = 1.0f;
  z.flughoehe = 0.0f;
  z.Wirbelzahl = 31;
  return true;
}

}  // namespace skavio

/*
 * Moves the workshop settings between the settings file, the window's record and the inputs of the
 * rib and hot-wire calculations. WerkstattLesen and WerkstattSchreiben share key names and must
 * stay in step, and limits are applied on reading, not on writing. The two functions ending in Aus
 * turn on/off flags and marker values into optional or omitted inputs, and StellenAusListe parses
 * the typed rib positions.
 */
#include "werkstatt/Werkstatteinstellungen.h"

#include <cmath>
#include <sstream>

#include "basis/Zahltext.h"

namespace skavio::werkstatt {

namespace {

// Missing, unreadable and out-of-range text all give the default; nothing is clamped. A stored
// HolmLage of 120 therefore comes back as 25, not as 100.
double Zahl(const IniDatei& ini, const char* schluessel, double vorgabe, double lo, double hi) {
  const std::string text = ini.leseText(WerkstattAbschnitt, schluessel, "");
  if (text.empty()) return vorgabe;
  try {
    const double w = static_cast<double>(KommaZahl(text));
    return std::isfinite(w) && w >= lo && w <= hi ? w : vorgabe;
  } catch (const std::exception&) {
    return vorgabe;
  }
}

// The range is checked while the value is still a long long, so a huge number cannot wrap into the
// valid range when it is narrowed to int.
int Ganz(const IniDatei& ini, const char* schluessel, int vorgabe, int lo, int hi) {
  const long long w = ini.leseGanzzahl(WerkstattAbschnitt, schluessel, vorgabe);
  return w >= lo && w <= hi ? static_cast<int>(w) : vorgabe;
}

}  // namespace

Werkstatteinstellungen WerkstattLesen(const IniDatei& ini) {
  Werkstatteinstellungen e;
  // The default handed in is the member's own initial value, still untouched in e when the
  // argument is evaluated.
  const auto W = [&](const char* k, double v, Bereich b) { return Zahl(ini, k, v, b.min, b.max); };
  const auto B = [&](const char* k, bool v) { return ini.leseWahrheitswert(WerkstattAbschnitt, k, v); };
  // The limits 0 to 2 match the enumerators, so the cast cannot produce an unnamed value; a new
  // enumerator needs a wider limit here.
  e.wahl = static_cast<Rippenwahl>(Ganz(ini, "Rippenwahl", 0, 0, 2));
  e.abstand = W("Rippenabstand", e.abstand, RippenabstandBereich);
  e.liste = ini.leseText(WerkstattAbschnitt, "Rippenliste", "");
  e.beplankung = W("Beplankung", e.beplankung, BeplankungBereich);
  e.holmAn = B("Holmschlitz", e.holmAn);
  e.holm.lage = W("HolmLage", e.holm.lage, HolmLageBereich);
  e.holm.breite = W("HolmBreite", e.holm.breite, HolmMassBereich);
  e.holm.tiefe = W("HolmTiefe", e.holm.tiefe, HolmMassBereich);
  e.holm.seite = static_cast<Holmseite>(Ganz(ini, "HolmSeite", 0, 0, 2));
  e.hinterkanteAb = W("Hinterkantenschnitt", e.hinterkanteAb, HinterkantenBereich);
  e.hellingAn = B("Helling", e.hellingAn);
  e.helling = W("HellingFuss", e.helling, HellingBereich);
  e.a3 = B("BlattA3", e.a3);
  e.feld = Ganz(ini, "Feld", 1, 1, 1000);
  e.schnittfuge = W("Schnittfuge", e.schnittfuge, SchnittfugeBereich);
  e.beplankungKern = W("BeplankungKern", e.beplankungKern, BeplankungBereich);
  e.vorschub = W("Vorschub", e.vorschub, VorschubBereich);
  e.turmabstand = W("Turmabstand", e.turmabstand, TurmabstandBereich);
  // The lower limit is -1 instead of the window's 0, otherwise the stored marker for "by the cut"
  // would count as out of range.
  e.blocklage = W("Blocklage", e.blocklage, {-1, BlocklageBereich.max});
  e.punkte = Ganz(ini, "Punkte", 151, KleinstePunktzahl, GroesstePunktzahl);
  // Only odd point counts are kept: 200 passes the range check but becomes 151.
  if (e.punkte % 2 == 0) e.punkte = 151;
  e.vorheizen = W("Vorheizen", e.vorheizen, VorheizenBereich);
  e.drahtSchalten = B("DrahtSchalten", e.drahtSchalten);
  return e;
}

// A key that differs from the one in WerkstattLesen would make that value fall back to its default
// on the next read.
void WerkstattSchreiben(IniDatei& ini, const Werkstatteinstellungen& e) {
  const auto W = [&](const char* k, double v) {
    // The value is narrowed to float before it becomes text, so digits beyond float precision are
    // not stored.
    ini.schreibeText(WerkstattAbschnitt, k, MitPunkt(GleitText(static_cast<float>(v))));
  };
  const auto B = [&](const char* k, bool v) { ini.schreibeWahrheitswert(WerkstattAbschnitt, k, v); };
  ini.schreibeGanzzahl(WerkstattAbschnitt, "Rippenwahl", static_cast<int>(e.wahl));
  W("Rippenabstand", e.abstand);
  ini.schreibeText(WerkstattAbschnitt, "Rippenliste", e.liste);
  W("Beplankung", e.beplankung);
  B("Holmschlitz", e.holmAn);
  W("HolmLage", e.holm.lage);
  W("HolmBreite", e.holm.breite);
  W("HolmTiefe", e.holm.tiefe);
  ini.schreibeGanzzahl(WerkstattAbschnitt, "HolmSeite", static_cast<int>(e.holm.seite));
  W("Hinterkantenschnitt", e.hinterkanteAb);
  B("Helling", e.hellingAn);
  W("HellingFuss", e.helling);
  B("BlattA3", e.a3);
  ini.schreibeGanzzahl(WerkstattAbschnitt, "Feld", e.feld);
  W("Schnittfuge", e.schnittfuge);
  W("BeplankungKern", e.beplankungKern);
  W("Vorschub", e.vorschub);
  W("Turmabstand", e.turmabstand);
  W("Blocklage", e.blocklage);
  ini.schreibeGanzzahl(WerkstattAbschnitt, "Punkte", e.punkte);
  W("Vorheizen", e.vorheizen);
  B("DrahtSchalten", e.drahtSchalten);
}

std::vector<float> StellenAusListe(const std::string& liste) {
  // Separators become blanks so that stream extraction does the splitting and runs of them leave
  // no empty entries. The comma stays, being a decimal mark: "100;250,5 300" gives 0.1, 0.2505 and
  // 0.3 m. Order and duplicates are kept, and an empty list gives an empty result.
  std::string text = liste;
  for (char& c : text)
    if (c == ';' || c == '\t') c = ' ';
  std::istringstream s(text);
  std::vector<float> y;
  std::string teil;
  while (s >> teil) {
    float w = 0;
    try {
      w = KommaZahl(teil);
    } catch (const std::exception&) {
      // NaN sends unparsable text into the same error as a number that is not finite.
      w = NAN;
    }
    if (!std::isfinite(w))
      throw WerkstattFehler("\"" + teil + "\" in der Liste der Rippenstellen ist keine Zahl.");
    y.push_back(w / 1000.0f);
  }
  return y;
}

Rippenvorgaben RippenvorgabenAus(const Werkstatteinstellungen& e, const std::string& name) {
  Rippenvorgaben v;
  v.name = name;
  v.beplankung = e.beplankung;
  if (e.holmAn) v.holme.push_back(e.holm);
  v.hinterkanteAb = e.hinterkanteAb;
  // Without the flag the optional stays empty, which means no jig foot, whereas a height of 0 is
  // still a foot.
  if (e.hellingAn) v.helling = e.helling;
  return v;
}

Schneidevorgaben SchneidevorgabenAus(const Werkstatteinstellungen& e, const std::string& name) {
  Schneidevorgaben v;
  v.feld = e.feld;
  v.schnittfuge = e.schnittfuge;
  v.beplankung = e.beplankungKern;
  v.vorschub = e.vorschub;
  // Zero leaves the default of Schneidevorgaben in place. The block position below is tested with
  // >= because 0 is a real position there and only negative values mean "default".
  if (e.turmabstand > 0) v.turmabstand = e.turmabstand;
  if (e.blocklage >= 0) v.blocklage = e.blocklage;
  v.punkte = e.punkte;
  if (e.vorheizen > 0) v.vorheizen = e.vorheizen;
  v.drahtSchalten = e.drahtSchalten;
  v.name = name;
  return v;
}

}  // namespace skavio::werkstatt

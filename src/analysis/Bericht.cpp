/*
 * Turns a calculation result into the lines of the text report. Berichtsaufbau sets up a Bericht
 * on the result, calls its sections in a fixed order and takes the collected lines out at the end.
 * The flags in the selection decide which blocks appear. Number formats return empty text for a
 * value that is not finite, and the line helper turns that into a note instead of a number.
 */
#include "analysis/Bericht.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "basis/Winkel.h"
#include "basis/Zahltext.h"

namespace skavio {

// The position of an entry is the index its section tests: 1 to 10 in verteilungen, 12 to 14 in
// profilwiderstaende, 0, 11 and 15 in Berichtsaufbau. Moving an entry means changing those tests
// as well.
const std::array<const char*, BerichtsEintragAnzahl> BerichtsEintraege = {
    "Beiwerte des Flügels",
    "Y-Koordinaten der Wirbelstellen",
    "Zikulation  gamma[v]",
    "Auftriebsbeiwerte  ca[v]",
    "induzierten Widerstände cwi[v]",
    "Momentbeiwerte  mue[v]",
    "induzierten Anstellwinkel  ai[v]",
    "örtlichen Druckpunkte  xd[v]",
    "Re-Zahlen  Re[v]",
    "geschätzte Reibungswiderstände  cwr_geschätzt[v]",
    "geschätzte Gesamtwiderstände  cwg_geschätzt[v]",
    "geschätzte Flügelpolare",
    "Profilwiderstände (nicht normiert) cwp[v]",
    "Profilwiderstände  cwp[v] ",
    "Gesamtwiderstände  cwg[v]",
    "Berechnet Flügelpolare",
};

Berichtsauswahl StandardAuswahl() {
  // The braces clear all flags first; without them the other entries would be indeterminate.
  Berichtsauswahl a{};
  a[0] = true;
  return a;
}

Berichtsauswahl VolleAuswahl() {
  Berichtsauswahl a{};
  a.fill(true);
  return a;
}

std::string F4(float x) {
  // F3, F2 and F4R5 finish in this function, so they share this test and the empty text that
  // Wertzeile looks for.
  if (!std::isfinite(x)) return {};
  return KommaText(x);
}

std::string F3(float x) {
  // Rounds before formatting, so 12.34567 becomes 12.346 and reads "12,346".
  return F4(RundeAufStellen(x, 3));
}
std::string F2(float x) {
  return F4(RundeAufStellen(x, 2));
}
std::string F4R5(float x) {
  // Rounds twice, to five decimals here and to four in F4, so the text still shows at most four.
  return F4(RundeAufStellen(x, 5));
}
// Not through F4: its rounding to 4 decimals multiplies by 10^4 in single precision, which gives a
// six-digit number false decimals (218725 -> "218724,98").
std::string F0(float x) {
  if (!std::isfinite(x)) return {};
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  return GleitText(std::nearbyint(x));
}
std::string I(int n) {
  return std::to_string(n);
}

std::string FluegelName(const std::string& fluegelDatei) {
  // A path that ends in a separator has no file name and gives empty text.
  return std::filesystem::path(fluegelDatei).filename().string();
}

namespace {

const char* const NichtVerfuegbar = "nicht verfügbar";

// "text = value unit"; a value that cannot be formed reads "nicht verfügbar" and drops the unit.
std::string Wertzeile(const std::string& text, const std::string& wert, const std::string& einheit = {}) {
  if (wert.empty()) return text + NichtVerfuegbar;
  return text + wert + einheit;
}

// Holds a reference to the result and no copy, so the result must outlive the object;
// Berichtsaufbau keeps it only for the length of its own call.
class Bericht {
 public:
  explicit Bericht(const Fluegelergebnis& e) : e_(e) {}

  std::vector<std::string> zeilen;

  void leer() { zeilen.emplace_back(); }
  void zeile(std::string z) { zeilen.push_back(std::move(z)); }
  void wert(const std::string& text, const std::string& w, const std::string& einheit = {}) {
    zeilen.push_back(Wertzeile(text, w, einheit));
  }

  // One line per station: prefix + nu + ") =" + value (+ unit), then an empty line.
  template <class Format>
  void stationen(const std::string& praefix, Format format, const std::string& einheit = {}) {
    // Stations count from 1, and index 0 of the result arrays is not printed. For nu = 3 with
    // prefix "eta ", value "0,5" and unit " m" the line reads "eta 3) =0,5 m". With no stations
    // only the closing empty line is written.
    for (int nu = 1; nu <= anzahl(); ++nu) wert(praefix + I(nu) + ") =", format(nu), einheit);
    leer();
  }

  // A negative count becomes 0 and a large one stops at MaxStationen - 2. The printed number of
  // stations uses this value too, so it agrees with the number of lines that follow.
  int anzahl() const { return std::clamp(e_.Wirbelzahl, 0, MaxStationen - 2); }

  void beiwerte();
  void verteilungen(const Berichtsauswahl& a);
  void geschaetztePolare();
  void profilwiderstaende(const Berichtsauswahl& a);
  void berechnetePolare();

 private:
  const Fluegelergebnis& e_;
};

void Bericht::beiwerte() {
  const auto& e = e_;
  leer();
  wert("Flächeninhalt (F) = ", F4(e.F), " m^2");
  {
    // Two units of one value do not fit the single-value helper, so the line is put together here.
    // 1 kg/m^2 is 1000 g on 100 dm^2, hence the factor 10: 4.5 kg/m^2 reads as 45 g/dm^2. The
    // first text alone decides whether the line is available.
    std::string a = F4(e.flaechenbelastung), b = F4(10.0f * e.flaechenbelastung);
    zeile(a.empty() ? "Flächenbelastung = " + std::string(NichtVerfuegbar)
                    : "Flächenbelastung = " + a + " kg / m^2" + "  = " + b + " g / dm^2");
  }
  wert("Streckung (^) = ", F4(e.streckung));
  wert("Bezugsflügeltiefe (lu) = ", F4(e.lu), " m");
  // The altitude travels in the unit argument, so it disappears together with the unit when the
  // density has no text.
  wert("aktuelle Luftdichte (p) = ", F4(e.rho), " kg / m^3 in " + F4(e.flughoehe) + " m Höhe");
  leer();
  wert("Rücklage des Geometrischen Neutralpunktes (XC) = ", F4(e.XC), " m");
  wert("Rücklage des Elliptischen Neutralpunktes (XE) = ", F4(e.XE), " m");
  wert("Rücklage des Aerodynamischen Neutralpunktes (XN) = ", F4(e.XN), " m");
  wert("Rücklage des Druckpunktes=Schwerpunkt (XD) = ", F4(e.XD), " m");
  wert("Stabilitätsmaß (SM) = ", F2(e.SM), " %");
  leer();
  wert("Nullauftriebswinkel des gesamten Flügels (A0) = ", F3(e.A0), " Grad");
  wert("Nullmomentbeiwert des gesamten Flügels (CM0) = ", F4R5(e.CM0));
  wert("Auftriebsanstieg des Flügels (dCA) = ", F4R5(e.dCA));
  wert("Momentanstieg des Flügels (dCM) = ", F4R5(e.dCM));
  leer();
  wert("Auftriebsbeiwert des gesamten Flügels (CA) = ", F4R5(e.CA));
  wert("Momentbeiwert des gesamten Flügels (CM) = ", F4R5(e.CM));
  wert("Induzierter Gesamtwiderstandsbeiwert (CWI) = ", F4R5(e.CWI));
  wert("Güte (CWI/CWI ell.) = ", F4(e.guete));
  wert("Rollmomentbeiwert des gesamten Flügels (CL) = ", F4R5(e.CL));
  wert("Induzierter Giermomentbeiwert (CNI) = ", F4R5(e.CNI));
  // Without profile drag this line is left out entirely; it does not appear as unavailable.
  if (e.profilwiderstaendeVorhanden) wert("Giermomentbeiwert (CN) = ", F4R5(e.CN));
  wert("Geschwindigkeit für den Stationären Flug (v_einsatz) = ", F3(e.v_einsatz), " m/s");
  leer();
  leer();
}

// Each ticked entry writes its heading and then one block through stationen, whose closing empty
// line separates it from the next. The order of the tests is the order in the report.
void Bericht::verteilungen(const Berichtsauswahl& a) {
  const auto& e = e_;
  if (a[1]) {
    zeile("Zahl der Stützstellen = " + I(anzahl()));
    leer();
    zeile("Y-Koordinaten 'eta' der " + I(anzahl()) + " Stützstellen in m ");
    stationen(
        "eta ", [&](int nu) { return F4(e.eta[nu]); }, " m");
  }
  if (a[2]) {
    zeile("Verteilung der Zirkulation / normiert");
    zeile("gamma[v]=ca[v]*t[v]/2/b");
    stationen("gamma ", [&](int nu) { return F4(e.gamma[nu]); });
  }
  if (a[3]) {
    zeile("Verteilung der Auftriebsbeiwerte");
    stationen("ca ", [&](int nu) { return F4(e.ca[nu]); });
  }
  if (a[4]) {
    zeile("Verteilung der induzierten Widerstandsbeiwerte / normiert ");
    stationen("cwi ", [&](int nu) { return F4(e.cwi[nu]); });
  }
  if (a[5]) {
    zeile("Verteilung der Momentbeiwerte / normiert");
    zeile("mue[v]=cm[v]*t[v]/2/b");
    stationen("mue ", [&](int nu) { return F4(e.mue[nu]); });
  }
  if (a[6]) {
    zeile("Verteilung der induzierten Anstellwinkel in Grad");
    // ai is stored in radians and converted only for display, as are the glide angles further
    // down.
    stationen(
        "ai ", [&](int nu) { return F4(GradProRad * e.ai[nu]); }, " Grad");
  }
  if (a[7]) {
    zeile("Rücklage der örtlichen Druckpunkte in m");
    stationen(
        "xd ", [&](int nu) { return F4(e.xd[nu]); }, " m");
  }
  if (a[8]) {
    zeile("Verteilung der Re-Zahlen");
    stationen("Re ", [&](int nu) { return F0(e.re[nu]); });
  }
  if (a[9]) {
    zeile("Erste Abschätzung der Reibungswiderstandsbeiwerte mit Hilfe der Re-Zahl");
    stationen("cwr_geschätzt ", [&](int nu) { return F4(e.cwr_geschaetzt[nu]); });
  }
  if (a[10]) {
    zeile("Erste Abschätzung der Gesamtwiderstandsbeiwerte ");
    stationen("cwg_geschätzt ", [&](int nu) { return F4(e.cwg_geschaetzt[nu]); });
  }
}

// Built from the estimates alone, so it does not depend on profilwiderstaendeVorhanden as the
// calculated polar does.
void Bericht::geschaetztePolare() {
  const auto& e = e_;
  zeile("Geschätzte Flügelpolare :");
  wert("Geschätzter Gesamt-Reibungswiderstandsbeiwert (CWR_geschätzt) = ", F4R5(e.CWR_geschaetzt));
  wert("Geschätzter Gesamt-Widerstandsbeiwert (CWG_geschätzt) = ", F4R5(e.CWG_geschaetzt));
  wert("Geschätzte Gleitzahl (E_geschätzt) = ", F4R5(e.gleitzahl_geschaetzt));
  wert("Geschätzte Steigzahl (e_geschätzt) = ", F4R5(e.steigzahl_geschaetzt));
  wert("Geschätzte Sinkgeschwindigkeit (vs_geschätzt) = ", F3(e.vs_geschaetzt), " m/s");
  // Converted before rounding, so the two decimals apply to degrees: 0.05 rad is 2.8648 degrees
  // and reads "2,86".
  wert("Geschätzter Gleitwinkel = ", F2(GradProRad * e.gleitwinkel_geschaetzt), " Grad");
  leer();
}

// A ticked entry without data still leaves a line saying so, so a reader can tell missing values
// from an entry that was not ticked.
void Bericht::profilwiderstaende(const Berichtsauswahl& a) {
  const auto& e = e_;
  const bool da = e.profilwiderstaendeVorhanden;
  if (a[12]) {
    if (da) {
      zeile("Verteilung der Profilwiderstandsbeiwerte / nicht normiert!");
      // Reads cwpRoh, the values before normalisation; the next entry prints cwp under the same
      // line prefix, and only the heading tells them apart.
      stationen("cwp ", [&](int nu) { return F4(e.cwpRoh[nu]); });
    } else {
      zeile("Verteilung der Profilwiderstandsbeiwerte nicht verfügbar !");
      leer();
    }
  }
  if (a[13]) {
    if (da) {
      zeile("Verteilung der Profilwiderstandsbeiwerte / normiert");
      stationen("cwp ", [&](int nu) { return F4(e.cwp[nu]); });
    } else {
      zeile("Verteilung der Profilwiderstandsbeiwerte nicht verfügbar !");
      leer();
    }
  }
  if (a[14]) {
    if (da) {
      zeile("Verteilung der Gesamtwiderstandsbeiwerte / normiert");
      stationen("cwg ", [&](int nu) { return F4(e.cwg[nu]); });
    } else {
      zeile("Verteilung der Gesamtwiderstände nicht verfügbar !");
      leer();
    }
  }
}

void Bericht::berechnetePolare() {
  const auto& e = e_;
  // Tested once for the whole section, so no coefficient is printed from a result without profile
  // drag.
  if (!e.profilwiderstaendeVorhanden) {
    zeile("Berechnet Flügelpolare nicht verfügbar !");
    leer();
    return;
  }
  zeile("Mit Hilfe von Eppler berechnete Flügelpolare :");
  wert("Profil-Widerstandsbeiwert (CWP) = ", F4R5(e.CWP));
  wert("Induzierter-Gesamtwiderstandsbeiwert (CWI) = ", F4R5(e.CWI));
  wert("Gesamt-Widerstandsbeiwert (CWG) = ", F4R5(e.CWG));
  wert("Gleitzahl (E) = ", F4R5(e.gleitzahl));
  wert("Steigzahl (e) = ", F4R5(e.steigzahl));
  wert("Sinkgeschwindigkeit (vs) = ", F3(e.vs), " m/s");
  wert("Gleitwinkel = ", F2(GradProRad * e.gleitwinkel), " Grad");
}

}  // namespace

std::vector<std::string> Berichtsaufbau(const Fluegelergebnis& e, const std::string& fluegelDatei,
                                        const Berichtsauswahl& auswahl) {
  // The wing name and the note on normalisation are written whatever is ticked, so even an empty
  // selection gives a short report.
  Bericht b(e);
  b.zeile("Name des Flügels = " + FluegelName(fluegelDatei));
  if (auswahl[0]) b.beiwerte();
  b.zeile("Info Normierung !");
  b.zeile("Normierter Wert = Orginal Wert * t / 2 / b! ");
  b.leer();
  b.leer();
  b.verteilungen(auswahl);
  if (auswahl[11]) b.geschaetztePolare();
  b.profilwiderstaende(auswahl);
  if (auswahl[15]) b.berechnetePolare();
  // zeilen is a member, not a local variable, so without the explicit move the return would copy
  // the whole vector.
  return std::move(b.zeilen);
}

}  // namespace skavio

/*
 * Turns a finished calculation record into text lines and writes them to files: the report, a
 * semicolon-separated table of all stations, and a tab-separated load list for one wing half. The
 * line builders (Gesamttabelle, Statikzeilen) touch no file; the functions that save first settle
 * the path, by dialog or by naming rule, and then hand the lines to SchreibeZeilen. An empty
 * optional means that nothing was written. Station data sits at index nu = 1..N of the arrays, so
 * the loops start at 1.
 */
#include "analysis/Export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "analysis/Bericht.h"
#include "basis/Textdatei.h"
#include "basis/Winkel.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

// Limits the count to 0..127, whatever the record holds: the arrays have 129 places, and index 0
// and the place after the last station are not stations. A record that was never calculated gives
// 0 and thus no station rows.
int Stationszahl(const Fluegelergebnis& e) {
  return std::clamp(e.Wirbelzahl, 0, MaxStationen - 2);
}

// Compares the last four characters without regard to case, so "A.FLG" matches too. The cast to
// unsigned char is needed because std::tolower is undefined for negative values, which the bytes
// of an umlaut can be.
bool EndetMitFlg(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ende = name.substr(name.size() - 4);
  for (char& c : ende) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ende == ".flg";
}

// Takes the bare file name, swaps its ending for the suffix and picks the folder: the dialog
// directory first, then the wing file's own folder, else none, which leaves a relative name.
fs::path Vorschlag(const Fluegelzustand& z, const std::string& anhang) {
  fs::path datei(z.fluegelDatei);
  std::string name = OhneFluegelEndung(datei.filename().string()) + anhang;
  if (!z.fluegelVerzeichnis.empty()) return z.fluegelVerzeichnis / name;
  if (datei.has_parent_path()) return datei.parent_path() / name;
  return name;
}

}  // namespace

std::string OhneFluegelEndung(const std::string& fluegelDatei) {
  // Cut as text, so the directory part stays exactly as it was written and inner dots survive:
  // "a.b.flg" gives "a.b".
  if (EndetMitFlg(fluegelDatei)) return fluegelDatei.substr(0, fluegelDatei.size() - 4);
  // Not a wing file name: only its extension goes.
  fs::path p(fluegelDatei);
  if (p.has_extension() && p.has_stem()) return (p.parent_path() / p.stem()).string();
  return fluegelDatei;
}

fs::path BerichtsDateiVorschlag(const Fluegelzustand& z) {
  return Vorschlag(z, "_Berechnete_Werte.txt");
}
fs::path TabellenDateiVorschlag(const Fluegelzustand& z) {
  return Vorschlag(z, "_Berechnete_Werte.csv");
}

namespace {

// The wing values below the stations.
void FluegelwerteAnhaengen(std::vector<std::string>& m, const Fluegelergebnis& e,
                           const std::string& fluegelDatei) {
  m.push_back("Name des Flügels;" + FluegelName(fluegelDatei));
  m.push_back(" ");
  m.push_back("Flächeninhalt (F);" + F4(e.F) + ";m^2");
  // 1 kg/m^2 is 1000 g on 100 dm^2, hence the factor 10 for g/dm^2.
  m.push_back("Flächenbelastung;" + F4(e.flaechenbelastung) + ";kg/m^2;" + F4(10.0f * e.flaechenbelastung) +
              ";g/dm^2");
  m.push_back("Streckung (^);" + F4(e.streckung));
  m.push_back("Bezugsflügeltiefe (lu);" + F4(e.lu) + ";m");
  m.push_back("aktuelle Luftdichte (p);" + F4(e.rho) + ";kg/m^3" + ";in;" + F4(e.flughoehe) + ";m Höhe");
  m.push_back(" ");
  m.push_back("Rücklage des geom. NP (XC);" + F4(e.XC) + ";m");
  m.push_back("Rücklage des ell. NP (XE);" + F4(e.XE) + ";m");
  m.push_back("Rücklage des aerod. NP (XN);" + F4(e.XN) + ";m");
  m.push_back("Rücklage des Druckpunktes=Schwerpunkt (XD);" + F4(e.XD) + ";m");
  m.push_back("Stabilitätsmaß (SM);" + F2(e.SM) + ";%");
  m.push_back(" ");
  m.push_back("Alle folgenden Werte;bezogen auf den ganzen Flügel!");
  m.push_back("Nullauftriebswinkel (A0);" + F3(e.A0) + ";Grad");
  m.push_back("Nullmomentbeiwert (CM0);" + F4R5(e.CM0));
  m.push_back("Auftriebsanstieg (dCA);" + F4R5(e.dCA));
  m.push_back("Momentanstieg (dCM);" + F4R5(e.dCM));
  m.push_back("");
  m.push_back("Auftriebsbeiwert (CA);" + F4R5(e.CA));
  m.push_back("Momentbeiwert (CM);" + F4R5(e.CM));
  m.push_back("Induz. Gesamtwiderstandsbeiwert (CWI);" + F4R5(e.CWI));
  m.push_back("Güte (CWI/CWI ell.);" + F4(e.guete));
  m.push_back("Rollmomentbeiwert (CL);" + F4R5(e.CL));
  m.push_back("Induz. Giermomentbeiwert (CNI);" + F4R5(e.CNI));
  // Until the profile drags exist, CN is just a copy of CNI (set by Fluegelberechnung), so the
  // line is left out.
  if (e.profilwiderstaendeVorhanden) m.push_back("Giermomentbeiwert (CN);" + F4R5(e.CN));
  m.push_back("Geschwindigkeit stationärer Flug (v_einsatz);" + F3(e.v_einsatz) + ";m/s");
  m.push_back("");
  m.push_back("");
  m.push_back("Info Normierung !");
  m.push_back("Normierter Wert = Orginal Wert * t / 2 / b! ");
}

}  // namespace

std::vector<std::string> Gesamttabelle(const Fluegelergebnis& e, const std::string& fluegelDatei,
                                       const std::function<void(int)>& fortschritt) {
  auto melde = [&](int p) {
    if (fortschritt) fortschritt(p);
  };
  const int n = Stationszahl(e);
  std::vector<std::string> m;
  melde(0);

  // station numbers down the first column
  m.push_back("Wirbelstellen");
  for (int nu = 1; nu <= n; ++nu) m.push_back(I(nu));
  m.push_back("---");
  melde(5);

  FluegelwerteAnhaengen(m, e, fluegelDatei);

  // one column per distribution, heading in line 0
  struct Spalte {
    int fortschritt;
    const char* kopf;
    const Stationswerte* werte;
    float faktor;
    bool profilwiderstand;
    bool ganzzahlig = false;  // Reynolds numbers: whole numbers
  };
  const Spalte spalten[] = {
      {15, ";Y-Koordinate der Stützstelle in Meter", &e.eta, 1.0f, false},
      {20, ";Zirkulation / normiert", &e.gamma, 1.0f, false},
      {30, ";Auftriebsbeiwerte", &e.ca, 1.0f, false},
      {40, ";Induzierte Widerstandsbeiwerte / normiert", &e.cwi, 1.0f, false},
      {50, ";Momentbeiwerte / normiert", &e.mue, 1.0f, false},
      {60, ";Induzierte Anstellwinkel in Grad", &e.ai, GradProRad, false},
      {65, ";Rücklage der örtlichen Druckpunkte in m", &e.xd, 1.0f, false},
      {70, ";Re-Zahlen", &e.re, 1.0f, false, true},
      {75, ";Erste Abschätzung der Reibungswiderstandsbeiwerte mit Hilfe der Re-Zahl", &e.cwr_geschaetzt,
       1.0f, false},
      {80, ";Erste Abschätzung der Gesamtwiderstandsbeiwerte", &e.cwg_geschaetzt, 1.0f, false},
      {85, ";Profilwiderstandsbeiwerte / nicht normiert!", &e.cwpRoh, 1.0f, true},
      {90, ";Profilwiderstandsbeiwerte / normiert", &e.cwp, 1.0f, true},
      {95, ";Gesamtwiderstandsbeiwerte / normiert", &e.cwg, 1.0f, true},
  };
  for (const Spalte& s : spalten) {
    m[0] += s.kopf;
    // Without an airfoil analysis the profile drag columns keep their heading and separators but
    // get no numbers.
    const bool leer = s.profilwiderstand && !e.profilwiderstaendeVorhanden;
    for (int nu = 1; nu <= n; ++nu) {
      // The separator is written even for an empty cell; otherwise the following columns would
      // slide to the left.
      m[static_cast<size_t>(nu)] += ';';
      if (!leer) {
        float w = (*s.werte)[static_cast<size_t>(nu)];
        if (s.faktor != 1.0f) w *= s.faktor;
        m[static_cast<size_t>(nu)] += s.ganzzahlig ? F0(w) : F4(w);
      }
    }
    melde(s.fortschritt);
  }
  return m;
}

std::optional<fs::path> BerichtSpeichern(const Fluegelzustand& z, const std::vector<std::string>& zeilen,
                                         Interaktion& ui) {
  auto datei = ui.dateiSpeichern("Berechnete Werte speichern", "*.txt|*.txt", BerichtsDateiVorschlag(z));
  if (!datei) return std::nullopt;
  SchreibeZeilen(*datei, zeilen);
  return datei;
}

std::optional<fs::path> GesamttabelleSpeichern(const Fluegelzustand& z, const Fluegelergebnis& e,
                                               Interaktion& ui, const std::function<void(int)>& fortschritt) {
  // The table is built only after a file was chosen, so cancelling costs no work and reports no
  // progress.
  auto datei = ui.dateiSpeichern("Gesamttabelle speichern", "*.csv|*.csv", TabellenDateiVorschlag(z));
  if (!datei) return std::nullopt;
  SchreibeZeilen(*datei, Gesamttabelle(e, z.fluegelDatei, fortschritt));
  return datei;
}

// A value that is not finite becomes an empty text, which leaves an empty cell in the static
// export.
std::string R5Text(float x, char dezimaltrenner) {
  if (!std::isfinite(x)) return {};
  float r = RundeAufStellen(x, 5);
  if (r == 0.0f) return "0";  // also -0
  // shortest digits that read back to the same value, never in exponent form
  std::array<char, 64> puffer{};
  // 64 characters suffice without a check of the error code: the largest float has 39 digits
  // before the point, and rounding leaves few behind it.
  auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), r, std::chars_format::fixed);
  std::string text(puffer.data(), ergebnis.ptr);
  // std::to_chars writes a point whatever the locale, so the wanted separator is put in
  // afterwards.
  std::replace(text.begin(), text.end(), '.', dezimaltrenner);
  return text;
}

// Fields are parted by tabs, so a comma can serve as decimal separator without splitting a number.
std::vector<std::string> Statikzeilen(const Fluegelergebnis& e, char dezimaltrenner) {
  auto r5 = [&](float x) { return R5Text(x, dezimaltrenner); };
  std::vector<std::string> z;
  z.push_back("v in m/s\t" + r5(e.v_einsatz));
  z.push_back("v in km/h\t" + r5(3.6f * e.v_einsatz));
  z.push_back("Nr. Wirbel\ty in m\tca\tcm\txv in m\tt in m");
  // the right half: from the tip (nu = 1) to the centre station
  const int haelfte = (Stationszahl(e) + 1) / 2;
  // With 31 stations the half is (31 + 1) / 2 = 16, the centre station included.
  for (int nu = 1; nu <= haelfte; ++nu) {
    const auto i = static_cast<size_t>(nu);
    // Undoes the normalisation by t / (2b) to get the plain section moment coefficient: b = 10, t
    // = 0.5 and mue = 0.001 give 2 * 10 * 0.001 / 0.5 = 0.04.
    const float cm = 2.0f * e.spannweite * e.mue[i] / e.tiefe[i];
    z.push_back(I(nu) + "\t" + r5(e.eta[i]) + "\t" + r5(e.ca[i]) + "\t" + r5(cm) + "\t" + r5(e.xNase[i]) +
                "\t" + r5(e.tiefe[i]));
  }
  return z;
}

// Splits the rounded speed at its point: 12.5 gives "-12_5.txt", 12 gives "-12_00000.txt". The
// speed must be finite, since R5Text would otherwise return an empty text; Statikausgabe checks
// this first.
fs::path Statikdateiname(const Fluegelzustand& z, float v_einsatz) {
  // Always with a point, independent of the separator chosen for the file's contents, because the
  // search below looks for '.'.
  std::string v = R5Text(v_einsatz, '.');
  std::string ganz = v, nachkomma = "00000";
  if (auto punkt = v.find('.'); punkt != std::string::npos) {
    ganz = v.substr(0, punkt);
    nachkomma = v.substr(punkt + 1, 5);
  }
  fs::path datei(OhneFluegelEndung(z.fluegelDatei) + "-" + ganz + "_" + nachkomma + ".txt");
  // A relative name would otherwise depend on the current working directory.
  if (datei.is_relative() && !z.programmVerzeichnis.empty()) datei = z.programmVerzeichnis / datei;
  return datei;
}

std::optional<fs::path> Statikausgabe(const Fluegelzustand& z, const Fluegelergebnis& e, Interaktion& ui,
                                      char dezimaltrenner, const fs::path& ziel) {
  // Tests the count stored with the results, not the one in the wing state, which may have been
  // changed since the calculation. Both checks also apply when a target path is given.
  if (e.Wirbelzahl != StatikWirbelzahl) {
    ui.meldung(46);
    return std::nullopt;
  }
  if (!std::isfinite(e.v_einsatz)) {
    ui.hinweis(
        "Die Fluggeschwindigkeit ist nicht bestimmt.\rDie Ausgabe für die Statikberechnung ist nicht "
        "möglich.",
        MeldungsArt::Warnung);
    return std::nullopt;
  }
  fs::path datei = ziel.empty() ? Statikdateiname(z, e.v_einsatz) : ziel;
  SchreibeZeilen(datei, Statikzeilen(e, dezimaltrenner));
  return datei;
}

}  // namespace skavio

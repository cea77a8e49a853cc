#include "eppler/Polare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "basis/Eingabegrenzen.h"
#include "basis/Interaktion.h"
#include "basis/Parallel.h"
#include "basis/Zahltext.h"
#include "eppler/EpplerAnalyse.h"

namespace skavio {

namespace {

// A text made of digits, signs, decimal separators and exponent letters only: meant as a number even
// when it reads as none (too large, two separators).
bool ZahlGemeint(const std::string& text) {
  bool ziffer = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ziffer = true;
      continue;
    }
    if (c != '.' && c != ',' && c != '+' && c != '-' && c != 'e' && c != 'E' && c != ' ' && c != '\t')
      return false;
  }
  return ziffer;
}

}  // namespace

PolarPruefung PolarEinstellungenPruefen(const PolarEinstellungen& e) {
  PolarPruefung p;
  PolarVorgaben& v = p.vorgaben;
  auto fehler = [&](int meldung, const char* fokus) {
    p.meldung = meldung;
    p.fokus = fokus;
    return p;
  };

  v.klappenLaenge = KommaZahl(e.klappenLaenge);
  if (int m = PolarKlappenlaengeGrenze.pruefe(v.klappenLaenge)) return fehler(m, "Edit4");
  v.klappenAusschlag = KommaZahl(e.klappenAusschlag);
  if (int m = PolarAusschlagGrenze.pruefe(v.klappenAusschlag)) return fehler(m, "Edit5");

  for (const std::string& zelle : e.reZellen) {
    float re = 0.0f;
    try {
      re = KommaZahl(zelle);
    } catch (const KonvertierungsFehler&) {
      if (ZahlGemeint(zelle)) return fehler(43, "Stringgrid1");  // 1e40, 1,2,3: a wrong number
      continue;                                                  // not a number: the cell is skipped
    }
    if (int m = PolarReGrenze.pruefe(re)) return fehler(m, "Stringgrid1");
    v.re[v.reAnzahl++] = re;
  }
  if (v.reAnzahl < 1) return fehler(40, "Stringgrid1");

  v.ersterWinkel = KommaZahl(e.ersterWinkel);
  if (int m = PolarErsterWinkelGrenze.pruefe(v.ersterWinkel)) return fehler(m, "Edit1");
  v.letzterWinkel = KommaZahl(e.letzterWinkel);
  if (PolarLetzterWinkelGrenze.pruefe(v.letzterWinkel) || !(v.letzterWinkel >= v.ersterWinkel))
    return fehler(PolarLetzterWinkelGrenze.meldung, "Edit2");
  v.schrittweite = KommaZahl(e.schrittweite);
  if (!(v.schrittweite >= KleinstePolarSchrittweite)) return fehler(39, "Edit3");
  if (!((v.letzterWinkel - v.ersterWinkel + 1.0f) / v.schrittweite <= static_cast<float>(polare::MaxWinkel)))
    return fehler(41, "Edit3");

  // Angles up to and including the last one that does not exceed the last angle; a small
  // allowance keeps decimal steps such as 0.1 from losing the last angle to rounding.
  const double erster = v.ersterWinkel, schritt = v.schrittweite;
  const int anzahl = static_cast<int>(std::floor((v.letzterWinkel - erster) / schritt + 1e-4)) + 1;
  for (int i = 0; i < anzahl && i < polare::MaxWinkel; ++i)
    v.winkel.push_back(static_cast<float>(erster + i * schritt));
  return p;
}

float BlasenZuschlag(float T, float re) {
  const float d = 1.0f - T;  // transition position
  const float grenze = 591836.73f * d * d - 414285.71f * d + 272500.0f;
  if (re > grenze || d > 1.0f || d < 0.0f) return 0.0f;
  float f = 0.05625f * d * d + 0.003f;
  if (d > 0.4f) f = -0.06f * d + 0.036f;
  if (d > 0.6f) f = 0.0f;
  return f * (re - grenze) / (100000.0f - grenze);
}

float BlasenZuschlaege(const Oberflaechenwerte& oben, const Oberflaechenwerte& unten, float re,
                       float oberflaeche) {
  if (oberflaeche <= 0.0f)
    return BlasenZuschlag(oben.turbulenteLaenge, re) * oben.blasenGroesse +
           BlasenZuschlag(unten.turbulenteLaenge, re) * unten.blasenGroesse;
  if (oben.blase != 1.0f && unten.blase != 1.0f) return 0.0f;
  return BlasenZuschlag(oben.turbulenteLaenge, re) + BlasenZuschlag(unten.turbulenteLaenge, re);
}

bool Stroemungsabriss(float T, float S) {
  return T > AbrissTurbulenteLaenge && S > AbrissAbgeloesteLaenge;
}

void BlasenKorrektur(polartype& p, float oberflaeche) {
  for (int r = 0; r < p.reAnzahl; ++r)
    for (int w = 0; w < p.winkelAnzahl; ++w) {
      Oberflaechenwerte oben, unten;
      oben.turbulenteLaenge = p.UT[r][w];
      oben.blase = p.blaseOben[r][w];
      oben.blasenGroesse = p.blasenGroesseOben[r][w];
      unten.turbulenteLaenge = p.LT[r][w];
      unten.blase = p.blaseUnten[r][w];
      unten.blasenGroesse = p.blasenGroesseUnten[r][w];
      p.cw[r][w] += BlasenZuschlaege(oben, unten, p.re[r], oberflaeche);
    }
}

std::string ListingZahl(float x) {
  if (!std::isfinite(x)) return GleitText(x);
  volatile float produkt = x * 10000.0f;  // single precision, as the values are kept
  return GleitText(std::trunc(produkt) / 10000.0f);
}

std::vector<std::string> EpplerListing(const polartype& p, const PolarKennwerte& k) {
  std::vector<std::string> z;
  z.push_back(p.name);
  z.push_back("Klappentiefe = " + GleitText(p.klappenLaenge) + " %");
  z.push_back("Klappenausschlag = " + GleitText(p.klappenAusschlag) + " Grad");
  z.push_back("ca 0 Grad = " + GleitText(k.ca0));
  z.push_back("Auftriebsanstieg = " + GleitText(k.auftriebsanstieg));
  z.push_back("Nullauftriebswinkel = " + GleitText(p.nullauftriebswinkel) + " Grad");
  z.push_back("");
  z.push_back("Geschwindigkeitsverteilung auf der Profilkontur !");
  std::string kopf = "Nr.\tX\tY\t";
  for (int w = 0; w < p.winkelAnzahl; ++w) kopf += ListingZahl(p.winkel[w]) + "°" + "\t";
  z.push_back(kopf);
  for (int i = 0; i < p.punktAnzahl; ++i) {
    std::string zeile = std::to_string(i + 1) + ")" + "\t" + ListingZahl(p.punktX[i]) + "\t" +
                        ListingZahl(p.punktY[i]) + "\t";
    for (int w = 0; w < p.winkelAnzahl; ++w) zeile += ListingZahl(p.geschwindigkeit[w][i]) + "\t";
    z.push_back(zeile);
  }
  z.push_back("");
  z.push_back("Polare ! , (*) Kennzeichnet Blasenwarnung oben und unten !");
  bool abriss = false;
  for (int r = 0; r < p.reAnzahl; ++r)
    for (int w = 0; w < p.winkelAnzahl; ++w) abriss = abriss || p.abriss[r][w] == 1;
  if (abriss) z.push_back("(!) hinter ca kennzeichnet Strömungsabriss: dort ist ca nicht verlässlich !");
  std::string re = "Re-Zahlen\t";
  for (int r = 0; r < p.reAnzahl; ++r) re += ListingZahl(p.re[r]) + "\t\t";
  z.push_back(re);
  for (int w = 0; w < p.winkelAnzahl; ++w) {
    z.push_back("");
    z.push_back("Alfa = " + ListingZahl(p.winkel[w]) + "°");
    std::string oben = "upper\t\t", unten = "lower\t\t", ca = "ca\t\t", cw = "cw\t\t", cm = "cm\t\t",
                ac = "AC\t\t";
    for (int r = 0; r < p.reAnzahl; ++r) {
      oben += ListingZahl(p.UT[r][w]) + "\t" + ListingZahl(p.US[r][w]) +
              (p.blaseOben[r][w] == 1 ? "*" : " ") + "\t";
      unten += ListingZahl(p.LT[r][w]) + "\t" + ListingZahl(p.LS[r][w]) +
               (p.blaseUnten[r][w] == 1 ? "*" : " ") + "\t";
      ca += ListingZahl(p.ca[r][w]) + (p.abriss[r][w] == 1 ? "!" : "") + "\t\t";
      cw += ListingZahl(p.cw[r][w]) + "\t\t";
      cm += ListingZahl(p.cm[r][w]) + "\t\t";
      ac += ListingZahl(p.AC[r][w]) + "°" + "\t\t";
    }
    z.push_back(oben);
    z.push_back(unten);
    z.push_back(ca);
    z.push_back(cw);
    z.push_back(cm);
    z.push_back(ac);
  }
  return z;
}

EpplerPolare::EpplerPolare() : ergebnis_(std::make_unique<polartype>()) {}

EpplerPolare::Lauf EpplerPolare::Berechnen(const std::string& name, const std::vector<float>& x,
                                           const std::vector<float>& y,
                                           const PolarEinstellungen& einstellungen,
                                           Interaktion& interaktion) {
  Lauf lauf;
  polartype& p = *ergebnis_;
  if (x.empty() || x.size() != y.size()) {
    interaktion.meldung(42);
    return lauf;
  }
  // The store takes the results only when every angle went through; an analysis that refuses
  // leaves it as it was, the name included.
  const std::string alterName = p.name;
  p.name = name;

  const PolarPruefung pruefung = PolarEinstellungenPruefen(einstellungen);
  if (pruefung.meldung != 0) {
    interaktion.meldung(pruefung.meldung);
    lauf.fokus = pruefung.fokus;
    return lauf;
  }
  const PolarVorgaben& v = pruefung.vorgaben;

  // The store keeps 200 velocity points; a flap adds up to ten.
  const bool klappe = v.klappenLaenge > 0.0f && v.klappenAusschlag != 0.0f;
  const size_t grenze = klappe ? polare::MaxPunkteKlappe : polare::MaxPunkte;
  if (x.size() > grenze) {
    interaktion.hinweis(
        klappe ? "Das Profil hat zu viele Koordinaten !\rMit Klappe sind höchstens 190 Punkte "
                 "möglich, bitte das Profil glätten lassen ."
               : "Das Profil hat zu viele Koordinaten !\rHöchstens 200 Punkte sind möglich, bitte "
                 "das Profil glätten lassen .",
        MeldungsArt::Information, Knoepfe::Ok);
    return lauf;
  }

  auto ein = std::make_unique<EpplerEingabe>();
  ein->n = static_cast<int>(x.size());
  for (int i = 0; i < ein->n; ++i) {
    ein->x[i] = x[i];
    ein->y[i] = y[i];
  }
  ein->klappenLaenge = v.klappenLaenge;
  ein->klappenAusschlag = v.klappenAusschlag;
  ein->winkelBezug = 1;
  ein->reAnzahl = v.reAnzahl;
  const float oberflaechenCode = EpplerOberflaechenCode(einstellungen.oberflaeche);
  for (int r = 0; r < v.reAnzahl; ++r) {
    ein->re[r] = v.re[r];
    ein->oberflaeche[r] = oberflaechenCode;
  }
  {
    // a contour the analysis refuses leaves the store as it was
    EpplerEingabe probe = *ein;
    probe.winkelAnzahl = 1;
    const std::string grund = EpplerEingabeFehler(probe);
    if (!grund.empty()) {
      interaktion.hinweis(grund, MeldungsArt::Information, Knoepfe::Ok);
      return lauf;
    }
  }

  oberflaeche = einstellungen.oberflaeche;
  stapelGroessen.clear();

  // The angles go in batches of 14 (polare::Stapel); within a batch the step control of the
  // boundary layer carries on from one angle to the next (EpplerEingabe::schrittgrund). Each angle
  // is a call of its own, all of them on the cores, computed with the reason a batch starts with;
  // then, in order, an angle whose results depended on the reason is computed again where the angle
  // before it in its batch ended on another one. The results are those of one call per batch.
  const int anzahl = static_cast<int>(v.winkel.size());
  Panelvorrat vorrat(1);

  // what one Reynolds number gives at one angle
  struct Rewerte {
    float ca, cw, cm, AC, UT, US, LT, LS, blasenGroesseOben, blasenGroesseUnten;
    std::uint8_t blaseOben, blaseUnten, abriss;
  };
  struct Winkelrechnung {
    bool gerechnet = false;
    std::string fehler;
    std::uint8_t grundVorher = 0, grund = 0;
    bool grundGebraucht = false;
    std::vector<float> v;  // velocity at each contour point
    std::array<Rewerte, polare::MaxRe> re;
  };
  std::vector<Winkelrechnung> rechnungen(static_cast<size_t>(anzahl));
  // what does not depend on the angle: the contour with the flap and the lift of the panel solution
  struct Konturwerte {
    std::vector<float> x, y;
    float nullauftriebswinkel = 0;
    PolarKennwerte kennwerte;
  } kontur;
  // one angle into its own record; the call that shows messages also takes what does not depend
  // on the angle
  auto rechnen = [&](int j, std::uint8_t grundVorher, Interaktion* ui) {
    thread_local std::unique_ptr<EpplerEingabe> e;
    thread_local std::unique_ptr<EpplerAusgabe> a;
    if (!e) e = std::make_unique<EpplerEingabe>();
    if (!a) a = std::make_unique<EpplerAusgabe>();
    *e = *ein;
    e->winkelAnzahl = 1;
    e->winkel[0] = v.winkel[static_cast<size_t>(j)];
    e->schrittgrund = grundVorher;
    Winkelrechnung& r = rechnungen[static_cast<size_t>(j)];
    r.gerechnet = EpplerAnalyse(*e, *a, ui, &vorrat);
    r.grundVorher = grundVorher;
    if (!r.gerechnet) {
      r.fehler = a->fehler;
      return;
    }
    r.grund = a->schrittgrund;
    r.grundGebraucht = a->schrittgrundGebraucht;
    const EpplerAusgabe& aus = *a;
    if (ui) {
      kontur.x.assign(aus.x.begin(), aus.x.begin() + aus.m);
      kontur.y.assign(aus.y.begin(), aus.y.begin() + aus.m);
      kontur.nullauftriebswinkel = aus.nullauftriebswinkelKlappe;
      kontur.kennwerte = {aus.ca0Klappe, aus.auftriebsanstiegKlappe, aus.nullauftriebswinkelKlappe,
                          aus.ca0,       aus.auftriebsanstieg,       aus.nullauftriebswinkel};
    }
    r.v.resize(static_cast<size_t>(aus.m));
    for (int i = 0; i < aus.m; ++i) r.v[static_cast<size_t>(i)] = aus.v[i][0];
    for (int re = 0; re < v.reAnzahl; ++re) {
      const Oberflaechenwerte& o = aus.oben[0][re];
      const Oberflaechenwerte& u = aus.unten[0][re];
      Rewerte& w = r.re[static_cast<size_t>(re)];
      w.ca = aus.ca[0][re];
      w.cw = aus.cw[0][re];
      w.cm = aus.cm[0][re];
      w.AC = aus.AC[0][re];
      w.UT = o.turbulenteLaenge;
      w.US = o.abgeloesteLaenge;
      w.LT = u.turbulenteLaenge;
      w.LS = u.abgeloesteLaenge;
      w.blaseOben = o.blase == 1.0f ? 1 : 0;
      w.blaseUnten = u.blase == 1.0f ? 1 : 0;
      w.blasenGroesseOben = o.blasenGroesse;
      w.blasenGroesseUnten = u.blasenGroesse;
      w.abriss = (Stroemungsabriss(w.UT, w.US) || Stroemungsabriss(w.LT, w.LS)) ? 1 : 0;
    }
  };
  // The first angle in this thread, where the panel solution is made: what it reports is shown
  // from here, once. A refused analysis (a flap that cannot be placed on this contour) leaves the
  // old results.
  rechnen(0, 0, &interaktion);
  if (!rechnungen[0].gerechnet) {
    interaktion.hinweis(rechnungen[0].fehler, MeldungsArt::Information, Knoepfe::Ok);
    p.name = alterName;
    return lauf;
  }
  ParallelAusfuehren(anzahl - 1, 0, [&](int j) { rechnen(j + 1, 0, nullptr); });

  for (int anfang = 0; anfang < anzahl; anfang += polare::Stapel) {
    const int stapel = std::min(polare::Stapel, anzahl - anfang);
    std::uint8_t grund = 0;
    for (int j = anfang; j < anfang + stapel; ++j) {
      const Winkelrechnung& r = rechnungen[static_cast<size_t>(j)];
      if (r.gerechnet && r.grundGebraucht && r.grundVorher != grund) rechnen(j, grund, nullptr);
      if (!r.gerechnet) {
        interaktion.hinweis(r.fehler, MeldungsArt::Information, Knoepfe::Ok);
        p.name = alterName;
        return lauf;
      }
      grund = r.grund;
    }
    stapelGroessen.push_back(stapel);
  }

  p.klappenLaenge = v.klappenLaenge;
  p.klappenAusschlag = v.klappenAusschlag;
  p.reAnzahl = v.reAnzahl;
  p.re = v.re;
  for (int j = 0; j < anzahl; ++j) {
    const Winkelrechnung& r = rechnungen[static_cast<size_t>(j)];
    p.winkel[j] = v.winkel[static_cast<size_t>(j)];
    std::copy(r.v.begin(), r.v.end(), p.geschwindigkeit[static_cast<size_t>(j)].begin());
    for (int re = 0; re < v.reAnzahl; ++re) {
      const Rewerte& w = r.re[static_cast<size_t>(re)];
      p.ca[re][j] = w.ca;
      p.cw[re][j] = w.cw;
      p.cm[re][j] = w.cm;
      p.AC[re][j] = w.AC;
      p.UT[re][j] = w.UT;
      p.US[re][j] = w.US;
      p.LT[re][j] = w.LT;
      p.LS[re][j] = w.LS;
      p.blaseOben[re][j] = w.blaseOben;
      p.blaseUnten[re][j] = w.blaseUnten;
      p.blasenGroesseOben[re][j] = w.blasenGroesseOben;
      p.blasenGroesseUnten[re][j] = w.blasenGroesseUnten;
      p.abriss[re][j] = w.abriss;
    }
  }

  p.winkelAnzahl = anzahl;
  p.nullauftriebswinkel = kontur.nullauftriebswinkel;
  p.punktAnzahl = static_cast<int>(kontur.x.size());
  std::copy(kontur.x.begin(), kontur.x.end(), p.punktX.begin());
  std::copy(kontur.y.begin(), kontur.y.end(), p.punktY.begin());
  kennwerte = kontur.kennwerte;

  listing = listingBauen ? EpplerListing(p, kennwerte) : std::vector<std::string>{};
  cwListing = p.cw;
  if (einstellungen.blasen) BlasenKorrektur(p, oberflaechenCode);
  ErgebnisGueltig = true;
  lauf.berechnet = true;
  return lauf;
}

}  // namespace skavio

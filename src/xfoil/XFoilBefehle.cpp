/*
 * Turns marker data into the list of keyboard lines XFoil reads from standard input, and turns the
 * polar lines it writes back into points and a verdict per marker. The command side walks XFoil's
 * menus blindly, so each block has to leave XFoil in the menu where the next block begins. On the
 * way back LiesPolare supplies the points and Auswerten picks the centre and its bracket from
 * them.
 */
#include "xfoil/XFoilBefehle.h"

#include <cmath>
#include <sstream>

#include "basis/Zahltext.h"

namespace skavio {

namespace {

std::string Zahl(float x) {
  return MitPunkt(GleitText(x));
}

// Five angles with the centre in the middle: alphaM 3 sweeps 2, 2.5, 3, 3.5, 4, which leaves
// Auswerten neighbours on both sides.
std::string Aseq(float alphaM) {
  return "aseq " + Zahl(alphaM - 1.0f) + " " + Zahl(alphaM + 1.0f) + " 0.5";
}

// The hinge position counts from the nose while klappenTiefe is a percentage from the trailing
// edge: a depth of 25 puts the hinge at 0.75.
void Klappenbefehle(std::vector<std::string>& z, const Markierungsdaten& d) {
  for (const std::string& s :
       {std::string("gdes"), std::string("flap"), Zahl(1.0f - d.klappenTiefe / 100.0f), std::string("999"),
        std::string(".5"), Zahl(d.beta), std::string("exec"), std::string()})
    z.push_back(s);
}

// The first pacc opens the polar file and the second closes it around the sweep. Deleting stored
// polar 1 makes the next marker's polar number 1 again, and init discards the boundary layer of
// this section.
void Polarbefehle(std::vector<std::string>& z, const Markierungsdaten& d, int i) {
  const std::string pol = "M" + std::to_string(i) + ".pol";
  for (const std::string& s : {std::string("pacc"), pol, std::string(), Aseq(d.alphaM), std::string("pacc"),
                               std::string("pdel 1"), std::string("init")})
    z.push_back(s);
}

}  // namespace

std::vector<std::string> ErzeugeXFoilBefehle(const std::vector<Markierungsdaten>& daten,
                                             const XFoilParameter& p) {
  std::vector<std::string> z;
  for (size_t k = 0; k < daten.size(); ++k) {
    const Markierungsdaten& d = daten[k];
    const int i = static_cast<int>(k) + 1;
    const std::string dat = "load M" + std::to_string(i) + ".dat";
    // The first marker also enters the settings shared by the whole session. visc and re both wait
    // for a Reynolds number, which is why one line after the branches serves both.
    if (i == 1) {
      for (const std::string& s :
           {std::string("norm"), dat, std::string("pane"), std::string("oper"), std::string("vpar"),
            std::string("n"), Zahl(p.ncrit), std::string("vacc"), Zahl(p.vacc), std::string(),
            std::string("iter"), std::to_string(p.iter), std::string()})
        z.push_back(s);
      Klappenbefehle(z, d);
      z.push_back("oper");
      z.push_back("visc");
    } else {
      z.push_back("");
      z.push_back(dat);
      z.push_back("pane");
      Klappenbefehle(z, d);
      z.push_back("oper");
      z.push_back("re");
    }
    z.push_back(Zahl(d.re));
    Polarbefehle(z, d, i);
  }
  for (const char* s : {"pacc", "fertig", "", "pacc", "", "quit", ""}) z.push_back(s);
  return z;
}

bool LiesPolare(const std::vector<std::string>& zeilen, std::vector<XFoilPolarpunkt>& polare) {
  polare.clear();
  // A file of twelve lines or fewer gives an empty polar and true; Auswerten then reports it as
  // Fehler.
  for (size_t i = 12; i < zeilen.size(); ++i) {
    std::istringstream ein(MitPunkt(zeilen[i]));
    ein.imbue(std::locale::classic());
    std::string felder[5];
    int n = 0;
    while (n < 5 && ein >> felder[n]) ++n;
    if (n == 0) continue;  // a blank line holds no point
    if (n < 5) return false;
    XFoilPolarpunkt p;
    try {
      p.alpha = KommaZahl(felder[0]);
      p.ca = KommaZahl(felder[1]);
      p.cw = KommaZahl(felder[2]);
      p.cm = KommaZahl(felder[4]);
    } catch (const KonvertierungsFehler&) {
      return false;
    }
    polare.push_back(p);
  }
  return true;
}

// For points 2, 2.5, 3, 3.5, 4 and alphaM 3 the bracket is 2.5 and 3.5. If 3 did not converge,
// both 2 to 3.5 and 2.5 to 4 match, and the later pair stays. Fewer than three points leave
// NichtGefunden.
void Auswerten(float alphaM, const std::vector<XFoilPolarpunkt>& polare, int i, Markierungsergebnis& r) {
  r = Markierungsergebnis{};
  r.alphaM = alphaM;
  r.polare = polare;
  const int n = static_cast<int>(polare.size());
  const float mitte = RundeAufStellen(alphaM, 3);
  for (int p = 1; p + 1 < n; ++p) {  // inner points only
    const XFoilPolarpunkt &a = polare[p - 1], &b = polare[p], &c = polare[p + 1];
    if (RundeAufStellen(b.alpha, 3) == mitte) {
      r.caM = b.ca, r.cmM = b.cm, r.cwM = b.cw;
      r.originalAlfa = true;
    }
    if (a.alpha < alphaM && alphaM < c.alpha) {
      r.alphaUnten = a.alpha, r.caUnten = a.ca, r.cmUnten = a.cm, r.cwUnten = a.cw;
      r.alphaOben = c.alpha, r.caOben = c.ca, r.cmOben = c.cm, r.cwOben = c.cw;
    }
  }
  if (r.alphaUnten == NichtGefunden || r.alphaOben == NichtGefunden) {
    r.status = Markierungsstatus::Fehler;
    r.statusZeile = StatusFehler + std::to_string(i);
  } else if (!(r.caUnten < r.caOben)) {
    r.status = Markierungsstatus::Abriss;
    r.statusZeile = StatusAbriss + std::to_string(i);
  } else {
    r.status = Markierungsstatus::Moeglich;
    r.statusZeile = StatusMoeglich + std::to_string(i);
  }
}

}  // namespace skavio

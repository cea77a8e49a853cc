/*
 * Builds wing ribs as cutting contours with slots, an optional foot for the building board, and
 * labels. RippenErzeugen works in two passes: RippeOhneFuss first makes the upper and lower side
 * of every rib, and only then can the common board plane be found, from which Umriss closes the
 * contours and Zeichnen draws them. Throughout, oben runs from the trailing edge to the nose and
 * unten from the nose back, both in chord coordinates in mm; Kerbe and Umriss depend on these
 * directions. Rippenblatt finally stacks the finished drawings on one sheet.
 */
#include "werkstatt/Rippen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "basis/Winkel.h"
#include "basis/Zahltext.h"
#include "werkstatt/Zahlformat.h"

namespace skavio::werkstatt {

namespace {

// Seiten splits the contour at this index, which holds only while the offset line has exactly as
// many points as the section contour.
constexpr int Nase = FL::Punkte / 2;  // index of the nose in the 61-point contour
constexpr size_t HoechsteRippenzahl = 2000;

std::string RippenName(int nummer, const Fluegelschnitt& s) {
  return "Rippe " + std::to_string(nummer) + " (y = " + MmText(s.y * 1000.0) + " mm)";
}

// Splits the offset contour at the nose. Near a thin trailing edge the two sides can pass through
// each other after the offset, so whatever lies behind their crossing is dropped. With a crossing
// at i = 3 and j = 57, oben becomes x, q[4] to q[30] and unten becomes q[30] to q[57], x. Both
// then end in the identical point, which Umriss later recognises by an exact comparison. Without a
// crossing both sides keep all their points.
void Seiten(const Linie& q, Linie& oben, Linie& unten) {
  // the crossing nearest the nose; segments that meet at the nose itself are left out
  for (int i = Nase - 2; i >= 0; --i) {
    for (int j = Nase + 1; j <= FL::Punkte - 2; ++j) {
      Punkt x;
      if (!Schnitt(q[i], q[i + 1], q[j], q[j + 1], x)) continue;
      oben.assign(1, x);
      oben.insert(oben.end(), q.begin() + i + 1, q.begin() + Nase + 1);
      unten.assign(q.begin() + Nase, q.begin() + j + 1);
      unten.push_back(x);
      return;
    }
  }
  oben.assign(q.begin(), q.begin() + Nase + 1);
  unten.assign(q.begin() + Nase, q.end());
}

// A rectangular notch from x1 to x2 into a side, its floor at `boden`.
Linie Kerbe(const Linie& seite, double x1, double x2, double boden) {
  double y1 = 0, y2 = 0;
  HoeheBei(seite, x1, y1);
  HoeheBei(seite, x2, y2);
  const bool rueckwaerts = seite.front().x > seite.back().x;  // the upper side runs towards the nose
  Linie aus;
  size_t i = 0;
  if (rueckwaerts) {
    while (i < seite.size() && seite[i].x > x2) aus.push_back(seite[i++]);
    // Points exactly on x1 or x2 are skipped as well, since the notch corners already stand there.
    aus.insert(aus.end(), {{x2, y2}, {x2, boden}, {x1, boden}, {x1, y1}});
    while (i < seite.size() && seite[i].x >= x1) ++i;
  } else {
    while (i < seite.size() && seite[i].x < x1) aus.push_back(seite[i++]);
    aus.insert(aus.end(), {{x1, y1}, {x1, boden}, {x2, boden}, {x2, y2}});
    while (i < seite.size() && seite[i].x <= x2) ++i;
  }
  aus.insert(aus.end(), seite.begin() + static_cast<long>(i), seite.end());
  return aus;
}

double Vorderstes(const Rippe& r) {
  double x = std::numeric_limits<double>::max();
  for (const auto& p : r.oben) x = std::min(x, p.x);
  for (const auto& p : r.unten) x = std::min(x, p.x);
  return x;
}

double Hinterstes(const Rippe& r) {
  double x = std::numeric_limits<double>::lowest();
  for (const auto& p : r.oben) x = std::max(x, p.x);
  for (const auto& p : r.unten) x = std::max(x, p.x);
  return x;
}

// Slots are cut one after another into the same sides, so the heights for a later slot are read
// from the line that already has the earlier notches.
void Holme(Rippe& r, const std::vector<Holmschlitz>& holme) {
  const double c = r.schnitt.tiefeMm();
  for (const auto& h : holme) {
    // lage is the slot's centre in percent of the chord: at 30 % of 200 mm with a width of 10 mm,
    // the slot runs from 55 to 65 mm.
    const double x1 = h.lage / 100.0 * c - h.breite / 2, x2 = h.lage / 100.0 * c + h.breite / 2;
    const std::string fehler = "Der Holmschlitz bei " + MmText(h.lage) + " % liegt nicht innerhalb der " +
                               RippenName(r.nummer, r.schnitt) + ".";
    if (!(h.breite > 0 && h.tiefe > 0 && x1 > Vorderstes(r) && x2 < Hinterstes(r)))
      throw WerkstattFehler(fehler);
    double o1, o2, u1, u2;
    if (!HoeheBei(r.oben, x1, o1) || !HoeheBei(r.oben, x2, o2) || !HoeheBei(r.unten, x1, u1) ||
        !HoeheBei(r.unten, x2, u2))
      throw WerkstattFehler(fehler);
    const bool oben = h.seite != Holmseite::unten, unten = h.seite != Holmseite::oben;
    // The depth counts from the lower of the two upper edge heights, and from the higher of the
    // two lower ones, so neither wall is shallower than asked. With heights of 12 and 11 above, -5
    // and -4 below, and 3 mm slots on both sides, boden is 8 and decke -1, leaving 9 mm of rib. A
    // side without a slot enters with its edge height alone.
    const double boden = std::min(o1, o2) - (oben ? h.tiefe : 0.0);
    const double decke = std::max(u1, u2) + (unten ? h.tiefe : 0.0);
    if (!(boden > decke)) throw WerkstattFehler(fehler);
    if (oben) r.oben = Kerbe(r.oben, x1, x2, boden);
    if (unten) r.unten = Kerbe(r.unten, x1, x2, decke);
  }
}

// The order is sheeting, trailing edge cut, then slots, so the slots are checked against the rib
// as it is really left.
Rippe RippeOhneFuss(const Zelltabelle& fl, float y, int nummer, const Rippenvorgaben& v) {
  Rippe r;
  r.nummer = nummer;
  r.schnitt = SchnittAnStelle(fl, y);
  const double c = r.schnitt.tiefeMm();
  if (!(c > 0)) throw WerkstattFehler("Die " + RippenName(nummer, r.schnitt) + " hat keine Profiltiefe.");
  const double dicke = GroessteDicke(r.schnitt);
  if (!(v.beplankung >= 0) || 2.0 * v.beplankung >= dicke)
    throw WerkstattFehler("Die Beplankung von " + MmText(v.beplankung) + " mm ist zu dick für die " +
                          RippenName(nummer, r.schnitt) +
                          ": sie muss dünner sein als die halbe Profildicke (" + MmText(dicke / 2.0) +
                          " mm).");
  BeplankteSeiten(r.schnitt, v.beplankung, r.oben, r.unten);
  if (v.hinterkanteAb > 0) {
    // Measured from the end of the full chord, not of the sheeted outline: 15 mm off a 200 mm
    // chord cuts at x = 185. More than 1 mm of rib must remain ahead of the cut.
    const double grenze = c - v.hinterkanteAb;
    if (!(grenze > Vorderstes(r) + 1.0))
      throw WerkstattFehler("Der Hinterkantenschnitt von " + MmText(v.hinterkanteAb) +
                            " mm ist länger als die " + RippenName(nummer, r.schnitt) + ".");
    r.oben = AbschneidenHinter(r.oben, grenze);
    r.unten = AbschneidenHinter(r.unten, grenze);
  }
  Holme(r, v.holme);
  return r;
}

// Height of the board below the chord line of a rib (the foot edge) at x along the chord: the board is
// the plane `brett` (mm, in the turned frame) under all ribs.
double Fusskante(const Fluegelschnitt& s, double brett, double x) {
  const double w = static_cast<double>(s.verwindung) / static_cast<double>(GradProRad);
  const double d = static_cast<double>(s.drehpunkt) * s.tiefeMm();
  // Solves brett = y * cos(w) - (x - d) * sin(w) for y, with d the pivot in mm. Without twist the
  // foot edge is level at brett; with 3 degrees, d = 50, x = 150 and brett = -40 it lies at about
  // -34.8.
  return (brett + (x - d) * std::sin(w)) / std::cos(w);
}

void Umriss(Rippe& r, std::optional<double> brett) {
  r.kontur = r.oben;
  if (!brett) {
    // The nose ends oben and begins unten, so it is taken only once. The contour is drawn as a
    // closed line, hence a shared trailing edge point must not be repeated at its end either.
    r.kontur.insert(r.kontur.end(), r.unten.begin() + 1, r.unten.end());
    if (r.kontur.size() > 1 && r.kontur.back() == r.kontur.front()) r.kontur.pop_back();
    return;
  }
  // down from the nose to the foot edge, along it aft and up to the lower side's aft end; the bottom
  // slots run on through the foot
  r.mitFuss = true;
  const Fluegelschnitt& s = r.schnitt;
  // The foot heights are given as positive distances below the chord line, at both ends of the
  // full chord even if the trailing edge has been cut off.
  r.fussVorn = -Fusskante(s, *brett, 0.0);
  r.fussHinten = -Fusskante(s, *brett, s.tiefeMm());
  const double vorn = r.oben.back().x, hinten = r.unten.back().x;
  r.kontur.push_back({vorn, Fusskante(s, *brett, vorn)});
  const Linie& u = r.unten;
  for (size_t i = 1; i + 3 < u.size(); ++i) {
    // a notch in the lower side: up at x1, across, down at x2
    if (u[i].x == u[i + 1].x && u[i + 2].x == u[i + 3].x && u[i + 1].y == u[i + 2].y && u[i + 1].y > u[i].y) {
      const double x1 = u[i].x, x2 = u[i + 3].x, decke = u[i + 1].y;
      r.kontur.insert(
          r.kontur.end(),
          {{x1, Fusskante(s, *brett, x1)}, {x1, decke}, {x2, decke}, {x2, Fusskante(s, *brett, x2)}});
    }
  }
  r.kontur.push_back({hinten, Fusskante(s, *brett, hinten)});
  // After a trailing edge cut the sides end in different points, so the lower corner is added to
  // give the foot its step up to the rib.
  if (!(r.unten.back() == r.oben.front())) r.kontur.push_back(r.unten.back());
}

void Zeichnen(Rippe& r, const Rippenvorgaben& v) {
  Zeichnung& z = r.zeichnung;
  z.linien.push_back({EbeneKontur, r.kontur, true});
  // With a foot, the contour passes below the rib, so the lower side is drawn separately as the
  // line between rib and foot.
  if (r.mitFuss) z.linien.push_back({EbeneTrennlinie, r.unten, false});
  const double c = r.schnitt.tiefeMm();
  z.linien.push_back({EbeneMarkierung, {{Vorderstes(r), 0.0}, {Hinterstes(r), 0.0}}, false});
  double o = 0, u = 0;
  if (HoeheBei(r.oben, 0.25 * c, o) && HoeheBei(r.unten, 0.25 * c, u))
    z.linien.push_back({EbeneMarkierung, {{0.25 * c, u}, {0.25 * c, o}}, false});

  // The bounds are taken once, after the lines and before the labels, so the text starts below the
  // whole outline. With ymin at -20 the rows lie at -25, -29.8 and -34.6.
  const Grenzen g = [&] {
    Grenzen b;
    for (const auto& l : z.linien)
      for (const auto& p : l.punkte) b.dazu(p);
    return b;
  }();
  const double hoehe = 3.0;
  double zeile = g.ymin - 2.0 - hoehe;
  auto text = [&](const std::string& t) {
    z.texte.push_back({EbeneText, {g.xmin, zeile}, hoehe, t});
    zeile -= 1.6 * hoehe;
  };
  text((v.name.empty() ? std::string() : v.name + " – ") + "Rippe " + std::to_string(r.nummer));
  text("y = " + MmText(r.schnitt.y * 1000.0) + " mm   t = " + MmText(c) + " mm   Verwindung " +
       MmText(r.schnitt.verwindung) + "°");
  if (r.mitFuss)
    text("Helling: Fuß an der Nase " + MmText(r.fussVorn) + " mm, an der Endleiste " + MmText(r.fussHinten) +
         " mm unter der Sehne");
}

}  // namespace

void BeplankteSeiten(const Fluegelschnitt& s, double beplankung, Linie& oben, Linie& unten) {
  // The contour runs from the upper trailing edge round the nose, so a positive offset points
  // inwards and takes the sheeting off. It is treated as open, so the trailing edge ends use
  // one-sided normals.
  Seiten(NormalVersatz(SchnittKontur(s), beplankung, false), oben, unten);
}

std::string MmText(double wert) {
  std::string s = FestText(wert, 1);
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::vector<float> RippenstellenKnicke(const Zelltabelle& fl) {
  std::vector<float> y;
  for (int r = 1; r < fl.zeilenzahl(); ++r) {
    const float w = fl.zahl(FL::Y, r);
    // Only stations at or beyond the centre give ribs; the table's order is kept.
    if (w >= 0) y.push_back(w);
  }
  return y;
}

std::vector<float> RippenstellenAbstand(const Zelltabelle& fl, double abstandMm) {
  const int n = fl.zeilenzahl() - 1;
  if (n < 2) throw WerkstattFehler("Der Flügel hat keine Knickstellen.");
  const double s = static_cast<double>(fl.zahl(FL::Y, n)) * 1000.0;
  // The lower limit is tested first, so the division never sees a zero spacing.
  if (!(abstandMm >= 1.0) || s / abstandMm > static_cast<double>(HoechsteRippenzahl))
    throw WerkstattFehler("Der Rippenabstand von " + MmText(abstandMm) +
                          " mm ist nicht möglich: er muss mindestens 1 mm "
                          "betragen und höchstens " +
                          std::to_string(HoechsteRippenzahl) + " Rippen ergeben.");
  std::vector<float> y;
  // Multiplying by k instead of adding up avoids accumulated rounding. Stopping 0.05 mm short
  // keeps a rib from landing almost on the end rib, which is added from the table value itself:
  // 1000 mm at 300 mm gives 0, 300, 600, 900 and 1000.
  for (int k = 0; k * abstandMm < s - 0.05; ++k) y.push_back(static_cast<float>(k * abstandMm / 1000.0));
  y.push_back(fl.zahl(FL::Y, n));
  return y;
}

std::vector<Rippe> RippenErzeugen(const Zelltabelle& fl, const std::vector<float>& stellen,
                                  const Rippenvorgaben& v) {
  if (stellen.empty()) throw WerkstattFehler("Es ist keine Rippenstelle angegeben.");
  if (stellen.size() > HoechsteRippenzahl)
    throw WerkstattFehler("Mehr als " + std::to_string(HoechsteRippenzahl) + " Rippen sind nicht möglich.");
  if (!(v.hinterkanteAb >= 0)) throw WerkstattFehler("Der Hinterkantenschnitt darf nicht negativ sein.");
  if (v.helling && !(*v.helling >= 0 && *v.helling < 1000))
    throw WerkstattFehler("Die Fußhöhe der Helling muss zwischen 0 und 1000 mm liegen.");
  std::vector<Rippe> rippen;
  for (size_t i = 0; i < stellen.size(); ++i)
    rippen.push_back(RippeOhneFuss(fl, stellen[i], static_cast<int>(i) + 1, v));

  std::optional<double> brett;
  if (v.helling) {
    // the board: one plane under every rib as the twisted wing lies, the lowest point helling above it
    double tiefster = std::numeric_limits<double>::max();
    // Heights are compared after turning each point, because the ribs have different twist and
    // only the turned frame is common to them. A lowest point of -12.5 with a helling of 30 puts
    // the board at -42.5.
    for (const auto& r : rippen) {
      for (const auto* seite : {&r.oben, &r.unten})
        for (const auto& p : *seite) tiefster = std::min(tiefster, Verwunden(r.schnitt, p).y);
    }
    brett = tiefster - *v.helling;
  }
  for (auto& r : rippen) {
    Umriss(r, brett);
    Zeichnen(r, v);
  }
  return rippen;
}

Zeichnung Rippenblatt(const std::vector<Rippe>& rippen) {
  Zeichnung blatt;
  double oben = 0;
  for (const auto& r : rippen) {
    // Works on a copy, so the rib's own drawing keeps its chord coordinates. Each drawing is set
    // with its left edge at x = 0 and its top at oben, which then drops by the drawing's height
    // plus the gap.
    Zeichnung z = r.zeichnung;
    const Grenzen g = z.grenzen();
    z.verschieben(-g.xmin, oben - g.ymax);
    oben -= g.hoehe() + RippenAbstandMm;
    blatt.dazu(z);
  }
  return blatt;
}

}  // namespace skavio::werkstatt

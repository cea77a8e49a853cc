/*
 * Turns one wing panel into the paths of the two wire ends and writes them as machine text.
 * HeissdrahtPfad checks the settings, takes the section at each end of the panel and lets Flaeche
 * make a path of equal point count from each. Points with the same index are then joined by a
 * straight line, which is extended to both tower planes, given a lead-in and lead-out and shifted
 * into the machine frame. GCodeText and XyuvText only walk links and rechts by a shared index, so
 * the two must stay equally long.
 */
#include "werkstatt/Heissdraht.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "basis/Zahltext.h"
#include "werkstatt/Rippen.h"
#include "werkstatt/Zahlformat.h"

namespace skavio::werkstatt {

namespace {

// Three decimals with a decimal point for the machine; MmText puts a comma instead and serves the
// messages.
std::string Zahl(double v) {
  return FestText(v, 3);
}

// One face: sheeting off, resampled side by side with the nose kept, turned, placed at its leading
// edge, kerf added outwards.
Linie Flaeche(const Fluegelschnitt& s, const Schneidevorgaben& v, int jeSeite) {
  // Written as a negated comparison so that NaN is refused as well; the checks in HeissdrahtPfad
  // use the same form.
  if (!(s.tiefeMm() > 0))
    throw WerkstattFehler("Der Schnitt bei y = " + MmText(s.y * 1000.0) + " mm hat keine Profiltiefe.");
  const double dicke = GroessteDicke(s);
  if (2.0 * v.beplankung >= dicke)
    throw WerkstattFehler("Die Beplankung von " + MmText(v.beplankung) +
                          " mm ist zu dick für den Schnitt bei y = " + MmText(s.y * 1000.0) +
                          " mm: sie muss dünner sein als die halbe Profildicke (" + MmText(dicke / 2.0) +
                          " mm).");
  Linie oben, unten;
  BeplankteSeiten(s, v.beplankung, oben, unten);
  // The upper side arrives running from the trailing edge to the nose. Turned round, both sides
  // start at the nose and are sampled from there.
  std::reverse(oben.begin(), oben.end());
  const Linie o = NachBogenlaenge(oben, jeSeite), u = NachBogenlaenge(unten, jeSeite);
  // The upper half is put back into trailing edge to nose order, and the lower half skips its
  // first point because the nose is already there. This gives 2 * jeSeite - 1 points with the nose
  // at index jeSeite - 1.
  Linie pfad(o.rbegin(), o.rend());
  pfad.insert(pfad.end(), u.begin() + 1, u.end());
  const double xNase = static_cast<double>(s.xNase) * 1000.0;
  for (auto& p : pfad) {
    p = Verwunden(s, p);
    p.x += xNase;
  }
  // The path runs over the top towards the nose, so the left of travel is inside the section and
  // the outward offset has to be negative.
  return NormalVersatz(pfad, -v.schnittfuge / 2.0, false);
}

}  // namespace

Schneidepfad HeissdrahtPfad(const Zelltabelle& fl, const Schneidevorgaben& v) {
  // Stations are in rows 1 to n, and panel k lies between rows k and k + 1, hence n - 1 panels.
  const int n = fl.zeilenzahl() - 1;
  if (v.feld < 1 || v.feld > n - 1)
    throw WerkstattFehler("Das Feld " + std::to_string(v.feld) +
                          " gibt es nicht: der Flügel hat die Felder 1 bis " +
                          std::to_string(std::max(n - 1, 0)) + ".");
  if (v.punkte < 11 || v.punkte > 10001 || v.punkte % 2 == 0)
    throw WerkstattFehler("Die Punktzahl " + std::to_string(v.punkte) +
                          " ist nicht möglich: erlaubt sind ungerade Zahlen von 11 bis 10001.");
  if (!(v.beplankung >= 0)) throw WerkstattFehler("Die Beplankung darf nicht negativ sein.");
  if (!(v.schnittfuge >= 0 && v.schnittfuge < 50))
    throw WerkstattFehler("Die Schnittfuge muss zwischen 0 und 50 mm liegen.");
  if (!(v.vorschub > 0 && v.vorschub <= 100000))
    throw WerkstattFehler("Der Vorschub muss größer als 0 und höchstens 100000 mm/min sein.");
  if (v.vorheizen && !(*v.vorheizen >= 0 && *v.vorheizen <= 3600))
    throw WerkstattFehler("Die Vorheizzeit muss zwischen 0 und 3600 s liegen.");

  const float ya = fl.zahl(FL::Y, v.feld), yb = fl.zahl(FL::Y, v.feld + 1);
  // The end with the smaller distance from the centre becomes the inner section, so a panel with
  // negative y values is also cut with its inner face towards the left tower.
  const bool rechteHaelfte = std::fabs(ya) <= std::fabs(yb);
  Schneidepfad p;
  p.innen = SchnittAnStelle(fl, rechteHaelfte ? ya : yb);
  p.aussen = SchnittAnStelle(fl, rechteHaelfte ? yb : ya);
  p.spannweite = std::fabs(static_cast<double>(yb) - static_cast<double>(ya)) * 1000.0;
  const double L = p.spannweite;
  if (!(L > 0)) throw WerkstattFehler("Das Feld " + std::to_string(v.feld) + " hat keine Spannweite.");
  p.turmabstand = v.turmabstand.value_or(L + 200.0);
  if (!(p.turmabstand >= L && p.turmabstand <= 100000))
    throw WerkstattFehler("Der Turmabstand von " + MmText(p.turmabstand) + " mm ist kürzer als das Feld (" +
                          MmText(L) + " mm).");
  p.blocklage = v.blocklage.value_or((p.turmabstand - L) / 2.0);
  if (!(p.blocklage >= 0 && p.blocklage + L <= p.turmabstand))
    throw WerkstattFehler("Der Block (" + MmText(L) + " mm lang, " + MmText(p.blocklage) +
                          " mm vom linken Turm) passt nicht zwischen die Türme (Abstand " +
                          MmText(p.turmabstand) + " mm).");

  // 151 points give 76 per side, and 2 * 76 - 1 is 151 again. An even count could not be met with
  // the nose shared.
  const int jeSeite = v.punkte / 2 + 1;
  p.flaecheInnen = Flaeche(p.innen, v, jeSeite);
  p.flaecheAussen = Flaeche(p.aussen, v, jeSeite);

  // the wire's straight line through both faces, out to the tower planes
  const double fl0 = -p.blocklage / L, fl1 = (p.turmabstand - p.blocklage) / L;
  // Positions along the wire are fractions of the panel length, 0 at the inner face and 1 at the
  // outer. For a 500 mm panel with the defaults, the towers are 700 mm apart and the block starts
  // at 100 mm, so fl0 is -0.2 and fl1 is 1.2.
  for (size_t i = 0; i < p.flaecheInnen.size(); ++i) {
    const Punkt &a = p.flaecheInnen[i], &b = p.flaecheAussen[i];
    p.links.push_back({a.x + (b.x - a.x) * fl0, a.y + (b.y - a.y) * fl0});
    p.rechts.push_back({a.x + (b.x - a.x) * fl1, a.y + (b.y - a.y) * fl1});
  }
  for (Linie* l : {&p.links, &p.rechts}) {
    l->insert(l->begin(), {l->front().x + Anlauf, l->front().y});
    l->push_back({l->back().x + Anlauf, l->back().y});
  }
  Grenzen g;
  for (const Linie* l : {&p.links, &p.rechts})
    for (const auto& q : *l) g.dazu(q);
  // One common shift for both towers: separate shifts would change the wire's angle and with it
  // the cut. The face paths are not moved and stay in the wing frame.
  p.verschiebung = {Rand - g.xmin, Rand - g.ymin};
  for (Linie* l : {&p.links, &p.rechts})
    for (auto& q : *l) q.x += p.verschiebung.x, q.y += p.verschiebung.y;
  return p;
}

namespace {

// Text fit for a G-code comment: no parentheses, no control characters, ASCII.
std::string Kommentar(const std::string& t) {
  // The bytes are read as unsigned; as negative values, those of non-ASCII letters would fall
  // under the control character test. A multi-byte UTF-8 letter gives a single question mark from
  // its lead byte, and its continuation bytes are dropped.
  std::string aus;
  for (unsigned char c : t) {
    if (c == '(' || c == ')' || c < 0x20)
      aus += ' ';
    else if (c < 0x80)
      aus += static_cast<char>(c);
    else if ((c & 0xC0) != 0x80)
      aus += '?';
  }
  return aus;
}

}  // namespace

std::string GCodeText(const Schneidepfad& p, const Schneidevorgaben& v) {
  std::string s;
  auto zeile = [&](const std::string& z) { s += z + "\r\n"; };
  zeile("(Skavio Schneidedaten " + Kommentar(v.name) + ")");
  zeile("(Feld " + std::to_string(v.feld) + ": innen y = " + Zahl(p.innen.y * 1000.0) +
        " mm links X/Y, aussen y = " + Zahl(p.aussen.y * 1000.0) + " mm rechts U/V)");
  zeile("(Turmabstand " + Zahl(p.turmabstand) + " mm, Block " + Zahl(p.spannweite) + " mm ab " +
        Zahl(p.blocklage) + " mm vom linken Turm, Schnittfuge " + Zahl(v.schnittfuge) + " mm, Beplankung " +
        Zahl(v.beplankung) + " mm)");
  zeile("G21");
  zeile("G90");
  // The order matters: wire on, then the dwell, then the feed, all before the first G1, so that
  // the wire has its heating time before it moves.
  if (v.drahtSchalten) zeile("M3");
  // This tests whether a time was given, not its value: a dwell of 0 s is still written.
  if (v.vorheizen) zeile("G4 P" + Zahl(*v.vorheizen));
  zeile("F" + Zahl(v.vorschub));
  for (size_t i = 0; i < p.links.size(); ++i)
    zeile("G1 X" + Zahl(p.links[i].x) + " Y" + Zahl(p.links[i].y) + " U" + Zahl(p.rechts[i].x) + " V" +
          Zahl(p.rechts[i].y));
  if (v.drahtSchalten) zeile("M5");
  zeile("M2");
  return s;
}

// The same points in the same order as the G1 lines, lead-in and lead-out included, but without
// header, feed or wire commands.
std::string XyuvText(const Schneidepfad& p) {
  std::string s;
  for (size_t i = 0; i < p.links.size(); ++i)
    s += Zahl(p.links[i].x) + " " + Zahl(p.links[i].y) + " " + Zahl(p.rechts[i].x) + " " +
         Zahl(p.rechts[i].y) + "\r\n";
  return s;
}

}  // namespace skavio::werkstatt

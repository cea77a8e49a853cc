/*
 * Measures, shifts and merges workshop drawings and writes them as DXF or SVG text. Both writers
 * walk the polylines first and the texts after them, skip polylines of fewer than two points and
 * print coordinates through the same number helper. DXF keeps the drawing's coordinates, while SVG
 * moves them onto a page sized from grenzen(). Texts are cleaned separately for each format, since
 * their reserved characters differ.
 */
#include "werkstatt/Zeichnung.h"

#include <algorithm>
#include <map>

#include "werkstatt/Zahlformat.h"

namespace skavio::werkstatt {

namespace {

std::string Zahl(double v) {
  return FestText(v, 4);
}

// Text for a DXF R12 reader without a code page: plain ASCII.
std::string DxfSchrift(const std::string& text) {
  // The keys are whole UTF-8 sequences, so this source has to stay in UTF-8 for the lookups to
  // match.
  static const std::map<std::string, std::string> ersatz{{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
                                                         {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}, {"°", "%%d"},
                                                         {"–", "-"},  {"µ", "u"}};
  std::string aus;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      // Control characters become blanks because a line break inside a value would shift all
      // following DXF code and value pairs.
      aus += c < 0x20 ? ' ' : static_cast<char>(c);
      ++i;
      continue;
    }
    // The lead byte gives the length of the sequence, 2 for "ä" and 3 for "–", so an unknown
    // character yields one question mark and not one per byte. A stray continuation byte counts as
    // 1, which keeps the loop moving.
    size_t laenge = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
    const std::string zeichen = text.substr(i, laenge);
    auto it = ersatz.find(zeichen);
    aus += it != ersatz.end() ? it->second : "?";
    i += laenge;
  }
  return aus;
}

std::string XmlText(const std::string& text) {
  std::string aus;
  for (char c : text) {
    switch (c) {
      case '&':
        aus += "&amp;";
        break;
      case '<':
        aus += "&lt;";
        break;
      case '>':
        aus += "&gt;";
        break;
      case '"':
        aus += "&quot;";
        break;
      default:
        // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is
        // signed and would be replaced by blanks.
        aus += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  return aus;
}

// A DXF entry is a pair of lines, group code then value, so wert must not contain a line break.
void Gruppe(std::string& s, int code, const std::string& wert) {
  s += std::to_string(code);
  s += "\r\n";
  s += wert;
  s += "\r\n";
}

}  // namespace

double Textbreite(const Beschriftung& t) {
  size_t zeichen = 0;
  // UTF-8 continuation bytes are not counted: "Flügel" has 7 bytes but 6 characters, which at 3 mm
  // height gives 0.62 * 3 * 6 = 11.16 mm.
  for (unsigned char c : t.text)
    if ((c & 0xC0) != 0x80) ++zeichen;
  return 0.62 * t.hoehe * static_cast<double>(zeichen);
}

Grenzen Zeichnung::grenzen() const {
  Grenzen g;
  for (const auto& l : linien)
    for (const auto& p : l.punkte) g.dazu(p);
  for (const auto& t : texte) {
    // The base line's left end and the opposite upper corner span the text box; descenders are not
    // included.
    g.dazu(t.ort);
    g.dazu(Punkt{t.ort.x + Textbreite(t), t.ort.y + t.hoehe});
  }
  return g;
}

void Zeichnung::verschieben(double dx, double dy) {
  for (auto& l : linien)
    for (auto& p : l.punkte) p.x += dx, p.y += dy;
  for (auto& t : texte) t.ort.x += dx, t.ort.y += dy;
}

// Coordinates are copied as they are, so z has to be moved to its place with verschieben
// beforehand.
void Zeichnung::dazu(const Zeichnung& z) {
  linien.insert(linien.end(), z.linien.begin(), z.linien.end());
  texte.insert(texte.end(), z.texte.begin(), z.texte.end());
}

std::string DxfText(const Zeichnung& z) {
  std::string s;
  Gruppe(s, 0, "SECTION");
  Gruppe(s, 2, "ENTITIES");
  for (const auto& l : z.linien) {
    if (l.punkte.size() < 2) continue;
    Gruppe(s, 0, "POLYLINE");
    Gruppe(s, 8, l.ebene);
    // Group 66 announces the vertices that run up to SEQEND; the zero point after it is only a
    // placeholder.
    Gruppe(s, 66, "1");
    Gruppe(s, 10, "0.0");
    Gruppe(s, 20, "0.0");
    Gruppe(s, 30, "0.0");
    Gruppe(s, 70, l.geschlossen ? "1" : "0");
    for (const auto& p : l.punkte) {
      Gruppe(s, 0, "VERTEX");
      Gruppe(s, 8, l.ebene);
      Gruppe(s, 10, Zahl(p.x));
      Gruppe(s, 20, Zahl(p.y));
      Gruppe(s, 30, "0.0");
    }
    Gruppe(s, 0, "SEQEND");
    Gruppe(s, 8, l.ebene);
  }
  for (const auto& t : z.texte) {
    Gruppe(s, 0, "TEXT");
    Gruppe(s, 8, t.ebene);
    Gruppe(s, 10, Zahl(t.ort.x));
    Gruppe(s, 20, Zahl(t.ort.y));
    Gruppe(s, 30, "0.0");
    Gruppe(s, 40, Zahl(t.hoehe));
    Gruppe(s, 1, DxfSchrift(t.text));
  }
  Gruppe(s, 0, "ENDSEC");
  Gruppe(s, 0, "EOF");
  return s;
}

std::string SvgText(const Zeichnung& z, double rand) {
  Grenzen g = z.grenzen();
  // A drawing without points gets the origin as its extent, so the page is still defined: 10 by 10
  // mm with the default margin.
  if (g.leer) g.dazu(Punkt{0, 0});
  const double breite = g.breite() + 2 * rand, hoehe = g.hoehe() + 2 * rand;
  auto X = [&](double x) { return Zahl(x - g.xmin + rand); };
  // The highest point lands on the upper margin: with ymax 40 and a margin of 5, y = 10 becomes
  // 35.
  auto Y = [&](double y) { return Zahl(g.ymax - y + rand); };
  std::string s;
  s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Zahl(breite) + "mm\" height=\"" + Zahl(hoehe) +
       "mm\" viewBox=\"0 0 " + Zahl(breite) + " " + Zahl(hoehe) + "\">\r\n";
  // Layers are gathered in order of first appearance, which fixes the order of the groups and so
  // what is painted on top.
  std::vector<std::string> ebenen;
  for (const auto& l : z.linien)
    if (std::find(ebenen.begin(), ebenen.end(), l.ebene) == ebenen.end()) ebenen.push_back(l.ebene);
  for (const auto& e : ebenen) {
    const bool markierung = e != EbeneKontur;
    s += "<g id=\"" + XmlText(e) + "\" fill=\"none\" stroke=\"" + (markierung ? "#0000c0" : "#000000") +
         "\" stroke-width=\"0.2\">\r\n";
    for (const auto& l : z.linien) {
      if (l.ebene != e || l.punkte.size() < 2) continue;
      s += "<path d=\"M";
      for (size_t i = 0; i < l.punkte.size(); ++i)
        s += (i ? " L" : "") + std::string(" ") + X(l.punkte[i].x) + " " + Y(l.punkte[i].y);
      s += l.geschlossen ? " Z\"/>\r\n" : "\"/>\r\n";
    }
    s += "</g>\r\n";
  }
  // All texts share one group, whatever layer they name themselves.
  if (!z.texte.empty()) {
    s += "<g id=\"" + std::string(EbeneText) +
         "\" fill=\"#000000\" font-family=\"Liberation Sans, Arial, sans-serif\">\r\n";
    // The stored height is that of a capital, while font-size covers the whole em, hence the
    // factor: 3 mm becomes 4.2.
    for (const auto& t : z.texte)
      s += "<text x=\"" + X(t.ort.x) + "\" y=\"" + Y(t.ort.y) + "\" font-size=\"" + Zahl(t.hoehe * 1.4) +
           "\">" + XmlText(t.text) + "</text>\r\n";
    s += "</g>\r\n";
  }
  s += "</svg>\r\n";
  return s;
}

}  // namespace skavio::werkstatt

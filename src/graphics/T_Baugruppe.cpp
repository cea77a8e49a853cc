/*
 * Holds a small 3D scene of groups, parts and faces and builds the wing model in it from the wing
 * and flap tables. Drawing runs from the group down to its faces: the group resets the matrix,
 * each part adds its own transform and takes it back, and each face sends its corners to the
 * Zeichner3D. The model builder turns each pair of neighbouring stations into a ring of
 * four-cornered faces, closes both tips and centres the part. Face numbers come from one counter
 * shared by the whole program.
 */
#include "graphics/T_Baugruppe.h"
#include "basis/Winkel.h"

#include <algorithm>
#include <cmath>

namespace skavio::grafik {

namespace {
// Raised by each newly constructed face and not reset when a model is rebuilt, so numbers keep
// rising; after 65535 it wraps to 0.
std::uint16_t flaechenZaehler = 0;

float Zellwert(const Zelltabelle& t, int spalte, int zeile) {
  float w = 0.0f;
  t.lies(spalte, zeile, w);  // an empty or broken cell counts as 0
  return w;
}
}  // namespace

// Red sits in the lowest byte: 0x0080FF becomes red 1, green 0.502, blue 0.
FarbeGL AlsFarbeGL(Farbe3D c) {
  return {static_cast<float>(c & 255) / 255.0f, static_cast<float>((c >> 8) & 255) / 255.0f,
          static_cast<float>((c >> 16) & 255) / 255.0f};
}

std::uint16_t FlaechenZaehler() {
  return flaechenZaehler;
}

// ---------------------------------------------------------------- TFlaeche

TFlaeche::TFlaeche() : Nummer(++flaechenZaehler), Punkte(4) {}

// An index outside the corner list is ignored; the corner's colour is left as it is.
void TFlaeche::SetzePunkt(int i, float x, float y, float z) {
  if (i < 0 || i >= Punktzahl()) return;
  Punkte[static_cast<size_t>(i)].X = x;
  Punkte[static_cast<size_t>(i)].Y = y;
  Punkte[static_cast<size_t>(i)].Z = z;
}

bool TFlaeche::SetzeFarbe(Farbe3D c) {
  for (auto& p : Punkte) p.Farbe = c;
  return !Punkte.empty();
}

// Takes the cross product of the first two edges, so only the first three corners count and their
// order sets the direction: (0,0,0), (1,0,0), (1,1,0) gives (0,0,1).
void TFlaeche::BerechneNormale() {
  if (Punkte.size() < 3) {
    Normale = {};
    return;
  }
  const auto& p0 = Punkte[0];
  const auto& p1 = Punkte[1];
  const auto& p2 = Punkte[2];
  const Vektor3 a{p0.X - p1.X, p0.Y - p1.Y, p0.Z - p1.Z};
  const Vektor3 b{p1.X - p2.X, p1.Y - p2.Y, p1.Z - p2.Z};
  Vektor3 n{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
  float laenge = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  // Coinciding or collinear corners give length 0; dividing by 1 then leaves a zero normal instead
  // of NaN.
  if (laenge == 0.0f) laenge = 1.0f;
  Normale = {n.X / laenge, n.Y / laenge, n.Z / laenge};
}

// Number, polygon mode and sidedness are passed on even for a hidden or empty face; only the
// polygons are skipped.
void TFlaeche::Zeichnen(Zeichner3D& z, std::optional<Farbe3D> farbe) const {
  z.Name(Nummer);
  z.Polygonmodus(Darstellung);
  z.Beidseitig(Beidseitig);
  if (Punkte.empty() || !Sichtbar) return;
  if (Darstellung == Darstellungsart::Gefuellt) {
    z.Polygon(Normale, Punkte, farbe);
  } else if (Darstellung == Darstellungsart::Gitter) {
    // Hidden lines: the face filled in the background colour a little behind, then its edges.
    z.PolygonversatzAn(1.0f, 1.0f);
    z.Polygonmodus(Darstellungsart::Gefuellt);
    z.PolygonInHintergrundfarbe(Normale, Punkte);
    z.PolygonversatzAus();
    // The offset is off and line mode is back before the edges are drawn, so they lie in front of
    // the fill.
    z.Polygonmodus(Darstellungsart::Gitter);
    z.Polygon(Normale, Punkte, farbe);
  }
}

// ---------------------------------------------------------------- TBauteil

int TBauteil::FlaecheHinzufuegen(TFlaeche f) {
  // Returns the new face's index. Adding can move the stored faces, so pointers obtained from
  // FlaecheNr earlier must not be used afterwards.
  Flaechen.push_back(std::move(f));
  return static_cast<int>(Flaechen.size()) - 1;
}

TFlaeche* TBauteil::FlaecheNr(int i) {
  return i >= 0 && i < static_cast<int>(Flaechen.size()) ? &Flaechen[static_cast<size_t>(i)] : nullptr;
}

const TFlaeche* TBauteil::FlaecheNr(int i) const {
  return const_cast<TBauteil*>(this)->FlaecheNr(i);
}

// The transforms accumulate in z, so they are undone at the end to let the next part start from
// the group's frame. They run for a hidden part too, which keeps them matched with the undo.
void TBauteil::Zeichnen(Zeichner3D& z) const {
  z.Verschiebe(Position.X, Position.Y, Position.Z);
  z.Drehe(Drehung.X, 1, 0, 0);
  z.Drehe(Drehung.Y, 0, 1, 0);
  z.Drehe(Drehung.Z, 0, 0, 1);
  if (Sichtbar) {
    const std::optional<Farbe3D> farbe = EigeneFarbe ? std::optional<Farbe3D>(Farbe) : std::nullopt;
    for (const auto& f : Flaechen) f.Zeichnen(z, farbe);
  }
  // Undo (exact while the part's own rotations are zero, as for the wing).
  z.Verschiebe(-Position.X, -Position.Y, -Position.Z);
  z.Drehe(-Drehung.X, 1, 0, 0);
  z.Drehe(-Drehung.Y, 0, 1, 0);
  z.Drehe(-Drehung.Z, 0, 0, 1);
}

// ---------------------------------------------------------------- TBaugruppe

int TBaugruppe::BauteilHinzufuegen(TBauteil b) {
  Bauteile.push_back(std::move(b));
  return static_cast<int>(Bauteile.size()) - 1;
}

TBauteil* TBaugruppe::BauteilNr(int i) {
  return i >= 0 && i < static_cast<int>(Bauteile.size()) ? &Bauteile[static_cast<size_t>(i)] : nullptr;
}

const TBauteil* TBaugruppe::BauteilNr(int i) const {
  return const_cast<TBaugruppe*>(this)->BauteilNr(i);
}

// Starts from the identity matrix, so nothing left in z by an earlier drawing carries over.
void TBaugruppe::Zeichnen(Zeichner3D& z) const {
  z.Einheitsmatrix();
  z.Verschiebe(Position.X, Position.Y, Position.Z);
  z.Drehe(Drehung.X, 1, 0, 0);
  z.Drehe(Drehung.Y, 0, 1, 0);
  z.Drehe(Drehung.Z, 0, 0, 1);
  for (const auto& b : Bauteile) b.Zeichnen(z);
}

// Reaches only the faces present now. BaueFluegelmodell creates filled faces in a fresh group, so
// the mode has to be set again after a rebuild.
void TBaugruppe::SetzeDarstellung(Darstellungsart art) {
  for (auto& b : Bauteile)
    for (auto& f : b.Flaechen) f.Darstellung = art;
}

// ---------------------------------------------------------------- wing model

TPunkt3D Fluegelpunkt(const Zelltabelle& fl, int r, int c, Klappe3D klappe) {
  const float y = Zellwert(fl, FL::Y, r);
  const float x = Zellwert(fl, FL::X, r);
  const float z = Zellwert(fl, FL::Z, r);
  const float t = Zellwert(fl, FL::Tiefe, r);
  const float tw = Zellwert(fl, FL::Winkel, r);
  // Row 0 holds the x/c shared by all stations, row r the station's own y/c.
  float xc = Zellwert(fl, c, 0);
  float yc = Zellwert(fl, c, r);
  // a deflected flap turns about its hinge on the chord, trailing edge down for a positive angle
  const float gelenk = 1.0f - klappe.tiefeProzent / 100.0f;
  if (klappe.tiefeProzent > 0.0f && klappe.beta != 0.0f && xc > gelenk) {
    // dx keeps the old distance because xc is overwritten before yc is computed. Depth 25, beta 10
    // and the point (1, 0) give a hinge at 0.75 and the new point (0.996, -0.043).
    const float b = klappe.beta / GradProRad, dx = xc - gelenk;
    xc = gelenk + dx * std::cos(b) + yc * std::sin(b);
    yc = yc * std::cos(b) - dx * std::sin(b);
  }
  TPunkt3D p;
  p.X = x + t * xc;
  // Table Z becomes the model's height and the span runs along negative Z. The chord angle only
  // lowers the point: depth 200 and 5 degrees put the trailing edge 17.4 below the nose, while X
  // keeps the full depth.
  p.Y = z + t * yc - t * xc * std::sin(tw / GradProRad);
  p.Z = -y;
  return p;
}

// The segment's middle picks the flap row, since a station shared by two segments would match
// both; y only sets the place within that row. With borders 0 and 400 and depths 20 and 30, y =
// 100 gives 22.5. Rows with unreadable borders are skipped.
Klappe3D KlappeBei(const Zelltabelle& kl, float yMitte, float y) {
  for (int r = 1; r < kl.zeilenzahl(); ++r) {
    float yL = 0, yR = 0;
    if (!kl.lies(KL::YL, r, yL) || !kl.lies(KL::YR, r, yR) || !(yL <= yMitte && yMitte <= yR)) continue;
    const float tL = Zellwert(kl, KL::TL, r), tR = Zellwert(kl, KL::TR, r);
    const float anteil = yR > yL ? std::clamp((y - yL) / (yR - yL), 0.0f, 1.0f) : 0.0f;
    return {tL + (tR - tL) * anteil, Zellwert(kl, KL::Beta, r)};
  }
  return {};
}

namespace {

// Leaves the normal to the caller, who computes it or sets it.
TFlaeche Flaeche(Farbe3D farbe, const TPunkt3D (&ecken)[4]) {
  TFlaeche f;
  f.Darstellung = Darstellungsart::Gefuellt;
  f.Beidseitig = true;
  f.SetzeFarbe(farbe);
  for (int k = 0; k < 4; ++k) f.SetzePunkt(k, ecken[k].X, ecken[k].Y, ecken[k].Z);
  return f;
}

// The closed tip at row r: the section cut into strips between the upper and the lower surface.
void Spitze(TBauteil& teil, const Zelltabelle& fl, int r, Klappe3D klappe, Farbe3D farbe, float normaleZ) {
  constexpr int n = FL::Punkte - 1;  // 60: the first and the last point are the trailing edge
  // Strip k joins points k and k + 1 to their partners counted from the other end: k = 0 uses 0,
  // 1, 59 and 60. The last strip, k = 29, has point 30 twice and is a triangle.
  for (int k = 0; k < n / 2; ++k) {
    const int c = FL::ErsterPunkt;
    const TPunkt3D ecken[4] = {Fluegelpunkt(fl, r, c + k, klappe), Fluegelpunkt(fl, r, c + k + 1, klappe),
                               Fluegelpunkt(fl, r, c + n - k - 1, klappe),
                               Fluegelpunkt(fl, r, c + n - k, klappe)};
    TFlaeche f = Flaeche(farbe, ecken);
    // Both tips use the same corner order but face opposite ways, so the caller supplies the
    // direction.
    f.Normale = {0.0f, 0.0f, normaleZ};
    teil.FlaecheHinzufuegen(std::move(f));
  }
}

}  // namespace

// Without a wing the old model stays. Otherwise the whole group is replaced, including any
// position and rotation set on it.
void BaueFluegelmodell(const Zelltabelle& fl, bool fluegelVorhanden, Farbe3D fluegelFarbe,
                       TBaugruppe& modell3D, const Zelltabelle* klappenliste) {
  if (!fluegelVorhanden) return;
  modell3D = TBaugruppe{};
  TBauteil fluegel;
  const int zeilen = fl.zeilenzahl();
  // 60 faces per segment plus 30 for each tip: three stations, so four rows, need 2 * 60 + 60 =
  // 180.
  fluegel.Flaechen.reserve(static_cast<size_t>(std::max(zeilen - 2, 0) * (FL::Punkte - 1) + FL::Punkte - 1));
  for (int i = 1; i <= zeilen - 2; ++i) {
    // the flap of this segment, at its two stations
    Klappe3D links, rechts;
    if (klappenliste) {
      const float yi = Zellwert(fl, FL::Y, i), yj = Zellwert(fl, FL::Y, i + 1), mitte = (yi + yj) / 2.0f;
      links = KlappeBei(*klappenliste, mitte, yi);
      rechts = KlappeBei(*klappenliste, mitte, yj);
    }
    for (int j = FL::ErsterPunkt; j < FL::ErsterPunkt + FL::Punkte - 1; ++j) {
      const TPunkt3D ecken[4] = {Fluegelpunkt(fl, i, j, links), Fluegelpunkt(fl, i + 1, j, rechts),
                                 Fluegelpunkt(fl, i + 1, j + 1, rechts), Fluegelpunkt(fl, i, j + 1, links)};
      TFlaeche f = Flaeche(fluegelFarbe, ecken);
      f.BerechneNormale();
      fluegel.FlaecheHinzufuegen(std::move(f));
    }
    // With only two stations both tip conditions hold in the same pass.
    if (i == 1) Spitze(fluegel, fl, i, links, fluegelFarbe, 1.0f);
    if (i == zeilen - 2) Spitze(fluegel, fl, i + 1, rechts, fluegelFarbe, -1.0f);
  }
  // Centre the wing along x (its foremost point lies at x = 0).
  float xmax = 0.0f, xmin = 0.0f;
  for (int r = 1; r < zeilen; ++r) {
    const float x = Zellwert(fl, FL::X, r);
    xmax = std::max(xmax, x + Zellwert(fl, FL::Tiefe, r));
    xmin = std::min(xmin, x);
  }
  // A wing reaching from 0 to 250 is moved by -125.
  fluegel.Position.X = -(std::fabs(xmin) + xmax) / 2.0f;
  modell3D.BauteilHinzufuegen(std::move(fluegel));
}

}  // namespace skavio::grafik

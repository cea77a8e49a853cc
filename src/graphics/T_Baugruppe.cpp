#include "graphics/T_Baugruppe.h"
#include "basis/Winkel.h"

#include <algorithm>
#include <cmath>

namespace skavio::grafik {

namespace {
std::uint16_t flaechenZaehler = 0;

float Zellwert(const Zelltabelle& t, int spalte, int zeile) {
  float w = 0.0f;
  t.lies(spalte, zeile, w);  // an empty or broken cell counts as 0
  return w;
}
}  // namespace

FarbeGL AlsFarbeGL(Farbe3D c) {
  return {static_cast<float>(c & 255) / 255.0f, static_cast<float>((c >> 8) & 255) / 255.0f,
          static_cast<float>((c >> 16) & 255) / 255.0f};
}

std::uint16_t FlaechenZaehler() {
  return flaechenZaehler;
}

// ---------------------------------------------------------------- TFlaeche

TFlaeche::TFlaeche() : Nummer(++flaechenZaehler), Punkte(4) {}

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
  if (laenge == 0.0f) laenge = 1.0f;
  Normale = {n.X / laenge, n.Y / laenge, n.Z / laenge};
}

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
    z.Polygonmodus(Darstellungsart::Gitter);
    z.Polygon(Normale, Punkte, farbe);
  }
}

// ---------------------------------------------------------------- TBauteil

int TBauteil::FlaecheHinzufuegen(TFlaeche f) {
  Flaechen.push_back(std::move(f));
  return static_cast<int>(Flaechen.size()) - 1;
}

TFlaeche* TBauteil::FlaecheNr(int i) {
  return i >= 0 && i < static_cast<int>(Flaechen.size()) ? &Flaechen[static_cast<size_t>(i)] : nullptr;
}

const TFlaeche* TBauteil::FlaecheNr(int i) const {
  return const_cast<TBauteil*>(this)->FlaecheNr(i);
}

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

void TBaugruppe::Zeichnen(Zeichner3D& z) const {
  z.Einheitsmatrix();
  z.Verschiebe(Position.X, Position.Y, Position.Z);
  z.Drehe(Drehung.X, 1, 0, 0);
  z.Drehe(Drehung.Y, 0, 1, 0);
  z.Drehe(Drehung.Z, 0, 0, 1);
  for (const auto& b : Bauteile) b.Zeichnen(z);
}

void TBaugruppe::SetzeDarstellung(Darstellungsart art) {
  for (auto& b : Bauteile)
    for (auto& f : b.Flaechen) f.Darstellung = art;
}

// ---------------------------------------------------------------- wing model

TPunkt3D Fluegelpunkt(const Zelltabelle& fl, int r, int c) {
  const float y = Zellwert(fl, FL::Y, r);
  const float x = Zellwert(fl, FL::X, r);
  const float t = Zellwert(fl, FL::Tiefe, r);
  const float tw = Zellwert(fl, FL::Winkel, r);
  const float xc = Zellwert(fl, c, 0);
  const float yc = Zellwert(fl, c, r);
  TPunkt3D p;
  p.X = x + t * xc;
  p.Y = t * yc - t * xc * std::sin(tw / GradProRad);
  p.Z = -y;
  return p;
}

void BaueFluegelmodell(const Zelltabelle& fl, bool fluegelVorhanden, Farbe3D fluegelFarbe,
                       TBaugruppe& modell3D) {
  if (!fluegelVorhanden) return;
  modell3D = TBaugruppe{};
  TBauteil fluegel;
  const int zeilen = fl.zeilenzahl();
  fluegel.Flaechen.reserve(static_cast<size_t>(std::max(zeilen - 2, 0) * (FL::Punkte - 1)));
  for (int i = 1; i <= zeilen - 2; ++i) {
    for (int j = FL::ErsterPunkt; j < FL::ErsterPunkt + FL::Punkte - 1; ++j) {
      TFlaeche f;
      f.Darstellung = Darstellungsart::Gefuellt;
      f.Beidseitig = true;
      f.SetzeFarbe(fluegelFarbe);
      const TPunkt3D ecken[4] = {Fluegelpunkt(fl, i, j), Fluegelpunkt(fl, i + 1, j),
                                 Fluegelpunkt(fl, i + 1, j + 1), Fluegelpunkt(fl, i, j + 1)};
      for (int k = 0; k < 4; ++k) f.SetzePunkt(k, ecken[k].X, ecken[k].Y, ecken[k].Z);
      f.BerechneNormale();
      fluegel.FlaecheHinzufuegen(std::move(f));
    }
  }
  // Centre the wing along x (its foremost point lies at x = 0).
  float xmax = 0.0f, xmin = 0.0f;
  for (int r = 1; r < zeilen; ++r) {
    const float x = Zellwert(fl, FL::X, r);
    xmax = std::max(xmax, x + Zellwert(fl, FL::Tiefe, r));
    xmin = std::min(xmin, x);
  }
  fluegel.Position.X = -(std::fabs(xmin) + xmax) / 2.0f;
  modell3D.BauteilHinzufuegen(std::move(fluegel));
}

}  // namespace skavio::grafik

// A workshop drawing in millimetres (y upwards): polylines and texts on named layers, and its two
// vector file forms, DXF R12 and SVG.
#pragma once

#include <string>
#include <vector>

#include "werkstatt/Geometrie.h"

namespace skavio::werkstatt {

// Layers: what the cutter cuts, what it only marks, and the texts.
inline constexpr const char* EbeneKontur = "KONTUR";          // rib outlines (closed)
inline constexpr const char* EbeneTrennlinie = "TRENNLINIE";  // where the jig foot comes off
inline constexpr const char* EbeneMarkierung = "MARKIERUNG";  // chord line, 25 % mark
inline constexpr const char* EbeneText = "BESCHRIFTUNG";

struct Polylinie {
  std::string ebene;
  Linie punkte;
  bool geschlossen = false;
};

struct Beschriftung {
  std::string ebene;
  Punkt ort;         // left end of the base line
  double hoehe = 3;  // capital height, mm
  std::string text;  // UTF-8
};

struct Zeichnung {
  std::vector<Polylinie> linien;
  std::vector<Beschriftung> texte;

  Grenzen grenzen() const;  // of the lines, and of the texts at a rough width
  void verschieben(double dx, double dy);
  void dazu(const Zeichnung& z);
};

// Rough width of a text in the drawings (mm), enough to keep texts apart in a layout.
double Textbreite(const Beschriftung& t);

// DXF R12 with an ENTITIES section only: every polyline a POLYLINE with its VERTEX entries and SEQEND
// (flag 1 for a closed one), texts as TEXT (umlauts spelt out, ° as %%d), millimetres, decimal point.
// Lines end with CR LF.
std::string DxfText(const Zeichnung& z);

// SVG with the page in millimetres (viewBox in mm, y turned downwards), one group per layer.
std::string SvgText(const Zeichnung& z, double rand = 5.0);

}  // namespace skavio::werkstatt

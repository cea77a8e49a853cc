// The five result charts of the polar window (velocity distribution, Cd-Ca, Alfa-Ca, Alfa-Cm,
// UT/LT-Ca) drawn into a QImage of any size, with the chart state the mouse read-out needs.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <optional>
#include <string>

#include "basis/Oberflaeche.h"
#include "eppler/Polare.h"

namespace skavio::grafik {

enum class EpplerDiagramm { Geschwindigkeit, CdCa, AlfaCa, AlfaCm, UtLtCa };
enum class Gitter { Kein, Punkte, Linien };  // "kein Gitter", "PunktGitter", "LinienGitter"

// What the window's option strip and settings say at the time of drawing.
struct PolarAnzeige {
  Gitter gitter = Gitter::Kein;
  bool ausblenden = true;  // "Bereiche mit Totalablösungen ausblenden"
  int cdMax = 4;           // "Graph CD-max" scroll position, 4 .. 100: cw range in hundredths
  bool blasen = true;      // "Ablösungen (Blasen) berücksichtigen", named in the title
  Oberflaeche oberflaeche = Oberflaeche::Sauber;  // of the last computation
};

// Pen colour of the Reynolds number with the 1-based index: blue, aqua, lime, red, then black.
QColor SetzeReFarbe(int index);

// Axis label with a decimal point: 0, 1 or 3 decimals.
std::string Achsenbeschriftung(double wert, int stellen);

// Whether the segment from angle j to j + 1 (0-based) of Reynolds number i is drawn.
bool SegmentSichtbar(const polartype& p, int i, int j, bool ausblenden);

class Polargrafik {
 public:
  // Chart state of the chart drawn last; all 0 until then.
  int polarUrsprungX = 0, polarUrsprungY = 0;  // column of x = 0, row of y = 0
  float polarSkalaX = 0, polarSkalaY = 0;      // pixels per unit
  // Mouse cross (inverting lines through the whole image).
  bool polarKreuzSichtbar = false;
  int polarKreuzX = 0, polarKreuzY = 0;

  // Draws the chart of the computed polars onto the whole image and sets the chart state.
  void Zeichne(EpplerDiagramm art, const polartype& p, const PolarAnzeige& a, QImage& bild);

  // Pixel of a value pair with the current state, as the curves are drawn.
  QPoint Pixel(double x, double y) const;

  // Status-bar texts for the mouse at (X, Y); nothing before the first chart.
  struct Ablesung {
    std::string x, y;
  };
  std::optional<Ablesung> Ablesen(EpplerDiagramm art, int X, int Y) const;

  // Erases the old cross and, when mitKreuz, draws it through (X, Y).
  void ZeichneMausKreuz(QImage& bild, int X, int Y, bool mitKreuz);

 private:
  void Geschwindigkeit(const polartype& p, const PolarAnzeige& a, QImage& bild);
  void CdCa(const polartype& p, const PolarAnzeige& a, QImage& bild);
  void AlfaCa(const polartype& p, const PolarAnzeige& a, QImage& bild, bool moment);
  void UtLtCa(const polartype& p, const PolarAnzeige& a, QImage& bild);
};

}  // namespace skavio::grafik

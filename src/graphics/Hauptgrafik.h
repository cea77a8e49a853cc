// The main chart: planform seen from above with its flaps, the spanwise distributions over it, the marker
// bar and the value axis. Draws onto two QImages (the chart and the 16-pixel axis strip below it), so the
// same code serves the main window, a PNG file, the command line and the tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <array>
#include <string>
#include <vector>

#include "analysis/Fluegelergebnis.h"
#include "wing/Fluegelzustand.h"

namespace skavio::grafik {

// Colours of the curves.
namespace Farbe {
inline const QColor Rot{255, 0, 0};
inline const QColor Gruen{0, 128, 0};
inline const QColor Blau{0, 0, 255};
inline const QColor Aqua{0, 255, 255};
inline const QColor Kastanie{128, 0, 0};
inline const QColor Lila{128, 0, 128};
inline const QColor Grau{128, 128, 128};
inline const QColor Druckpunkt{48, 64, 184};
inline const QColor Blase{248, 184, 128};
}  // namespace Farbe

// Curve modes of ZeichneVerteilung.
constexpr int ModusKurve = 0;
constexpr int ModusVorgabe = 3;  // circulation preset: dotted, scaled with gamma, no zero line
constexpr int ModusCa = 4;

// The speed buttons whose enabled state the redraw decides.
inline constexpr std::array<int, 15> GesteuerteKnoepfe{2, 3, 4, 5, 8, 10, 15, 16, 18, 24, 25, 27, 28, 29, 30};

class Hauptgrafik {
 public:
  explicit Hauptgrafik(int breite = 1000, int hoehe = 500);

  // Size of the chart (diagrammBild); the axis strip (achsenBild) gets the same width and 16 rows.
  // Scale and offsets stay until the next BerechneMassstab.
  void setzeGroesse(int breite, int hoehe);
  int breite() const { return bild1_.width(); }
  int hoehe() const { return bild1_.height(); }
  const QImage& bild1() const { return bild1_; }
  const QImage& bild2() const { return bild2_; }
  QImage& bild1() { return bild1_; }
  QImage& bild2() { return bild2_; }

  // Chart state.
  float massstab = 1.0f;   // pixels per metre, span and depth alike
  int nullpunktX = 0;      // column of y = 0
  int nullpunktY = 0;      // row of x = 0
  float kreuzY;            // row of the horizontal line of the cross
  int achsenPosition = 5;  // column of the value axis
  Stationswerte gammaVorgabe{};
  std::array<bool, 32> freigegeben{};  // enabled state of the GesteuerteKnoepfe after the last redraw

  // Fits the planform into the chart with a 30-pixel margin on each side; sets the offsets and the
  // half span and span of z, returns the scale (1.0 and old offsets when span or depth is not positive).
  float BerechneMassstab(const Fluegelzustand& z);
  // BerechneMassstab and keep the result: run once after every wing calculation.
  void NeuerMassstab(const Fluegelzustand& z) { massstab = BerechneMassstab(z); }

  // The full redraw sequence on both images; recalculates nothing except the circulation preset.
  // Profile and total drag count as available while z.profilwiderstaendeVorhanden.
  void Neuzeichnen(const Fluegelzustand& z, const Fluegelergebnis& e);

  // Drawing elements. Those taking an image also serve other charts drawn with this scale.
  void LoescheGrafik(QImage& bild, bool mitRahmen) const;
  void LoescheAchsenstreifen();
  void ZeichneGrundriss(QImage& bild, const Fluegelzustand& z) const;
  enum class Marke { XC, XE, XN, XD };
  void ZeichneMarke(QImage& bild, Marke marke, const Fluegelergebnis& e) const;
  void ZeichneVerteilung(QImage& bild, Stationswerte werte, const QColor& farbe, int modus,
                         const Fluegelergebnis& e) const;
  void ZeichneReVerteilung(QImage& bild, const QColor& farbe, const Fluegelergebnis& e) const;
  void BerechneGammaVorgabe(const Fluegelzustand& z, const Fluegelergebnis& e);
  void ZeichneDruckpunktlinie(QImage& bild, const Fluegelergebnis& e) const;
  void ZeichneStuetzstellen(QImage& bild, const Fluegelergebnis& e) const;
  void ZeichneDrehrichtungen(QImage& bild, const Fluegelergebnis& e) const;
  void ZeichneBlasenwarnung(QImage& bild, const Fluegelergebnis& e) const;
  void ZeichneBalken(QImage& bild, float y, bool fluegelVorhanden) const;  // not-xor
  void ZeichneKreuzlinie(float zeile);                                     // not-xor, on the chart
  void ZeichneAchsenMarke(int spalte);                                     // on the axis strip
  void ZeichneWerteAchse(int spalte, bool mitBeschriftung, const Fluegelzustand& z, const Fluegelergebnis& e);

  // Mouse on the chart (left button down or moved with it held): moves the bar, and the cross line when
  // the cross is on, by drawing both lines at the new and the old place. Sets vorigeBalkenPosition.
  // Returns false (and does nothing) while there is no wing.
  bool MausAufGrafik(Fluegelzustand& z, int x, int y);
  // Bar position for a mouse column: truncated to micrometres, limited to the half span.
  float BalkenAusSpalte(int x, float halbspannweite) const;

  // Mouse on the axis strip (left button). Down and up redraw everything; a move draws only the axis
  // line at the new and the old column, the labels of the last full redraw stay.
  void AchseMausDruck(int x, const Fluegelzustand& z, const Fluegelergebnis& e);
  void AchseMausBewegung(int x, const Fluegelzustand& z, const Fluegelergebnis& e);
  void AchseMausLos(int x, const Fluegelzustand& z, const Fluegelergebnis& e);
  // Axis column for a mouse column: 5 .. width - 50.
  int AchseAusSpalte(int x) const;

  // Chart coordinates: span position y (m) to column, depth position x (m) to row.
  int Spalte(float y) const;
  int Zeile(float x) const;

  // Pixel rows and columns of one curve as ZeichneVerteilung draws it on an image of the given size,
  // and the row of its zero line.
  struct Kurve {
    std::vector<QPoint> punkte;
    int nullzeile = 0;
    bool flach = false;  // all values zero: no vertical scale, only the zero line is drawn
  };
  Kurve Verteilungskurve(Stationswerte werte, int modus, const Fluegelergebnis& e, int breite,
                         int hoehe) const;

 private:
  QImage bild1_;
  QImage bild2_;
};

// A value-axis label: rounded to the given decimals, written as a plain decimal with a decimal comma
// and without trailing zeros ("0,00008", never "8e-05").
std::string Achsenzahl(float wert, int stellen);

// Every shown curve fits between two 20-pixel margins with its own vertical scale.
constexpr int KurvenRand = 20;
constexpr int AchsenstreifenHoehe = 16;

}  // namespace skavio::grafik

// The chart of the speed polar: sink speed over flight speed (upper panel, sink downwards) and glide
// ratio over flight speed (lower panel). Points of steady flight are joined by a line; points that
// cannot be trimmed are a dashed grey line at their speed (or a note when they have none), points
// with a totally separated section red squares. Best glide and least sink are ringed and labelled.
// A polar trimmed by a flap group gets a third panel: the group's deflection in degrees over speed,
// with the points the range could not trim as grey crosses at the limit they stopped at.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

#include "analysis/Geschwindigkeitspolare.h"

class QPainter;

namespace skavio::grafik {

class Geschwindigkeitspolarendiagramm {
 public:
  // Scales for the polar and a picture of this size; call before drawing or reading the mouse.
  void Einrichten(const Geschwindigkeitspolare& p, int breite, int hoehe);

  // Draws the whole chart; markiert >= 0 highlights that point (the read-out under the mouse).
  void Zeichne(QImage& bild, const Geschwindigkeitspolare& p, int markiert = -1) const;

  // Index of the point nearest to the mouse column (points with a finite speed), -1 when the
  // mouse is outside both panels or there is none.
  int PunktBei(const Geschwindigkeitspolare& p, QPoint maus) const;

  // "v = 14,2 m/s   CA = 0,45   vs = 0,52 m/s   E = 27,3   ..." for the read-out line.
  static QString Ablesung(const Geschwindigkeitspolare& p, int index);

  // The title of a saved picture: "Geschwindigkeitspolare   <wing file>   Masse 1,5 kg   Flughöhe 200 m",
  // mass and altitude of the computation.
  static QString Bildtitel(const Geschwindigkeitspolare& p, const std::string& fluegelName);
  // The chart with the title in a strip above it, TitelHoehe() pixels high.
  static QImage MitTitel(const QImage& diagramm, const QString& titel);
  static int TitelHoehe();

  // Pixel positions (for tests and the window).
  QRect obenFeld() const { return oben_; }
  QRect untenFeld() const { return unten_; }
  QPointF SinkPunkt(float v, float vs) const;
  QPointF GleitPunkt(float v, float E) const;
  QRect klappenFeld() const { return klappe_; }  // empty without a trim group
  QPointF KlappenPunkt(float v, float beta) const;

 private:
  // The steps of Zeichne.
  void ZeichneKurven(QPainter& g, const Geschwindigkeitspolare& p) const;
  int ZeichneUnstetigePunkte(QPainter& g, const Geschwindigkeitspolare& p) const;  // points without v
  void ZeichneMarken(QPainter& g, const Geschwindigkeitspolare& p, int markiert) const;
  void ZeichneLegende(QPainter& g, const Geschwindigkeitspolare& p, int ohneV) const;
  void ZeichneKlappenausschlag(QPainter& g, const Geschwindigkeitspolare& p) const;
  QRect letztesFeld() const { return klappe_.isEmpty() ? unten_ : klappe_; }
  QRect oben_, unten_, klappe_;
  double vMin_ = 0, vMax_ = 1, vsMax_ = 1, eMax_ = 1, betaMin_ = -1, betaMax_ = 1;
};

}  // namespace skavio::grafik

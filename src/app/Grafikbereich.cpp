/*
 * Shows the two pictures of the chart and turns left-button drags on them into calls on grafik_.
 * All drawing runs through aufGrafik, which brings the chart to the size of diagrammBild, lets the
 * drawing step run and hands the new pictures to the two controls. A change of size only places
 * the controls and emits groesseGeaendert; drawing at the new size is up to the receiver. The
 * wing, the results and the chart are held by reference and must outlive this widget.
 */
#include "app/Grafikbereich.h"

#include <QMouseEvent>

#include "app/Bildflaeche.h"

namespace skavio::app {

Grafikbereich::Grafikbereich(Fluegelzustand& z, const Fluegelergebnis& e, grafik::Hauptgrafik& grafik,
                             QWidget* parent)
    : QFrame(parent), z_(z), ergebnis_(e), grafik_(grafik) {
  setObjectName("ScrollBox1");
  setFrameShape(QFrame::StyledPanel);
  setProperty("hilfeThema", QStringLiteral("index.html"));
  setMinimumHeight(220);
  diagrammBild = new Bildflaeche(this);
  diagrammBild->setObjectName("Image1");
  diagrammBild->setProperty("hilfeThema", QStringLiteral("index.html"));
  achsenBild = new Bildflaeche(this);
  achsenBild->setObjectName("Image2");
  achsenBild->setToolTip(QStringLiteral("Position der Werte-Achse"));
  achsenBild->setProperty("hilfeThema", QStringLiteral("index.html"));

  connect(diagrammBild, &Bildflaeche::mausGedrueckt, this, &Grafikbereich::diagrammBildMouseDown);
  connect(diagrammBild, &Bildflaeche::mausBewegt, this, &Grafikbereich::diagrammBildMouseMove);
  connect(diagrammBild, &Bildflaeche::mausLosgelassen, this, &Grafikbereich::diagrammBildMouseUp);
  connect(achsenBild, &Bildflaeche::mausGedrueckt, this, &Grafikbereich::achsenBildMouseDown);
  connect(achsenBild, &Bildflaeche::mausBewegt, this, &Grafikbereich::achsenBildMouseMove);
  connect(achsenBild, &Bildflaeche::mausLosgelassen, this, &Grafikbereich::achsenBildMouseUp);
}

void Grafikbereich::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  // The controls are placed before the signal goes out, because a receiver that redraws takes the
  // chart size from diagrammBild.
  bilderPlatzieren();
  emit groesseGeaendert();
}

void Grafikbereich::bilderPlatzieren() {
  const QRect r = contentsRect();
  const int hoehe2 = 16;
  // Leaves 12 pixels free all round. Contents of 800 x 300 give a chart of 776 x 260 and, right
  // below it, the strip of 776 x 16. qMax keeps the sizes at 1 or more when the area is squeezed.
  const int breite = qMax(1, r.width() - 24);
  const int hoehe1 = qMax(1, r.height() - hoehe2 - 24);
  diagrammBild->groesseSetzen(QRect(r.left() + 12, r.top() + 12, breite, hoehe1), Qt::white);
  achsenBild->groesseSetzen(QRect(r.left() + 12, r.top() + 12 + hoehe1, breite, hoehe2),
                            palette().color(QPalette::Button));
  // Runs only at the first placing, so later changes of size leave the line where it is. A chart
  // height of 260 puts it at 130.
  if (!kreuzGesetzt_) {
    grafik_.kreuzY = static_cast<float>(hoehe1 / 2);
    kreuzGesetzt_ = true;
  }
}

void Grafikbereich::groesseAngleichen() {
  const QSize soll(qMax(1, diagrammBild->width()), qMax(1, diagrammBild->height()));
  // The chart is resized only when its size differs, so repeated drawing at the same size keeps
  // the pictures.
  if (grafik_.bild1().size() != soll) grafik_.setzeGroesse(soll.width(), soll.height());
}

void Grafikbereich::aufGrafik(const std::function<void()>& zeichnen) {
  groesseAngleichen();
  // the controls let go of their copies, so the chart draws into its pictures without copying them
  diagrammBild->bild = QImage();
  achsenBild->bild = QImage();
  zeichnen();
  // QImage shares its pixels, so these assignments are cheap; the sharing is ended again before
  // the next drawing step.
  diagrammBild->bild = grafik_.bild1();
  achsenBild->bild = grafik_.bild2();
  diagrammBild->update();
  achsenBild->update();
}

void Grafikbereich::leeren() {
  aufGrafik([this] { grafik_.LoescheGrafik(grafik_.bild1(), true); });
  // Paints immediately. The update in aufGrafik would wait for the event loop, which a long
  // calculation may hold up.
  diagrammBild->repaint();
}

void Grafikbereich::zeichnen() {
  aufGrafik([this] { grafik_.Neuzeichnen(z_, ergebnis_); });
}

// Ignored without a wing. The signal follows the drawing, so a receiver finds the chart and z_ as
// MausAufGrafik left them.
void Grafikbereich::balkenZiehen(QMouseEvent* e) {
  if (!z_.fluegelVorhanden) return;
  const QPoint p = e->position().toPoint();
  aufGrafik([&] { grafik_.MausAufGrafik(z_, p.x(), p.y()); });
  emit balkenBewegt();
}

void Grafikbereich::diagrammBildMouseDown(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) balkenZiehen(e);
}

void Grafikbereich::diagrammBildMouseMove(QMouseEvent* e) {
  z_.hilfeThema = "index.html";
  // In a move event Qt reports the held buttons in buttons(); button() is empty there.
  if (e->buttons() & Qt::LeftButton) balkenZiehen(e);
}

void Grafikbereich::diagrammBildMouseUp(QMouseEvent* e) {
  // Announces the bar once more at the end of a drag, without drawing again.
  if (e->button() == Qt::LeftButton && z_.fluegelVorhanden) emit balkenBewegt();
}

// Press, move and release on the strip go to the chart as three separate steps of one drag. Only x
// is passed on, and each step redraws both pictures.
void Grafikbereich::achsenBildMouseDown(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int x = e->position().toPoint().x();
  aufGrafik([&] { grafik_.AchseMausDruck(x, z_, ergebnis_); });
}

void Grafikbereich::achsenBildMouseMove(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  const int x = e->position().toPoint().x();
  aufGrafik([&] { grafik_.AchseMausBewegung(x, z_, ergebnis_); });
}

void Grafikbereich::achsenBildMouseUp(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int x = e->position().toPoint().x();
  aufGrafik([&] { grafik_.AchseMausLos(x, z_, ergebnis_); });
}

}  // namespace skavio::app

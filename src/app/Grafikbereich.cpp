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
  Image1 = new Bildflaeche(this);
  Image1->setObjectName("Image1");
  Image1->setProperty("hilfeThema", QStringLiteral("index.html"));
  Image2 = new Bildflaeche(this);
  Image2->setObjectName("Image2");
  Image2->setToolTip(QStringLiteral("Position der Werte-Achse"));
  Image2->setProperty("hilfeThema", QStringLiteral("index.html"));

  connect(Image1, &Bildflaeche::mausGedrueckt, this, &Grafikbereich::Image1MouseDown);
  connect(Image1, &Bildflaeche::mausBewegt, this, &Grafikbereich::Image1MouseMove);
  connect(Image1, &Bildflaeche::mausLosgelassen, this, &Grafikbereich::Image1MouseUp);
  connect(Image2, &Bildflaeche::mausGedrueckt, this, &Grafikbereich::Image2MouseDown);
  connect(Image2, &Bildflaeche::mausBewegt, this, &Grafikbereich::Image2MouseMove);
  connect(Image2, &Bildflaeche::mausLosgelassen, this, &Grafikbereich::Image2MouseUp);
}

void Grafikbereich::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  bilderPlatzieren();
  emit groesseGeaendert();
}

void Grafikbereich::bilderPlatzieren() {
  const QRect r = contentsRect();
  const int hoehe2 = 16;
  const int breite = qMax(1, r.width() - 24);
  const int hoehe1 = qMax(1, r.height() - hoehe2 - 24);
  Image1->groesseSetzen(QRect(r.left() + 12, r.top() + 12, breite, hoehe1), Qt::white);
  Image2->groesseSetzen(QRect(r.left() + 12, r.top() + 12 + hoehe1, breite, hoehe2),
                        palette().color(QPalette::Button));
  if (!kreuzGesetzt_) {
    grafik_.kreuzY = static_cast<float>(hoehe1 / 2);
    kreuzGesetzt_ = true;
  }
}

void Grafikbereich::groesseAngleichen() {
  const QSize soll(qMax(1, Image1->width()), qMax(1, Image1->height()));
  if (grafik_.bild1().size() != soll) grafik_.setzeGroesse(soll.width(), soll.height());
}

void Grafikbereich::aufGrafik(const std::function<void()>& zeichnen) {
  groesseAngleichen();
  // the controls let go of their copies, so the chart draws into its pictures without copying them
  Image1->bild = QImage();
  Image2->bild = QImage();
  zeichnen();
  Image1->bild = grafik_.bild1();
  Image2->bild = grafik_.bild2();
  Image1->update();
  Image2->update();
}

void Grafikbereich::leeren() {
  aufGrafik([this] { grafik_.LoescheGrafik(grafik_.bild1(), true); });
  Image1->repaint();
}

void Grafikbereich::zeichnen() {
  aufGrafik([this] { grafik_.Neuzeichnen(z_, ergebnis_); });
}

void Grafikbereich::balkenZiehen(QMouseEvent* e) {
  if (!z_.fluegelVorhanden) return;
  const QPoint p = e->position().toPoint();
  aufGrafik([&] { grafik_.MausAufGrafik(z_, p.x(), p.y()); });
  emit balkenBewegt();
}

void Grafikbereich::Image1MouseDown(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) balkenZiehen(e);
}

void Grafikbereich::Image1MouseMove(QMouseEvent* e) {
  z_.hilfeThema = "index.html";
  if (e->buttons() & Qt::LeftButton) balkenZiehen(e);
}

void Grafikbereich::Image1MouseUp(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && z_.fluegelVorhanden) emit balkenBewegt();
}

void Grafikbereich::Image2MouseDown(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int x = e->position().toPoint().x();
  aufGrafik([&] { grafik_.AchseMausDruck(x, z_, ergebnis_); });
}

void Grafikbereich::Image2MouseMove(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  const int x = e->position().toPoint().x();
  aufGrafik([&] { grafik_.AchseMausBewegung(x, z_, ergebnis_); });
}

void Grafikbereich::Image2MouseUp(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int x = e->position().toPoint().x();
  aufGrafik([&] { grafik_.AchseMausLos(x, z_, ergebnis_); });
}

}  // namespace skavio::app

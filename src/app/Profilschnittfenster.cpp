/*
 * Shows the wing section in a white-backed window, drawn from scratch on each paint. Neuzeichnen
 * only requests a repaint; paintEvent then has bild build a fresh image from the wing state and
 * the results. Both are held by reference and must outlive the window.
 */
#include "app/Profilschnittfenster.h"

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include "graphics/Profilschnitt.h"

namespace skavio::app {

float SchnittAnstellwinkel(const Fluegelzustand& z, const Fluegelergebnis& e) {
  return e.berechnet ? e.anstellwinkel : z.anstellwinkel;
}

Profilschnittflaeche::Profilschnittflaeche(const Fluegelzustand& z, const Fluegelergebnis& e, QWidget* parent)
    : QWidget(parent), z_(z), e_(e) {
  setObjectName("PaintBox1");
  // Qt then skips erasing the background, which holds only because paintEvent covers the whole
  // widget with its image.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Profilschnittflaeche::bild() const {
  // An image with a zero side would be null and could not be painted on, so 0 x 300 becomes 1 x
  // 300.
  QImage b(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  grafik::LoescheProfilschnitt(b);
  grafik::ZeichneProfilschnitt(b, z_, SchnittAnstellwinkel(z_, e_));
  return b;
}

void Profilschnittflaeche::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, bild());
}

Profilschnittfenster::Profilschnittfenster(const Fluegelzustand& z, const Fluegelergebnis& e, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName("Form13");
  setWindowTitle("Profilschnitt");
  resize(625, 354);
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  panel->setPalette(pal);
  auto* innen = new QVBoxLayout(panel);
  innen->setContentsMargins(0, 0, 0, 0);
  schnittFlaeche = new Profilschnittflaeche(z, e, panel);
  innen->addWidget(schnittFlaeche);
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->addWidget(panel);
}

void Profilschnittfenster::Neuzeichnen() {
  schnittFlaeche->update();
}

void Profilschnittfenster::setzeOben(int y) {
  move(x(), y);
}

}  // namespace skavio::app

#include "app/Grafikgroesse3D.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Grafik_3D.h"

namespace skavio::app {

Bildgroessenfenster::Bildgroessenfenster(Grafik3DFenster* form15, Interaktion& ui)
    : QDialog(form15), form15_(form15), ui_(ui, this) {
  setObjectName("Form16");
  setWindowTitle("Bildgröße einstellen");
  auto* raster = new QGridLayout(this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  raster->addWidget(new QLabel("Breite in Pixel", this), 0, 0);
  raster->addWidget(Edit1, 0, 1);
  raster->addWidget(new QLabel("Höhe in Pixel", this), 1, 0);
  raster->addWidget(Edit2, 1, 1);
  raster->addWidget(Button1, 2, 1);
  connect(Button1, &QPushButton::clicked, this, &Bildgroessenfenster::Button1Click);
}

void Bildgroessenfenster::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Edit1->setText(QString::number(form15_->OpenGLControl1->width()));
  Edit2->setText(QString::number(form15_->OpenGLControl1->height()));
}

void Bildgroessenfenster::Button1Click() {
  bool okB = false, okH = false;
  const int b = Edit1->text().trimmed().toInt(&okB);
  const int h = Edit2->text().trimmed().toInt(&okH);
  auto gueltig = [](bool ok, int n) { return ok && n >= kleinsteBildseite && n <= groessteBildseite; };
  if (!gueltig(okB, b) || !gueltig(okH, h)) {
    ui_.hinweis("Breite und Höhe müssen ganze Zahlen von " + std::to_string(kleinsteBildseite) + " bis " +
                    std::to_string(groessteBildseite) + " Pixel sein.",
                MeldungsArt::Warnung);
    return;
  }
  form15_->SetzeBildgroesse(b, h);
  accept();
}

}  // namespace skavio::app

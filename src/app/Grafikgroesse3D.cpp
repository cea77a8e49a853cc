/*
 * Asks for the width and height of the 3D picture and passes them to the 3D window. The fields are
 * filled from the view's current size each time the dialog is shown, and the size is applied only
 * after both entries have passed the check.
 */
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
  breiteFeld = new QLineEdit(this);
  breiteFeld->setObjectName("Edit1");
  hoeheFeld = new QLineEdit(this);
  hoeheFeld->setObjectName("Edit2");
  okKnopf = new QPushButton("OK", this);
  okKnopf->setObjectName("Button1");
  // The Enter key in either field triggers this button.
  okKnopf->setDefault(true);
  raster->addWidget(new QLabel("Breite in Pixel", this), 0, 0);
  raster->addWidget(breiteFeld, 0, 1);
  raster->addWidget(new QLabel("Höhe in Pixel", this), 1, 0);
  raster->addWidget(hoeheFeld, 1, 1);
  raster->addWidget(okKnopf, 2, 1);
  connect(okKnopf, &QPushButton::clicked, this, &Bildgroessenfenster::okKnopfClick);
}

void Bildgroessenfenster::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Read on showing rather than in the constructor, because the view may have changed its size in
  // between.
  breiteFeld->setText(QString::number(form15_->ansichtFlaeche->width()));
  hoeheFeld->setText(QString::number(form15_->ansichtFlaeche->height()));
}

void Bildgroessenfenster::okKnopfClick() {
  bool okB = false, okH = false;
  // toInt clears the flag for empty text, for decimals such as 12.5 and for numbers beyond the int
  // range.
  const int b = breiteFeld->text().trimmed().toInt(&okB);
  const int h = hoeheFeld->text().trimmed().toInt(&okH);
  // Both limits are allowed: 16 and 8192 pass, 15 and 8193 are refused.
  auto gueltig = [](bool ok, int n) { return ok && n >= kleinsteBildseite && n <= groessteBildseite; };
  if (!gueltig(okB, b) || !gueltig(okH, h)) {
    ui_.hinweis("Breite und Höhe müssen ganze Zahlen von " + std::to_string(kleinsteBildseite) + " bis " +
                    std::to_string(groessteBildseite) + " Pixel sein.",
                MeldungsArt::Warnung);
    // The dialog stays open with the entries as typed, so they can be corrected.
    return;
  }
  form15_->SetzeBildgroesse(b, h);
  accept();
}

}  // namespace skavio::app

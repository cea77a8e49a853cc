/*
 * Builds a modal about window from a column of labels and a close button. All texts are fixed
 * except the label with the paths, which OrteZeigen() fills from the constructor and again
 * whenever the caller has new paths.
 */
#include "app/Information.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace skavio::app {

// These flags ask for a title bar without a close button; schliessenKnopf ends the dialog through
// accept().
Informationsfenster::Informationsfenster(const Programmorte& orte, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("TForm6");
  setWindowTitle("Information ");
  setModal(true);

  auto* titel = new QLabel("Skavioberechnung", this);
  QFont f = titel->font();
  f.setBold(true);
  // Relative to the default font: 10 pt becomes 14 pt.
  f.setPointSizeF(f.pointSizeF() * 1.4);
  titel->setFont(f);
  titel->setAlignment(Qt::AlignCenter);

  Versionszeile = new QLabel("Vers. 3.04_LAZ 04.02.22", this);
  Versionszeile->setObjectName("Versionszeile");
  Versionszeile->setAlignment(Qt::AlignCenter);

  auto* dank = new QLabel(
      "Mitwirkende:\nalle, die Skavio entwickelt, erprobt und mit Hinweisen verbessert haben.", this);
  dank->setAlignment(Qt::AlignCenter);
  dank->setWordWrap(true);

  auto* haftung = new QLabel(
      "Die Berechnungsergebnisse sind Näherungswerte. Sie ersetzen keine Erprobung; für Schäden, die aus "
      "ihrer Verwendung entstehen, wird keine Haftung übernommen.",
      this);
  haftung->setWordWrap(true);

  Orte = new QLabel(this);
  Orte->setObjectName("Orte");
  Orte->setWordWrap(true);
  // Lets the user mark and copy the paths.
  Orte->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Only possible once the label Orte exists, since OrteZeigen() writes straight into it.
  OrteZeigen(orte);

  schliessenKnopf = new QPushButton("Schließen", this);
  schliessenKnopf->setObjectName("Button1");
  connect(schliessenKnopf, &QPushButton::clicked, this, &QDialog::accept);

  auto* spalte = new QVBoxLayout(this);
  for (QWidget* w :
       {static_cast<QWidget*>(titel), static_cast<QWidget*>(Versionszeile), static_cast<QWidget*>(dank),
        static_cast<QWidget*>(haftung), static_cast<QWidget*>(Orte)})
    spalte->addWidget(w);
  spalte->addWidget(schliessenKnopf, 0, Qt::AlignCenter);
  // With the width fixed, longer paths wrap and make the window taller instead of wider.
  setFixedWidth(420);
}

void Informationsfenster::OrteZeigen(const Programmorte& orte) {
  // Both texts go into one arg() call, which replaces the markers in a single pass. A path that
  // itself contains "%2" is therefore shown as it is.
  Orte->setText(QString("Einstellungen: %1\nArbeitsdateien (XFoil): %2")
                    .arg(QString::fromStdString(orte.einstellungsDatei.string()),
                         QString::fromStdString(orte.arbeitsVerzeichnis.string())));
}

}  // namespace skavio::app

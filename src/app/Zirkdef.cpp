/*
 * A small dialog that takes the exponent of the preset circulation as text and hands it to the
 * wing state. The field is refilled from the state at every showing. The ok button and the Enter
 * key both lead to okKnopfClick, which either keeps the dialog open or closes it and starts the
 * recompute callback.
 */
#include "app/Zirkdef.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "wing/Bearbeitung.h"

namespace skavio::app {

Zirkulationsvorgabefenster::Zirkulationsvorgabefenster(Fluegelzustand& z, Interaktion& ui,
                                                       std::function<void(bool)> neuberechnung,
                                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      z_(z),
      ui_(ui, this),
      neuberechnung_(std::move(neuberechnung)) {
  setObjectName("TForm4");
  setWindowTitle("Zirkulationsvorgabe definieren");
  setModal(false);

  auto* label = new QLabel("sin^", this);
  exponentFeld = new QLineEdit("1", this);
  exponentFeld->setObjectName("Edit1");
  exponentFeld->setMaximumWidth(60);
  okKnopf = new QPushButton("ok", this);
  okKnopf->setObjectName("Button4");
  // Enter in the field already calls okKnopfClick through returnPressed; an auto-default button
  // would be clicked by the same key press and run it twice.
  okKnopf->setAutoDefault(false);

  auto* zeile = new QHBoxLayout(this);
  zeile->addWidget(label);
  zeile->addWidget(exponentFeld);
  zeile->addWidget(okKnopf);

  connect(okKnopf, &QPushButton::clicked, this, &Zirkulationsvorgabefenster::okKnopfClick);
  connect(exponentFeld, &QLineEdit::returnPressed, this, &Zirkulationsvorgabefenster::okKnopfClick);
  setFixedSize(sizeHint());
}

void Zirkulationsvorgabefenster::showEvent(QShowEvent* e) {
  // Overwrites text left over from an earlier showing, including the initial "1".
  exponentFeld->setText(QString::fromStdString(z_.gammaVorgabe));
  QDialog::showEvent(e);
}

void Zirkulationsvorgabefenster::okKnopfClick() {
  // Folge::Nichts means there is nothing to recompute: the dialog stays open with the cursor back
  // in the field.
  if (GammaVorgabeSetzen(z_, ui_, exponentFeld->text().toStdString()) == Folge::Nichts) {
    exponentFeld->setFocus();
    return;
  }
  close();
  if (neuberechnung_) neuberechnung_(false);
}

}  // namespace skavio::app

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
  Edit1 = new QLineEdit("1", this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(60);
  Button4 = new QPushButton("ok", this);
  Button4->setObjectName("Button4");
  Button4->setAutoDefault(false);

  auto* zeile = new QHBoxLayout(this);
  zeile->addWidget(label);
  zeile->addWidget(Edit1);
  zeile->addWidget(Button4);

  connect(Button4, &QPushButton::clicked, this, &Zirkulationsvorgabefenster::Button4Click);
  connect(Edit1, &QLineEdit::returnPressed, this, &Zirkulationsvorgabefenster::Button4Click);
  setFixedSize(sizeHint());
}

void Zirkulationsvorgabefenster::showEvent(QShowEvent* e) {
  Edit1->setText(QString::fromStdString(z_.gammaVorgabe));
  QDialog::showEvent(e);
}

void Zirkulationsvorgabefenster::Button4Click() {
  if (GammaVorgabeSetzen(z_, ui_, Edit1->text().toStdString()) == Folge::Nichts) {
    Edit1->setFocus();
    return;
  }
  close();
  if (neuberechnung_) neuberechnung_(false);
}

}  // namespace skavio::app

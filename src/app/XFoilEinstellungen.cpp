#include "app/XFoilEinstellungen.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "basis/Zahltext.h"

namespace skavio::app {

namespace {

QLineEdit* Feld(QWidget* eltern, const char* name, const char* text) {
  auto* e = new QLineEdit(QString::fromUtf8(text), eltern);
  e->setObjectName(name);
  return e;
}

}  // namespace

TForm11::TForm11(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form11");
  setWindowTitle(QStringLiteral("XFoil Grundeinstellungen"));
  auto* form = new QFormLayout;
  Edit1 = Feld(this, "Edit1", "9");
  Edit2 = Feld(this, "Edit2", "50");
  Edit3 = Feld(this, "Edit3", "0,001");
  Edit4 = Feld(this, "Edit4", "300");
  form->addRow(QStringLiteral("Ncrit"), Edit1);
  form->addRow(QStringLiteral("Iter"), Edit2);
  form->addRow(QStringLiteral("Vacc"), Edit3);
  form->addRow(QStringLiteral("Zeitlimit in s"), Edit4);
  Button1 = new QPushButton(QStringLiteral("Schließen"), this);
  Button1->setObjectName("Button1");
  connect(Button1, &QPushButton::clicked, this, &QWidget::close);
  auto* l = new QVBoxLayout(this);
  l->addLayout(form);
  l->addWidget(Button1);
}

XFoilParameter TForm11::Parameter() const {
  XFoilParameter p;
  p.ncrit = EingabeZahl(Edit1->text().toStdString());
  p.iter = GanzZahl(Edit2->text().toStdString());
  p.vacc = EingabeZahl(Edit3->text().toStdString());
  if (!(p.ncrit > 0.0f) || p.iter < 1 || !(p.vacc > 0.0f))
    throw std::invalid_argument("Ncrit, Iter und Vacc müssen größer als 0 sein.");
  return p;
}

int TForm11::Zeitlimit() const {
  const int s = GanzZahl(Edit4->text().toStdString());
  if (s < 1) throw std::invalid_argument("Das Zeitlimit muss mindestens 1 s betragen.");
  return s;
}

}  // namespace skavio::app

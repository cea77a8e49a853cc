/*
 * Keeps the XFoil parameters and the time limit as text and turns them into numbers on demand.
 * Each getter parses its field and checks the range, throwing std::invalid_argument with the
 * field's name in front. Parameter and Zeitlimit pass that exception on to their caller, whereas
 * Pruefen runs the same getters, shows the first failure and marks its field. Closing goes through
 * Pruefen, so an entry that a run could not use keeps the window open.
 */
#include "app/XFoilEinstellungen.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "basis/Zahltext.h"

namespace skavio::app {

namespace {

QLineEdit* Feld(QWidget* eltern, const char* name, const char* text) {
  auto* e = new QLineEdit(QString::fromUtf8(text), eltern);
  e->setObjectName(name);
  return e;
}

// The field's text as a number; the message names the field.
float ZahlImFeld(const QLineEdit* feld, const char* name) {
  // Whatever std::exception the parser throws leaves here as std::invalid_argument, the one type
  // Pruefen catches. Another type would escape through closeEvent.
  try {
    return EingabeZahl(feld->text().toStdString());
  } catch (const std::exception& f) {
    throw std::invalid_argument(std::string(name) + ": " + f.what());
  }
}

int GanzzahlImFeld(const QLineEdit* feld, const char* name) {
  try {
    return GanzZahl(feld->text().toStdString());
  } catch (const std::exception& f) {
    throw std::invalid_argument(std::string(name) + ": " + f.what());
  }
}

// Callers pass the range they want, not the error: n > 0.0f is false for 0, for negative numbers
// and also for NaN, so all of them throw.
void Bereich(bool gueltig, const char* name, const char* bereich) {
  if (!gueltig) throw std::invalid_argument(std::string(name) + " " + bereich);
}

}  // namespace

XFoilEinstellungsfenster::XFoilEinstellungsfenster(Interaktion& ui, QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(ui, this) {
  setObjectName("Form11");
  setWindowTitle(QStringLiteral("XFoil Grundeinstellungen"));
  auto* form = new QFormLayout;
  ncritFeld = Feld(this, "Edit1", "9");
  iterFeld = Feld(this, "Edit2", "50");
  vaccFeld = Feld(this, "Edit3", "0,001");
  zeitlimitFeld = Feld(this, "Edit4", "300");
  form->addRow(QStringLiteral("Ncrit"), ncritFeld);
  form->addRow(QStringLiteral("Iter"), iterFeld);
  form->addRow(QStringLiteral("Vacc"), vaccFeld);
  form->addRow(QStringLiteral("Zeitlimit in s"), zeitlimitFeld);
  schliessenKnopf = new QPushButton(QStringLiteral("Schließen"), this);
  schliessenKnopf->setObjectName("Button1");
  // The button uses close(), not hide(), so that it passes the check in closeEvent.
  connect(schliessenKnopf, &QPushButton::clicked, this, &QWidget::close);
  auto* l = new QVBoxLayout(this);
  l->addLayout(form);
  l->addWidget(schliessenKnopf);
}

float XFoilEinstellungsfenster::Ncrit() const {
  const float n = ZahlImFeld(ncritFeld, "Ncrit");
  Bereich(n > 0.0f, "Ncrit", "muss größer als 0 sein.");
  return n;
}

int XFoilEinstellungsfenster::Iter() const {
  const int n = GanzzahlImFeld(iterFeld, "Iter");
  Bereich(n >= 1, "Iter", "muss mindestens 1 sein.");
  return n;
}

float XFoilEinstellungsfenster::Vacc() const {
  const float v = ZahlImFeld(vaccFeld, "Vacc");
  Bereich(v > 0.0f, "Vacc", "muss größer als 0 sein.");
  return v;
}

XFoilParameter XFoilEinstellungsfenster::Parameter() const {
  XFoilParameter p;
  p.ncrit = Ncrit();
  p.iter = Iter();
  p.vacc = Vacc();
  return p;
}

int XFoilEinstellungsfenster::Zeitlimit() const {
  const int sekunden = GanzzahlImFeld(zeitlimitFeld, "Zeitlimit");
  Bereich(sekunden >= 1, "Zeitlimit", "muss mindestens 1 s betragen.");
  return sekunden;
}

bool XFoilEinstellungsfenster::Pruefen() {
  // The getters run only for their exceptions; their results are dropped. The order is that of the
  // form, and the first failure ends the loop, so one call shows at most one message.
  const std::pair<QLineEdit*, std::function<void()>> felder[] = {{ncritFeld, [this] { Ncrit(); }},
                                                                 {iterFeld, [this] { Iter(); }},
                                                                 {vaccFeld, [this] { Vacc(); }},
                                                                 {zeitlimitFeld, [this] { Zeitlimit(); }}};
  for (const auto& [feld, pruefung] : felder) {
    try {
      pruefung();
    } catch (const std::invalid_argument& f) {
      ui_.hinweis(f.what());
      feld->setFocus();
      feld->selectAll();
      return false;
    }
  }
  return true;
}

void XFoilEinstellungsfenster::closeEvent(QCloseEvent* e) {
  if (!Pruefen()) {
    // An ignored close event leaves the window open, with the field that Pruefen selected ready
    // for typing.
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}

}  // namespace skavio::app

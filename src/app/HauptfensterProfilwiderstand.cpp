// The group "Profilwiderstand" of the main window ("manuell", "automatisch", "mit Blasenber.") and
// the windows of the menu "Zubehör" that work on the calculated wing: "Geschwindigkeitspolare" and
// the XFoil window.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "analysis/Profilwiderstaende.h"
#include "app/Eingabebereich.h"
#include "app/Geschwindigkeitspolarenfenster.h"
#include "app/Grafikbereich.h"
#include "app/Hauptfenster.h"
#include "app/Werteausgabefenster.h"
#include "app/XFoilfenster.h"
#include "basis/Zahltext.h"

namespace skavio::app {

// The controls of eingabe_ must exist by now. The button and the bubble checkbox end in the same
// handler, so both bring the drags, the drawing and the report up to date together.
void Hauptfenster::profilwiderstandAnschliessen() {
  const Eingabebereich& e = *eingabe_;
  for (QObject* o : std::initializer_list<QObject*>{e.widerstandManuellKnopf, e.widerstandAutomatischHaken,
                                                    e.blasenKorrekturHaken})
    freischalten(o);
  connect(e.widerstandManuellKnopf, &QPushButton::clicked, this, &Hauptfenster::widerstandManuellKnopfClick);
  // the bubble correction changes the drags shown: they are computed again, never left stale
  connect(e.blasenKorrekturHaken, &QCheckBox::clicked, this, [this] {
    // Without drags there is nothing stale, so ticking the box before the first calculation does
    // not start one.
    if (z_.profilwiderstaendeVorhanden) widerstandManuellKnopfClick();
  });
  connect(Geschwindigkeitspolare1, &QAction::triggered, this, &Hauptfenster::Geschwindigkeitspolare1Click);
  connect(XFoilFenster1, &QAction::triggered, this, &Hauptfenster::XFoilFenster1Click);
}

void Hauptfenster::ProfilwiderstaendeRechnen() {
  // Leaves the drawing, the results and the flag untouched when there is no wing or no finished
  // calculation.
  if (!z_.fluegelVorhanden || !ergebnis_.berechnet) return;
  grafikbereich_->leeren();
  ProfilwiderstandsVorgaben v;
  v.blasenKorrektur = eingabe_->blasenKorrekturHaken->isChecked();
  // Only lent for this call: stationsPanele_ keeps the ownership. The speed polar window is given
  // the same store.
  v.vorrat = stationsPanele_.get();
  try {
    Profilwiderstaende(z_, ergebnis_, v, *ui_);
  } catch (const KonvertierungsFehler& f) {
    ui_->hinweis(f.what());
  }
  // Copied after a conversion error too, so the flag in z_ agrees with ergebnis_ whichever way the
  // calculation ended.
  z_.profilwiderstaendeVorhanden = ergebnis_.profilwiderstaendeVorhanden;
}

// The order matters: drags first, then the refresh, and the report last so that it is built from
// the new values. The last two run even if the first returned early.
void Hauptfenster::widerstandManuellKnopfClick() {
  ProfilwiderstaendeRechnen();
  Neuberechnung(false);
  if (werte_) werte_->Berichtsaufbau();
}

void Hauptfenster::Geschwindigkeitspolare1Click() {
  if (!geschwindigkeitspolare_)
    geschwindigkeitspolare_ = new Geschwindigkeitspolarenfenster(z_, *ui_, stationsPanele_, this);
  // The fields are refilled from the wing at each opening, except while a calculation is running,
  // whose inputs stay on display.
  if (!geschwindigkeitspolare_->rechnetGerade()) geschwindigkeitspolare_->FelderVomFluegel();
  geschwindigkeitspolare_->show();
  geschwindigkeitspolare_->raise();
  geschwindigkeitspolare_->activateWindow();
}

void Hauptfenster::XFoilFenster1Click() {
  // Made at the first use and kept, so later calls bring back the same window. Its callback
  // requests Neuberechnung(true) from the main window.
  if (!xfoil_)
    xfoil_ = new XFoilfenster(
        z_, ergebnis_, *ui_, [this] { Neuberechnung(true); }, this);
  xfoil_->show();
  xfoil_->raise();
  xfoil_->activateWindow();
}

// Before the window has been opened for the first time there is nothing to discard.
void Hauptfenster::XFoilErgebnisseVerwerfen() {
  if (xfoil_) xfoil_->ErgebnisseVerwerfen();
}

}  // namespace skavio::app

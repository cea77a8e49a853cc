// "Zubehör – Verwindung entwerfen ..." from the main window: the design works on the current wing;
// taking it over is one confirmed edit, so the recompute makes it one step of the undo history.
#include "app/Hauptfenster.h"
#include "app/Verwindungsfenster.h"

namespace skavio::app {

void Hauptfenster::VerwindungEntwerfen1Click() {
  if (!verwindung_)
    verwindung_ = new Verwindungsfenster(
        z_, *ui_, [this] { Neuberechnung(true); }, this);
  if (!verwindung_->isVisible()) verwindung_->FelderVomFluegel();
  verwindung_->show();
  verwindung_->raise();
  verwindung_->activateWindow();
}

}  // namespace skavio::app

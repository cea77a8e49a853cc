// The polar window from the main window: "Profil" of the Knickstelle box and the menu item
// "Einzelne Profile-Polare(n) berechnen".
#include <QAction>
#include <QPushButton>

#include "app/Eingabebereich.h"
#include "app/Hauptfenster.h"
#include "app/Polarfenster.h"
#include "wing/Einstellungen.h"

namespace skavio::app {

void Hauptfenster::polarfensterAnschliessen() {
  QPushButton* profil = eingabe_->profilKnopf;
  freischalten(profil);
  freischalten(EinzelneProfilePolarenberechnen1);
  freischaltung_.frei(EinzelneProfilePolarenberechnen1, true);
  const auto zeigen = [this](int dialogModus) {
    Polarfenster fenster(
        z_, *ui_, [this] { Neuberechnung(true); }, this);
    fenster.Vorbereiten(dialogModus, polarOrdner_);
    fenster.exec();
    polarOrdner_ = fenster.gezeigterOrdner();
    PolarordnerSchreiben(einstellungsDatei_, polarOrdner_);  // on disk when the program ends
  };
  connect(profil, &QPushButton::clicked, this, [zeigen] { zeigen(5); });
  connect(EinzelneProfilePolarenberechnen1, &QAction::triggered, this, [zeigen] { zeigen(0); });
}

}  // namespace skavio::app

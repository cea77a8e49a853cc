// The small dialogs the main window opens and the settings file it keeps.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/Eingabebereich.h"
#include "app/Hauptfenster.h"
#include "app/Information.h"
#include "app/KlappenGruppenFarbe.h"
#include "app/Schaltleiste.h"
#include "app/Verzeichnisfenster.h"
#include "app/Zirkdef.h"
#include "basis/Textdatei.h"
#include "wing/Bearbeitung.h"
#include "wing/Einstellungen.h"

namespace skavio::app {

// Needs ui_, schaltleiste_ and eingabe_ to be set already, as it dereferences all three. The
// dialogs made here become children of the main window, which deletes them with itself.
void Hauptfenster::dialogeAnlegen() {
  auto neuberechnung = [this](bool berechnen) { Neuberechnung(berechnen); };
  Programmorte orte = ProgrammorteBestimmen(z_.programmVerzeichnis);
  // Both paths are replaced before the about window sees them, so it shows the settings file held
  // by einstellungsDatei_ and the folder Arbeitsordner() gives.
  orte.einstellungsDatei = einstellungsDatei_.datei();
  orte.arbeitsVerzeichnis = Arbeitsordner(z_.programmVerzeichnis);
  information = new Informationsfenster(orte, this);
  zirkulationsvorgabe = new Zirkulationsvorgabefenster(z_, *ui_, neuberechnung, this);
  klappenfarben = new Klappenfarbfenster(z_, einstellungsDatei_, neuberechnung, this);
  verzeichnisse = new Verzeichnisfenster(z_, einstellungsDatei_, this);
  // Has to follow the creation of verzeichnisse, because it reads and fills that dialog's two
  // folder fields without a null check.
  verzeichnisseVorgeben();

  QToolButton* vorgabeKnopf = schaltleiste_->knopf(Schalter::ZirkulationsVorgabe);
  for (QObject* o : std::initializer_list<QObject*>{ZirkulationsVorgabedefinieren1, vorgabeKnopf,
                                                    Verzeichnisse1, KlappenGruppenfarbezuordnen1,
                                                    Information1, eingabe_->klappenFarbeKnopf})
    freischalten(o);
  for (QAction* a : {Verzeichnisse1, KlappenGruppenfarbezuordnen1, Information1})
    freischaltung_.frei(a, true);

  auto zirkulation = [this] {
    zirkulationsvorgabe->show();
    zirkulationsvorgabe->raise();
  };
  connect(ZirkulationsVorgabedefinieren1, &QAction::triggered, this, zirkulation);
  connect(vorgabeKnopf, &QToolButton::clicked, this, zirkulation);
  connect(Verzeichnisse1, &QAction::triggered, this, [this] {
    verzeichnisse->show();
    verzeichnisse->raise();
  });
  connect(KlappenGruppenfarbezuordnen1, &QAction::triggered, this, [this] { KlappenFarbdialogZeigen(2); });
  connect(Information1, &QAction::triggered, this, [this] { information->exec(); });
}

void Hauptfenster::KlappenFarbdialogZeigen(int modus) {
  // Must be set before show(): the dialog's showEvent() reads the mode to choose its caption, and
  // its click handlers test it. In mode 2 a double click on a row changes a colour.
  z_.dialogModus = modus;
  klappenfarben->move(x() + 10, klappenfarben->y());
  klappenfarben->show();
  klappenfarben->raise();
}

// Works before and after dialogeAnlegen(): state in z_ is read in either case, and the dialogs are
// refreshed only if they exist. A file that cannot be read is reported, and the steps below still
// run with what einstellungsDatei_ then holds.
void Hauptfenster::einstellungenOeffnen(const std::filesystem::path& datei) {
  try {
    einstellungsDatei_.oeffnen(datei);
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what());
  }
  BalkenAlsKreuzLesen(einstellungsDatei_, z_);
  MakierungsbalkenalsKreuz1->setChecked(z_.balkenAlsKreuz);
  zuletztLesen();
  if (information)
    information->OrteZeigen({einstellungsDatei_.datei(), Arbeitsordner(z_.programmVerzeichnis), true});
  // Goes before FarbenZeigen(), which paints from the colours in z_ and not from the settings
  // file.
  KlappenGruppenFarbenLesen(einstellungsDatei_, z_);
  if (klappenfarben) klappenfarben->FarbenZeigen();
  if (verzeichnisse) {
    std::string fluegel, profil;
    VerzeichnisseLesen(einstellungsDatei_, fluegel, profil);
    verzeichnisse->fluegelOrdnerFeld->setText(QString::fromStdString(fluegel));
    verzeichnisse->profilOrdnerFeld->setText(QString::fromStdString(profil));
    // Taken over even when empty; the call that follows then puts the standard folder in its
    // place, if there is one.
    z_.fluegelVerzeichnis = fluegel;
    verzeichnisseVorgeben();
  }
}

// Folders the settings leave empty start at the shipped (or the user's own) wings and airfoils, so
// that loading, the polar window and XFoil find them at the first start.
void Hauptfenster::verzeichnisseVorgeben() {
  // The two folders are judged separately. With an empty wing folder and an airfoil folder "/p",
  // only the wing field is filled and "/p" stays. Standardordner() is not asked at all when both
  // are set.
  const bool fluegelLeer = verzeichnisse->fluegelOrdnerFeld->text().isEmpty();
  const bool profilLeer = verzeichnisse->profilOrdnerFeld->text().isEmpty();
  if (!fluegelLeer && !profilLeer) return;
  const Benutzerordner b = Standardordner(z_.programmVerzeichnis);
  if (fluegelLeer && !b.fluegel.empty()) {
    verzeichnisse->fluegelOrdnerFeld->setText(QString::fromStdString(b.fluegel.string()));
    z_.fluegelVerzeichnis = b.fluegel;
  }
  if (profilLeer && !b.profile.empty())
    verzeichnisse->profilOrdnerFeld->setText(QString::fromStdString(b.profile.string()));
}

void Hauptfenster::EinstellungenSchreiben() {
  // The fields of the dialog win over the state once the dialog exists; before that the folders
  // come from z_.
  const std::string fluegel =
      verzeichnisse ? verzeichnisse->fluegelVerzeichnisText() : z_.fluegelVerzeichnis.string();
  const std::string profil =
      verzeichnisse ? verzeichnisse->profilVerzeichnisText() : z_.profilVerzeichnis.string();
  // The namespace is needed: inside this method the bare name finds the member function itself,
  // not the free function that fills the settings.
  skavio::EinstellungenSchreiben(einstellungsDatei_, z_, fluegel, profil);
  try {
    // Saving comes after the entries are filled in. A DateiFehler ends here as a message, so the
    // caller does not learn of it.
    einstellungsDatei_.speichern();
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what());
  }
}

}  // namespace skavio::app

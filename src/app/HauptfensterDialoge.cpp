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

void TForm1::dialogeAnlegen() {
  auto neuberechnung = [this](bool berechnen) { Neuberechnung(berechnen); };
  Programmorte orte = ProgrammorteBestimmen(z_.programmVerzeichnis);
  orte.einstellungsDatei = einstellungsDatei_.datei();
  orte.arbeitsVerzeichnis = Arbeitsordner(z_.programmVerzeichnis);
  Form6 = new TForm6(orte, this);
  Form4 = new TForm4(z_, *ui_, neuberechnung, this);
  Form5 = new TForm5(z_, einstellungsDatei_, neuberechnung, this);
  Form7 = new TForm7(z_, einstellungsDatei_, this);
  verzeichnisseVorgeben();

  QToolButton* vorgabeKnopf = schaltleiste_->knopf(Schalter::ZirkulationsVorgabe);
  for (QObject* o :
       std::initializer_list<QObject*>{ZirkulationsVorgabedefinieren1, vorgabeKnopf, Verzeichnisse1,
                                       KlappenGruppenfarbezuordnen1, Information1, eingabe_->Button11})
    freischalten(o);
  for (QAction* a : {Verzeichnisse1, KlappenGruppenfarbezuordnen1, Information1})
    freischaltung_.frei(a, true);

  auto zirkulation = [this] {
    Form4->show();
    Form4->raise();
  };
  connect(ZirkulationsVorgabedefinieren1, &QAction::triggered, this, zirkulation);
  connect(vorgabeKnopf, &QToolButton::clicked, this, zirkulation);
  connect(Verzeichnisse1, &QAction::triggered, this, [this] {
    Form7->show();
    Form7->raise();
  });
  connect(KlappenGruppenfarbezuordnen1, &QAction::triggered, this, [this] { KlappenFarbdialogZeigen(2); });
  connect(Information1, &QAction::triggered, this, [this] { Form6->exec(); });
}

void TForm1::KlappenFarbdialogZeigen(int modus) {
  z_.dialogModus = modus;
  Form5->move(x() + 10, Form5->y());
  Form5->show();
  Form5->raise();
}

void TForm1::einstellungenOeffnen(const std::filesystem::path& datei) {
  try {
    einstellungsDatei_.oeffnen(datei);
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what());
  }
  BalkenAlsKreuzLesen(einstellungsDatei_, z_);
  MakierungsbalkenalsKreuz1->setChecked(z_.balkenAlsKreuz);
  zuletztLesen();
  if (Form6) Form6->OrteZeigen({einstellungsDatei_.datei(), Arbeitsordner(z_.programmVerzeichnis), true});
  KlappenGruppenFarbenLesen(einstellungsDatei_, z_);
  if (Form5) Form5->FarbenZeigen();
  if (Form7) {
    std::string fluegel, profil;
    VerzeichnisseLesen(einstellungsDatei_, fluegel, profil);
    Form7->DirectoryEdit1->setText(QString::fromStdString(fluegel));
    Form7->DirectoryEdit2->setText(QString::fromStdString(profil));
    z_.fluegelVerzeichnis = fluegel;
    verzeichnisseVorgeben();
  }
}

// Folders the settings leave empty start at the shipped (or the user's own) wings and airfoils, so
// that loading, the polar window and XFoil find them at the first start.
void TForm1::verzeichnisseVorgeben() {
  const bool fluegelLeer = Form7->DirectoryEdit1->text().isEmpty();
  const bool profilLeer = Form7->DirectoryEdit2->text().isEmpty();
  if (!fluegelLeer && !profilLeer) return;
  const Benutzerordner b = Standardordner(z_.programmVerzeichnis);
  if (fluegelLeer && !b.fluegel.empty()) {
    Form7->DirectoryEdit1->setText(QString::fromStdString(b.fluegel.string()));
    z_.fluegelVerzeichnis = b.fluegel;
  }
  if (profilLeer && !b.profile.empty())
    Form7->DirectoryEdit2->setText(QString::fromStdString(b.profile.string()));
}

void TForm1::EinstellungenSchreiben() {
  const std::string fluegel = Form7 ? Form7->fluegelVerzeichnisText() : z_.fluegelVerzeichnis.string();
  const std::string profil = Form7 ? Form7->profilVerzeichnisText() : z_.profilVerzeichnis.string();
  skavio::EinstellungenSchreiben(einstellungsDatei_, z_, fluegel, profil);
  try {
    einstellungsDatei_.speichern();
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what());
  }
}

}  // namespace skavio::app

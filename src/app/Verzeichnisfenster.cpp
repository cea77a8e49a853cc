/*
 * Lets the user type or browse for two folders and passes them to the shared wing state as paths.
 * The constructor fills both fields from the settings and copies them into the state. After that
 * the two go different ways: each edit of the airfoil folder reaches the state at once, while the
 * wing folder is taken over only when the button at the bottom closes the window.
 */
#include "app/Verzeichnisfenster.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "wing/Einstellungen.h"

namespace skavio::app {

namespace {

std::filesystem::path AlsPfad(const QString& text) {
  return std::filesystem::path(text.toStdString());
}

}  // namespace

Verzeichnisfenster::Verzeichnisfenster(Fluegelzustand& z, const IniDatei& einstellungen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), z_(z) {
  setObjectName("TForm7");
  setWindowTitle("Verzeichnisse");
  setModal(false);

  fluegelOrdnerFeld = new QLineEdit(this);
  fluegelOrdnerFeld->setObjectName("DirectoryEdit1");
  profilOrdnerFeld = new QLineEdit(this);
  profilOrdnerFeld->setObjectName("DirectoryEdit2");
  Durchsuchen1 = new QPushButton("Durchsuchen", this);
  Durchsuchen2 = new QPushButton("Durchsuchen", this);
  schliessenKnopf = new QPushButton("Schließen", this);
  schliessenKnopf->setObjectName("Button3");
  // Keeps Enter in a text field from pressing one of these buttons, which a QDialog would
  // otherwise do.
  for (QPushButton* b : {Durchsuchen1, Durchsuchen2, schliessenKnopf}) b->setAutoDefault(false);

  auto* gitter = new QGridLayout(this);
  gitter->addWidget(new QLabel("Verzeichnis für die Flügeldaten", this), 0, 0, 1, 2);
  gitter->addWidget(fluegelOrdnerFeld, 1, 0);
  gitter->addWidget(Durchsuchen1, 1, 1);
  gitter->addWidget(new QLabel("Verzeichnis für die Profildaten", this), 2, 0, 1, 2);
  gitter->addWidget(profilOrdnerFeld, 3, 0);
  gitter->addWidget(Durchsuchen2, 3, 1);
  gitter->addWidget(schliessenKnopf, 4, 1);
  gitter->setColumnMinimumWidth(0, 320);

  verzeichnisWahl = [this](const QString& start) {
    return QFileDialog::getExistingDirectory(this, "Verzeichnis wählen", start);
  };
  // The handlers call verzeichnisWahl at the time of the click, so a function put there later is
  // the one used.
  connect(Durchsuchen1, &QPushButton::clicked, this, [this] { durchsuchen(fluegelOrdnerFeld); });
  connect(Durchsuchen2, &QPushButton::clicked, this, [this] { durchsuchen(profilOrdnerFeld); });
  connect(schliessenKnopf, &QPushButton::clicked, this, &Verzeichnisfenster::schliessenKnopfClick);
  // airfoil files are looked up in the folder as it stands
  connect(profilOrdnerFeld, &QLineEdit::textChanged, this,
          [this](const QString& t) { z_.profilVerzeichnis = AlsPfad(t); });

  std::string fluegel, profil;
  VerzeichnisseLesen(einstellungen, fluegel, profil);
  fluegelOrdnerFeld->setText(QString::fromStdString(fluegel));
  profilOrdnerFeld->setText(QString::fromStdString(profil));
  z_.fluegelVerzeichnis = AlsPfad(fluegelOrdnerFeld->text());
  // setText emits textChanged only when the text changes, so an empty airfoil folder would not
  // reach the state without this line.
  z_.profilVerzeichnis = AlsPfad(profilOrdnerFeld->text());
  setFixedSize(sizeHint());
}

std::string Verzeichnisfenster::fluegelVerzeichnisText() const {
  return fluegelOrdnerFeld->text().toStdString();
}

std::string Verzeichnisfenster::profilVerzeichnisText() const {
  return profilOrdnerFeld->text().toStdString();
}

void Verzeichnisfenster::showEvent(QShowEvent* e) {
  if (QWidget* haupt = parentWidget()) move(haupt->x() + 50, haupt->y() + 50);
  QDialog::showEvent(e);
}

void Verzeichnisfenster::durchsuchen(QLineEdit* feld) {
  // Calling an empty std::function would throw.
  if (!verzeichnisWahl) return;
  QString neu = verzeichnisWahl(feld->text());
  // An empty result means the choice was cancelled, and the old folder stays. Setting the airfoil
  // field also updates the state through textChanged.
  if (!neu.isEmpty()) feld->setText(neu);
}

void Verzeichnisfenster::schliessenKnopfClick() {
  z_.fluegelVerzeichnis = AlsPfad(fluegelOrdnerFeld->text());  // start folder of the wing file dialogs
  close();
}

}  // namespace skavio::app

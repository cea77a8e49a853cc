/*
 * Builds a modal dialog of save options with a folder tree and turns its state into one save
 * order. Showing the window selects a starting folder in the tree. The save button then reads
 * tree, radio buttons and boxes into a ProfilkoordinatenAuftrag and passes it, together with the
 * wing state, to ProfilkoordinatenSpeichern. The wing is held by reference, so it must outlive the
 * window, and the state at the moment of the click is what gets saved.
 */
#include "app/Profilkoordinaten_speichern.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "basis/Zahltext.h"
#include "wing/Profilkoordinaten.h"

namespace skavio::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* OrdnerFehlt = "Ordner für die Profile nicht gefunden!!";

// Returns the pointer it was given, with its concrete type, so a widget can be created, named and
// stored in one expression without a cast.
template <typename T>
T* Benannt(T* w, const char* name) {
  w->setObjectName(name);
  return w;
}

}  // namespace

Profilkoordinatenfenster::Profilkoordinatenfenster(const Fluegelzustand& z, Interaktion& ui, QWidget* parent)
    : QDialog(parent), z_(z), ui_(ui, this) {
  setObjectName("TForm14");
  setWindowTitle("Profil-Koordinaten speichern unter");
  setModal(true);

  balkenProfilWahl =
      Benannt(new QRadioButton("Das Profil an der aktuellen Balkenposition speichern"), "RadioButton1");
  alleKnickstellenWahl =
      Benannt(new QRadioButton("Die Profil-Koordinaten des gesamten Flügelstraks speichern"), "RadioButton2");
  fluegeltiefeWahl = Benannt(new QRadioButton("Profiltiefen des Flügels verwenden"), "RadioButton3");
  einheitstiefeEinsWahl = Benannt(new QRadioButton("Einheitstiefe von 0 bis  1"), "RadioButton4");
  einheitstiefeHundertWahl = Benannt(new QRadioButton("Einheitstiefe von 0 bis 100"), "RadioButton5");
  datHaken = Benannt(new QCheckBox("Speichern als DAT-File"), "CheckBox1");
  dxfHaken = Benannt(new QCheckBox("Speichern als DXF-File"), "CheckBox2");
  abbruchKnopf = Benannt(new QPushButton("Abbruch"), "Button1");
  speichernKnopf = Benannt(new QPushButton("Jetzt speichern"), "Button2");
  balkenProfilWahl->setChecked(true);
  fluegeltiefeWahl->setChecked(true);
  datHaken->setChecked(true);
  // Push buttons in a QDialog are auto-default, so Enter would press one of them. With this off
  // for both, Enter in the tree neither saves nor cancels.
  abbruchKnopf->setAutoDefault(false);
  speichernKnopf->setAutoDefault(false);

  // folders only, from the file-system root
  ordnerModell_ = new QFileSystemModel(this);
  ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // QFileSystemModel starts reading directories only once a root path is set; the view below then
  // needs the index of that same path as its root.
  ordnerModell_->setRootPath(QDir::rootPath());
  ordnerBaum = Benannt(new QTreeView, "ShellTreeView1");
  ordnerBaum->setModel(ordnerModell_);
  ordnerBaum->setRootIndex(ordnerModell_->index(QDir::rootPath()));
  // Column 0 holds the name; the other columns are hidden so that the tree shows names alone.
  for (int spalte = 1; spalte < ordnerModell_->columnCount(); ++spalte) ordnerBaum->hideColumn(spalte);
  ordnerBaum->setHeaderHidden(true);
  ordnerBaum->setMinimumSize(360, 240);

  // the two radio groups are exclusive each on their own
  auto* auswahl = new QGroupBox;
  auto* auswahlLayout = new QVBoxLayout(auswahl);
  auswahlLayout->addWidget(balkenProfilWahl);
  auswahlLayout->addWidget(alleKnickstellenWahl);
  auto* massstab = new QGroupBox;
  auto* massstabLayout = new QVBoxLayout(massstab);
  massstabLayout->addWidget(fluegeltiefeWahl);
  massstabLayout->addWidget(einheitstiefeEinsWahl);
  massstabLayout->addWidget(einheitstiefeHundertWahl);
  auto* format = new QHBoxLayout;
  format->addWidget(datHaken);
  format->addWidget(dxfHaken);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(speichernKnopf);
  knoepfe->addWidget(abbruchKnopf);

  // The widgets were created without a parent. Installing the layouts hands them to this window or
  // its group boxes, which delete them later.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(auswahl);
  layout->addWidget(massstab);
  layout->addLayout(format);
  layout->addWidget(new QLabel("Verzeichnis / Ordner"));
  layout->addWidget(ordnerBaum, 1);
  layout->addLayout(knoepfe);

  connect(abbruchKnopf, &QPushButton::clicked, this, &Profilkoordinatenfenster::abbruchKnopfClick);
  connect(speichernKnopf, &QPushButton::clicked, this, &Profilkoordinatenfenster::speichernKnopfClick);
}

// The starting folder is selected again on every show, so a folder picked earlier does not survive
// closing and reopening the same window.
void Profilkoordinatenfenster::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// The tree starts in the airfoil directory of the settings (the program directory until one is set).
void Profilkoordinatenfenster::FormShow() {
  const fs::path ordner = z_.profilVerzeichnis.empty() ? z_.programmVerzeichnis : z_.profilVerzeichnis;
  std::error_code ec;
  // The order matters: an empty path is caught first, is_directory reports failure through ec
  // instead of throwing, and only an existing folder reaches ordnerWaehlen, which changes the
  // selection. A relative setting is resolved against the current working directory.
  if (ordner.empty() || !fs::is_directory(ordner, ec) || !ordnerWaehlen(fs::absolute(ordner, ec)))
    ui_.hinweis(OrdnerFehlt);
}

// Normalising works on the text alone: "/a/./b/../c" becomes "/a/c". If the model has no index for
// the path, the selection stays as it was and the result is false.
bool Profilkoordinatenfenster::ordnerWaehlen(const fs::path& ordner) {
  QModelIndex i = ordnerModell_->index(QString::fromStdString(ordner.lexically_normal().string()));
  if (!i.isValid()) return false;
  ordnerBaum->setCurrentIndex(i);
  ordnerBaum->scrollTo(i);
  return true;
}

fs::path Profilkoordinatenfenster::gewaehlterOrdner() const {
  QModelIndex i = ordnerBaum->currentIndex();
  if (!i.isValid()) return {};
  return fs::path(ordnerModell_->filePath(i).toStdString());
}

void Profilkoordinatenfenster::abbruchKnopfClick() {
  reject();
}

void Profilkoordinatenfenster::speichernKnopfClick() {
  ProfilkoordinatenAuftrag auftrag;
  auftrag.ordner = gewaehlterOrdner();
  std::error_code ec;
  // Checked again at the click, because the folder may have vanished since the tree listed it, or
  // nothing may be selected. The early return keeps the dialog open for another choice.
  if (auftrag.ordner.empty() || !fs::is_directory(auftrag.ordner, ec)) {
    ui_.hinweis(OrdnerFehlt);
    return;
  }
  auftrag.auswahl =
      alleKnickstellenWahl->isChecked() ? ProfilAuswahl::AlleKnickstellen : ProfilAuswahl::AnBalken;
  // The chord buttons exclude each other, so testing two of them is enough: if neither unit chord
  // is checked, the local chord applies.
  auftrag.massstab = einheitstiefeEinsWahl->isChecked()      ? ProfilMassstab::Einheit1
                     : einheitstiefeHundertWahl->isChecked() ? ProfilMassstab::Einheit100
                                                             : ProfilMassstab::Profiltiefe;
  auftrag.alsDat = datHaken->isChecked();
  auftrag.alsDxf = dxfHaken->isChecked();
  // Both kinds of failure become a warning and leave the dialog open with its choices intact, so
  // the user can pick another folder and retry. accept() is reached only when saving returned
  // normally.
  try {
    ProfilkoordinatenSpeichern(z_, auftrag, ui_);
  } catch (const KonvertierungsFehler& e) {
    ui_.hinweis(e.what(), MeldungsArt::Warnung);
    return;
  } catch (const DateiFehler& e) {
    ui_.hinweis(e.what(), MeldungsArt::Warnung);
    return;
  }
  accept();
}

}  // namespace skavio::app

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

  RadioButton1 =
      Benannt(new QRadioButton("Das Profil an der aktuellen Balkenposition speichern"), "RadioButton1");
  RadioButton2 =
      Benannt(new QRadioButton("Die Profil-Koordinaten des gesamten Flügelstraks speichern"), "RadioButton2");
  RadioButton3 = Benannt(new QRadioButton("Profiltiefen des Flügels verwenden"), "RadioButton3");
  RadioButton4 = Benannt(new QRadioButton("Einheitstiefe von 0 bis  1"), "RadioButton4");
  RadioButton5 = Benannt(new QRadioButton("Einheitstiefe von 0 bis 100"), "RadioButton5");
  CheckBox1 = Benannt(new QCheckBox("Speichern als DAT-File"), "CheckBox1");
  CheckBox2 = Benannt(new QCheckBox("Speichern als DXF-File"), "CheckBox2");
  Button1 = Benannt(new QPushButton("Abbruch"), "Button1");
  Button2 = Benannt(new QPushButton("Jetzt speichern"), "Button2");
  RadioButton1->setChecked(true);
  RadioButton3->setChecked(true);
  CheckBox1->setChecked(true);
  Button1->setAutoDefault(false);
  Button2->setAutoDefault(false);

  // folders only, from the file-system root
  ordnerModell_ = new QFileSystemModel(this);
  ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  ordnerModell_->setRootPath(QDir::rootPath());
  ShellTreeView1 = Benannt(new QTreeView, "ShellTreeView1");
  ShellTreeView1->setModel(ordnerModell_);
  ShellTreeView1->setRootIndex(ordnerModell_->index(QDir::rootPath()));
  for (int spalte = 1; spalte < ordnerModell_->columnCount(); ++spalte) ShellTreeView1->hideColumn(spalte);
  ShellTreeView1->setHeaderHidden(true);
  ShellTreeView1->setMinimumSize(360, 240);

  // the two radio groups are exclusive each on their own
  auto* auswahl = new QGroupBox;
  auto* auswahlLayout = new QVBoxLayout(auswahl);
  auswahlLayout->addWidget(RadioButton1);
  auswahlLayout->addWidget(RadioButton2);
  auto* massstab = new QGroupBox;
  auto* massstabLayout = new QVBoxLayout(massstab);
  massstabLayout->addWidget(RadioButton3);
  massstabLayout->addWidget(RadioButton4);
  massstabLayout->addWidget(RadioButton5);
  auto* format = new QHBoxLayout;
  format->addWidget(CheckBox1);
  format->addWidget(CheckBox2);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(Button2);
  knoepfe->addWidget(Button1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(auswahl);
  layout->addWidget(massstab);
  layout->addLayout(format);
  layout->addWidget(new QLabel("Verzeichnis / Ordner"));
  layout->addWidget(ShellTreeView1, 1);
  layout->addLayout(knoepfe);

  connect(Button1, &QPushButton::clicked, this, &Profilkoordinatenfenster::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Profilkoordinatenfenster::Button2Click);
}

void Profilkoordinatenfenster::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// The tree starts in the airfoil directory of the settings (the program directory until one is set).
void Profilkoordinatenfenster::FormShow() {
  const fs::path ordner = z_.profilVerzeichnis.empty() ? z_.programmVerzeichnis : z_.profilVerzeichnis;
  std::error_code ec;
  if (ordner.empty() || !fs::is_directory(ordner, ec) || !ordnerWaehlen(fs::absolute(ordner, ec)))
    ui_.hinweis(OrdnerFehlt);
}

bool Profilkoordinatenfenster::ordnerWaehlen(const fs::path& ordner) {
  QModelIndex i = ordnerModell_->index(QString::fromStdString(ordner.lexically_normal().string()));
  if (!i.isValid()) return false;
  ShellTreeView1->setCurrentIndex(i);
  ShellTreeView1->scrollTo(i);
  return true;
}

fs::path Profilkoordinatenfenster::gewaehlterOrdner() const {
  QModelIndex i = ShellTreeView1->currentIndex();
  if (!i.isValid()) return {};
  return fs::path(ordnerModell_->filePath(i).toStdString());
}

void Profilkoordinatenfenster::Button1Click() {
  reject();
}

void Profilkoordinatenfenster::Button2Click() {
  ProfilkoordinatenAuftrag auftrag;
  auftrag.ordner = gewaehlterOrdner();
  std::error_code ec;
  if (auftrag.ordner.empty() || !fs::is_directory(auftrag.ordner, ec)) {
    ui_.hinweis(OrdnerFehlt);
    return;
  }
  auftrag.auswahl = RadioButton2->isChecked() ? ProfilAuswahl::AlleKnickstellen : ProfilAuswahl::AnBalken;
  auftrag.massstab = RadioButton4->isChecked()   ? ProfilMassstab::Einheit1
                     : RadioButton5->isChecked() ? ProfilMassstab::Einheit100
                                                 : ProfilMassstab::Profiltiefe;
  auftrag.alsDat = CheckBox1->isChecked();
  auftrag.alsDxf = CheckBox2->isChecked();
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

/*
 * Generates a NACA airfoil from a typed designation, previews it and saves it as a .dat file.
 * Every change of the designation, the point count or the trailing edge runs Aktualisieren(),
 * which rebuilds profil_ and sets gueltig_. Speichern() writes exactly that profil_ without
 * computing it again, so what is saved is what the preview shows. The target folder is not stored
 * but asked from ordner_ when the window is shown and once more when saving.
 */
#include "app/NacaFenster.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "airfoil/Naca.h"
#include "basis/Zahltext.h"
#include "graphics/Profilvorschau.h"

namespace skavio::app {

namespace fs = std::filesystem;

namespace {

std::string Prozent(double wert) {
  return KommaText(static_cast<float>(RundeAufStellen(static_cast<float>(wert), 2)));
}

// A plain file name in the airfoil directory: no folders, ".dat" added when missing.
std::optional<std::string> Dateiname(QString text) {
  // Trimmed before the checks, so blanks around the name do no harm. " naca2412 " becomes
  // "naca2412.dat" and "A.DAT" stays as it is, while "a/b", "a\b" and ".x" are refused. Refusing a
  // leading dot also rules out "..".
  text = text.trimmed();
  if (text.isEmpty() || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) ||
      text.startsWith(QLatin1Char('.')))
    return std::nullopt;
  if (!text.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) text += QStringLiteral(".dat");
  return text.toStdString();
}

}  // namespace

NacaFenster::NacaFenster(Interaktion& ui, OrdnerAbfrage ordner, QWidget* parent)
    : QDialog(parent), ui_(ui, this), ordner_(std::move(ordner)) {
  setObjectName(QStringLiteral("NacaFenster"));
  setWindowTitle(QStringLiteral("NACA-Profil erzeugen"));

  NacaCode = new QLineEdit(QStringLiteral("2412"), this);
  NacaCode->setObjectName(QStringLiteral("NacaCode"));
  NacaCode->setToolTip(
      QStringLiteral("4 Ziffern (z. B. 2412), 5 Ziffern (z. B. 23012) oder reflex (z. B. 23112)"));
  NacaPunkte = new QSpinBox(this);
  NacaPunkte->setObjectName(QStringLiteral("NacaPunkte"));
  NacaPunkte->setRange(NacaMinPunkte, NacaMaxPunkte);
  // The arrows keep the parity of the count; an even number can still be typed and is dealt with
  // in Aktualisieren().
  NacaPunkte->setSingleStep(2);
  NacaPunkte->setValue(NacaStandardPunkte);
  NacaHinterkante = new QCheckBox(QStringLiteral("Hinterkante geschlossen"), this);
  NacaHinterkante->setObjectName(QStringLiteral("NacaHinterkante"));
  NacaVorschau = new QLabel(this);
  NacaVorschau->setObjectName(QStringLiteral("NacaVorschau"));
  NacaVorschau->setMinimumSize(420, 150);
  NacaWerte = new QLabel(this);
  NacaWerte->setObjectName(QStringLiteral("NacaWerte"));
  NacaWerte->setWordWrap(true);
  NacaDatei = new QLineEdit(this);
  NacaDatei->setObjectName(QStringLiteral("NacaDatei"));
  NacaOrdner = new QLabel(this);
  NacaOrdner->setObjectName(QStringLiteral("NacaOrdner"));
  NacaOrdner->setWordWrap(true);
  NacaOrdner->setTextInteractionFlags(Qt::TextSelectableByMouse);
  NacaSpeichern = new QPushButton(QStringLiteral("Speichern"), this);
  NacaSpeichern->setObjectName(QStringLiteral("NacaSpeichern"));
  NacaSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
  NacaSchliessen->setObjectName(QStringLiteral("NacaSchliessen"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("NACA-Bezeichnung"), NacaCode);
  form->addRow(QStringLiteral("Punkte (Kosinusteilung)"), NacaPunkte);
  form->addRow(QString(), NacaHinterkante);
  form->addRow(QStringLiteral("Dateiname"), NacaDatei);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(NacaSpeichern);
  knoepfe->addWidget(NacaSchliessen);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(form);
  spalte->addWidget(NacaVorschau, 1);
  spalte->addWidget(NacaWerte);
  spalte->addWidget(NacaOrdner);
  spalte->addLayout(knoepfe);

  connect(NacaCode, &QLineEdit::textChanged, this, [this] { Aktualisieren(); });
  connect(NacaPunkte, &QSpinBox::valueChanged, this, [this] { Aktualisieren(); });
  connect(NacaHinterkante, &QCheckBox::toggled, this, [this] { Aktualisieren(); });
  connect(NacaSpeichern, &QPushButton::clicked, this, [this] { Speichern(); });
  connect(NacaSchliessen, &QPushButton::clicked, this, &QDialog::close);
  // The start values were set before the signals were connected, so this call makes the first
  // preview, the suggested file name and the state of the save button.
  Aktualisieren();
}

void NacaFenster::showEvent(QShowEvent* e) {
  // Asked at each showing, so a folder changed in the meantime appears here. It also replaces the
  // "Gespeichert" line left by an earlier save.
  NacaOrdner->setText(QStringLiteral("Profilverzeichnis: ") + QString::fromStdString(ordner_().string()));
  QDialog::showEvent(e);
}

void NacaFenster::Aktualisieren() {
  int punkte = NacaPunkte->value();
  // 100 becomes 101, while 101 stays.
  if (punkte % 2 == 0) ++punkte;  // typed even counts: the next odd one
  // Stays false until every step in the try block has succeeded, so an exception at any point
  // leaves saving disabled.
  gueltig_ = false;
  try {
    const NacaKennung k = NacaLesen(NacaCode->text().toStdString());
    profil_ = NacaProfil(k.bezeichnung, punkte, NacaHinterkante->isChecked());
    // Has to come before the Characteristic() calls that fill the text below.
    profil_.ComputeCharacteristics();
    std::vector<TCoord> mitte;
    for (int i = 0; i <= 100; ++i) {
      // 101 stations from 0 to 1 with cosine spacing, dense at both ends: i = 0 gives 0, i = 10
      // about 0.024, i = 50 gives 0.5 and i = 100 gives 1.
      const double x = 0.5 * (1 - std::cos(3.14159265358979 * i / 100));
      mitte.push_back({x, NacaMittellinie(k, x).y});
    }
    NacaVorschau->setPixmap(
        QPixmap::fromImage(grafik::ZeichneProfilvorschau(profil_, mitte, NacaVorschau->minimumSize())));
    NacaWerte->setText(QString::fromStdString(profil_.Name + ":  Dicke " +
                                              Prozent(profil_.Characteristic(Kennwert::d)) + " % bei " +
                                              Prozent(profil_.Characteristic(Kennwert::xd)) +
                                              " %,  Wölbung " + Prozent(profil_.Characteristic(Kennwert::f)) +
                                              " % bei " + Prozent(profil_.Characteristic(Kennwert::xf)) +
                                              " %,  " + std::to_string(profil_.Count()) + " Punkte"));
    const QString name = QString::fromStdString(NacaDateiname(k));
    // Replaces the name only if the field is empty or still holds the last suggestion. A name
    // typed by the user, such as "mein.dat", survives a change of the designation.
    if (NacaDatei->text().isEmpty() || NacaDatei->text() == vorgeschlagen_) NacaDatei->setText(name);
    // Remembered even when the field was left alone, so the next comparison is made with the
    // newest suggestion.
    vorgeschlagen_ = name;
    gueltig_ = true;
  } catch (const NacaFehler& f) {
    // An unreadable designation clears the picture and puts the reason in place of the values.
    // File name and suggestion stay as they were, ready for the next valid input.
    NacaVorschau->clear();
    NacaWerte->setText(QString::fromStdString(MeldungZeilen(f.what())));
  }
  NacaSpeichern->setEnabled(gueltig_);
}

// Returns the path written, or an empty path if the airfoil is not valid, the name or folder is
// refused, the user declines or writing fails. Nothing is written before all the checks have
// passed.
fs::path NacaFenster::Speichern() {
  // Needed although the button is disabled then, because the method can also be called directly.
  if (!gueltig_) return {};
  const auto name = Dateiname(NacaDatei->text());
  if (!name) {
    ui_.hinweis("Bitte einen Dateinamen ohne Ordner eingeben, z. B. naca2412.dat.");
    return {};
  }
  const fs::path ordner = ordner_();
  std::error_code ec;
  // With the error code overload a failing lookup counts as "no directory" instead of throwing.
  if (ordner.empty() || !fs::is_directory(ordner, ec)) {
    ui_.meldung(26);  // the airfoil directory of the settings does not exist
    return {};
  }
  const fs::path datei = ordner / *name;
  // The question comes up only for an existing file, and every answer other than yes keeps that
  // file.
  if (fs::exists(datei, ec) &&
      ui_.hinweis("Die Datei \"" + datei.string() + "\" gibt es schon.\rSoll sie überschrieben werden?",
                  MeldungsArt::Warnung, Knoepfe::JaNein) != KnopfJa)
    return {};
  try {
    profil_.SaveAsDat(datei);
  } catch (const DateiFehler& f) {
    ui_.hinweis(f.what());
    return {};
  }
  NacaOrdner->setText(QStringLiteral("Gespeichert: ") + QString::fromStdString(datei.string()));
  // Sent only after the file has been written, so a receiver can open it at once.
  emit profilGespeichert(QString::fromStdString(datei.string()));
  return datei;
}

}  // namespace skavio::app

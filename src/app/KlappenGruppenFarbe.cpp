/*
 * Shows the 100 flap group colours in a table that serves two purposes, chosen by z_.dialogModus.
 * In mode 1 a single click assigns the group to the flap and closes the dialog; in mode 2 a double
 * click changes the colour of a group. The colours live in z_.klappenGruppenFarben and the table
 * only paints them, so each change there needs FarbenZeigen(). The mode must be set before the
 * dialog is shown, because showEvent() picks the texts from it.
 */
#include "app/KlappenGruppenFarbe.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "graphics/Farben.h"
#include "wing/Bearbeitung.h"
#include "wing/Einstellungen.h"

namespace skavio::app {

Klappenfarbfenster::Klappenfarbfenster(Fluegelzustand& z, const IniDatei& einstellungen,
                                       std::function<void(bool)> neuberechnung, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      z_(z),
      neuberechnung_(std::move(neuberechnung)) {
  setObjectName("TForm5");
  setModal(false);

  gruppenTabelle = new QTableWidget(100, 2, this);
  gruppenTabelle->setObjectName("StringGrid1");
  gruppenTabelle->setHorizontalHeaderLabels({"Gruppen-Nr.", "Farbe"});
  gruppenTabelle->verticalHeader()->hide();
  gruppenTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gruppenTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int g = 0; g < 100; ++g) {
    auto* nr = new QTableWidgetItem(QString::number(g));
    gruppenTabelle->setItem(g, 0, nr);
    // The colour cells need an item even without text: FarbenZeigen() uses item(g, 1) unchecked.
    gruppenTabelle->setItem(g, 1, new QTableWidgetItem());
  }
  Hinweis = new QLabel("Um Farbe zu ändern: Doppelklick auf das Farbfeld", this);
  Hinweis->setObjectName("Label1");
  schliessenKnopf = new QPushButton("Schließen", this);
  schliessenKnopf->setObjectName("Button1");
  // Keeps Enter in the table from pressing this button.
  schliessenKnopf->setAutoDefault(false);

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(gruppenTabelle);
  spalte->addWidget(Hinweis);
  spalte->addWidget(schliessenKnopf);

  farbWahl = [this](std::uint32_t rgb) -> std::optional<std::uint32_t> {
    QColor c = QColorDialog::getColor(grafik::AlsFarbe(rgb), this);
    // QColorDialog returns an invalid colour when the user cancels.
    if (!c.isValid()) return std::nullopt;
    return grafik::AlsRgb(c);
  };

  connect(gruppenTabelle, &QTableWidget::cellClicked, this,
          [this](int zeile, int) { gruppenTabelleClick(zeile); });
  connect(gruppenTabelle, &QTableWidget::cellDoubleClicked, this,
          [this](int zeile, int) { gruppenTabelleDblClick(zeile); });
  connect(schliessenKnopf, &QPushButton::clicked, this, &Klappenfarbfenster::schliessenKnopfClick);

  // Fills z_ first, as the painting below reads from there.
  KlappenGruppenFarbenLesen(einstellungen, z_);
  FarbenZeigen();
  resize(260, 420);
}

void Klappenfarbfenster::FarbenZeigen() {
  for (int g = 0; g < 100; ++g)
    gruppenTabelle->item(g, 1)->setBackground(
        grafik::AlsFarbe(z_.klappenGruppenFarben[static_cast<size_t>(g)]));
}

void Klappenfarbfenster::showEvent(QShowEvent* e) {
  if (z_.dialogModus == 1) {
    setWindowTitle("Klappen-Gruppenfarbe wählen");
    Hinweis->hide();
    schliessenKnopf->setText("Abbruch");
  } else {
    setWindowTitle("Klappen-Gruppenfarbe zuordnen");
    Hinweis->show();
    schliessenKnopf->setText("Schließen");
  }
  FarbenZeigen();
  QDialog::showEvent(e);
}

void Klappenfarbfenster::gruppenTabelleClick(int zeile) {
  // Outside mode 1 the click is ignored, so the first click of a double click cannot close the
  // dialog in mode 2.
  if (z_.dialogModus != 1 || !z_.fluegelVorhanden || zeile < 0 || zeile > 99) return;
  Folge f = KlappenGruppeZuordnen(z_, zeile);
  // Closed before the recompute, which runs only if the assignment asks for it.
  close();
  if (f == Folge::Rechnen && neuberechnung_) neuberechnung_(true);
}

void Klappenfarbfenster::gruppenTabelleDblClick(int zeile) {
  if (z_.dialogModus != 2 || zeile < 0 || zeile > 99 || !farbWahl) return;
  // A reference into the state: the assignment below changes the stored colour directly.
  auto& farbe = z_.klappenGruppenFarben[static_cast<size_t>(zeile)];
  if (auto neu = farbWahl(farbe)) {
    // Keeps the 24 colour bits only: 0xFF336699 would be stored as 0x336699.
    farbe = *neu & 0xFFFFFFu;
    FarbenZeigen();
  }
}

void Klappenfarbfenster::schliessenKnopfClick() {
  close();
  // Runs in both modes, so "Abbruch" also triggers the refresh, though without the full recompute
  // that true requests.
  if (neuberechnung_) neuberechnung_(false);
}

}  // namespace skavio::app

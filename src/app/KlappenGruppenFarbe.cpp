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

  StringGrid1 = new QTableWidget(100, 2, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setHorizontalHeaderLabels({"Gruppen-Nr.", "Farbe"});
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int g = 0; g < 100; ++g) {
    auto* nr = new QTableWidgetItem(QString::number(g));
    StringGrid1->setItem(g, 0, nr);
    StringGrid1->setItem(g, 1, new QTableWidgetItem());
  }
  Hinweis = new QLabel("Um Farbe zu ändern: Doppelklick auf das Farbfeld", this);
  Hinweis->setObjectName("Label1");
  Button1 = new QPushButton("Schließen", this);
  Button1->setObjectName("Button1");
  Button1->setAutoDefault(false);

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(StringGrid1);
  spalte->addWidget(Hinweis);
  spalte->addWidget(Button1);

  farbWahl = [this](std::uint32_t rgb) -> std::optional<std::uint32_t> {
    QColor c = QColorDialog::getColor(grafik::AlsFarbe(rgb), this);
    if (!c.isValid()) return std::nullopt;
    return grafik::AlsRgb(c);
  };

  connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int zeile, int) { StringGrid1Click(zeile); });
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
          [this](int zeile, int) { StringGrid1DblClick(zeile); });
  connect(Button1, &QPushButton::clicked, this, &Klappenfarbfenster::Button1Click);

  KlappenGruppenFarbenLesen(einstellungen, z_);
  FarbenZeigen();
  resize(260, 420);
}

void Klappenfarbfenster::FarbenZeigen() {
  for (int g = 0; g < 100; ++g)
    StringGrid1->item(g, 1)->setBackground(grafik::AlsFarbe(z_.klappenGruppenFarben[static_cast<size_t>(g)]));
}

void Klappenfarbfenster::showEvent(QShowEvent* e) {
  if (z_.dialogModus == 1) {
    setWindowTitle("Klappen-Gruppenfarbe wählen");
    Hinweis->hide();
    Button1->setText("Abbruch");
  } else {
    setWindowTitle("Klappen-Gruppenfarbe zuordnen");
    Hinweis->show();
    Button1->setText("Schließen");
  }
  FarbenZeigen();
  QDialog::showEvent(e);
}

void Klappenfarbfenster::StringGrid1Click(int zeile) {
  if (z_.dialogModus != 1 || !z_.fluegelVorhanden || zeile < 0 || zeile > 99) return;
  Folge f = KlappenGruppeZuordnen(z_, zeile);
  close();
  if (f == Folge::Rechnen && neuberechnung_) neuberechnung_(true);
}

void Klappenfarbfenster::StringGrid1DblClick(int zeile) {
  if (z_.dialogModus != 2 || zeile < 0 || zeile > 99 || !farbWahl) return;
  auto& farbe = z_.klappenGruppenFarben[static_cast<size_t>(zeile)];
  if (auto neu = farbWahl(farbe)) {
    farbe = *neu & 0xFFFFFFu;
    FarbenZeigen();
  }
}

void Klappenfarbfenster::Button1Click() {
  close();
  if (neuberechnung_) neuberechnung_(false);
}

}  // namespace skavio::app

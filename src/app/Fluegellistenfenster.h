// The lists window: both wing tables as editable grids, each exportable as CSV.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>

#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

class QTableView;
class QToolButton;
class QSplitter;

namespace skavio::app {

// A table of text cells as a grid: row 0 is the fixed header, rows 1.. the data. Edits go straight
// into the table once `pruefen` (when set) has let the text pass for its cell (table row `zeile`).
class ZelltabellenModell : public QAbstractTableModel {
  Q_OBJECT
 public:
  using Pruefung = std::function<bool(int spalte, int zeile, std::string& text)>;  // may tidy the text
  explicit ZelltabellenModell(Zelltabelle& tabelle, QObject* parent = nullptr, Pruefung pruefen = {})
      : QAbstractTableModel(parent), t_(tabelle), pruefen_(std::move(pruefen)) {}

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
  bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The table was changed elsewhere.
  void neuLaden();

 private:
  Zelltabelle& t_;
  Pruefung pruefen_;
};

class Fluegellistenfenster : public QWidget {
  Q_OBJECT
 public:
  // beimSchliessen: what closing the window triggers (the main window's refresh).
  Fluegellistenfenster(Fluegelzustand& z, Interaktion& ui, std::function<void()> beimSchliessen,
                       QWidget* parent = nullptr);

  void TabellenNeuLaden();

  // What a confirmed cell triggers once the grid has closed its editor (the main window's
  // recompute), so that results never stay behind the tables.
  std::function<void()> nachEingabe;

  QTableView* fluegelTabelle = nullptr;
  QTableView* klappenTabelle = nullptr;
  QToolButton* fluegellisteSpeichernKnopf = nullptr;
  QToolButton* klappenlisteSpeichernKnopf = nullptr;
  QSplitter* listenTeiler = nullptr;

 public slots:
  void fluegellisteSpeichernKnopfClick();
  void klappenlisteSpeichernKnopfClick();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ListeAbspeichern(const Zelltabelle& tabelle, const char* endung);
  bool ZelleGueltig(bool klappenliste, int spalte, int zeile, std::string& text);

  Fluegelzustand& z_;
  Fensterdialoge ui_;
  std::function<void()> beimSchliessen_;
  ZelltabellenModell* modell1_ = nullptr;
  ZelltabellenModell* modell2_ = nullptr;
  bool eingabeGemeldet_ = false;
};

}  // namespace skavio::app

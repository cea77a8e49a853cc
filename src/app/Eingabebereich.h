// The input panel under the chart: bar position, station values, sweep, kink stations, span,
// number of stations, flaps, profile drag, design target, mass and altitude. It shows the wing
// state and runs the edits typed into it; what the window does afterwards it reports as a Folge.
#pragma once

#include <QHash>
#include <QSet>
#include <QWidget>

#include "basis/Interaktion.h"
#include "wing/Bearbeitung.h"
#include "wing/Bedienfreigaben.h"
#include "wing/Fluegelzustand.h"
#include "wing/Flugeingaben.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace skavio::app {

class Freischaltung;

class Eingabebereich : public QWidget {
  Q_OBJECT
 public:
  Eingabebereich(Fluegelzustand& z, Interaktion& ui, Freischaltung& freischaltung, QWidget* parent = nullptr);

  // Empties the fields and sets the lists to their first choices (program start).
  void leeren();
  // Lists and design target as the wing state has them (new wing, loaded wing).
  void zustandZeigen();
  // The fields at the marker bar, at the station and flap field the answer of the rules names.
  void felderZeigen(const Bedienfreigaben& f);
  // Design target fields from the wing state.
  void zielfelderSchreiben();
  // Chord fraction of the sweep reference (its list falls back to 0 outside 0..100).
  float pfeilBezug();

  // ---- controls, named as everywhere else in the program
  QLineEdit *Edit1 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
            *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr,
            *Edit13 = nullptr, *Edit14 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit22 = nullptr,
            *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr, *Edit35 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
            *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *Button5 = nullptr, *button6 = nullptr, *Button7 = nullptr, *Button9 = nullptr,
              *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr,
              *Button14 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
               *RadioButton6 = nullptr, *RadioButton7 = nullptr;

 signals:
  // An edit is done; the window refreshes as the Folge says.
  void bearbeitet(Folge folge);
  // A field was left without Enter: the window shows the model again.
  void verlassen();
  // A switch changed what other controls may do.
  void freigabenGeaendert();
  // "Klappen-Gruppenfarbe wählen"
  void klappenFarbeGewaehlt();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void spalteBalken(QVBoxLayout* s);
  void spalteStation(QVBoxLayout* s);
  void spalteKnick(QVBoxLayout* s);
  void spalteSpannweite(QVBoxLayout* s);
  void spalteKlappe(QVBoxLayout* s);
  void spalteAuslegung(QVBoxLayout* s);
  QWidget* beschriftung(const QString& text, QWidget* feld);

  void eingabenAnschliessen();
  void bearbeitungAnschliessen();
  void flugwertBestaetigt(Flugfeld feld, QLineEdit* e);
  void wirbelzahlBestaetigt();

  Fluegelzustand& z_;
  Interaktion& ui_;
  Freischaltung& freischaltung_;
  QSet<QObject*> wiederherstellen_;  // fields restored from the model when left without Enter
  QHash<QObject*, QRadioButton*> zielfelder_;
};

}  // namespace skavio::app

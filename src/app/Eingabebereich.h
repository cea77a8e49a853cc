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

  // ---- controls by their role; their object names keep the numbered form names
  QLineEdit *spannweiteFeld = nullptr, *caFeld = nullptr, *stabilitaetsmassFeld = nullptr,
            *schwerpunktFeld = nullptr, *balkenpositionFeld = nullptr, *tiefeFeld = nullptr,
            *klappenGruppeFeld = nullptr, *pfeilLinksFeld = nullptr, *xKoordinateFeld = nullptr,
            *geschwindigkeitFeld = nullptr, *verwindungFeld = nullptr, *pfeilRechtsFeld = nullptr,
            *flughoeheFeld = nullptr, *profilFeld = nullptr, *masseFeld = nullptr,
            *klappenNummerFeld = nullptr, *klappenTiefeLinksFeld = nullptr, *klappenTiefeRechtsFeld = nullptr,
            *klappenAusschlagFeld = nullptr, *anstellwinkelFeld = nullptr;
  QComboBox *spannBedingungAuswahl = nullptr, *loeschBedingungAuswahl = nullptr,
            *tiefenBezugAuswahl = nullptr, *ruecklageAuswahl = nullptr, *pfeilBezugAuswahl = nullptr,
            *wirbelzahlAuswahl = nullptr, *oberflaecheAuswahl = nullptr, *eingabemodusAuswahl = nullptr;
  QPushButton *balkenKnickLinksKnopf = nullptr, *balkenKnickRechtsKnopf = nullptr,
              *balkenMinusKnopf = nullptr, *balkenPlusKnopf = nullptr, *knickSetzenKnopf = nullptr,
              *knickLoeschenKnopf = nullptr, *klappenfeldLinksKnopf = nullptr, *profilKnopf = nullptr,
              *klappenfeldRechtsKnopf = nullptr, *klappenFarbeKnopf = nullptr, *klappeSetzenKnopf = nullptr,
              *klappeLoeschenKnopf = nullptr, *widerstandManuellKnopf = nullptr;
  QCheckBox *widerstandAutomatischHaken = nullptr, *blasenKorrekturHaken = nullptr,
            *flaecheErhaltenHaken = nullptr;
  QRadioButton *anstellwinkelWahl = nullptr, *caWahl = nullptr, *stabilitaetsmassWahl = nullptr,
               *schwerpunktWahl = nullptr, *geschwindigkeitWahl = nullptr;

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

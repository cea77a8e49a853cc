// The main window's editing handlers (marker bar, kink stations, span, station values, flaps),
// the small dialogs it opens and the settings file it keeps. Each handler reads its control, runs
// the editing operation and does what the operation asks for afterwards.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/Arbeitsordner.h"
#include "app/Hauptfenster.h"
#include "app/Information.h"
#include "app/KlappenGruppenFarbe.h"
#include "app/Verzeichnisfenster.h"
#include "app/Zirkdef.h"
#include "basis/Textdatei.h"
#include "wing/Bearbeitung.h"
#include "wing/Einstellungen.h"

namespace skavio::app {

namespace {

// Enter in the text of an editable list. The list would hand the key back to its text field, which
// reports it a second time; this filter takes the key and runs the handler once.
class EnterFilter : public QObject {
 public:
  // The list becomes the parent and deletes the filter with itself, so callers can drop the
  // pointer from new. The list must be editable: lineEdit() is null otherwise.
  EnterFilter(QComboBox* liste, std::function<void()> handler)
      : QObject(liste), handler_(std::move(handler)) {
    liste->lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int taste = static_cast<QKeyEvent*>(e)->key();
      // Key_Return is the main key, Key_Enter the one on the keypad; both confirm.
      if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        handler_();
        // True ends the event here, so the text field never sees the key; all other events take
        // the base class's way.
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> handler_;
};

std::string text(const QLineEdit* e) {
  return e->text().toStdString();
}
// For an editable list this is the text in its field, which need not be one of the entries.
std::string text(const QComboBox* c) {
  return c->currentText().toStdString();
}

}  // namespace

// The editing operations change z_ and return a Folge; this turns it into the least work needed:
// nothing, fields alone, a redraw with the old results, or a new analysis.
void TForm1::Ausfuehren(Folge folge) {
  switch (folge) {
    case Folge::Nichts:
      break;
    case Folge::Felder:
      FelderAktualisieren();
      break;
    case Folge::Balken:  // fields, and the bar drawn at its new place
    case Folge::Zeichnen:
      Neuberechnung(false);
      break;
    case Folge::Rechnen:
      Neuberechnung(true);
      break;
  }
}

// Needs the menu actions, SpeedButton[9] and Button11 to exist already, as they are connected
// here. The dialogs get this window as parent and are deleted with it.
void TForm1::dialogeAnlegen() {
  auto neuberechnung = [this](bool berechnen) { Neuberechnung(berechnen); };
  Programmorte orte = ProgrammorteBestimmen(z_.programmVerzeichnis);
  orte.einstellungsDatei = einstellungsDatei_.datei();
  orte.arbeitsVerzeichnis = Arbeitsordner(z_.programmVerzeichnis);
  Form6 = new TForm6(orte, this);
  Form4 = new TForm4(z_, *ui_, neuberechnung, this);
  Form5 = new TForm5(z_, einstellungsDatei_, neuberechnung, this);
  Form7 = new TForm7(z_, einstellungsDatei_, this);

  for (QObject* o :
       std::initializer_list<QObject*>{ZirkulationsVorgabedefinieren1, SpeedButton[9], Verzeichnisse1,
                                       KlappenGruppenfarbezuordnen1, Information1, Button11})
    freischalten(o);
  // Only these three are switched on directly; the circulation command, SpeedButton[9] and
  // Button11 are left to the enabling rules.
  for (QAction* a : {Verzeichnisse1, KlappenGruppenfarbezuordnen1, Information1}) frei(a, true);

  auto zirkulation = [this] {
    Form4->show();
    Form4->raise();
  };
  connect(ZirkulationsVorgabedefinieren1, &QAction::triggered, this, zirkulation);
  connect(SpeedButton[9], &QToolButton::clicked, this, zirkulation);
  connect(Verzeichnisse1, &QAction::triggered, this, [this] {
    Form7->show();
    Form7->raise();
  });
  connect(KlappenGruppenfarbezuordnen1, &QAction::triggered, this, [this] { KlappenFarbdialogZeigen(2); });
  connect(Button11, &QPushButton::clicked, this, [this] { KlappenFarbdialogZeigen(1); });
  // exec() returns when the dialog is closed, whereas the dialogs opened with show() leave the
  // handler at once.
  connect(Information1, &QAction::triggered, this, [this] { Form6->exec(); });
}

void TForm1::KlappenFarbdialogZeigen(int modus) {
  // Set before show(), so the dialog finds the mode in z_ when it appears: 2 from the menu, 1 from
  // Button11.
  z_.dialogModus = modus;
  // Follows the window sideways only: with the window at x = 200 the dialog goes to 210 and keeps
  // its own y.
  Form5->move(x() + 10, Form5->y());
  Form5->show();
  Form5->raise();
}

// Can run before dialogeAnlegen, hence the null checks on the dialogs. A file that fails to open
// is reported, and the reading below still goes ahead with what einstellungsDatei_ holds.
void TForm1::einstellungenOeffnen(const std::filesystem::path& datei) {
  try {
    einstellungsDatei_.oeffnen(datei);
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what());
  }
  BalkenAlsKreuzLesen(einstellungsDatei_, z_);
  // setChecked does not emit triggered, so a handler on that signal does not run while settings
  // are loaded.
  MakierungsbalkenalsKreuz1->setChecked(z_.balkenAlsKreuz);
  if (Form6) Form6->OrteZeigen({einstellungsDatei_.datei(), Arbeitsordner(z_.programmVerzeichnis), true});
  // The colours must be in z_ before Form5 is told to show them.
  KlappenGruppenFarbenLesen(einstellungsDatei_, z_);
  if (Form5) Form5->FarbenZeigen();
  if (Form7) {
    std::string fluegel, profil;
    VerzeichnisseLesen(einstellungsDatei_, fluegel, profil);
    Form7->DirectoryEdit1->setText(QString::fromStdString(fluegel));
    Form7->DirectoryEdit2->setText(QString::fromStdString(profil));
    z_.fluegelVerzeichnis = fluegel;
  }
}

void TForm1::EinstellungenSchreiben() {
  // Once Form7 exists its fields take precedence over the directories in z_, so what stands in the
  // dialog is what gets saved.
  const std::string fluegel = Form7 ? Form7->fluegelVerzeichnisText() : z_.fluegelVerzeichnis.string();
  const std::string profil = Form7 ? Form7->profilVerzeichnisText() : z_.profilVerzeichnis.string();
  // The namespace is needed: inside the class the plain name finds this method, which takes no
  // arguments.
  skavio::EinstellungenSchreiben(einstellungsDatei_, z_, fluegel, profil);
  try {
    // A failed write is reported and not passed on, so the caller carries on.
    einstellungsDatei_.speichern();
  } catch (const DateiFehler& f) {
    ui_->hinweis(f.what());
  }
}

// Call once, after the controls exist: connections add up, and a second call would run every
// operation twice per key or click.
void TForm1::bearbeitungAnschliessen() {
  // Enter in a field: the operation with the field's text
  auto enter = [this](QLineEdit* feld, Folge (*op)(Fluegelzustand&, Interaktion&, const std::string&)) {
    // feld and op are captured by value because they are parameters of enter and gone when it
    // returns. The text is read when Enter is pressed, not now.
    connect(feld, &QLineEdit::returnPressed, this,
            [this, feld, op] { Ausfuehren(op(z_, *ui_, text(feld))); });
  };
  // Takes operations with or without dialogs: the signature decides at compile time whether op
  // gets z_ alone or also *ui_, and the other call is not compiled for that op.
  auto knopf = [this](QPushButton* b, auto op) {
    connect(b, &QPushButton::clicked, this, [this, op] {
      if constexpr (std::is_invocable_v<decltype(op), Fluegelzustand&>)
        Ausfuehren(op(z_));
      else
        Ausfuehren(op(z_, *ui_));
    });
  };

  // marker bar
  enter(Edit6, BalkenSetzen);
  knopf(Button1, BalkenKnickLinks);
  knopf(Button2, BalkenKnickRechts);
  knopf(Button3, BalkenMinus);
  knopf(Button4, BalkenPlus);

  // kink stations and span
  knopf(Button5, KnickstelleSetzen);
  knopf(button6, KnickstelleLoeschen);
  enter(Edit1, SpannweiteAendern);

  // values of the station
  enter(Edit10, XSetzen);
  // Not done with enter, since the chord needs its reference from ComboBox3 as well. Whatever
  // bezug holds after TiefeSetzen is put back into the list before the follow-up work runs.
  connect(Edit7, &QLineEdit::returnPressed, this, [this] {
    std::string bezug = text(ComboBox3);
    Folge f = TiefeSetzen(z_, *ui_, text(Edit7), bezug);
    ComboBox3->setCurrentText(QString::fromStdString(bezug));
    Ausfuehren(f);
  });
  new EnterFilter(ComboBox3, [this] { Ausfuehren(TiefenBezugSetzen(z_, *ui_, text(ComboBox3))); });
  enter(Edit13, VerwindungSetzen);
  new EnterFilter(ComboBox4, [this] { Ausfuehren(RuecklageSetzen(z_, *ui_, text(ComboBox4))); });
  // activated comes from a choice by the user, not from setting the text in code, so refilling the
  // list cannot start an edit. Typed text comes through the filter above.
  connect(ComboBox4, &QComboBox::activated, this,
          [this](int i) { Ausfuehren(RuecklageSetzen(z_, *ui_, ComboBox4->itemText(i).toStdString())); });
  new EnterFilter(ComboBox5, [this] { Ausfuehren(PfeilBezugSetzen(z_, *ui_, text(ComboBox5))); });
  // Choosing an entry leaves the wing alone and just rewrites the fields; Enter in the list runs
  // PfeilBezugSetzen.
  connect(ComboBox5, &QComboBox::activated, this, [this](int) { FelderAktualisieren(); });
  // The sweep is entered against the reference standing in ComboBox5 at the moment of Enter; Edit9
  // does the same for the left side.
  connect(Edit14, &QLineEdit::returnPressed, this,
          [this] { Ausfuehren(PfeilRechtsSetzen(z_, *ui_, text(Edit14), text(ComboBox5))); });
  connect(Edit9, &QLineEdit::returnPressed, this,
          [this] { Ausfuehren(PfeilLinksSetzen(z_, *ui_, text(Edit9), text(ComboBox5))); });
  // The text of Edit18 is not passed on: Enter there is merely the trigger, and ProfilSpiegeln
  // works from z_.
  connect(Edit18, &QLineEdit::returnPressed, this, [this] { Ausfuehren(ProfilSpiegeln(z_, *ui_)); });

  // flaps
  knopf(Button7, KlappenfeldLinks);
  knopf(Button10, KlappenfeldRechts);
  knopf(Button12, KlappeSetzen);
  knopf(Button13, KlappeLoeschen);
  // As with the other enter fields, typed text reaches the wing through these connections only
  // when confirmed with Enter.
  enter(Edit28, KlappenTiefeLinksSetzen);
  enter(Edit29, KlappenTiefeRechtsSetzen);
  enter(Edit8, KlappenGruppeSetzen);
  enter(Edit30, KlappenAusschlagSetzen);
}

}  // namespace skavio::app

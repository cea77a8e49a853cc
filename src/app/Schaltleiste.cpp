/*
 * Builds the strip from a table: for each row the constructor makes a button, gives it a picture
 * or a caption and stores it in SpeedButton under its toggle number. A user's press leaves as
 * umgeschaltet, and zeigen brings the display state back into the buttons. A hidden group is built
 * after the table, and its buttons go into the same array. Buttons start disabled, and nothing
 * here enables them.
 */
#include "app/Schaltleiste.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "app/Fliesslayout.h"
#include "app/Symbole.h"

namespace skavio::app {

namespace {

struct Knopfbeschreibung {
  Schalter schalter;
  const char* beschriftung;  // caption, empty for a picture
  const char* hinweis;
  bool umschalter;    // two-state button
  bool trennerDavor;  // a separator line before the button
};

using S = Schalter;
// Row order is the order in the strip; the slot in SpeedButton comes from Nummer(), so rows can
// move freely. A toggle may appear only once, as a second row would overwrite the slot of the
// first.
const Knopfbeschreibung Schaltknoepfe[] = {
    {S::Grundriss, "", "Flügel darstellen", true, false},
    {S::XC, "XC", "Geometrischen Neutralpunkt einzeichnen", true, true},
    {S::XE, "XE", "Elliptischen Neutralpunkt einzeichnen", true, false},
    {S::XN, "XN", "Aerodynamischen Neutralpunkt einzeichnen", true, false},
    {S::XD, "XD", "Druckpunkt einzeichnen", true, false},
    {S::Drehrichtungen, "", "Anzeige der Drehrichtungen", true, false},
    {S::Stuetzstellen, "", "Wirbel (Berechnungsstützstellen) einblenden", true, true},
    {S::OertlicheDruckpunkte, "xd", "Örtliche Druckpunkte einzeichnen", true, false},
    {S::ReVerteilung, "", "RE-Zahl-Verteilung darstellen", true, true},
    {S::Gamma, "", "Zirkulations-Verteilung Gamma darstellen", true, false},
    {S::GammaVorgabe, "", "Zirkulationsvorgabe darstellen", true, false},
    {S::ZirkulationsVorgabe, "", "Zirkulationsvorgabe definieren", false, false},
    {S::CaVerteilung, "", "ca-Verteilung darstellen", true, false},
    {S::Nickmoment, "", "Nickmomentverteilung Mü darstellen", true, false},
    {S::InduzierterWinkel, "", "Verteilung der Induzierten Anstellwinkel ai in Grad", true, false},
    {S::InduzierterWiderstand, "", "Verteilung der Induzierten Widerstände darstellen", true, false},
    {S::Profilwiderstand, "", "Verteilung der Profilwiderstände darstellen", true, false},
    {S::Gesamtwiderstand, "", "Verteilung des Gesamtwiderstandes darstellen", true, false},
    {S::ReAchse, "Re", "Re-Zahl-Achse einblenden", true, true},
    {S::GammaAchse, "Gamma", "Gamma-Achse einblenden", true, false},
    {S::CaAchse, "ca", "ca-Achse einblenden", true, false},
    {S::MueAchse, "mü", "Achse für des Nickmoment mü einblenden", true, false},
    {S::AiAchse, "ai", "ai-Achse eiblenden", true, false},
    {S::CwAchse, "cw", "cw-Achse einblenden", true, false},
    {S::Profilschnitt, "", "Profilschnitt", false, true},
    {S::Ansicht3D, "3D", "3D-Ansicht des Flügels", false, false},
};

// A button with a picture and no caption keeps only a narrow margin around the picture, so that
// the strip fits into one row on a window 1024 pixels wide.
class Symbolknopf : public QToolButton {
 public:
  // Caps the width of picture buttons at the icon plus 4, here 30 + 4 = 34 pixels; captioned
  // buttons keep Qt's own hint.
  QSize sizeHint() const override {
    QSize s = QToolButton::sizeHint();
    if (toolButtonStyle() == Qt::ToolButtonIconOnly && !icon().isNull())
      s.setWidth(std::min(s.width(), iconSize().width() + 4));
    return s;
  }
  // Same as the hint, so a layout that honours minimum sizes cannot squeeze the button below it.
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QToolButton* neuerKnopf(int nr) {
  auto* b = new Symbolknopf;
  b->setObjectName(QStringLiteral("SpeedButton%1").arg(nr));
  b->setEnabled(false);
  return b;
}

}  // namespace

Schaltleiste::Schaltleiste(QWidget* parent) : QWidget(parent) {
  setObjectName("Schaltleiste");
  setProperty("hilfeThema", QStringLiteral("grafik_schaltbuttons.html"));
  // One row where the window is wide enough, two on narrow windows: no caption is ever cut.
  auto* reihe = new Fliesslayout(this, 1);

  for (const auto& k : Schaltknoepfe) {
    if (k.trennerDavor) {
      auto* linie = new QFrame;
      linie->setFrameShape(QFrame::VLine);
      linie->setFrameShadow(QFrame::Sunken);
      linie->setFixedSize(9, SymbolHoehe + 4);  // the line in the middle, room on both sides
      reihe->addWidget(linie);
    }
    const int nr = Nummer(k.schalter);
    QToolButton* b = neuerKnopf(nr);
    b->setToolTip(QString::fromUtf8(k.hinweis));
    b->setCheckable(k.umschalter);
    b->setAutoRaise(true);
    b->setFixedHeight(SymbolHoehe + 8);
    QIcon bild = SchaltSymbol(nr);
    // The picture wins over the caption: a number unknown to SchaltSymbol gives a null icon and
    // falls back to bold text. A row with an empty caption therefore depends on SchaltSymbol
    // having a picture for it.
    if (bild.isNull()) {
      b->setText(QString::fromUtf8(k.beschriftung));
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
      QFont f = b->font();
      f.setBold(true);
      b->setFont(f);
    } else {
      b->setIcon(bild);
      b->setIconSize(QSize(SymbolBreite, SymbolHoehe));
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    if (k.schalter == S::Profilschnitt)
      b->setProperty("hilfeThema", QStringLiteral("ansichten_profilschnitt.html"));
    SpeedButton[static_cast<size_t>(nr)] = b;
    reihe->addWidget(b);
    // The three plain buttons (circulation preset, section, 3D) get no connection here, so
    // umgeschaltet does not report them. clicked fires on a press but not on setChecked, which
    // keeps zeigen from echoing.
    if (k.umschalter)
      connect(b, &QToolButton::clicked, this, [this, s = k.schalter](bool an) { emit umgeschaltet(s, an); });
  }
  versteckteGruppeAnlegen();
}

// The group is a child of the strip but not part of its flow layout. Its buttons are still found
// by number through knopf() and zeigen.
void Schaltleiste::versteckteGruppeAnlegen() {
  vFormGruppe = new QGroupBox(QStringLiteral("V-Form in Grad"), this);
  vFormGruppe->setObjectName("GroupBox17");
  auto* v = new QHBoxLayout(vFormGruppe);
  vFormFeld = new QLineEdit;
  vFormFeld->setObjectName("Edit12");
  vFormFeld->setFixedWidth(72);
  vFormBezugAuswahl = new QComboBox;
  vFormBezugAuswahl->setObjectName("ComboBox7");
  vFormBezugAuswahl->addItems({"0", "25", "50", "75", "100"});
  vFormBezugAuswahl->setEditable(true);
  vFormBezugAuswahl->setInsertPolicy(QComboBox::NoInsert);
  vFormBezugAuswahl->setFixedWidth(60);
  v->addWidget(vFormFeld);
  v->addWidget(vFormBezugAuswahl);
  const std::pair<int, const char*> versteckt[] = {{Nummer(S::Blasenwarnung), "Bl-W"},
                                                   {Nummer(S::Feinrechnung), "Feinrechnung"},
                                                   {22, ""},
                                                   {23, ""},
                                                   {26, ""}};
  for (auto [nr, text] : versteckt) {
    QToolButton* b = neuerKnopf(nr);
    b->setText(QString::fromUtf8(text));
    v->addWidget(b);
    SpeedButton[static_cast<size_t>(nr)] = b;
  }
  // knopf() works only now that the loop has filled the slot. Of the five buttons just this one is
  // made checkable, so zeigen passes over the others.
  QToolButton* blasen = knopf(S::Blasenwarnung);
  blasen->setCheckable(true);
  blasen->setToolTip(QStringLiteral("Blasenwarnung und Totalablösung darstellen"));
  connect(blasen, &QToolButton::clicked, this, [this](bool an) { emit umgeschaltet(S::Blasenwarnung, an); });
  // Explicit, since a child that was not hidden would appear together with the strip.
  vFormGruppe->hide();
}

void Schaltleiste::zeigen(const Anzeige& an) {
  // Number 0 is left out; slots without a button and plain buttons are skipped, as only checkable
  // ones carry a state.
  for (int nr = 1; nr < SchalterAnzahl; ++nr) {
    QToolButton* b = SpeedButton[static_cast<size_t>(nr)];
    if (!b || !b->isCheckable()) continue;
    // setChecked emits toggled on a change; the blocker keeps the update silent.
    QSignalBlocker blocker(b);
    b->setChecked(an[nr]);
  }
}

}  // namespace skavio::app

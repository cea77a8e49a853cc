/*
 * Puts messages, file choices and progress reports on screen with Qt. In QtInteraktion both
 * message functions end in zeige, which turns the pressed button into a Knopf value, and the file
 * functions turn a cancelled dialog into nullopt. Fensterdialoge wraps another Interaktion for one
 * window: if that one shows Qt dialogs, it creates a QtInteraktion with the window as parent,
 * while progress still goes to the wrapped object.
 */
#include "app/QtInteraktion.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

namespace skavio::app {

namespace {

// Blocks until the box is answered. The three-button question shares its results with yes and no:
// Discard returns KnopfJa and Cancel returns KnopfNein, so a caller must read KnopfJa there as
// "discard".
int zeige(QWidget* eltern, const QString& titel, QMessageBox::Icon symbol, const std::string& text,
          Knoepfe knoepfe) {
  QMessageBox::StandardButtons knoepfeQt = QMessageBox::Ok;
  if (knoepfe == Knoepfe::JaNein) knoepfeQt = QMessageBox::Yes | QMessageBox::No;
  if (knoepfe == Knoepfe::SpeichernVerwerfenAbbrechen)
    knoepfeQt = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  QMessageBox box(symbol, titel, QString::fromStdString(MeldungZeilen(text)), knoepfeQt, eltern);
  // button() returns null for a button that is not in the box, so only those present get their
  // label.
  if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ja"));
  if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Nein"));
  if (auto* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
  if (auto* b = box.button(QMessageBox::Save)) b->setText(QStringLiteral("&Speichern"));
  if (auto* b = box.button(QMessageBox::Discard)) b->setText(QStringLiteral("&Verwerfen"));
  if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Abbrechen"));
  // Enter picks saving here, so a hasty key press does not discard anything.
  if (knoepfe == Knoepfe::SpeichernVerwerfenAbbrechen) box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Discard:
      return KnopfJa;
    case QMessageBox::No:
    case QMessageBox::Cancel:
      return KnopfNein;
    case QMessageBox::Save:
      return KnopfSpeichern;
    default:
      // closed by Escape or the title bar: a question is not answered yes
      return knoepfe == Knoepfe::Ok ? KnopfOk : KnopfNein;
  }
}

QString pfadText(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

}  // namespace

// Turns "name|pattern" pairs into Qt's filter syntax: "Flügel|*.flg;*.dat|Alle|*.*" becomes
// "Flügel (*.flg *.dat);;Alle (*.*)". Text without a bar is passed on unchanged.
QString DialogFilter(const std::string& filter) {
  const QString f = QString::fromStdString(filter);
  if (!f.contains('|')) return f;
  const QStringList teile = f.split('|');
  QStringList filter_;
  // The bound i + 1 drops a last name that has no pattern: "A|*.a|B" has three parts, and B is
  // left out.
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    QString muster = teile[i + 1];
    muster.replace(';', ' ');
    // A name equal to its pattern is not written twice: "*.dat|*.dat" gives just "*.dat".
    filter_ << (teile[i] == teile[i + 1] ? muster : teile[i] + " (" + muster + ")");
  }
  return filter_.join(";;");
}

// Either pointer may be null; the progress functions test each before using it.
void QtInteraktion::setzeFortschrittsanzeige(QLabel* text, QProgressBar* balken) {
  text_ = text;
  balken_ = balken;
}

int QtInteraktion::meldung(int n) {
  const MeldungEintrag* m = MeldungText(n);
  // A number without an entry shows no box and counts as confirmed.
  if (!m) return KnopfOk;
  const bool warnung = m->art == MeldungsArt::Warnung;
  return zeige(eltern_, warnung ? QStringLiteral("Warnung") : QStringLiteral("Information"),
               warnung ? QMessageBox::Warning : QMessageBox::Information, m->text, m->knoepfe);
}

int QtInteraktion::hinweis(const std::string& text, MeldungsArt art, Knoepfe knoepfe) {
  // A message of its own: a plain box under the program's name, a warning with its symbol.
  if (art == MeldungsArt::Warnung)
    return zeige(eltern_, QStringLiteral("Warnung"), QMessageBox::Warning, text, knoepfe);
  return zeige(eltern_, QApplication::applicationName(), QMessageBox::NoIcon, text, knoepfe);
}

std::optional<std::filesystem::path> QtInteraktion::dateiOeffnen(const std::string& titel,
                                                                 const std::string& filter,
                                                                 const std::filesystem::path& start) {
  QString datei = QFileDialog::getOpenFileName(eltern_, QString::fromStdString(titel), pfadText(start),
                                               DialogFilter(filter));
  if (datei.isEmpty()) return std::nullopt;
  return std::filesystem::path(datei.toStdString());
}

std::optional<std::filesystem::path> QtInteraktion::dateiSpeichern(const std::string& titel,
                                                                   const std::string& filter,
                                                                   const std::filesystem::path& vorschlag) {
  // QFileDialog asks before an existing file is overwritten.
  QString datei = QFileDialog::getSaveFileName(eltern_, QString::fromStdString(titel), pfadText(vorschlag),
                                               DialogFilter(filter));
  if (datei.isEmpty()) return std::nullopt;
  return std::filesystem::path(datei.toStdString());
}

// Painting on every report would slow down the calculation, so reports with unchanged text within
// 8 ms of the last full paint only store the bar's value. With reports at 0, 3 and 9 ms, the first
// and third paint. A new text is painted at once.
void QtInteraktion::fortschritt(const std::string& text, int position, int maximum) {
  constexpr qint64 MalAbstandMs = 8;
  if (gemalt_.isValid() && text == gemalterText_ && gemalt_.elapsed() < MalAbstandMs) {
    if (balken_) {
      balken_->setMaximum(maximum);
      balken_->setValue(position);  // painted with the next event loop or the next report
    }
    return;
  }
  gemalt_.start();
  gemalterText_ = text;
  if (text_) {
    text_->setText(QString::fromStdString(text));
    text_->adjustSize();
    // Centred in the parent: 800 wide with a label of 200 gives x = 300. adjustSize must run
    // first, as it sets the width used here.
    if (QWidget* p = text_->parentWidget()) text_->move(p->width() / 2 - text_->width() / 2, text_->y());
    text_->raise();
    text_->show();
    // repaint() draws immediately, so the text appears even while a calculation keeps the event
    // loop from running.
    text_->repaint();
  }
  if (balken_) {
    if (text_) {
      // The bar takes its width and place from the label, which must therefore be positioned
      // first: a label at y 100 with height 20 puts the bar at 124.
      balken_->setFixedWidth(text_->width());
      balken_->move(text_->x(), text_->y() + text_->height() + 4);
    }
    balken_->setMaximum(maximum);
    balken_->setValue(position);
    balken_->raise();
    balken_->show();
    balken_->repaint();
  }
}

// ------------------------------------------------------------------------------------------------
namespace {

// A wrapper may itself wrap another, so a Fensterdialoge is asked in turn. For other
// implementations the answer is false, and the constructor below then creates no Qt dialogs of its
// own.
bool QtDialoge(Interaktion& i) {
  if (dynamic_cast<QtInteraktion*>(&i)) return true;
  auto* f = dynamic_cast<Fensterdialoge*>(&i);
  return f && f->zeigtQtDialoge();
}

}  // namespace

Fensterdialoge::Fensterdialoge(Interaktion& basis, QWidget* fenster) : basis_(basis) {
  if (QtDialoge(basis)) eigene_ = std::make_unique<QtInteraktion>(fenster);
}

Fensterdialoge::~Fensterdialoge() = default;

int Fensterdialoge::meldung(int n) {
  return dialoge().meldung(n);
}

int Fensterdialoge::hinweis(const std::string& text, MeldungsArt art, Knoepfe knoepfe) {
  return dialoge().hinweis(text, art, knoepfe);
}

std::optional<std::filesystem::path> Fensterdialoge::dateiOeffnen(const std::string& titel,
                                                                  const std::string& filter,
                                                                  const std::filesystem::path& start) {
  return dialoge().dateiOeffnen(titel, filter, start);
}

std::optional<std::filesystem::path> Fensterdialoge::dateiSpeichern(const std::string& titel,
                                                                    const std::string& filter,
                                                                    const std::filesystem::path& vorschlag) {
  return dialoge().dateiSpeichern(titel, filter, vorschlag);
}

// Sent to the wrapped object, because eigene_ is given no label or bar when it is created.
void Fensterdialoge::fortschritt(const std::string& text, int position, int maximum) {
  basis_.fortschritt(text, position, maximum);
}

void Fensterdialoge::fortschrittEnde() {
  basis_.fortschrittEnde();
}

void QtInteraktion::fortschrittEnde() {
  // Makes the next report paint in full. Otherwise one with the same text arriving within 8 ms
  // would take the short path and leave the label and bar hidden.
  gemalt_.invalidate();
  if (text_) text_->hide();
  if (balken_) balken_->hide();
}

}  // namespace skavio::app

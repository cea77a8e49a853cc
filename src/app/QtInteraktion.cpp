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

int zeige(QWidget* eltern, const QString& titel, QMessageBox::Icon symbol, const std::string& text,
          Knoepfe knoepfe) {
  QMessageBox box(symbol, titel, QString::fromStdString(MeldungZeilen(text)),
                  knoepfe == Knoepfe::JaNein ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                  eltern);
  if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ja"));
  if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Nein"));
  if (auto* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
  switch (box.exec()) {
    case QMessageBox::Yes:
      return KnopfJa;
    case QMessageBox::No:
      return KnopfNein;
    default:
      return KnopfOk;
  }
}

QString pfadText(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

}  // namespace

QString DialogFilter(const std::string& filter) {
  const QString f = QString::fromStdString(filter);
  if (!f.contains('|')) return f;
  const QStringList teile = f.split('|');
  QStringList filter_;
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    QString muster = teile[i + 1];
    muster.replace(';', ' ');
    filter_ << (teile[i] == teile[i + 1] ? muster : teile[i] + " (" + muster + ")");
  }
  return filter_.join(";;");
}

void QtInteraktion::setzeFortschrittsanzeige(QLabel* text, QProgressBar* balken) {
  text_ = text;
  balken_ = balken;
}

int QtInteraktion::meldung(int n) {
  const MeldungEintrag* m = MeldungText(n);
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
    if (QWidget* p = text_->parentWidget()) text_->move(p->width() / 2 - text_->width() / 2, text_->y());
    text_->raise();
    text_->show();
    text_->repaint();
  }
  if (balken_) {
    if (text_) {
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

void QtInteraktion::fortschrittEnde() {
  gemalt_.invalidate();
  if (text_) text_->hide();
  if (balken_) balken_->hide();
}

}  // namespace skavio::app

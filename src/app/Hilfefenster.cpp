/*
 * Shows local html pages in a text browser below a row of buttons for back, forward and contents.
 * SeiteZeigen() is the way in: it remembers the folder of the page, loads the page and brings the
 * window to the front. From then on the browser's own signals keep the buttons and the caption in
 * step with the page shown.
 */
#include "app/Hilfefenster.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace skavio::app {

// Qt::Window makes this a window of its own although it has a parent; the parent still deletes it.
Hilfefenster::Hilfefenster(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Hilfefenster"));
  setWindowTitle(QStringLiteral("Skavio – Hilfe"));
  resize(640, 520);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HilfeBrowser"));
  browser_->setOpenExternalLinks(true);  // http(s) links: the desktop's browser, if any
  auto knopf = [this](const char* name, const QString& text) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
  };
  zurueck_ = knopf("HilfeZurueck", QStringLiteral("◀ Zurück"));
  vor_ = knopf("HilfeVor", QStringLiteral("Vor ▶"));
  inhalt_ = knopf("HilfeInhalt", QStringLiteral("Inhalt"));
  // There is no history yet; the browser's backwardAvailable and forwardAvailable signals switch
  // the two buttons from here on.
  zurueck_->setEnabled(false);
  vor_->setEnabled(false);

  auto* leiste = new QHBoxLayout;
  leiste->addWidget(zurueck_);
  leiste->addWidget(vor_);
  leiste->addWidget(inhalt_);
  leiste->addStretch(1);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(leiste);
  spalte->addWidget(browser_, 1);

  connect(zurueck_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(vor_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QToolButton::setEnabled);
  connect(inhalt_, &QToolButton::clicked, this, [this] {
    // ordner_ stays empty until the first SeiteZeigen(), and until then the button does nothing.
    if (!ordner_.empty())
      browser_->setSource(QUrl::fromLocalFile(QString::fromStdString((ordner_ / "index.html").string())));
  });
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl&) {
    const QString titel = browser_->documentTitle();
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Skavio – Hilfe")
                                   : QStringLiteral("Skavio – Hilfe: ") + titel);
  });
}

void Hilfefenster::SeiteZeigen(const std::filesystem::path& seite) {
  // Following links does not change this folder. After "/h/a.html" the contents button opens
  // "/h/index.html", wherever the reader has gone since.
  ordner_ = seite.parent_path();
  browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(seite.string())));
  show();
  raise();
  activateWindow();
}

}  // namespace skavio::app

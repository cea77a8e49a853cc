// The program's own help window: shows an html page of HTML_Hilfe when the desktop cannot open it
// (no browser, no xdg-open). Links between the pages work; links to the web go to the desktop.
#pragma once

#include <QWidget>
#include <filesystem>

class QTextBrowser;
class QToolButton;

namespace skavio::app {

class Hilfefenster : public QWidget {
  Q_OBJECT
 public:
  explicit Hilfefenster(QWidget* parent = nullptr);

  // Shows the page (a file of the help folder) and brings the window to the front.
  void SeiteZeigen(const std::filesystem::path& seite);
  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  QToolButton* zurueck_;
  QToolButton* vor_;
  QToolButton* inhalt_;
  std::filesystem::path ordner_;
};

}  // namespace skavio::app

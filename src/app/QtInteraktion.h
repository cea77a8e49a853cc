// The interaction interface answered by Qt: message boxes, file dialogs and the progress display
// of the main window (Label10 and ProgressBar1).
#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include "basis/Interaktion.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace skavio::app {

class QtInteraktion : public Interaktion {
 public:
  explicit QtInteraktion(QWidget* eltern = nullptr) : eltern_(eltern) {}

  void setzeEltern(QWidget* eltern) { eltern_ = eltern; }
  void setzeFortschrittsanzeige(QLabel* text, QProgressBar* balken);

  int meldung(int n) override;
  int hinweis(const std::string& text, MeldungsArt art = MeldungsArt::Information,
              Knoepfe knoepfe = Knoepfe::Ok) override;
  std::optional<std::filesystem::path> dateiOeffnen(const std::string& titel, const std::string& filter,
                                                    const std::filesystem::path& start) override;
  std::optional<std::filesystem::path> dateiSpeichern(const std::string& titel, const std::string& filter,
                                                      const std::filesystem::path& vorschlag) override;
  void fortschritt(const std::string& text, int position, int maximum) override;
  void fortschrittEnde() override;

 private:
  QPointer<QWidget> eltern_;
  QPointer<QLabel> text_;
  QPointer<QProgressBar> balken_;
  // The label and bar are painted at once, but at most every few milliseconds for the same text:
  // a calculation reports every sweep, and painting each would cost more than the sweep.
  QElapsedTimer gemalt_;
  std::string gemalterText_;
};

// "Beschreibung|*.a|Andere|*.b" (or a plain pattern) as a Qt file-dialog filter.
QString DialogFilter(const std::string& filter);

}  // namespace skavio::app

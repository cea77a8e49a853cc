// The interaction interface answered by Qt: message boxes, file dialogs and the progress display
// of the main window (berechnungText and fortschrittBalken).
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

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

// The dialogs of one window: when the program shows Qt dialogs, every message and file dialog is a
// child of that window (shown over it, modal to it); otherwise (a script) the given interface
// answers. Progress goes to the given interface, which owns the progress display.
class Fensterdialoge : public Interaktion {
 public:
  Fensterdialoge(Interaktion& basis, QWidget* fenster);
  ~Fensterdialoge() override;

  int meldung(int n) override;
  int hinweis(const std::string& text, MeldungsArt art = MeldungsArt::Information,
              Knoepfe knoepfe = Knoepfe::Ok) override;
  std::optional<std::filesystem::path> dateiOeffnen(const std::string& titel, const std::string& filter,
                                                    const std::filesystem::path& start) override;
  std::optional<std::filesystem::path> dateiSpeichern(const std::string& titel, const std::string& filter,
                                                      const std::filesystem::path& vorschlag) override;
  void fortschritt(const std::string& text, int position, int maximum) override;
  void fortschrittEnde() override;

  // Whether messages appear as Qt dialogs (and not through a script).
  bool zeigtQtDialoge() const { return eigene_ != nullptr; }

 private:
  Interaktion& dialoge() { return eigene_ ? static_cast<Interaktion&>(*eigene_) : basis_; }

  Interaktion& basis_;
  std::unique_ptr<QtInteraktion> eigene_;
};

// "Beschreibung|*.a|Andere|*.b" (or a plain pattern) as a Qt file-dialog filter.
QString DialogFilter(const std::string& filter);

}  // namespace skavio::app

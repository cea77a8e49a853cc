// What an operation needs from whoever runs it: message boxes, file choice, progress.
// The GUI answers with dialogs; tests and the command line with a script.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "basis/Meldungen.h"

namespace skavio {

class Interaktion {
 public:
  virtual ~Interaktion() = default;

  // Shows message n of the table and returns the button pressed (KnopfOk, KnopfJa, KnopfNein).
  // A number outside 1..48 shows nothing and returns KnopfOk.
  virtual int meldung(int n) = 0;

  // A message of its own ("Kovergenzproblem!", "Help not found !!"); "\r" breaks the line.
  virtual int hinweis(const std::string& text, MeldungsArt art = MeldungsArt::Information,
                      Knoepfe knoepfe = Knoepfe::Ok) = 0;

  // File choice; an empty optional when the user cancels.
  virtual std::optional<std::filesystem::path> dateiOeffnen(const std::string& titel,
                                                            const std::string& filter,
                                                            const std::filesystem::path& start) = 0;
  virtual std::optional<std::filesystem::path> dateiSpeichern(const std::string& titel,
                                                              const std::string& filter,
                                                              const std::filesystem::path& vorschlag) = 0;

  // Progress of a long calculation: text shown beside the bar, position of max.
  virtual void fortschritt(const std::string& text, int position, int maximum) = 0;
  virtual void fortschrittEnde() = 0;
};

// Shows nothing, answers OK, keeps nothing: for calculations run inside another one (their failures
// are counted by the caller) and for the benchmarks.
class StilleInteraktion : public Interaktion {
 public:
  int meldung(int) override { return KnopfOk; }
  int hinweis(const std::string&, MeldungsArt, Knoepfe) override { return KnopfOk; }
  std::optional<std::filesystem::path> dateiOeffnen(const std::string&, const std::string&,
                                                    const std::filesystem::path&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> dateiSpeichern(const std::string&, const std::string&,
                                                      const std::filesystem::path&) override {
    return std::nullopt;
  }
  void fortschritt(const std::string&, int, int) override {}
  void fortschrittEnde() override {}
};

// Answers from a script and remembers everything that was shown. Used by tests and the CLI.
class SkriptInteraktion : public Interaktion {
 public:
  struct Eintrag {
    int nummer = 0;    // message number, 0 for a free text
    std::string text;  // text as shown
  };

  std::vector<Eintrag> gezeigt;                               // every message, in order
  std::vector<int> antworten;                                 // buttons to press, front first
  int standardAntwort = KnopfJa;                              // when the script has run out
  std::vector<std::optional<std::filesystem::path>> dateien;  // answers to file dialogs
  std::vector<std::string> fortschrittsTexte;
  int letzteFortschrittsPosition = -1;
  bool aufStderr = false;  // CLI: also print messages to stderr

  int meldung(int n) override;
  int hinweis(const std::string& text, MeldungsArt art, Knoepfe knoepfe) override;
  std::optional<std::filesystem::path> dateiOeffnen(const std::string&, const std::string&,
                                                    const std::filesystem::path&) override;
  std::optional<std::filesystem::path> dateiSpeichern(const std::string&, const std::string&,
                                                      const std::filesystem::path&) override;
  void fortschritt(const std::string& text, int position, int maximum) override;
  void fortschrittEnde() override {}

  // Numbers of the table messages shown so far.
  std::vector<int> nummern() const;

 private:
  int naechsteAntwort(Knoepfe knoepfe);
};

}  // namespace skavio

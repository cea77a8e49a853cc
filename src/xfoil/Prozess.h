// Starting and watching an outside program without a shell: its own process group, its own working
// folder, standard input from a file, output to a file. Used for XFoil and its virtual display.
//
//   FindeProgramm(name)      the executable of that name on PATH; empty when there is none.
//   Kindprozess::starte(a)   starts a.argumente[0] (a full path) with those arguments in a.ordner;
//                            false with a reason when it could not be started.
//   Kindprozess::laeuft()    polls without waiting; false once the program has ended (status()).
//   Kindprozess::beende()    ends the whole process group (TERM, then KILL after a second) and
//                            reaps it. The destructor does the same, so no child outlives its owner.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace skavio {

std::filesystem::path FindeProgramm(const std::string& name);

struct Prozessauftrag {
  std::vector<std::string> argumente;  // argumente[0]: the program
  std::filesystem::path ordner;        // working folder
  std::filesystem::path eingabe;       // standard input; empty = /dev/null
  std::filesystem::path ausgabe;       // standard output and error; empty = /dev/null
  std::vector<std::string> umgebung;   // "NAME=wert" entries that replace or add to ours
  int zusatzAusgabe = -1;              // a descriptor handed to the child as descriptor 3
};

class Kindprozess {
 public:
  Kindprozess() = default;
  Kindprozess(const Kindprozess&) = delete;
  Kindprozess& operator=(const Kindprozess&) = delete;
  ~Kindprozess();

  bool starte(const Prozessauftrag& auftrag, std::string& grund);
  bool laeuft();
  void beende();
  pid_t pid() const { return pid_; }
  // Exit code of a normal end; 128 + signal number after a signal; -1 while running.
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

}  // namespace skavio

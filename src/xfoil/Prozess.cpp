/*
 * Finds an executable and runs it as a child process in its own process group, with its input and
 * output redirected to files. A successful starte sets pid_, and laeuft or beende later reaps the
 * child, stores its exit code in status_ and sets pid_ back to -1. A positive pid_ therefore means
 * a child not yet reaped, and signals go to -pid_, the whole group. The end of a run is noticed
 * only when laeuft or beende is called.
 */
#include "xfoil/Prozess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace skavio {

namespace fs = std::filesystem;

fs::path FindeProgramm(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos)
    return ::access(name.c_str(), X_OK) == 0 ? fs::path(name) : fs::path();
  const char* pfad = std::getenv("PATH");
  std::string liste = pfad ? pfad : "/usr/local/bin:/usr/bin:/bin";
  size_t a = 0;
  // The last entry ends at b = size, which puts a at size + 1 and stops the loop.
  while (a <= liste.size()) {
    size_t b = liste.find(':', a);
    if (b == std::string::npos) b = liste.size();
    const std::string ordner = liste.substr(a, b - a);
    if (!ordner.empty()) {
      const fs::path kandidat = fs::path(ordner) / name;
      // Directories usually carry the execute bit too, so access alone would accept a folder of
      // that name.
      struct stat st {};
      if (::stat(kandidat.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(kandidat.c_str(), X_OK) == 0)
        return kandidat;
    }
    a = b + 1;
  }
  return {};
}

namespace {

// Our environment with the given entries replaced or added.
std::vector<std::string> Umgebung(const std::vector<std::string>& zusatz) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string eintrag = *e;
    const std::string name = eintrag.substr(0, eintrag.find('='));
    bool ersetzt = false;
    // Names are compared whole up to the equals sign, so an added HOME=/x replaces HOME but not
    // HOMEDIR.
    for (const std::string& z : zusatz)
      if (z.substr(0, z.find('=')) == name) ersetzt = true;
    if (!ersetzt) env.push_back(eintrag);
  }
  env.insert(env.end(), zusatz.begin(), zusatz.end());
  return env;
}

// The pointers lead into texte, which must stay alive and unchanged until the spawn is done. The
// closing nullptr marks the end for posix_spawn.
std::vector<char*> Zeiger(std::vector<std::string>& texte) {
  std::vector<char*> z;
  for (std::string& t : texte) z.push_back(t.data());
  z.push_back(nullptr);
  return z;
}

// An exit code is passed on as it is, and death by a signal gives 128 plus its number, as in a
// shell: SIGKILL (9) becomes 137.
int Status(int w) {
  if (WIFEXITED(w)) return WEXITSTATUS(w);
  if (WIFSIGNALED(w)) return 128 + WTERMSIG(w);
  return -1;
}

}  // namespace

Kindprozess::~Kindprozess() {
  beende();
}

bool Kindprozess::starte(const Prozessauftrag& a, std::string& grund) {
  // A run still going is ended first, since pid_ can follow only one child.
  beende();
  status_ = -1;
  if (a.argumente.empty()) {
    grund = "kein Programm angegeben";
    return false;
  }
  posix_spawn_file_actions_t aktionen;
  posix_spawnattr_t attribute;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawnattr_init(&attribute);

  const std::string ein = a.eingabe.empty() ? "/dev/null" : a.eingabe.string();
  const std::string aus = a.ausgabe.empty() ? "/dev/null" : a.ausgabe.string();
  // The actions run in the order they are added, so relative input and output paths are resolved
  // inside ordner.
  if (!a.ordner.empty()) posix_spawn_file_actions_addchdir_np(&aktionen, a.ordner.c_str());
  posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the opening of 1, so that error output lands in the same file.
  posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
  if (a.zusatzAusgabe >= 0) posix_spawn_file_actions_adddup2(&aktionen, a.zusatzAusgabe, 3);

  // own process group, so the whole run can be ended at once; default signal handling
  sigset_t alle, keine;
  sigfillset(&alle);
  sigemptyset(&keine);
  // Group 0 makes the child's own pid the group id, which is what kill(-pid_) relies on.
  posix_spawnattr_setpgroup(&attribute, 0);
  posix_spawnattr_setsigdefault(&attribute, &alle);
  posix_spawnattr_setsigmask(&attribute, &keine);
  posix_spawnattr_setflags(&attribute,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<std::string> argumente = a.argumente;
  std::vector<std::string> umgebung = Umgebung(a.umgebung);
  std::vector<char*> argv = Zeiger(argumente), envp = Zeiger(umgebung);
  pid_t pid = -1;
  // posix_spawn does not search PATH, and it returns the error number instead of setting errno.
  const int fehler = posix_spawn(&pid, argumente[0].c_str(), &aktionen, &attribute, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&aktionen);
  posix_spawnattr_destroy(&attribute);
  if (fehler != 0) {
    grund = std::strerror(fehler);
    return false;
  }
  pid_ = pid;
  return true;
}

bool Kindprozess::laeuft() {
  // Also protects the kill below: with pid_ = -1 it would signal process 1, with 0 our own group.
  if (pid_ <= 0) return false;
  siginfo_t info{};
  // look without reaping: the zombie keeps the group id ours until the group is gone
  if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0)
    return true;
  ::kill(-pid_, SIGKILL);  // whatever the program left running in its group goes with it
  int w = 0;
  // Does not block for long, because the child has already ended or was just killed.
  if (::waitpid(pid_, &w, 0) == pid_) status_ = Status(w);
  pid_ = -1;
  return false;
}

void Kindprozess::beende() {
  if (pid_ <= 0) return;
  ::kill(-pid_, SIGTERM);
  using namespace std::chrono;
  // The group gets up to one second to end after SIGTERM, checked every 10 ms. If the child ends
  // in time, laeuft reaps it and its own exit code is kept.
  const auto ende = steady_clock::now() + seconds(1);
  while (steady_clock::now() < ende) {
    if (!laeuft()) return;
    std::this_thread::sleep_for(milliseconds(10));
  }
  ::kill(-pid_, SIGKILL);
  int w = 0;
  if (::waitpid(pid_, &w, 0) == pid_) status_ = Status(w);
  pid_ = -1;
}

}  // namespace skavio

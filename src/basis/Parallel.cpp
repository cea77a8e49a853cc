#include "basis/Parallel.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace skavio {

namespace {

// Where the helpers start. The kernel puts a new thread on the core of the thread that made it and
// moves it only at a later balancing tick, milliseconds on; a calculation of a few milliseconds
// then ran its helper on the caller's core while the other cores idled. Each helper therefore
// starts on an allowed core other than the caller's and, once running, is free to go anywhere
// the process may run.
class Startkerne {
 public:
  Startkerne() {
    CPU_ZERO(&erlaubt_);
    if (sched_getaffinity(0, sizeof(erlaubt_), &erlaubt_) != 0) return;
    const int eigener = sched_getcpu();
    for (int k = 0; k < CPU_SETSIZE; ++k)
      if (CPU_ISSET(k, &erlaubt_) && k != eigener) andere_.push_back(k);
  }
  // the start core of helper t (1, 2, ...), or none where the caller's core is the only one
  bool fuer(int t, cpu_set_t& kern) const {
    if (andere_.empty()) return false;
    CPU_ZERO(&kern);
    CPU_SET(andere_[static_cast<size_t>(t - 1) % andere_.size()], &kern);
    return true;
  }
  const cpu_set_t& erlaubt() const { return erlaubt_; }

 private:
  cpu_set_t erlaubt_;
  std::vector<int> andere_;
};

struct Helfer {
  std::function<void()> arbeit;
  const cpu_set_t* erlaubt = nullptr;  // set: free the helper to all these cores first
  pthread_t faden{};
};

void* HelferEinstieg(void* zeiger) {
  Helfer& h = *static_cast<Helfer*>(zeiger);
  if (h.erlaubt) sched_setaffinity(0, sizeof(cpu_set_t), h.erlaubt);
  h.arbeit();
  return nullptr;
}

// Starts the helper on its start core; false when no thread could be made.
bool Starten(Helfer& h, const Startkerne& kerne, int t) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  cpu_set_t kern;
  if (kerne.fuer(t, kern) && pthread_attr_setaffinity_np(&attr, sizeof(kern), &kern) == 0)
    h.erlaubt = &kerne.erlaubt();
  bool gestartet = pthread_create(&h.faden, &attr, HelferEinstieg, &h) == 0;
  pthread_attr_destroy(&attr);
  if (!gestartet && h.erlaubt) {  // the start core refused: anywhere then
    h.erlaubt = nullptr;
    gestartet = pthread_create(&h.faden, nullptr, HelferEinstieg, &h) == 0;
  }
  return gestartet;
}

}  // namespace

int Rechenfaeden() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int ParallelAusfuehren(int anzahl, int faeden, const std::function<void(int)>& aufgabe,
                       const std::function<void(int)>& imAufrufer, const std::atomic<bool>* abbruch) {
  if (anzahl <= 0) return 0;
  if (faeden <= 0) faeden = Rechenfaeden();
  faeden = std::min(faeden, anzahl);

  // The first index is the caller's own, so that it always shows at least one step of the
  // progress, however fast the helpers are; the others go to whoever is free.
  std::atomic<int> naechster{1};
  std::atomic<int> gelaufen{0};
  std::atomic<bool> fehlerAufgetreten{false};
  std::exception_ptr fehler;
  std::mutex fehlerSperre;

  auto eine = [&](int i, bool aufrufer) {
    try {
      if (aufrufer && imAufrufer) imAufrufer(i);
      aufgabe(i);
      gelaufen.fetch_add(1);
      return true;
    } catch (...) {
      std::lock_guard<std::mutex> sperre(fehlerSperre);
      if (!fehler) fehler = std::current_exception();
      fehlerAufgetreten.store(true);
      return false;
    }
  };
  auto weiter = [&] { return !fehlerAufgetreten.load() && !(abbruch && abbruch->load()); };
  // Takes indices until none is left, a task failed or the caller asked to stop.
  auto arbeite = [&](bool aufrufer) {
    while (weiter()) {
      const int i = naechster.fetch_add(1);
      if (i >= anzahl || !eine(i, aufrufer)) return;
    }
  };

  // A helper that cannot be made leaves its share to the others and the caller.
  std::vector<std::unique_ptr<Helfer>> helfer;
  if (faeden > 1) {
    const Startkerne kerne;
    for (int t = 1; t < faeden; ++t) {
      auto h = std::make_unique<Helfer>();
      h->arbeit = [&] { arbeite(false); };
      if (Starten(*h, kerne, t)) helfer.push_back(std::move(h));
    }
  }
  if (weiter() && eine(0, true)) arbeite(true);
  for (const auto& h : helfer) pthread_join(h->faden, nullptr);
  if (fehler) std::rethrow_exception(fehler);
  return gelaufen.load();
}

}  // namespace skavio

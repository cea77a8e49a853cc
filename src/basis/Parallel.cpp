#include "basis/Parallel.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace skavio {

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

  std::vector<std::thread> helfer;
  helfer.reserve(static_cast<size_t>(faeden - 1));
  for (int t = 1; t < faeden; ++t) helfer.emplace_back(arbeite, false);
  if (weiter() && eine(0, true)) arbeite(true);
  for (std::thread& h : helfer) h.join();
  if (fehler) std::rethrow_exception(fehler);
  return gelaufen.load();
}

}  // namespace skavio

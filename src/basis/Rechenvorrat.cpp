/*
 * Keeps finished results in one map and running computations in another, both under one mutex. A
 * request looks among the finished results first, then joins a running computation, and only
 * otherwise computes, with the lock released so that other keys stay reachable meanwhile.
 */
#include "basis/Rechenvorrat.h"

#include <exception>

namespace skavio {

std::shared_ptr<const void> Rechenvorrat::suche(const std::string& schluessel) const {
  std::lock_guard<std::mutex> l(sperre_);
  const auto it = karte_.find(schluessel);
  return it == karte_.end() ? nullptr : it->second;
}

void Rechenvorrat::legeGesperrt(const std::string& schluessel, std::shared_ptr<const void> wert) {
  // Results already handed out survive the emptying through their shared pointers.
  if (karte_.size() >= grenze_) karte_.clear();
  karte_.emplace(schluessel, std::move(wert));
}

void Rechenvorrat::lege(const std::string& schluessel, std::shared_ptr<const void> wert) {
  std::lock_guard<std::mutex> l(sperre_);
  legeGesperrt(schluessel, std::move(wert));
}

std::shared_ptr<const void> Rechenvorrat::hole(const std::string& schluessel,
                                               const std::function<std::shared_ptr<const void>()>& rechne) {
  std::unique_lock<std::mutex> l(sperre_);
  if (const auto it = karte_.find(schluessel); it != karte_.end()) return it->second;
  if (const auto it = inArbeit_.find(schluessel); it != inArbeit_.end()) {
    // The future is copied because the maker erases its entry once the lock is free.
    const std::shared_future<std::shared_ptr<const void>> zukunft = it->second;
    l.unlock();
    return zukunft.get();  // the maker's exception, if it failed
  }
  std::promise<std::shared_ptr<const void>> versprechen;
  inArbeit_.emplace(schluessel, versprechen.get_future().share());
  l.unlock();

  std::shared_ptr<const void> wert;
  try {
    wert = rechne();
  } catch (...) {
    l.lock();
    inArbeit_.erase(schluessel);
    l.unlock();
    versprechen.set_exception(std::current_exception());
    throw;
  }
  l.lock();
  // Both maps change under one lock; otherwise a thread could find the key in neither and compute
  // it again.
  inArbeit_.erase(schluessel);
  legeGesperrt(schluessel, wert);
  l.unlock();
  versprechen.set_value(wert);
  return wert;
}

std::size_t Rechenvorrat::groesse() const {
  std::lock_guard<std::mutex> l(sperre_);
  return karte_.size();
}

}  // namespace skavio

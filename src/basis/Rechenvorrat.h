// A bounded store of results that take long to compute and never change once made, keyed by the
// bytes of everything they were computed from. Threads may share one; a result taken from it is the
// same object that was laid down, so a caller that finds one gets bit for bit what it would compute.
//
//   suche(schluessel)         the result laid down under the key, or none
//   lege(schluessel, wert)    lays a result down; when the store is full it is emptied first
//   hole(schluessel, rechne)  the result under the key; when there is none, rechne() makes it and
//                             it is laid down. A thread asking for a key another thread is making
//                             waits for that result instead of making it a second time. An
//                             exception from rechne() reaches every caller waiting for that key;
//                             nothing is laid down then.
//   groesse()                 results held
//
// Values are held as shared pointers to const void; each user keeps to its own key prefix and casts
// back to its own type.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace skavio {

class Rechenvorrat {
 public:
  explicit Rechenvorrat(std::size_t grenze = 256) : grenze_(grenze) {}
  Rechenvorrat(const Rechenvorrat&) = delete;
  Rechenvorrat& operator=(const Rechenvorrat&) = delete;

  std::shared_ptr<const void> suche(const std::string& schluessel) const;
  void lege(const std::string& schluessel, std::shared_ptr<const void> wert);
  std::shared_ptr<const void> hole(const std::string& schluessel,
                                   const std::function<std::shared_ptr<const void>()>& rechne);
  std::size_t groesse() const;

 private:
  void legeGesperrt(const std::string& schluessel, std::shared_ptr<const void> wert);

  std::size_t grenze_;
  mutable std::mutex sperre_;
  std::unordered_map<std::string, std::shared_ptr<const void>> karte_;
  std::unordered_map<std::string, std::shared_future<std::shared_ptr<const void>>> inArbeit_;
};

}  // namespace skavio

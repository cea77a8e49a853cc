// A bounded store of results that take long to compute and never change once made, keyed by the
// bytes of everything they were computed from. Threads may share one; a result taken from it is the
// same object that was laid down, so a caller that finds one gets bit for bit what it would compute.
//
//   suche(schluessel)       the result laid down under the key, or none
//   lege(schluessel, wert)  lays a result down; when the store is full it is emptied first
//   groesse()               results held
//
// Values are held as shared pointers to const void; each user keeps to its own key prefix and casts
// back to its own type.
#pragma once

#include <cstddef>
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
  std::size_t groesse() const;

 private:
  std::size_t grenze_;
  mutable std::mutex sperre_;
  std::unordered_map<std::string, std::shared_ptr<const void>> karte_;
};

}  // namespace skavio

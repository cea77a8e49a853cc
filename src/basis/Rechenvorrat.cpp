#include "basis/Rechenvorrat.h"

namespace skavio {

std::shared_ptr<const void> Rechenvorrat::suche(const std::string& schluessel) const {
  std::lock_guard<std::mutex> l(sperre_);
  const auto it = karte_.find(schluessel);
  return it == karte_.end() ? nullptr : it->second;
}

void Rechenvorrat::lege(const std::string& schluessel, std::shared_ptr<const void> wert) {
  std::lock_guard<std::mutex> l(sperre_);
  if (karte_.size() >= grenze_) karte_.clear();
  karte_.emplace(schluessel, std::move(wert));
}

std::size_t Rechenvorrat::groesse() const {
  std::lock_guard<std::mutex> l(sperre_);
  return karte_.size();
}

}  // namespace skavio

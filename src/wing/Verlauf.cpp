/*
 * Keeps snapshots of the design in a deque, oldest first, where aktuell_ is the index of the state
 * in use and gespeichert_ that of the state on disk. Both are plain positions, so code that
 * removes snapshots must adjust them too. Zeigen copies a snapshot back and derives the saved flag
 * from the two indices.
 */
#include "wing/Verlauf.h"

namespace skavio {

void Verlauf::Beginnen(const Fluegelzustand& z) {
  staende_.clear();
  staende_.push_back(Entwurf(z));
  aktuell_ = 0;
  gespeichert_ = z.gespeichert ? 0 : kKeiner;
}

bool Verlauf::Merken(const Fluegelzustand& z) {
  if (staende_.empty()) {
    Beginnen(z);
    return false;
  }
  Fluegelentwurf neu = Entwurf(z);
  Fluegelentwurf& jetzt = staende_[aktuell_];
  if (neu.GleicherInhalt(jetzt)) {
    jetzt.balkenPosition = neu.balkenPosition;
    jetzt.vorigeBalkenPosition = neu.vorigeBalkenPosition;
    return false;
  }
  staende_.erase(staende_.begin() + static_cast<std::ptrdiff_t>(aktuell_) + 1, staende_.end());
  // The saved state was among the dropped redo steps, so neither undo nor redo can reach it any
  // more.
  if (gespeichert_ != kKeiner && gespeichert_ > aktuell_) gespeichert_ = kKeiner;
  staende_.push_back(std::move(neu));
  ++aktuell_;
  // One more than the limit, because the current state is stored beside its undo steps: 200 steps
  // need 201 snapshots.
  while (staende_.size() > grenze_ + 1) {
    staende_.pop_front();
    --aktuell_;
    // Removing the front moves every index down by one, for example 5 to 4; a saved state at index
    // 0 was the one removed.
    gespeichert_ = gespeichert_ == 0 || gespeichert_ == kKeiner ? kKeiner : gespeichert_ - 1;
  }
  return true;
}

void Verlauf::Angleichen(const Fluegelzustand& z) {
  if (staende_.empty()) return Beginnen(z);
  staende_[aktuell_] = Entwurf(z);
}

void Verlauf::AlsGespeichertMerken(const Fluegelzustand& z) {
  Merken(z);
  gespeichert_ = aktuell_;
}

void Verlauf::Zeigen(Fluegelzustand& z) const {
  static_cast<Fluegelentwurf&>(z) = staende_[aktuell_];
  z.gespeichert = aktuell_ == gespeichert_;
}

bool Verlauf::Rueckgaengig(Fluegelzustand& z) {
  if (!KannRueckgaengig()) return false;
  --aktuell_;
  Zeigen(z);
  return true;
}

bool Verlauf::Wiederholen(Fluegelzustand& z) {
  if (!KannWiederholen()) return false;
  ++aktuell_;
  Zeigen(z);
  return true;
}

}  // namespace skavio

// Undo and redo of wing edits: a list of snapshots of the design (Fluegelentwurf: both tables,
// flight state, design target, span and delete conditions, marker bar), taken after each confirmed
// edit. Program settings, the file name, the display toggles and the input mode are no part of the
// wing's history and stay as they are. Loading or "Neuer Flügel" starts a fresh list; saving marks
// the current snapshot, so the unsaved-changes flag follows undo and redo back to the saved state.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "wing/Fluegelzustand.h"

namespace skavio {

class Verlauf {
 public:
  static constexpr std::size_t StandardSchritte = 200;
  explicit Verlauf(std::size_t schritte = StandardSchritte) : grenze_(schritte) {}

  // Fresh history with z as its only state (after loading, "Neuer Flügel"); z counts as saved
  // when z.gespeichert is true.
  void Beginnen(const Fluegelzustand& z);
  // After a confirmed edit: when the wing differs from the current state, z becomes a new step
  // (the redo steps are dropped, the oldest step beyond the limit too) and true is returned. When
  // only the marker bar moved, the current state takes the new bar position, so that undoing the
  // next edit brings the bar back to where that edit was made.
  bool Merken(const Fluegelzustand& z);
  // Replaces the current state without making a step (after the recompute that follows undo).
  void Angleichen(const Fluegelzustand& z);
  // After saving: the current state is the one on disk.
  void AlsGespeichertMerken(const Fluegelzustand& z);

  bool KannRueckgaengig() const { return aktuell_ > 0; }
  bool KannWiederholen() const { return aktuell_ + 1 < staende_.size(); }
  // Restores the previous (next) state into z and sets z.gespeichert; false when there is none.
  bool Rueckgaengig(Fluegelzustand& z);
  bool Wiederholen(Fluegelzustand& z);

  std::size_t Rueckgaengigschritte() const { return aktuell_; }
  std::size_t Wiederholschritte() const { return staende_.empty() ? 0 : staende_.size() - 1 - aktuell_; }

 private:
  static constexpr std::size_t kKeiner = static_cast<std::size_t>(-1);
  void Zeigen(Fluegelzustand& z) const;
  static const Fluegelentwurf& Entwurf(const Fluegelzustand& z) { return z; }

  std::size_t grenze_;
  std::deque<Fluegelentwurf> staende_;
  std::size_t aktuell_ = 0;
  std::size_t gespeichert_ = kKeiner;  // index of the state that is on disk, kKeiner if none
};

}  // namespace skavio

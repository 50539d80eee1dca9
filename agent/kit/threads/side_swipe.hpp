#pragma once

// A community page's two sides (the chat room and the threads): the live position of an
// unfinished swipe between them, and the holds through which a view on screen keeps side
// swipes off while it is active (an overlay, a menu).
//
//   auto holds = std::make_shared<MVSideSwipeHolds>();        // one per page, not per process
//   page.environment<mvSideSwipeHolds>(holds)
//   overlay = mvSideSwipeHold(overlay, menuOpen);             // inside the page
//   if (holds->isHeld()) ...                                   // the page's gesture asks
//
// The holds belong to the page that made them, so a window that closes takes its holds with it
// and one window's overlay never holds another's swipes. A hold is keyed by the view's own
// identity and released when the view leaves the screen or turns inactive.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// Where an unfinished side swipe stands, 0 the first side and 1 the second; none at rest.
// A position that is not a finite number is no position: it never reaches the views that
// turn it into an index.
class MVSideProgress final : public ui::Observable {
 public:
  explicit MVSideProgress(std::optional<double> value = std::nullopt) : value_(usable(value)) {}
  std::optional<double> value() const { return value_; }
  // Observers hear a write that changes the value, not one that repeats it.
  void setValue(std::optional<double> value);

  static std::optional<double> usable(std::optional<double> value);

 private:
  std::optional<double> value_;
};

class MVSideSwipeHolds {
 public:
  using Id = std::uint64_t;
  // A fresh id for a view that may hold.
  Id newId() { return ++lastId_; }
  void hold(Id id) { held_.insert(id); }
  void release(Id id) { held_.erase(id); }
  bool isHeld() const { return !held_.empty(); }

 private:
  Id lastId_ = 0;
  std::set<Id> held_;
};

// The page's holds, for the views inside it; none outside a page, where a hold does nothing.
struct mvSideSwipeHolds {
  using Value = std::shared_ptr<MVSideSwipeHolds>;
  static Value defaultValue() { return nullptr; }
};

// `view` holding off side swipes while it is on screen and `active`.
ui::View mvSideSwipeHold(ui::View view, bool active);

}  // namespace MarvaneDesign

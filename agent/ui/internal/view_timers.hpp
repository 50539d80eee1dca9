#pragma once

// Work that views asked to run later on the motion clock: the wake-ups of sleeping tasks
// and the completions of animations. The host runs what is due before it builds, and tells
// its window host when the next is due. Only the layer's own files include this.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "agent/ui/recorders.hpp"

namespace ui::internal {

class ViewTimers {
 public:
  // Without a clock the time stands at 0.
  explicit ViewTimers(const MotionClock* clock) : clock_(clock) {}
  double now() const { return clock_ ? clock_->now() : 0; }
  // Runs `f` once the motion clock reaches `due`, unless `alive` (when given) says no by
  // then.
  void at(double due, std::function<void()> f, std::function<bool()> alive = {});
  // The same, `seconds` from now.
  void after(double seconds, std::function<void()> f, std::function<bool()> alive = {}) {
    at(now() + seconds, std::move(f), std::move(alive));
  }
  // When the earliest live one is due.
  std::optional<double> next();
  // Runs those due by `now`, earliest first (in the order they were asked for when due
  // together), and those they add that are due too. Returns how many ran.
  std::size_t runDue(double now);

 private:
  struct Entry {
    std::function<void()> f;
    std::function<bool()> alive;
  };
  void dropDead();
  const MotionClock* clock_;
  std::map<std::pair<double, std::uint64_t>, Entry> entries_;
  std::uint64_t sequence_ = 0;
};

}  // namespace ui::internal

/*
 * Holds callbacks in order of due time and runs those that have fallen due.
 */
#include "agent/ui/internal/view_timers.hpp"

namespace ui::internal {

void ViewTimers::at(double due, std::function<void()> f, std::function<bool()> alive) {
  // The sequence number lets entries with equal due times run in the order added.
  entries_.emplace(std::pair{due, sequence_++}, Entry{std::move(f), std::move(alive)});
}

void ViewTimers::dropDead() {
  std::erase_if(entries_, [](const auto& e) { return e.second.alive && !e.second.alive(); });
}

std::optional<double> ViewTimers::next() {
  dropDead();
  if (entries_.empty()) return std::nullopt;
  return entries_.begin()->first.first;
}

std::size_t ViewTimers::runDue(double now) {
  std::size_t ran = 0;
  for (;;) {
    dropDead();
    if (entries_.empty() || entries_.begin()->first.first > now) return ran;
    // Taken out before the call, so `f` can add entries, which this loop runs if due.
    Entry e = std::move(entries_.begin()->second);
    entries_.erase(entries_.begin());
    e.f();
    ++ran;
  }
}

}  // namespace ui::internal

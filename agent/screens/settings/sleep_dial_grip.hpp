#pragma once

// The drag in progress on a sleep window (bedtime `from`, wake `to`, minutes of the day,
// running forward past midnight when `to` is earlier), shared by the round sleep dial and
// the desktop night band, and the round dial's hit geometry.
//
//   MVSleepDialGrip grip(MVSleepDialGrip::Part::wake, 1320, 420, touchMinute, now);
//   bool hitLimit = grip.move(pointerMinute, now);   // each change of the drag
//   auto [from, to] = grip.settled(now);              // when the pointer lifts
//
// A drag snaps each moving end to 5 minutes, ignores jitter under 4 minutes, and keeps a
// bedtime or wake drag between one hour and 23 hours; lifting within a tenth of a second
// of a last small move commits the window shown before it. All plain arithmetic.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/recorders.hpp"

namespace MarvaneSettings {

struct MVSleepDialGrip {
  enum class Part { bedtime, wake, night };
  // A window shown at a time (seconds on the motion clock; only differences matter).
  struct Shown {
    double at = 0;
    std::int64_t from = 0;
    std::int64_t to = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  static constexpr std::int64_t step = 5;
  static constexpr std::int64_t minimum = 60;
  static constexpr std::int64_t maximum = 1380;

  Part part = Part::bedtime;
  std::int64_t from = 0;  // at the grab
  std::int64_t to = 0;
  std::int64_t nowFrom = 0;  // as the drag shows it now
  std::int64_t nowTo = 0;
  bool limited = false;
  double touch = 0;          // the pointer's minute at the last step, unsnapped
  double moved = 0;          // the pointer's travel in minutes, as far as the drag used it
  std::vector<Shown> shown;  // oldest first, at most 16

  MVSleepDialGrip() = default;
  MVSleepDialGrip(Part part, std::int64_t from, std::int64_t to, double touch, double at);

  // The drag step: the pointer at minute `m` (0 up to 1440) at time `at`. True exactly when
  // this step ran into the shortest or longest window.
  bool move(double m, double at);
  // The window to commit when the pointer lifts at `at`.
  std::pair<std::int64_t, std::int64_t> settled(double at) const;
  // The end this drag moves: wake for a wake drag, else bedtime.
  std::int64_t movingEnd() const { return part == Part::wake ? nowTo : nowFrom; }

  // (to − from) mod 1440.
  static std::int64_t span(std::int64_t from, std::int64_t to);
  // What a touch at `p` on the round dial grabs: a grip within `reach` (the nearer,
  // bedtime on a tie), else the night within band / 2 of the ring, else nothing.
  static std::optional<Part> partAt(ui::Point p, std::int64_t from, std::int64_t to,
                                    ui::Point center, double radius, double reach, double band);

  friend bool operator==(const MVSleepDialGrip&, const MVSleepDialGrip&) = default;
};

// The time a drag step or a lift happens at: motion-clock seconds, since only differences
// matter and setting the wall clock during a drag must not make a lift commit a window the
// user did not leave. 0 without a clock.
double sleepDragNow(const ui::MotionClock* clock);

// Minute m of the day at distance r from a round dial's centre: midnight straight up, noon
// straight down, clockwise on a screen whose y grows downwards.
ui::Point sleepDialPoint(double minute, double radius);
// The real minute (0 up to 1440, unsnapped) under `p` on a dial centred at `center`.
double sleepDialMinute(ui::Point p, ui::Point center);

// Where the round dial accepts touches: the band along the night (round ends) and a disc
// around each grip. Fills with the non-zero rule.
struct MVSleepGrips {
  std::int64_t from = 0;
  std::int64_t to = 0;
  double radius = 0;
  double reach = 0;
  double band = 0;

  ui::Path path(const ui::Rect& r) const;
};

}  // namespace MarvaneSettings

#pragma once

#include <cstdint>
#include <optional>

namespace MacPolicy {

// When to ask the backend for the time. A plain value; every time is seconds
// on the caller's monotonic clock. It is waiting until `dueAt`, has one
// request in flight (`asking`), or is offline until the path comes back.
struct TimeAsking {
  // Seconds between two good readings.
  static constexpr double refresh = 21600;
  // The delay after the first failure; it doubles up to `longestRetry`.
  static constexpr double firstRetry = 10;
  static constexpr double longestRetry = 900;
  // The least time between two request starts.
  static constexpr double minimumGap = 5;

  // A schedule due at once.
  explicit TimeAsking(double now) : dueAt(now) {}

  // Whether a request starts at t; when it does, marks it in flight.
  bool shouldAsk(double t);
  // The request in flight got a verified reading.
  void answered(double t);
  // The request in flight failed; the next is due after the retry delay.
  void failed(double t);
  // Wake or a set clock: due at once, failures forgotten. A request in
  // flight stays in flight.
  void poke(double t);
  // The network path changed; a returning path makes the schedule due at once.
  void network(bool online, double t);

  // The delay after n failures: 10 s doubling per failure, at most 900 s.
  static double retry(std::int64_t failures);

  std::optional<double> dueAt;  // absent: never
  std::int64_t failures = 0;
  bool asking = false;
  std::optional<double> lastAskAt;
  bool offline = false;

  bool operator==(const TimeAsking&) const = default;
};

}  // namespace MacPolicy

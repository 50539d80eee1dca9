#pragma once

// When the heartbeat sender posts: every `interval` when nothing happens,
// `minimumGap` after the last post once a change is pending, and with a
// doubling back-off after failures. Times are seconds on one clock of the
// sender's choice (the network extension uses a monotonic clock).

#include <cstdint>
#include <optional>

namespace MacHealth {

struct HeartbeatSchedule {
  // Spacing of posts when nothing happens.
  static constexpr double interval = 300.0;
  // Shortest spacing after a change.
  static constexpr double minimumGap = 10.0;
  // First back-off step after a failure.
  static constexpr double firstRetry = 10.0;

  // When the last post started; absent before the first. Moved by started().
  std::optional<double> lastPost = std::nullopt;
  // Posts failed in a row since the last success.
  std::int64_t failures = 0;
  // When the first change since the last post started happened.
  std::optional<double> changedAt = std::nullopt;
  // A post is under way.
  bool posting = false;
  // The sender knows the network to be unreachable; set by the sender.
  bool offline = false;
  // The sender holds usable credentials; set by the sender.
  bool hasToken = false;

  // The back-off after n failures: firstRetry × 2^(n − 1) (n − 1 taken as 0
  // for n ≤ 1), at most `interval`: 10, 10, 20, 40, 80, 160, then 300.
  static double retry(std::int64_t failures);

  // The time the next post is due; absent without a token, while offline or
  // while posting.
  std::optional<double> dueAt() const;
  // Whether to post at `now`: a post may be made and it is due.
  bool shouldPost(double now) const;

  // A change happened; the earliest pending change stays.
  void changed(double at);
  // A post starts: it is the last post, clears the pending change.
  void started(double at);
  void succeeded();
  void failed();
  // The server refused the token: nothing is due until a new one is held.
  void refused();

  friend bool operator==(const HeartbeatSchedule&, const HeartbeatSchedule&) = default;
};

}  // namespace MacHealth

#pragma once

// The three facts that keep block notices quiet (an SOS period runs, the main application is
// in front, the block window shows), written by the app watch on the main thread and read by
// the block-notice listener on its own. Every read and write holds the lock, so a reader sees
// all three from one update.

#include <mutex>
#include <optional>

#include "platform/core/date.hpp"

namespace MarvaneRest {

class AgentQuiet {
 public:
  struct Facts {
    std::optional<platform::Date> sosUntil = std::nullopt;
    bool marvaneInFront = false;
    bool blockShowing = false;
    bool operator==(const Facts&) const = default;
  };

  // Quiet while an SOS period runs past now, the main application is in front or the block
  // window shows.
  static bool isQuiet(const Facts& facts, platform::Date now);

  void update(const Facts& facts);
  Facts facts() const;
  bool isQuiet(platform::Date now) const;

 private:
  mutable std::mutex lock_;
  Facts facts_;
};

}  // namespace MarvaneRest

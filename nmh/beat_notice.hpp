#pragma once

// What a beat notification tells the agent: the extension's reported state
// and whether the connection closed. The host wakes the agent only when
// this pair changes, so a steady stream of beats rewrites the beat file
// without waking anyone.

#include <optional>
#include <string>

#include "lib/browsers/native_beat.hpp"

namespace nmh {

struct BeatNotice {
  std::optional<std::string> state{};
  bool closed = false;

  static BeatNotice of(const MacBrowsers::NativeMessage::Beat& beat) {
    return {.state = beat.state, .closed = beat.closedAt.has_value()};
  }

  bool operator==(const BeatNotice&) const = default;
};

// Whether a beat with this notice is announced, given the last one told.
inline bool needsTelling(const std::optional<BeatNotice>& lastTold, const BeatNotice& notice) {
  return lastTold != notice;
}

}  // namespace nmh

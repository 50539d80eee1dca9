#pragma once

// The middle of a voice-note bubble: the note's level bars, filled in full colour as far as
// it has played, a playhead while it is dragged, a tap that jumps to a place and a drag that
// scrubs. Every change of place goes to the player; a failed note's strip is dimmed and a tap
// on it retries.
//
//   MVVoiceWaveform{.url = url, .levels = levels, .known = 12.0, .look = look,
//                   .player = player, .onRetry = toggle}
//
// The strip lays itself out left to right and mirrors its bars and fractions by hand in a
// right-to-left layout.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/chat/voice_look.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVVoiceWaveform {
  std::string url;
  // The note's levels, shared so that a playing note's frames never copy them.
  std::shared_ptr<const std::vector<std::int64_t>> levels;
  std::optional<double> known;  // the note's known length
  MVVoiceLook look;
  std::shared_ptr<MVVoicePlayer> player;
  std::function<void()> onRetry;  // a tap on a failed note

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat

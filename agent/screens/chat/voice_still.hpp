#pragma once

// A picture of a voice-note bubble in a given look, standing still and taking no presses: the
// disc, the level bars filled as far as the look has played, a playhead while it scrubs, and
// the line under them. The samples show each state of a note with it, without a player.
//
//   MVVoiceStill{.look = {.disc = MVVoiceLook::Disc::pause, .fraction = 0.4,
//                         .meta = MVVoiceLook::Meta::Elapsed{18}, .chip = true},
//                .levels = levels}
//
// Times are written for the en_US locale and the chip reads "1.5×", whatever the reader's.

#include <cstdint>
#include <vector>

#include "agent/screens/chat/voice_look.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVVoiceStill {
  MVVoiceLook look{};
  std::vector<std::int64_t> levels{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat

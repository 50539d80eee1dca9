#pragma once

// The line under a voice note's waveform: its length and the unplayed dot, the time played,
// the time under a scrub or the failure line, and, once the note has started, the speed chip
// that steps the speed.
//
//   MVVoiceMetaLine{.look = look, .wording = wording, .speed = player->speed(),
//                   .onSpeed = [player] { player->cycleSpeed(); }}

#include <functional>
#include <memory>

#include "agent/screens/chat/voice_look.hpp"
#include "agent/screens/chat/voice_values.hpp"
#include "agent/screens/chat/voice_wording.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVVoiceMetaLine {
  MVVoiceLook look;
  std::shared_ptr<const MVVoiceWording> wording;
  MVVoiceSpeed speed = MVVoiceSpeed::normal;
  std::function<void()> onSpeed;  // the chip's press, after its haptic

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat

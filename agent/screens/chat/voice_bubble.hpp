#pragma once

// A voice note in a chat message: a round play disc, the waveform that fills as it plays and
// the line with its times and the speed chip. It plays nothing itself: it asks the player for
// the note's look by its address and hands every press to it, so a note scrolled away and back
// shows the same phase, place and speed.
//
//   MVVoiceBubble{.note = {.url = url, .duration = 12.0, .waveform = levels},
//                 .player = player, .wording = wording}
//
// The chat's media view makes one per audio attachment through the kit's mvVoiceNotePlayer
// (voice_note_view.hpp installs it); the bubble is 44 points high, taller at the reader's
// accessibility text sizes, and as wide as it is given.

#include <memory>

#include "agent/kit/chat/voice_note.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "agent/screens/chat/voice_wording.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVVoiceBubble {
  MarvaneDesign::MVVoiceNote note;
  std::shared_ptr<MVVoicePlayer> player;
  std::shared_ptr<const MVVoiceWording> wording;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat

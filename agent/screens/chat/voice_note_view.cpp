/*
 * Builds a function that wraps a given note in a bubble; it holds shares of the player and
 * wording, keeping both alive while it lives.
 */
#include "agent/screens/chat/voice_note_view.hpp"

#include "agent/screens/chat/voice_bubble.hpp"

namespace MarvaneChat {

MarvaneDesign::mvVoiceNotePlayer::Value voiceNoteView(
    std::shared_ptr<MVVoicePlayer> player, std::shared_ptr<const MVVoiceWording> wording) {
  return [player = std::move(player),
          wording = std::move(wording)](const MarvaneDesign::MVVoiceNote& note) -> ui::View {
    return MVVoiceBubble{.note = note, .player = player, .wording = wording};
  };
}

}  // namespace MarvaneChat

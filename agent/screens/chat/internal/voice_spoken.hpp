#pragma once

// What a screen reader says of a voice note's state, shared by the bubble and the team's voice
// tile so both read one note the same: nothing once it failed; loading, playing or paused while
// it is the current note; else paused at its place, played, or not played.

#include <optional>
#include <string>

#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "agent/screens/chat/voice_wording.hpp"

namespace MarvaneChat::internal {

inline std::string voiceSpokenValue(const MVVoicePlayer& p, const std::string& url,
                                    std::optional<double> known, const MVVoiceWording& wording) {
  const MVVoiceSpeech speech = wording.speech();
  if (p.isFailed(url)) return "";
  if (p.machine().current == url) {
    switch (p.machine().phase) {
      case MVVoicePhase::loading:
        return ChatWords::loading(wording.table);
      case MVVoicePhase::playing:
        return speech.playing(known, p.speed(), p.elapsed(url));
      case MVVoicePhase::idle:
      case MVVoicePhase::paused:
        return speech.paused(p.elapsed(url));
    }
  }
  if (p.hasProgress(url)) return speech.paused(p.elapsed(url));
  return p.hasPlayed(url) ? ChatWords::played(wording.table) : ChatWords::notPlayed(wording.table);
}

}  // namespace MarvaneChat::internal

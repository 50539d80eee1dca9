#pragma once

// What the program's entry installs in the kit's mvVoiceNotePlayer, so that every voice note
// the chat's media view shows is the playing bubble over the process's one player:
//
//   environment.set<MarvaneDesign::mvVoiceNotePlayer>(voiceNoteView(player, wording));

#include <memory>

#include "agent/kit/chat/voice_note.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "agent/screens/chat/voice_wording.hpp"

namespace MarvaneChat {

MarvaneDesign::mvVoiceNotePlayer::Value voiceNoteView(
    std::shared_ptr<MVVoicePlayer> player, std::shared_ptr<const MVVoiceWording> wording);

}  // namespace MarvaneChat

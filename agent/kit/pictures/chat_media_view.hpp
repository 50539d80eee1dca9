#pragma once

// One chat attachment inside a message bubble: a voice message as the voice-note player, a
// photo or video as a remote picture clipped to the media corners, outlined by the hairline,
// with a duration capsule on videos and the message time; a button that opens it full screen
// when the owner gives an open action.
//
//   MVChatMediaView{.media = photo, .corners = MVMediaCorners::inside(bubble, {true, false}),
//                   .time = "09:41", .onOpen = [] { ... }}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/kit/pictures/media_picture.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The picture a chat attachment shows: a video's poster (its address the video's), or the
// photo itself with the aspect of its pixels when it has them.
MVMediaSource mvMediaSource(const MVChatMedia& media);

struct MVChatMediaView {
  MVChatMedia media;
  MVMediaCorners corners = MVMediaCorners::standard();
  std::optional<std::string> time{};
  bool pending = false;
  std::optional<std::string> post{};
  std::optional<MVMediaPhase> phase{};
  std::function<void()> onOpen{};

  ui::View body(ui::Context& ctx) const;
};

// The post a picture groups its retries by: its own, else the enclosing bubble's, else "".
std::string mvMediaPost(const std::optional<std::string>& post, const ui::EnvironmentValues& env);

}  // namespace MarvaneDesign

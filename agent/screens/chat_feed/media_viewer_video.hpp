#pragma once

// A video of the media viewer: the player's frames in the window's GTK embedding at the
// view's place, with a play and pause button of ours over them. The player is made when the
// view is first shown, loaded paused on its first frame, and released (its pipeline ended)
// when the view goes: stepping away and back starts a fresh player from the start.
//
//   MVWideVideo{.url = media.url, .label = alt, .makeVideo = factory,
//               .playLabel = "Play", .pauseLabel = "Pause"}
//
// The player itself plays only https addresses and files of the media cache; without a
// factory, or off the GTK host, the view is the dark stage and the button.

#include <string>

#include "agent/media/video_player.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideVideo {
  std::string url{};
  std::string label{};  // the video's spoken name
  MarvaneMedia::VideoPlayerFactory makeVideo{};
  std::string playLabel{};
  std::string pauseLabel{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed

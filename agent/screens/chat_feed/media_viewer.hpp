#pragma once

// The desktop viewer of a chat message's pictures and videos: one item at a time on a dark
// stage, under a header with Done, the title and the position, previous and next, save and
// share. The arrows step through the items (never wrapping), Escape closes.
//
//   MVWideMediaViewer{.items = media, .start = 2, .title = "Mira",
//                     .words = {.done = "Done", ..., .counter = [](int at, int of) {...}},
//                     .onShare = share, .onSave = save, .onClose = close,
//                     .makeVideo = videoFactory}
//
// The viewer keeps only its index, always held inside the items as they are now, so share
// and save are told an item that exists; with no items they are not called at all. What
// closing, saving and sharing do is the caller's.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/media/video_player.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideMediaWords {
  std::string done{};
  std::string previous{};  // spoken names and tooltips of the header's buttons
  std::string next{};
  std::string share{};
  std::string save{};
  std::string play{};
  std::string pause{};
  // "2 of 5", from the position counted from 1 and the number of items.
  std::function<std::string(int position, int total)> counter{};
};

struct MVWideMediaViewer {
  std::vector<MarvaneDesign::MVChatMedia> items{};
  int start = 0;        // held inside the items
  std::string title{};  // also the name of an item without words of its own
  MVWideMediaWords words{};
  std::function<void(std::size_t)> onShare{};
  std::function<void(std::size_t)> onSave{};  // none: no save button
  std::function<void()> onClose{};
  MarvaneMedia::VideoPlayerFactory makeVideo{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed

#pragma once

// All attachments of one chat message: one media bubble when it holds fewer than two photos
// and videos, else an album of tiles cut by the album mosaic, clipped to the message's media
// corners, with the time capsule and an overflow count such as +3 on the last tile.
//
//   MVChatMediaBlock{.items = message.media, .corners = corners, .time = "12:30",
//                    .onOpen = [](std::size_t index) { ... }}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/kit/pictures/media_mosaic.hpp"
#include "agent/kit/pictures/media_picture.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVChatMediaBlock {
  std::vector<MVChatMedia> items;
  MVMediaCorners corners = MVMediaCorners::standard();
  std::optional<std::string> time{};
  bool pending = false;
  std::optional<std::string> post{};
  // Fixed phases by position among the photos and videos; a missing entry loads.
  std::optional<std::vector<std::optional<MVMediaPhase>>> phases{};
  std::function<void(std::size_t)> onOpen{};  // the index in `items` to open

  ui::View body(ui::Context& ctx) const;

  // The album's layout ahead of drawing: the photos' and videos' aspects (stored, else from
  // their pixels, else 4:5 for a photo and 16:9 for a video) in the first one's width.
  static MVMediaMosaic::Layout albumLayout(const std::vector<MVChatMedia>& items);
};

// Tiles in the arrangement of a mosaic template, 2 points apart.
struct MVMediaMosaicStack {
  MVMediaMosaic::Layout layout;
  std::function<ui::View(std::size_t, ui::Size)> tile;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign

#pragma once

// The head of a room's page: its round picture, its name read as a heading, and a line under
// it (how many are in the room), across the whole width, read out as one element.
//
//   MVRoomHero{.picture = room.picture, .title = "Sober October", .line = "1,204 members"}

#include <optional>
#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVRoomHero {
  MarvaneMedia::SharedBitmap picture{};
  std::string title{};
  std::optional<std::string> line{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat

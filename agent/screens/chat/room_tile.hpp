#pragma once

// A card-shaped button on a room's page that leads to one part of the room (its rules, its
// mentions): an icon, a title, an optional line and a count badge from 1 on. Read out as its
// title, with the count (else the line) as its value.
//
//   MVRoomTile{.systemImage = "at", .title = "Mentions", .line = "2 new", .count = 2,
//              .action = openMentions}

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVRoomTile {
  std::string systemImage{};
  std::string title{};
  std::optional<std::string> line{};
  std::int64_t count = 0;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat

#pragma once

// An invite where friends would stand: a dashed empty circle with an add-person glyph beside the
// stone, and a tag; one button.
//
//   MVFriendGhost{.spot = spot, .tag = "Invite", .description = "Invite a friend",
//                 .action = invite}

#include <functional>
#include <string>

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVFriendGhost {
  MVStoneSpot spot;
  std::string tag;
  std::string description;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail

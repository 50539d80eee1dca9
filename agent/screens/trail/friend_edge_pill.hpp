#pragma once

// A raised capsule button that points up or down to friends outside the shown part of the trail:
// a face, a line and an arrow; read as one button with the caller's description.
//
//   MVFriendEdgePill{.face = ana, .text = "Ana is 4 days ahead", .up = true,
//                    .description = "Ana, 4 days ahead", .action = scrollToAna}

#include <functional>
#include <string>

#include "agent/screens/trail/friend_face.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVFriendEdgePill {
  MVFriendLook face;
  std::string text;
  bool up = true;  // only the arrow: where the pill stands is the caller's layout
  std::string description;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail

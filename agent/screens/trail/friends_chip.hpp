#pragma once

// A raised capsule button with a few overlapping friends' faces and a count, or an invite glyph
// when there are none; read as one button with the caller's description.
//
//   MVFriendsChip{.faces = {ana, ben}, .count = "+3", .description = "5 friends",
//                 .action = openFriends}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/trail/friend_face.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVFriendsChip {
  std::vector<MVFriendLook> faces{};   // all shown: the caller chooses how many
  std::optional<std::string> count{};  // after the faces
  std::optional<std::string> empty{};  // after the invite glyph, when there are no faces
  std::string description;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail

#pragma once

// Friends standing beside a stone: a short row of overlapping faces on the stone's outer side,
// the first next to the stone and in front, with a tag under them; one button for the group.
// Each face takes the pose the caller gives for its friend (a lift, a scale from its bottom, a
// turn about the vertical axis, an opacity and a golden glow), asked on every redraw.
//
//   MVFriendsOnStone{.spot = spot, .looks = {ana, ben}, .tag = "Ana +1",
//                    .description = "Ana and Ben are here", .pose = poseOf,
//                    .action = openFriends}
//
// It places itself from the stone's spot in the row's coordinates, filling the row it is given
// (the row's extra view), and lays its group out left to right in every language.
// A caller that must keep faces inside the row passes MVStoneSpot::fitCount of them.

#include <functional>
#include <string>
#include <vector>

#include "agent/screens/trail/friend_face.hpp"
#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVFriendPose {
  double dy = 0;     // added to the face's place; negative is up
  double scale = 1;  // about the face's bottom centre
  double turn = 0;   // degrees about the vertical axis through its centre
  double alpha = 1;
  double glow = 0;  // the golden glow's strength; none at 0 or below
  friend bool operator==(const MVFriendPose&, const MVFriendPose&) = default;

  static MVFriendPose rest() { return {}; }
  static MVFriendPose hidden() { return {.alpha = 0}; }
};

struct MVFriendsOnStone {
  MVStoneSpot spot;
  std::vector<MVFriendLook> looks;  // nearest the stone first
  std::string tag;
  std::string description;
  std::function<MVFriendPose(const std::string& id)> pose{};  // none: every friend at rest
  std::function<void()> action;

  static constexpr double areaHeight = 68;
  // The width the tag may spread over: the group's, widened to the room beside the stone less
  // 10, up to 100.
  static double areaWidth(const MVStoneSpot& spot, int count);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail

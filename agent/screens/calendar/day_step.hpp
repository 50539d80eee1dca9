#pragma once

// One row of a day path: the day's node, a column of text beside it and the caller's key view
// at the trailing end, with a dotted connector down to the next node, green where the path
// has been walked. The node's frame is reported in the coin-toss coordinate space, so that a
// layer above can fly coins to or from it.
//
//   MVWideDayStep{.state = MVWideDayNodeState::done, .icon = MVChallengeIcon::check,
//                 .title = "Day 3", .line = "Kept", .link = MVWideDayLink::passed,
//                 .onNodePlaced = [model](ui::Rect r) { model->nodeAt(3, r); },
//                 .key = ui::View(coin)}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/calendar/day_node.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

enum class MVWideDayLink { passed, ahead };

struct MVWideDayStep {
  // The space an ancestor of the path names for the coin toss.
  static constexpr const char* coinSpace = "mv.coin.toss";

  MVWideDayNodeState state = MVWideDayNodeState::open;
  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::check;
  std::optional<std::string> title{};
  std::string line{};
  ui::Color lineInk = MarvaneDesign::MVColor::text2;
  ui::Color titleInk = MarvaneDesign::MVColor::text;
  std::optional<MVWideDayLink> link{};  // the connector below this step
  std::function<void(ui::Rect)> onNodePlaced{};
  ui::View key{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar

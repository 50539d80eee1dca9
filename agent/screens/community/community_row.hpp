#pragma once

// One line of a community list: the community's tile, its name, an optional introduction and
// member line, and the join button. With `onOpen` the tile and words are one button that opens
// the community. At the accessibility text sizes the words stand above the button.
//
//   MVCommunityRow{.icon = MVThreadIcon::moon, .name = "Sleep", .intro = "Nights and naps",
//                  .members = "2.3k members", .join = "Join", .joinedLabel = "Joined",
//                  .onJoin = toggle, .onOpen = open}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityRow {
  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::people;
  std::string name;
  std::optional<std::string> intro{};
  std::optional<std::string> members{};  // the finished member line, "2.3k members"
  bool joined = false;
  std::string join{};
  std::string joinedLabel{};
  std::optional<std::string> joinAccessibility{};
  bool busy = false;
  bool compact = false;  // the smaller row: compact tile, no introduction
  std::function<void()> onJoin{};
  std::function<void()> onOpen{};  // none: the words are not a button

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity

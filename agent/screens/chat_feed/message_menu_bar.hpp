#pragma once

// The message menu's reaction bar: the quick emoji in a capsule with a more button at the end.
// The buttons pop in one after another when the bar is first shown. The lit button is the
// caller's; the bar reports the pointer entering a button, and leaving the lit one.
//
//   MVWideReactionBar{.quick = {"👍", "❤️", "😂"}, .mine = "❤️", .lit = spot,
//                     .moreLabel = moreWord, .onLight = light, .onPick = pick, .onMore = more}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideReactionBar {
  std::vector<std::string> quick{};  // each emoji its own button's identity
  std::optional<std::string> mine{};
  // 0 ... n − 1 light an emoji, n the more button, anything else nothing.
  std::optional<int> lit{};
  std::string moreLabel{};  // the more button's spoken name and tooltip
  std::function<void(std::optional<int>)> onLight{};
  std::function<void(const std::string&)> onPick{};
  std::function<void()> onMore{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed

#pragma once

// The full list of reaction emojis for media: a dark scrolling grid of large emojis, the
// user's own on a soft brand disc; a tap reports the emoji and changes nothing itself.
//
//   MVMediaEmojiPicker{.emojis = model.picker, .mine = "❤️", .onPick = [](std::string e) {}}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMediaEmojiPicker {
  std::vector<std::string> emojis;
  std::optional<std::string> mine{};
  std::function<void(std::string)> onPick{};
  ui::View body(ui::Context& ctx) const;

  static constexpr std::size_t columns = 7;
};

}  // namespace MarvaneDesign

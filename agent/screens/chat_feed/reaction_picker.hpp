#pragma once

// The message menu's full emoji picker: a panel of fixed size with a row of quick emoji, a
// hairline, and a scrolling grid of eight columns with the rest. The user's own reaction is
// marked wherever it shows. A pick is only reported; the picker never closes itself, and has
// no emoji of its own.
//
//   MVWideReactionPicker{.quick = quick, .more = all, .mine = "❤️", .title = moreWord,
//                        .onPick = [](const std::string& e) { react(e); }}
//
// The menu layer puts it on the floating card and owns the keyboard while it shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/chat_feed/message_menu_metrics.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideReactionPicker {
  std::vector<std::string> quick{};  // the top row; six fit
  std::vector<std::string> more{};   // the grid; forty show before it scrolls
  std::optional<std::string> mine{};
  std::string title{};  // the panel's spoken name, never drawn
  std::function<void(const std::string&)> onPick{};

  static constexpr std::size_t columns = 8;
  static constexpr ui::Size size{MVWideMessageMenuMetrics::pickerWidth,
                                 MVWideMessageMenuMetrics::pickerHeight};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed

#pragma once

// The measures of the message menu's pieces, shared by the pieces that draw themselves at
// these sizes and by the layer that places them before they are drawn.
//
//   const double w = MVWideMessageMenuMetrics::barWidth(quick.size() + 1);  // emoji and "more"
//   const double h = MVWideMessageMenuMetrics::listHeight(items);

#include <cstddef>
#include <vector>

#include "agent/screens/chat_feed/message_menu_item.hpp"

namespace MarvaneChatFeed::MVWideMessageMenuMetrics {

inline constexpr double listWidth = 236;
inline constexpr double rowHeight = 36;
inline constexpr double listPadding = 6;
inline constexpr double groupGap = 9;  // a divider: its line and 4 above and below
inline constexpr double cornerRadius = 14;
inline constexpr double rowCorner = 8;
inline constexpr double emojiBox = 36;
inline constexpr double emojiSize = 24;
inline constexpr double barSpacing = 2;
inline constexpr double barPadding = 6;
inline constexpr double barHeight = 48;
inline constexpr double gap = 6;
// The emoji picker's panel, which takes the bar's place: 12 + 8 × 34 + 7 × 4 + 12 wide, and
// 12 + 40 + 12 + 1 + 12 + 200 + 12 tall.
inline constexpr double pickerWidth = 324;
inline constexpr double pickerHeight = 289;

// The bar of `buttons` buttons, the quick emoji and the more button together.
double barWidth(std::size_t buttons);
// The items after the first that a divider goes before.
std::size_t groupStarts(const std::vector<MVWideMessageMenuItem>& items);
double listHeight(std::size_t rows, std::size_t starts);
double listHeight(const std::vector<MVWideMessageMenuItem>& items);

}  // namespace MarvaneChatFeed::MVWideMessageMenuMetrics

/*
 * Works out the sizes of the menu's bar and list from counts alone, before anything is drawn.
 */
#include "agent/screens/chat_feed/message_menu_metrics.hpp"

#include <algorithm>

namespace MarvaneChatFeed::MVWideMessageMenuMetrics {

double barWidth(std::size_t buttons) {
  const double n = static_cast<double>(buttons);
  // Seven buttons give 7 × 36 + 6 × 2 + 2 × 6 = 276; the max keeps zero buttons from a negative
  // gap.
  return n * emojiBox + std::max(n - 1, 0.0) * barSpacing + 2 * barPadding;
}

std::size_t groupStarts(const std::vector<MVWideMessageMenuItem>& items) {
  // Without this, begin() + 1 would step past the end of an empty vector.
  if (items.empty()) return 0;
  return static_cast<std::size_t>(
      std::count_if(items.begin() + 1, items.end(),
                    [](const MVWideMessageMenuItem& i) { return i.startsGroup; }));
}

double listHeight(std::size_t rows, std::size_t starts) {
  // Five rows with one divider: 180 + 9 + 12 = 201.
  return static_cast<double>(rows) * rowHeight + static_cast<double>(starts) * groupGap +
         2 * listPadding;
}

double listHeight(const std::vector<MVWideMessageMenuItem>& items) {
  return listHeight(items.size(), groupStarts(items));
}

}  // namespace MarvaneChatFeed::MVWideMessageMenuMetrics

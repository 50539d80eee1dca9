/*
 * Measures chips at their ideal sizes, counts how many fit, then sizes the lane and places them.
 * Sizing and placing both go through fitting, so they agree on the count when given the same
 * width. Nothing is cached between the two passes.
 */
#include "agent/screens/chat/chat_chip_lane.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChat {

namespace {

std::vector<ui::Size> laneIdealSizes(const ui::LayoutSubviews& subviews) {
  std::vector<ui::Size> sizes;
  sizes.reserve(subviews.size());
  for (const auto& s : subviews) sizes.push_back(s.sizeThatFits(ui::ProposedSize::unspecified()));
  return sizes;
}

std::vector<double> laneWidths(const std::vector<ui::Size>& sizes) {
  std::vector<double> widths;
  widths.reserve(sizes.size());
  for (const auto& s : sizes) widths.push_back(s.width);
  return widths;
}

}  // namespace

// With widths 40, 50 and 30, a gap of 6 and a width of 100, x runs 40, 96, 132; the third passes
// 100.5, so the result is 2.
std::size_t MVChatChipLane::fitting(const std::vector<double>& widths, double width, double gap) {
  double x = 0;
  std::size_t taken = 0;
  for (const double w : widths) {
    x += (taken == 0 ? 0 : gap) + w;
    // Not finite, or past the width: this one and every one after it stay hidden.
    if (!(x <= width + 0.5)) break;
    ++taken;
  }
  return taken;
}

ui::Size MVChatChipLane::sizeThatFits(ui::ProposedSize proposal,
                                      const ui::LayoutSubviews& subviews) const {
  const auto sizes = laneIdealSizes(subviews);
  const bool given = proposal.width && std::isfinite(*proposal.width);
  // With no finite width proposed, the lane is measured as if it had endless room.
  const std::size_t taken = fitting(laneWidths(sizes), given ? *proposal.width : ui::infinity, gap);
  double height = 0;
  double width = 0;
  for (std::size_t i = 0; i < taken; ++i) {
    height = std::max(height, sizes[i].height);
    width += sizes[i].width + (i == 0 ? 0 : gap);
  }
  // A given width is claimed whole, even when the chips use less of it; otherwise the lane is as
  // wide as its chips and gaps. With no chip taken the height is 0.
  return {given ? *proposal.width : width, height};
}

void MVChatChipLane::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                   const ui::LayoutSubviews& subviews) const {
  const auto sizes = laneIdealSizes(subviews);
  // Counted again from the bounds, which may differ from the width proposed during sizing.
  const std::size_t taken = fitting(laneWidths(sizes), bounds.width, gap);
  double x = bounds.minX();
  for (std::size_t i = 0; i < subviews.size(); ++i) {
    const ui::ProposedSize ideal = ui::ProposedSize::exactly(sizes[i]);
    if (i < taken) {
      subviews[i].place({x, bounds.midY() - sizes[i].height / 2}, ui::UnitPoint::topLeading(),
                        ideal);
      x += sizes[i].width + gap;
    } else {
      // Hidden chips are still placed explicitly, at their ideal size; skipping them would leave
      // their position to the layout system.
      subviews[i].place({kParked, bounds.minY()}, ui::UnitPoint::topLeading(), ideal);
    }
  }
}

}  // namespace MarvaneChat

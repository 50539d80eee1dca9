/*
 * Wraps children into rows with one pass, flow, which turns ideal sizes into origins and a total
 * size. Measuring and placing both run that pass over freshly read ideal sizes, so the height
 * reported and the rows placed agree when the width is the same.
 */
#include "agent/screens/challenge_cards/flow_rows.hpp"

#include <algorithm>
#include <limits>

namespace MarvaneChallengeCards {

namespace {

std::vector<ui::Size> flowIdealSizes(const ui::LayoutSubviews& subs) {
  std::vector<ui::Size> sizes;
  sizes.reserve(subs.size());
  for (const auto& sub : subs) sizes.push_back(sub.sizeThatFits(ui::ProposedSize::unspecified()));
  return sizes;
}

}  // namespace

MVFlowRows::Flow MVFlowRows::flow(const std::vector<ui::Size>& sizes,
                                  std::optional<double> limit) const {
  // Without a limit the room is infinite, so the wrap test can't succeed and everything stays in
  // one row.
  const double room = limit.value_or(std::numeric_limits<double>::infinity());
  Flow out;
  out.origins.reserve(sizes.size());
  double x = 0, y = 0, rowHeight = 0;
  for (const ui::Size& s : sizes) {
    if (x > 0) {
      if (x + s.width > room) {
        y += rowHeight + gaps.lineSpacing;
        x = 0;
        rowHeight = 0;
      } else {
        x += gaps.spacing;
      }
    }
    out.origins.push_back({x, y});
    x += s.width;
    // Taken before the next child's gap is added, so the gap after a row's last child never widens
    // the result.
    out.size.width = std::max(out.size.width, x);
    rowHeight = std::max(rowHeight, s.height);
  }
  // y is the last row's top, so its height is still to be added; with no children both are 0.
  out.size.height = y + rowHeight;
  return out;
}

ui::Size MVFlowRows::sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews& subs) const {
  const Flow f = flow(flowIdealSizes(subs), proposal.width);
  return {proposal.width.value_or(f.size.width), f.size.height};
}

void MVFlowRows::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                               const ui::LayoutSubviews& subs) const {
  const std::vector<ui::Size> sizes = flowIdealSizes(subs);
  const Flow f = flow(sizes, bounds.width);
  for (std::size_t i = 0; i < subs.size(); ++i)
    subs[i].place({bounds.x + f.origins[i].x, bounds.y + f.origins[i].y},
                  ui::UnitPoint::topLeading(), ui::ProposedSize::exactly(sizes[i]));
}

}  // namespace MarvaneChallengeCards

/*
 * Measures the rows the kit's flow breaks the children into and leaves placing them to that same
 * flow. Both steps build it through `lines`, so they share spacing and breaking rules.
 */
#include "agent/kit/chat/chat_flow.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneDesign {

// The kit's flow breaks and places the lines; only the reported width is the chat's own.
MVFlowLayout MVChatFlow::lines() const {
  return MVFlowLayout({.spacing = spacing,
                       .lineSpacing = lineSpacing,
                       .tooWide = MVFlowOptions::TooWide::keepsIdeal,
                       .width = MVFlowOptions::Width::widestRow});
}

ui::Size MVChatFlow::sizeThatFits(ui::ProposedSize proposal,
                                  const ui::LayoutSubviews& subviews) const {
  const MVFlowLayout flow = lines();
  // A missing or infinite width means no limit, so nothing wraps; a negative one counts as 0.
  const double offered = proposal.width && std::isfinite(*proposal.width)
                             ? std::max(0.0, *proposal.width)
                             : ui::infinity;
  const auto rows = flow.rows(subviews, offered);
  double widest = 0;
  double height = 0;
  for (const auto& row : rows) {
    widest = std::max(widest, row.width);
    height += row.height;
  }
  // Gaps lie only between rows: three rows of 20 with spacing 4 make 60 + 8 = 68. No children give
  // 0 × 0.
  if (rows.size() > 1) height += flow.options().lineSpacing * static_cast<double>(rows.size() - 1);
  return {widest, height};
}

void MVChatFlow::placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                               const ui::LayoutSubviews& subviews) const {
  lines().placeSubviews(bounds, proposal, subviews);
}

}  // namespace MarvaneDesign

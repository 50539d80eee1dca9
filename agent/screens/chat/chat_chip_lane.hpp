#pragma once

// One line of chips, in order, that shows as many as fit and hides the rest: each at its
// ideal size, `gap` apart, centred down the line. The chips it takes are always a leading run;
// one that does not fit hides every chip after it. Hidden chips are placed far off to the
// left, out of sight, and stay in the accessibility tree.
//
//   ui::LayoutView(MVChatChipLane{.gap = 6}, chips)

#include <cstddef>
#include <vector>

#include "agent/ui/layout.hpp"

namespace MarvaneChat {

struct MVChatChipLane final : ui::Layout {
  explicit MVChatChipLane(double gap) : gap(gap) {}
  double gap = 6;

  // How many of the leading widths fit in `width` (half a point of slack) with `gap` between.
  static std::size_t fitting(const std::vector<double>& widths, double width, double gap);
  // Where a chip that does not fit is put.
  static constexpr double kParked = -10000;

  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
};

}  // namespace MarvaneChat

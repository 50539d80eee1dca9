#pragma once

// A layout that sets its children in rows at their ideal sizes, wrapping to a new row when the
// next child would pass the width: the ended screen's key is one. A child first in its row
// stays there however wide it is; the children of a row share its top edge. The layer mirrors
// the placements right to left, so the layout itself never does.
//
//   ui::LayoutView(MVFlowRows({.spacing = 14, .lineSpacing = 6}), items)

#include <optional>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards {

struct MVFlowRows final : ui::Layout {
  struct Gaps {
    double spacing = 0;      // between neighbours in a row
    double lineSpacing = 0;  // between rows
  };
  explicit MVFlowRows(Gaps g) : gaps(g) {}
  Gaps gaps;

  // Where each child of the ideal sizes goes within `limit` (none: one row), and the size the
  // rows need.
  struct Flow {
    std::vector<ui::Point> origins;
    ui::Size size;  // the widest row and the rows' height
  };
  Flow flow(const std::vector<ui::Size>& sizes, std::optional<double> limit) const;

  ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews& subs) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subs) const override;
};

}  // namespace MarvaneChallengeCards

#pragma once

// Layout pieces of desktop pages: two equal columns, one a list without a height of its
// own and the other its detail, stacked on compact pages; a single capped column; and a
// readable width for the wide layout.
//
//   ui::View(MVWideColumns{.minList = 480, .list = ui::HorizontalEdge::leading,
//                          .leading = rooms, .trailing = detail})
//   mvWideReadable(article, 640)

#include <vector>

#include "agent/ui/alignment.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVWideListEdge { leading, trailing };

namespace MVWideColumnsMetrics {
inline constexpr double gutter = 20;
inline constexpr double unproposedWidth = 976;  // the width worked out when none is offered
}  // namespace MVWideColumnsMetrics

struct MVWideColumnsLayout final : ui::Layout {
  double minList = 0;
  MVWideListEdge list = MVWideListEdge::trailing;
  bool stacked = false;

  MVWideColumnsLayout(double minList, MVWideListEdge list, bool stacked)
      : minList(minList), list(list), stacked(stacked) {}
  // The frames of the first two children for the width W.
  std::vector<ui::Rect> frames(double width, const ui::LayoutSubviews& subs) const;
  ui::Size sizeThatFits(ui::ProposedSize p, const ui::LayoutSubviews& subs) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize p,
                     const ui::LayoutSubviews& subs) const override;
};

struct MVWideColumns {
  double minList = 0;
  MVWideListEdge list = MVWideListEdge::trailing;
  ui::View leading;
  ui::View trailing{};
  // With only a leading view: one full-width column.
  bool single = false;

  ui::View body(ui::Context& ctx) const;
};

// `content` at most `maxWidth` wide (placed by `alignment`), `margin` free at each side,
// centred in the width offered.
ui::View MVWideColumn(double maxWidth, double margin, ui::Alignment alignment, ui::View content);

// In the wide layout, `content` in a centred column at most `width` wide; unchanged on
// the phone layout.
ui::View mvWideReadable(ui::View content, double width);

}  // namespace MarvaneDesign

#pragma once

// The standard page of the wide layout: a vertically scrolling column, centred and never
// wider than `maxWidth`, that opens with the page's title block and can stretch to the
// visible height. The title block shows only in the wide layout and outside a sheet that
// has a head of its own (mvWideHeadedSheet).
//
//   ui::View(MVWidePageScroll{.title = "Browsers", .maxWidth = 840, .content = rows})
//   mvWideTitledPage(list, "Rooms", std::nullopt)
//   ui::LayoutView(MVWideAtLeast{.height = 300}, {column})

#include <optional>
#include <string>

#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The least height it gives its first child: the child is measured at its ideal height
// for the width offered and placed in the full bounds, so its spacers grow.
struct MVWideAtLeast final : ui::Layout {
  double height = 0;
  explicit MVWideAtLeast(double height) : height(height) {}
  ui::Size sizeThatFits(ui::ProposedSize p, const ui::LayoutSubviews& subs) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize p,
                     const ui::LayoutSubviews& subs) const override;
};

// The header of the page in the wide layout, with 16 points under it; nothing elsewhere.
struct MVWidePageTitle {
  std::string title;
  std::optional<std::string> line{};
  ui::View accessory{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWidePageScroll {
  // The column's least height for a visible region: what is left of it once the page
  // frame's 4 + 32 points are taken, never below 0; 0 unless the column fills the height.
  static double leastHeight(double visibleHeight, bool fillsHeight);

  std::string title;
  std::optional<std::string> line{};
  double maxWidth = 0;
  bool fillsHeight = false;
  ui::View accessory{};
  ui::View trailing{};
  ui::View content{};

  ui::View body(ui::Context& ctx) const;
};

// A title block above `content` in the wide layout (clipped content under it); the
// content unchanged on the phone layout.
ui::View mvWideTitledPage(ui::View content, std::string title, std::optional<std::string> line);

}  // namespace MarvaneDesign

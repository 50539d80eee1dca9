#pragma once

// The vertical scroll view of wide sheets: short content lies as it is; content taller
// than the room gets a 1-point line at each edge behind which content is hidden.
//
//   ui::View(MVWideSheetScroll{body})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideSheetScroll {
  // Whether the content overflows, and whether content is hidden above and below.
  struct Edges {
    bool overflow = false;
    bool above = false;
    bool below = false;
    friend bool operator==(const Edges&, const Edges&) = default;
  };
  // Where the scroll view stands: its content's height, its own, and the part of the
  // content it shows (from the content's top).
  struct Geometry {
    double contentHeight = 0;
    double containerHeight = 0;
    double visibleMinY = 0;
    double visibleMaxY = 0;
  };
  // Overflow beyond half a point; hidden parts beyond half a point at either end.
  static Edges measure(const Geometry& g);

  ui::View content;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign

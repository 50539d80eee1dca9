#pragma once

// The panel of bottom-sheet content: a grabber, the content (scrolling only when it does
// not fit the height offered) and a surface whose top corners are rounded by 32.
//
//   MVBottomSheetPanel{.background = MVColor::surface, .bottom = 24, .content = sortChoices}

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVBottomSheetPanel {
  ui::Color background;
  double bottom = 0;  // space below the content
  ui::View content;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign

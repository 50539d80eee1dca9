#pragma once

// The frame every sample board of the room shares: its column 12 points from the top and the
// bottom, taking the space offered from the top, on a colour that fills it.

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity::internal {

inline ui::View boardPage(ui::View column, ui::Alignment alignment,
                          const ui::Color& background = MarvaneDesign::MVColor::page) {
  return column.padding(ui::Edges::vertical(), 12)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = alignment})
      .background(ui::fill(ui::Rectangle(), background));
}

}  // namespace MarvaneCommunity::internal

#pragma once

// Where a found view's first drawing lands in the window, its offsets, scales and turns
// included (a view's frame leaves them out).

#include <variant>

#include "agent/ui/testing/harness.hpp"

namespace MarvaneWidgets::testing {

// Groups (of a shadow, an opacity) are passed over: the first fill or stroke counts.
inline ui::Rect drawnBounds(const ui::Found& found) {
  for (const ui::DisplayItem* item : found.drawn()) {
    if (const auto* fill = std::get_if<ui::FillItem>(&item->content))
      return fill->path.transformed(item->transform).bounds();
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item->content))
      return stroke->path.transformed(item->transform).bounds();
  }
  return {};
}

}  // namespace MarvaneWidgets::testing

#pragma once

// What the thread kit's tests read off a display list.

#include <algorithm>

#include "agent/ui/display_list.hpp"

namespace MarvaneDesign::testing {

// The window rectangle a fill or stroke covers (its path's bounds through its transform).
inline ui::Rect drawnRect(const ui::DisplayItem& item, const ui::Path& path) {
  const ui::Rect b = path.bounds();
  const ui::Point a = item.transform.apply({b.x, b.y});
  const ui::Point z = item.transform.apply({b.x + b.width, b.y + b.height});
  return {std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
}

}  // namespace MarvaneDesign::testing

#pragma once

// What the thread room's tests share.

#include "agent/ui/display_list.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneThreads::testing {

inline ui::Point centre(const ui::Rect& r) { return {r.midX(), r.midY()}; }

// Where the middle of a drawn path lands across the window.
inline double drawnCentreX(const ui::DisplayItem& item, const ui::Path& path) {
  const ui::Rect b = path.bounds();
  return item.transform.apply({b.midX(), b.midY()}).x;
}

}  // namespace MarvaneThreads::testing

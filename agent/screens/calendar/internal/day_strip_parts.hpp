#pragma once

// The day strip's grips and drag bubble, drawn over its track (day_strip_grips.cpp).

#include <memory>
#include <optional>
#include <vector>

#include "agent/screens/calendar/day_strip.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar::internal {

// What the grips see of the strip as it was last drawn.
struct DayStripArea {
  // Shared by every grip's handlers rather than copied into each.
  std::shared_ptr<const MVWideDayStrip> strip;
  // The windows of the strip's latest drawing, which an edit reads when it happens: a caller
  // may have taken a window away since the drag began.
  std::shared_ptr<const std::vector<MVDaySpan>> current;
  double width = 0;
  ui::Point originInRoot;  // the strip area's corner in the window
  ui::State<std::optional<MVWideDayStrip::Grip>> active;
  std::optional<std::size_t> emphasised;
};

// A grip on each end of every window, start before end: layers of the strip area itself, so
// that between the grips the pointer reaches the track under them.
std::vector<ui::View> dayStripGrips(const DayStripArea& area);
// The dragged end's time over the headroom, while a drag lasts on a window that still exists.
ui::View dayStripBubble(const DayStripArea& area);

}  // namespace MarvaneCalendar::internal

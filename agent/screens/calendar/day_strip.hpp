#pragma once

// The desktop's editable 24-hour strip of one day's time windows: a rounded track with hour
// ticks, the rests filled, each window outlined and numbered, the current minute marked,
// marks underneath and an optional legend above. With `onChange` each window end has a grip
// the user drags (5-minute steps), nudges with the arrow keys (Shift for an hour) or adjusts
// with an assistive technology (15 minutes). The strip never changes its windows itself:
// the caller hears every edit and passes the new windows back in.
//
//   MVWideDayStrip{.windows = {{540, 720}, {1320, 360}},
//                  .restsInside = true,
//                  .labels = {"Rest 9:00 to 12:00", "Rest 22:00 to 6:00"},
//                  .marks = {"0", "6", "12", "18", "24"},
//                  .now = 600, .nowLabel = "Now",
//                  .gripLabel = [](std::size_t i, bool start) { return ...; },
//                  .gripValue = [](int minute) { return ...; },
//                  .onChange = [model](std::size_t i, MVDaySpan s) { model->set(i, s); }}
//
// Minute m lies at m × W / 1440 from the strip's leading edge, in the coordinate space
// named `space`.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/calendar/day_span.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideDayStrip {
  struct Legend {
    std::string rests{};  // beside the rest swatch
    std::string open{};   // beside the open swatch
    std::string total{};  // at the row's end
    friend bool operator==(const Legend&, const Legend&) = default;
  };
  // The grip being dragged: its window and which end.
  struct Grip {
    std::size_t index = 0;
    bool start = true;
    friend bool operator==(const Grip&, const Grip&) = default;
  };

  std::vector<MVDaySpan> windows{};
  bool restsInside = true;            // the windows are rest time, else open time
  std::vector<std::string> labels{};  // read for the whole strip, joined with ", "
  std::vector<std::string> marks{};   // under the strip, spread evenly
  std::optional<int> now{};
  std::string nowLabel{};
  std::optional<Legend> legend{};
  std::optional<std::size_t> highlighted{};
  std::function<std::string(std::size_t, bool)> gripLabel{};  // (window, is the start)
  std::function<std::string(int)> gripValue{};                // a minute's words
  std::function<void(std::optional<std::size_t>)> onHover{};
  std::function<void(int)> onTapEmpty{};
  std::function<void(std::size_t, MVDaySpan)> onChange{};

  static constexpr double height = 56;    // the track
  static constexpr double headroom = 28;  // above it, for the now label and the bubble
  static constexpr const char* space = "MVWideDayStrip";

  ui::View body(ui::Context& ctx) const;

  // The stretches filled as rest: the windows' pieces, or the gaps between them.
  std::vector<MVClosedRange> rests() const;
  // The window drawn emphasised: the dragged grip's, else `highlighted`, else the hovered.
  std::optional<std::size_t> emphasised(const std::optional<Grip>& active,
                                        std::optional<std::size_t> pointerOver) const;
};

}  // namespace MarvaneCalendar

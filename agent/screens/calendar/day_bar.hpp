#pragma once

// A flat, read-only 24-hour bar: a capsule track a day wide, filled with the day's rest
// windows or a used fraction, with an optional mark at the current minute. It says nothing to
// assistive technologies; the caller's words carry the meaning.
//
//   MVWideDayBar{.fill = MVWideDayBar::Rests{MVDaySpan(1320, 360).ranges()}, .now = 600,
//                .height = 8}
//   MVWideDayBar{.fill = MVWideDayBar::Used{0.4}, .now = std::nullopt, .height = 8}

#include <optional>
#include <variant>
#include <vector>

#include "agent/screens/calendar/day_span.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideDayBar {
  // The stretches of rest time (0 to 1440 scale), each drawn where it lies.
  struct Rests {
    std::vector<MVClosedRange> ranges{};
    friend bool operator==(const Rests&, const Rests&) = default;
  };
  // A fraction filled from the leading edge; 0, less or no number draws nothing.
  struct Used {
    double fraction = 0;
    friend bool operator==(const Used&, const Used&) = default;
  };
  // Nothing is known: the empty track.
  struct Unknown {
    friend bool operator==(const Unknown&, const Unknown&) = default;
  };
  using Fill = std::variant<Rests, Used, Unknown>;

  Fill fill = Unknown{};
  std::optional<int> now{};
  double height = 8;  // also the smallest width of a filled piece

  ui::View body(ui::Context& ctx) const;

  // Where a filled piece lies across a bar `width` wide: x and width.
  struct Piece {
    double x = 0;
    double width = 0;
    friend bool operator==(const Piece&, const Piece&) = default;
  };
  std::vector<Piece> pieces(double width) const;
};

}  // namespace MarvaneCalendar

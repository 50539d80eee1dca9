#pragma once

// The desktop streak path: a run of days as a winding trail of stones, one per day from 1,
// with the links between them, the user's runs and best run picked out, an optional band
// behind a stretch of days with its title, words under chosen stones, a glow under the day
// in focus (today, else the mascot's day), a ring around today's stone and the caller's
// mascot standing on one stone. Drawn in one canvas; it takes no input.
//
//   MVWidePath{.marks = marks, .labels = {{.day = 12, .text = "Today", .tone = Tone::today}},
//              .runs = {MVClosedRange(1, 9)}, .best = MVClosedRange(3, 9),
//              .emberDay = 12, .summary = "12 days, best run 7", .ember = mascot}
//
// Ranges count days from 1; a range given backwards (MVClosedRange::make) is none. The trail
// never mirrors in right-to-left languages.

#include <optional>
#include <string>
#include <vector>

#include "agent/screens/calendar/day_span.hpp"
#include "agent/screens/calendar/path_layout.hpp"
#include "agent/screens/calendar/ribbon_geometry.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWidePath {
  std::vector<MVRibbonMark> marks{};  // one per day, day 1 first
  std::vector<MVRibbonLabel> labels{};
  std::vector<MVClosedRange> runs{};
  std::optional<MVClosedRange> best{};
  std::optional<MVClosedRange> band{};
  std::optional<std::string> bandLabel{};
  std::optional<int> emberDay{};
  std::string summary{};
  std::vector<std::string> dayLabels{};  // one assistive element each
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;

  // The first day marked today, from 1.
  std::optional<int> today() const;
  // Today's day, else the mascot's.
  std::optional<int> anchorDay() const;
  // The labels in the order they are placed: today's first, then day 1, the last day, the
  // rest, each by day (stable).
  std::vector<MVRibbonLabel> labelsInOrder() const;
  // Draws the path into a canvas `width` wide (what the view's canvas does).
  void draw(ui::GraphicsContext& ctx, double width) const;
};

}  // namespace MarvaneCalendar
